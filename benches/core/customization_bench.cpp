// The customization screen's work off the GPU: one preview rebuild as the
// highlight moves across the picker (the entry fitted on a copy of the car,
// its drivetrain derived, its body composed), and "PRÉPA MAX" from the
// strongest-parts search to both files written.
#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/sprite_tables.h"
#include "storage/build_file.h"
#include "storage/storage_root.h"
#include "vehicle/drivetrain.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include "bench_assets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane {
namespace {

// Each step highlights the next paint of the list: the copy wears it, its
// figures are derived and its body composed (a paint always misses the
// texture cache, so this is the rebuild at its dearest).
void BM_PreviewRebuildPaint(benchmark::State& state)
{
    std::map<int, Image> pages;
    if (!bench::loadContentPages(pages)) {
        state.SkipWithError("asset folder missing: build korvane_assets first");
        return;
    }
    const VehicleBuild active = makeFactoryBuild(0);
    const std::vector<int> paints = slotEntries(0, "", false);
    std::size_t next = 1;
    for (auto _ : state) {
        VehicleBuild preview = active;
        preview.cosmetic[0] = paints[next];
        next = next + 1 < paints.size() ? next + 1 : 1;
        const DrivetrainSpec spec = deriveDrivetrain(preview);
        Image body = composeCar(pages, preview);
        benchmark::DoNotOptimize(spec.peak_hp_boost);
        benchmark::DoNotOptimize(body.pixels.data());
    }
}
BENCHMARK(BM_PreviewRebuildPaint)->Unit(benchmark::kMicrosecond);

// The same across the engine list: equipPart on the copy and a derivation;
// the body keeps its texture (engines are not part of its key).
void BM_PreviewRebuildEngine(benchmark::State& state)
{
    const VehicleBuild active = makeFactoryBuild(0);
    std::vector<int> engines;
    for (const PartRecord& row : mainPartTable())
        if (row.slot == 0) engines.push_back(row.id);
    std::size_t next = 0;
    for (auto _ : state) {
        VehicleBuild preview = active;
        equipPart(preview, 0, engines[next]);
        next = (next + 1) % engines.size();
        const DrivetrainSpec spec = deriveDrivetrain(preview);
        benchmark::DoNotOptimize(spec.peak_hp_boost);
    }
}
BENCHMARK(BM_PreviewRebuildEngine)->Unit(benchmark::kMicrosecond);

// "PRÉPA MAX": the search, the car file and profile.ini written the safe
// way, the drivetrain derived for the road.
void BM_PrepaMaxWithSave(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / ("korvane-prepa-bench-" + std::to_string(getpid()));
    fs::create_directories(root);
    const StorageRoot storage{root.string()};
    fs::create_directories(storage.vehiclesFolder());
    const VehicleBuild factory = makeFactoryBuild(20);
    for (auto _ : state) {
        VehicleBuild build = factory;
        maxOutBuild(build);
        std::string error;
        if (!saveCarFile(storage.vehiclesFolder(), build, error) || !writeBuild(storage.profilePath(), build, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const DrivetrainSpec spec = deriveDrivetrain(build);
        benchmark::DoNotOptimize(spec.peak_hp_boost);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_PrepaMaxWithSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
