// Constant tables of the generic car pieces. The exhaust rows match the tip
// art drawn in art_pieces_exhaust.cpp; the rim overlay pairs match the rim
// art of art_pieces_rims.cpp.
#include "render/piece_tables.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr ExhaustOutletPoint kNoOutlet{0.0, 0.0, -1.0, 0.0};
constexpr double kBackX = -1.0, kBackY = 0.0;            // straight back
constexpr double kUpX = 0.0, kUpY = -1.0;                // straight up
constexpr double kUpBackX = -0.35, kUpBackY = -0.937;    // up and back
constexpr double kDownBackX = -0.8, kDownBackY = 0.6;    // down and back

constexpr ExhaustStyle rear1(float x, float y, double dx = kBackX, double dy = kBackY) {
    return {0, x, y, 1, {{{x, y, dx, dy}, kNoOutlet, kNoOutlet}}};
}
constexpr ExhaustStyle rear2(float x1, float y1, float x2, float y2) {
    return {0, x1, y1, 2, {{{x1, y1, kBackX, kBackY}, {x2, y2, kBackX, kBackY}, kNoOutlet}}};
}
constexpr ExhaustStyle side1(float x, float y, double dx = kBackX, double dy = kBackY) {
    return {2, x, y, 1, {{{x, y, dx, dy}, kNoOutlet, kNoOutlet}}};
}

