// Glyph atlas built on the CPU from the Debian DejaVu font the build copies.
#include "platform/os_font_atlas.h"

#include <gtest/gtest.h>

#include <array>

using namespace korvane;

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

TEST(Utf8, DecodesAndReplacesInvalidBytes)
{
    struct Case {
        std::string text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"aé€😀", {'a', 0xE9, 0x20AC, 0x1F600}},
        {"\xFF" "a", {'?', 'a'}},
        {"\xC3", {'?'}},                        // truncated sequence
        {"\xC3" "a", {'?', 'a'}},               // bad continuation
        {"\xC0\x80", {'?', '?'}},               // overlong NUL
        {"\xED\xA0\x80", {'?', '?', '?'}},      // surrogate
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (std::size_t i = 0; i < c.text.size();) got.push_back(nextCodePoint(c.text, i));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(FontAtlas, LoadsRequestedGlyphsAndKeepsAFallback)
{
    const auto bytes = readBinaryFile(kDejaVu);
    ASSERT_TRUE(bytes);
    const std::array<int, 4> cps{'A', 'g', 0xE9, 0x10FFFF};  // the last has no glyph
    const auto atlas = buildFontAtlas(*bytes, 32, cps);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->glyphs.size(), 3u);
    EXPECT_EQ(atlas->glyphFor('A').codePoint, 'A');
    EXPECT_EQ(atlas->glyphFor(0x10FFFF).codePoint, -1);
    EXPECT_EQ(atlas->glyphFor('Z').codePoint, -1);  // not requested
    EXPECT_GT(atlas->fallback.source.width, 0);
    // Glyphs do not overlap and lie inside the atlas.
    for (const GlyphInfo& g : atlas->glyphs) {
        EXPECT_LE(g.source.x + g.source.width, atlas->image.width);
        EXPECT_LE(g.source.y + g.source.height, atlas->image.height);
    }
    const Rect a = atlas->glyphFor('A').source;
    const Rect g = atlas->glyphFor('g').source;
    EXPECT_TRUE(a.x + a.width <= g.x || g.x + g.width <= a.x || a.y + a.height <= g.y || g.y + g.height <= a.y);
    // A descender reaches below the baseline, a capital does not.
    EXPECT_GT(atlas->glyphFor('g').offsetY + g.height, atlas->glyphFor('A').offsetY + a.height);
    EXPECT_FLOAT_EQ(atlas->measure("Ag", 64, 0), 2 * atlas->measure("Ag", 32, 0));
}

TEST(FontAtlas, RejectsBytesThatAreNotAFont)
{
    const std::vector<std::uint8_t> junk(100, 7);
    std::string error;
    EXPECT_FALSE(buildFontAtlas(junk, 32, std::array<int, 1>{'A'}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(missingCodePoints(junk, std::array<int, 2>{'A', 'B'}).size(), 2u);
}
