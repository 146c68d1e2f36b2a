// Puts the interface art on its pages at the fixed records, lists those
// rectangles for the car-art packer, fills the icon tables and builds the
// review sheets.
#include "render/ui_art.h"
#include "render/ui_art_paint.h"
#include "render/ui_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace korvane {
using namespace uiart;
namespace {

// Backdrop index -> scene: the night street first (it is also the menu
// backdrop), then workshop, showroom, dyno room and tuning bay.
constexpr int kSceneOfIndex[5] = {2, 0, 1, 3, 4};

// Every fixed-position piece: the one list the reservation and the page
// sizes are derived from.
std::vector<SpriteRecord> fixedRecords(bool withCarDerived)
{
    // Glyph rows with zero width or height take no space and are skipped. With withCarDerived
    // false, the exhaust part icons and every cosmetic icon are left out. Otherwise the order is
    // glyphs, backdrops, sky and strips, road, effects, group icons, bottles, then the icon
    // groups.
    std::vector<SpriteRecord> out;
    for (const GlyphMetrics& g : glyphTable())
        if (g.width > 0 && g.height > 0) out.push_back({g.page, g.x, g.y, g.width, g.height, 0, 0, g.width, g.height});
    // Each of the five backdrop indices has three records: set 0, set 2 and the interface-sheet
    // backdrop.
    for (int i = 0; i < 5; ++i) {
        out.push_back(customizationBackdropSprite(0, i));
        out.push_back(customizationBackdropSprite(2, i));
        out.push_back(interfaceSheetBackdropSprite(i));
    }
    for (bool k : {false, true}) {
        out.push_back(skySprite(k));
        out.push_back(stripSprite(k, 0));
        out.push_back(stripSprite(k, 1));
    }
    // The third strip layer is listed only for k false.
    out.push_back(stripSprite(false, 2));
    for (int b = 0; b < kRoadBlurLevels; ++b) out.push_back(roadTileSprite(b));
    for (int v = 0; v < kCloudPuffVariants; ++v) out.push_back(cloudPuffSprite(v));
    // Smoke, flame and spark return a wrapper; only its sprite rectangle is reserved.
    for (int v = 0; v < 2; ++v) out.push_back(smokeSprite(v).sprite);
    for (int f = 0; f < kFlameFrameCount; ++f) out.push_back(flameSprite(f).sprite);
    out.push_back(sparkSprite().sprite);
    for (int g = 0; g < kGroupIconCount; ++g) out.push_back(groupIconSprite(g));
    for (int b = 0; b < kNitrousBottleCount; ++b) out.push_back(nitrousBottleRecord(b));
    for (int g = 0; g < kPartIconGroupCount; ++g) {
        if (!withCarDerived && PartIconGroup(g) == PartIconGroup::Exhaust) continue;
        for (int i = 0; i < partIconCount(PartIconGroup(g)); ++i) out.push_back(partIconRecord(PartIconGroup(g), i));
    }
    if (withCarDerived)
        for (int g = 0; g < kCosmeticIconGroupCount; ++g)
            for (int i = 0; i < cosmeticIconCount(CosmeticIconGroup(g)); ++i)
                out.push_back(cosmeticIconRecord(CosmeticIconGroup(g), i));
    return out;
}

// Copies art into its record's rectangle, replacing what was there.
void place(std::map<int, Image>& pages, const SpriteRecord& r, const Image& art)
{
    // The page grows to the rectangle plus one pixel right and below, matching the padding in
    // fixedInterfaceRects. The copy is clipped to the smaller of record and art, and put
    // overwrites alpha too, so transparent art pixels clear the page. Page pixels outside the art
    // but inside the record are left as they were.
    Image& page = ensurePage(pages, r.page, r.x + r.w + 1, r.y + r.h + 1);
    for (int y = 0; y < std::min(r.h, art.height); ++y)
        for (int x = 0; x < std::min(r.w, art.width); ++x) put(page, r.x + x, r.y + y, art.pixel(x, y));
}

// Set texels become opaque white and the rest transparent, so the colour can be supplied later as
// a tint when the glyph is drawn.
Image glyphImage(const GlyphBitmap& g)
{
    Image img = blankImage(g.width, g.height, kTransparent);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y)) put(img, x, y, kWhite);
    return img;
}

} // namespace

