// An engine swept through the rev range, as the mixer outputs it: the pitch
// follows the rev counter, for the sample engine and for an engine pack. The
// spectrograms are written to build/audio-review/ for a look.
#include "mixer_rig.h"
#include "spectrogram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace korvane {
namespace {

// A loop with a pulse-like spectrum: fundamental hz and nine harmonics.
std::vector<float> harmonicLoop(double hz, double seconds, double amp)
{
    const long long frames = static_cast<long long>(seconds * 44100);
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (long long i = 0; i < frames; ++i) {
        double v = 0;
        for (int k = 1; k <= 10; ++k) v += std::sin(2 * std::numbers::pi * hz * k * double(i) / 44100) / k;
        s[static_cast<std::size_t>(i)] = static_cast<float>(amp * v / 2.0);
    }
    return s;
}

std::vector<float> leftChannel(const std::vector<float>& stereo)
{
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i];
    return mono;
}

void saveReview(const std::vector<float>& mono, const char* name)
{
    const std::filesystem::path dir = std::filesystem::path(KORVANE_BUILD_DIR) / "audio-review";
    std::filesystem::create_directories(dir);
    exportImagePng(test::spectrogramImage(mono, 44100, 2000), (dir / name).string());
}

// Drives rpm from 1000 to 7000 over six seconds at full throttle, one game
// frame at a time; returns the output and the rpm of every output frame.
std::vector<float> sweep(test::MixerRig& rig, const VehicleBuild& build, std::vector<double>& rpmAt)
{
    DrivetrainSpec spec;
    std::vector<float> out;
    for (int f = 0; f < 360; ++f) {
        const double rpm = 1000 + 6000 * f / 359.0;
        const auto chunk = rig.frame(test::engineInput(build, spec, rpm, true));
        out.insert(out.end(), chunk.begin(), chunk.end());
        rpmAt.insert(rpmAt.end(), chunk.size() / 2, rpm);
    }
    return leftChannel(out);
}

TEST(EngineSweep, SampleEnginePitchFollowsTheRevs)
{
    test::MixerRig rig;
    // 100 Hz whole cycles over one second, ends within 0.04: a seamless loop
    // that is played as recorded.
    test::writeSound(rig.file("audio/sfx_engine2.wav"), harmonicLoop(100, 1.0, 0.5), 1, 44100);
    test::writeSound(rig.file("audio/sfx_engine.wav"), harmonicLoop(100, 1.0, 0.5), 1, 44100);
    test::writeEngineExtras(rig);
    std::vector<double> rpmAt;
    VehicleBuild build = test::sampleBuild();
    build.partIn(PartSlot::Engine) = 1001;  // an SR20: the four's sample at its own rate
    const auto mono = sweep(rig, build, rpmAt);
    saveReview(mono, "mixer-sample-engine-sweep.png");
    // Past the first half second (load and pitch settle): the fundamental is
    // 100 Hz × rpm / 3500, a few tens of ms late.
    for (std::size_t at = 22050; at + 8192 < mono.size(); at += 11025) {
        const double rpm = rpmAt[at + 4096];
        const double expected = 100 * engineTargetPitch(rpm);
        EXPECT_NEAR(test::fundamental(mono, at, 8192, 44100, 20, 250), expected, 0.025 * expected + 1.5) << rpm;
    }
    EXPECT_EQ(rig.mixer.failures(), 0);
}

TEST(EngineSweep, PackLoopsAgreeOnThePitch)
{
    test::MixerRig rig;
    // An inline four fires twice a turn: each loop sounds at rpm / 30 Hz.
    const EnginePack& pack = *enginePackRowFor(20010)->pack;
    for (const EngineLoop& loop : pack.loops) {
        // Whole cycles of rpm / 30 Hz in the loop's length.
        const double hz = loop.rpm / 30;
        const double seconds = std::round(hz * 1.0) / hz;
        test::writeSound(rig.file(loop.path), harmonicLoop(hz, seconds, 0.5), 1, 44100);
    }
    test::writeTone(rig.file(pack.startup_file), 50, 0.5);
    test::writeTone(rig.file(pack.ignition_off_file), 40, 0.5);
    test::writeEngineExtras(rig);
    // The engine's own samples (23, 21) stay silent while the pack serves
    // both sides, but their slots open all the same.
    test::writeTone(rig.file("audio/sfx_engine3.wav"), 90, 1.0, 1, 44100, 0.01);
    test::writeTone(rig.file("audio/sfx_engine2.wav"), 90, 1.0, 1, 44100, 0.01);
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = 20010;
    std::vector<double> rpmAt;
    const auto mono = sweep(rig, build, rpmAt);
    ASSERT_TRUE(rig.mixer.packLoaded());
    saveReview(mono, "mixer-pack-i4-sweep.png");
    // Every sounding loop lands on rpm / 30 (their pitch lags 35 ms). Loops
    // of equal pitch but other phase may partly cancel the fundamental, so
    // it is found from the harmonics together.
    for (std::size_t at = 22050; at + 8192 < mono.size(); at += 11025) {
        const double rpm = rpmAt[at + 4096];
        EXPECT_NEAR(test::fundamental(mono, at, 8192, 44100, 0.75 * rpm / 30, 1.5 * rpm / 30), rpm / 30, 2.5) << rpm;
    }
    EXPECT_EQ(rig.mixer.failures(), 0);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// With KORVANE_AUDIO_REVIEW_ASSETS pointing at a generated asset folder: one
// sweep per engine pack (an engine id that uses it) and per sample profile,
// through the mixer, as spectrograms in build/audio-review/ to look at.
TEST(EngineSweep, GeneratedSoundsForReview)
{
    const char* root = std::getenv("KORVANE_AUDIO_REVIEW_ASSETS");
    if (!root) GTEST_SKIP() << "set KORVANE_AUDIO_REVIEW_ASSETS to a generated asset folder";
    auto render = [&](const VehicleBuild& build, const std::string& name) {
        double now = 0;
        AudioMixer mixer([] { return std::make_unique<test::ManualOutput>(); }, [&now] { return now; });
        mixer.start(root);
        DrivetrainSpec spec;
        std::vector<float> out;
        for (int f = 0; f < 480; ++f) {
            // Up through the range on load, then a lift: off load falling.
            const bool on = f < 360;
            const double rpm = on ? 1000 + 6500 * f / 359.0 : 7500 - 5000 * (f - 360) / 119.0;
            now += 1.0 / 60;
            EngineAudioInput in = test::engineInput(build, spec, rpm, on);
            mixer.updateEngine(in);
            std::vector<float> chunk(735 * 2);
            mixer.engine().render(chunk.data(), 735);
            out.insert(out.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(mixer.failures(), 0) << name;
        saveReview(leftChannel(out), ("generated-" + name + ".png").c_str());
    };
    std::set<const EnginePack*> done;
    for (const EnginePackRow& row : enginePackTable()) {
        if (!done.insert(row.pack).second) continue;
        VehicleBuild build;
        build.partIn(PartSlot::Engine) = row.engine_id;
        render(build, std::string(row.pack->folder));
    }
    for (int profile : {0, 3, 4, 5, 6, 8, 9, 10}) {
        VehicleBuild build = test::sampleBuild(profile, profile);
        render(build, "sample-profile-" + std::to_string(profile + 1));
    }
}

} // namespace
} // namespace korvane
