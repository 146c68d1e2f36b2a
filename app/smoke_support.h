#pragma once
// Pure pieces of the smoke test's script: the scripted driving input and
// the fixed data its rows use.
#include "sim/drive.h"
#include "storage/vehicle_build.h"

#include <string>
#include <vector>

namespace korvane {

// The smoke test drives by script on every frame the free drive steps:
// throttle and automatic on, the brake for frames 260 to 266, nitrous from
// frame 235.
DriveInput smokeDriveInput(long long frame);

// The suspension settings of two builds are the same.
bool sameSuspension(const VehicleBuild& a, const VehicleBuild& b);

// The eighteen PC forced-induction assemblies, turbos and superchargers.
std::vector<int> pcInductionKits();

// The keys a version 8 build file and the settings file hold, listed here
// from their formats rather than taken from the writers, so a writer that
// drops one is caught.
const std::vector<std::string>& buildFileKeys();
const std::vector<std::string>& settingsFileKeys();

// Whether the text holds a "key=" line for every key.
bool holdsEveryKey(const std::string& text, const std::vector<std::string>& keys);

} // namespace korvane
