/*
 * Checks the painted interface pages against the tables that address them: glyph metrics, fixed
 * rectangles, effect, backdrop, strip and road-tile records, source windows and icon tables. The
 * fixture paints the fixed interface art and then the car-derived icons into one map keyed by page
 * id, once for the whole suite, and the pixel-reading tests look up a record's page there and
 * inspect texels inside its rectangle. The GlyphTable and UiTables tests check only table values
 * and do not touch the fixture's pages.
 */
#include "render/ui_art.h"
#include "render/ui_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace korvane {
namespace {

// The interface pages, painted once for the whole suite.
class UiArtTest : public ::testing::Test {
protected:
    // Runs once before the first UiArtTest test. The map is heap-allocated so it outlives each
    // test, and TearDownTestSuite frees it.
    static void SetUpTestSuite()
    {
        pages_ = new std::map<int, Image>();
        paintFixedInterfaceArt(*pages_);
        paintCarDerivedIcons(*pages_);
    }
    static void TearDownTestSuite()
    {
        delete pages_;
        pages_ = nullptr;
    }

    // Counts the texels with nonzero alpha inside the record's x, y, w, h rectangle; the canvas
    // fields are ignored. It returns -1 when the page was never painted, so an EXPECT_GT(..., 0)
    // fails for a missing page just as it does for an empty rectangle. A fully inked 8×10 glyph
    // gives 80. Coordinates are not bounds-checked, so callers rely on records that lie inside
    // their page.
    static int inkTexels(const SpriteRecord& r)
    {
        const auto it = pages_->find(r.page);
        if (it == pages_->end()) return -1;
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += it->second.pixel(x, y).a > 0;
        return n;
    }

