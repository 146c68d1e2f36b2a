// The smoke test's inspection boards, drawn over the screen on fixed frames
// so the captures document the car art: exhaust anchors and outlets, bonnet
// exhausts on fitted front kits, paint palettes with interior and lights,
// rear exhausts behind the wheels, and the KELDORAVINE bodies.
#include "screens/inspection_views.h"

#include "app/app.h"
#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "sim/drive.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// The boards' backgrounds; the rear-occlusion board has its own fill.
constexpr Color kBoardFill{44, 46, 53, 255};
constexpr Color kOcclusionFill{39, 43, 51, 255};
// Three columns by four rows of these cells cover 1272 by 656 of the layout.
constexpr float kCellW = 424;
constexpr float kCellH = 164;

// Cells go left to right, then down: cell 7 is column 1, row 2, at (424, 328).
Vec2 cellOrigin(int i) { return Vec2{float(i % 3) * kCellW, float(i / 3) * kCellH}; }

// A default build with only the model and content source set, so each board shows the bare car
// unless it sets more.
VehicleBuild testBuild(int model, int contentSource)
{
    VehicleBuild b;
    b.car = model;
    b.content_source = contentSource;
    return b;
}

// One row of the rear-exhaust board: the car, its exhaust style and the drawn height offset,
// labelled on screen.
struct OcclusionRow {
    int model;
    int source;
    int style;
    double height;
    const char* label;
};

// The last row is drawn and measured in the wheelie pose.
constexpr std::array<OcclusionRow, 4> kOcclusionRows{{
    {0, 0, 0, 0, "ORIGINE"},
    {0, 1, 7, -6, "ABAISSÉE"},
    {6, 0, 33, 6, "REHAUSSÉE"},
    {20, 1, 35, 0, "CABRAGE"},
}};

// Rows start at y 70, 226, 382 and 538.
float occlusionRowY(int row) { return 70.0f + 156.0f * float(row); }

// The wheelie of the last row: a fresh drive state nose up.
DriveState wheelieState()
{
    DriveState s;
    s.pitch_rad = 0.12;
    s.heave_m = 0.015;
    s.front_lift_m = 0.28;
    return s;
}

// Default stream formatting gives up to six significant digits, so the JSON carries values such as
// 123.457.
std::string formatNumber(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

// One exhaust style per cell of the anchor board. The palette entries are added to 100000 to form
// each cell's paint item id.
constexpr std::array<int, 12> kAnchorStyles{7, 33, 34, 40, 41, 42, 43, 44, 45, 46, 47, 39};
constexpr std::array<int, 12> kPaletteKinds{85, 50, 86, 89, 83, 49, 24, 105, 15, 14, 90, 91};

} // namespace

// Each board covers a fixed range of frames, and frames between the ranges get None: frame 425
// shows the anchors, frame 741 nothing.
InspectionView inspectionViewFor(long long frame)
{
    if (frame >= 420 && frame <= 431) return InspectionView::ExhaustAnchors;
    if (frame >= 552 && frame <= 557) return InspectionView::BonnetExhausts;
    if (frame >= 558 && frame <= 560) return InspectionView::Palettes;
    if (frame >= 738 && frame <= 740) return InspectionView::RearOcclusion;
    if (frame >= 742 && frame <= 749) return InspectionView::KeldoravineCatalogue;
    return InspectionView::None;
}

const char* sourceWord(int contentSource)
{
    // Any source other than 1 or 2 reads as VORNICK.
    return contentSource == 2 ? "KELDORAVINE" : contentSource == 1 ? "ORIGINAL" : "VORNICK";
}

// Scales each row's rear wheel by the board's drawing scale of 1.9 and offsets it to where the two
// copies are drawn: x 70 for the left, x 710 for the right, and the row's y. A wheel x of 100
// gives left 260 and right 900. Only the wheelie row moves the wheel through the posture instead
// of using the fixed geometry.
std::string exhaustWheelOcclusionJson(const DrivetrainSpec& postureSpec)
{
    std::string json = "[";
    for (int r = 0; r < int(kOcclusionRows.size()); ++r) {
        const OcclusionRow& row = kOcclusionRows[r];
        const WheelGeometry& g = wheelGeometry(row.source, row.model);
        double wx = g.rear_wheel_x, wy = g.wheel_centre_y;
        if (r == 3) {
            const DriveState state = wheelieState();
            const WheelPlacement place = placeWheel(carPosture(g, &state, postureSpec), g, g.rear_wheel_x, false, 0);
            wx = place.cx;
            wy = place.cy;
        }
        // Commas go between objects only, never before the first.
        if (r > 0) json += ",";
        json += "{\"left_x\":" + formatNumber(wx * 1.9 + 70) + ",\"right_x\":" + formatNumber(wx * 1.9 + 710) +
                ",\"y\":" + formatNumber(wy * 1.9 + occlusionRowY(r)) +
                ",\"radius\":" + formatNumber(double(g.wheel_radius) * 1.9 * 0.72) + ",\"row\":" + std::to_string(r) +
                "}";
    }
    json += "]\n";
    return json;
}

