// The interface font from the generated asset folder.
#include "app/ui_font.h"
#include "display_support.h"
#include "platform/font.h"

#include <algorithm>
#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {

const std::string kUiFont = std::string(KORVANE_BUILD_DIR) + "/assets/ui.ttf";

class FontTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        font = Font(kUiFont, kUiFontCodePoints);
        ASSERT_TRUE(font.valid());
    }
    void TearDown() override
    {
        font = Font();
        DisplayTest::TearDown();
    }
    // The text drawn alone in white on black, read back; under a zoom,
    // (x, y) and size are in the zoomed units.
    Image drawn(const std::string& text, float size, float zoom = 1, Vec2 at = Vec2{4, 4})
    {
        RenderTarget target(128, 64);
        renderer->beginTarget(target);
        renderer->clear(kBlack);
        renderer->beginCamera(Camera2D{Vec2{}, Vec2{}, 0, zoom});
        font.draw(*renderer, text, at, size, 0, kWhite);
        renderer->endCamera();
        return read(target);
    }
    Font font;
};

int litPixels(const Image& image)
{
    int lit = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) lit += image.pixel(x, y).r > 0;
    return lit;
}

} // namespace

TEST(UiFontFile, CoversEveryInterfaceCodePoint)
{
    const auto bytes = readBinaryFile(kUiFont);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(missingCodePoints(*bytes, kUiFontCodePoints).empty());
    // 32–126, 160–255, bullet, four arrows, en and em dash, then œ Œ Ÿ, the
    // quotes, the ellipsis and the euro sign.
    EXPECT_EQ(kUiFontCodePoints.size(), 95u + 96u + 7u + 9u);
    EXPECT_EQ(kUiFontCodePoints[0], 32);
    EXPECT_EQ(kUiFontCodePoints[95], 160);
    EXPECT_EQ(kUiFontCodePoints[197], 8212);
    for (int cp : {0x0153, 0x0152, 0x20AC, 0x00AB, 0x00BB, 0x2019, 0x2026, 0x0178})
        EXPECT_TRUE(uiFontCovers(cp)) << std::hex << cp;
    for (int cp : {0x0142, 0x20BD, 0x1F697, 0x0080}) EXPECT_FALSE(uiFontCovers(cp)) << std::hex << cp;
}

TEST_F(FontTest, EveryInterfaceCodePointHasItsOwnGlyph)
{
    for (int cp : kUiFontCodePoints) EXPECT_TRUE(font.hasGlyph(cp)) << std::hex << cp;
    EXPECT_FALSE(font.hasGlyph(0x0142));
}

TEST_F(FontTest, MeasuringIsStableAndScalesWithSize)
{
    const std::string text = "PARAMÈTRES — Réglages • ←";
    const float once = font.measure(text, 20);
    EXPECT_GT(once, 0);
    EXPECT_EQ(font.measure(text, 20), once);
    EXPECT_FLOAT_EQ(font.measure(text, 40), 2 * once);
    const int glyphs = 25;
    EXPECT_FLOAT_EQ(font.measure(text, 20, 2), once + 2 * (glyphs - 1));
    EXPECT_EQ(font.measure("", 20), 0);
    EXPECT_FLOAT_EQ(font.measure("ab\nabcd", 20), font.measure("abcd", 20));
}

TEST_F(FontTest, CodePointsNotLoadedDrawTheFallbackGlyph)
{
    // ł and the rouble sign exist in DejaVu but are not interface code points.
    EXPECT_EQ(font.measure("\u0142", 30), font.measure("\u20BD", 30));
    const Image a = drawn("\u0142", 30);
    const Image b = drawn("\u20BD", 30);
    EXPECT_GT(litPixels(a), 20);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(drawn("A", 30).pixels, a.pixels);
    // The ellipsis, the apostrophe and the euro sign are loaded now.
    EXPECT_NE(drawn("\u2026", 30).pixels, a.pixels);
    EXPECT_NE(drawn("\u2019", 30).pixels, a.pixels);
    EXPECT_NE(drawn("\u20AC", 30).pixels, a.pixels);
}

TEST_F(FontTest, GlyphsAreMadeForTheSizeTheyAreShownAt)
{
    // 12 units under a 0.75 zoom are 9 pixels: the same pixels as 9 units
    // drawn 1:1, placed on whole pixels wherever the pen falls.
    EXPECT_EQ(drawn("ORIGINAL 8-Bit Six", 12, 0.75f, Vec2{4, 4}).pixels,
              drawn("ORIGINAL 8-Bit Six", 9, 1, Vec2{3, 3}).pixels);
    for (const char* glyph : {"O", "i", "8"})
        EXPECT_EQ(drawn(glyph, 9, 1, Vec2{3.3f, 3.2f}).pixels, drawn(glyph, 9, 1, Vec2{3, 3}).pixels) << glyph;
}

TEST_F(FontTest, ThinStrokesKeepTheirInkAtSmallSizes)
{
    // The stem of an I from 9 pixels (the interface's smallest TrueType
    // size) to 12: its darkest column is nearly solid. Shrunk from a
    // 64-pixel bitmap it faded to a trace or vanished ("OR GINAL").
    for (float size = 9; size <= 12; size += 0.75f) {
        const Image image = drawn("I", size);
        int best = 0;
        for (int x = 0; x < image.width; ++x) {
            int column = 0;
            for (int y = 0; y < image.height; ++y) column = std::max(column, int(image.pixel(x, y).r));
            best = std::max(best, column);
        }
        EXPECT_GE(best, 180) << size;
    }
}

TEST_F(FontTest, CapitalsStandOnWholePixels)
{
    // Grid fitting: the top row and the baseline row of an H are solid.
    for (float size : {9.0f, 10.5f, 12.0f, 15.0f}) {
        const Image image = drawn("H", size);
        int top = image.height, bottom = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.pixel(x, y).r > 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << size;
        for (int y : {top, bottom}) {
            int strongest = 0;
            for (int x = 0; x < image.width; ++x) strongest = std::max(strongest, int(image.pixel(x, y).r));
            EXPECT_GE(strongest, 200) << size << " row " << y;
        }
    }
}

TEST_F(FontTest, PagesGrowOnlyWithNewSizes)
{
    drawn("ABC", 20);
    const std::size_t glyphs = font.rasterisedCount();
    drawn("CBA", 20);
    EXPECT_EQ(font.rasterisedCount(), glyphs);
    drawn("ABC", 21);
    EXPECT_EQ(font.rasterisedCount(), glyphs + 3);
    EXPECT_EQ(font.pageCount(), 1u);
}

TEST_F(FontTest, TextDrawsWithinItsMeasuredWidth)
{
    const Image image = drawn("HÉ", 24);
    const Rect box = alphaBorder(image, 0);  // render target alpha is 255 everywhere
    (void)box;
    int right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y).r > 0) right = std::max(right, x);
    ASSERT_GE(right, 0);
    EXPECT_LE(right, 4 + font.measure("HÉ", 24) + 1);
    EXPECT_GT(right, 4 + font.measure("H", 24));
}
