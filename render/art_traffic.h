#pragma once
// How a free-drive traffic car is dressed: its model in a factory paint.
#include "storage/vehicle_build.h"

#include <span>

namespace korvane {

// Paint kinds (1..108) a car leaves the factory in, the common ones listed
// more than once so the road shows as many whites, greys and blacks as it
// does in life. Kind 1 is left out: it is the bare body's own blue.
std::span<const int> trafficPaintKinds();
// The paint kind (1..108) a model left the factory in: its showroom cards,
// its large preview until the player paints it, and its traffic cars.
int factoryPaintKind(int model, int contentSource);
// The build as shown before the player paints it: an empty paint slot
// takes the model's factory colour; a chosen paint is kept.
VehicleBuild inFactoryColour(VehicleBuild build);
// The paint kind of the traffic car in this slot (0..7) showing this model.
int trafficPaintKind(int model, int slot);
// A build that draws the traffic car: its model and the active content
// source, the traffic rim, its factory paint and nothing else fitted.
VehicleBuild trafficBuild(int model, int slot, int contentSource);

} // namespace korvane
