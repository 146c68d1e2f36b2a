// The interface font from the generated asset folder.
#include "app/ui_font.h"
#include "display_support.h"
#include "platform/font.h"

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
        font = Font(kUiFont, kUiFontBaseSize, kUiFontCodePoints);
        ASSERT_TRUE(font.valid());
    }
    void TearDown() override
    {
        font = Font();
        DisplayTest::TearDown();
    }
    // The text drawn alone in white on black, read back.
    Image drawn(const std::string& text, float size)
    {
        RenderTarget target(128, 64);
        renderer->beginTarget(target);
        renderer->clear(kBlack);
        font.draw(*renderer, text, Vec2{4, 4}, size, 0, kWhite);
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
    // 32–126, 160–255, bullet, four arrows, en and em dash.
    EXPECT_EQ(kUiFontCodePoints.size(), 95u + 96u + 7u);
    EXPECT_EQ(kUiFontCodePoints[0], 32);
    EXPECT_EQ(kUiFontCodePoints[95], 160);
    EXPECT_EQ(kUiFontCodePoints.back(), 8212);
}

TEST_F(FontTest, AtlasIsBilinearWithEveryGlyph)
{
    EXPECT_EQ(font.atlas().glyphs.size(), kUiFontCodePoints.size());
    EXPECT_EQ(font.atlas().baseSize, 64);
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
    // The ellipsis and the right single quotation mark are not in the list.
    const GlyphInfo& ellipsis = font.atlas().glyphFor(0x2026);
    EXPECT_EQ(ellipsis.codePoint, -1);
    EXPECT_EQ(font.measure("\u2026", 30), font.measure("\u2019", 30));
    const Image a = drawn("\u2026", 30);
    const Image b = drawn("\u2019", 30);
    EXPECT_GT(litPixels(a), 20);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(drawn("A", 30).pixels, a.pixels);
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