// Each record is padded by one pixel on every side, clamped at zero on the left and top. For
// example, x=5, w=10 gives x=4, w=12, while x=0, w=10 gives x=0, w=11.
std::vector<FixedRect> fixedInterfaceRects()
{
    std::vector<FixedRect> out;
    for (const SpriteRecord& r : fixedRecords(true)) {
        const int x = std::max(0, r.x - 1), y = std::max(0, r.y - 1);
        out.push_back({r.page, x, y, r.x + r.w + 1 - x, r.y + r.h + 1 - y});
    }
    return out;
}

// A page's size is the largest right and bottom edge of its padded rectangles. A page id seen for
// the first time starts from the map's default pair of zeros.
std::map<int, std::pair<int, int>> interfacePageSizes()
{
    std::map<int, std::pair<int, int>> sizes;
    for (const FixedRect& r : fixedInterfaceRects()) {
        auto& s = sizes[r.page];
        s.first = std::max(s.first, r.x + r.w);
        s.second = std::max(s.second, r.y + r.h);
    }
    return sizes;
}

void paintFixedInterfaceArt(std::map<int, Image>& pages)
{
    // Growing every page to its full size first means the ensurePage call inside each place finds
    // the page already large enough, instead of regrowing and copying it piece by piece.
    for (const auto& [id, size] : interfacePageSizes()) ensurePage(pages, id, size.first, size.second);

    for (int row = 0; row < kGlyphRowCount; ++row) {
        const GlyphMetrics& m = glyphTable()[std::size_t(row)];
        if (m.width <= 0 || m.height <= 0) continue;
        // Rows 0..95 map to code points 32..127 and later rows skip the gap to 160 and up. For
        // example, row 96 gives 160.
        const int cp = row < 96 ? row + 32 : row + 64;
        const GlyphBitmap g = glyphBitmap(cp);
        // The table and the bitmaps are one design; a mismatch draws nothing
        // and the font test names the row.
        if (g.width != m.width || g.height != m.height) continue;
        place(pages, {m.page, m.x, m.y, m.width, m.height, 0, 0, m.width, m.height}, glyphImage(g));
    }
    for (int i = 0; i < 5; ++i) {
        // Sets 0 and 2 and the interface sheet (drawn in style 1) all take their scene through
        // kSceneOfIndex, so index 0 is the night street in each.
        place(pages, customizationBackdropSprite(0, i), drawBackdropScene(0, kSceneOfIndex[i]));
        place(pages, customizationBackdropSprite(2, i), drawBackdropScene(2, kSceneOfIndex[i]));
        place(pages, interfaceSheetBackdropSprite(i), drawBackdropScene(1, kSceneOfIndex[i]));
    }
    for (bool k : {false, true}) {
        place(pages, skySprite(k), drawSkyArt(k));
        for (int layer = 0; layer < 2; ++layer) {
            const SpriteRecord r = stripSprite(k, layer);
            // Strip art is drawn at exactly the record's width and height.
            place(pages, r, drawStripArt(k, layer, r.w, r.h));
        }
    }
    const SpriteRecord nearStrip = stripSprite(false, 2);
    place(pages, nearStrip, drawStripArt(false, 2, nearStrip.w, nearStrip.h));
    for (int b = 0; b < kRoadBlurLevels; ++b) place(pages, roadTileSprite(b), drawRoadTileArt(b));
    for (int v = 0; v < kCloudPuffVariants; ++v) place(pages, cloudPuffSprite(v), drawCloudPuffArt(v));
    for (int v = 0; v < 2; ++v) place(pages, smokeSprite(v).sprite, drawSmokeArt(v));
    for (int f = 0; f < kFlameFrameCount; ++f) place(pages, flameSprite(f).sprite, drawFlameArt(f));
    place(pages, sparkSprite().sprite, drawSparkArt());
    for (int g = 0; g < kGroupIconCount; ++g) place(pages, groupIconSprite(g), drawGroupIcon(g));
    for (int b = 0; b < kNitrousBottleCount; ++b) place(pages, nitrousBottleRecord(b), drawNitrousBottle(b));
    for (int g = 0; g < kPartIconGroupCount; ++g) {
        const PartIconGroup group = PartIconGroup(g);
        for (int i = 0; i < partIconCount(group); ++i) {
            const SpriteRecord r = partIconRecord(group, i);
            // Each part icon is painted on a fresh transparent canvas of the record's canvas size.
            // It is placed only when drawPartIcon reports success; otherwise the reserved
            // rectangle keeps whatever the page held.
            Image canvas = blankImage(r.canvasW, r.canvasH, kTransparent);
            if (drawPartIcon(canvas, group, i)) place(pages, r, canvas);
        }
    }
}

