// The mixer's real-time cost: one 1024-frame device buffer with every stream
// slot, a full V12 engine pack, both music mixes and a few one-shots playing
// (its budget is 1024 / 44100 s = 23.2 ms), with and without the limiter's
// swing, and the per-frame engine update.
#include "audio/audio_mixer.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include "audio_fixtures.h"
#include "temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace korvane {
namespace {

std::shared_ptr<PcmBuffer> toneBuffer(double hz, double seconds, int channels)
{
    const long long frames = static_cast<long long>(seconds * 44100);
    auto b = std::make_shared<PcmBuffer>(channels, 44100, frames);
    const auto s = test::tone(hz, frames, channels, 44100, 0.2);
    std::copy(s.begin(), s.end(), b->data.get());
    b->ready.store(frames);
    return b;
}

void BM_MixerCallback1024(benchmark::State& state)
{
    MixEngine engine;
    std::vector<VoiceHandle> voices;
    for (int slot = 0; slot < 6; ++slot) voices.push_back(engine.start(toneBuffer(100 + 50 * slot, 2.0, 1), 0.3f, 1.37f, true));
    for (int loop = 0; loop < 15; ++loop) voices.push_back(engine.start(toneBuffer(60 + 7 * loop, 3.0, 1), 0.1f, 1.21f, true));
    for (int mix = 0; mix < 2; ++mix) voices.push_back(engine.start(toneBuffer(220, 10.0, 2), 0.2f, 1.0f, true));
    for (int shot = 0; shot < 4; ++shot) voices.push_back(engine.start(toneBuffer(900, 60.0, 1), 0.2f, 1.0f, false));
    // /1: the garage limiter's swell on both engine slots and every loop.
    if (state.range(0) == 1)
        for (std::size_t v = 0; v < 17; ++v) engine.setModulationDepth(voices[v < 2 ? v : v + 4], 1.0f);
    std::vector<float> out(2048);
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["voices"] = engine.activeVoices();
    // Percent of one core at 44.1 kHz: render time over the buffer's duration.
    state.counters["core_pct"] = 100.0 * seconds / double(state.iterations()) / (1024.0 / 44100.0);
}
BENCHMARK(BM_MixerCallback1024)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

class ManualOutput final : public AudioOutput {
public:
    bool open(MixEngine&) override { return true; }
    void close() override {}
};

void BM_UpdateEngine(benchmark::State& state)
{
    test::TempDir dir;
    const std::string root = dir.str();
    const EnginePack& v12 = *enginePackRowFor(1503)->pack;
    for (const EngineLoop& loop : v12.loops) test::writeTone(root + "/" + loop.path, loop.rpm / 20, 1.5, 1, 44100, 0.2);
    test::writeTone(root + "/" + v12.startup_file, 50, 1.0);
    test::writeTone(root + "/" + v12.ignition_off_file, 50, 1.0);
    for (const char* f : {"audio/engine_test2.wav", "audio/sfx_engine4.wav", "audio/sfx_supercharger.wav",
                          "audio/snd_nos.wav", "audio/sfx_turbo.ogg", "audio/snd_town.ogg", "audio/snd_shift.wav",
                          "audio/sfx_bov1.ogg"})
        test::writeTone(root + "/" + f, 300, 1.5);
    double now = 0;
    AudioMixer mixer([] { return std::make_unique<ManualOutput>(); }, [&now] { return now; });
    mixer.start(root);
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = 1503;
    build.sound_on = -1;
    build.sound_off = 3;  // the pack on load, a sample off load
    DrivetrainSpec spec;
    spec.max_boost_psi = 15;
    spec.stock_boost_psi = 15;
    EngineAudioInput in;
    in.build = &build;
    in.spec = &spec;
    in.audible = true;
    in.throttle = true;
    std::vector<float> out(1470);
    auto frame = [&](int i) {
        now += 1.0 / 60;
        in.rpm = 1500 + std::fmod(i * 40.0, 7000.0);
        in.clock = now;
        in.gear = 1 + (i / 120) % 6;
        mixer.updateEngine(in);
    };
    // Everything opened and decoded before timing: the steady state of a drive.
    for (int i = 0; i < 240; ++i) {
        frame(i);
        mixer.engine().render(out.data(), 735);
    }
    int i = 240;
    for (auto _ : state) frame(i++);
    state.counters["pack_loops"] = double(mixer.packLoopVolumes().size());
    state.counters["failures"] = mixer.failures();
}
BENCHMARK(BM_UpdateEngine)->Unit(benchmark::kMicrosecond);

// Changing engine: opening the twelve loops of a pack and the first slice of
// each, the start-up and ignition-off sounds (happens once per engine change).
void BM_LoadEnginePack(benchmark::State& state)
{
    test::TempDir dir;
    const std::string root = dir.str();
    const EnginePack& ls = *enginePackRowFor(1008)->pack;
    for (const EngineLoop& loop : ls.loops) test::writeTone(root + "/" + loop.path, loop.rpm / 20, 2.0, 1, 44100, 0.2);
    test::writeTone(root + "/" + ls.startup_file, 50, 3.0);
    test::writeTone(root + "/" + ls.ignition_off_file, 50, 1.5);
    for (auto _ : state) {
        AudioMixer mixer([] { return std::make_unique<ManualOutput>(); });
        mixer.start(root);
        benchmark::DoNotOptimize(mixer.loadEnginePack(1008));
    }
}
BENCHMARK(BM_LoadEnginePack)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