// Tip canvas 140 x 71: the point (40, 62) sits on the model's exhaust anchor,
// just behind and below the rear bumper. Rear tips hang under the bumper and
// stick out past it (mouths at x 35..41, rows 60..65), the stock pipe hides; side pipes run along the
// sill from just ahead of the rear wheel (x 52..90); stacks rise over the
// rear wheel; bonnet pots stand 8 px tall on their pivot.
constexpr std::array<ExhaustStyle, kExhaustStyleCount> kExhaustStyles{{
    rear1(43.5f, 61.5f),                              // 0 stock pipe
    rear1(38.5f, 62.5f),                              // 1 Borla ATAK, big polished tip
    rear1(39.5f, 62.5f),                              // 2 MagnaFlow Street, polished
    rear2(39.5f, 61.5f, 40.5f, 64.5f),                // 3 Flowmaster Outlaw, twin pipes
    rear1(37.5f, 62.5f),                              // 4 HKS Spec-L, slash cut
    rear1(37.5f, 62.5f),                              // 5 Tomei Expreme Ti, burnt titanium
    rear2(38.5f, 61.5f, 39.5f, 64.5f),                // 6 Akrapovic, stacked titanium
    rear1(39.5f, 62.5f),                              // 7 Invidia Q300, rolled tip
    rear1(38.5f, 62.5f),                              // 8 Apexi N1, oval can
    rear1(38.5f, 62.5f),                              // 9 GReddy RS, double wall
    rear2(39.5f, 61.5f, 40.5f, 63.5f),                // 10 Milltek, twin
    rear2(38.5f, 61.5f, 40.5f, 63.5f),                // 11 Remus, staggered twin
    rear2(37.5f, 61.5f, 37.5f, 64.5f),                // 12 Capristo, carbon twin
    rear2(37.5f, 61.5f, 38.5f, 64.5f),                // 13 Armytrix, blue titanium twin
    rear1(38.5f, 62.5f),                              // 14 Corsa Xtreme, twin wall
    rear2(39.5f, 61.5f, 41.5f, 64.5f),                // 15 Gibson split rear
    rear1(37.5f, 62.5f),                              // 16 Cobb titanium
    rear1(39.5f, 63.5f),                              // 17 Fujitsubo Legalis R, oval
    rear1(38.5f, 62.5f),                              // 18 Kakimoto GT 1.0Z
    rear1(37.5f, 62.5f),                              // 19 Nismo Weldina, titanium
    rear2(37.5f, 61.5f, 37.5f, 64.5f),                // 20 Mugen twin loop
    rear1(38.5f, 62.5f),                              // 21 Spoon N1 can
    rear1(39.5f, 62.5f),                              // 22 Scorpion, black tip
    rear2(38.5f, 61.5f, 39.5f, 64.5f),                // 23 Eisenmann race, quad
    rear2(38.5f, 61.5f, 38.5f, 64.5f),                // 24 Billy Boat Fusion
    rear1(39.5f, 62.5f),                              // 25 Injen Super Tech
    rear1(38.5f, 63.5f),                              // 26 Tanabe Medalion, oval
    rear1(35.5f, 62.5f),                              // 27 Yonaka Hotshot canon
    rear2(38.5f, 61.5f, 38.5f, 64.5f),                // 28 Blitz Nur-Spec VSR
    rear1(38.5f, 62.5f),                              // 29 Mishimoto, burnt tip
    rear2(39.5f, 61.5f, 40.5f, 64.5f),                // 30 Kooks 3 inch
    rear1(35.5f, 62.5f),                              // 31 4 inch drag straight pipe
    side1(55.5f, 62.5f, kDownBackX, kDownBackY),      // 32 Sidewinder side exit
    rear2(39.5f, 61.5f, 40.5f, 64.5f),                // 33 Stainless Works chambered
    {3, 41.5f, 6.0f, 2, {{{41.5, 6.0, kUpBackX, kUpBackY}, {46.5, 2.0, kUpBackX, kUpBackY}, kNoOutlet}}},  // 34 zoomie stacks
    rear2(39.5f, 61.5f, 40.5f, 64.5f),                // 35 Hooker Blackheart
    rear2(37.5f, 61.5f, 38.5f, 64.5f),                // 36 Tubi Style
    side1(54.5f, 61.5f),                              // 37 Hooker classic side pipe
    side1(56.5f, 62.5f),                              // 38 Le Mans side exit
    {2, 58.5f, 63.5f, 3, {{{58.5, 63.5, kDownBackX, kDownBackY}, {64.5, 63.5, kDownBackX, kDownBackY},
                           {70.5, 63.5, kDownBackX, kDownBackY}}}},  // 39 Pro Stock triple side exit
    side1(53.5f, 61.5f),                              // 40 Lakester side pipe
    {3, 44.5f, 16.0f, 2, {{{44.5, 16.0, kUpBackX, kUpBackY}, {50.5, 18.0, kUpBackX, kUpBackY}, kNoOutlet}}},  // 41 drag zoomies
    rear1(37.5f, 61.5f),                              // 42 Inconel rear exit
    rear1(44.5f, 63.5f, kDownBackX, kDownBackY),      // 43 rally dump pipe
    {2, 57.5f, 61.5f, 2, {{{57.5, 61.5, kBackX, kBackY}, {57.5, 64.5, kBackX, kBackY}, kNoOutlet}}},  // 44 GT1 side exit
    side1(60.5f, 63.5f, kDownBackX, kDownBackY),      // 45 turbo dump side exit
    {3, 45.5f, 4.0f, 1, {{{45.5, 4.0, kUpX, kUpY}, kNoOutlet, kNoOutlet}}},  // 46 rat rod stack
    side1(52.5f, 62.5f),                              // 47 Cobra 427 side pipe
    {1, 46.0f, 67.0f, 1, {{{46.5, 59.0, kUpX, kUpY}, kNoOutlet, kNoOutlet}}},  // 48 single hood pot
    {1, 46.0f, 67.0f, 2, {{{45.5, 59.0, kUpX, kUpY}, {47.5, 59.0, kUpX, kUpY}, kNoOutlet}}},  // 49 double
    {1, 46.0f, 67.0f, 3, {{{44.5, 59.0, kUpX, kUpY}, {46.5, 59.0, kUpX, kUpY}, {48.5, 59.0, kUpX, kUpY}}}},  // 50 triple
}};

