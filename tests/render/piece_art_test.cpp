// The generic car pieces and their tables: exhaust outlets match the tip art,
// palettes match the paint names, wheel pieces are centred, liveries differ.
#include "render/art_pieces_rims.h"
#include "render/car_art.h"
#include "render/cosmetic_catalogue.h"
#include "render/piece_tables.h"
#include "sim/effects.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace korvane {
namespace {

// Each test draws onto a fresh canvas filled with kTransparent, so the alpha checks and
// alphaBorder calls below measure only what the draw call added.
Image canvas(int w, int h) { return blankImage(w, h, kTransparent); }

// ---- Exhaust styles -------------------------------------------------------------------------

void expectOutlet(const ExhaustOutletPoint& o, double x, double y, double dx, double dy) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so table values must match the
    // literals almost exactly, not just approximately.
    EXPECT_DOUBLE_EQ(o.x, x);
    EXPECT_DOUBLE_EQ(o.y, y);
    EXPECT_DOUBLE_EQ(o.dir_x, dx);
    EXPECT_DOUBLE_EQ(o.dir_y, dy);
}

// Pins three sample rows. Style 0 has one outlet at its pivot, aimed along -x. Style 34 is a
// mount-3 pair aimed up and to the left. Style 50 is a mount-1 triple whose outlets are spaced 2
// px apart and aimed straight up.
TEST(ExhaustStyleTable, TellingRowsAreExact) {
    const ExhaustStyle& s0 = exhaustStyle(0);
    EXPECT_EQ(s0.mount, 0);
    EXPECT_FLOAT_EQ(s0.pivot_x, 43.5f);
    EXPECT_FLOAT_EQ(s0.pivot_y, 61.5f);
    EXPECT_EQ(s0.outlets, 1);
    expectOutlet(s0.outlet[0], 43.5, 61.5, -1.0, 0.0);

    const ExhaustStyle& s34 = exhaustStyle(34);
    EXPECT_EQ(s34.mount, 3);
    EXPECT_EQ(s34.outlets, 2);
    expectOutlet(s34.outlet[0], 41.5, 6.0, -0.35, -0.937);
    expectOutlet(s34.outlet[1], 46.5, 2.0, -0.35, -0.937);

    const ExhaustStyle& s50 = exhaustStyle(50);
    EXPECT_EQ(s50.mount, 1);
    EXPECT_FLOAT_EQ(s50.pivot_x, 46.0f);
    EXPECT_FLOAT_EQ(s50.pivot_y, 67.0f);
    EXPECT_EQ(s50.outlets, 3);
    expectOutlet(s50.outlet[0], 44.5, 59.0, 0.0, -1.0);
    expectOutlet(s50.outlet[1], 46.5, 59.0, 0.0, -1.0);
    expectOutlet(s50.outlet[2], 48.5, 59.0, 0.0, -1.0);
}

TEST(ExhaustStyleTable, MountsAndSideFlagsMatchThePartNames) {
    // The side flag is exactly the union of the side exits and the stacks:
    // {32,37,38,39,40,44,45,47} plus {34,41,46} gives the eleven flagged styles.
    const std::set<int> sideFlag{32, 34, 37, 38, 39, 40, 41, 44, 45, 46, 47};
    const std::set<int> sideExit{32, 37, 38, 39, 40, 44, 45, 47};
    const std::set<int> stacks{34, 41, 46};
    for (int s = 0; s < kExhaustStyleCount; ++s) {
        EXPECT_EQ(exhaustSideMounted(s), sideFlag.count(s) == 1) << s;
        // Styles 48 and above take mount 1, then side exits take 2 and stacks take 3, leaving
        // every other style at 0. For example, 39 gives 2, 41 gives 3, 48 gives 1 (although it is
        // not side-flagged) and 10 gives 0.
        const int expected = s >= 48 ? 1 : sideExit.count(s) ? 2 : stacks.count(s) ? 3 : 0;
        EXPECT_EQ(exhaustStyle(s).mount, expected) << s;
    }
    EXPECT_EQ(exhaustStyle(48).outlets, 1);
    EXPECT_EQ(exhaustStyle(49).outlets, 2);
    EXPECT_EQ(exhaustStyle(39).outlets, 3);
    EXPECT_FALSE(exhaustSideMounted(48));
    EXPECT_FALSE(exhaustSideMounted(-1));
    // Out-of-range styles clamp to the nearest row. Comparing addresses proves that the same table
    // entry is returned, not just an equal copy: 99 yields row 50 and -4 yields row 0.
    EXPECT_EQ(&exhaustStyle(99), &exhaustStyle(50));
    EXPECT_EQ(&exhaustStyle(-4), &exhaustStyle(0));
}

