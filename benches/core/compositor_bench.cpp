// Cost of composing one fully dressed car on the CPU, and of the whole
// customization audit, over the generated asset folder of this build
// (build/assets beside build/benches/korvane_core_bench).
#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/item_support.h"
#include "render/sprite_tables.h"
#include "tools/customization_audit.h"

#include "bench_assets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace korvane {
namespace {

// Every slot that draws something is filled.
VehicleBuild dressedCar()
{
    VehicleBuild b;
    b.car = 0;
    // One id per cosmetic slot, indexed by slot; the zero at index 2 is filled just below, while
    // the zeros at 5, 6 and 7 stay empty.
    b.cosmetic = {100085, 101005, 0, 103005, 104001, 0, 0, 0, 108001, 109010, 110001, 111001, 112002, 113005, 114003, 115002};
    // Slot 2 takes the first catalogue item of that slot that itemSupport accepts on this build,
    // with the other slots already set; if none qualifies, slot 2 stays 0.
    for (const CosmeticItem& item : cosmeticItems()) {
        if (item.slot == 2 && itemSupport(b, item.id).supported) {
            b.cosmetic[2] = item.id;
            break;
        }
    }
    b.roll_cage = true;
    b.headlights = true;
    return b;
}

void BM_ComposeDressedCar(benchmark::State& state)
{
    std::map<int, Image> pages;
    // Pages are decoded once, before timing, so each iteration times composeCar alone on the same
    // pages and build.
    if (!bench::loadContentPages(pages)) {
        state.SkipWithError("asset folder missing: build korvane_assets first");
        return;
    }
    const VehicleBuild build = dressedCar();
    for (auto _ : state) {
        Image car = composeCar(pages, build);
        benchmark::DoNotOptimize(car.pixels.data());
    }
}
BENCHMARK(BM_ComposeDressedCar)->Unit(benchmark::kMicrosecond);

void BM_CustomizationAudit(benchmark::State& state)
{
    std::random_device rd;
    int run = 0;
    for (auto _ : state) {
        // A random value plus the run counter gives each iteration its own folder, so output from
        // another run is never reused.
        const fs::path dir = fs::temp_directory_path() /
                             ("korvane-audit-bench-" + std::to_string(rd()) + "-" + std::to_string(run++));
        try {
            runCustomizationAudit(bench::assetsDir(), dir.string());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        // Removing the folder is left out of the timing, and its errors are ignored through the
        // error_code.
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(dir, ec);
        state.ResumeTiming();
    }
}
// A single audit run, reported in seconds.
BENCHMARK(BM_CustomizationAudit)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace korvane
