// Customization frames against main-menu frames in the same run and the
// same game: frames alternate between the two screens, so both sides see
// the same machine load. The picker is open on the engine list with the
// fitted engine highlighted (an unchanged preview). Also: a frame where the
// highlight moves to another paint (preview rebuilt and uploaded), and
// "PRÉPA MAX" as the button runs it, save included. Runs inside the Xvfb
// that renderer_bench.cpp's main starts.
#include "app/app.h"
#include "game_frames.h"
#include "vehicle/vehicle_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace korvane;
using namespace korvane::bench;
namespace fs = std::filesystem;

namespace {

// One menu frame then one customization frame per iteration, the picker
// open on the engines; the preview stays the same, so nothing is derived.
void BM_CustomizationFrameVsMenu(benchmark::State& state)
{
    auto app = startedGame();
    app->openCustomization();
    app->openCustomizationGroup(0, -1);
    runFrame(*app);  // the preview derived once
    const int derivations = app->customizationPreviewDerivations();
    measureAgainstMenu(state, *app, Screen::Customization, "customization");
    state.counters["derivations"] = app->customizationPreviewDerivations() - derivations;
    state.counters["picker_open"] = app->customization().picker_open;
}
BENCHMARK(BM_CustomizationFrameVsMenu)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);

// The highlight moves to the next paint every frame: fit, derive, compose,
// upload, draw.
void BM_CustomizationFrameHighlightMoves(benchmark::State& state)
{
    auto app = startedGame();
    app->openCustomization();
    app->openCosmeticSlot(0);
    const std::vector<int> paints = app->customizationEntries();
    std::size_t next = 1;
    for (int i = 0; i < 5; ++i) runFrame(*app);
    for (auto _ : state) {
        app->customization().selection = paints[next];
        next = next + 1 < paints.size() ? next + 1 : 1;
        runFrame(*app);
    }
}
BENCHMARK(BM_CustomizationFrameHighlightMoves)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// "PRÉPA MAX" as its button runs it: the search, the save of the car file and
// profile, the drivetrain, the engine list opened in descending order.
void BM_PrepaMaxButton(benchmark::State& state)
{
    auto app = startedGame();
    app->openCustomization();
    const VehicleBuild factory = app->activeBuild();
    for (auto _ : state) {
        state.PauseTiming();
        app->mutableActiveBuild() = factory;
        state.ResumeTiming();
        app->prepareMaxBuild();
    }
    state.counters["saved"] = app->statusLine().text() == "PRÉPA MAX ENREGISTRÉE";
}
BENCHMARK(BM_PrepaMaxButton)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
