/*
 * Looks up cosmetic items and rims by id, folds KELDORAVINE copies onto their main ids, and builds
 * the filtered, sorted id lists that the slot and rim menus show. slotEntries and rimEntries
 * produce those lists from the search text and sort direction. equipSlotEntry and equipRimEntry
 * rebuild the same list and refuse any id it does not hold, so a build only receives what the menu
 * could show. The rim id list is built once from rimRecords on first use and shared by every later
 * caller.
 */
#include "render/cosmetic_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/search_text.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cstdio>

namespace korvane {
namespace {

// KELDORAVINE copies that repeat a main item's name; every paint is one too.
constexpr std::array<int, 10> kSameNameItems{601044, 601049, 601051, 601119, 601172,
                                             601178, 603020, 603030, 603032, 608023};
// Subtracted to reach the main id, so copy 601044 maps to 101044.
constexpr int kKeldoravineItemOffset = 500000;

// KELDORAVINE rims that repeat a main rim; the main id is 190000 lower.
constexpr std::array<int, 37> kSameNameRims{
    200109, 200110, 200111, 200112, 200113, 200114, 200117, 200118, 200119, 200120,
    200121, 200122, 200123, 200124, 200125, 200129, 200130, 200131, 200132, 200133,
    200134, 200135, 200136, 200137, 200138, 200139, 200140, 200141, 200142, 200143,
    200144, 200145, 201040, 201041, 201622, 202209, 202210};
// Subtracted to reach the main rim, so 200109 maps to 10109; baseRimId does not check that the
// result exists.
constexpr int kKeldoravineRimOffset = 190000;

// Indexed by rim class number, so the entries follow the class numbering; class 0 is also the
// value rimEntries reads as no filter.
constexpr std::array<std::string_view, kRimClassCount> kRimClassLabels{
    "TOUTES", "OFFROAD", "TUNER", "MUSCLE", "DRAG", "LUXURY", "HYPER"};

// Indexed directly by cosmetic slot number through cosmeticSlotMenuLabel.
constexpr std::array<std::string_view, 16> kSlotMenuLabels{
    "PEINTURE", "HABILLAGES", "AILERON", "ACCESSOIRES DE TOIT",
    "KITS CARROSSERIE", "PARE-CHOCS AVANT", "PARE-CHOCS ARRIÈRE", "BAS DE CAISSE",
    "FREINS VISUELS", "SIÈGES", "CROCHETS DE REMORQUAGE", "ÉCROUS",
    "VITRES", "PHARES", "FEUX ARRIÈRE", "COULEUR DES PHARES"};

// Case and accents do not count: "modele" finds "Modèle".
bool matches(std::string_view haystack, const std::string& foldedSearch) {
    // The caller folds the search once and the haystack is folded on every call; an empty folded
    // search matches everything.
    return foldedSearch.empty() || foldForSearch(haystack).find(foldedSearch) != std::string::npos;
}

// Copies rim ids in rimRecords order, so rimList index i is the i-th record.
std::array<int, kRimCount> makeRimList() {
    std::array<int, kRimCount> ids{};
    const auto rims = rimRecords();
    for (int i = 0; i < kRimCount; ++i) ids[i] = rims[i].id;
    return ids;
}

} // namespace

// Built on first call as a function-local static and reused after that.
const std::array<int, kRimCount>& rimList() {
    static const std::array<int, kRimCount> list = makeRimList();
    return list;
}

// Linear scan; id 0 is the empty slot and returns null without scanning.
const CosmeticItem* itemById(int id) {
    if (id == 0) return nullptr;
    for (const CosmeticItem& item : cosmeticItems())
        if (item.id == id) return &item;
    return nullptr;
}

// Ids 600001 to 600108 and the listed same-name ids map down by the offset; any other id is its
// own base, and the menus show only ids that are their own base.
int baseItemId(int id) {
    if (id >= 600001 && id <= 600108) return id - kKeldoravineItemOffset;
    if (std::find(kSameNameItems.begin(), kSameNameItems.end(), id) != kSameNameItems.end())
        return id - kKeldoravineItemOffset;
    return id;
}

// A slot out of range, or an item whose own slot differs from the field it sits in, reads as
// empty.
const CosmeticItem* slotItem(const VehicleBuild& build, int slot) {
    if (slot < 0 || slot >= kCosmeticSlotCount) return nullptr;
    const CosmeticItem* item = itemById(build.cosmetic[slot]);
    return item && item->slot == slot ? item : nullptr;
}

int slotKind(const VehicleBuild& build, int slot) {
    const CosmeticItem* item = slotItem(build, slot);
    return item ? item->kind : 0;
}

// An item sitting in another slot's field is not fitted (the compositor draws
// nothing for it), so it does not weigh anything either.
double cosmeticWeightLb(const VehicleBuild& build) {
    double total = 0.0;
    for (int slot = 0; slot < kCosmeticSlotCount; ++slot)
        if (const CosmeticItem* item = slotItem(build, slot)) total += item->weight_delta_lb;
    return total;
}

// Binary search, so rimRecords must be sorted by ascending id.
const RimRecord* rimById(int id) {
    const auto rims = rimRecords();
    const auto it = std::lower_bound(rims.begin(), rims.end(), id,
                                     [](const RimRecord& r, int value) { return r.id < value; });
    return it != rims.end() && it->id == id ? &*it : nullptr;
}

int baseRimId(int id) {
    if (std::find(kSameNameRims.begin(), kSameNameRims.end(), id) != kSameNameRims.end())
        return id - kKeldoravineRimOffset;
    return id;
}

// These ids count as rims even though no record row holds them.
bool isLegacyRimId(int id) { return (id >= 8 && id <= 28) || id == 36 || id == 42; }

bool isRimId(int id) { return isLegacyRimId(id) || rimById(id) != nullptr; }

// The double modulo keeps a negative model in range: model -1 gives index kRimCount - 1, the last
// rim.
int trafficRimId(int model) {
    const int index = ((model % kRimCount) + kRimCount) % kRimCount;
    return rimList()[index];
}

// Needs rimClassPairs sorted by number; a number with no pair falls back to Tuner.
int rimClassOf(int number) {
    const auto pairs = rimClassPairs();
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), number,
                                     [](const RimClassPair& p, int value) { return p.number < value; });
    return it != pairs.end() && it->number == number ? it->rim_class : static_cast<int>(RimClass::Tuner);
}