    static std::map<int, Image>* pages_;
};

std::map<int, Image>* UiArtTest::pages_ = nullptr;

// Wraps a glyph's rectangle as a sprite record so inkTexels can read it. The two fields after the
// size are set to zero, and the last two repeat the glyph's width and height.
SpriteRecord glyphRecord(const GlyphMetrics& g) { return {g.page, g.x, g.y, g.width, g.height, 0, 0, g.width, g.height}; }

TEST(GlyphTable, PrintedRowsAreExact)
{
    struct Case {
        int cp;
        GlyphMetrics expected;
    };
    // The fields follow GlyphMetrics order: page, x, y, width, height, x_offset, y_offset, then
    // the two reserved values. The reserved values are not compared here but are checked row by
    // row in the next test.
    const Case cases[] = {
        {'A', {1001, 1998, 918, 8, 10, 0, 3, 14, 16}},
        {'1', {1001, 1873, 918, 4, 10, 1, 3, 14, 16}},
        {0xC9, {1001, 853, 968, 7, 13, 1, 0, 14, 16}},
    };
    for (const Case& c : cases) {
        const GlyphMetrics* g = glyphFor(c.cp);
        ASSERT_NE(g, nullptr) << c.cp;
        EXPECT_EQ(g->page, c.expected.page);
        EXPECT_EQ(g->x, c.expected.x) << c.cp;
        EXPECT_EQ(g->y, c.expected.y) << c.cp;
        EXPECT_EQ(g->width, c.expected.width) << c.cp;
        EXPECT_EQ(g->height, c.expected.height) << c.cp;
        EXPECT_EQ(g->x_offset, c.expected.x_offset) << c.cp;
        EXPECT_EQ(g->y_offset, c.expected.y_offset) << c.cp;
    }
}

TEST(GlyphTable, RowMappingAndUnusedRows)
{
    // Code points 32 to 127 take rows 0 to 95, and 192 to 255 take code point minus 64. For
    // example, 192 maps to row 128 and 255 to row 191.
    EXPECT_EQ(glyphTable().size(), 192u);
    EXPECT_EQ(glyphRow(32), 0);
    EXPECT_EQ(glyphRow(127), 95);
    EXPECT_EQ(glyphRow(192), 128);
    EXPECT_EQ(glyphRow(255), 191);
    // These cover both sides of the table's range (31 and 256), points inside 128 to 191, and
    // punctuation beyond Latin-1. None of them has a glyph.
    for (int cp : {31, 128, 160, 191, 256, 0x2022, 0x2014}) EXPECT_EQ(glyphFor(cp), nullptr) << cp;
    for (int row = 0; row < kGlyphRowCount; ++row) {
        const GlyphMetrics& g = glyphTable()[std::size_t(row)];
        EXPECT_EQ(g.page, kFontPage) << row;
        EXPECT_EQ(g.reserved_a, 14) << row;
        EXPECT_EQ(g.reserved_b, 16) << row;
        // An unused row must have zero area, meaning a zero width or a zero height.
        if (isUnusedGlyphRow(row)) {
            EXPECT_EQ(g.width * g.height, 0) << row;
        }
    }
}

// The table and the drawn bitmaps are one design: sizes and offsets agree,
// and the painted page has ink in every glyph's rectangle.
TEST_F(UiArtTest, EveryGlyphRowAddressesItsArt)
{
    const Image& page = pages_->at(kFontPage);
    // Row 0 is code point 32, the space, and it is left out of the ink check.
    for (int row = 1; row < kGlyphRowCount; ++row) {
        if (isUnusedGlyphRow(row)) continue;
        // This is the inverse of glyphRow: row 95 gives 127, and row 128 gives 192.
        const int cp = row < 96 ? row + 32 : row + 64;
        const GlyphMetrics& g = glyphTable()[std::size_t(row)];
        const GlyphBitmap bits = glyphBitmap(cp);
        ASSERT_FALSE(bits.empty()) << cp;
        EXPECT_EQ(g.width, bits.width) << cp;
        EXPECT_EQ(g.height, bits.height) << cp;
        EXPECT_EQ(g.x_offset, bits.x_offset) << cp;
        EXPECT_EQ(g.y_offset, bits.y_offset) << cp;
        // Keeping the rectangle inside the page also keeps inkTexels from reading outside the
        // image.
        EXPECT_LE(g.x + g.width, page.width) << cp;
        EXPECT_LE(g.y + g.height, page.height) << cp;
        EXPECT_GT(inkTexels(glyphRecord(g)), 0) << cp;
    }
}

TEST_F(UiArtTest, FixedRectanglesDoNotOverlap)
{
    const std::vector<FixedRect> rects = fixedInterfaceRects();
    // Margins are one texel each side, so two margins may touch but the art
    // inside them may not.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const FixedRect& a = rects[i];
            const FixedRect& b = rects[j];
            if (a.page != b.page) continue;
            // Each rectangle is shrunk by its one-texel margin on every side, and the inner spans
            // are compared as half-open intervals on both axes. With a at x 0, w 10 and b at x 9,
            // w 10, the check 1 < 18 holds but 10 < 9 fails, so the shared margin column 9 is
            // allowed.
            const bool overlap = a.x + 1 < b.x + b.w - 1 && b.x + 1 < a.x + a.w - 1 && a.y + 1 < b.y + b.h - 1 &&
                                 b.y + 1 < a.y + a.h - 1;
            EXPECT_FALSE(overlap) << "page " << a.page << " (" << a.x << ", " << a.y << ") and (" << b.x << ", " << b.y << ")";
        }
    // No interface page may exceed 2048 texels on either side.
    for (const auto& [id, size] : interfacePageSizes()) {
        EXPECT_LE(size.first, 2048) << id;
        EXPECT_LE(size.second, 2048) << id;
    }
}

