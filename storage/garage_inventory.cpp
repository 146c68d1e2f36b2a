/*
 * Keeps the garage inventory, an ordered list of distinct catalogue rows, and stores it as a
 * version=1 line followed by vehicle=<catalogue id> lines. addToInventory rejects unknown rows,
 * duplicates and a full garage. readInventory uses it for each line, and inventoryFromCarFiles
 * uses it for the active car. writeInventory repeats these checks on the whole list, then writes a
 * pending file, backs up the old one and replaces it. inventoryFromCarFiles builds an inventory
 * from the active car and the newest car files.
 */
#include "storage/garage_inventory.h"

#include "storage/file_read.h"
#include "storage/safe_write.h"
#include "storage/system_cause.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace korvane {

bool GarageInventory::owns(int catalogueIndex) const
{
    return std::find(cars.begin(), cars.end(), catalogueIndex) != cars.end();
}

int catalogueIndexOfId(const std::string& id)
{
    // Built on the first call from each catalogue row. emplace keeps the first row if two rows
    // share an id.
    static const std::unordered_map<std::string, int> byId = [] {
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < kVehicleCount; ++i) map.emplace(std::string(vehicleRecord(i).id), i);
        return map;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? -1 : it->second;
}

bool addToInventory(GarageInventory& inventory, int catalogueIndex, std::string& error)
{
    // Negative indices stand for unknown identifiers: refused like those above 429.
    if (catalogueIndex < 0 || catalogueIndex >= kVehicleCount) {
        error = "Voiture inconnue.";
        return false;
    }
    if (inventory.owns(catalogueIndex)) {
        error = "Cette voiture est déjà dans votre garage.";
        return false;
    }
    // The duplicate test runs first, so a car already owned is reported as owned even when the
    // garage is full.
    if (inventory.cars.size() >= kGarageCapacity) {
        error = "Garage plein : retirez une voiture pour libérer une place (8 maximum).";
        return false;
    }
    inventory.cars.push_back(catalogueIndex);
    return true;
}

bool readInventory(const std::string& path, GarageInventory& inventory, std::string& error)
{
    // Read whole within the per-user bound: a huge file is refused before
    // it takes any memory, a folder or a pipe under the name is not read.
    std::string bytes;
    int errorNumber = 0;
    switch (readBoundedFile(path, kMaxPlayerFileBytes, bytes, &errorNumber)) {
    case ReadStatus::Read: break;
    case ReadStatus::TooLarge:
        error = std::string("Inventaire trop volumineux (plus de ") + kMaxPlayerFileText + ") ; fichier conservé.";
        return false;
    case ReadStatus::NotAFile:
        error = "Lecture de l'inventaire impossible : ce n'est pas un fichier.";
        return false;
    // A missing inventory fails the same way as a read error, with its errno as the cause.
    case ReadStatus::Missing:
    case ReadStatus::Failed:
        error = withCause("Lecture de l'inventaire impossible", errorNumber);
        return false;
    }
    // Parsing fills a separate inventory, so any error leaves the caller's inventory untouched.
    GarageInventory read;
    bool versionSeen = false;
    const std::string prefix = "vehicle=";
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The version line must match exactly; its position in the file does not matter.
        if (line == "version=1") {
            versionSeen = true;
        } else if (line.compare(0, prefix.size(), prefix) == 0) {
            // An unknown id (−1), a duplicate or a car over capacity rejects the whole file, with
            // addToInventory's message.
            if (!addToInventory(read, catalogueIndexOfId(line.substr(prefix.size())), error)) return false;
        } else {
            error = "Format de l'inventaire inconnu ; fichier conservé.";
            return false;
        }
    }
    if (!versionSeen) {
        error = "Inventaire incomplet ; fichier conservé.";
        return false;
    }
    inventory = std::move(read);
    return true;
}

std::string inventoryText(const GarageInventory& inventory)
{
    std::string text = "version=1\n";
    for (int index : inventory.cars) {
        text += "vehicle=";
        text += vehicleRecord(index).id;
        text += '\n';
    }
    return text;
}

bool writeInventory(const std::string& path, const GarageInventory& inventory, std::string& error)
{
    if (inventory.cars.size() > kGarageCapacity) {
        error = "Le garage dépasse huit places.";
        return false;
    }
    // Each index must be in range and must not appear earlier in the list.
    for (std::size_t i = 0; i < inventory.cars.size(); ++i) {
        const int index = inventory.cars[i];
        if (index < 0 || index >= kVehicleCount ||
            std::find(inventory.cars.begin(), inventory.cars.begin() + static_cast<long>(i), index) !=
                inventory.cars.begin() + static_cast<long>(i)) {
            error = "Inventaire du garage invalide.";
            return false;
        }
    }
    if (!createParentFolder(path, error)) return false;
    const std::string pending = path + ".pending";
    int errorNumber = 0;
    // The new text goes to the .pending file first, so a failed write leaves the current file
    // untouched.
    if (writeBytes(pending, inventoryText(inventory), &errorNumber) != WriteOutcome::Written) {
        error = withCause("Écriture de l'inventaire impossible", errorNumber);
        return false;
    }
    // The old file is backed up before being replaced by the pending one.
    if (!backupFile(path, error)) return false;
    return replaceFile(pending, path, error);
}

GarageInventory inventoryFromCarFiles(const std::string& vehiclesFolder, int activeCatalogueIndex)
{
    GarageInventory inventory;
    std::string ignored;
    // The active car goes first when its index is valid; an invalid index is silently skipped.
    addToInventory(inventory, activeCatalogueIndex, ignored);

    struct CarFile {
        fs::file_time_type time;
        std::string path;
        int index;
    };
    std::vector<CarFile> files;
    std::error_code ec;
    // An error while listing the folder ends the scan quietly, and the inventory keeps whatever it
    // has by then.
    for (fs::directory_iterator it(vehiclesFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code fileEc;
        // Only regular .ini files whose stem is a catalogue id and whose write time can be read
        // are kept.
        if (!fs::is_regular_file(p, fileEc) || p.extension() != ".ini") continue;
        const int index = catalogueIndexOfId(p.stem().string());
        if (index < 0) continue;
        const auto time = fs::last_write_time(p, fileEc);
        if (fileEc) continue;
        files.push_back({time, p.string(), index});
    }
    // Newest first; equal times fall back to path order, so the result does not depend on listing
    // order.
    std::sort(files.begin(), files.end(), [](const CarFile& a, const CarFile& b) {
        if (a.time != b.time) return a.time > b.time;
        return a.path < b.path;
    });
    for (const CarFile& f : files) {
        if (inventory.cars.size() >= kGarageCapacity) break;
        // The active car's own file is skipped as a duplicate, and the scan stops at capacity.
        if (!inventory.owns(f.index)) inventory.cars.push_back(f.index);
    }
    return inventory;
}

} // namespace korvane
