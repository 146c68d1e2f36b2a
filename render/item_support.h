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

// Whether switching the headlights changes the car's picture: the model
// draws them differently on and off, and no front kit with lights of its
// own (kinds 7, 11, 12) overrides the switch.
bool headlightSwitchShows(const VehicleBuild& build);

} // namespace korvane
