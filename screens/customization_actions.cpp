// What the customization screen does to the game: opening its lists,
// equipping the highlighted entry, the maximum and factory preparations,
// the roll cage and switching cars. Every change to the active car is saved
// at once, which also derives its drivetrain again for the road.
#include "app/app.h"

#include "render/item_support.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr int kEquipSound = 40;

} // namespace

EntryListKey App::customizationListKey() const
{
    const CustomizationState& c = customization_;
    EntryListKey key;
    key.kind = c.list_kind;
    key.slot = c.slot;
    key.channel = c.channel;
    key.rim_class = c.rim_class;
    key.search = c.search;
    key.descending = c.descending;
    return key;
}

const std::vector<int>& App::customizationEntries() { return customizationList_.entries(customizationListKey()); }

void App::selectCustomizationEntry(int index)
{
    const std::vector<int>& list = customizationEntries();
    if (list.empty()) {
        customization_.page = 0;
        return;
    }
    index = std::clamp(index, 0, int(list.size()) - 1);
    customization_.selection = list[std::size_t(index)];
    customization_.page = index / kPickerCardsPerPage;
}

void App::openCustomizationGroup(int group, int channel)
{
    CustomizationState& c = customization_;
    if (screen_ == Screen::Garage) {
        c.opened_from_garage = true;
        c.garage_group = group;
        c.garage_slot = -1;
        c.tyre_smoke = group == kTyreSmokeGroup && channel == kTyreSmokeChannel;
        c.rim_class = 0;
        statusLine_.clear();
        screen_ = Screen::Customization;
    } else if (c.opened_from_garage) {
        // Locked to the garage's one list.
        if (group != c.garage_group) return;
        if (c.tyre_smoke && channel != kTyreSmokeChannel) return;
    }
    const int g = std::clamp(group, 0, kPartGroupCount - 1);
    if (g == kCosmeticListGroup) {
        // Group 6 has no parts: it stands for the cosmetic lists.
        openCosmeticSlot(c.slot);
        return;
    }
    const bool rims = g == kTyreSmokeGroup && channel < 0;
    if (channel < 0 || channel >= kPartSlotCount) channel = partGroup(g)->default_channel;
    // A message about the last list is not about this one.
    statusLine_.clear();
    c.list_kind = rims ? ListKind::Rim : ListKind::PerformancePart;
    c.group = g;
    c.channel = channel;
    c.picker_open = true;
    if (rims) {
        const VehicleBuild& b = activeBuild_;
        const bool rear = c.rim_axle_mode == int(RimAxleMode::RearOnly) && b.rear_rim >= 0;
        c.selection = baseRimId(rear ? b.rear_rim : b.rim);
    } else {
        c.selection = basePartId(activeBuild_.part[std::size_t(channel)]);
    }
    c.search.clear();
    c.search_focus = false;
    c.replace_on_type = false;
    c.page = 0;
    const int index = entryIndex(customizationEntries(), c.selection);
    selectCustomizationEntry(std::max(index, 0));
}

void App::openCosmeticSlot(int slot)
{
    CustomizationState& c = customization_;
    slot = ((slot % kCosmeticSlotCount) + kCosmeticSlotCount) % kCosmeticSlotCount;
    if (screen_ == Screen::Garage) {
        c.opened_from_garage = true;
        c.garage_group = -1;
        c.garage_slot = slot;
        c.tyre_smoke = false;
        c.rim_class = 0;
        statusLine_.clear();
        screen_ = Screen::Customization;
    } else if (c.opened_from_garage && slot != c.garage_slot) {
        return;
    }
    statusLine_.clear();
    c.list_kind = ListKind::CosmeticSlot;
    c.slot = slot;
    c.group = kCosmeticListGroup;
    c.picker_open = true;
    c.search.clear();
    c.search_focus = false;
    c.replace_on_type = false;
    c.page = 0;
    c.selection = baseItemId(activeBuild_.cosmetic[std::size_t(slot)]);
    const int index = entryIndex(customizationEntries(), c.selection);
    selectCustomizationEntry(std::max(index, 0));
}

void App::reopenCustomizationList()
{
    const CustomizationState& c = customization_;
    switch (c.list_kind) {
    case ListKind::CosmeticSlot: openCosmeticSlot(c.slot); break;
    case ListKind::Rim: openCustomizationGroup(kTyreSmokeGroup, -1); break;
    case ListKind::PerformancePart: openCustomizationGroup(c.group, c.channel); break;
    }
}

