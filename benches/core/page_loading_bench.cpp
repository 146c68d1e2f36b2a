// Start-up loading of the asset folder's pages: decoding every PNG the game
// loads (the CPU part of start-up steps 10 to 13) and reading the sprite
// tables. The folder is the one generated beside this build.
#include "benches/assets_dir.h"
#include "render/sprite_tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace korvane {
namespace {

void BM_DecodeEveryPage(benchmark::State& state)
{
    const std::string dir = bench::assetsDir();
    const std::vector<int> ids = allPageIds();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto pages = decodePages(dir, ids);
        bytes = 0;
        for (const auto& p : pages) {
            if (!p) {
                state.SkipWithError("a page is missing: build the korvane_assets target");
                return;
            }
            bytes += p->pixels.size();
        }
        benchmark::DoNotOptimize(pages);
    }
    state.counters["MiB"] = double(bytes) / (1 << 20);
}
BENCHMARK(BM_DecodeEveryPage)->Unit(benchmark::kMillisecond);

// The same files one after the other, for comparison.
void BM_DecodeEveryPageOneByOne(benchmark::State& state)
{
    const std::string dir = bench::assetsDir();
    for (auto _ : state) {
        for (int id : allPageIds()) benchmark::DoNotOptimize(loadImagePng(dir + "/" + pageFileName(id)));
    }
}
BENCHMARK(BM_DecodeEveryPageOneByOne)->Unit(benchmark::kMillisecond);

void BM_LoadSpriteTables(benchmark::State& state)
{
    const std::string dir = bench::assetsDir();
    std::string error;
    for (auto _ : state) {
        if (!loadSpriteTables(dir, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_LoadSpriteTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
