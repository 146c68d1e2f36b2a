#pragma once
// Everything that changes how a car looks: the items of the sixteen cosmetic
// slots, the rim table with its style classes, and the lists and equip rules
// the customization screens build on them.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct VehicleBuild;

inline constexpr int kCosmeticItemCount = 735;
inline constexpr int kRimCount = 567;
inline constexpr int kMainRimCount = 521;
inline constexpr int kRimClassPairCount = 521;
inline constexpr int kRimClassCount = 7;  // 0 TOUTES (filter only) .. 6 HYPER
inline constexpr int kDefaultRimId = 8;

// Slot number = index of the item id in VehicleBuild::cosmetic.
enum class CosmeticSlot : int {
    Paint = 0,
    Livery = 1,
    Wing = 2,
    RoofItem = 3,
    BodyKit = 4,
    FrontBumper = 5,
    RearBumper = 6,
    SideSkirt = 7,
    Brakes = 8,
    Seat = 9,
    FrontAccessory = 10,
    LugNuts = 11,
    WindowTint = 12,
    HeadlightTint = 13,
    TaillightTint = 14,
    HeadlightBulb = 15,
};

struct CosmeticItem {
    int id;                  // prefix * 100000 + slot * 1000 + kind
    int slot;                // CosmeticSlot
    int kind;                // style number within the slot, keys the sprite tables
    std::string_view name;   // UTF-8
    double weight_delta_lb;  // 5 for paints, -50..-120 for seats, else 0
    int source_mask;         // SourceMask bits
    int art_source;          // ContentSource copy that draws it; -1: the car's own
};

struct RimRecord {
    int id;            // as stored in rim / rear_rim
    int number;        // id mod 10000 (main), id - 200000 (KELDORAVINE)
    int sprite_index;  // row of the rim sprite and overlay-pair tables, 0..520
    std::string_view name;
    int source_mask;
    int art_source;
};

struct RimClassPair {
    int number;
    int rim_class;
};

enum class RimClass : int { All = 0, Offroad = 1, Tuner = 2, Muscle = 3, Drag = 4, Luxury = 5, Hyper = 6 };
enum class RimAxleMode : int { Both = 0, FrontOnly = 1, RearOnly = 2 };
// What a customization list holds.
enum class ListKind : int { CosmeticSlot = 0, Rim = 1, PerformancePart = 2 };

// The tables, in catalogue order (rims and class pairs are also sorted by id / number).
std::span<const CosmeticItem, kCosmeticItemCount> cosmeticItems();
std::span<const RimRecord, kRimCount> rimRecords();
std::span<const RimClassPair, kRimClassPairCount> rimClassPairs();
// The 567 rim ids in table order, for membership tests and traffic rims.
const std::array<int, kRimCount>& rimList();

// Item by id; nullptr when absent (0 is never an item).
const CosmeticItem* itemById(int id);
// Main id of a same-name KELDORAVINE copy; every other id unchanged.
int baseItemId(int id);
// Item held by a build's slot when it belongs to that slot, else nullptr.
const CosmeticItem* slotItem(const VehicleBuild& build, int slot);
// Kind of slotItem, 0 when nothing valid is fitted.
int slotKind(const VehicleBuild& build, int slot);
// Sum of the weight deltas of the items fitted in their own slots, pounds.
double cosmeticWeightLb(const VehicleBuild& build);

const RimRecord* rimById(int id);
int baseRimId(int id);
// 8..28, 36 and 42: older rims drawn from the legacy table.
bool isLegacyRimId(int id);
// A rim record id or a legacy rim id.
bool isRimId(int id);
// Rim of a traffic car: entry (model mod 567) of the rim list.
int trafficRimId(int model);
// Class of a rim number; 2 (TUNER) when the number has no pair.
int rimClassOf(int number);
// Class of a rim id through its base rim's number; 2 for legacy or unknown ids.
int rimClassOfRim(int id);
// "TOUTES", "OFFROAD", ... "HYPER"; "?" outside 0..6.
std::string_view rimClassLabel(int rimClass);

// Mask-only origin rule shared by items and rims.
std::string_view cosmeticSourceLabel(int sourceMask);
// Menu label of a cosmetic slot; "?" outside 0..15.
std::string_view cosmeticSlotMenuLabel(int slot);

// Ids offered for a slot: 0 first when the search is empty, then the slot's
// items (same-name copies excluded) matching the search, sorted by name.
std::vector<int> slotEntries(int slot, std::string_view search, bool descending);
// Rim ids offered: by class, then by name; classFilter 0 keeps every class.
std::vector<int> rimEntries(int classFilter, std::string_view search, bool descending);
// Display name of a list entry.
std::string entryName(ListKind kind, int id);

// Equips a rim on the axles of mode (RimAxleMode); false and no change for an unknown id.
bool setRim(VehicleBuild& build, int id, int mode);

// Outcome of equipping the selected entry of a list.
enum class EquipResult : int { NotListed = 0, Unsupported = 1, Equipped = 2 };
// Slot list: `supported` is the art check of the item for the build's model.
EquipResult equipSlotEntry(VehicleBuild& build, int slot, std::string_view search, bool descending, int id,
                           bool supported);
EquipResult equipRimEntry(VehicleBuild& build, int classFilter, std::string_view search, bool descending, int id,
                          int mode);
// Flip the switch and return the status message to show.
std::string_view toggleRollCage(VehicleBuild& build);
std::string_view toggleHeadlights(VehicleBuild& build);

inline constexpr std::string_view kBaseConfigurationText = "CONFIGURATION DE BASE";
inline constexpr std::string_view kNoVariantText = "Pièce sans variante pour cette voiture.";
inline constexpr std::string_view kIncompatiblePartText = "Pièce incompatible avec cette motorisation.";
inline constexpr std::string_view kEquippedText = "ÉQUIPEMENT ENREGISTRÉ";

} // namespace korvane