// Every style uses one to three outlets. Unused slots hold the default (0, 0) aimed along -x, and
// used outlets lie inside the 140 x 71 tip canvas.
TEST(ExhaustStyleTable, OutletsAreCountedAndDirectionsAreUnitVectors) {
    for (int s = 0; s < kExhaustStyleCount; ++s) {
        const ExhaustStyle& e = exhaustStyle(s);
        ASSERT_GE(e.outlets, 1) << s;
        ASSERT_LE(e.outlets, 3) << s;
        for (int k = 0; k < 3; ++k) {
            const ExhaustOutletPoint& o = e.outlet[std::size_t(k)];
            if (k >= e.outlets) {
                expectOutlet(o, 0.0, 0.0, -1.0, 0.0);
                continue;
            }
            // The tolerance covers rounded directions. For (-0.35, -0.937), hypot is sqrt(0.1225 +
            // 0.877969), which is about 1.00023 and within 1e-3.
            EXPECT_NEAR(std::hypot(o.dir_x, o.dir_y), 1.0, 1e-3) << s << " outlet " << k;
            EXPECT_GE(o.x, 0.0);
            EXPECT_LT(o.x, 140.0);
            EXPECT_GE(o.y, 0.0);
            EXPECT_LE(o.y, 71.0);
        }
    }
}

// For every copy and style, an opaque pixel must lie in the 5 x 5 block around the floored outlet
// point. Outlet (43.5, 61.5) searches x 41..45 and y 59..63.
TEST(ExhaustTipArt, EveryOutletSitsOnTheDrawnPipe) {
    for (int cs = 0; cs < 3; ++cs)
        for (int s = 0; s < kExhaustStyleCount; ++s) {
            Image img = canvas(140, 71);
            ASSERT_TRUE(art::drawExhaustTip(img, s, cs));
            const ExhaustStyle& e = exhaustStyle(s);
            for (int k = 0; k < e.outlets; ++k) {
                const ExhaustOutletPoint& o = e.outlet[std::size_t(k)];
                bool found = false;
                for (int dy = -2; dy <= 2 && !found; ++dy)
                    for (int dx = -2; dx <= 2 && !found; ++dx)
                        found = img.pixel(int(std::floor(o.x)) + dx, int(std::floor(o.y)) + dy).a == 255;
                EXPECT_TRUE(found) << "style " << s << " outlet " << k << " copy " << cs;
            }
        }
    Image img = canvas(140, 71);
    // Style 51 lies past the drawable styles, so drawExhaustTip reports failure.
    EXPECT_FALSE(art::drawExhaustTip(img, 51, 0));
}

TEST(ExhaustTipArt, KeldoravineRedrawsOnlyItsRenamedTips) {
    // Styles whose KELDORAVINE exhaust row carries a name of its own.
    std::set<int> renamed;
    // Part ids 69001..69050 are scanned for names carrying the marker; each match's sub_index is
    // the exhaust style whose art copy 2 redraws.
    for (int id = 69001; id <= 69050; ++id)
        if (const PartRecord* p = partById(id); p && p->name.find("variante Keldoravine") != std::string_view::npos)
            renamed.insert(p->sub_index);
    // A non-empty set keeps the inequality check below from passing vacuously.
    EXPECT_FALSE(renamed.empty());
    const auto tip = [](int style, int cs) {
        Image img = canvas(140, 71);
        art::drawExhaustTip(img, style, cs);
        // Returning the raw pixel buffer makes the comparisons byte-for-byte.
        return img.pixels;
    };
    for (int s = 0; s < kExhaustStyleCount; ++s) {
        // Copy 1 never differs from copy 0. Copy 2 differs exactly for the renamed styles and
        // matches copy 0 everywhere else.
        EXPECT_EQ(tip(s, 1), tip(s, 0)) << s;
        EXPECT_EQ(tip(s, 2) != tip(s, 0), renamed.count(s) == 1) << s;
    }
}

// ---- Palettes and light colours ---------------------------------------------------------------

int luminance(std::uint32_t c) { return int((c >> 24) * 3 + ((c >> 16) & 0xFF) * 6 + ((c >> 8) & 0xFF)); }

