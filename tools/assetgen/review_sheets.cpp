/*
 * Writes the folder of contact sheets and text reports on the built atlas. Sheet lays out a grid
 * of labelled cells: cell paints each background and label, and blend draws a picture into it.
 * Most pictures are composed from the built pages with composeSprite; the iconic sheet and the
 * ratio measurement instead draw from the art code. Each output is written only when its bytes
 * differ from the file on disk, its name is appended to written in order, and a failed write
 * clears the result but the remaining outputs are still attempted.
 */
#include "tools/assetgen/review_sheets.h"

#include "render/art_profiles.h"
#include "render/art_traffic.h"
#include "render/car_art.h"
#include "render/cosmetic_catalogue.h"
#include "render/piece_tables.h"
#include "tools/assetgen/profile_sheet.h"
#include "tools/assetgen/look_alikes.h"
#include "vehicle/model_names.h"
#include "tools/assetgen/png_write.h"
#include "vehicle/model_dimensions.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

namespace korvane::assetgen {

namespace {

// kSheetBackground and kCellBackground match the values profile_sheet.cpp uses for its background
// and ground.
constexpr Color kSheetBackground{58, 62, 70, 255};
constexpr Color kCellBackground{78, 83, 92, 255};
constexpr Color kLabelColour{235, 235, 235, 255};
constexpr Color kMissingColour{235, 80, 70, 255};
// The label strip above each picture. A cell's height is the label, the picture and a 4-pixel gap.
constexpr int kLabelHeight = 14;

// 3 × 5 digits (and '-') for cell labels, one row of bits per line.
constexpr std::array<std::array<std::uint8_t, 5>, 11> kDigits{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 0, 7, 0, 0},
}};

// Sets each pixel of the w × h box in turn; a zero or negative size draws nothing.
void fillBox(Image& image, int x, int y, int w, int h, Color c)
{
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) image.setPixel(xx, yy, c);
}

// Only digits and '-' are drawn, each glyph cell as a 2 × 2 block, so a glyph covers 6 × 10
// pixels. Bit (4 >> col) picks column col from the left. Any other character, a space included,
// leaves a blank gap.
void drawLabel(Image& image, int x, int y, const std::string& text, Color c)
{
    for (char ch : text) {
        const int glyph = ch == '-' ? 10 : (ch >= '0' && ch <= '9' ? ch - '0' : -1);
        if (glyph >= 0) {
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (kDigits[std::size_t(glyph)][std::size_t(row)] & (4 >> col))
                        fillBox(image, x + col * 2, y + row * 2, 2, 2, c);
        }
        // The pen advances 8 pixels for every character, drawn or not, so "012" spans 24 pixels.
        x += 8;
    }
}

// Draws the whole source at (x, y), stretched by an integer scale: a 62 × 62 rim at scale 2 covers
// 124 × 124.
void blend(Image& dst, const Image& src, int x, int y, int scale = 1)
{
    drawImage(dst, src, Rect{0, 0, float(src.width), float(src.height)},
              Rect{float(x), float(y), float(src.width * scale), float(src.height * scale)});
}

// A grid of cells, each with a label strip above its picture.
struct Sheet {
    Image image;
    int columns, cellW, cellH;

    // The cells add a 4-pixel gap, and the height adds the label strip: a 220 × 70 picture gives
    // 224 × 88 cells. The image has a 4-pixel border and at least one row.
    Sheet(int count, int columns_, int pictureW, int pictureH)
        : columns(columns_), cellW(pictureW + 4), cellH(pictureH + kLabelHeight + 4)
    {
        const int rows = std::max(1, (count + columns - 1) / columns);
        image = blankImage(columns * cellW + 4, rows * cellH + 4, kSheetBackground);
    }
    // Top-left of the picture area of cell i.
    std::pair<int, int> cell(int i, const std::string& label, bool present)
    {
        // Cells run across each row, so with 10 columns, cell 23 is row 2, column 3. The picture
        // area is filled first, then the label is drawn in red when present is false. The return
        // value is the top-left of the picture area.
        const int x = 4 + (i % columns) * cellW, y = 4 + (i / columns) * cellH;
        fillBox(image, x, y + kLabelHeight, cellW - 4, cellH - kLabelHeight - 4, kCellBackground);
        drawLabel(image, x + 1, y + 2, label, present ? kLabelColour : kMissingColour);
        return {x, y + kLabelHeight};
    }
};

