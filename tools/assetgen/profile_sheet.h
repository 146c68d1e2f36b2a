#pragma once
// Cars drawn straight from the art code at a chosen size, side by side, each
// on its wheels in its factory colour with its name and the cue line of its
// side profile: the 3x sheet of the review folder and the profile viewer.
#include "platform/os_image.h"

#include <string>
#include <vector>

namespace korvane::assetgen {

struct CarRef {
    int model;
    int source;  // content source of the drawing (0 main body, 1 the other car)
};

// The body canvas (220 x 70) with wheels, lamps and factory paint.
Image carOnWheels(int model, int source);
// Cars in columns at a whole-number scale with their names and cue lines.
Image profileSheet(const std::vector<CarRef>& cars, int scale, int columns);
// The 24 cars of the 3x review sheet: muscle cars, Japanese, European,
// supercars, trucks and microcars.
const std::vector<CarRef>& iconicCars();
// Reads "model" or "model:source" (source 0..2); false when it is neither.
bool parseCarRef(const std::string& text, CarRef& out);

} // namespace korvane::assetgen