// The key palette is also row 0 of every copy's palette table.
TEST(PaintPaletteTable, KeyPaletteIsExact) {
    const PaintPalette expected{0xFFFFFFFFu, 0x000000FFu, 0x051447FFu, 0x071C63FFu, 0x0A2376FFu, 0x0D32ACFFu,
                                0x224FDFFFu, 0x3D66E2FFu, 0x5B7CE7FFu, 0x7993ECFFu, 0xB7C5F4FFu};
    EXPECT_EQ(keyPalette(), expected);
    for (int cs = 0; cs < 3; ++cs) EXPECT_EQ(paintPalettes(cs)[0], expected);
}

// Colours are packed RGBA with alpha in the low byte. Each row starts with opaque white and black,
// then lists opaque shades whose 3R + 6G + B luminance never falls from index 2 up. Copies 1 and 2
// share copy 0's rows.
TEST(PaintPaletteTable, EveryRowIsWhiteBlackThenDarkToLight) {
    for (int row = 0; row < kPaintPaletteCount; ++row) {
        const PaintPalette& p = paintPalettes(0)[std::size_t(row)];
        EXPECT_EQ(p[0], 0xFFFFFFFFu) << row;
        EXPECT_EQ(p[1], 0x000000FFu) << row;
        for (int i = 2; i < kPaletteColourCount; ++i) {
            EXPECT_EQ(p[std::size_t(i)] & 0xFF, 0xFFu) << row;
            if (i > 2) {
                EXPECT_LE(luminance(p[std::size_t(i - 1)]), luminance(p[std::size_t(i)])) << row << " " << i;
            }
        }
        EXPECT_EQ(paintPalettes(1)[std::size_t(row)], p);
        EXPECT_EQ(paintPalettes(2)[std::size_t(row)], p);
    }
}

// Finishes read apart: a gloss black shows a bright highlight where a matte
// black stays black, chrome spans from near black to the sky's pale blue.
TEST(PaintPaletteTable, FinishesLookDifferent) {
    // Kinds are 1-based, so kind k reads row k - 1. The lambda returns the luminance rise from
    // shade lo to shade hi.
    auto spread = [](int kind, int lo, int hi) {
        const PaintPalette& p = paintPalettes(0)[std::size_t(kind - 1)];
        return luminance(p[std::size_t(hi)]) - luminance(p[std::size_t(lo)]);
    };
    // Luminance weights sum to 10, so a margin of 800 is about 80 levels of plain brightness.
    EXPECT_GT(spread(31, 6, 10), spread(96, 6, 10) + 800);  // Jet Black against Matte Black (lum x 10)
    EXPECT_LT(spread(96, 6, 10), 400);                     // no highlight on matte
    EXPECT_GT(spread(101, 5, 7), spread(6, 5, 7) + 400);    // Chrome jumps at its horizon, gloss Silver does not
    EXPECT_GT(spread(99, 2, 10), spread(96, 2, 10));        // satin between
    // Row 100 is kind 101, the chrome row. Its top shade must have more blue (bits 8..15) than red
    // (bits 24..31).
    const std::uint32_t sky = paintPalettes(0)[100][10];
    EXPECT_GT(int(sky >> 8 & 0xFF), int(sky >> 24));        // chrome's top shade is the sky's blue
}

// Mid shade (colour 6) of the main paint with this name.
std::array<int, 3> paintColour(std::string_view name) {
    // Slot 0 with an id below 200000 selects main paints only. The item's kind picks the palette
    // row, and shade 6 is unpacked into r, g, b.
    for (const CosmeticItem& item : cosmeticItems())
        if (item.slot == 0 && item.id < 200000 && item.name == name) {
            const std::uint32_t c = paintPalettes(0)[std::size_t(item.kind - 1)][6];
            return {int(c >> 24), int((c >> 16) & 0xFF), int((c >> 8) & 0xFF)};
        }
    // ADD_FAILURE fails the test without stopping it. The returned zeros let the remaining cases
    // still run.
    ADD_FAILURE() << "no paint " << name;
    return {0, 0, 0};
}

