#pragma once
// Contact sheets of the generated art for people to look at (not game
// assets): every body per content source, kits and wings on a car,
// liveries, rims by class, tyres, exhaust tips and the small pieces.
#include "tools/assetgen/atlas_build.h"

#include <string>
#include <vector>

namespace korvane::assetgen {

// Writes the sheets as PNG files into dir; false when one cannot be written.
// Names of the written files are appended to written.
// Lines telling which bodies are drawn from a side profile (for
// coverage.txt): the counts, then the models with and without one.
std::vector<std::string> profileCoverage();

// The drawn length over the drawn height (road to roof, wheels included)
// of every body of the main copy and of the six other cars, against the real
// car's, from the body art as the game draws it.
struct RatioRow {
    int model;
    int source;
    double drawn;  // length / height on the canvas
    double real;   // length / height of the real car
};
std::vector<RatioRow> measureRatios();

bool writeReviewSheets(const AtlasBuild& atlas, const std::string& dir, std::vector<std::string>& written);

} // namespace korvane::assetgen
