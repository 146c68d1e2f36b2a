// The check in front of stb_truetype: real fonts pass, damaged ones are
// refused with a reason instead of being read past their end.
#include "platform/os_font_atlas.h"
#include "platform/os_font_check.h"
#include "platform/os_image.h"
#include "tiny_font.h"

#include <gtest/gtest.h>

#include <array>

using namespace korvane;
using korvane::test::tinyFont;

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::array<int, 4> kAb{'A', 'B', 0xE9, 0x2014};

void put16(std::vector<std::uint8_t>& b, std::size_t at, int v)
{
    b[at] = std::uint8_t(v >> 8);
    b[at + 1] = std::uint8_t(v);
}

// Offset of a table of the tiny font, from its directory.
std::size_t tableOffset(const std::vector<std::uint8_t>& font, const char* tag)
{
    for (std::size_t at = 12; at + 16 <= font.size(); at += 16)
        if (std::equal(tag, tag + 4, font.begin() + long(at)))
            return std::size_t(font[at + 8]) << 24 | std::size_t(font[at + 9]) << 16 | std::size_t(font[at + 10]) << 8 |
                   font[at + 11];
    return 0;
}

} // namespace

TEST(FontCheck, RealAndTinyFontsPass)
{
    const auto dejavu = readBinaryFile(kDejaVu);
    ASSERT_TRUE(dejavu);
    EXPECT_EQ(checkTrueTypeFont(*dejavu, kAb), "");
    const auto tiny = tinyFont();
    EXPECT_EQ(checkTrueTypeFont(tiny, kAb), "");
    const auto atlas = buildFontAtlas(tiny, 32, kAb);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->glyphFor('B').codePoint, 'B');
    EXPECT_GT(atlas->glyphFor('B').source.width, 0);
}

// The first 100,000 bytes of the real font used to make stb_truetype read
// past its buffer; every cut of it is refused now.
TEST(FontCheck, TruncatedFontsAreRefused)
{
    const auto dejavu = readBinaryFile(kDejaVu);
    ASSERT_TRUE(dejavu);
    for (std::size_t size : {std::size_t(100000), std::size_t(11), std::size_t(12), std::size_t(300),
                             dejavu->size() / 2, dejavu->size() - 1}) {
        const std::vector<std::uint8_t> cut(dejavu->begin(), dejavu->begin() + long(size));
        std::string error;
        EXPECT_FALSE(buildFontAtlas(cut, 64, kAb, &error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    const auto tiny = tinyFont();
    // Its last table (maxp, 6 bytes) is followed by 2 bytes of padding.
    for (std::size_t size = 0; size + 2 < tiny.size(); ++size) {
        const std::vector<std::uint8_t> cut(tiny.begin(), tiny.begin() + long(size));
        EXPECT_NE(checkTrueTypeFont(cut, kAb), "") << size;
    }
}

TEST(FontCheck, DamagedStructuresAreRefused)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> font;
    };
    std::vector<Case> cases;
    cases.push_back({"composite naming itself", tinyFont(2)});
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "hhea") + 4, -200);  // ascent = descent: no line height
        cases.push_back({"zero line height", f});
    }
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "glyf") + 6, 32000);  // glyph 0 box far wider than a line
        cases.push_back({"huge glyph box", f});
    }
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "head") + 50, 7);
        cases.push_back({"unknown loca format", f});
    }
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "maxp") + 4, 2);  // 'B' maps past the last glyph
        cases.push_back({"glyph past maxp", f});
    }
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "cmap") + 12 + 8, 64);  // search range that walks off the segments
        cases.push_back({"inconsistent cmap search", f});
    }
    {
        auto f = tinyFont();
        put16(f, tableOffset(f, "loca") + 2, 0x7FFF);  // glyph 0 ends far past glyf
        cases.push_back({"loca past glyf", f});
    }
    {
        auto f = tinyFont();
        f[0] = 'O', f[1] = 'T', f[2] = 'T', f[3] = 'O';  // CFF outlines
        cases.push_back({"CFF font", f});
    }
    {
        auto f = tinyFont();
        const std::size_t glyph2 = tableOffset(f, "glyf") + 2 * std::size_t(f[tableOffset(f, "loca") + 5]);
        put16(f, glyph2 + 10, 1);  // component placed by matching points
        cases.push_back({"point-matched component", f});
    }
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(buildFontAtlas(c.font, 64, kAb, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(missingCodePoints(c.font, kAb).size(), kAb.size()) << c.what;
    }
}
