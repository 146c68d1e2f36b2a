#pragma once
// The catalogue rows themselves, kept apart from the lookup logic so that the
// data can be reviewed on its own.
#include "vehicle/vehicle_catalogue.h"

namespace korvane {

extern const std::array<VehicleRecord, kVehicleCount> kVehicleRows;

} // namespace korvane
