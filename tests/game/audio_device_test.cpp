// The mixer on SDL's disk audio driver: the device thread renders into a
// file, which the test reads back.
#include "audio/audio_mixer.h"
#include "audio/engine_sound.h"
#include "audio/sdl_audio_device.h"
#include "platform/os_image.h"
#include "sim/drive.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include "audio_fixtures.h"
#include "spectrogram.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace korvane;
using korvane::test::TempDir;

namespace {

std::vector<float> readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

struct DiskDevice {
    TempDir dir;
    AudioDeviceStats stats;
    DiskDevice()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.str("out.raw").c_str(), 1);
    }
    ~DiskDevice()
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

} // namespace

TEST(AudioDevice, DiskDriverPlaysWhatTheMixerMixes)
{
    DiskDevice disk;
    test::writeTone(disk.dir.str("assets/audio/snd_button.ogg"), 1000, 0.4);
    {
        AudioMixer mixer(sdlAudioOutputFactory(&disk.stats));
        mixer.start(disk.dir.str("assets"));
        ASSERT_TRUE(mixer.ready());
        mixer.play(37, 1.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mixer.shutdown();
        EXPECT_FALSE(mixer.ready());
        EXPECT_EQ(mixer.failures(), 0);
        EXPECT_EQ(mixer.engine().underruns(), 0);
    }
    EXPECT_GT(disk.stats.callbacks.load(), 5);
    const std::vector<float> out = readRaw(disk.dir.str("out.raw"));
    ASSERT_GT(out.size(), 2u * 4410);
    EXPECT_GT(test::toneAmplitude(out, 1000, 44100), 0.05);
    EXPECT_LE(test::peakOf(out), 1.0);
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempDir dir;
    test::writeTone(dir.str("audio/snd_button.ogg"), 1000, 0.4);
    AudioMixer mixer(sdlAudioOutputFactory());
    mixer.start(dir.str());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(mixer.ready());
    mixer.play(37, 1.0);
    EXPECT_EQ(mixer.failures(), 0);
    EXPECT_EQ(mixer.engine().activeVoices(), 0);
}

// A drive through the gears at the game's pace with every slot and a full
// engine pack streaming; the device must never run out of decoded samples.
// The short version runs in CI and checks the sound keeps flowing; the
// zero-underrun target depends on the machine's load, so it is asserted in
// the measured run: KORVANE_AUDIO_SOAK_SECONDS=60.
TEST(AudioDevice, FreeDriveWithoutUnderruns)
{
    DiskDevice disk;
    const std::string root = disk.dir.str("assets");
    const EnginePack& pack = *enginePackRowFor(1008)->pack;
    for (const EngineLoop& loop : pack.loops) test::writeTone(root + "/" + loop.path, loop.rpm / 20, 2.0, 1, 44100, 0.1);
    test::writeTone(root + "/" + pack.startup_file, 50, 2.0, 1, 44100, 0.1);
    test::writeTone(root + "/" + pack.ignition_off_file, 40, 1.0, 1, 44100, 0.1);
    for (const char* f : {"audio/sfx_engine4.wav", "audio/sfx_engine.wav", "audio/sfx_supercharger.wav", "audio/snd_nos.wav",
                          "audio/snd_shift.wav", "audio/snd_pop.wav", "audio/sfx_bov1.ogg"})
        test::writeTone(root + "/" + f, 300, 1.0, 1, 44100, 0.1);
    test::writeTone(root + "/audio/sfx_turbo.ogg", 3000, 3.0, 1, 44100, 0.05);
    test::writeTone(root + "/audio/snd_town.ogg", 200, 10.0, 2, 44100, 0.05);
    for (int i = 0; i < kOverrunPopCount + kOverrunCrackleCount; ++i)
        test::writeTone(root + "/" + overrunPath(i >= kOverrunPopCount, i % kOverrunPopCount), 200, 0.2, 1, 44100, 0.05);
    const char* env = std::getenv("KORVANE_AUDIO_SOAK_SECONDS");
    const double seconds = env ? std::atof(env) : 4.0;

    AudioMixer mixer(sdlAudioOutputFactory(&disk.stats));
    mixer.start(root);
    ASSERT_TRUE(mixer.ready());
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = 1008;
    build.partIn(PartSlot::Exhaust) = 0;
    DrivetrainSpec spec;
    spec.stock_boost_psi = 12;
    spec.max_boost_psi = 12;
    DriveState state;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    for (;;) {
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (t > seconds) break;
        // Through the gears: 2000 → 7000 rpm in 2 s, then a shift.
        const double phase = std::fmod(t, 2.0) / 2.0;
        state.rpm = 2000 + 5000 * phase;
        state.gear = 1 + int(t / 2.0) % 6;
        state.time_s = t;
        state.nos_active = std::fmod(t, 5.0) > 4.0;
        EngineAudioInput in;
        in.build = &build;
        in.spec = &spec;
        in.rpm = state.rpm;
        in.clock = state.time_s;
        in.gear = state.gear;
        in.nos_active = state.nos_active;
        in.throttle = phase < 0.9;
        in.audible = true;
        in.sound_on = true;
        mixer.updateEngine(in);
        mixer.updateMenuMusic(kMusicContextSilence, true);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_TRUE(mixer.packLoaded());
    EXPECT_EQ(mixer.failures(), 0);
    if (env) {
        EXPECT_EQ(mixer.engine().underruns(), 0);
    }
    const long long underruns = mixer.engine().underruns();
    mixer.shutdown();
    EXPECT_GT(disk.stats.callbacks.load(), 0);
    const std::vector<float> out = readRaw(disk.dir.str("out.raw"));
    EXPECT_GT(test::peakOf(out), 0.05);
    std::printf("frames %d, callbacks %lld, underruns %lld, slowest render %.3f ms\n", frames,
                disk.stats.callbacks.load(), underruns, disk.stats.slowest_ns.load() / 1e6);
}

namespace {

// The fundamental near expected Hz: the strongest of the first six
// harmonics within 8 % of k × expected, located between its bins, over k.
double pitchNear(const std::vector<float>& mono, std::size_t at, double expected)
{
    const std::size_t n = 8192;
    const auto mag = test::spectrum(mono, at, n);
    const double binHz = 44100.0 / double(n);
    double best = 0, found = 0;
    for (int k = 1; k <= 6; ++k) {
        const double centre = expected * k;
        if (centre > 4000) break;
        const std::size_t lo = std::size_t(centre * 0.92 / binHz), hi = std::size_t(centre * 1.08 / binHz) + 1;
        std::size_t peak = lo;
        for (std::size_t i = lo; i <= hi && i + 1 < mag.size(); ++i)
            if (mag[i] > mag[peak]) peak = i;
        if (mag[peak] <= best || peak == 0) continue;
        best = mag[peak];
        const double a = mag[peak - 1], b = mag[peak], c = mag[peak + 1];
        const double d = a - 2 * b + c;
        found = (double(peak) + (d != 0 ? 0.5 * (a - c) / d : 0.0)) * binHz / k;
    }
    return found;
}

} // namespace

// One car of each family on the sample path (no engine packs in the asset
// folder), through three gears on the disk driver: held at each speed, the
// output's pitch is the car's firing frequency within 5 %. The recording and
// its spectrogram go to build/audio-review/ for listening and a look.
TEST(AudioDevice, SampleEnginesSoundAtTheirFiringRateThroughTheGears)
{
    const std::filesystem::path generated = std::filesystem::path(KORVANE_BUILD_DIR) / "assets" / "audio";
    if (!std::filesystem::exists(generated / "sfx_engine2.wav")) GTEST_SKIP() << "no generated sounds";
    DiskDevice disk;
    const std::string root = disk.dir.str("assets");
    std::filesystem::create_directories(root);
    std::filesystem::copy(generated, std::filesystem::path(root) / "audio");
    struct Car {
        const char* name;
        int engine;
    };
    const Car cars[] = {
        {"i4-sr20", 1001},   {"boxer4-wrx", 1515}, {"i6-2jz", 1002},   {"flat6-20050", 20050},
        {"v6-vr38", 1007},   {"v8-hemi", 1011},    {"v8flat-jesko", 1513}, {"v10-fr9", 1009},
        {"w16-20144", 20144}, {"rotary-rx7", 1510}, {"three-20024", 20024},
    };
    // Each gear climbs to a held speed; a shift drops the revs.
    const double holds[3] = {3000, 4500, 6000};
    AudioMixer mixer(sdlAudioOutputFactory(&disk.stats));
    mixer.start(root);
    ASSERT_TRUE(mixer.ready());
    DrivetrainSpec spec;
    struct Mark {
        long long frame;
        double hz;  // firing frequency from here on
        bool held;
        std::string car;
    };
    std::vector<Mark> marks;
    for (const Car& car : cars) {
        VehicleBuild build;
        build.partIn(PartSlot::Engine) = car.engine;
        const double events = buildFiring(build).events_per_rev;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (t > 1.8) break;
            const int gear = std::min(2, int(t / 0.6));
            const double in = t - 0.6 * gear;
            const double from = gear == 0 ? 1500 : holds[gear - 1] * 0.7;
            const bool held = in >= 0.25;
            const double rpm = held ? holds[gear] : from + (holds[gear] - from) * in / 0.25;
            EngineAudioInput input;
            input.build = &build;
            input.spec = &spec;
            input.rpm = rpm;
            input.clock = t;
            input.gear = gear + 1;
            input.throttle = true;
            input.audible = true;
            input.sound_on = true;
            mixer.updateEngine(input);
            marks.push_back({disk.stats.frames.load(), firingHz(events, rpm), held, car.name});
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    mixer.shutdown();
    const std::vector<float> out = readRaw(disk.dir.str("out.raw"));
    std::vector<float> mono(out.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = out[2 * i];
    const std::filesystem::path review = std::filesystem::path(KORVANE_BUILD_DIR) / "audio-review";
    std::filesystem::create_directories(review);
    exportImagePng(test::spectrogramImage(mono, 44100, 1500, 4096, 1024), (review / "disk-families-through-gears.png").string());
    std::ofstream((review / "disk-families-through-gears.raw").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size() * sizeof(float)));
    // Every hold: from 0.15 s into it (the pitch has settled) for 8192 frames.
    int checked = 0;
    for (std::size_t m = 1; m < marks.size(); ++m) {
        if (!marks[m].held || marks[m - 1].held) continue;
        const long long at = marks[m].frame + 6615;
        if (at + 8192 > static_cast<long long>(mono.size())) continue;
        // The fundamental (harmonic product, an octave either side excluded)
        // is the firing frequency, then located to 5 % on its harmonics.
        const double hz = marks[m].hz;
        const double rough = test::fundamental(mono, std::size_t(at), 8192, 44100, 0.62 * hz, 1.6 * hz);
        EXPECT_NEAR(rough, hz, 0.1 * hz) << marks[m].car << " at " << hz << " Hz";
        const double measured = pitchNear(mono, std::size_t(at), hz);
        EXPECT_NEAR(measured, hz, 0.05 * hz) << marks[m].car << " at " << hz << " Hz";
        ++checked;
    }
    EXPECT_GE(checked, 30);
}
