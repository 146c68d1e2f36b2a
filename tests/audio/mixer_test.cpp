#include "mixer_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

using test::MixerRig;

// Every sample's step from the previous one, over a stereo buffer.
double largestStep(const std::vector<float>& stereo)
{
    double step = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) step = std::max(step, double(std::fabs(stereo[i] - stereo[i - 2])));
    return step;
}

TEST(AudioMixer, PitchScalesTheFundamental)
{
    for (double pitch : {1.0, 1.5, 0.5}) {
        MixerRig rig;
        // 200 Hz, whole cycles in one second: a seamless loop.
        test::writeTone(rig.file("audio/sfx_engine2.wav"), 200, 1.0);
        for (int i = 0; i < 20; ++i) {
            rig.mixer.updateStream(kSlotEngineOnLoad, 21, 1.0, pitch);
            rig.render(735);
        }
        EXPECT_EQ(rig.mixer.slotId(kSlotEngineOnLoad), 21);
        const auto out = rig.render(16384);
        EXPECT_NEAR(test::zeroCrossingHz(out, 2, 44100), 200 * pitch, 200 * pitch * 0.003) << pitch;
        // Category 1 × volume 1 × the sample's stream gain 0.81, tone amplitude 0.5.
        EXPECT_NEAR(test::peakOf(out), 0.5 * 0.81, 0.01);
    }
}

TEST(AudioMixer, MasterZeroIsSilence)
{
    MixerRig rig;
    test::writeTone(rig.file("audio/snd_button.ogg"), 900, 0.5);
    test::writeTone(rig.file("audio/sfx_engine2.wav"), 200, 1.0);
    rig.mixer.setGains({0, 1, 1, 1, 1, 1, 1});
    rig.mixer.play(37, 1.0);
    for (int i = 0; i < 5; ++i) rig.mixer.updateStream(kSlotEngineOnLoad, 21, 1.0, 1.0);
    const auto out = rig.render(4096);
    EXPECT_EQ(test::peakOf(out), 0.0);
    rig.mixer.setGains({1, 1, 1, 1, 1, 1, 1});
    EXPECT_GT(test::peakOf(rig.render(4096)), 0.3);
}

TEST(AudioMixer, CategoryGainHalvesOnlyItsCategory)
{
    MixerRig rig;
    test::writeTone(rig.file("audio/snd_button.ogg"), 1000, 1.0);  // interface
    test::writeTone(rig.file("audio/snd_crash1.wav"), 300, 1.0);   // effects
    auto measure = [&] {
        rig.mixer.play(37, 0.5);
        rig.mixer.play(1, 0.5);
        const auto out = rig.render(8820);
        return std::pair{test::toneAmplitude(out, 1000, 44100), test::toneAmplitude(out, 300, 44100)};
    };
    const auto [button, crash] = measure();
    EXPECT_NEAR(button, 0.25, 0.02);
    EXPECT_NEAR(crash, 0.25, 0.02);
    rig.mixer.setGains({1, 1, 1, 1, 1, 0.5, 1});
    const auto [button2, crash2] = measure();
    EXPECT_NEAR(button2 / button, 0.5, 0.02);
    EXPECT_NEAR(crash2 / crash, 1.0, 0.02);
    // A sound already playing follows the change at once.
    rig.mixer.play(37, 0.5);
    rig.render(1000);
    rig.mixer.setGains({1, 1, 1, 1, 1, 0.0, 1});
    rig.render(1024);  // the ramp to the new volume
    const auto after = rig.render(4410);
    EXPECT_LT(test::toneAmplitude(after, 1000, 44100), 1e-4);
    EXPECT_NEAR(test::toneAmplitude(after, 300, 44100), 0.25, 0.02);
    EXPECT_EQ(rig.mixer.failures(), 0);
}

