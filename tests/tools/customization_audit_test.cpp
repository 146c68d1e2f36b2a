/*
 * Tests the FNV-1a render hash, the audit digit font and runCustomizationAudit over the generated
 * assets at KORVANE_BUILD_DIR/assets. errorOf runs an audit and returns the runtime_error message,
 * or an empty string on success; lines splits a report into lines. The audit tests cover refusal
 * of an existing output path, partial output when the atlas is missing, and one full run. That run
 * is checked line by line and sheet by sheet against the numbers in the JSON summary.
 */
#include "tools/customization_audit.h"

#include "render/cosmetic_catalogue.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace korvane {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Built during static initialisation; the build folder must already hold the generated assets.
const std::string kAssets = std::string(KORVANE_BUILD_DIR) + "/assets";

// Only std::runtime_error is caught; any other exception escapes and fails the test.
std::string errorOf(const std::string& assets, const std::string& folder)
{
    try {
        runCustomizationAudit(assets, folder);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// basis · prime^n mod 2^64: what FNV-1a gives over n zero bytes.
std::uint64_t basisThroughZeros(std::uint64_t n)
{
    std::uint64_t result = kRenderHashBasis;
    std::uint64_t base = kRenderHashPrime;
    // Square-and-multiply: each set bit of n multiplies in the matching power prime^(2^k), so n =
    // 3 (binary 11) gives basis·p·p². XOR with a zero byte changes nothing, so each zero byte only
    // multiplies by the prime; unsigned wrap-around gives mod 2^64.
    for (; n != 0; n >>= 1) {
        if (n & 1) result *= base;
        base *= base;
    }
    return result;
}

TEST(RenderHash, TransparentCarCanvasIsTheBasisThroughZeroBytes)
{
    // 225 × 138 pixels at 4 bytes each give 124200 bytes. The test expects the transparent
    // colour's bytes to hash as zeros.
    Image image = blankImage(225, 138, kTransparent);
    ASSERT_EQ(image.pixels.size(), 124200u);
    const std::uint64_t blank = renderHash(image);
    EXPECT_EQ(blank, basisThroughZeros(124200));
    // Rules out a hash that skips zero bytes entirely.
    EXPECT_NE(blank, kRenderHashBasis);
    // A one-byte change anywhere changes the hash.
    for (std::size_t at : {std::size_t(0), std::size_t(3), std::size_t(62101), std::size_t(124199)}) {
        Image changed = image;
        changed.pixels[at] = 1;
        EXPECT_NE(renderHash(changed), blank) << at;
    }
    // An image with no bytes hashes to the basis unchanged.
    EXPECT_EQ(renderHash(Image{}), kRenderHashBasis);
}

TEST(RenderHash, KnownBytes)
{
    Image one;
    one.width = 1;
    one.height = 1;
    one.pixels = {0x61, 0, 0, 0};
    std::uint64_t h = kRenderHashBasis;
    // One FNV-1a step on 0x61 is an XOR, then a multiply; the three zero bytes that follow only
    // multiply.
    h = (h ^ 0x61) * kRenderHashPrime;
    for (int i = 0; i < 3; ++i) h *= kRenderHashPrime;
    EXPECT_EQ(renderHash(one), h);
}

TEST(AuditDigitFont, PatternsAsPrinted)
{
    const char* expected[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                "111101111101111", "111101111001111"};
    // Each pattern reads as 5 rows of 3 cells, so digit 1 is 010, 110, 010, 010, 111.
    for (int d = 0; d < 10; ++d) EXPECT_STREQ(auditDigitFont()[std::size_t(d)], expected[d]) << d;
}

TEST(CustomizationAudit, ExistingFolderFailsBeforeTouchingIt)
{
    TempDir temp;
    // A file already in the folder makes the folder count as existing.
    writeFile(temp.str("compatibility.csv"), "old");
    EXPECT_EQ(errorOf(kAssets, temp.str()), "L'audit de personnalisation exige un dossier neuf.");
    EXPECT_EQ(readFile(temp.str("compatibility.csv")), "old");
    // The refusal comes before any report is written.
    EXPECT_FALSE(fs::exists(temp.str("render-hashes.csv")));
    // A file in the way counts as existing too.
    EXPECT_EQ(errorOf(kAssets, temp.str("compatibility.csv")), "L'audit de personnalisation exige un dossier neuf.");
}

TEST(CustomizationAudit, MissingAtlasFailsAfterTheHeaders)
{
    TempDir temp;
    fs::create_directories(temp.str("assets"));
    // Both CSV headers are written before the atlas is looked up; the JSON summary is never
    // reached.
    EXPECT_EQ(errorOf(temp.str("assets"), temp.str("audit")), "Atlas de personnalisation manquant.");
    EXPECT_EQ(readFile(temp.str("audit/compatibility.csv")), "bank,body,item,supported,partial\n");
    EXPECT_EQ(readFile(temp.str("audit/render-hashes.csv")), "bank,body,style,rgba_fnv64\n");
    EXPECT_FALSE(fs::exists(temp.str("audit/customization-audit.json")));
}

// One full run over the generated assets: line counts, sheets, summary, and
// the refusal of a second run into the same folder.
TEST(CustomizationAudit, FullRunOverTheGeneratedAssets)
{
    TempDir temp;
    const std::string dir = temp.str("audit");
    ASSERT_EQ(errorOf(kAssets, dir), "");

    const std::vector<std::string> compat = lines(readFile(dir + "/compatibility.csv"));
    // One header line plus 280770 case lines, the cosmetic_cases_checked value in the summary.
    ASSERT_EQ(compat.size(), 1u + 280770u);
    EXPECT_EQ(compat[0], "bank,body,item,supported,partial");
    EXPECT_EQ(compat[1], "0,0," + std::to_string(cosmeticItems()[0].id) + ",1,0");
    EXPECT_EQ(compat.back().substr(0, 6), "1,190,");
    long long unsupported = 0;
    long long partial = 0;
    for (std::size_t i = 1; i < compat.size(); ++i) {
        const std::string& line = compat[i];
        // Exactly five fields, with supported and partial as the last two one-character fields,
        // read at size - 3 and size - 1.
        ASSERT_EQ(std::count(line.begin(), line.end(), ','), 4) << line;
        ASSERT_GE(line.size(), 4u);
        const char supported = line[line.size() - 3];
        const char part = line[line.size() - 1];
        ASSERT_TRUE((supported == '0' || supported == '1') && (part == '0' || part == '1')) << line;
        unsupported += supported == '0';
        partial += part == '1';
    }

    const std::vector<std::string> hashes = lines(readFile(dir + "/render-hashes.csv"));
    ASSERT_EQ(hashes.size(), 1u + 1528u);
    EXPECT_EQ(hashes[0], "bank,body,style,rgba_fnv64");
    EXPECT_EQ(hashes[1].substr(0, 6), "0,0,0,");
    EXPECT_EQ(hashes[4].substr(0, 6), "0,0,3,");
    EXPECT_EQ(hashes.back().substr(0, 8), "1,190,3,");
    // Dressed renders differ from the bare body.
    EXPECT_NE(hashes[1].substr(6), hashes[2].substr(6));

    // Each bank fills sheets 0 to 7 and no sheet 8.
    for (const char* bank : {"vornick-", "original-"}) {
        for (int sheet = 0; sheet < 8; ++sheet)
            EXPECT_TRUE(fs::exists(dir + "/cars-" + bank + std::to_string(sheet) + ".png")) << bank << sheet;
        EXPECT_FALSE(fs::exists(dir + "/cars-" + bank + "8.png"));
    }
    const std::optional<Image> first = loadImagePng(dir + "/cars-vornick-0.png");
    ASSERT_TRUE(first);
    // A 1320 × 1140 sheet is 4 columns of 330 px by 6 rows of 190 px: 24 cells. 8 sheets hold 192
    // cells for 191 models.
    EXPECT_EQ(first->width, 1320);
    EXPECT_EQ(first->height, 1140);
    // Model 0 is labelled "1": pattern 010 on the first row, blocks at b - 4, b - 2, b with b = 14.
    EXPECT_EQ(first->pixel(12, 174), kWhite);
    EXPECT_EQ(first->pixel(10, 174), (Color{22, 27, 33, 255}));
    EXPECT_EQ(first->pixel(10, 176), kWhite);
    // Sheet 7 holds models 168..190: its last cell stays empty.
    const std::optional<Image> last = loadImagePng(dir + "/cars-original-7.png");
    ASSERT_TRUE(last);
    bool emptyCell = true;
    // Model 190 is cell 22 of sheet 7, since 190 - 168 = 22, so cell 23 (column 3, row 5, x 990 to
    // 1319, y 950 to 1139) has nothing drawn.
    for (int y = 190 * 5; y < 190 * 6; ++y) {
        for (int x = 330 * 3; x < 330 * 4; ++x) emptyCell = emptyCell && last->pixel(x, y) == Color{22, 27, 33, 255};
    }
    EXPECT_TRUE(emptyCell);

    const std::string json = readFile(dir + "/customization-audit.json");
    // The regex fixes every summary value except three counts, which it captures to check against
    // the CSV and a divisibility rule.
    const std::regex summary(
        "\\{\n"
        "  \"body_banks_checked\": 382,\n"
        "  \"cosmetic_cases_checked\": 280770,\n"
        "  \"unsupported_choices\": (\\d+),\n"
        "  \"partial_choices\": (\\d+),\n"
        "  \"generic_mounts_checked\": 27122,\n"
        "  \"full_body_renders\": 1528,\n"
        "  \"hood_cases_checked\": 14898,\n"
        "  \"hood_fallback_cases\": (\\d+),\n"
        "  \"android_full_render_equivalence\": false\n"
        "\\}\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(json, m, summary)) << json;
    EXPECT_EQ(std::stoll(m[1]), unsupported);
    EXPECT_EQ(std::stoll(m[2]), partial);
    EXPECT_EQ(std::stoll(m[3]) % 3, 0);

    // A second run into the same folder fails and leaves the reports as they were.
    const std::string before = readFile(dir + "/render-hashes.csv");
    // The second run is refused, and both the hash CSV and the summary keep their first-run bytes.
    EXPECT_EQ(errorOf(kAssets, dir), "L'audit de personnalisation exige un dossier neuf.");
    EXPECT_EQ(readFile(dir + "/render-hashes.csv"), before);
    EXPECT_EQ(readFile(dir + "/customization-audit.json"), json);
}

} // namespace
} // namespace korvane
