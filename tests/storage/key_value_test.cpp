/*
 * Checks readKeyValueFile and the typed getters. A missing file reads as an empty map, and each
 * getter returns its default when the key is missing. File lines are split at the first '=' with
 * no trimming, and lines with no '=' or over the length limit are dropped. getInt and getDouble
 * accept only a value that parses in full, and fall back to the default otherwise. formatReal uses
 * ordinary stream notation, with an optional precision.
 */
#include "storage/key_value.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane;
using korvane::test::TempDir;

TEST(KeyValueFile, MissingFileGivesEmptyMapAndDefaults)
{
    TempDir dir;
    const KeyValueMap map = readKeyValueFile(dir.str("absent.ini"));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(getInt(map, "width", 42), 42);
    EXPECT_EQ(getDouble(map, "volume", 0.25), 0.25);
    EXPECT_EQ(getString(map, "name"), "");
}

// The value on the "long" line is sized so the whole line is exactly kMaxKeyValueLine bytes, which
// is kept. The "toolong" line is longer and is dropped entirely, not cut short. The last line has
// no newline and is still read.
TEST(KeyValueFile, LineRules)
{
    TempDir dir;
    const std::string longValue(kMaxKeyValueLine - 5, 'x');  // "long=" + value = exactly 4096 bytes
    const std::string tooLong(kMaxKeyValueLine - 4, 'y');    // 4097 bytes
    test::writeFile(dir.str("f.ini"),
                    "heading without equals\n"
                    "url=a=b=c\r\n"
                    "fps=60\n"
                    "fps=144\n"
                    " spaced = value \n"
                    "empty=\n"
                    "long=" + longValue + "\n"
                    "toolong=" + tooLong + "\n"
                    "last=no newline");
    const KeyValueMap map = readKeyValueFile(dir.str("f.ini"));
    EXPECT_EQ(map.count("heading without equals"), 0u);
    EXPECT_EQ(getString(map, "url"), "a=b=c");  // first '=' splits, one '\r' removed
    EXPECT_EQ(getInt(map, "fps", 0), 144);      // last duplicate wins
    EXPECT_EQ(getString(map, " spaced "), " value ");  // neither side trimmed
    EXPECT_TRUE(map.count("empty"));
    EXPECT_EQ(getString(map, "long"), longValue);
    EXPECT_EQ(map.count("toolong"), 0u);
    EXPECT_EQ(getString(map, "last"), "no newline");
}

namespace {

// text is stored under key "k" and expected is what getInt should return. -99 is the default
// passed in, so it marks a fallback.
struct IntCase {
    const char* text;
    std::int32_t expected;
};

// Lets gtest print a case as its quoted text instead of raw bytes when a parameter is reported.
inline std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << '"' << c.text << '"'; }

class GetIntCases : public testing::TestWithParam<IntCase> {};

} // namespace

// Leading spaces or tabs and a single sign are accepted. Trailing characters, hex, decimals, an
// empty or sign-only value and anything outside int32 give the default. For example, "2147483648"
// is one past INT32_MAX, so it gives -99.
TEST_P(GetIntCases, ParsesWholeValueOrFallsBack)
{
    const KeyValueMap map{{"k", GetParam().text}};
    EXPECT_EQ(getInt(map, "k", -99), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(KeyValueFile, GetIntCases,
                         testing::Values(IntCase{"7", 7}, IntCase{" 7", 7}, IntCase{"\t-12", -12},
                                         IntCase{"+5", 5}, IntCase{"7 ", -99}, IntCase{"7a", -99},
                                         IntCase{"", -99}, IntCase{"-", -99}, IntCase{"0x10", -99},
                                         IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                                         IntCase{"2147483648", -99}, IntCase{"1.0", -99}, IntCase{"+-3", -99}));

namespace {

struct DoubleCase {
    const char* text;
    double expected;
};

inline std::ostream& operator<<(std::ostream& os, const DoubleCase& c) { return os << '"' << c.text << '"'; }

class GetDoubleCases : public testing::TestWithParam<DoubleCase> {};

} // namespace

// Only a finite value that parses in full is taken. "nan", "inf", "1e999" (which overflows), a
// decimal comma, a trailing space and the hex float form all give the default -1.5.
TEST_P(GetDoubleCases, ParsesFiniteWholeValueOrFallsBack)
{
    const KeyValueMap map{{"k", GetParam().text}};
    EXPECT_EQ(getDouble(map, "k", -1.5), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(KeyValueFile, GetDoubleCases,
                         testing::Values(DoubleCase{"0.65", 0.65}, DoubleCase{"1e-05", 1e-05},
                                         DoubleCase{" 3.9", 3.9}, DoubleCase{"-3", -3.0}, DoubleCase{"nan", -1.5},
                                         DoubleCase{"inf", -1.5}, DoubleCase{"1e999", -1.5}, DoubleCase{"", -1.5},
                                         DoubleCase{"2,5", -1.5}, DoubleCase{"0.5 ", -1.5},
                                         DoubleCase{"0x1p3", -1.5}));

// With no precision, six significant digits are used, as on a default stream: 1234567.0 becomes
// "1.23457e+06" and -2.0 becomes "-2". Precision 17 shows the nearest double to 0.7.
TEST(KeyValueFile, FormatRealUsesStreamNotation)
{
    EXPECT_EQ(formatReal(0.65), "0.65");
    EXPECT_EQ(formatReal(3.9), "3.9");
    EXPECT_EQ(formatReal(1e-05), "1e-05");
    EXPECT_EQ(formatReal(1234567.0), "1.23457e+06");
    EXPECT_EQ(formatReal(-2.0), "-2");
    EXPECT_EQ(formatReal(0.7, 17), "0.69999999999999996");
}
