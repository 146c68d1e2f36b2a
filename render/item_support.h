#pragma once
// Whether a build's model has art for a cosmetic item.
#include "storage/vehicle_build.h"

namespace korvane {

struct ItemSupport {
    bool supported = true;
    bool partial = false;  // a full kit with only some of its pieces for the model

    bool operator==(const ItemSupport&) const = default;
};

// Unknown ids (0 included) and slots without per-model art are supported.
ItemSupport itemSupport(const VehicleBuild& build, int id);

} // namespace korvane
