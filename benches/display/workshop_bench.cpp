// Every editing screen's frame against the main menu's, frames alternating
// in one run so both sides see the same machine load: the garage, the saved
// configurations, the whole workshop and its lists whose cards show cars
// (liveries, kits), part icons (engines) or a smoke preview (tyres), and the
// tuning screens. Runs inside the Xvfb that renderer_bench.cpp's main starts.
#include "app/app.h"
#include "game_frames.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using namespace korvane;
using namespace korvane::bench;

namespace {

struct ScreenCase {
    const char* name;
    Screen screen;
    std::function<void(App&)> enter;
};

const ScreenCase kCases[] = {
    {"garage", Screen::Garage, [](App& a) { a.setScreen(Screen::Garage); }},
    {"configurations", Screen::SavedConfigurations,
     [](App& a) {
         a.setScreen(Screen::Garage);
         a.openSavedConfigurations();
         for (int i = 0; i < 4; ++i) a.saveConfiguration(false);
     }},
    {"workshop", Screen::Customization, [](App& a) { a.openCustomization(); }},
    {"liveries", Screen::Customization,
     [](App& a) {
         a.openCustomization();
         a.openCosmeticSlot(1);
     }},
    {"kits", Screen::Customization,
     [](App& a) {
         a.openCustomization();
         a.openCosmeticSlot(4);
     }},
    {"engines", Screen::Customization,
     [](App& a) {
         a.openCustomization();
         a.openCustomizationGroup(0, -1);
     }},
    {"tyre_smoke", Screen::Customization,
     [](App& a) {
         a.setScreen(Screen::Garage);
         a.openCustomizationGroup(1, 10);
     }},
    {"transmission", Screen::Transmission,
     [](App& a) {
         a.setScreen(Screen::Garage);
         a.openTransmission();
     }},
    {"suspension", Screen::Suspension,
     [](App& a) {
         a.setScreen(Screen::Garage);
         a.openSuspension();
     }},
    {"posture", Screen::Posture,
     [](App& a) {
         a.setScreen(Screen::Garage);
         a.openPosture();
     }},
};

void BM_WorkshopAgainstMenuFrame(benchmark::State& state)
{
    const ScreenCase& c = kCases[std::size_t(state.range(0))];
    state.SetLabel(c.name);
    auto app = startedGame();
    c.enter(*app);
    runFrame(*app);
    measureAgainstMenu(state, *app, c.screen, c.name);
}
BENCHMARK(BM_WorkshopAgainstMenuFrame)
    ->DenseRange(0, int(std::size(kCases)) - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace
