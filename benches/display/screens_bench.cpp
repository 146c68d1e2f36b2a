// Every screen against the main menu, frame by frame in the same run (see
// game_frames.h): the garage with its menu and bands, the tuning and
// posture screens, the saved configurations, the showroom, customization
// and free drive, each with a 1280 × 720 render target and with the
// 960 × 540 fallback one, in a 960 × 540 window. The text of both sizes is
// rasterised for the pixels it is shown at, once per size.
#include "app/app.h"
#include "game_frames.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace korvane;
using namespace korvane::bench;

namespace {

struct ScreenCase {
    Screen screen;
    const char* name;
};

constexpr ScreenCase kScreens[] = {
    {Screen::Garage, "garage"},
    {Screen::Showroom, "showroom"},
    {Screen::Customization, "customization"},
    {Screen::Transmission, "transmission"},
    {Screen::Suspension, "suspension"},
    {Screen::Posture, "posture"},
    {Screen::SavedConfigurations, "configurations"},
    {Screen::FreeDrive, "free_drive"},
};

// Arguments: the screen's index in kScreens, the render target's width
// (1280 or 960, 16:9).
void BM_ScreenAgainstMenu(benchmark::State& state)
{
    const ScreenCase& c = kScreens[state.range(0)];
    auto app = startedGame();
    if (state.range(1) != 1280) {
        SettingsRecord settings = app->settings();
        settings.width = int(state.range(1));
        settings.height = int(state.range(1)) * 9 / 16;
        if (!app->applyDisplaySettings(settings)) {
            state.SkipWithError("render target not applied");
            return;
        }
    }
    switch (c.screen) {
    case Screen::Garage: break;  // its first page, as the game starts
    case Screen::Showroom: app->openShowroom(true); break;
    case Screen::Customization:
        app->openCustomization();
        app->openCustomizationGroup(0, -1);
        break;
    case Screen::Transmission: app->openTransmission(); break;
    case Screen::Suspension: app->openSuspension(); break;
    case Screen::Posture: app->openPosture(); break;
    case Screen::SavedConfigurations: app->openSavedConfigurations(); break;
    case Screen::FreeDrive: app->startFreeDrive(); break;
    default: break;
    }
    state.SetLabel(std::string(c.name) + " " + std::to_string(state.range(1)));
    measureAgainstMenu(state, *app, c.screen, "screen");
}
BENCHMARK(BM_ScreenAgainstMenu)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kScreens)) - 1, 1), {1280, 960}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