TEST_F(UiArtTest, EveryFixedRecordHoldsArt)
{
    // Each record carries a name, so a failure reports which record is empty.
    std::vector<std::pair<std::string, SpriteRecord>> records;
    for (int v = 0; v < 2; ++v) records.push_back({"smoke " + std::to_string(v), smokeSprite(v).sprite});
    for (int f = 0; f < kFlameFrameCount; ++f) records.push_back({"flame " + std::to_string(f), flameSprite(f).sprite});
    records.push_back({"spark", sparkSprite().sprite});
    for (int cs : {0, 2}) {
        records.push_back({"menu backdrop", menuBackdropSprite(cs)});
        for (int i = 0; i < 5; ++i) records.push_back({"backdrop " + std::to_string(i), customizationBackdropSprite(cs, i)});
    }
    for (int i = 0; i < 5; ++i) records.push_back({"sheet backdrop", interfaceSheetBackdropSprite(i)});
    for (bool k : {false, true}) {
        records.push_back({"sky", skySprite(k)});
        for (int layer = 0; layer < 3; ++layer) records.push_back({"strip " + std::to_string(layer), stripSprite(k, layer)});
    }
    for (int b = 0; b < kRoadBlurLevels; ++b) records.push_back({"road tile " + std::to_string(b), roadTileSprite(b)});
    for (int v = 0; v < kCloudPuffVariants; ++v) records.push_back({"cloud puff " + std::to_string(v), cloudPuffSprite(v)});
    for (int b = 0; b < kNitrousBottleCount; ++b) records.push_back({"bottle " + std::to_string(b), nitrousBottleRecord(b)});
    for (int g = 0; g < kGroupIconCount; ++g) records.push_back({"group icon", groupIconSprite(g)});
    for (int g = 0; g < kPartIconGroupCount; ++g)
        for (int i = 0; i < partIconCount(PartIconGroup(g)); ++i)
            records.push_back({"part icon " + std::to_string(g) + "/" + std::to_string(i), partIconRecord(PartIconGroup(g), i)});
    for (int g = 0; g < kCosmeticIconGroupCount; ++g)
        for (int i = 0; i < cosmeticIconCount(CosmeticIconGroup(g)); ++i)
            records.push_back({"cosmetic icon " + std::to_string(g) + "/" + std::to_string(i),
                               cosmeticIconRecord(CosmeticIconGroup(g), i)});
    for (const auto& [name, r] : records) {
        // The presence check stops the test before inkTexels reads a record that has no sprite.
        ASSERT_TRUE(hasSprite(r)) << name;
        EXPECT_GT(inkTexels(r), 0) << name << " on page " << r.page;
    }
    // The printed effect records themselves.
    EXPECT_EQ(smokeSprite(0).sprite, (SpriteRecord{12, 418, 566, 20, 20, 5, 7, 29, 28}));
    EXPECT_EQ(flameSprite(4).sprite, (SpriteRecord{11, 138, 778, 43, 29, 5, 19, 64, 70}));
    // The expected value is the stored float pivot widened to double, so it must match that
    // literal exactly.
    EXPECT_DOUBLE_EQ(flameSprite(0).pivot_y, 36.666668);
    EXPECT_EQ(sparkSprite().sprite, (SpriteRecord{38, 998, 1018, 4, 1, 0, 0, 4, 1}));
}

// Strips tile: the last column runs on into the first, so that join is no
// rougher than the roughest join between neighbouring columns inside the
// strip (the edge of a building, the flank of a pine).
TEST_F(UiArtTest, StripsTileSeamlessly)
{
    for (bool k : {false, true})
        for (int layer = 0; layer < 3; ++layer) {
            const SpriteRecord r = stripSprite(k, layer);
            const Image& page = pages_->at(r.page);
            // Counts the rows where exactly one of the two columns is inked. Only alpha is
            // compared.
            auto differ = [&](int a, int b) {
                int n = 0;
                for (int y = r.y; y < r.y + r.h; ++y) {
                    const Color ca = page.pixel(r.x + a, y), cb = page.pixel(r.x + b, y);
                    n += (ca.a > 0) != (cb.a > 0);
                }
                return n;
            };
            int roughest = 0;
            for (int x = 0; x + 1 < r.w; ++x) roughest = std::max(roughest, differ(x, x + 1));
            // The wrap-around join from the last column to the first must be no rougher than the
            // roughest join inside the strip.
            EXPECT_LE(differ(r.w - 1, 0), roughest) << "keldoravine " << k << " layer " << layer;
        }
}

