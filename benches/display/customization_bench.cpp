// Customization frames against main-menu frames in the same run and the
// same game: frames alternate between the two screens, so both sides see
// the same machine load. The picker is open on the engine list with the
// fitted engine highlighted (an unchanged preview). Also: a frame where the
// highlight moves to another paint (preview rebuilt and uploaded), and
// "PRÉPA MAX" as the button runs it, save included. Runs inside the Xvfb
// that renderer_bench.cpp's main starts.
#include "app/app.h"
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
namespace fs = std::filesystem;

namespace {

std::string assetsDir()
{
    if (const char* dir = std::getenv("KORVANE_ASSETS")) return dir;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

struct CustomizationBenchData {
    fs::path root;
    CustomizationBenchData()
    {
        root = fs::temp_directory_path() / ("korvane-customization-bench-" + std::to_string(getpid()));
        fs::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.ini") << "mode=windowed\nwidth=1280\nheight=720\nfps=0\nvsync=0\n"
                                                         "traffic=1\nquality=2\n";
    }
    ~CustomizationBenchData()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

CustomizationBenchData& benchData()
{
    static CustomizationBenchData data;
    return data;
}

// The game as frame_bench.cpp starts it: car owned, 960 × 540 window, the
// render target at 1280 × 720.
std::unique_ptr<App> startedGame()
{
    LaunchOptions o;
    o.assetsDir = assetsDir();
    o.dataDir = (benchData().root / "data").string();
    o.noAudio = true;
    auto app = std::make_unique<App>(std::move(o));
    app->initialise();
    if (!app->activeCarOwned()) app->addCarToGarage(catalogueIndexOf(app->activeBuild()));
    app->window()->setSize(960, 540);
    app->window()->pollEvents();
    return app;
}

void runFrame(App& app)
{
    app.controls(1.0 / 144);
    app.drawFrame();
    app.finishFrame();
    app.window()->endFrame();
}

double nowMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One iteration = one menu frame then one customization frame; the
// counters give each side's median wall and process-CPU time and their ratio.
void BM_CustomizationFrameVsMenu(benchmark::State& state)
{
    auto app = startedGame();
    app->openCustomization();
    app->openCustomizationGroup(0, -1);
    for (int i = 0; i < 5; ++i) {
        app->setScreen(Screen::Menu);
        runFrame(*app);
        app->setScreen(Screen::Customization);
        runFrame(*app);
    }
    const int derivations = app->customizationPreviewDerivations();
    std::vector<double> menuWall, customWall, menuCpu, customCpu;
    for (auto _ : state) {
        app->setScreen(Screen::Menu);
        double w = nowMs(), c = processCpuMs();
        runFrame(*app);
        menuWall.push_back(nowMs() - w);
        menuCpu.push_back(processCpuMs() - c);
        app->setScreen(Screen::Customization);
        w = nowMs(), c = processCpuMs();
        runFrame(*app);
        customWall.push_back(nowMs() - w);
        customCpu.push_back(processCpuMs() - c);
    }
    state.counters["menu_ms"] = median(menuWall);
    state.counters["customization_ms"] = median(customWall);
    state.counters["ratio"] = median(customWall) / std::max(median(menuWall), 1e-9);
    state.counters["menu_cpu_ms"] = median(menuCpu);
    state.counters["customization_cpu_ms"] = median(customCpu);
    state.counters["cpu_ratio"] = median(customCpu) / std::max(median(menuCpu), 1e-9);
    // The preview stayed the same: nothing was derived again.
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