// Pads to three digits with leading zeros: 7 gives "007", while 1234 stays as it is.
std::string three(int n)
{
    std::string s = std::to_string(n);
    while (s.size() < 3) s = "0" + s;
    return s;
}

// The body of a model with one kit piece fitted as the compositor fits it.
Image bodyWithPiece(const std::map<int, Image>& pages, int model, int kitKind, int piece)
{
    Image image = composeSprite(pages, bodySprite(0, model));
    const auto table = kitPieceSprite(0, kitKind, piece);
    // Only pieces 0 and 1 have masks. Wherever the mask's alpha is above 128, the body pixel is
    // cleared to fully transparent, cutting away the stock part before the kit piece is laid on.
    if (piece < 2) {
        const Image mask = composeSprite(pages, modelSprite(kitMaskSprites(0, piece), model));
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            if (mask.pixels[i + 3] > 128) std::fill_n(image.pixels.begin() + std::ptrdiff_t(i), 4, std::uint8_t(0));
    }
    // A kind with no table for this piece leaves just the cut body.
    if (table) blend(image, composeSprite(pages, modelSprite(*table, model)), 0, 0);
    return image;
}


// Key colours turned into a paint's colours, as the compositor paints.
void inPaint(Image& image, int paintKind)
{
    const PaintPalette& key = keyPalette();
    // The same clamped palette choice as profile_sheet.cpp's paint: kinds below 1 take the first
    // palette.
    const PaintPalette& to = paintPalettes(0)[std::size_t(std::clamp(paintKind, 1, kPaintPaletteCount) - 1)];
    auto colour = [](std::uint32_t v) {
        return Color{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (std::size_t i = 0; i < key.size(); ++i)
                if (colour(key[i]) == image.pixel(x, y)) {
                    image.setPixel(x, y, colour(to[i]));
                    break;
                }
}

// A wheel as the game draws a stock one: tyre and rim scaled from their
// radius-25 canvas to the body's wheel radius.
void drawWheel(Image& sheet, const Image& tyre, const Image& rim, float cx, float cy, float radius)
{
    // Scaled from the radius-25 canvas: radius 20 gives a 49.6-pixel square centred on (cx, cy).
    const float size = 62.0f * radius / 25.0f;
    for (const Image* part : {&tyre, &rim})
        drawImage(sheet, *part, Rect{0, 0, 62, 62}, Rect{cx - size / 2, cy - size / 2, size, size});
}

// Every body at one scale, shortest real car first, each aligned on its rear bumper
// on a common ground line, with its wheels; the label gives the model and
// its real length in millimetres.
Image lengthSheet(const std::map<int, Image>& pages)
{
    std::vector<int> models(kModelCount);
    for (int m = 0; m < kModelCount; ++m) models[std::size_t(m)] = m;
    auto length = [](int m) { return modelDimensions(0, m).lengthMm(); };
    // A stable sort by real length, so models of equal length keep their number order.
    std::stable_sort(models.begin(), models.end(), [&](int a, int b) { return length(a) < length(b); });
    // Four columns of 224 × 90 cells: a 70-row body, the label strip and a 6-pixel gap.
    constexpr int kColumns = 4, kCellW = 224, kCellH = 70 + kLabelHeight + 6;
    const int rows = (kModelCount + kColumns - 1) / kColumns;
    Image sheet = blankImage(kColumns * kCellW + 8, rows * kCellH + 8, kSheetBackground);
    const Image tyre = composeSprite(pages, tyreSprite(0, 0));
    const Image rim = composeSprite(pages, legacyRimSprite(8));
    for (int i = 0; i < kModelCount; ++i) {
        const int m = models[std::size_t(i)];
        // Filled down each column first. Index i lands in column i / rows and row i % rows, so
        // with 48 rows, index 50 is column 1, row 2, and reading down, then across, runs from
        // shortest to longest.
        const int x = 4 + (i / rows) * kCellW, y = 4 + (i % rows) * kCellH;  // down the columns
        const BodyExtent e = bodyExtent(0, m);
        // Moves each body so its rear bumper lands at x + 2. A bumper at 10 gives a shift of −8,
        // and the wheels take the same shift so they stay under the body.
        const int shift = 2 - e.rear_bumper_x;
        fillBox(sheet, x, y + kLabelHeight + 70, kCellW - 4, 1, kCellBackground);  // ground
        const WheelGeometry& w = wheelGeometry(0, m);
        // The wheels are drawn before the body, so the body covers their upper parts.
        if (w.wheel_radius > 0)
            for (float wx : {w.rear_wheel_x, w.front_wheel_x})
                drawWheel(sheet, tyre, rim, float(x + shift) + wx, float(y + kLabelHeight) + w.wheel_centre_y,
                          w.wheel_radius);
        Image body = composeSprite(pages, bodySprite(0, m));
        inPaint(body, factoryPaintKind(m, 0));
        blend(sheet, body, x + shift, y + kLabelHeight);
        // Rounded to whole millimetres by adding 0.5 before truncating, so 4599.6 becomes 4600.
        // The label's space is a blank gap in drawLabel.
        const int mm = int(modelDimensions(0, m).lengthMm() + 0.5);
        drawLabel(sheet, x + 1, y + 2, three(m) + " " + std::to_string(mm), kLabelColour);
    }
    return sheet;
}

} // namespace

// Returns four lines: the counts, the main models that have a side profile, the other bodies that
// have one (as model:1), and the main models still without one. The totals of 191 and 6 are fixed
// text.
std::vector<std::string> profileCoverage()
{
    int main = 0, other = 0;
    std::string with, without;
    for (int m = 0; m < kModelCount; ++m) {
        const bool has = art::sideProfile(m, 0) != nullptr;
        main += has;
        (has ? with : without) += (has ? with : without).empty() ? std::to_string(m) : " " + std::to_string(m);
    }
    std::string others;
    for (const OtherBodyDimensions& o : otherBodyDimensions())
        if (art::sideProfile(o.model, 1)) {
            ++other;
            others += (others.empty() ? "" : " ") + std::to_string(o.model) + ":1";
        }
    return {"side profiles: " + std::to_string(main) + " / 191 main bodies, " + std::to_string(other) +
                " / 6 other bodies",
            "side profiles, main bodies: " + with, "side profiles, other bodies: " + others,
            "no side profile yet: " + without};
}

// Draws each body from the art code and takes its alpha bounding box. The drawn ratio is box width
// over the height from roof to road; the real ratio is length over height in millimetres. Bodies
// with a wheel radius of 0 or less are skipped, so there can be fewer rows than bodies.
std::vector<RatioRow> measureRatios()
{
    std::vector<RatioRow> rows;
    auto measure = [&](int model, int source) {
        const WheelGeometry& w = wheelGeometry(source, model);
        if (w.wheel_radius <= 0) return;
        Image body = blankImage(220, 70, kTransparent);
        art::drawBody(body, model, source);
        int x0 = 220, x1 = -1, top = 70;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 220; ++x)
                if (body.pixel(x, y).a > 0) {
                    // Widens the box to the left, right and top. The bottom comes from the wheels
                    // instead of the pixels.
                    x0 = std::min(x0, x), x1 = std::max(x1, x), top = std::min(top, y);
                }
        // The road is where the tyres stand: the wheel centre plus the radius.
        const double height = w.wheel_centre_y + w.wheel_radius - top;
        const ModelDimensions& d = modelDimensions(source, model);
        // The width is inclusive: pixels 10 through 209 give 200.
        rows.push_back({model, source, (x1 - x0 + 1) / height, d.lengthMm() / d.heightMm()});
    };
    for (int m = 0; m < kModelCount; ++m) measure(m, 0);
    for (const OtherBodyDimensions& o : otherBodyDimensions()) measure(o.model, 1);
    return rows;
}