void fillInterfaceSpriteTables(SpriteTables& tables)
{
    // A table can exist in several copies, and every copy gets the same rows. Row i of each copy
    // is set to record(i) for as many rows as the table's view holds, so the table's own size
    // decides how many records are asked for.
    auto fill = [&](int table, auto record) {
        const SpriteTableInfo& info = spriteTableInfo(table);
        for (int copy = 0; copy < info.copies; ++copy) {
            auto rows = tables.table(table, copy);
            for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = record(int(i));
        }
    };
    fill(kTableNitrousBottle, [](int i) { return nitrousBottleRecord(i); });
    for (int g = 0; g < kCosmeticIconGroupCount; ++g)
        fill(kTableCosmeticIconFirst + g, [g](int i) { return cosmeticIconRecord(CosmeticIconGroup(g), i); });
    for (int g = 0; g < kPartIconGroupCount; ++g)
        fill(kTablePartIconFirst + g, [g](int i) { return partIconRecord(PartIconGroup(g), i); });
}

// ---- Review sheets ---------------------------------------------------------------
namespace {

const Color kSheetInk = rgba(10, 15, 23);
const Color kSheetAccent = rgba(75, 230, 190);
const Color kSheetGrey = rgba(153, 173, 190);

// Nothing is drawn when the page is missing or the sprite is empty. Otherwise the record's source
// rectangle is scaled into dest, with the tint passed to drawImage.
void copyRecord(Image& sheet, const std::map<int, Image>& pages, const SpriteRecord& r, Rect dest, Color tint = kWhite)
{
    const auto it = pages.find(r.page);
    if (it == pages.end() || isEmptySprite(r)) return;
    drawImage(sheet, it->second, Rect{float(r.x), float(r.y), float(r.w), float(r.h)}, dest, tint);
}

// Text through the glyph table and the painted page, as the game draws it.
void pageText(Image& sheet, const std::map<int, Image>& pages, float x, float y, const std::string& s, float size, Color c)
{
    // Sizes are relative to a 12-pixel design, so k scales every metric. Only two-byte UTF-8
    // sequences are decoded; any other byte is taken as its own code point. For example, "É" is C3
    // 89, giving (3 << 6) | 9 = 201.
    const float k = size / 12.0f;
    float pen = x;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int cp = b, n = 1;
        if (b >= 0xC0 && b < 0xE0 && i + 1 < s.size()) cp = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F), n = 2;
        i += std::size_t(n);
        // A space has no glyph drawn and advances five design pixels.
        if (cp == 32) {
            pen += 5 * k;
            continue;
        }
        const GlyphMetrics* g = glyphFor(cp);
        // A code point with no glyph advances 0.7 of the size and draws nothing.
        if (!g || g->width <= 0) {
            pen += 0.7f * size;
            continue;
        }
        copyRecord(sheet, pages, {g->page, g->x, g->y, g->width, g->height, 0, 0, 0, 0},
                   Rect{pen + g->x_offset * k, y - 3 * k + g->y_offset * k, g->width * k, g->height * k}, c);
        // The pen advances by width plus x offset plus two pixels of spacing, all scaled.
        pen += (g->width + g->x_offset + 2) * k;
    }
}

