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
    bool read = true;     // build holds the file's content (the screen reads a page at a time)
    std::string problem;  // why the file was refused (too large, not a file...), empty when read
};

std::string savedConfigurationPath(const std::string& carsFolder, int number);
// Number of a file name that is exactly "car-<n>.ini" (no leading zeros), else 0.
int savedConfigurationNumber(const std::string& fileName);
// Sorted by number; a missing folder gives an empty list. Reads every file.
std::vector<SavedConfiguration> listSavedConfigurations(const std::string& carsFolder);
// The same list from the folder's names alone, no file opened: entries are
// unread until readSavedConfiguration fills them (a screen of thousands
// opens at once and reads only the page it shows).
std::vector<SavedConfiguration> listSavedConfigurationNames(const std::string& carsFolder);
// Reads an entry's file (within the per-user bound) when it is unread.
void readSavedConfiguration(const std::string& carsFolder, SavedConfiguration& entry);
bool writeSavedConfiguration(const std::string& carsFolder, int number, const VehicleBuild& build,
                             std::string& error);
// Smallest number whose file does not exist, 0 when all 9999 exist.
int nextFreeConfigurationNumber(const std::string& carsFolder);

} // namespace korvane