TEST(AudioMixer, MissingFilesAreCountedAndSilent)
{
    MixerRig rig;
    rig.mixer.play(37, 0.4);
    EXPECT_EQ(rig.mixer.failures(), 1);
    EXPECT_EQ(test::peakOf(rig.render(2048)), 0.0);
    rig.mixer.play(37, 0.4);  // tried again at the next request
    EXPECT_EQ(rig.mixer.failures(), 2);
    // A stream slot retries (and counts) every frame.
    for (int i = 0; i < 3; ++i) rig.mixer.updateStream(kSlotTurbo, 29, 1.0, 1.0);
    EXPECT_EQ(rig.mixer.failures(), 5);
    EXPECT_EQ(rig.mixer.slotId(kSlotTurbo), -1);
    // One of the two music files missing: one failure for the whole run.
    test::writeTone(rig.file(kMenuMusicDry), 220, 2.0, 2);
    for (int i = 0; i < 3; ++i) rig.mixer.updateMenuMusic(kMusicContextMenu, true);
    EXPECT_EQ(rig.mixer.failures(), 6);
    EXPECT_FALSE(rig.mixer.musicLoaded());
    EXPECT_EQ(test::peakOf(rig.render(2048)), 0.0);
}

TEST(AudioMixer, LoadCrossfadeHasNoStep)
{
    MixerRig rig;
    test::writeTone(rig.file("audio/sfx_engine2.wav"), 150, 1.0);  // on load (21)
    test::writeTone(rig.file("audio/sfx_engine.wav"), 220, 1.0);   // off load (20)
    test::writeEngineExtras(rig);
    const VehicleBuild build = test::sampleBuild();
    DrivetrainSpec spec;
    double rpm = 1000, biggest = 0;
    for (int f = 0; f < 240; ++f) {
        const bool throttle = (f / 20) % 2 == 0;
        rpm = std::clamp(rpm + (throttle ? 150 : -120), 900.0, 7500.0);
        const auto out = rig.frame(test::engineInput(build, spec, rpm, throttle));
        biggest = std::max(biggest, largestStep(out));
    }
    EXPECT_EQ(rig.mixer.slotId(kSlotEngineOnLoad), 21);
    EXPECT_EQ(rig.mixer.slotId(kSlotEngineOffLoad), 20);
    // The tones alone move at most 2π f a / rate per sample (≈ 0.007 at
    // these volumes and pitches, up to 2.1 at 7500 rpm); a volume jump or a
    // restarted loop would show as a larger step.
    EXPECT_LT(biggest, 0.009);
    EXPECT_EQ(rig.mixer.failures(), 0);
}

TEST(AudioMixer, EngineCategoryAtZeroSilencesAtOnce)
{
    MixerRig rig;
    test::writeTone(rig.file("audio/sfx_engine2.wav"), 150, 1.0);
    test::writeTone(rig.file("audio/sfx_engine.wav"), 220, 1.0);
    const VehicleBuild build = test::sampleBuild();
    DrivetrainSpec spec;
    for (int f = 0; f < 30; ++f) rig.frame(test::engineInput(build, spec, 3000, true));
    EXPECT_GT(rig.mixer.slotVolume(kSlotEngineOnLoad), 0.2);
    rig.mixer.setGains({1, 0, 1, 1, 1, 1, 1});
    rig.frame(test::engineInput(build, spec, 3000, true));
    EXPECT_EQ(rig.mixer.slotVolume(kSlotEngineOnLoad), 0.0);
    EXPECT_EQ(rig.mixer.slotVolume(kSlotEngineOffLoad), 0.0);
    rig.render(1024);
    EXPECT_LT(test::peakOf(rig.render(1024)), 0.05);  // ambience only (missing file here)
}