// Each outlet gets a dot and a line along its direction, placed with the same origin and scale as
// the car drawing so the marks sit on it. The count is clamped to the array's size before
// indexing.
void App::drawOutletMarks(const ExhaustOutlets& outlets, float x, float y, float scale, float length)
{
    for (int i = 0; i < std::clamp(outlets.count, 0, int(outlets.outlet.size())); ++i) {
        const ExhaustOutlet& o = outlets.outlet[i];
        const Vec2 at{float(x + o.x * scale), float(y + o.y * scale)};
        // Without a renderer only the dot is skipped; the line is still drawn.
        if (renderer_) renderer_->fillCircle(at, 2, kAccent);
        drawLine(at, Vec2{float(at.x + o.dir_x * length), float(at.y + o.dir_y * length)}, 1, kAccent);
    }
}

void App::inspectionView(long long frame)
{
    const InspectionView view = inspectionViewFor(frame);
    if (view == InspectionView::None) return;
    if (renderer_) renderer_->flush();
    // The fill covers the whole 1280 by 720 layout, hiding the scene behind the board.
    fillRect(Rect{0, 0, 1280, 720}, view == InspectionView::RearOcclusion ? kOcclusionFill : kBoardFill);
    char text[160];

    switch (view) {
    case InspectionView::ExhaustAnchors: {
        // Each phase lasts three frames: 420..422 is phase 0 and 429..431 is phase 3. The min
        // keeps the index inside the four-entry tables.
        const int phase = int(std::min<long long>(3, (frame - 420) / 3));
        static constexpr int kModel[4] = {20, 22, 167, 20};
        static constexpr int kSource[4] = {0, 1, 0, 0};
        VehicleBuild b = testBuild(kModel[phase], kSource[phase]);
        double height = 0;
        // Phase 3 repeats model 20 with a body kit and raised suspension, as its title suffix
        // says.
        if (phase == 3) {
            b.cosmetic[int(CosmeticSlot::BodyKit)] = 104007;  // "Fortune Kit"
            height = 6;
        }
        std::snprintf(text, sizeof text, "ANCRAGES SOURCE - %s - CAR %03i%s", sourceWord(b.content_source), b.car + 1,
                      phase == 3 ? " / KIT FORTUNE / SUSPENSION +6" : "");
        uiText(text, 14, 8, 17, kWhite);
        uiText("Points turquoise : sorties des particules. Ordre et positions issus du code source.", 14, 33, 12,
               kAccent);
        for (int i = 0; i < 12; ++i) {
            const Vec2 c = cellOrigin(i);
            const int style = kAnchorStyles[i];
            const ExhaustOutlets outlets = exhaustOutlets(b, style, height);
            // The anchor number is 2 when the outlets sit over the body and 1 otherwise.
            std::snprintf(text, sizeof text, "%02i %s / ANCRAGE %i", style, outlets.over_body ? "DEVANT" : "DERRIERE",
                          1 + int(outlets.over_body));
            uiText(text, c.x + 8, c.y + 60, 13, kWhite);
            drawCar(b.car, 9, c.x + 13, c.y + 88, 1.7f, 0, false, 0, height, style, -1, &b, nullptr, true, true);
            drawOutletMarks(outlets, c.x + 13, c.y + 88, 1.7f, 9);
        }
        break;
    }
    case InspectionView::BonnetExhausts: {
        // Frames 552..554 draw source 0 and 555..557 draw source 1.
        const int source = frame >= 555 ? 1 : 0;
        uiText(std::string("POTS DE CAPOT / ") + sourceWord(source), 14, 8, 19, kWhite);
        uiText("Contact du pied sur le capot du kit installé ; points turquoise : bouches des particules.", 14, 34, 13,
               kAccent);
        // One model per grid row (m / 3), with three exhaust styles across each row. Rows 0 and 1
        // have no front bumper, row 2 has one front bumper item, and row 3 has another with the
        // suspension raised by 6.
        static constexpr int kRowModel[4] = {22, 20, 20, 156};
        for (int m = 0; m < 12; ++m) {
            const Vec2 c = cellOrigin(m);
            VehicleBuild b = testBuild(kRowModel[m / 3], source);
            const int style = 48 + m % 3;
            b.cosmetic[int(CosmeticSlot::FrontBumper)] = m < 6 ? 0 : m < 9 ? 105007 : 105012;
            const double height = m >= 9 ? 6 : 0;
            std::snprintf(text, sizeof text, "CAR %03i / POT %02i / AVANT %02i", b.car + 1, style, frontKitKind(b));
            uiText(text, c.x + 8, c.y + 60, 13, kWhite);
            drawCar(b.car, 10100, c.x + 13, c.y + 88, 1.7f, 0, false, 0, height, style, -1, &b, nullptr, true, true);
            drawOutletMarks(exhaustOutlets(b, style, height), c.x + 13, c.y + 88, 1.7f, 10);
        }
        break;
    }
    case InspectionView::Palettes: {
        uiText("MATÉRIAUX / PALETTES ORIGINALES", 14, 8, 22, kAccent);
        uiText("Nuances source, intérieur et optiques séparés ; aucun éditeur de livrées.", 14, 36, 13, kWhite);
        // Every cell is the same model 20 with a roll cage and a set seat; only the paint changes.
        // The name is blank when itemById finds no item.
        for (int k = 0; k < 12; ++k) {
            const Vec2 c = cellOrigin(k);
            VehicleBuild b = testBuild(20, 0);
            b.roll_cage = true;
            b.cosmetic[int(CosmeticSlot::Seat)] = 109010;
            b.cosmetic[int(CosmeticSlot::Paint)] = 100000 + kPaletteKinds[k];
            const CosmeticItem* paint = itemById(b.cosmetic[int(CosmeticSlot::Paint)]);
            uiText(paint ? std::string(paint->name) : std::string(), c.x + 8, c.y + 60, 15, kWhite);
            drawCar(b.car, 10100, c.x + 13, c.y + 88, 1.7f, 0, false, 0, 0, 0, -1, &b, nullptr, true, true);
        }
        break;
    }
    case InspectionView::RearOcclusion: {
        uiText("POT ARRIÈRE / OCCLUSION PAR LES ROUES", 20, 12, 20, kWhite);
        const DriveState wheelie = wheelieState();
        for (int r = 0; r < int(kOcclusionRows.size()); ++r) {
            const OcclusionRow& row = kOcclusionRows[r];
            const float y = occlusionRowY(r);
            const VehicleBuild b = testBuild(row.model, row.source);
            std::snprintf(text, sizeof text, "%s | %s | POT %02i", sourceWord(row.source), row.label, row.style);
            uiText(text, 24, y - 19, 13, kWhite);
            // Each row is drawn twice, at x 70 and x 710, with the last drawCar flag differing
            // between the copies. Only row 3 gets the wheelie state.
            const DriveState* state = r == 3 ? &wheelie : nullptr;
            drawCar(b.car, 8, 70, y, 1.9f, 0, false, 0, row.height, row.style, -1, &b, state, true, true);
            drawCar(b.car, 8, 710, y, 1.9f, 0, false, 0, row.height, row.style, -1, &b, state, true, false);
        }
        // The JSON is written only when a capture folder is set. Folder errors are ignored through
        // ec, and the file is written only if it opened. Each frame of the range overwrites it.
        if (!options_.captureDir.empty()) {
            std::error_code ec;
            fs::create_directories(options_.captureDir, ec);
            std::ofstream out(fs::path(options_.captureDir) / "exhaust-wheel-occlusion.json", std::ios::trunc);
            if (out) out << exhaustWheelOcclusionJson(freeDrive_.spec);
        }
        break;
    }
    case InspectionView::KeldoravineCatalogue: {
        // Two frames per page, with page 3 from frame 748 on. A page lays out 48 models in six
        // columns of 89-unit rows; the last page stops at model 190.
        const int page = int(std::min<long long>(3, (frame - 742) / 2));
        for (int model = 48 * page, i = 0; model <= std::min(48 * page + 47, 190); ++model, ++i) {
            const float x = 8.0f + 213.0f * float(i % 6);
            const float row = float(i / 6);
            // Numbered from 1, like the CAR labels on the other boards.
            std::snprintf(text, sizeof text, "KELDORAVINE %03i", model + 1);
            uiText(text, x, 89 * row + 4, 11, kAccent);
            const VehicleBuild b = testBuild(model, 2);
            drawCar(model, 8, x, 89 * row + 22, 0.88f, 0, false, 0, 0, 0, -1, &b, nullptr, true, true);
        }
        break;
    }
    case InspectionView::None: break;
    }
}

} // namespace korvane