// The road tile: opaque everywhere (drawn without blending), repeating
// without a seam, its paint on the lane boundaries and nowhere inside a
// lane, and smeared further at each speed level.
TEST_F(UiArtTest, RoadTileIsOpaqueSeamlessAndPaintedOnTheLanes)
{
    // Starting this high lets level 0 pass the falling-contrast check, whatever its contrast.
    double previousContrast = 1e9;
    for (int level = 0; level < kRoadBlurLevels; ++level) {
        const SpriteRecord r = roadTileSprite(level);
        ASSERT_EQ(r.w, kRoadTileWidth);
        ASSERT_EQ(r.h, kRoadTileHeight);
        const Image& page = pages_->at(r.page);
        auto at = [&](int x, int y) { return page.pixel(r.x + x, r.y + y); };
        int transparent = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) transparent += at(x, y).a != 255;
        EXPECT_EQ(transparent, 0) << level;
        // Sums the absolute red, green and blue differences between two columns down the tile's
        // full height.
        auto columnStep = [&](int a, int b) {
            long n = 0;
            for (int y = 0; y < r.h; ++y) {
                const Color ca = at(a, y), cb = at(b, y);
                n += std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
            }
            return n;
        };
        long roughest = 0, total = 0;
        for (int x = 0; x + 1 < r.w; ++x) {
            roughest = std::max(roughest, columnStep(x, x + 1));
            total += columnStep(x, x + 1);
        }
        EXPECT_LE(columnStep(r.w - 1, 0), roughest) << level;
        // Contrast is the mean step between neighbouring columns. It must fall strictly at each
        // blur level.
        const double contrast = double(total) / (r.w - 1);
        EXPECT_LT(contrast, previousContrast) << level;
        previousContrast = contrast;
        // Lane paint is checked only on the unblurred level 0.
        if (level > 0) continue;
        // Light paint: rows of lane boundaries and the edge lines have it;
        // the middle of each lane has none.
        auto painted = [&](int row) {
            int n = 0;
            // A texel counts as light paint when its red is above 150 and its blue is above 140.
            for (int x = 0; x < r.w; ++x) n += at(x, row).r > 150 && at(x, row).b > 140;
            return n;
        };
        for (int boundary = 1; boundary < 3; ++boundary) {
            // Boundaries 1 and 2 separate the three lanes. The two rows that meet at each boundary
            // must hold more than 300 painted texels together, so a line drawn on either side of
            // it passes.
            const int row = kRoadTileLaneTop + boundary * kRoadTileLaneHeight;
            EXPECT_GT(painted(row - 1) + painted(row), 2 * 150) << "boundary " << boundary;
        }
        // These are the edge lines: 5 rows above the top lane and 3 rows below the bottom lane,
        // each painted across more than half the width.
        EXPECT_GT(painted(kRoadTileLaneTop - 5), r.w / 2);
        EXPECT_GT(painted(kRoadTileLaneTop + 3 * kRoadTileLaneHeight + 3), r.w / 2);
        // The middle row of every lane must hold no paint at all.
        for (int lane = 0; lane < 3; ++lane)
            EXPECT_EQ(painted(kRoadTileLaneTop + lane * kRoadTileLaneHeight + kRoadTileLaneHeight / 2), 0) << lane;
    }
}

TEST_F(UiArtTest, SourceWindowsLieInsideTheirArt)
{
    ASSERT_EQ(sourceWindows().size(), 15u);
    for (const SourceWindow& w : sourceWindows()) {
        const Image& page = pages_->at(w.page);
        EXPECT_GE(w.offset_x, 0);
        EXPECT_GE(w.offset_y, 0);
        // A window must fit inside its backdrop's kBackdropW by kBackdropH area, and the backdrop
        // must fit inside its page.
        EXPECT_LE(w.offset_x + w.window_w, kBackdropW) << w.page << " " << w.x << "," << w.y;
        EXPECT_LE(w.offset_y + w.window_h, kBackdropH) << w.page << " " << w.x << "," << w.y;
        EXPECT_LE(w.x + kBackdropW, page.width) << w.page;
        EXPECT_LE(w.y + kBackdropH, page.height) << w.page;
    }
    for (int cs : {0, 2}) {
        const SpriteRecord m = menuBackdropSprite(cs);
        EXPECT_NE(findSourceWindow(m.page, m.x, m.y), nullptr) << cs;
        for (int i = 0; i < 5; ++i) {
            const SpriteRecord b = customizationBackdropSprite(cs, i);
            EXPECT_NE(findSourceWindow(b.page, b.x, b.y), nullptr) << cs << " " << i;
        }
    }
    EXPECT_EQ(menuBackdropSprite(2), (SpriteRecord{2008, 711, 96, 940, 480, 0, 0, 940, 480}));
    EXPECT_EQ(menuBackdropSprite(0), (SpriteRecord{47, 2, 2, 940, 480, 0, 0, 940, 480}));
    // The lookup needs the exact backdrop position: one row below the menu backdrop at (2, 2) on
    // page 47 finds nothing.
    EXPECT_EQ(findSourceWindow(47, 2, 3), nullptr);
}

