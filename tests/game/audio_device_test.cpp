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
    // delayMs: the driver's pause between buffers (SDL's default plays in
    // real time, about 11.6 ms a buffer of 512 frames).
    explicit DiskDevice(int delayMs = -1)
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.str("out.raw").c_str(), 1);
        if (delayMs >= 0) setenv("SDL_DISKAUDIODELAY", std::to_string(delayMs).c_str(), 1);
    }
    ~DiskDevice()
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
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

using Frames = long long;

// The fundamental near expected Hz: the strongest of the first six
// harmonics within 8 % of k × expected, located between its bins, over k.
double pitchNear(const std::vector<float>& mono, std::size_t at, std::size_t n, double expected)
{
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

// How strongly a period of 1 / hz sounds: the mean of the strongest bin
// within 3 % of each of its harmonics up to top Hz (the harmonic sum).
double harmonicScore(const std::vector<double>& mag, double binHz, double hz, double top)
{
    double sum = 0;
    int count = 0;
    for (int k = 1; k * hz <= top; ++k, ++count) {
        const std::size_t lo = std::size_t(std::min(k * hz * 0.97, k * hz - binHz) / binHz);
        const std::size_t hi = std::size_t(std::max(k * hz * 1.03, k * hz + binHz) / binHz) + 1;
        double peak = 0;
        for (std::size_t i = lo; i <= hi && i < mag.size(); ++i) peak = std::max(peak, mag[i]);
        sum += peak;
    }
    return count > 0 ? sum / count : 0.0;
}

} // namespace

