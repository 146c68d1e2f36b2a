// Whole game frames: App::controls and App::drawFrame (plus presenting) on the
// main menu and in free drive with traffic (drawn now and drawn the first
// way, and at its busiest), at the default 1280 × 720 render
// resolution in a 960 × 540 window, frame cap and vsync off; and start-up
// from constructing App to the first presented frame. Runs inside the Xvfb
// that renderer_bench.cpp's main starts, on Mesa's software renderer.
#include "app/app.h"
#include "game_frames.h"
#include "screens/road_view.h"
#include "storage/garage_inventory.h"
#include "vehicle/max_out.h"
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

void releaseKey(SDL_Scancode code)
{
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// Traffic cars whose body shows on the screen, through a road view; the
// first view drew cars from (x_m - distance) × 48 + 360 at scale 1.25.
int trafficShown(const App& app, const RoadView& view)
{
    int shown = 0;
    const FreeDriveWorld& world = const_cast<App&>(app).freeDrive();
    for (const TrafficCar& car : world.traffic) {
        const double x = (car.x_m - world.state.distance_m) * 48 + 360;
        const double left = screenX(view, x), width = 220 * kCarWorldScale * view.zoom;
        shown += left + width > 0 && left < 1280;
    }
    return shown;
}

// Half a minute at full throttle with traffic, counting the cars on screen
// in both views at every frame.
void driveHalfAMinute(App& app, double& shownNow, double& shownFirst)
{
    holdKey(SDL_SCANCODE_Z);
    long long now = 0, first = 0;
    const int frames = 4320;
    for (int i = 0; i < frames; ++i) {
        app.controls(1.0 / 144);
        app.window()->pollEvents();
        now += trafficShown(app, kRoadView);
        first += trafficShown(app, kClassicRoadView);
    }
    shownNow = double(now) / frames;
    shownFirst = double(first) / frames;
}

// The free-drive frame with traffic; the classic argument draws it the way
// free drive was first drawn. Counters: the traffic cars on screen averaged
// over the drive, through the current view and through the first one.
void freeDriveFrame(benchmark::State& state, bool classic)
{
    auto app = startedGame();
    app->startFreeDrive();
    app->setClassicFreeDriveLook(classic);
    double shownNow = 0, shownFirst = 0;
    driveHalfAMinute(*app, shownNow, shownFirst);
    for (int i = 0; i < 5; ++i) runFrame(*app, 1.0 / 144);
    const double cpuStart = processCpuMs();
    for (auto _ : state) runFrame(*app, 1.0 / 144);
    reportFrames(state, *app, cpuStart);
    state.counters["traffic_on_screen"] = shownNow;
    state.counters["traffic_on_screen_first_view"] = shownFirst;
    state.counters["speed_kmh"] = app->freeDrive().state.speed_mps * 3.6;
}

void BM_FreeDriveFrame(benchmark::State& state) { freeDriveFrame(state, false); }
BENCHMARK(BM_FreeDriveFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
void BM_FreeDriveFrameFirstLook(benchmark::State& state) { freeDriveFrame(state, true); }
BENCHMARK(BM_FreeDriveFrameFirstLook)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The effects at their busiest against today's frame, side by side: a fully
// prepared car's burnout cloud, nitrous flames from every outlet and a
// collision's sparks, all at once, drawn as free drive now draws them; and
// the plain drive with traffic drawn the first way ("today"). Each
// iteration restores each moment and runs one whole frame of it, alternating
// so both sides see the same load. Also the busy moment drawn the first way
// and the plain drive drawn now.
void BM_FreeDriveBusiestAgainstFirstLook(benchmark::State& state)
{
    auto app = startedGame();
    maxOutBuild(app->mutableActiveBuild());
    app->saveActiveCar();
    app->startFreeDrive();
    double shownNow = 0, shownFirst = 0;
    driveHalfAMinute(*app, shownNow, shownFirst);
    const App::FreeDriveSnapshot plain = app->freeDriveSnapshot();

    app->startFreeDrive();
    app->freeDrive().traffic_enabled = true;
    holdKey(SDL_SCANCODE_S);
    for (int i = 0; i < 360; ++i) app->controls(1.0 / 144), app->window()->pollEvents();  // 2.5 s of burnout
    // Nitrous from every outlet and a hit, on top of the cloud.
    {
        FreeDriveWorld& world = app->freeDrive();
        TrafficCar& car = world.traffic[0];
        car.lane = std::clamp(int(std::lround(world.lane_position)), 0, 2);
        car.x_m = world.state.distance_m + 3;
        world.collision_cooldown_s = 1.2;
        DriveState burning = world.state;
        burning.nos_active = true;
        const DriveState kept = world.state;
        world.state = burning;
        app->freeDriveEffectsStep(app->driveInput(), 1.0 / 144);
        world.state = kept;
    }
    const App::FreeDriveSnapshot busy = app->freeDriveSnapshot();
    releaseKey(SDL_SCANCODE_S);
    releaseKey(SDL_SCANCODE_Z);
    app->window()->pollEvents();

    struct Side {
        const App::FreeDriveSnapshot* moment;
        bool classic;
        std::vector<double> wall, cpu;
    };
    Side sides[4] = {{&plain, true, {}, {}}, {&busy, false, {}, {}}, {&busy, true, {}, {}}, {&plain, false, {}, {}}};
    auto frameOf = [&](Side& side, bool measure) {
        app->restoreFreeDrive(*side.moment);
        app->setClassicFreeDriveLook(side.classic);
        const double w = wallMs(), c = processCpuMs();
        runFrame(*app, 1.0 / 144);
        if (measure) side.wall.push_back(wallMs() - w), side.cpu.push_back(processCpuMs() - c);
    };
    for (int i = 0; i < 3; ++i)
        for (Side& side : sides) frameOf(side, false);
    for (auto _ : state)
        for (Side& side : sides) frameOf(side, true);
    const char* names[4] = {"today", "busiest", "busiest_first_look", "plain_now"};
    for (int i = 0; i < 4; ++i) {
        state.counters[std::string(names[i]) + "_wall_ms"] = median(sides[i].wall);
        state.counters[std::string(names[i]) + "_cpu_ms"] = median(sides[i].cpu);
    }
    state.counters["ratio_wall"] = median(sides[1].wall) / std::max(median(sides[0].wall), 1e-9);
    state.counters["ratio_cpu"] = median(sides[1].cpu) / std::max(median(sides[0].cpu), 1e-9);
    state.counters["particles"] = double(busy.effects.particles.size());
    state.counters["cloud_puffs"] = double(busy.visual.puffs.size());
    state.counters["sparks"] = double(busy.visual.sparks.size());
    state.counters["traffic_on_screen"] = shownNow;
    state.counters["traffic_on_screen_first_view"] = shownFirst;
}
BENCHMARK(BM_FreeDriveBusiestAgainstFirstLook)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(6.0);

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
