#pragma once
// Named builds in the folder `cars`: car-<n>.ini, n from 1 to 9999.
#include "storage/vehicle_build.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

inline constexpr int kMaxSavedConfigurations = 9999;
inline constexpr const char* kDefaultConfigurationName = "Ma voiture";

struct SavedConfiguration {
    std::int32_t number = 0;
    VehicleBuild build;
};

std::string savedConfigurationPath(const std::string& carsFolder, int number);
// Number of a file name that is exactly "car-<n>.ini" (no leading zeros), else 0.
int savedConfigurationNumber(const std::string& fileName);
// Sorted by number; a missing folder gives an empty list.
std::vector<SavedConfiguration> listSavedConfigurations(const std::string& carsFolder);
bool writeSavedConfiguration(const std::string& carsFolder, int number, const VehicleBuild& build,
                             std::string& error);
// Smallest number whose file does not exist, 0 when all 9999 exist.
int nextFreeConfigurationNumber(const std::string& carsFolder);

} // namespace korvane