constexpr std::array<int, 11> kSideMounted{32, 34, 37, 38, 39, 40, 41, 44, 45, 46, 47};

// Paint palettes: each paint is authored as its mid shade (colour 6) and a
// finish; the nine shades follow the finish's ramp, so every paint shades the
// way the key palette does. Darker shades scale the colour down, lighter ones
// mix it with white; matte paints keep a flat ramp, chrome a hard one.
enum class Finish { Gloss, Satin, Matte, Chrome };

struct PaintSource {
    std::uint32_t rgb;
    Finish finish;
};

constexpr std::array<PaintSource, kPaintPaletteCount - 1> kPaints{{
    {0xC8102E, Finish::Gloss},  // 2 Red
    {0x73C2FB, Finish::Gloss},  // 3 Maya Blue
    {0x1A1A1E, Finish::Gloss},  // 4 Black
    {0xF2F2F2, Finish::Gloss},  // 5 White
    {0xB8BCC2, Finish::Gloss},  // 6 Silver
    {0x53585F, Finish::Gloss},  // 7 Gunmetal Grey
    {0xF2CB05, Finish::Gloss},  // 8 Yellow
    {0xF27405, Finish::Gloss},  // 9 Orange
    {0x1E9E3C, Finish::Gloss},  // 10 Green
    {0x6A2C9E, Finish::Gloss},  // 11 Purple
    {0xF06CA8, Finish::Gloss},  // 12 Pink
    {0x6B4226, Finish::Gloss},  // 13 Brown
    {0xD8C7A0, Finish::Gloss},  // 14 Beige
    {0xC9A227, Finish::Gloss},  // 15 Gold
    {0xA9713A, Finish::Gloss},  // 16 Bronze
    {0x10847E, Finish::Gloss},  // 17 Teal
    {0x8CD612, Finish::Gloss},  // 18 Lime Green
    {0x6FB7E8, Finish::Gloss},  // 19 Sky Blue
    {0x1B2A5C, Finish::Gloss},  // 20 Navy Blue
    {0x7A1530, Finish::Gloss},  // 21 Burgundy
    {0xD6101E, Finish::Gloss},  // 22 Candy Apple Red
    {0xD40000, Finish::Gloss},  // 23 Rosso Corsa
    {0xC51A1A, Finish::Gloss},  // 24 Guards Red
    {0xE4202C, Finish::Gloss},  // 25 Torch Red
    {0xE34234, Finish::Gloss},  // 26 Vermilion
    {0xF4F1E6, Finish::Gloss},  // 27 Championship White
    {0xF3F0E2, Finish::Gloss},  // 28 Grand Prix White
    {0xF0EEEA, Finish::Gloss},  // 29 Pearl White
    {0xF5F8FA, Finish::Gloss},  // 30 Arctic White
    {0x111214, Finish::Gloss},  // 31 Jet Black
    {0x14161E, Finish::Gloss},  // 32 Midnight Black
    {0x17141A, Finish::Gloss},  // 33 Obsidian Black
    {0x8A8D8F, Finish::Gloss},  // 34 Nardo Grey
    {0xC5C2B8, Finish::Gloss},  // 35 Chalk Grey
    {0x6E7478, Finish::Gloss},  // 36 Battleship Grey
    {0xC4C8CE, Finish::Gloss},  // 37 Liquid Silver
    {0xA9AEB5, Finish::Gloss},  // 38 Quicksilver
    {0x8C8F8C, Finish::Gloss},  // 39 Titanium
    {0x1D4FA8, Finish::Gloss},  // 40 Bayside Blue
    {0x3A1E5C, Finish::Gloss},  // 41 Midnight Purple
    {0x5E7F6E, Finish::Gloss},  // 42 Millennium Jade
    {0x2E5EA6, Finish::Gloss},  // 43 Laguna Blue
    {0x1E3FA0, Finish::Gloss},  // 44 Estoril Blue
    {0x1B3A8C, Finish::Gloss},  // 45 Le Mans Blue
    {0x1E5A6E, Finish::Gloss},  // 46 Petrol Blue
    {0x0047AB, Finish::Gloss},  // 47 Cobalt Blue
    {0x1F75FE, Finish::Gloss},  // 48 Electric Blue
    {0xA6D8F0, Finish::Gloss},  // 49 Ice Blue
    {0x9ACBEF, Finish::Gloss},  // 50 Baby Blue
    {0x30C5C0, Finish::Gloss},  // 51 Turquoise
    {0x98E0B8, Finish::Gloss},  // 52 Mint Green
    {0x0E4A2C, Finish::Gloss},  // 53 British Racing Green
    {0x22663A, Finish::Gloss},  // 54 Forest Green
    {0x6B6B34, Finish::Gloss},  // 55 Olive Drab
    {0x4B5320, Finish::Gloss},  // 56 Army Green
    {0x9AAE8C, Finish::Gloss},  // 57 Sage Green
    {0x6BBF1E, Finish::Gloss},  // 58 Verde Mantis
    {0xB0E000, Finish::Gloss},  // 59 Acid Green
    {0x2A9D4A, Finish::Gloss},  // 60 Signal Green
    {0xF5C518, Finish::Gloss},  // 61 Sunflower Yellow
    {0xF7D31A, Finish::Gloss},  // 62 Giallo Modena
    {0xF5D000, Finish::Gloss},  // 63 Speed Yellow
    {0xF4EA3A, Finish::Gloss},  // 64 Lemon Yellow
    {0xC49A1C, Finish::Gloss},  // 65 Mustard
    {0xF2602A, Finish::Gloss},  // 66 Sunset Orange
    {0xF28C20, Finish::Gloss},  // 67 Tangerine
    {0xC0561A, Finish::Gloss},  // 68 Burnt Orange
    {0xB56A3C, Finish::Gloss},  // 69 Copper
    {0xE84A10, Finish::Gloss},  // 70 Hot Lava
    {0x6E2A8E, Finish::Gloss},  // 71 Plum Crazy
    {0xB8A2DE, Finish::Gloss},  // 72 Lavender
    {0x8A3FD0, Finish::Gloss},  // 73 Violet
    {0x9966CC, Finish::Gloss},  // 74 Amethyst
    {0xD21C8C, Finish::Gloss},  // 75 Magenta
    {0xFF3FA4, Finish::Gloss},  // 76 Hot Pink
    {0xF59AB8, Finish::Gloss},  // 77 Flamingo Pink
    {0xD9A08E, Finish::Gloss},  // 78 Rose Gold
    {0xD8C69E, Finish::Gloss},  // 79 Champagne
    {0xD2B98A, Finish::Gloss},  // 80 Sand
    {0xC19A6B, Finish::Gloss},  // 81 Desert Tan
    {0xB5A878, Finish::Gloss},  // 82 Khaki
    {0xF0E6C8, Finish::Gloss},  // 83 Cream
    {0xF2EEDC, Finish::Gloss},  // 84 Ivory
    {0x6F4E3A, Finish::Gloss},  // 85 Mocha
    {0x4E2E1E, Finish::Gloss},  // 86 Chocolate
    {0x9A4E1E, Finish::Gloss},  // 87 Cognac
    {0x5A0F14, Finish::Gloss},  // 88 Oxblood
    {0x72192E, Finish::Gloss},  // 89 Wine Red
    {0xB8101C, Finish::Gloss},  // 90 Cherry Red
    {0xB81432, Finish::Gloss},  // 91 Crimson
    {0xE0261A, Finish::Gloss},  // 92 Fire Red
    {0xF08A74, Finish::Gloss},  // 93 Salmon
    {0xF2725A, Finish::Gloss},  // 94 Coral
    {0xF6B88E, Finish::Gloss},  // 95 Peach
    {0x202022, Finish::Matte},  // 96 Matte Black
    {0x7A7C7E, Finish::Matte},  // 97 Matte Grey
    {0xE6E6E2, Finish::Matte},  // 98 Matte White
    {0x2C4F8C, Finish::Satin},  // 99 Satin Blue
    {0xA81E22, Finish::Satin},  // 100 Satin Red
    {0xB8C0C8, Finish::Chrome},  // 101 Chrome
    {0xD8B040, Finish::Chrome},  // 102 Gold Chrome
    {0x3A6AD8, Finish::Chrome},  // 103 Blue Chrome
    {0xC82030, Finish::Chrome},  // 104 Red Chrome
    {0x8E9092, Finish::Matte},  // 105 Primer Grey
    {0x3A3D42, Finish::Gloss},  // 106 Graphite
    {0x2F3236, Finish::Gloss},  // 107 Anthracite
    {0x15171C, Finish::Gloss},  // 108 Phantom Black
}};