TEST(AudioMixer, ChangingTheSetReloadsSamples)
{
    MixerRig rig;
    test::writeTone(rig.file("audio/sfx_engine2.wav"), 150, 1.0);
    test::writeTone(rig.file("audio-original/sfx_engine2.wav"), 300, 1.0);
    for (int i = 0; i < 10; ++i) rig.mixer.updateStream(kSlotEngineOnLoad, 21, 1.0, 1.0);
    EXPECT_EQ(rig.mixer.slotId(kSlotEngineOnLoad), 21);
    rig.mixer.setSoundSet(1);
    EXPECT_EQ(rig.mixer.slotId(kSlotEngineOnLoad), -1);
    for (int i = 0; i < 10; ++i) rig.mixer.updateStream(kSlotEngineOnLoad, 21, 1.0, 1.0);
    EXPECT_NEAR(test::zeroCrossingHz(rig.render(8192), 2, 44100), 300, 2);
    rig.mixer.setSoundSet(9);  // clamped to 2
    EXPECT_EQ(rig.mixer.soundSet(), 2);
}

TEST(AudioMixer, NotReadyDoesNothing)
{
    test::TempDir dir;
    test::writeTone(dir.str("audio/snd_button.ogg"), 900, 0.5);
    AudioMixer silent;  // no device
    silent.start(dir.str());
    EXPECT_FALSE(silent.ready());
    silent.play(37, 1.0);
    silent.updateStream(0, 21, 1, 1);
    silent.updateMenuMusic(kMusicContextGarage, true);
    EXPECT_EQ(silent.failures(), 0);
    EXPECT_STREQ(silent.menuMusicContextLabel(), "GARAGE");
    EXPECT_EQ(silent.engine().activeVoices(), 0);
}

