// Whole game frames: App::controls and App::drawFrame (plus presenting) on the
// main menu and in free drive with traffic, at the default 1280 × 720 render
// resolution in a 960 × 540 window, frame cap and vsync off; and start-up
// from constructing App to the first presented frame. Runs inside the Xvfb
// that renderer_bench.cpp's main starts, on Mesa's software renderer.
#include "app/app.h"
#include "game_frames.h"
#include "storage/garage_inventory.h"
#include "vehicle/vehicle_catalogue.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace korvane;
using namespace korvane::bench;
namespace fs = std::filesystem;

namespace {

void holdKey(SDL_Scancode code)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

void reportFrames(benchmark::State& state, App& app, double cpuStartMs)
{
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuStartMs) / double(std::max<long long>(state.iterations(), 1));
    state.counters["render_w"] = app.renderTarget().width();
    state.counters["window_w"] = app.window()->width();
    state.counters["draw_calls"] = app.renderer()->drawCalls();
}

void BM_MenuFrame(benchmark::State& state)
{
    auto app = startedGame();
    for (int i = 0; i < 5; ++i) runFrame(*app, 1.0 / 144);  // warm caches and the car texture
    const double cpuStart = processCpuMs();
    for (auto _ : state) runFrame(*app, 1.0 / 144);
    reportFrames(state, *app, cpuStart);
}
BENCHMARK(BM_MenuFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FreeDriveFrame(benchmark::State& state)
{
    auto app = startedGame();
    app->startFreeDrive();
    holdKey(SDL_SCANCODE_Z);  // full throttle all along: traffic comes by
    // Half a minute of driving first, so traffic and smoke are on screen.
    for (int i = 0; i < 4320; ++i) app->controls(1.0 / 144), app->window()->pollEvents();
    for (int i = 0; i < 5; ++i) runFrame(*app, 1.0 / 144);
    int trafficOnScreen = 0;
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        runFrame(*app, 1.0 / 144);
        int shown = 0;
        for (const TrafficCar& car : app->freeDrive().traffic) {
            const double x = (car.x_m - app->freeDrive().state.distance_m) * 48 + 360;
            shown += x > -400 && x < 1600;
        }
        trafficOnScreen += shown;
    }
    reportFrames(state, *app, cpuStart);
    state.counters["traffic_on_screen"] = double(trafficOnScreen) / double(std::max<long long>(state.iterations(), 1));
    state.counters["speed_kmh"] = app->freeDrive().state.speed_mps * 3.6;
}
BENCHMARK(BM_FreeDriveFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Constructing App, start-up (settings, cars, window, font, every atlas page,
// display settings) and the first presented frame of the menu. The process's
// own loading (exec, shared libraries) is not included.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    {
        auto owned = startedGame();  // the garage file exists from here on
    }
    for (auto _ : state) {
        auto app = std::make_unique<App>(gameOptions());
        app->initialise();
        runFrame(*app, 0);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
