// Start-up steps 10 to 13 as the game runs them: decode every page of the
// generated asset folder and upload it as a texture with point filtering,
// then read the sprite tables. Window and context are made outside the
// timed loop and released before the benchmark returns (the X server goes
// away at the end of main).
#include "benches/assets_dir.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "render/sprite_tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

using namespace korvane;

namespace {

void BM_LoadEveryPageAsTextures(benchmark::State& state)
{
    auto window = std::make_unique<Window>(WindowConfig{"korvane bench", 320, 240, false});
    auto renderer = std::make_unique<Renderer>();
    const std::string dir = bench::assetsDir();
    const std::vector<int> ids = allPageIds();
    std::string error;
    for (auto _ : state) {
        std::map<int, Texture> textures;
        std::map<int, Image> content;
        auto images = decodePages(dir, ids);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!images[i]) {
                state.SkipWithError("a page is missing: build the korvane_assets target");
                break;
            }
            textures[ids[i]] = Texture(*images[i], TextureFilter::Point);
            if (ids[i] >= kContentPageFirst && ids[i] < kContentPageFirst + kContentPageCount)
                content[ids[i]] = std::move(*images[i]);
        }
        if (!loadSpriteTables(dir, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(textures);
    }
    renderer.reset();
    window.reset();
}
BENCHMARK(BM_LoadEveryPageAsTextures)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