Image fontSheet(const std::map<int, Image>& pages)
{
    // Glyphs are shown at three times size, 20 cells of 62 pixels per row, each cell with a
    // baseline mark and the glyph's code point below it.
    Image sheet = blankImage(1280, 1000, kSheetInk);
    pageText(sheet, pages, 20, 16, "POLICE PIXEL - PAGE 1001 - 160 GLYPHES", 24, kSheetAccent);
    int n = 0;
    for (int row = 0; row < kGlyphRowCount; ++row) {
        // Row 0 is the space, so it and the unused rows get no cell.
        if (isUnusedGlyphRow(row) || row == 0) continue;
        const int cp = row < 96 ? row + 32 : row + 64;
        const GlyphMetrics& g = glyphTable()[std::size_t(row)];
        const int cx = 20 + (n % 20) * 62, cy = 60 + (n / 20) * 62;
        rect(sheet, cx, cy, 58, 58, rgba(31, 45, 61));
        rect(sheet, cx, cy + 4 + 13 * 3, 58, 1, rgba(75, 90, 110));  // baseline
        copyRecord(sheet, pages, {g.page, g.x, g.y, g.width, g.height, 0, 0, 0, 0},
                   Rect{float(cx + 6 + g.x_offset * 3), float(cy + 4 + g.y_offset * 3), float(g.width * 3), float(g.height * 3)});
        char label[8];
        std::snprintf(label, sizeof label, "%d", cp);
        pageText(sheet, pages, float(cx + 36), float(cy + 44), label, 10, kSheetGrey);
        ++n;
    }
    const char* const samples[] = {"MODE LIBRE  PARAMÈTRES  ÉQUIPER  CHÂSSIS  PIÈCES  RÉGLAGES",
                                   "Prenez la route. Boîte, réglages, système électrique : 4 × 4 !",
                                   "àâäçéèêëîïôöùûüÿ ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜ æÆ øØ ß ÷ × ñÑ ãÃ åÅ ðÐ þÞ ýÝ",
                                   "0123456789 %+-=/*()[]{}<>?!@#$&_'\"`^~|\\;:,."};
    // The samples start below nine rows of cells. Each sample is drawn at four sizes with a line
    // step of 1.35 times the size.
    int y = 60 + 9 * 62 + 10;
    for (float size : {24.0f, 17.0f, 14.0f, 10.0f}) {
        for (const char* s : samples) {
            pageText(sheet, pages, 20, float(y), s, size, kWhite);
            y += int(size * 1.35f);
        }
        y += 4;
    }
    return sheet;
}

Image backdropSheet(const std::map<int, Image>& pages)
{
    // Three columns of 480 pixels (set 0, interface sheet, set 2) by five rows of 250; each
    // backdrop is scaled into 470 by 240.
    Image sheet = blankImage(3 * 480 + 20, 5 * 250 + 50, kSheetInk);
    const char* const titles[3] = {"VORNICK (PAGES 47-49)", "FEUILLE D'INTERFACE (1000)", "KELDORAVINE (2008)"};
    for (int set = 0; set < 3; ++set) {
        pageText(sheet, pages, float(10 + set * 480), 12, titles[set], 17, kSheetAccent);
        for (int i = 0; i < 5; ++i) {
            const SpriteRecord r = set == 0 ? customizationBackdropSprite(0, i)
                                 : set == 1 ? interfaceSheetBackdropSprite(i)
                                            : customizationBackdropSprite(2, i);
            const float x = float(10 + set * 480), y = float(40 + i * 250);
            copyRecord(sheet, pages, r, Rect{x, y, 470, 240});
            // When the record has a source window, its offsets and size are halved and framed over
            // the backdrop.
            if (const SourceWindow* w = findSourceWindow(r.page, r.x, r.y))
                frame(sheet, int(x + w->offset_x / 2), int(y + w->offset_y / 2), int(w->window_w / 2), int(w->window_h / 2),
                      withAlpha(kSheetAccent, 200));
        }
    }
    return sheet;
}