// A copy takes its main rim's class, and an id with no record is Tuner.
int rimClassOfRim(int id) {
    const RimRecord* rim = rimById(baseRimId(id));
    return rim ? rimClassOf(rim->number) : static_cast<int>(RimClass::Tuner);
}

std::string_view rimClassLabel(int rimClass) {
    return rimClass >= 0 && rimClass < kRimClassCount ? kRimClassLabels[rimClass] : "?";
}

// Bits are tested in this order, so a mask holding several sources reports the first one that
// matches; a mask with none of them gives "CRÉATION PC".
std::string_view cosmeticSourceLabel(int sourceMask) {
    if (sourceMask & SourceMask::Original) return "ORIGINAL";
    if (sourceMask & (SourceMask::Vornick | SourceMask::VornickEngines)) return "VORNICK";
    if (sourceMask & SourceMask::Keldoravine) return "KELDORAVINE";
    return "CRÉATION PC";
}

std::string_view cosmeticSlotMenuLabel(int slot) {
    return slot >= 0 && slot < kCosmeticSlotCount ? kSlotMenuLabels[slot] : "?";
}

// Text matched is name plus source label, so searching "VORNICK" finds every item from that
// source.
std::vector<int> slotEntries(int slot, std::string_view search, bool descending) {
    const std::string needle = foldForSearch(search);
    std::vector<const CosmeticItem*> items;
    for (const CosmeticItem& item : cosmeticItems()) {
        // Skips items of other slots and KELDORAVINE copies.
        if (item.slot != slot || baseItemId(item.id) != item.id) continue;
        std::string text(item.name);
        text += ' ';
        text += cosmeticSourceLabel(item.source_mask);
        if (matches(text, needle)) items.push_back(&item);
    }
    // Equal names keep catalogue order in both directions.
    std::stable_sort(items.begin(), items.end(), [descending](const CosmeticItem* a, const CosmeticItem* b) {
        return descending ? b->name < a->name : a->name < b->name;
    });
    std::vector<int> ids;
    ids.reserve(items.size() + 1);
    // The empty entry (id 0) leads the list only when the raw search is empty, so any search text
    // hides it.
    if (search.empty()) ids.push_back(0);
    for (const CosmeticItem* item : items) ids.push_back(item->id);
    return ids;
}

