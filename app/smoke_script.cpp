// The smoke test's script: entries keyed on the frame number, run after the
// frame was drawn and its deferred action ran, in script order. The rows
// live in app/smoke_script_*.cpp by frame range; this file dispatches and
// holds the steps several rows share.
#include "app/app.h"

#include "app/smoke_support.h"
#include "render/compositor.h"
#include "screens/customization_lists.h"
#include "storage/build_file.h"
#include "vehicle/part_slot.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace korvane {

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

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

bool App::smokeFileHasKeys(const std::string& path, const std::vector<std::string>& keys) const
{
    return holdsEveryKey(fileText(path), keys);
}

bool App::smokeProfileRoundTrips() const
{
    // The build read back writes the same text as the build in memory (the
    // file keeps twelve significant digits, so the records themselves may
    // differ in the last bits of a computed ratio).
    return writeBuildText(smokeReadProfile()) == writeBuildText(activeBuild_) &&
           smokeFileHasKeys(storageRoot().profilePath(), buildFileKeys());
}

bool App::smokeFlamesLeaveTheTip(const EffectAnchors& anchors) const
{
    // The tip as the road draws it: its art at the outlets' base, turned and
    // lifted with the car's drawn posture.
    const ExhaustOutlets tip = exhaustOutlets(activeBuild_, drivetrain_.exhaust_index, drivetrain_.body_drop_px);
    const Image art =
        composeSprite(contentImages_, exhaustTipSprite(partArtSource(activeBuild_, PartSlot::Exhaust), tip.style));
    auto opaque = [&art](double x, double y) {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        return ix >= 0 && iy >= 0 && ix < art.width && iy < art.height &&
               art.pixels[(std::size_t(iy) * std::size_t(art.width) + std::size_t(ix)) * 4 + 3] > 0;
    };
    const CarPosture posture = playerDrawnPosture();
    const double c = std::cos(posture.theta), sn = std::sin(posture.theta);
    const double carY = carWorldY(roadView(), freeDrive_.lane_position,
                                  wheelGeometry(activeBuild_.content_source, activeBuild_.car));
    // Each flame's root on the tip's mouth: on (or within a pixel of) the
    // drawn metal, with the metal behind it and open air ahead of it, in the
    // tip's own pixels (the car's turn undone).
    int perOutlet[2][kMaxExhaustOutlets] = {};
    bool onMouth = art.valid();
    for (const Particle& p : effects_.particles) {
        const bool shift = p.kind == ParticleKind::ExhaustFlame;
        if (!shift && p.kind != ParticleKind::NitrousFlame) continue;
        if (p.outlet < 0 || p.outlet >= kMaxExhaustOutlets) return false;
        ++perOutlet[shift ? 0 : 1][p.outlet];
        const double u = (p.x - kPlayerWorldX) / kCarWorldScale - posture.px;
        const double v = (p.y - carY) / kCarWorldScale + posture.z * posture.ppm - posture.py;
        const double x = posture.px + c * u - sn * v - tip.base_x;
        const double y = posture.py + sn * u + c * v - tip.base_y;
        const double dirX = c * p.dir_x - sn * p.dir_y, dirY = sn * p.dir_x + c * p.dir_y;
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) near = near || opaque(x + dx, y + dy);
        onMouth = onMouth && near && !opaque(x + 3 * dirX, y + 3 * dirY) && opaque(x - 3 * dirX, y - 3 * dirY);
    }
    // One gear-change pop and one nitrous flame per outlet of the tip.
    bool each = tip.count > 0 && anchors.outlet_count == tip.count;
    for (int i = 0; i < kMaxExhaustOutlets; ++i) {
        const int wanted = i < tip.count ? 1 : 0;
        each = each && perOutlet[0][i] == wanted && perOutlet[1][i] == wanted;
    }
    return onMouth && each;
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
