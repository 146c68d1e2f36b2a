// The smoke test's script: entries keyed on the frame number, run after the
// frame was drawn and its deferred action ran, in script order. The rows
// live in app/smoke_script_*.cpp by frame range; this file dispatches and
// holds the steps several rows share.
#include "app/app.h"

#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// The script is being written row by row; until every row exists the run
// cannot pass.
constexpr bool kScriptComplete = false;

} // namespace

void App::smokeStep()
{
    const long long frame = frameCounter_;
    if (frame <= 290) smokeStartRows(frame);
    else if (frame <= 356) smokeRoadRows(frame);
    else if (frame >= 457 && frame <= 532) smokePhysicsRows(frame);
    else if (frame >= 597 && frame <= 689) smokeGarageRows(frame);
    else if (frame == kSmokeLastFrame) {
        if (!kScriptComplete) smokeCheck(false, "smoke script is complete (rows 357 to 456, 533 to 596 and after 689 are not built yet)");
        quit_ = true;
    }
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

void App::smokeSetDescending(bool descending) { (void)descending; }

} // namespace korvane
