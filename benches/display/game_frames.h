#pragma once
// The started game the frame benchmarks measure: a 1280 × 720 render target
// in a 960 × 540 window, no frame cap, the car owned, Mesa's software
// renderer in the Xvfb that renderer_bench.cpp's main starts. And the
// side-by-side measure of a screen against the main menu, so both sides see
// the same machine load.
#include "benches/assets_dir.h"
#include "app/app.h"
#include "vehicle/vehicle_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane::bench {

// A data folder of its own for the run, removed at exit.
struct BenchData {
    std::filesystem::path root;
    BenchData()
    {
        root = std::filesystem::temp_directory_path() / ("korvane-display-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.ini") << "mode=windowed\nwidth=1280\nheight=720\nfps=0\nvsync=0\n"
                                                         "traffic=1\nquality=2\n";
    }
    ~BenchData()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

inline BenchData& benchData()
{
    static BenchData data;
    return data;
}

inline LaunchOptions gameOptions()
{
    LaunchOptions o;
    o.assetsDir = bench::assetsDir();
    o.dataDir = (benchData().root / "data").string();
    o.noAudio = true;
    return o;
}

// A started game with its car owned, its window resized to 960 × 540 (the
// render target keeps 1280 × 720).
inline std::unique_ptr<App> startedGame()
{
    auto app = std::make_unique<App>(gameOptions());
    app->initialise();
    if (!app->activeCarOwned()) app->addCarToGarage(catalogueIndexOf(app->activeBuild()));
    app->window()->setSize(960, 540);
    app->window()->pollEvents();
    return app;
}

inline void runFrame(App& app, double dt = 1.0 / 144)
{
    app.controls(dt);
    app.drawFrame();
    app.finishFrame();
    app.window()->endFrame();
}

// CPU time of the whole process (the main thread and llvmpipe's rasteriser
// threads), in ms: unlike wall time it hardly moves when other programs load
// the machine, so it is the figure to compare changes by.
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One iteration = one menu frame, then one frame of `screen` (entered by
// setting the screen value; enter() has prepared it once). Counters: each
// side's median wall and process-CPU time per frame and the ratios, under
// the names "menu_*" and name + "_*".
inline void measureAgainstMenu(benchmark::State& state, App& app, Screen screen, const std::string& name)
{
    for (int i = 0; i < 5; ++i) {  // caches warm on both sides
        app.setScreen(Screen::Menu);
        runFrame(app);
        app.setScreen(screen);
        runFrame(app);
    }
    std::vector<double> menuWall, screenWall, menuCpu, screenCpu;
    for (auto _ : state) {
        app.setScreen(Screen::Menu);
        double w = wallMs(), c = processCpuMs();
        runFrame(app);
        menuWall.push_back(wallMs() - w);
        menuCpu.push_back(processCpuMs() - c);
        app.setScreen(screen);
        w = wallMs(), c = processCpuMs();
        runFrame(app);
        screenWall.push_back(wallMs() - w);
        screenCpu.push_back(processCpuMs() - c);
    }
    state.counters["menu_wall_ms"] = median(menuWall);
    state.counters[name + "_wall_ms"] = median(screenWall);
    state.counters["ratio_wall"] = median(screenWall) / std::max(median(menuWall), 1e-9);
    state.counters["menu_cpu_ms"] = median(menuCpu);
    state.counters[name + "_cpu_ms"] = median(screenCpu);
    state.counters["ratio_cpu"] = median(screenCpu) / std::max(median(menuCpu), 1e-9);
    state.counters["draw_calls"] = app.renderer()->drawCalls();
}

} // namespace korvane::bench