void App::returnToGarageFromCustomization()
{
    customization_.opened_from_garage = false;
    customization_.picker_open = false;
    customization_.search_focus = false;
    // The list's messages belong to it ("ÉQUIPEMENT ENREGISTRÉ"): the garage
    // opens without them, by the button as by Escape.
    statusLine_.clear();
    screen_ = Screen::Garage;
}

void App::equipCustomizationSelection()
{
    CustomizationState& c = customization_;
    if (!c.picker_open) return;
    const int id = c.selection;
    switch (c.list_kind) {
    case ListKind::CosmeticSlot: {
        const bool supported = itemSupport(activeBuild_, id).supported;
        const EquipResult r = equipSlotEntry(activeBuild_, c.slot, c.search, c.descending, id, supported);
        if (r == EquipResult::NotListed) return;
        if (r == EquipResult::Unsupported) {
            statusLine_.fail(std::string(kNoVariantText));
            return;
        }
        break;
    }
    case ListKind::Rim:
        if (equipRimEntry(activeBuild_, c.rim_class, c.search, c.descending, id, c.rim_axle_mode) !=
            EquipResult::Equipped)
            return;
        break;
    case ListKind::PerformancePart:
        if (entryIndex(customizationEntries(), id) < 0) return;
        if (!equipPart(activeBuild_, c.channel, id)) {
            statusLine_.fail(std::string(kIncompatiblePartText));
            return;
        }
        break;
    }
    // A car file that could not be written is said as such, never as saved.
    if (!saveActiveCar()) return;
    playSound(kEquipSound, 0.5);
    statusLine_.succeed(std::string(kEquippedText));
}

EquipButton App::customizationEquipButton()
{
    const CustomizationState& c = customization_;
    const std::vector<int>& list = customizationEntries();
    const int id = c.selection;
    const bool listed = entryIndex(list, id) >= 0;
    const bool equipped = isEquippedEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, id);
    bool accepted = true;
    if (c.list_kind == ListKind::PerformancePart) accepted = slotAllowed(activeBuild_, c.channel, id != 0);
    else if (c.list_kind == ListKind::CosmeticSlot) accepted = itemSupport(activeBuild_, id).supported;
    return equipButton(c.list_kind, list.empty(), listed, equipped, id, accepted);
}

void App::prepareMaxBuild()
{
    maxOutBuild(activeBuild_);
    // The list first (opening it clears the line), then the save, whose
    // failure must stay said.
    openCustomizationGroup(0, -1);
    customization_.descending = true;
    customization_.page = 0;
    if (saveActiveCar()) statusLine_.succeed(std::string(kMaxPreparationText));
}

void App::restoreStockParts()
{
    VehicleBuild& b = activeBuild_;
    b.part.fill(0);
    equipPart(b, int(PartSlot::Engine), vehicleRecord(catalogueIndexOf(b)).stock_engine_id);
    b.factory_initialized = true;
    b.factory_engine_id = b.partIn(PartSlot::Engine);
    b.sound_on = -1;
    b.sound_off = -1;
    b.bov = -1;
    if (customization_.picker_open) reopenCustomizationList();
    if (saveActiveCar()) statusLine_.succeed(std::string(kStockPartsText));
}

void App::switchCustomizationCar(int step)
{
    // The smoke test walks the catalogue with the one build it drives; a
    // player steps through the cars of the garage, wrapping. (--free-drive
    // only chooses the first screen here: the garage rule holds there too.)
    if (options_.smokeTest) {
        stepVehicle(activeBuild_, step);
        statusLine_.clear();
        saveActiveCar();
        return;
    }
    if (inventory_.cars.empty()) {
        openShowroom(false);
        return;
    }
    const int n = int(inventory_.cars.size());
    const auto it = std::find(inventory_.cars.begin(), inventory_.cars.end(), catalogueIndexOf(activeBuild_));
    const int at = it == inventory_.cars.end() ? (step > 0 ? -1 : 0) : int(it - inventory_.cars.begin());
    const int next = ((at + step) % n + n) % n;
    loadOwnedCar(inventory_.cars[std::size_t(next)]);
}

VehicleBuild App::customizationPreviewBuild()
{
    const CustomizationState& c = customization_;
    if (!c.picker_open || entryIndex(customizationEntries(), c.selection) < 0) return activeBuild_;
    return fitEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, c.selection);
}

const DrivetrainSpec& App::customizationPreviewSpec()
{
    return customizationPreview_.specFor(customizationPreviewBuild());
}

} // namespace korvane
