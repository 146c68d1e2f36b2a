#pragma once
// Build files: profile.ini and vehicles/<catalogue id>.ini (format version 8).
#include "storage/storage_root.h"
#include "storage/vehicle_build.h"

#include <string>

namespace korvane {

inline constexpr int kBuildFileVersion = 8;
inline constexpr std::size_t kMaxSavedNameBytes = 48;

// Factory build of a catalogue row (index clamped to 0..429), factory-engine
// rule applied.
VehicleBuild makeFactoryBuild(int catalogueIndex);
bool isStockBuild(const VehicleBuild& build);
// Installs the stock engine on a stock build the first time it is seen;
// builds already initialised with factory_engine_id -1 are left alone.
void applyFactoryEngineRule(VehicleBuild& build);

// The writer's normalisation (gearbox and suspension validation, name rule).
VehicleBuild normaliseBuildForWrite(VehicleBuild build);
std::string writeBuildText(const VehicleBuild& build);
bool writeBuild(const std::string& path, const VehicleBuild& build, std::string& error);
// Never fails: missing or bad values fall back to defaults or limits (a file
// over kMaxPlayerFileBytes reads as missing).
VehicleBuild readBuild(const std::string& path, int modelCount);
VehicleBuild readBuildText(const std::string& text, int modelCount);

std::string carFilePath(const std::string& vehiclesFolder, const VehicleBuild& build);
bool saveCarFile(const std::string& vehiclesFolder, const VehicleBuild& build, std::string& error);
// On failure `build` is left unchanged.
bool loadCarFile(const std::string& vehiclesFolder, int catalogueIndex, VehicleBuild& build, std::string& error);

// profile.ini as start-up judges it. A healthy profile holds every key the
// writer writes and its vehicle_id line names the car its keys describe; a
// damaged one (cut short, emptied, binary, UTF-16, a digit changed) is not
// trusted to overwrite a car file, but its vehicle_id line may still say
// which car was active.
struct ProfileRead {
    bool present = false;  // something is there under the name
    bool healthy = false;
    bool legacy = false;   // written before identity lines: no vehicle_id, a car
    int named = -1;        // catalogue row of its vehicle_id line, -1: none
    VehicleBuild build;    // what the reader makes of it (defaults when unread)
    std::string problem;   // why it is neither healthy nor legacy, for the player
};
ProfileRead readProfile(const std::string& path);

// Start-up upgrade of the active car (owned, not in smoke mode): factory-engine
// rule, the one-time protected copy of profile.ini when the rule changed the
// build, then the car file and profile.ini. The error text is complete.
bool upgradeActiveProfile(const StorageRoot& root, VehicleBuild& active, std::string& error);

// First `limit` bytes of a UTF-8 text, never splitting a character.
std::string cutUtf8(const std::string& text, std::size_t limit);

} // namespace korvane