TEST(UiTables, IconTablesFillEveryRow)
{
    SpriteTables tables;
    fillInterfaceSpriteTables(tables);
    for (int g = 0; g < kCosmeticIconGroupCount; ++g) {
        const int table = kTableCosmeticIconFirst + g;
        // The table for each cosmetic group holds exactly one row per icon. Every row of every
        // copy must address a sprite.
        ASSERT_EQ(spriteTableInfo(table).rows, cosmeticIconCount(CosmeticIconGroup(g))) << g;
        for (int copy = 0; copy < spriteTableInfo(table).copies; ++copy)
            for (const SpriteRecord& r : tables.table(table, copy)) EXPECT_TRUE(hasSprite(r)) << g;
    }
    for (int g = 0; g < kPartIconGroupCount; ++g) {
        const int table = kTablePartIconFirst + g;
        ASSERT_EQ(spriteTableInfo(table).rows, partIconCount(PartIconGroup(g))) << g;
        const auto rows = tables.table(table, 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(hasSprite(rows[i])) << g;
            // The icons added after page 1001 was full lie on the second
            // cosmetic page: the flat, rotary and electric engines and the
            // common icons past the tool.
            const bool late = (PartIconGroup(g) == PartIconGroup::Engine && int(i) >= kFlatEngineIcon) ||
                              (PartIconGroup(g) == PartIconGroup::Common && i >= 1);
            // Late icons must be on page 51, and every other icon on the font page.
            EXPECT_EQ(rows[i].page, late ? 51 : kFontPage) << g << "/" << i;
        }
    }
    EXPECT_EQ(partIconCount(PartIconGroup::Engine), 20);
    EXPECT_EQ(partIconCount(PartIconGroup::Common), kCommonPartIconCount);
    // Nothing the grid held moved: the records printed before the icons were added.
    EXPECT_EQ(partIconRecord(PartIconGroup::Engine, 16).page, kFontPage);
    // Common icon 0 sits at grid column 7 with a 126-texel pitch plus one margin texel, giving x
    // 883 and y 1831, and it is 120 by 90.
    EXPECT_EQ(partIconRecord(PartIconGroup::Common, 0), (SpriteRecord{kFontPage, 7 * 126 + 1, 1830 + 1, 120, 90, 0, 0, 120, 90}));
    ASSERT_EQ(spriteTableInfo(kTableNitrousBottle).rows, kNitrousBottleCount);
    for (const SpriteRecord& r : tables.table(kTableNitrousBottle, 0)) {
        // Every nitrous bottle record lies on page 18, 19 or 20, with a canvas 124 wide.
        EXPECT_GE(r.page, 18);
        EXPECT_LE(r.page, 20);
        EXPECT_EQ(r.canvasW, 124);
    }
    EXPECT_EQ(partIconRecord(PartIconGroup::Induction, 0).w, 164);
    EXPECT_EQ(partIconRecord(PartIconGroup::Common, 0).h, 90);
    EXPECT_EQ(cosmeticIconRecord(CosmeticIconGroup::Wing, 3).h, 123);
    // Row 109 of the paint icon group reports no sprite.
    EXPECT_FALSE(hasSprite(cosmeticIconRecord(CosmeticIconGroup::Paint, 109)));
}

} // namespace
} // namespace korvane
