// Frame cost of the batched renderer: 16 × 16 textured quads in runs of 500
// cycling through 8 atlas pages, into a 1280 × 720 render target, then shown
// in the window. Runs on its own Xvfb with Mesa's software renderer.
#include "../../tests/display/xvfb.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <memory>
#include <vector>

using namespace korvane;

namespace {

struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<Texture> pages;
    RenderTarget target;
};

Scene& scene()
{
    static Scene s = [] {
        Scene made;
        made.window = std::make_unique<Window>(WindowConfig{"korvane bench", 1280, 720, false});
        made.window->setVsync(false);
        made.renderer = std::make_unique<Renderer>();
        for (int page = 0; page < 8; ++page) {
            Image image = blankImage(256, 256, Color{0, 0, 0, 0});
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    image.setPixel(x, y, Color{std::uint8_t(x), std::uint8_t(y), std::uint8_t(page * 30), 255});
            made.pages.emplace_back(image, TextureFilter::Point);
        }
        made.target = RenderTarget(1280, 720);
        return made;
    }();
    return s;
}

void drawFrame(Scene& s, int quads)
{
    Renderer& r = *s.renderer;
    r.beginWindow(s.window->framebufferWidth(), s.window->framebufferHeight(), s.window->width(), s.window->height());
    r.beginTarget(s.target);
    r.clear(Color{10, 15, 23, 255});
    for (int i = 0; i < quads; ++i) {
        const Texture& page = s.pages[(i / 500) % 8];
        const float x = float((i * 37) % 1264);
        const float y = float((i * 53) % 704);
        r.drawTexture(page, Rect{float((i * 16) % 240), float((i * 7) % 240), 16, 16}, Rect{x, y, 16, 16});
    }
    r.endTarget();
    r.clear(kBlack);
    r.drawRenderTarget(s.target, Rect{0, 0, 1280, 720});
    r.flush();
    s.window->present();
}

void BM_TexturedQuadFrame(benchmark::State& state)
{
    Scene& s = scene();
    const int quads = static_cast<int>(state.range(0));
    drawFrame(s, quads);  // warm the driver's caches
    int drawCalls = 0;
    // Process CPU time (main thread and llvmpipe's rasteriser threads): the
    // figure that other programs loading the machine hardly move.
    const auto processCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        drawFrame(s, quads);
        drawCalls = s.renderer->drawCalls();
    }
    state.counters["process_cpu_ms"] =
        (processCpuMs() - cpuStart) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = drawCalls;
    state.counters["quads"] = quads;
}
BENCHMARK(BM_TexturedQuadFrame)->Arg(1)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    korvane::test::XvfbServer server;
    if (!server.start()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // The window and its GL objects go before the server.
    Scene& s = scene();
    s.target = RenderTarget();
    s.pages.clear();
    s.renderer.reset();
    s.window.reset();
    benchmark::Shutdown();
    return 0;
}
