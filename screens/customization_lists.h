#pragma once
// The customization screen without its window: the part groups and their
// tabs, the lists the picker shows (a cosmetic slot, the rims, one part
// channel), what the highlighted entry does to a copy of the build, and the
// figures and texts of the statistics panel.
#include "platform/types.h"
#include "render/cosmetic_catalogue.h"
#include "render/sprite_tables.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/wheel_geometry.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int kPickerCardsPerPage = 6;
inline constexpr std::size_t kCustomizationSearchBytes = 40;
inline constexpr int kPartGroupCount = 9;  // 0..8; 6 stands for "a cosmetic list is open"
inline constexpr int kCosmeticListGroup = 6;
inline constexpr int kBottomGroupCount = 6;  // groups 0..5 have a tab, a card and an F-key
inline constexpr int kBackdropCount = 5;
inline constexpr double kDoubleClickSeconds = 0.3;
inline constexpr int kTyreSmokeGroup = 1;
inline constexpr int kTyreSmokeChannel = 10;

inline constexpr std::string_view kNoEntryText = "Aucune pièce trouvée.";
inline constexpr std::string_view kMaxPreparationText = "PRÉPA MAX ENREGISTRÉE";
inline constexpr std::string_view kStockPartsText = "PIÈCES D'ORIGINE";

// What a tab of a part group opens.
enum class TabTarget { Channel, RimList, Group, TransmissionScreen };

struct GroupTab {
    std::string_view label;
    TabTarget target;
    int value;  // channel (part slot) or group number; unused otherwise
};

struct PartGroup {
    std::string_view title;
    int default_channel;
    std::span<const GroupTab> tabs;
};

// Group 0..5, 7 or 8; nullptr for 6 and anything outside 0..8.
const PartGroup* partGroup(int group);
// Title shown for a group: "PNEUS" for group 1 in tyre-smoke mode.
std::string_view partGroupTitle(int group, bool tyreSmoke);
// The tabs drawn above a group's picker: reduced when the garage opened the
// screen (group 0 without "ÉLECTRIQUE", group 4 without "BOÎTES", tyre-smoke
// mode with "PNEUS" alone).
std::vector<GroupTab> pickerTabs(int group, bool fromGarage, bool tyreSmoke);
// Bottom tabs "F1 MOTEUR" .. "F6 PIÈCES" of groups 0..5.
std::string_view groupTabLabel(int group);
// Name shown above a cosmetic slot list ("PEINTURE", "LIVRÉES", ...).
std::string_view cosmeticSlotName(int slot);

// The KELDORAVINE part copies that repeat a main part (69026 -> 9026, ...)
// map to the main id; every other id is unchanged.
int basePartId(int id);
// One part channel's list: 0 first (when the search is empty or matches
// "CONFIGURATION DE BASE"), then the channel's rows without the copies above,
// matching the search, in partBefore order (reversed when descending).
std::vector<int> partEntries(int channel, std::string_view search, bool descending);

// Everything a list depends on; equal keys give equal lists.
struct EntryListKey {
    ListKind kind = ListKind::PerformancePart;
    int slot = 0;       // cosmetic slot
    int channel = 0;    // part slot
    int rim_class = 0;  // RimClass filter
    std::string search;
    bool descending = false;

    bool operator==(const EntryListKey&) const = default;
};
std::vector<int> listEntries(const EntryListKey& key);

// The list of the last key asked for, built again only when the key changes.
class EntryListCache {
public:
    const std::vector<int>& entries(const EntryListKey& key);
    int builds() const { return builds_; }

private:
    EntryListKey key_;
    std::vector<int> ids_;
    bool valid_ = false;
    int builds_ = 0;
};

// Pages of six cards; never fewer than one.
int pickerPageCount(std::size_t count);
// Position of id in the list, -1 when absent.
int entryIndex(const std::vector<int>& entries, int id);

// Colour of a part level 0..5 (clamped).
Color partLevelColour(int level);
// Origin shown under an entry's name: "ORIGINAL" for the empty entry.
std::string entrySourceLabel(ListKind kind, int id);

