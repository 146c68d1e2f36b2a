/*
 * Draws cars straight from the art code, not from atlas pages, and lays them out side by side.
 * carOnWheels builds one 220 × 72 picture: a scaled tyre and rim at each wheel, then the body,
 * recoloured from key colours to its factory paint and given lamps. profileSheet places these
 * pictures in a grid at an integer scale, with a ground line, the wrapped name and, where a side
 * profile exists, its wrapped cue line. parseCarRef reads the car names given to the profile
 * viewer on its command line.
 */
#include "tools/assetgen/profile_sheet.h"

#include "render/art_profiles.h"
#include "render/art_traffic.h"
#include "render/car_art.h"
#include "render/piece_tables.h"
#include "render/ui_art_paint.h"
#include "vehicle/model_names.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace korvane::assetgen {

namespace {

// Same values as the contact sheets' background and cell colours in review_sheets.cpp.
constexpr Color kBackground{58, 62, 70, 255};
constexpr Color kGround{78, 83, 92, 255};
constexpr Color kName{235, 235, 235, 255};
constexpr Color kCue{190, 205, 225, 255};

// Takes the bytes top first into Color's four fields in order: 0x11223344 gives 0x11, 0x22, 0x33,
// 0x44.
Color fromRgba(std::uint32_t v) {
    return Color{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// Key colours to the model's factory paint.
void paint(Image& body, int paintKind) {
    const PaintPalette& key = keyPalette();
    // The kind is clamped to 1..kPaintPaletteCount and then made zero-based. A kind of 0 or less
    // uses the first palette, and one past the end uses the last.
    const PaintPalette& to = paintPalettes(0)[std::size_t(std::clamp(paintKind, 1, kPaintPaletteCount) - 1)];
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < body.width; ++x) {
            const Color c = body.pixel(x, y);
            // A pixel exactly equal to key colour i, alpha included, becomes colour i of the
            // target palette. The first match wins, and pixels matching no key keep their colour.
            for (std::size_t i = 0; i < key.size(); ++i)
                if (fromRgba(key[i]) == c) {
                    body.setPixel(x, y, fromRgba(to[i]));
                    break;
                }
        }
}

// Splits a line into pieces no wider than width at the given text scale.
std::vector<std::string> wrap(const std::string& line, int width, int scale) {
    // Greedy wrapping: words are added while the joined line fits. A word wider than width on its
    // own still gets a line to itself instead of being split.
    std::vector<std::string> out;
    std::string current;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        const std::string trial = current.empty() ? word : current + " " + word;
        // The !current.empty() test keeps the first word on a line even when it is too wide, so
        // each pass of the loop consumes a word.
        if (!current.empty() && uiart::textWidth(trial, scale) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = trial;
        }
        // end + 1 steps past the space. At the end of the text it passes size(), which ends the
        // loop.
        start = end + 1;
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

} // namespace

Image carOnWheels(int model, int source) {
    Image out = blankImage(220, 72, kTransparent);
    const WheelGeometry& w = wheelGeometry(source, model);
    // A radius of 0 or less draws no wheels, leaving the body alone on the canvas.
    if (w.wheel_radius > 0) {
        Image tyre = blankImage(62, 62, kTransparent);
        Image rim = blankImage(62, 62, kTransparent);
        art::drawTyre(tyre, 0, 0);
        art::drawLegacyRim(rim, 8);
        // The tyre and rim are painted on a 62-pixel canvas for radius 25 and scaled by radius /
        // 25. Radius 30 gives a 74.4-pixel square centred on each wheel.
        const float size = 62.0f * w.wheel_radius / 25.0f;
        for (float wx : {w.rear_wheel_x, w.front_wheel_x})
            for (const Image* part : {&tyre, &rim})
                drawImage(out, *part, Rect{0, 0, 62, 62},
                          Rect{wx - size / 2, w.wheel_centre_y - size / 2, size, size});
    }
    // The body gets its own canvas so the key-colour repaint touches only body pixels. It is then
    // laid over the wheels, which stay behind it.
    Image body = blankImage(220, 70, kTransparent);
    art::drawBody(body, model, source);
    paint(body, factoryPaintKind(model, source));
    // The lamps are drawn after painting, so their colours are never matched against the key
    // palette.
    art::drawHeadlights(body, model, source, 0);
    art::drawTaillights(body, model, source, 0);
    drawImage(out, body, Rect{0, 0, 220, 70}, Rect{0, 0, 220, 70});
    return out;
}

Image profileSheet(const std::vector<CarRef>& cars, int scale, int columns) {
    columns = std::max(1, columns);
    // Each cell is the scaled canvas plus a 16-pixel margin. Text is one scale smaller (at least
    // 1), and the cell height leaves room for five text lines under the car.
    const int cellW = 220 * scale + 16;
    const int textScale = std::max(1, scale - 1);
    const int lineH = 12 * textScale;
    const int cellH = 72 * scale + 5 * lineH + 16;
    // Ceiling of cars / columns, with a minimum of 1, so an empty list still gives a sheet: 5 cars
    // in 2 columns give 3 rows.
    const int rows = std::max(1, int(cars.size() + columns - 1) / columns);
    Image sheet = blankImage(columns * cellW + 8, rows * cellH + 8, kBackground);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const CarRef& c = cars[i];
        const int x = 8 + int(i % columns) * cellW, y = 8 + int(i / columns) * cellH;
        const Image car = carOnWheels(c.model, c.source);
        // The ground line sits at canvas row 70.5, scaled and truncated: row 211 at scale 3, just
        // under the 70-row body.
        for (int gx = 0; gx < 220 * scale; ++gx) sheet.setPixel(x + gx, y + int(70.5f * scale), kGround);
        drawImage(sheet, car, Rect{0, 0, 220, 72}, Rect{float(x), float(y), 220.0f * scale, 72.0f * scale});
        const art::SideProfile* p = art::sideProfile(c.model, c.source);
        // The model, then ":source" only when the source is nonzero, then two spaces and the name:
        // model 187, source 1 gives "187:1  " followed by its name.
        std::string name = std::to_string(c.model) + (c.source ? ":" + std::to_string(c.source) : std::string()) +
                           "  " + std::string(modelName(c.model, c.source));
        if (!p) name += "  (no side profile yet)";
        // ty starts one line up because each loop step advances it before drawing. The name lines
        // come first, then the cue lines, all continuing down from the same ty.
        int ty = y + 72 * scale + 4 - lineH;
        for (const std::string& line : wrap(name, cellW - 16, textScale)) {
            ty += lineH;
            uiart::text(sheet, x, ty + lineH, line, textScale, kName);
        }
        if (p)
            for (const std::string& line : wrap(p->cue, cellW - 16, textScale)) {
                ty += lineH;
                uiart::text(sheet, x, ty + lineH, line, textScale, kCue);
            }
    }
    return sheet;
}

const std::vector<CarRef>& iconicCars() {
    static const std::vector<CarRef> cars{
        {44, 0},  {146, 0}, {27, 0},  {52, 0},  {184, 0}, {5, 0},   {1, 0},   {4, 0},
        {80, 0},  {172, 0}, {25, 0},  {99, 0},  {23, 0},  {179, 0}, {187, 1}, {85, 1},
        {95, 0},  {181, 0}, {73, 0},  {119, 0}, {90, 0},  {131, 0}, {93, 0},  {134, 0},
    };
    return cars;
}

// Accepts model 0..190 and, after a colon, source 0..2. Any leftover character, as in "12x" or
// "12:", fails and leaves out unchanged. "-3" fails the range check, and "187:1" gives model 187,
// source 1.
bool parseCarRef(const std::string& text, CarRef& out) {
    char* end = nullptr;
    const long model = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || model < 0 || model > 190) return false;
    long source = 0;
    if (*end == ':') {
        const char* s = end + 1;
        source = std::strtol(s, &end, 10);
        if (end == s || source < 0 || source > 2) return false;
    }
    if (*end != '\0') return false;
    out = {int(model), int(source)};
    return true;
}

} // namespace korvane::assetgen
