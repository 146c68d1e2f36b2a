// The half-size pixel font for the smallest words, from the painted page.
#include "render/ui_art.h"
#include "render/ui_small_font.h"
#include "render/ui_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace korvane {
namespace {

class SmallFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::map<int, Image> pages;
        paintFixedInterfaceArt(pages);
        page_ = new Image(pages.at(kFontPage));
        font_ = new SmallPixelFont(buildSmallPixelFont(*page_, glyphTable()));
    }
    static void TearDownTestSuite()
    {
        delete font_;
        delete page_;
    }
    // A glyph's pixels as rows of '#' (solid), '+' (part) and '.' (clear).
    static std::vector<std::string> rows(int cp)
    {
        const SmallGlyph& g = font_->glyphs[std::size_t(glyphRow(cp))];
        std::vector<std::string> out;
        for (int y = 0; y < int(g.source.height); ++y) {
            std::string line;
            for (int x = 0; x < int(g.source.width); ++x) {
                const int a = font_->image.pixel(int(g.source.x) + x, int(g.source.y) + y).a;
                line += a >= 250 ? '#' : a > 0 ? '+' : '.';
            }
            out.push_back(line);
        }
        return out;
    }
    static Image* page_;
    static SmallPixelFont* font_;
};

Image* SmallFontTest::page_ = nullptr;
SmallPixelFont* SmallFontTest::font_ = nullptr;

TEST_F(SmallFontTest, EveryGlyphKeepsItsInkAtHalfSize)
{
    int present = 0;
    for (int row = 0; row < kGlyphRowCount; ++row) {
        const GlyphMetrics& g = glyphTable()[std::size_t(row)];
        const SmallGlyph& s = font_->glyphs[std::size_t(row)];
        if (isUnusedGlyphRow(row) || g.width == 0) continue;
        ASSERT_TRUE(s.present) << row;
        ++present;
        long full = 0, half = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) full += page_->pixel(g.x + x, g.y + y).a;
        for (int y = 0; y < int(s.source.height); ++y)
            for (int x = 0; x < int(s.source.width); ++x)
                half += font_->image.pixel(int(s.source.x) + x, int(s.source.y) + y).a;
        // Four texels to a pixel: the ink is kept, to rounding.
        EXPECT_NEAR(double(half), double(full) / 4, double(s.source.width * s.source.height)) << row;
        EXPECT_EQ(s.advance, g.width + g.x_offset + 2);
    }
    EXPECT_GT(present, 150);
}

TEST_F(SmallFontTest, StrokesFallOnWholePixels)
{
    // Rows two texels high from row 3 fold into one pixel each: a capital
    // is five pixels high from the line's third pixel row.
    const SmallGlyph& o = font_->glyphs[std::size_t(glyphRow('O'))];
    EXPECT_EQ(o.top, 2);
    EXPECT_EQ(o.top + int(o.source.height), kSmallGlyphBaselineRow);
    EXPECT_EQ(rows('O'), (std::vector<std::string>{"+##+", "#..#", "#..#", "#..#", "+##+"}));
    EXPECT_EQ(rows('E'), (std::vector<std::string>{"###+", "#...", "###.", "#...", "###+"}));
    // The stem of an I, i, l, 1 and T stays one solid column.
    for (int cp : {int('I'), int('i'), int('l'), int('1'), int('T')}) {
        bool solidColumn = false;
        const std::vector<std::string> r = rows(cp);
        for (std::size_t x = 0; x < r[0].size(); ++x) {
            int solid = 0;
            for (const std::string& line : r) solid += line[x] == '#';
            solidColumn = solidColumn || solid >= 3;
        }
        EXPECT_TRUE(solidColumn) << char(cp);
    }
}

TEST_F(SmallFontTest, MostPixelsAreWhollyInkedOrClear)
{
    long crisp = 0, all = 0;
    for (int row = 0; row < kGlyphRowCount; ++row) {
        const SmallGlyph& s = font_->glyphs[std::size_t(row)];
        if (!s.present) continue;
        for (int y = 0; y < int(s.source.height); ++y)
            for (int x = 0; x < int(s.source.width); ++x) {
                const int a = font_->image.pixel(int(s.source.x) + x, int(s.source.y) + y).a;
                crisp += a == 0 || a == 255;
                ++all;
            }
    }
    EXPECT_GT(double(crisp) / double(all), 0.7);
}

} // namespace
} // namespace korvane
