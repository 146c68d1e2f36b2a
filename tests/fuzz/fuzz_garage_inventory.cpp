// garage-inventory.ini: read or refused with a reason; what is read is a
// valid garage that writes and reads back the same.
#include "fuzz_support.h"
#include "storage/garage_inventory.h"

#include <algorithm>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GarageInventory inventory;
    std::string error;
    // The input goes through a scratch file because readInventory reads from a path.
    if (!readInventory(fuzz::writeScratch("garage-inventory.ini", data, size), inventory, error)) {
        fuzz::require(!error.empty(), "a refusal has a reason");
        // A refused read must not leave cars partly filled.
        fuzz::require(inventory.cars.empty(), "a refusal leaves the inventory alone");
        return 0;
    }
    fuzz::require(inventory.cars.size() <= kGarageCapacity, "at most eight cars");
    // A sorted copy puts equal car numbers side by side, so adjacent_find finding nothing proves
    // there are no duplicates.
    std::vector<std::int32_t> sorted = inventory.cars;
    std::sort(sorted.begin(), sorted.end());
    fuzz::require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "no car twice");
    // The written text is read into a fresh inventory and compared whole with ==; error is reused
    // from the first read.
    const std::string text = inventoryText(inventory);
    GarageInventory again;
    fuzz::require(readInventory(fuzz::writeScratch("again.ini", reinterpret_cast<const std::uint8_t*>(text.data()),
                                                   text.size()),
                                again, error) &&
                      again == inventory,
                  "inventory reads back unchanged");
    return 0;
}
