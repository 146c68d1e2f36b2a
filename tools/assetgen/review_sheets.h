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
bool writeReviewSheets(const AtlasBuild& atlas, const std::string& dir, std::vector<std::string>& written);

} // namespace korvane::assetgen