TEST(PaintPaletteTable, ColoursMatchThePaintNames) {
    struct Case {
        const char* name;
        bool (*ok)(int r, int g, int b);
    };
    // Each predicate is a loose hue test on the mid shade rather than an exact value. For example,
    // Red needs r above both g and b by more than 100, so (200, 40, 40) passes and (200, 120, 40)
    // fails.
    const Case cases[] = {
        {"Blue", [](int r, int g, int b) { return b > r + 60 && b > g + 60; }},
        {"Red", [](int r, int g, int b) { return r > g + 100 && r > b + 100; }},
        {"Maya Blue", [](int r, int g, int b) { return b > g && g > r && r > 80; }},
        {"Black", [](int r, int g, int b) { return std::max({r, g, b}) < 50; }},
        {"White", [](int r, int g, int b) { return std::min({r, g, b}) > 220; }},
        {"Yellow", [](int r, int g, int b) { return r > 200 && g > 170 && b < 80; }},
        {"Orange", [](int r, int g, int b) { return r > 200 && g > 80 && g < 170 && b < 60; }},
        {"Green", [](int r, int g, int b) { return g > r + 60 && g > b + 40; }},
        {"Purple", [](int r, int g, int b) { return b > g + 60 && r > g + 30; }},
        {"Pink", [](int r, int g, int b) { return r > 200 && b > g; }},
        {"British Racing Green", [](int r, int g, int b) { return g > r && g > b && g < 110; }},
        {"Navy Blue", [](int r, int g, int b) { return b > r && b > g && b < 130; }},
        {"Gold", [](int r, int g, int b) { return r > g && g > b + 60; }},
        {"Teal", [](int r, int g, int b) { return g > r + 60 && b > r + 60; }},
        {"Silver", [](int r, int g, int b) { return std::min({r, g, b}) > 150 && std::max({r, g, b}) - std::min({r, g, b}) < 20; }},
        {"Matte Black", [](int r, int g, int b) { return std::max({r, g, b}) < 50; }},
        {"Lavender", [](int r, int g, int b) { return b > g && r > g && g > 120; }},
        {"Brown", [](int r, int g, int b) { return r > g && g > b && r < 140; }},
    };
    for (const Case& c : cases) {
        const auto [r, g, b] = paintColour(c.name);
        EXPECT_TRUE(c.ok(r, g, b)) << c.name << " is " << r << "," << g << "," << b;
    }
}

TEST(LightColourTables, RowsAreAsPrinted) {
    // Tint kinds 3 and 7 share one colour. Headlight darkening is a fraction: kinds 0 and 4 are
    // not darkened, and kind 10 is darkened most at 0.9.
    EXPECT_EQ(windowTintColour(1), (TintRgb{0, 0, 0}));
    EXPECT_EQ(windowTintColour(2), (TintRgb{14, 25, 65}));
    EXPECT_EQ(windowTintColour(3), (TintRgb{185, 155, 35}));
    EXPECT_EQ(windowTintColour(7), (TintRgb{185, 155, 35}));
    const std::map<int, double> darkening{{1, 0.2}, {2, 0.4}, {3, 0.7}, {10, 0.9}, {4, 0.0}, {0, 0.0}};
    for (const auto& [kind, f] : darkening) EXPECT_DOUBLE_EQ(headlightDarkening(kind), f) << kind;
    const std::map<int, TintRgb> filters{{4, {255, 225, 50}}, {5, {95, 190, 255}}, {6, {170, 95, 255}},
                                         {7, {255, 45, 45}},  {8, {65, 255, 95}},  {9, {255, 65, 220}},
                                         {12, {255, 65, 220}}};
    // Filter kinds 9 and 12 map to the same colour.
    for (const auto& [kind, c] : filters) EXPECT_EQ(headlightColourFilter(kind), c) << kind;
}

// ---- Wheel pieces ----------------------------------------------------------------------------

// Centre of the alpha border, doubled to stay in integers.
void expectCentred(const Image& img, const std::string& what) {
    // The border is the box around pixels with alpha above 0. Its centre must sit within 1 px of
    // 31, the middle of the 62 x 62 wheel canvas: x = 10 with width 42 gives 31.
    const Rect r = alphaBorder(img, 0.0f);
    ASSERT_GT(r.width * r.height, 0.0f) << what << " is empty";
    EXPECT_NEAR(r.x + r.width / 2.0, 31.0, 1.0) << what;
    EXPECT_NEAR(r.y + r.height / 2.0, 31.0, 1.0) << what;
}