struct Ramp {
    std::array<double, 4> dark;   // colours 2..5: share of the mid shade
    std::array<double, 4> light;  // colours 7..10: share of white mixed in
};

constexpr Ramp rampOf(Finish f) {
    switch (f) {
    // Matte keeps its colour from top to sill with no highlight; satin
    // softens it; gloss carries a near-white highlight on what faces up;
    // chrome goes from almost black to the sky it mirrors.
    case Finish::Matte: return {{0.52, 0.62, 0.74, 0.87}, {0.02, 0.05, 0.09, 0.14}};
    case Finish::Satin: return {{0.30, 0.42, 0.58, 0.80}, {0.07, 0.14, 0.24, 0.38}};
    case Finish::Chrome: return {{0.04, 0.10, 0.20, 0.38}, {0.55, 0.75, 0.90, 0.98}};
    case Finish::Gloss: break;
    }
    return {{0.22, 0.34, 0.48, 0.74}, {0.12, 0.24, 0.44, 0.84}};
}

constexpr std::uint32_t pack(int r, int g, int b) {
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | 0xFFu;
}

constexpr int roundChannel(double v) { return v < 0.0 ? 0 : v > 255.0 ? 255 : int(v + 0.5); }

constexpr PaintPalette paletteOf(PaintSource p) {
    const int r = int((p.rgb >> 16) & 0xFF), g = int((p.rgb >> 8) & 0xFF), b = int(p.rgb & 0xFF);
    const Ramp ramp = rampOf(p.finish);
    PaintPalette out{0xFFFFFFFFu, 0x000000FFu};
    for (int i = 0; i < 4; ++i) {
        const double k = ramp.dark[std::size_t(i)];
        out[std::size_t(2 + i)] = pack(roundChannel(r * k), roundChannel(g * k), roundChannel(b * k));
        // Lighter shades mix in white, or for chrome the pale blue of the sky.
        const double w = ramp.light[std::size_t(i)];
        const int sr = p.finish == Finish::Chrome ? 214 : 255, sg = p.finish == Finish::Chrome ? 232 : 255;
        out[std::size_t(7 + i)] = pack(roundChannel(r + (sr - r) * w), roundChannel(g + (sg - g) * w),
                                       roundChannel(b + (255 - b) * w));
    }
    out[6] = pack(r, g, b);
    return out;
}