TEST(AudioMixer, MenuMusicCrossfadesAndPauses)
{
    MixerRig rig;
    test::writeTone(rig.file(kMenuMusicDry), 220, 3.0, 2);
    test::writeTone(rig.file(kMenuMusicGarage), 330, 3.0, 2);
    // Without engine updates the mixer's frame time stays at 1/60 s.
    auto frame = [&](int context, int frames) {
        for (int i = 0; i < frames; ++i) {
            rig.mixer.updateMenuMusic(context, true);
            rig.render(735);
        }
    };
    frame(kMusicContextMenu, 90);
    EXPECT_TRUE(rig.mixer.musicLoaded());
    EXPECT_EQ(rig.mixer.menuMusicStarts(), 2);
    EXPECT_NEAR(rig.mixer.menuMusicDry(), 0.55, 0.001);
    EXPECT_STREQ(rig.mixer.menuMusicContextLabel(), "MENU");
    auto out = rig.render(4410);
    EXPECT_NEAR(test::toneAmplitude(out, 220, 44100), 0.55 * 0.5, 0.02);
    EXPECT_LT(test::toneAmplitude(out, 330, 44100), 0.01);
    // The garage screen: the dry mix fades out, the garage mix in at 22 %.
    frame(kMusicContextWorkshop, 6);
    EXPECT_GT(rig.mixer.menuMusicDry(), 0.1);  // a few tenths of a second, not a cut
    frame(kMusicContextWorkshop, 90);
    EXPECT_NEAR(rig.mixer.menuMusicGarage(), 0.22, 0.001);
    EXPECT_LT(rig.mixer.menuMusicDry(), 0.001);
    EXPECT_STREQ(rig.mixer.menuMusicContextLabel(), "CUSTOMISATION");
    const double before = rig.mixer.menuMusicSeconds();
    EXPECT_GT(before, 0.0);
    // Free drive pauses both where they stand; leaving resumes them.
    frame(kMusicContextSilence, 30);
    EXPECT_EQ(rig.mixer.menuMusicGain(), 0.0);
    EXPECT_EQ(test::peakOf(rig.render(2048)), 0.0);
    frame(kMusicContextGarage, 1);
    EXPECT_NEAR(rig.mixer.menuMusicSeconds(), before, 0.05);
    EXPECT_EQ(rig.mixer.menuMusicStarts(), 2);
    // Music at 0 %: silent at once, the streams keep going.
    rig.mixer.setGains({1, 1, 1, 1, 1, 1, 0});
    frame(kMusicContextGarage, 1);
    EXPECT_EQ(rig.mixer.menuMusicGain(), 0.0);
    EXPECT_EQ(rig.mixer.failures(), 0);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// A second of a constant 0.5, decoded.
std::shared_ptr<PcmBuffer> constantLoop()
{
    auto buffer = std::make_shared<PcmBuffer>(1, 44100, 44100);
    for (long long i = 0; i < 44100; ++i) buffer->data[std::size_t(i)] = 0.5f;
    buffer->ready.store(44100);
    return buffer;
}

// Published pitch and volume glide in over the ramp (one game frame): half
// way through a ramp from pitch 1 to 2 the voice has played 1.25 × as many
// frames as the output, not 1 (no ramp) nor 2 (a step); the volume halfway
// between.
TEST(MixEngine, PitchAndVolumeGlideOverTheRamp)
{
    MixEngine engine;
    const VoiceHandle voice = engine.start(constantLoop(), 1.0f, 1.0f, true);
    std::vector<float> out(2 * 1000);
    engine.render(out.data(), 500);
    EXPECT_EQ(engine.framesPlayed(voice), 500);
    engine.setRampFrames(800);
    engine.setPitch(voice, 2.0f);
    engine.setVolume(voice, 0.0f);
    engine.render(out.data(), 400);  // half the ramp
    EXPECT_NEAR(double(engine.framesPlayed(voice) - 500), 400 * 1.25, 2.0);
    EXPECT_NEAR(out[2 * 399], 0.5f * 0.5f, 0.01f);
    engine.render(out.data(), 400);  // the rest
    EXPECT_NEAR(double(engine.framesPlayed(voice) - 500), 800 * 1.5, 2.0);
    EXPECT_NEAR(out[2 * 399], 0.0f, 1e-6f);
    engine.render(out.data(), 100);  // then at the new pitch
    EXPECT_NEAR(double(engine.framesPlayed(voice) - 500), 800 * 1.5 + 200, 2.0);
    // No sample-to-sample jump anywhere on the way: a constant signal only
    // ever changes by the volume step.
    engine.setVolume(voice, 1.0f);
    engine.render(out.data(), 1000);
    for (int i = 1; i < 1000; ++i) EXPECT_LT(std::fabs(out[2 * i] - out[2 * i - 2]), 0.5f / 800 + 1e-5f);
}

// A voice's share of the swell glides in over the ramp like its volume: a
// constant signal moves by no more than the swing's own slope and the
// depth's step, then swings between 0.3 and 1 of its level.
TEST(MixEngine, ModulationDepthGlidesIn)
{
    MixEngine engine;
    const VoiceHandle voice = engine.start(constantLoop(), 1.0f, 1.0f, true);
    engine.setModulation(Modulation::Swell);
    std::vector<float> out(2 * 8820);
    engine.render(out.data(), 100);
    EXPECT_NEAR(out[2 * 99], 0.5f, 1e-6f);  // no depth, no swing
    engine.setRampFrames(735);
    engine.setModulationDepth(voice, 1.0f);
    engine.render(out.data(), 8820);
    float lo = 1, hi = 0, jump = 0;
    for (int i = 1; i < 8820; ++i) jump = std::max(jump, std::fabs(out[2 * i] - out[2 * i - 2]));
    for (int i = 735; i < 8820; ++i) lo = std::min(lo, out[2 * i]), hi = std::max(hi, out[2 * i]);
    EXPECT_LT(jump, 0.5f * 0.7f * 0.5f * 6.2832f * 10 / 44100 + 0.5f / 735 + 1e-4f);
    EXPECT_NEAR(lo, 0.15f, 0.002f);
    EXPECT_NEAR(hi, 0.5f, 0.002f);
}

} // namespace
} // namespace korvane