// The entry of a list that the build has fitted now: the base id of the
// slot's item, the rim of the axle mode's wheel, the channel's part (copies
// mapped to their main id).
int equippedEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode);
// Whether selecting id would change nothing. With both axles chosen a rim is
// only "equipped" when it is on both wheels.
bool isEquippedEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode, int id);

// Whether the build refuses the entry: a part its engine family may not
// take in that channel, an item its model has no art for. Rims and the
// empty entry of a slot are never refused.
bool entryRefused(const VehicleBuild& build, ListKind kind, int slot, int channel, int id);

// The build with id fitted the way equipping would: setRim with the axle
// mode, the item in the slot, or the part through equipPart (a part that
// does not fit changes nothing).
VehicleBuild fitEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode, int id);

// The preview's drivetrain, derived again only when the build differs from
// the last one.
class PreviewSpecCache {
public:
    const DrivetrainSpec& specFor(const VehicleBuild& build);
    int derivations() const { return derivations_; }

private:
    VehicleBuild build_;
    DrivetrainSpec spec_;
    bool valid_ = false;
    int derivations_ = 0;
};

// Top speed in the last gear at the redline, km/h.
double theoreticalTopSpeedKmh(const DrivetrainSpec& spec);
// "FWD", "RWD", "AWD".
std::string_view driveLayoutCode(int layout);

struct StatisticRow {
    std::string_view label;
    std::string value;
};
inline constexpr int kStatisticRowCount = 6;
std::array<StatisticRow, kStatisticRowCount> statisticRows(const DrivetrainSpec& spec);
// "GAIN : %+.0f HP".
std::string gainText(double previewHp, double activeHp);

// The picker's equip button: "ÉQUIPÉ" (disabled) on the fitted entry,
// "RETIRER" on the empty entry of a slot or part list, else "ÉQUIPER";
// enabled only for a listed entry the build accepts.
struct EquipButton {
    std::string_view label;
    bool enabled = false;
};
EquipButton equipButton(ListKind kind, bool listEmpty, bool listed, bool equipped, int id, bool accepted);

// Line under the gain when the entry is neither refused nor a partial kit:
// gearbox, clutch, brake or induction-kit figures, else whether the entry
// is the fitted one.
std::string detailLine(ListKind kind, int channel, int id, const DrivetrainSpec& preview, bool equipped);

// The garage engine's line: "G : DÉMARRER | Z : GAZ" when stopped, "G :
// COUPER | Z : GAZ | 3200 RPM" (and " | RUPTEUR" on the limiter) while it
// runs. A key is named only while it works: G not while a search takes the
// keys, Z not while an open list holds the throttle shut.
std::string garageEngineLine(bool running, double rpm, bool limiter, bool startKey, bool throttleKey);

// The icon a part card shows: by channel, and for engines by their layout
// (flat, rotary and electric engines have their own, V engines the family
// icon of their cylinder count); fuel, battery, the electric system, motor
// and overboost, gearboxes, clutches, brakes and differentials each have
// their own in the common table.
struct PartIconChoice {
    PartIconGroup group = PartIconGroup::Common;
    int index = 0;
    bool operator==(const PartIconChoice&) const = default;
};
PartIconChoice partIconFor(int channel, int id);
// The layout an engine part is built as ("F4", "V8", "Wankel",
// "Électrique"...): from its stage range, the catalogue engine a car's own
// engine follows, or a PC engine's name; empty when none says.
std::string_view engineLayout(int id);

// The smoke preview of the tyre list: puffs trailing behind a rear wheel
// whose contact point is (wheelX, groundY), scaled like the car.
struct SmokePuff {
    Rect rect;
    int variant = 0;  // smoke sprite 0 or 1
    float opacity = 1;
};
std::vector<SmokePuff> tyreSmokePuffs(float wheelX, float groundY, float scale);

// Where App::drawCar puts a car so its wheels and visible pixels fit a box
// of boxW x boxH whose bottom centre is (centreX, bottomY); alphaBorder is
// the single texture's border in car-canvas pixels.
struct CarFit {
    float x = 0;
    float y = 0;
    float scale = 1;
};
CarFit fitCarInBox(const WheelGeometry& wheels, Rect alphaBorder, double heightOffset, float boxW, float boxH,
                   float centreX, float bottomY, float maxScale);

} // namespace korvane