constexpr std::array<PaintPalette, kPaintPaletteCount> buildPalettes() {
    std::array<PaintPalette, kPaintPaletteCount> rows{};
    // Paint kind 1 "Blue" is the key palette the body art is drawn in.
    rows[0] = {0xFFFFFFFFu, 0x000000FFu, 0x051447FFu, 0x071C63FFu, 0x0A2376FFu, 0x0D32ACFFu,
               0x224FDFFFu, 0x3D66E2FFu, 0x5B7CE7FFu, 0x7993ECFFu, 0xB7C5F4FFu};
    for (std::size_t i = 0; i < kPaints.size(); ++i) rows[i + 1] = paletteOf(kPaints[i]);
    return rows;
}

constexpr std::array<PaintPalette, kPaintPaletteCount> kPalettes = buildPalettes();

constexpr std::array<TintRgb, 3> kWindowTints{{{0, 0, 0}, {14, 25, 65}, {185, 155, 35}}};
constexpr std::array<TintRgb, 6> kHeadlightFilters{
    {{255, 225, 50}, {95, 190, 255}, {170, 95, 255}, {255, 45, 45}, {65, 255, 95}, {255, 65, 220}}};

// Rim overlay pairs, by rim sprite index: {shine, overlay}. Shine index
// 1 + 6·family + (face radius − 14) picks the glint drawn for the rim's
// finish and size (families in art_pieces_rims.cpp); overlay 1..3 is a
// floating centre cap (chrome, gold, black) on the luxury rims.
constexpr std::array<RimOverlayPair, kRimSpriteCount> kRimOverlayPairs{{
    {16, 0}, {16, 0}, {17, 0}, {17, 0}, {23, 0}, {16, 0}, {10, 0}, {16, 0},
    {16, 0}, {16, 0}, {28, 0}, {17, 0}, {23, 0}, {16, 0}, {10, 0}, {15, 0},
    {27, 0}, {15, 0}, {27, 0}, {17, 0}, {5, 0}, {15, 0}, {21, 0}, {39, 0},
    {39, 0}, {16, 0}, {28, 0}, {15, 0}, {34, 0}, {22, 0}, {34, 0}, {28, 0},
    {35, 0}, {23, 0}, {35, 0}, {35, 0}, {34, 0}, {34, 0}, {16, 0}, {28, 0},
    {16, 0}, {28, 0}, {17, 0}, {23, 0}, {16, 0}, {28, 0}, {15, 0}, {3, 0},
    {15, 0}, {9, 0}, {16, 0}, {22, 0}, {52, 0}, {16, 0}, {17, 0}, {29, 0},
    {17, 0}, {23, 0}, {17, 0}, {29, 0}, {17, 0}, {11, 0}, {15, 0}, {21, 0},
    {17, 0}, {11, 0}, {39, 0}, {27, 0}, {41, 0}, {41, 0}, {29, 0}, {29, 0},
    {14, 0}, {2, 0}, {3, 0}, {21, 0}, {3, 0}, {27, 0}, {14, 0}, {2, 0},
    {2, 0}, {27, 0}, {28, 0}, {27, 0}, {25, 0}, {1, 0}, {1, 0}, {26, 0},
    {26, 0}, {19, 0}, {8, 0}, {25, 0}, {26, 0}, {13, 0}, {53, 0}, {23, 0},
    {6, 1}, {53, 1}, {6, 1}, {6, 1}, {17, 0}, {23, 0}, {11, 0}, {16, 0},
    {28, 0}, {17, 0}, {29, 0}, {15, 0}, {21, 0}, {15, 0}, {16, 0}, {28, 0},
    {16, 0}, {28, 0}, {10, 0}, {16, 0}, {22, 0}, {15, 0}, {27, 0}, {15, 0},
    {17, 0}, {23, 0}, {15, 0}, {16, 0}, {28, 0}, {16, 0}, {4, 0}, {16, 0},
    {22, 0}, {15, 0}, {16, 0}, {16, 0}, {28, 0}, {17, 0}, {29, 0}, {17, 0},
    {23, 0}, {17, 0}, {11, 0}, {17, 0}, {15, 0}, {27, 0}, {15, 0}, {21, 0},
    {17, 0}, {23, 0}, {15, 0}, {27, 0}, {15, 0}, {3, 0}, {16, 0}, {28, 0},
    {15, 0}, {21, 0}, {15, 0}, {27, 0}, {16, 0}, {10, 0}, {16, 0}, {10, 0},
    {17, 0}, {23, 0}, {15, 0}, {27, 0}, {15, 0}, {21, 0}, {17, 0}, {29, 0},
    {39, 0}, {39, 0}, {17, 0}, {29, 0}, {15, 0}, {21, 0}, {15, 0}, {27, 0},
    {15, 0}, {21, 0}, {16, 0}, {10, 0}, {15, 0}, {27, 0}, {17, 0}, {5, 0},
    {17, 0}, {23, 0}, {16, 0}, {28, 0}, {16, 0}, {10, 0}, {15, 0}, {27, 0},
    {17, 0}, {17, 0}, {16, 0}, {4, 0}, {15, 0}, {21, 0}, {16, 0}, {28, 0},
    {15, 0}, {21, 0}, {15, 0}, {27, 0}, {15, 0}, {21, 0}, {16, 0}, {10, 0},
    {15, 0}, {15, 0}, {15, 0}, {27, 0}, {16, 0}, {28, 0}, {15, 0}, {15, 0},
    {15, 0}, {9, 0}, {15, 0}, {21, 0}, {3, 0}, {27, 0}, {14, 0}, {2, 0},
    {2, 0}, {26, 0}, {15, 0}, {3, 0}, {3, 0}, {27, 0}, {3, 0}, {21, 0},
    {51, 0}, {27, 0}, {15, 0}, {3, 0}, {2, 0}, {26, 0}, {51, 0}, {27, 0},
    {51, 0}, {21, 0}, {3, 0}, {3, 0}, {3, 0}, {27, 0}, {3, 0}, {21, 0},
    {14, 0}, {2, 0}, {3, 0}, {27, 0}, {1, 0}, {25, 0}, {13, 0}, {1, 0},
    {1, 0}, {25, 0}, {15, 0}, {3, 0}, {2, 0}, {26, 0}, {3, 0}, {9, 0},
    {1, 0}, {25, 0}, {13, 0}, {1, 0}, {3, 0}, {27, 0}, {14, 0}, {2, 0},
    {2, 0}, {26, 0}, {1, 0}, {7, 0}, {3, 0}, {17, 0}, {23, 0}, {11, 0},
    {17, 0}, {29, 0}, {15, 0}, {27, 0}, {16, 0}, {22, 0}, {16, 0}, {22, 0},
    {17, 0}, {29, 0}, {16, 0}, {28, 0}, {17, 0}, {23, 0}, {35, 0}, {53, 0},
    {34, 0}, {22, 0}, {15, 0}, {27, 0}, {16, 0}, {28, 0}, {17, 0}, {23, 0},
    {17, 0}, {29, 0}, {15, 0}, {15, 0}, {17, 0}, {23, 0}, {15, 0}, {27, 0},
    {16, 0}, {22, 0}, {15, 0}, {27, 0}, {17, 0}, {23, 0}, {17, 0}, {11, 0},
    {17, 0}, {29, 0}, {34, 0}, {22, 0}, {34, 0}, {34, 0}, {17, 0}, {23, 0},
    {17, 0}, {29, 0}, {16, 0}, {28, 0}, {15, 0}, {21, 0}, {15, 0}, {27, 0},
    {16, 0}, {10, 0}, {17, 0}, {17, 0}, {15, 0}, {27, 0}, {16, 0}, {22, 0},
    {15, 0}, {27, 0}, {16, 0}, {10, 0}, {16, 0}, {22, 0}, {17, 0}, {29, 0},
    {17, 0}, {23, 0}, {15, 0}, {27, 0}, {15, 0}, {9, 0}, {16, 0}, {10, 0},
    {17, 0}, {29, 0}, {16, 0}, {22, 0}, {15, 0}, {27, 0}, {17, 0}, {17, 0},
    {16, 0}, {22, 0}, {15, 0}, {9, 0}, {17, 0}, {29, 0}, {17, 0}, {23, 0},
    {16, 0}, {22, 0}, {15, 0}, {9, 0}, {13, 0}, {25, 0}, {13, 0}, {7, 0},
    {13, 0}, {25, 0}, {13, 0}, {19, 0}, {13, 0}, {7, 0}, {16, 0}, {28, 0},
    {16, 0}, {22, 0}, {17, 0}, {29, 0}, {16, 0}, {10, 0}, {17, 0}, {23, 0},
    {17, 1}, {5, 1}, {6, 1}, {30, 3}, {5, 1}, {17, 1}, {18, 1}, {53, 1},
    {6, 1}, {24, 2}, {5, 1}, {41, 1}, {5, 1}, {29, 3}, {5, 1}, {5, 1},
    {6, 1}, {30, 3}, {42, 1}, {6, 1}, {42, 0}, {30, 0}, {41, 0}, {47, 0},
    {42, 0}, {30, 0}, {47, 0}, {47, 0}, {48, 0}, {24, 0}, {48, 0}, {30, 0},
    {42, 0}, {42, 0}, {48, 0}, {0, 0}, {47, 0}, {29, 0}, {41, 0}, {23, 0},
    {47, 0}, {29, 0}, {47, 0}, {23, 0}, {48, 0}, {30, 0}, {48, 0}, {48, 0},
    {42, 0}, {42, 0}, {48, 0}, {30, 0}, {47, 0}, {47, 0}, {47, 0}, {29, 0},
    {47, 0}, {23, 0}, {42, 0}, {42, 0}, {53, 0}, {24, 0}, {6, 1}, {42, 1},
    {53, 0}, {23, 0}, {53, 0}, {23, 0}, {53, 0}, {24, 0}, {53, 0}, {29, 0},
    {41, 1}, {5, 1}, {5, 1}, {5, 1}, {53, 1}, {18, 1}, {17, 1}, {5, 1},
    {53, 1}, {30, 3}, {18, 0}, {6, 0}, {15, 0}, {27, 0}, {21, 0}, {15, 0},
    {27, 0}, {9, 0}, {15, 0}, {9, 0}, {21, 0}, {48, 0}, {30, 0}, {0, 0},
    {47, 0}, {29, 0}, {23, 0}, {42, 0}, {30, 0}, {42, 0}, {48, 0}, {24, 0},
    {30, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {48, 0}, {24, 0}, {48, 0},
    {30, 0}, {48, 0}, {42, 0}, {30, 0}, {42, 0}, {48, 0}, {30, 0}, {42, 0},
    {24, 0},
}};

} // namespace

