#pragma once
// Constant tables that come with the generic car pieces: where each exhaust
// style's outlets are, the paint palettes, the glass and light colours and
// the rim overlay pairs.
#include <array>
#include <cstdint>
#include <span>

namespace korvane {

// ---- Exhaust styles (tip canvas 140 x 71) ------------------------------------

inline constexpr int kExhaustStyleCount = 51;
inline constexpr int kMaxExhaustStyleOutlets = 3;
inline constexpr int kFirstBonnetExhaustStyle = 48;

enum class ExhaustMount : std::int32_t { Rear = 0, Bonnet = 1, Side = 2, UprightStack = 3 };

// One outlet: position on the tip canvas and the unit direction flames leave in.
struct ExhaustOutletPoint {
    double x;
    double y;
    double dir_x;
    double dir_y;
};

struct ExhaustStyle {
    std::int32_t mount;  // ExhaustMount
    float pivot_x;       // point that sits on a bonnet anchor (bonnet styles)
    float pivot_y;
    std::int32_t outlets;  // 1..3
    std::array<ExhaustOutletPoint, kMaxExhaustStyleOutlets> outlet;  // unused: (0, 0, -1, 0)
};

std::span<const ExhaustStyle, kExhaustStyleCount> exhaustStyles();
// The style is clamped to 0..50.
const ExhaustStyle& exhaustStyle(int style);
// Side-mounted styles take the side exhaust anchor and are drawn over the body.
bool exhaustSideMounted(int style);

// ---- Paint palettes ------------------------------------------------------------

inline constexpr int kPaintPaletteCount = 108;
inline constexpr int kPaletteColourCount = 11;

// Colours 0xRRGGBBAA: 0 white, 1 black, 2..10 nine shades from dark to light.
using PaintPalette = std::array<std::uint32_t, kPaletteColourCount>;

// Rows indexed by paint kind - 1; row 0 is the key palette. The copies of the
// three content sources are equal (any code is accepted).
const std::array<PaintPalette, kPaintPaletteCount>& paintPalettes(int contentSource);
const PaintPalette& keyPalette();

// ---- Glass and light colours -------------------------------------------------------

struct TintRgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    bool operator==(const TintRgb&) const = default;
};

// Window tint kinds 1, 2, 3; kinds above 3 use kind 3, below 1 give black.
TintRgb windowTintColour(int tintKind);
// Headlight darkening share for tint kinds 1, 2, 3 and 10; 0 for every other kind.
double headlightDarkening(int tintKind);
// Colour film of headlight tint kinds 4..9 (kinds above 9 use kind 9); white otherwise.
TintRgb headlightColourFilter(int tintKind);

// ---- Rim overlay pairs ---------------------------------------------------------------

inline constexpr int kRimSpriteCount = 521;
inline constexpr int kLegacyRimCount = 43;
inline constexpr int kRimShineCount = 54;    // index 0 is "no shine"
inline constexpr int kRimOverlayCount = 4;   // index 0 draws nothing

struct RimOverlayPair {
    std::int32_t shine;    // 0 none, else rim shine index 1..53
    std::int32_t overlay;  // rim overlay index 0..3
};

std::span<const RimOverlayPair, kRimSpriteCount> rimOverlayPairs();
// Out-of-range sprite indices give {0, 0}.
RimOverlayPair rimOverlayPair(int spriteIndex);

} // namespace korvane
