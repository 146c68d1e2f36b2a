#pragma once
// Where things sit on each body: the six body anchors (offsets from the rear
// wheel centre (62, 58)) and the bonnet exhaust anchor of every front kit.
// Both are derived from the same body shapes the art is drawn from, so an
// anchor always lands on the drawn body.
#include "vehicle/vehicle_catalogue.h"

#include <array>
#include <cstdint>

namespace korvane {

inline constexpr int kFrontKitKindCount = 13;  // 0 stock, 1..12

struct AnchorPoint {
    float x;
    float y;
};

// Offsets from the reference point (62, 58), body-canvas pixels.
struct BodyAnchors {
    AnchorPoint rear_exhaust;
    AnchorPoint side_exhaust;
    AnchorPoint roof;
    AnchorPoint front_accessory;
    AnchorPoint seat;
    AnchorPoint spare;  // carried with the table; no drawing rule reads it
};

// Absolute body-canvas pixels.
struct HoodExhaustAnchor {
    std::int32_t x;
    std::int32_t y;
    std::int32_t one;       // 1 in every entry
    std::int32_t fallback;  // 1 when the anchor is not on the bonnet surface
};

using HoodExhaustRow = std::array<HoodExhaustAnchor, kFrontKitKindCount>;

// Two copies: ORIGINAL (content source 1) and every other code; equal in content.
const std::array<BodyAnchors, kModelCount>& bodyAnchorsTable(int contentSource);
// The model number is clamped to 0..190.
const BodyAnchors& bodyAnchors(int contentSource, int model);

// Three copies: 1 ORIGINAL, 2 KELDORAVINE, 0 for every other code.
const std::array<HoodExhaustRow, kModelCount>& hoodExhaustTable(int contentSource);
// Model clamped to 0..190; a front kit kind outside 0..12 reads kind 0.
const HoodExhaustAnchor& hoodExhaustAnchor(int contentSource, int model, int frontKitKind);

} // namespace korvane