// One car of each family on the sample path (the asset folder holds the
// sound sets but no engine packs), through three gears on the disk driver:
// at each held speed the output's pitch is the car's firing frequency within
// 5 %. The game thread follows the device's clock (one game frame per 735
// frames rendered), so the schedule holds on a busy machine, and the driver
// runs several times faster than real time. The recording and its
// spectrogram (firing frequency in cyan) go to build/audio-review/.
TEST(AudioDevice, SampleEnginesSoundAtTheirFiringRateThroughTheGears)
{
    const std::filesystem::path generated = std::filesystem::path(KORVANE_BUILD_DIR) / "assets" / "audio";
    ASSERT_TRUE(std::filesystem::exists(generated / "sfx_engine2.wav")) << "the build generates the sounds";
    DiskDevice disk(2);
    const std::string root = disk.dir.str("assets");
    std::filesystem::create_directories(root);
    std::filesystem::create_directory_symlink(generated, std::filesystem::path(root) / "audio");
    struct Car {
        const char* name;
        int engine;
        FiringFamily family;
    };
    // Swap and PC-edition engines without a pack, and catalogue engines whose
    // pack is missing here (each such engine counts one failure, once).
    const Car cars[] = {
        {"i4-sr20", 1001, FiringFamily::InlineFour},      {"boxer4-wrx", 1515, FiringFamily::FlatFour},
        {"i6-2jz", 1002, FiringFamily::InlineSix},        {"flat6-20050", 20050, FiringFamily::FlatSix},
        {"v6-vr38", 1007, FiringFamily::V6},              {"v8-hemi", 1011, FiringFamily::V8CrossPlane},
        {"v8flat-jesko", 1513, FiringFamily::V8FlatPlane}, {"v10-fr9", 1009, FiringFamily::V10},
        {"v12-20123", 20123, FiringFamily::V12},          {"w16-20144", 20144, FiringFamily::V12},
        {"rotary-rx7", 1510, FiringFamily::Rotary},       {"three-20024", 20024, FiringFamily::InlineFour},
    };
    int missingPacks = 0;
    for (const Car& car : cars) missingPacks += enginePackRowFor(car.engine) != nullptr ? 1 : 0;
    // Each gear climbs to its held speed in 15 game frames (0.25 s) and
    // holds it 24 (0.4 s); a shift drops the revs by 30 %. A game frame late
    // only makes a climb or a hold last longer.
    constexpr double kHolds[3] = {3000, 4500, 6000};
    constexpr int kClimbFrames = 15, kGearFrames = 39;
    constexpr double kRate = 44100;
    AudioMixer mixer(sdlAudioOutputFactory(&disk.stats), [&disk] { return double(disk.stats.frames.load()) / kRate; });
    mixer.start(root);
    ASSERT_TRUE(mixer.ready());
    DrivetrainSpec spec;
    struct Mark {
        Frames frame;  // output frames rendered when the game published it
        double hz;     // the firing frequency it asked for
        std::size_t car;
        bool held;
    };
    std::vector<Mark> marks;
    std::vector<Frames> carStarts;
    for (std::size_t c = 0; c < std::size(cars); ++c) {
        VehicleBuild build;
        build.partIn(PartSlot::Engine) = cars[c].engine;
        const EngineFiring firing = buildFiring(build);
        ASSERT_EQ(firing.family, cars[c].family) << cars[c].name;
        const Frames start = disk.stats.frames.load();
        carStarts.push_back(start);
        Frames next = start;
        for (int f = 0; f < 3 * kGearFrames; ++f) {
            // One game frame per 735 output frames, at the device's pace.
            while (disk.stats.frames.load() < next) std::this_thread::sleep_for(std::chrono::microseconds(300));
            const Frames now = disk.stats.frames.load();
            next = now + 735;
            const int gear = f / kGearFrames, in = f % kGearFrames;
            const double from = gear == 0 ? 1500 : kHolds[gear - 1] * 0.7;
            const bool held = in >= kClimbFrames;
            const double rpm = held ? kHolds[gear] : from + (kHolds[gear] - from) * in / kClimbFrames;
            EngineAudioInput input;
            input.build = &build;
            input.spec = &spec;
            input.rpm = rpm;
            input.clock = double(now - start) / kRate;
            input.gear = gear + 1;
            input.throttle = true;
            input.audible = true;
            input.sound_on = true;
            mixer.updateEngine(input);
            marks.push_back({now, firingHz(firing.events_per_rev, rpm), c, held});
        }
    }
    EXPECT_EQ(mixer.failures(), missingPacks);
    mixer.shutdown();
    const std::vector<float> out = readRaw(disk.dir.str("out.raw"));
    std::vector<float> mono(out.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = out[2 * i];

    const std::filesystem::path review = std::filesystem::path(KORVANE_BUILD_DIR) / "audio-review";
    std::filesystem::create_directories(review);
    constexpr double kTopHz = 1500;
    constexpr std::size_t kHop = 1024, kFft = 4096;
    Image picture = test::spectrogramImage(mono, int(kRate), kTopHz, kFft, kHop);
    auto paint = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) return;
        std::uint8_t* p = &picture.pixels[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
        p[0] = r, p[1] = g, p[2] = b;
    };
    auto column = [&](Frames frame) { return int((frame - Frames(kFft / 2)) / Frames(kHop)); };
    for (std::size_t m = 0; m < marks.size(); ++m) {
        // The firing frequency the game asked for: cyan dots just under
        // where its line should be.
        const int y = int(std::lround((picture.height - 1) * (1.0 - marks[m].hz / kTopHz))) + 3;
        const int x0 = column(marks[m].frame);
        const int x1 = m + 1 < marks.size() ? column(marks[m + 1].frame) : x0 + 1;
        for (int x = x0; x < std::max(x1, x0 + 1); ++x)
            if (x % 2 == 0) paint(x, y, 40, 230, 240), paint(x, y + 1, 40, 230, 240);
    }
    // A white line where each car starts.
    for (std::size_t c = 0; c < carStarts.size(); ++c)
        for (int y = 0; y < picture.height; y += 2) paint(column(carStarts[c]), y, 255, 255, 255);
    exportImagePng(picture, (review / "disk-families-through-gears.png").string());
    std::ofstream((review / "disk-families-through-gears.raw").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size() * sizeof(float)));

    // Every hold, from 0.15 s after the speed was published (the pitch has
    // settled), over 8192 frames; it lasts until the next speed is published.
    constexpr std::size_t kWindow = 8192;
    int checked = 0;
    for (std::size_t m = 0; m < marks.size(); ++m) {
        if (!marks[m].held || (m > 0 && marks[m - 1].held && marks[m - 1].car == marks[m].car)) continue;
        std::size_t end = m;
        while (end < marks.size() && marks[end].held && marks[end].car == marks[m].car) ++end;
        const Frames until = end < marks.size() ? marks[end].frame : Frames(mono.size());
        const Frames at = marks[m].frame + Frames(0.15 * kRate);
        const std::string what = std::string(cars[marks[m].car].name) + " at " + std::to_string(marks[m].hz) + " Hz";
        ASSERT_LE(at + Frames(kWindow), std::min(until, Frames(mono.size()))) << what;
        // The firing period is the strongest near it (by harmonic sum,
        // against the octaves either side), then located to 5 % on its
        // harmonics.
        const double hz = marks[m].hz;
        const auto mag = test::spectrum(mono, std::size_t(at), kWindow);
        const double binHz = kRate / double(kWindow), top = std::min(6 * hz, 4000.0);
        const double own = harmonicScore(mag, binHz, hz, top);
        EXPECT_GT(own, harmonicScore(mag, binHz, hz / 2, top)) << what << ": the half orders win";
        EXPECT_GT(own, harmonicScore(mag, binHz, hz * 2, top)) << what << ": the octave above wins";
        const double measured = pitchNear(mono, std::size_t(at), kWindow, hz);
        EXPECT_NEAR(measured, hz, 0.05 * hz) << what;
        ++checked;
    }
    EXPECT_EQ(checked, int(3 * std::size(cars)));
}
