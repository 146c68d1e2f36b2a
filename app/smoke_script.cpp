// The smoke test's script: entries keyed on the frame number, run after the
// frame was drawn and its deferred action ran, in script order. The rows
// live in app/smoke_script_*.cpp by frame range; this file dispatches and
// holds the steps several rows share.
#include "app/app.h"

#include "screens/customization_lists.h"
#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvane {

void App::smokeStep()
{
    const long long frame = frameCounter_;
    if (frame <= 290) smokeStartRows(frame);
    else if (frame <= 356) smokeRoadRows(frame);
    else if (frame <= 453) smokeLooksRows(frame);
    else if (frame <= 532) smokePhysicsRows(frame);
    else if (frame <= 593) smokePaintRows(frame);
    else if (frame <= 689) smokeGarageRows(frame);
    else if (frame < kSmokeLastFrame) smokeMenuRows(frame);
    else if (frame == kSmokeLastFrame) quit_ = true;  // the loop ends after this frame
}

VehicleBuild App::smokeReadProfile() const { return readBuild(storageRoot().profilePath(), kModelCount); }

SettingsRecord App::smokeReadSettings() const
{
    return loadSettings((fs::path(options_.dataDir) / "settings.ini").string());
}

void App::smokeRequestDisplay(const SettingsRecord& pending)
{
    settingsEditing_ = pending;
    requestDisplayChange();
}

void App::smokeSetDescending(bool descending)
{
    // The sort toggle, keeping the highlighted entry highlighted.
    const int selection = customization_.selection;
    customization_.descending = descending;
    selectCustomizationEntry(std::max(0, entryIndex(customizationEntries(), selection)));
}

void App::smokeOpenPartList(int group, int channel, const std::string& search)
{
    openCustomizationGroup(group, channel);
    if (!search.empty()) smokeTypeSearch(search);
}

void App::smokeTypeSearch(const std::string& text)
{
    customization_.search = text.substr(0, kCustomizationSearchBytes);
    customization_.page = 0;
    selectCustomizationEntry(0);
}

bool App::smokeGroupHolds(int group, const std::vector<int>& ids) const
{
    // Every channel tab of the group, searched with the text in the field,
    // as the player would switch tabs and type it again.
    std::vector<int> found;
    for (const GroupTab& tab : pickerTabs(group, customization_.opened_from_garage, customization_.tyre_smoke)) {
        if (tab.target != TabTarget::Channel) continue;
        EntryListKey key;
        key.kind = ListKind::PerformancePart;
        key.channel = tab.value;
        key.search = customization_.search;
        key.descending = customization_.descending;
        const std::vector<int> list = listEntries(key);
        found.insert(found.end(), list.begin(), list.end());
    }
    return std::all_of(ids.begin(), ids.end(), [&found](int id) { return entryIndex(found, id) >= 0; });
}

bool App::smokeListHolds(const std::vector<int>& ids)
{
    const std::vector<int>& list = customizationEntries();
    return customization_.picker_open &&
           std::all_of(ids.begin(), ids.end(), [&list](int id) { return entryIndex(list, id) >= 0; });
}

} // namespace korvane
