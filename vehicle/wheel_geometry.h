#pragma once
// Per-model wheel placement on the body canvas, the wheelie-bar geometry the
// drivetrain derivation reads, and the width of each tyre style's art.
#include "vehicle/vehicle_catalogue.h"

#include <array>
#include <cstdint>

namespace korvane {

inline constexpr int kTyreStyleCount = 40;

// Body-canvas pixels. Three copies, one per content source.
struct WheelGeometry {
    float rear_wheel_x;    // 62 for every model
    float front_wheel_x;   // 125..173.5; 62 for the model drawn without wheels
    float wheel_centre_y;  // 58, the wheel centre line
    float wheel_radius;    // 12.5, or 0 without wheels
    float rear_overhang;   // 6..32, carried with the table; no drawing rule reads it
};

// Two copies: ORIGINAL (content source 1) and every other code.
struct WheelieBarGeometry {
    std::int32_t bar_x;  // contact point of the bar, 3..31
    std::int32_t bar_y;  // 60..67
    std::uint8_t available;
    double rear_axle_x;
    double front_axle_x;
    double ground_line_y;
    double wheel_radius;
};

// Copy 1 for content source 1, copy 2 for 2, copy 0 for any other value.
const std::array<WheelGeometry, kModelCount>& wheelGeometryTable(int contentSource);
// The model number is clamped to 0..190.
const WheelGeometry& wheelGeometry(int contentSource, int model);

// The ORIGINAL copy for content source 1, the other copy for any other value.
const std::array<WheelieBarGeometry, kModelCount>& wheelieBarTable(int contentSource);
// A model number outside 0..190 uses row 0.
const WheelieBarGeometry& wheelieBarGeometry(int contentSource, int model);

// Width in pixels of tyre style art (texture pages); the style is clamped to 0..39.
int tyreSpriteWidth(int tyreStyle);
const std::array<int, kTyreStyleCount>& tyreSpriteWidths();

} // namespace korvane