// The free-drive backdrop as the game composes it, scroll D in layout units
// of the road (38.4 per metre), with the road tile of one blur level.
void roadScene(Image& sheet, const std::map<int, Image>& pages, bool keldoravine, int top, double d, int blur)
{
    // The three strip layers scroll at 0.035, 0.16 and 0.55 of d, and the road at the full d.
    rect(sheet, 0, top, 1280, 720, kSheetInk);
    copyRecord(sheet, pages, skySprite(keldoravine), Rect{0, float(top), 1280, 340});
    const double scroll[3] = {0.035 * d, 0.16 * d, 0.55 * d};
    const int ys[3] = {130, 150, 226}, hs[3] = {160, 160, 75};
    const Color tints[3] = {rgba(150, 167, 190), rgba(152, 171, 193, 220), rgba(104, 132, 130)};
    for (int layer = 0; layer < 3; ++layer) {
        const SpriteRecord r = stripSprite(keldoravine, layer);
        // Each strip keeps its aspect at the layer's height, giving a tile width tw. For example,
        // a 640×160 strip at height 160 gives tw 640; layer 0 at d 4184 scrolls 146.44, so tiles
        // start at -786.44, -146.44, 493.56 and 1133.56, covering the left edge.
        const double tw = r.w * double(hs[layer]) / r.h;
        const double phase = std::fmod(scroll[layer], tw);
        for (double x = -phase - tw; x < 1280; x += tw)
            copyRecord(sheet, pages, r, Rect{float(x), float(top + ys[layer]), float(tw), float(hs[layer])}, tints[layer]);
    }
    const SpriteRecord tile = roadTileSprite(blur);
    const double phase = std::fmod(d, kRoadTilePeriod);
    // Road tiles repeat every kRoadTilePeriod pixels, with x rounded to whole pixels. Set k true
    // tints the road blue.
    for (double x = -phase; x < 1280; x += kRoadTilePeriod)
        copyRecord(sheet, pages, tile, Rect{float(std::round(x)), float(top + kRoadTileTopY), float(kRoadTilePeriod), float(tile.h)},
                   keldoravine ? rgba(150, 150, 196) : kWhite);
    rect(sheet, 0, top, 1280, 86, rgba(10, 15, 23, 237));  // the title band over the sky
}

Image roadSheet(const std::map<int, Image>& pages)
{
    // Four scenes stacked 730 pixels apart (720 plus a gap): both sets at blur 0, then set false
    // at blur 1 and 2. The captions come after so they sit on the title band.
    Image sheet = blankImage(1280, 4 * 730, kSheetInk);
    roadScene(sheet, pages, false, 0, 4184.0, 0);
    roadScene(sheet, pages, true, 730, 7280.0, 0);
    roadScene(sheet, pages, false, 2 * 730, 4184.0, 1);
    roadScene(sheet, pages, false, 3 * 730, 4184.0, 2);
    pageText(sheet, pages, 20, 40, "ROUTE VORNICK", 20, kWhite);
    pageText(sheet, pages, 20, 730 + 40, "ROUTE KELDORAVINE", 20, kWhite);
    pageText(sheet, pages, 20, 2 * 730 + 40, "ROUTE VORNICK, FILE DE VITESSE 1", 20, kWhite);
    pageText(sheet, pages, 20, 3 * 730 + 40, "ROUTE VORNICK, FILE DE VITESSE 2", 20, kWhite);
    return sheet;
}

