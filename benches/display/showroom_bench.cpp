// The showroom against the main menu, frame by frame in the same run: a
// showroom frame (six cards, the large car and its facts) and a menu frame
// alternate, so both see the same machine load. Also the list rebuilt on
// every keystroke of the search field. Same set-up as frame_bench.cpp: a
// 1280 × 720 render target in a 960 × 540 window, no frame cap, Mesa's
// software renderer in the Xvfb that renderer_bench.cpp's main starts.
#include "app/app.h"
#include "game_frames.h"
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
using namespace korvane::bench;
namespace fs = std::filesystem;

namespace {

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
    measureAgainstMenu(state, *app, Screen::Showroom, "showroom");
    state.counters["cards"] = cardsOnPage(*app);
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