TEST(WheelArt, RimsAreDrawnAndCentred) {
    // Main rims are checked in copies 0 and 2. Legacy rims take no copy argument. An index equal
    // to either count is rejected.
    for (int cs : {0, 2})
        for (int i = 0; i < kMainRimCount; ++i) {
            Image img = canvas(62, 62);
            ASSERT_TRUE(art::drawRim(img, i, cs));
            expectCentred(img, "rim " + std::to_string(i) + " copy " + std::to_string(cs));
        }
    for (int id = 0; id < kLegacyRimCount; ++id) {
        Image img = canvas(62, 62);
        ASSERT_TRUE(art::drawLegacyRim(img, id));
        expectCentred(img, "legacy rim " + std::to_string(id));
    }
    Image img = canvas(62, 62);
    EXPECT_FALSE(art::drawRim(img, kMainRimCount, 0));
    EXPECT_FALSE(art::drawLegacyRim(img, kLegacyRimCount));
}

// Shown at half the canvas's radius, a rim is drawn in 2 x 2 blocks aligned
// on the wheel centre: the body's own pixel density.
TEST(WheelArt, RimsHaveTheBodysPixelDensity) {
    // The lambda checks 2 x 2 blocks starting at odd coordinates 1, 3, ..., 59, and each block's
    // four pixels must be equal. Row and column 0 and 61 are never compared.
    auto blocky = [](const Image& img) {
        for (int y = 1; y + 1 < 62; y += 2)
            for (int x = 1; x + 1 < 62; x += 2)
                if (!(img.pixel(x, y) == img.pixel(x + 1, y) && img.pixel(x, y) == img.pixel(x, y + 1) &&
                      img.pixel(x, y) == img.pixel(x + 1, y + 1)))
                    return false;
        return true;
    };
    // This loop samples every seventh main rim (0, 7, 14, ...), while every legacy rim is checked.
    for (int i = 0; i < kMainRimCount; i += 7) {
        Image img = canvas(62, 62);
        art::drawRim(img, i, 0);
        EXPECT_TRUE(blocky(img)) << "rim " << i;
    }
    for (int id = 0; id < kLegacyRimCount; ++id) {
        Image img = canvas(62, 62);
        art::drawLegacyRim(img, id);
        EXPECT_TRUE(blocky(img)) << "legacy rim " << id;
    }
}

// Only art_source 2 records with the marker in their name count. Drawing their sprite in copy 2
// must differ from copy 0, and there must be exactly nine of them.
TEST(WheelArt, KeldoravineRimsOfTheirOwnWearTheirOwnFinish) {
    int own = 0;
    for (const RimRecord& r : rimRecords()) {
        if (r.art_source != 2 || r.name.find("variante Keldoravine") == std::string_view::npos) continue;
        ++own;
        Image keld = canvas(62, 62), main = canvas(62, 62);
        art::drawRim(keld, r.sprite_index, 2);
        art::drawRim(main, r.sprite_index, 0);
        EXPECT_NE(keld.pixels, main.pixels) << r.name;
    }
    EXPECT_EQ(own, 9);
}

TEST(WheelArt, TyresAreCentredAndAsWideAsTheirStyle) {
    for (int style = 0; style < kTyreStyleCount; ++style) {
        Image img = canvas(62, 62);
        ASSERT_TRUE(art::drawTyre(img, style, 0));
        expectCentred(img, "tyre " + std::to_string(style));
        // The drawn width must equal tyreSpriteWidth for the style, so the table and the art
        // cannot drift apart.
        EXPECT_EQ(int(alphaBorder(img, 0.0f).width), tyreSpriteWidth(style)) << style;
    }
}

TEST(WheelArt, KeldoravineRedrawsOnlyItsRenamedTyres) {
    std::set<int> renamed;
    // Tyre part ids 70001..70039 give the renamed styles through sub_index. As with exhaust tips,
    // only those styles may differ between copies 2 and 0.
    for (int id = 70001; id <= 70039; ++id)
        if (const PartRecord* p = partById(id); p && p->name.find("variante Keldoravine") != std::string_view::npos)
            renamed.insert(p->sub_index);
    EXPECT_FALSE(renamed.empty());
    for (int style = 0; style < kTyreStyleCount; ++style) {
        Image keld = canvas(62, 62), main = canvas(62, 62);
        art::drawTyre(keld, style, 2);
        art::drawTyre(main, style, 0);
        EXPECT_EQ(keld.pixels != main.pixels, renamed.count(style) == 1) << style;
    }
}