bool writeReviewSheets(const AtlasBuild& atlas, const std::string& dir, std::vector<std::string>& written)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // If the folder cannot be created, returns false before anything is written or listed.
    if (ec) return false;
    const auto& pages = atlas.pages;
    bool ok = true;
    // Encodes the image and writes it only when it differs from the file on disk; a missing or
    // unreadable file counts as different. The name is listed even when the file was left
    // unchanged.
    auto save = [&](const Image& image, const std::string& name) {
        const auto bytes = encodePng(image);
        const std::string path = (fs::path(dir) / name).string();
        const auto existing = readBinaryFile(path);
        if (!existing || *existing != bytes) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ok = static_cast<bool>(out) && ok;
        }
        written.push_back(name);
    };

    // Every body, one sheet per content source.
    const char* sourceNames[3] = {"vornick", "original", "keldoravine"};
    // One sheet per content source, each with every model. Cells whose sprite is missing get a red
    // label.
    for (int cs = 0; cs < 3; ++cs) {
        Sheet sheet(kModelCount, 10, 220, 70);
        for (int m = 0; m < kModelCount; ++m) {
            const SpriteRecord& r = bodySprite(cs, m);
            const auto [x, y] = sheet.cell(m, three(m), hasSprite(r));
            blend(sheet.image, composeSprite(pages, r), x, y);
        }
        save(sheet.image, std::string("bodies-") + sourceNames[cs] + ".png");
    }
    save(lengthSheet(pages), "bodies-by-length.png");

    // Drawn against real proportions: length over height of every body.
    {
        const std::vector<RatioRow> rows = measureRatios();
        int within = 0;
        std::vector<std::pair<double, std::string>> lines;
        for (const RatioRow& r : rows) {
            // The relative error of drawn against real. Drawn 3.0 against real 2.5 gives 0.2,
            // shown as +20.0 %, which is outside the 8 % band.
            const double off = r.drawn / r.real - 1.0;
            within += std::fabs(off) <= 0.08;
            char line[160];
            std::snprintf(line, sizeof line, "%3d:%d  drawn %.3f  real %.3f  %+5.1f %%  %s", r.model, r.source,
                          r.drawn, r.real, off * 100.0, std::string(modelName(r.model, r.source)).c_str());
            // Keyed on minus the absolute error, so the ascending stable sort puts the worst first
            // and equal errors keep measuring order.
            lines.push_back({-std::fabs(off), line});
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        char head[200];
        std::snprintf(head, sizeof head,
                      "Length over height (road to roof), drawn against real: %d of %zu bodies within 8 %% "
                      "(%.1f %%). Worst first.\n",
                      within, rows.size(), 100.0 * within / double(rows.size()));
        std::string report = head;
        for (const auto& l : lines) report += l.second + "\n";
        const std::string path = (fs::path(dir) / "ratios.txt").string();
        const auto existing = readBinaryFile(path);
        // Compared as text and written only when it differs, the same rule save applies to images.
        if (!existing || std::string(existing->begin(), existing->end()) != report) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << report;
            ok = static_cast<bool>(out) && ok;
        }
        written.push_back("ratios.txt");
    }
    // The iconic cars at 3x with their cue lines.
    save(profileSheet(iconicCars(), 3, 2), "iconic-3x.png");
    // The delete kits and every bumper kit on six body types: stock, front,
    // rear and both deleted, then each front and rear piece.
    {
        const std::array<int, 6> models{0, 15, 52, 120, 20, 85};
        // Each of the six models gets a block of 24 cells, three rows of 8.
        Sheet sheet(int(models.size()) * 24, 8, 220, 70);
        int i = 0;
        for (int model : models) {
            auto cell = [&](const std::string& label, const Image& image) {
                Image painted = image;
                inPaint(painted, factoryPaintKind(model, 0));
                const auto [x, y] = sheet.cell(i++, three(model) + " " + label, true);
                blend(sheet.image, painted, x, y);
            };
            cell("0", composeSprite(pages, bodySprite(0, model)));
            cell("105002", bodyWithPiece(pages, model, 2, 0));
            cell("106002", bodyWithPiece(pages, model, 2, 1));
            // Both bumpers deleted: the front-deleted body, with the rear mask cleared as well.
            Image both = bodyWithPiece(pages, model, 2, 0);
            const Image rear = composeSprite(pages, modelSprite(kitMaskSprites(0, 1), model));
            for (std::size_t p = 0; p < both.pixels.size(); p += 4)
                if (rear.pixels[p + 3] > 128) std::fill_n(both.pixels.begin() + std::ptrdiff_t(p), 4, std::uint8_t(0));
            cell("104002", both);
            // Kind 2 is skipped because the first four cells of the block already show it.
            for (int piece = 0; piece < 2; ++piece)
                for (int kind = 1; kind < kKitKindCount; ++kind)
                    if (kitPieceSprite(0, kind, piece) && kind != 2)
                        cell(std::to_string(piece) + "-" + std::to_string(kind), bodyWithPiece(pages, model, kind, piece));
            // Rounds i up to the next multiple of 24, so each model starts a fresh block: i = 30
            // becomes 48.
            i = (i + 23) / 24 * 24;
        }
        save(sheet.image, "kits-delete-and-bumpers.png");
    }

    // The ranked look-alike list of the body silhouettes.
    {
        // Built from the same pages as the sheets; the report's text is written only when it
        // differs.
        const std::string report = lookAlikeReport(rankLookAlikes(pages));
        const std::string path = (fs::path(dir) / "look-alikes.txt").string();
        const auto existing = readBinaryFile(path);
        if (!existing || std::string(existing->begin(), existing->end()) != report) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << report;
            ok = static_cast<bool>(out) && ok;
        }
        written.push_back("look-alikes.txt");
    }

    // Every kit piece and wing on a few cars of different shapes.
    for (int model : {0, 20, 63, 85, 120, 160}) {
        // One cell for each kit-piece table and each wing kind.
        const int count = kKitPieceTableCount + kWingKindCount;
        Sheet sheet(count, 9, 220, 70);
        int i = 0;
        // Pieces 0 to 2, and every kind that has a table for that piece. The label is piece-kind,
        // red when this model has no sprite for it.
        for (int piece = 0; piece < 3; ++piece) {
            for (int kind = 0; kind < kKitKindCount; ++kind) {
                const auto table = kitPieceSprite(0, kind, piece);
                if (!table) continue;
                const bool present = hasSprite(modelSprite(*table, model));
                const auto [x, y] = sheet.cell(i++, std::to_string(piece) + "-" + std::to_string(kind), present);
                blend(sheet.image, bodyWithPiece(pages, model, kind, piece), x, y);
            }
        }
        // Wings are numbered from 1 and drawn over the bare body. Their labels use 9 as the piece,
        // so they read 9-1, 9-2 and so on.
        for (int wing = 1; wing <= kWingKindCount; ++wing) {
            const SpriteRecord& r = modelSprite(*wingSprite(0, wing), model);
            const auto [x, y] = sheet.cell(i++, "9-" + std::to_string(wing), hasSprite(r));
            blend(sheet.image, composeSprite(pages, bodySprite(0, model)), x, y);
            blend(sheet.image, composeSprite(pages, r), x, y);
        }
        save(sheet.image, "kits-and-wings-model-" + three(model) + ".png");
    }

    // Liveries laid over the body of model 0 where the body has paint.
    {
        Sheet sheet(187, 10, 220, 70);
        const Image body = composeSprite(pages, bodySprite(0, 0));
        // 187 livery kinds, all laid on model 0.
        for (int kind = 0; kind < 187; ++kind) {
            const SpriteRecord& r = liverySprite(0, kind);
            const auto [x, y] = sheet.cell(kind, three(kind), hasSprite(r));
            Image livery = composeSprite(pages, r);
            // Livery alpha is cleared wherever the body at the same byte index is less than fully
            // opaque, which keeps the livery inside the body's solid pixels.
            for (std::size_t p = 0; p < livery.pixels.size(); p += 4)
                if (body.pixels[p + 3] < 255) livery.pixels[p + 3] = 0;
            blend(sheet.image, body, x, y);
            blend(sheet.image, livery, x, y);
        }
        save(sheet.image, "liveries.png");
    }

    // Rims by class, each on the stock tyre; then the legacy rims.
    const Image stockTyre = composeSprite(pages, tyreSprite(0, 0));
    for (int rimClass = 1; rimClass < kRimClassCount; ++rimClass) {
        std::vector<const RimRecord*> rims;
        std::set<int> seen;
        for (const RimRecord& rim : rimRecords())
            if (rimClassOf(rim.number) == rimClass && seen.insert(rim.sprite_index).second) rims.push_back(&rim);
        Sheet sheet(static_cast<int>(rims.size()), 20, 62, 62);
        for (std::size_t i = 0; i < rims.size(); ++i) {
            // A negative art_source falls back to content source 0.
            const int cs = rims[i]->art_source >= 0 ? rims[i]->art_source : 0;
            const SpriteRecord& r = rimSprite(cs, rims[i]->sprite_index);
            const auto [x, y] = sheet.cell(static_cast<int>(i), three(rims[i]->sprite_index), hasSprite(r));
            blend(sheet.image, stockTyre, x, y);
            blend(sheet.image, composeSprite(pages, r), x, y);
        }
        std::string name(rimClassLabel(rimClass));
        // The class label is lower-cased to form the file name.
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
        save(sheet.image, "rims-" + name + ".png");
    }
    {
        Sheet sheet(43, 20, 62, 62);
        for (int id = 0; id < 43; ++id) {
            const SpriteRecord& r = legacyRimSprite(id);
            const auto [x, y] = sheet.cell(id, std::to_string(id), hasSprite(r));
            blend(sheet.image, stockTyre, x, y);
            blend(sheet.image, composeSprite(pages, r), x, y);
        }
        save(sheet.image, "rims-legacy.png");
    }

    // Tyres: the three copies and the part-card copy, one row each.
    {
        // 4 rows of 40 styles. Rows 0 to 2 are the three copies' tyres and row 3 is the texture
        // sprite, at cell row × 40 + style.
        Sheet sheet(4 * 40, 40, 62, 62);
        for (int row = 0; row < 4; ++row) {
            for (int style = 0; style < 40; ++style) {
                const SpriteRecord& r = row < 3 ? tyreSprite(row, style) : tyreTextureSprite(style);
                const auto [x, y] = sheet.cell(row * 40 + style, std::to_string(style), hasSprite(r));
                blend(sheet.image, composeSprite(pages, r), x, y);
            }
        }
        save(sheet.image, "tyres.png");
    }

    {
        Sheet sheet(51, 8, 140, 71);
        for (int style = 0; style < 51; ++style) {
            const SpriteRecord& r = exhaustTipSprite(0, style);
            const auto [x, y] = sheet.cell(style, std::to_string(style), hasSprite(r));
            blend(sheet.image, composeSprite(pages, r), x, y);
        }
        save(sheet.image, "exhaust-tips.png");
    }

    // Small pieces at double size: seats, front accessories, brakes, lug
    // nuts, rim shines and overlays; roof items at their own size.
    {
        struct Group {
            int count;
            std::function<const SpriteRecord&(int)> sprite;
            int scale;
        };
        const std::vector<Group> groups{
            {27, [](int k) -> const SpriteRecord& { return seatSprite(0, k); }, 2},
            {12, [](int k) -> const SpriteRecord& { return frontAccessorySprite(0, k); }, 2},
            {24, [](int k) -> const SpriteRecord& { return brakeSprite(0, k); }, 1},
            {11, [](int k) -> const SpriteRecord& { return lugNutSprite(0, k); }, 8},
            {54, [](int k) -> const SpriteRecord& { return rimShineSprite(0, k); }, 1},
            {4, [](int k) -> const SpriteRecord& { return rimOverlaySprite(0, k); }, 1},
            {35, [](int k) -> const SpriteRecord& { return roofItemSprite(0, k); }, 1},
            {1, [](int) -> const SpriteRecord& { return kWellBackdropSprite; }, 3},
        };
        int count = 0;
        // Each group is padded to whole rows of 10 so the next group starts a new row: 27 seats
        // take 30 cells.
        for (const Group& g : groups) count += (g.count + 9) / 10 * 10;
        Sheet sheet(count, 10, 124, 90);
        int i = 0;
        for (const Group& g : groups) {
            for (int k = 0; k < g.count; ++k) {
                const SpriteRecord& r = g.sprite(k);
                const auto [x, y] = sheet.cell(i + k, std::to_string(k), hasSprite(r));
                // Each group's scale enlarges small pieces; lug nuts at 8 fill much more of the
                // 124 × 90 cell.
                blend(sheet.image, composeSprite(pages, r), x, y, g.scale);
            }
            i += (g.count + 9) / 10 * 10;
        }
        save(sheet.image, "small-pieces.png");
    }
    // False if any write failed, even though every output after the failure was still attempted.
    return ok;
}

} // namespace korvane::assetgen
