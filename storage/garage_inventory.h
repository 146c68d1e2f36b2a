#pragma once
// garage-inventory.ini: the owned cars, in order of acquisition.
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

inline constexpr std::size_t kGarageCapacity = 8;

struct GarageInventory {
    std::vector<std::int32_t> cars;  // catalogue indices, no duplicates, at most 8

    bool owns(int catalogueIndex) const;
    bool operator==(const GarageInventory&) const = default;
};

// In-memory rule: unknown index, duplicate or full garage refused.
bool addToInventory(GarageInventory& inventory, int catalogueIndex, std::string& error);
bool readInventory(const std::string& path, GarageInventory& inventory, std::string& error);
std::string inventoryText(const GarageInventory& inventory);
bool writeInventory(const std::string& path, const GarageInventory& inventory, std::string& error);

// The list for a data folder that predates the inventory file: the active
// car, then the car files of `vehiclesFolder`, newest first.
GarageInventory inventoryFromCarFiles(const std::string& vehiclesFolder, int activeCatalogueIndex);

// Catalogue index of a catalogue identifier, or -1.
int catalogueIndexOfId(const std::string& id);

} // namespace korvane