Image iconSheet(const std::map<int, Image>& pages)
{
    // Icons at half size (as on the cards), families one after another.
    const int cell = 66, perRow = 19;
    std::vector<std::pair<std::string, std::vector<SpriteRecord>>> families;
    static const char* const partNames[kPartIconGroupCount] = {"MOTEURS", "SUSPENSIONS", "TURBOS ET COMPRESSEURS", "ECU", "NOS",
                                                              "ADMISSION", "INTERCOOLERS", "PISTONS", "ÉCHAPPEMENTS", "COMMUNE"};
    static const char* const cosmeticNames[kCosmeticIconGroupCount] = {"PEINTURES", "LIVRÉES", "AILERONS", "KITS", "FREINS",
                                                                      "CROCHETS", "ÉCROUS", "AMPOULES", "TEINTES"};
    std::vector<SpriteRecord> groups, bottles;
    for (int g = 0; g < kGroupIconCount; ++g) groups.push_back(groupIconSprite(g));
    for (int b = 0; b < kNitrousBottleCount; ++b) bottles.push_back(nitrousBottleRecord(b));
    families.push_back({"GROUPES", groups});
    families.push_back({"BOUTEILLES DE NOS", bottles});
    for (int g = 0; g < kPartIconGroupCount; ++g) {
        std::vector<SpriteRecord> v;
        for (int i = 0; i < partIconCount(PartIconGroup(g)); ++i) v.push_back(partIconRecord(PartIconGroup(g), i));
        families.push_back({partNames[g], v});
    }
    for (int g = 0; g < kCosmeticIconGroupCount; ++g) {
        std::vector<SpriteRecord> v;
        for (int i = 0; i < cosmeticIconCount(CosmeticIconGroup(g)); ++i) v.push_back(cosmeticIconRecord(CosmeticIconGroup(g), i));
        families.push_back({cosmeticNames[g], v});
    }
    int height = 10;
    // The height is summed ahead of drawing. Each family takes a 24-pixel title, its rows of 19
    // cells rounded up, and 8 pixels of space. For example, 20 icons make 2 rows: 24 + 132 + 8 =
    // 164.
    for (const auto& f : families) height += 24 + int((f.second.size() + perRow - 1) / perRow) * cell + 8;
    Image sheet = blankImage(perRow * cell + 20, height, kSheetInk);
    int y = 10;
    for (const auto& [name, records] : families) {
        pageText(sheet, pages, 10, float(y + 4), name, 14, kSheetAccent);
        y += 24;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const int cx = 10 + int(i % perRow) * cell, cy = y + int(i / perRow) * cell;
            rect(sheet, cx, cy, cell - 4, cell - 4, rgba(28, 32, 41));
            const SpriteRecord& r = records[i];
            // The icon is scaled to fit 60×60 with its aspect kept, then centred in the 62-pixel
            // cell.
            const float k = std::min(float(cell - 6) / r.w, float(cell - 6) / r.h);
            copyRecord(sheet, pages, r,
                       Rect{cx + (cell - 4 - r.w * k) / 2, cy + (cell - 4 - r.h * k) / 2, r.w * k, r.h * k});
        }
        y += int((records.size() + perRow - 1) / perRow) * cell + 8;
    }
    return sheet;
}

Image effectSheet(const std::map<int, Image>& pages)
{
    // Smoke is drawn five times its size, side by side. Flames step 92 pixels and are drawn four
    // times as wide and twice as tall, since r.w*4/2*2 is r.w*4. Cloud puffs are three times size
    // from x 600.
    Image sheet = blankImage(900, 300, rgba(45, 49, 59));
    int x = 10;
    const int k = 5;
    for (int v = 0; v < 2; ++v) {
        const SpriteRecord& r = smokeSprite(v).sprite;
        copyRecord(sheet, pages, r, Rect{float(x), 20, float(r.w * k), float(r.h * k)}, rgba(255, 255, 255, 166));
        x += r.w * k + 10;
    }
    for (int f = 0; f < kFlameFrameCount; ++f) {
        const SpriteRecord& r = flameSprite(f).sprite;
        copyRecord(sheet, pages, r, Rect{float(10 + f * 46 * 4 / 2), 160, float(r.w * 4 / 2 * 2), float(r.h * 2)},
                   rgba(255, 185, 65));
    }
    for (int v = 0; v < kCloudPuffVariants; ++v) {
        const SpriteRecord r = cloudPuffSprite(v);
        copyRecord(sheet, pages, r, Rect{float(600 + v * 150), 20, float(r.w * 3), float(r.h * 3)}, rgba(255, 255, 255, 200));
    }
    const SpriteRecord& s = sparkSprite().sprite;
    // Six spark copies at 24×6 step down and right, starting where the smoke row ended.
    for (int i = 0; i < 6; ++i) copyRecord(sheet, pages, s, Rect{float(x + i * 30), float(40 + i * 12), 24, 6}, rgba(255, 191, 88));
    return sheet;
}

} // namespace

std::map<std::string, Image> interfaceReviewSheets(const std::map<int, Image>& pages)
{
    // The five review images, keyed by name.
    std::map<std::string, Image> sheets;
    sheets["ui-font"] = fontSheet(pages);
    sheets["ui-backdrops"] = backdropSheet(pages);
    sheets["ui-road"] = roadSheet(pages);
    sheets["ui-icons"] = iconSheet(pages);
    sheets["ui-effects"] = effectSheet(pages);
    return sheets;
}

} // namespace korvane
