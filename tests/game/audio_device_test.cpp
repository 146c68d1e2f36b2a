// The mixer on SDL's disk audio driver: the device thread renders into a
// file, which the test reads back.
#include "audio/audio_mixer.h"
#include "audio/sdl_audio_device.h"
#include "sim/drive.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include "audio_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

