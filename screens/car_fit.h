#pragma once
// Where a car goes when a screen shows it as large as a box allows: the
// showroom's detail, the garage bay and the editing previews.
#include "platform/types.h"

namespace korvane {

struct SpriteRecord;
struct WheelGeometry;

struct CarBox {
    float centre_x;
    float bottom_y;
    float width;
    float height;
    float max_scale;
};

struct CarPlacement {
    float x;  // App::drawCar's body-canvas origin
    float y;
    float scale;
};

// The car's extent is the union of its wheels (1.3 × their radius around the
// axles) and the composed image's alpha border (car-canvas pixels, bx, by,
// bw, bh), lowered by the height offset; it is scaled to fit the box (never
// above max_scale), centred on centre_x and standing on bottom_y.
CarPlacement fitCarInBox(const WheelGeometry& wheels, Rect alphaBorder, double heightOffset, const CarBox& box);

// A bare body sprite's extent as an alpha border in car-canvas pixels, for
// lists that draw many cars and fit them without composing each one.
Rect bodyBorderInCar(const SpriteRecord& body);

} // namespace korvane