TEST(WheelArt, BurnSlickSidewallsWearTheirSmokeColour) {
    // Styles 9..16 are the burn slicks under test.
    for (int style = 9; style <= 16; ++style) {
        Image img = canvas(62, 62);
        ASSERT_TRUE(art::drawTyre(img, style, 0));
        // The most common saturated colour of the tyre.
        std::map<std::array<int, 3>, int> counts;
        for (int y = 0; y < 62; ++y)
            for (int x = 0; x < 62; ++x) {
                const Color c = img.pixel(x, y);
                // A pixel counts as saturated when it is visible and its channels span more than
                // 60, which keeps grey rubber and black out of the tally.
                if (c.a && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60) ++counts[{c.r, c.g, c.b}];
            }
        ASSERT_FALSE(counts.empty()) << style;
        // On a tie, max_element keeps the first of the top counts in the map's colour order.
        const auto best = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const SmokeColour smoke = tyreSmokeColour(style);
        EXPECT_EQ(best->first, (std::array<int, 3>{smoke.r, smoke.g, smoke.b})) << style;
    }
}

TEST(WheelArt, BrakesExistForKindsOneToTwentyThree) {
    // Brake kinds 1..23 draw centred art, and kinds 0 and 24 are rejected.
    for (int kind = 1; kind <= 23; ++kind) {
        Image img = canvas(62, 62);
        ASSERT_TRUE(art::drawBrake(img, kind, 0));
        expectCentred(img, "brake " + std::to_string(kind));
    }
    Image img = canvas(62, 62);
    EXPECT_FALSE(art::drawBrake(img, 0, 0));
    EXPECT_FALSE(art::drawBrake(img, 24, 0));
}

TEST(WheelArt, ShinesOverlaysAndLugNutsCoverTheirIndices) {
    for (int copy = 0; copy < 2; ++copy) {
        // Shine index 0 means no shine, so drawing it fails while every index from 1 up draws
        // something.
        for (int i = 1; i < kRimShineCount; ++i) {
            Image img = canvas(62, 62);
            EXPECT_TRUE(art::drawRimShine(img, i, copy)) << i;
            EXPECT_GT(alphaBorder(img, 0.0f).width, 0.0f) << i;
        }
        Image none = canvas(62, 62);
        EXPECT_FALSE(art::drawRimShine(none, 0, copy));
        for (int i = 1; i < kRimOverlayCount; ++i) {
            Image img = canvas(50, 50);
            EXPECT_TRUE(art::drawRimOverlay(img, i, copy));
            const Rect r = alphaBorder(img, 0.0f);
            // Overlays use a 50 x 50 canvas and are checked for horizontal centring only, at 25.
            EXPECT_NEAR(r.x + r.width / 2.0, 25.0, 1.0);
        }
        Image empty = canvas(50, 50);
        EXPECT_FALSE(art::drawRimOverlay(empty, 0, copy));
    }
    for (int kind = 1; kind <= 10; ++kind) {
        Image img = canvas(2, 2);
        ASSERT_TRUE(art::drawLugNut(img, kind, 0));
        // Pixels are stored as four bytes each, so i * 4 + 3 is the alpha of pixel i. All four
        // pixels of the 2 x 2 lug nut must be opaque.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(img.pixels[std::size_t(i * 4 + 3)], 255) << kind;
    }
    Image img = canvas(2, 2);
    EXPECT_FALSE(art::drawLugNut(img, 0, 0));
}

TEST(RimOverlayPairTable, PairsFollowTheRimArt) {
    // The overlay pair table must agree with the choice the art derives from each rim's design in
    // copy 0, and it must stay inside the shine and overlay ranges.
    for (int i = 0; i < kRimSpriteCount; ++i) {
        const RimOverlayPair p = rimOverlayPair(i);
        const art::RimDesign d = art::rimDesignFor(i, 0);
        EXPECT_EQ(p.shine, art::rimShineIndex(d)) << i;
        EXPECT_EQ(p.overlay, art::rimOverlayIndex(d)) << i;
        EXPECT_GE(p.shine, 0);
        EXPECT_LT(p.shine, kRimShineCount);
        EXPECT_GE(p.overlay, 0);
        EXPECT_LT(p.overlay, kRimOverlayCount);
    }
    // The luxury floating caps carry an upright overlay.
    for (const RimRecord& r : rimRecords())
        if (r.name.find("Floating Cap") != std::string_view::npos) {
            EXPECT_GT(rimOverlayPair(r.sprite_index).overlay, 0) << r.name;
        }
    // Sprite indices outside the table give 0 for both shine and overlay.
    EXPECT_EQ(rimOverlayPair(-1).shine, 0);
    EXPECT_EQ(rimOverlayPair(kRimSpriteCount).overlay, 0);
}