// Matched text also carries the class label, so searching "DRAG" finds that class; this list has
// no empty entry.
std::vector<int> rimEntries(int classFilter, std::string_view search, bool descending) {
    struct Entry {
        int id;
        int rim_class;
        std::string_view name;
    };
    const std::string needle = foldForSearch(search);
    std::vector<Entry> entries;
    for (const RimRecord& rim : rimRecords()) {
        if (baseRimId(rim.id) != rim.id) continue;
        const int rimClass = rimClassOfRim(rim.id);
        if (classFilter != 0 && rimClass != classFilter) continue;
        std::string text(rim.name);
        text += ' ';
        text += cosmeticSourceLabel(rim.source_mask);
        text += ' ';
        text += rimClassLabel(rimClass);
        if (matches(text, needle)) entries.push_back({rim.id, rimClass, rim.name});
    }
    std::stable_sort(entries.begin(), entries.end(), [descending](const Entry& a, const Entry& b) {
        // Classes stay in ascending order in both directions; only names within a class reverse.
        if (a.rim_class != b.rim_class) return a.rim_class < b.rim_class;
        return descending ? b.name < a.name : a.name < b.name;
    });
    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const Entry& e : entries) ids.push_back(e.id);
    return ids;
}

std::string entryName(ListKind kind, int id) {
    switch (kind) {
    case ListKind::CosmeticSlot:
        if (const CosmeticItem* item = itemById(id)) return std::string(item->name);
        return std::string(kBaseConfigurationText);
    case ListKind::Rim: {
        if (const RimRecord* rim = rimById(id)) return std::string(rim->name);
        char text[32];
        // A legacy rim shows one above its id: id 8 reads "JANTE 09".
        std::snprintf(text, sizeof text, "JANTE %02i", id + 1);
        return text;
    }
    case ListKind::PerformancePart:
        if (id == 0) return std::string(kBaseConfigurationText);
        if (const PartRecord* part = partById(id)) return std::string(part->name);
        // An id no row holds reads as the empty entry rather than as a blank card.
        return std::string(kBaseConfigurationText);
    }
    return std::string(kBaseConfigurationText);
}

// Fails without changing the build when the id is not a rim; rear_rim -1 means the rear follows
// rim.
bool setRim(VehicleBuild& build, int id, int mode) {
    if (!isRimId(id)) return false;
    switch (static_cast<RimAxleMode>(mode)) {
    case RimAxleMode::Both:
        build.rim = id;
        build.rear_rim = -1;
        break;
    case RimAxleMode::FrontOnly:
        // The rear wheel keeps the look it had while both axles shared one rim.
        if (build.rear_rim < 0) build.rear_rim = build.rim;
        build.rim = id;
        break;
    case RimAxleMode::RearOnly:
        // Leaves the front rim as it is.
        build.rear_rim = id;
        break;
    default:
        // An unknown mode sets the front only and leaves rear_rim untouched.
        build.rim = id;
        break;
    }
    return true;
}

EquipResult equipSlotEntry(VehicleBuild& build, int slot, std::string_view search, bool descending, int id,
                           bool supported) {
    // The list is rebuilt with the same search and order, so ids that are copies, belong to
    // another slot or are filtered out are refused.
    if (slot < 0 || slot >= kCosmeticSlotCount) return EquipResult::NotListed;
    const std::vector<int> shown = slotEntries(slot, search, descending);
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) return EquipResult::NotListed;
    // Checked after listing, so an unsupported id that is listed reports Unsupported and leaves
    // the build unchanged.
    if (!supported) return EquipResult::Unsupported;
    build.cosmetic[slot] = id;
    return EquipResult::Equipped;
}

EquipResult equipRimEntry(VehicleBuild& build, int classFilter, std::string_view search, bool descending, int id,
                          int mode) {
    const std::vector<int> shown = rimEntries(classFilter, search, descending);
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) return EquipResult::NotListed;
    // Every listed id comes from rimRecords and so passes isRimId, which means setRim cannot fail
    // here.
    setRim(build, id, mode);
    return EquipResult::Equipped;
}

std::string_view toggleRollCage(VehicleBuild& build) {
    // Flips the flag and returns the label for the new state.
    build.roll_cage = !build.roll_cage;
    return build.roll_cage ? "ARCEAU ÉQUIPÉ" : "ARCEAU RETIRÉ";
}

std::string_view toggleHeadlights(VehicleBuild& build) {
    build.headlights = !build.headlights;
    return build.headlights ? "PHARES ALLUMÉS" : "PHARES ÉTEINTS";
}

} // namespace korvane
