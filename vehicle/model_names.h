#pragma once
// The name of each body model, offered as the default name of a saved
// configuration. Content source 0 (VORNICK) reads a different name for the
// few models whose VORNICK body is another car.
#include "vehicle/vehicle_catalogue.h"

#include <array>
#include <span>
#include <string_view>

namespace korvane {

struct ModelNameException {
    int model;
    std::string_view name;  // UTF-8
};

// The 191 names by model number (used for every content source but 0 where
// an exception exists).
const std::array<std::string_view, kModelCount>& modelNames();
// The VORNICK (content source 0) names that replace the table's.
std::span<const ModelNameException> vornickModelNames();
// Name of a model for a build's content source; a model outside 0..190 uses
// model 0's name.
std::string_view modelName(int model, int contentSource);

} // namespace korvane