// ---- Liveries, seats, roof and front items ------------------------------------------------------

// FNV-1a 64 of the pixels: equal pictures, equal keys.
std::uint64_t pictureKey(const Image& img) {
    // These are the standard FNV-1a 64 offset basis and prime, applied to each byte in turn.
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : img.pixels) h = (h ^ b) * 1099511628211ull;
    return h;
}

TEST(LiveryArt, EveryKindIsItsOwnDesign) {
    std::set<std::uint64_t> seen;
    // Kinds 2..186 must each hash to a key not seen before. Kinds 0 and 187 are rejected.
    for (int kind = 2; kind <= 186; ++kind) {
        Image img = canvas(220, 70);
        ASSERT_TRUE(art::drawLivery(img, kind, 0)) << kind;
        EXPECT_TRUE(seen.insert(pictureKey(img)).second) << "livery " << kind << " repeats another";
    }
    Image none = canvas(220, 70);
    EXPECT_FALSE(art::drawLivery(none, 0, 0));
    EXPECT_FALSE(art::drawLivery(none, 187, 0));
}

TEST(LiveryArt, KeldoravineRedrawsOnlyWhatItRenamed) {
    const auto pixels = [](int kind, int cs) {
        Image img = canvas(220, 70);
        art::drawLivery(img, kind, cs);
        return pictureKey(img);
    };
    // Renamed rows ("— variante Keldoravine" or a new design) look different;
    // rows carried under the main name, or absent, look the same.
    for (int kind = 2; kind <= 186; ++kind) {
        // Items 601000 + kind and 101000 + kind are the two catalogue rows for this livery. Copy 2
        // must differ from copy 0 only when both rows exist and their names differ.
        const CosmeticItem* own = itemById(601000 + kind);
        const CosmeticItem* main = itemById(101000 + kind);
        if (own && main && own->name != main->name) {
            EXPECT_NE(pixels(kind, 2), pixels(kind, 0)) << kind;
        } else {
            EXPECT_EQ(pixels(kind, 2), pixels(kind, 0)) << kind;
        }
    }
    // A single kind confirms that copy 1 draws the same as copy 0.
    EXPECT_EQ(pixels(16, 1), pixels(16, 0));
}

TEST(AccessoryArt, SeatsRoofItemsAndFrontAccessoriesExistForTheirKinds) {
    for (int kind = 0; kind <= 26; ++kind) {
        Image img = canvas(32, 32);
        // Seat kinds 1..26 draw except 7 and 8. Kind 0 and those two return false and draw nothing
        // to check.
        const bool catalogued = kind >= 1 && kind != 7 && kind != 8;
        EXPECT_EQ(art::drawSeat(img, kind, 0), catalogued) << kind;
        if (catalogued) {
            EXPECT_GT(alphaBorder(img, 0.0f).width, 0.0f) << kind;
        }
    }
    for (int kind = 1; kind <= 34; ++kind) {
        Image img = canvas(120, 90);
        ASSERT_TRUE(art::drawRoofItem(img, kind, 0)) << kind;
        // Every roof item reaches down to the roof line at the pivot row.
        const Rect r = alphaBorder(img, 0.0f);
        // In the 120 x 90 canvas, the lowest drawn row must end between 44 and 46.
        EXPECT_GE(r.y + r.height, 44.0f) << kind;
        EXPECT_LE(r.y + r.height, 46.0f) << kind;
    }
    for (int kind = 1; kind <= 11; ++kind) {
        Image img = canvas(24, 24);
        ASSERT_TRUE(art::drawFrontAccessory(img, kind, 0)) << kind;
        EXPECT_GT(alphaBorder(img, 0.0f).width, 0.0f) << kind;
    }
    Image img = canvas(24, 24);
    EXPECT_FALSE(art::drawFrontAccessory(img, 0, 0));
    // Kind 0 is not a front accessory, and 35 lies past the roof items.
    EXPECT_FALSE(art::drawRoofItem(img, 35, 0));
}

} // namespace
} // namespace korvane
