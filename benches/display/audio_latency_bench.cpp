// From a gear change to its click leaving the mixer: the time until the
// device's thread renders a newly started one-shot, plus the buffer it lands
// in (512 frames at 44.1 kHz). Runs on SDL's disk driver, which plays at the
// real pace without hardware.
#include "audio/sdl_audio_device.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace korvane {
namespace {

void BM_ShiftToSoundLatency(benchmark::State& state)
{
    const auto file = std::filesystem::temp_directory_path() / "korvane-latency-bench.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    AudioMixer mixer(sdlAudioOutputFactory());
    mixer.start(std::filesystem::temp_directory_path().string());
    if (!mixer.ready()) {
        state.SkipWithError("no disk audio device");
        return;
    }
    MixEngine& engine = mixer.engine();
    auto click = std::make_shared<PcmBuffer>(1, 44100, 2205);
    click->ready.store(click->frames);
    std::vector<double> all;
    for (auto _ : state) {
        // A gear change lands at a random moment of the device's cycle.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + std::rand() % 9000));
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const VoiceHandle voice = engine.start(click, 0.3f, 1.0f, false);
        while (engine.framesPlayed(voice) == 0 && engine.playing(voice)) std::this_thread::yield();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() +
                          1000.0 * kDeviceBufferFrames / 44100.0;
        all.push_back(ms);
        engine.stop(voice);
    }
    mixer.shutdown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(file);
    std::sort(all.begin(), all.end());
    if (all.empty()) return;
    double total = 0;
    for (double ms : all) total += ms;
    state.counters["mean_ms"] = total / double(all.size());
    state.counters["p95_ms"] = all[all.size() * 95 / 100];
    state.counters["worst_ms"] = all.back();
}
BENCHMARK(BM_ShiftToSoundLatency)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
