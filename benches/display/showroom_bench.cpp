// The showroom against the main menu, frame by frame in the same run: a
// showroom frame (six cards, the large car and its facts) and a menu frame
// alternate, so both see the same machine load. Also the list rebuilt on
// every keystroke of the search field. Same set-up as frame_bench.cpp: a
// 1280 × 720 render target in a 960 × 540 window, no frame cap, Mesa's
// software renderer in the Xvfb that renderer_bench.cpp's main starts.
#include "app/app.h"
#include "screens/showroom_list.h"
#include "vehicle/vehicle_catalogue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace korvane;
namespace fs = std::filesystem;

namespace {

std::string assetsDir()
{
    if (const char* dir = std::getenv("KORVANE_ASSETS")) return dir;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

struct ShowroomBenchData {
    fs::path root;
    ShowroomBenchData()
    {
        root = fs::temp_directory_path() / ("korvane-showroom-bench-" + std::to_string(getpid()));
        fs::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.ini") << "mode=windowed\nwidth=1280\nheight=720\nfps=0\nvsync=0\n"
                                                         "quality=2\n";
    }
    ~ShowroomBenchData()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

std::unique_ptr<App> startedGame()
{
    static ShowroomBenchData data;
    LaunchOptions o;
    o.assetsDir = assetsDir();
    o.dataDir = (data.root / "data").string();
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

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int cardsOnPage(App& app)
{
    const int shown = int(app.showroomList().size()) - app.showroom().page * kShowroomCardsPerPage;
    return std::min(shown, kShowroomCardsPerPage);
}

// One menu frame and one showroom frame per iteration; the showroom opens on
// the active car, as it does from the menu, so both frames draw that car
// from the same single texture and the cards from the shared cache.
void BM_ShowroomAgainstMenuFrame(benchmark::State& state)
{
    auto app = startedGame();
    app->openShowroom(true);
    for (int i = 0; i < 5; ++i) runFrame(*app);  // cards composed and cached
    double menuCpu = 0, showroomCpu = 0, menuWall = 0, showroomWall = 0;
    for (auto _ : state) {
        app->setScreen(Screen::Menu);
        double c = processCpuMs(), w = wallMs();
        runFrame(*app);
        menuCpu += processCpuMs() - c;
        menuWall += wallMs() - w;
        app->setScreen(Screen::Showroom);
        c = processCpuMs(), w = wallMs();
        runFrame(*app);
        showroomCpu += processCpuMs() - c;
        showroomWall += wallMs() - w;
    }
    const double n = double(std::max<long long>(state.iterations(), 1));
    state.counters["menu_cpu_ms"] = menuCpu / n;
    state.counters["showroom_cpu_ms"] = showroomCpu / n;
    state.counters["menu_wall_ms"] = menuWall / n;
    state.counters["showroom_wall_ms"] = showroomWall / n;
    state.counters["ratio_cpu"] = showroomCpu / std::max(menuCpu, 1e-9);
    state.counters["ratio_wall"] = showroomWall / std::max(menuWall, 1e-9);
    state.counters["cards"] = cardsOnPage(*app);
    state.counters["draw_calls"] = app->renderer()->drawCalls();
}
BENCHMARK(BM_ShowroomAgainstMenuFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);

// Every keystroke of the search rebuilds the list over the whole catalogue.
void BM_BuildShowroomList(benchmark::State& state)
{
    const ShowroomQuery query{false, -1, int(state.range(0)), "civic"};
    const std::vector<std::int32_t> owned{0, 24, 133};
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<int> list = buildShowroomList(query, owned);
        shown = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["listed"] = double(shown);
}
BENCHMARK(BM_BuildShowroomList)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// A one-letter search keeps nearly every row: the heaviest sort.
void BM_BuildShowroomListWholeCatalogue(benchmark::State& state)
{
    const ShowroomQuery query{false, -1, int(state.range(0)), "a"};
    for (auto _ : state) benchmark::DoNotOptimize(buildShowroomList(query, {}).data());
}
BENCHMARK(BM_BuildShowroomListWholeCatalogue)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