std::span<const ExhaustStyle, kExhaustStyleCount> exhaustStyles() { return kExhaustStyles; }

const ExhaustStyle& exhaustStyle(int style) {
    return kExhaustStyles[std::size_t(std::clamp(style, 0, kExhaustStyleCount - 1))];
}

bool exhaustSideMounted(int style) {
    return std::find(kSideMounted.begin(), kSideMounted.end(), style) != kSideMounted.end();
}

const std::array<PaintPalette, kPaintPaletteCount>& paintPalettes(int) { return kPalettes; }

const PaintPalette& keyPalette() { return kPalettes[0]; }

TintRgb windowTintColour(int tintKind) {
    if (tintKind < 1) return kWindowTints[0];
    return kWindowTints[std::size_t(std::min(tintKind, 3) - 1)];
}

double headlightDarkening(int tintKind) {
    switch (tintKind) {
    case 1: return 0.2;
    case 2: return 0.4;
    case 3: return 0.7;
    case 10: return 0.9;
    default: return 0.0;
    }
}

TintRgb headlightColourFilter(int tintKind) {
    if (tintKind < 4 || tintKind == 10) return {255, 255, 255};
    return kHeadlightFilters[std::size_t(std::min(tintKind, 9) - 4)];
}

std::span<const RimOverlayPair, kRimSpriteCount> rimOverlayPairs() { return kRimOverlayPairs; }

RimOverlayPair rimOverlayPair(int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= kRimSpriteCount) return {0, 0};
    return kRimOverlayPairs[std::size_t(spriteIndex)];
}

} // namespace korvane
