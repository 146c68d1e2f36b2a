#pragma once
// Every performance part: the main table (swap, PC and catalogue engines,
// bolt-ons, kits, staged rows, KELDORAVINE variants) and one own-engine row
// per catalogued vehicle, with the fitting rules and the list ordering.
#include "vehicle/part_slot.h"

#include <span>
#include <string_view>

namespace korvane {

struct VehicleBuild;

inline constexpr int kMainPartCount = 524;
inline constexpr int kOwnEngineCount = 430;
inline constexpr int kOwnEngineFirstId = 30000;
inline constexpr int kOwnEngineLastId = 30429;
inline constexpr int kCatalogueEngineFirstId = 20000;
inline constexpr int kCatalogueEngineLastId = 20144;
inline constexpr int kPcEngineFirstId = 1501;
inline constexpr int kPcEngineLastId = 1515;
inline constexpr int kPartLevelCount = 6;

struct PartRecord {
    int id;
    int slot;              // PartSlot index
    std::string_view name; // UTF-8
    double value;          // meaning depends on the slot
    double weight_lb;
    double price;
    int sub_index;         // family, art, exhaust style, tyre sprite, drop index...
    int source_mask;       // SourceMask bits
    int art_source;        // -1: the build's own content source
};

// The 524 main rows, in catalogue order.
std::span<const PartRecord> mainPartTable();
// The 430 own-engine rows (30000 + catalogue index), built on first use.
std::span<const PartRecord> ownEngineTable();

// Row by id over both tables; nullptr when absent (0 included).
const PartRecord* partById(int id);

bool isCatalogueEngineId(int id);
bool isPcEngineId(int id);
bool isOwnEngineId(int id);

// Engine slot holds a catalogue engine whose stage range is electric.
bool isElectricBuild(const VehicleBuild& build);
// Whether the slot may hold a part with the build's current engine family.
bool slotAllowed(const VehicleBuild& build, int slot, bool check = true);
// Fits a part (or empties the slot with id 0); false leaves the build unchanged.
bool equipPart(VehicleBuild& build, int slot, int id);
// What fitting a gearbox part with this many gears does to the build's gear
// count, ten ratios and preset (equipPart calls it for slot 15).
void applyGearboxPartRatios(VehicleBuild& build, int gears);

// Higher is better within a slot.
double partScore(const PartRecord& row);
// 0 BASIC .. 5 CONTREBANDE.
int partLevel(const PartRecord& row);
std::string_view levelName(int level);
// Order of part lists: weaker first.
bool partBefore(const PartRecord& a, const PartRecord& b);
// "ORIGINAL", "VORNICK", "KELDORAVINE" or "CRÉATION PC".
std::string_view partSourceLabel(const PartRecord& row);

} // namespace korvane
