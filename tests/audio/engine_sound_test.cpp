#include "audio/engine_sound.h"

#include "mixer_rig.h"

#include "vehicle/engine_tables.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace korvane {
namespace {

using test::MixerRig;

TEST(EngineSound, TargetPitchByRpm)
{
    // A sample of the engine's own family plays at rpm over its recording's
    // speed; another firing rate is retuned by the ratio of the rates.
    EXPECT_EQ(engineTargetPitch(0), 0.0);
    EXPECT_EQ(engineTargetPitch(-500), 0.0);
    EXPECT_NEAR(engineTargetPitch(kEngineSampleRpm), 1.0, 1e-12);
    EXPECT_NEAR(engineTargetPitch(7000), 2.0, 1e-12);
    struct Case {
        int id;
        double eventsPerRev;
        double pitch;  // at tone pitch 1
    };
    const Case cases[] = {
        {21, 2, 1.0},      // a four on the four's sample
        {21, 1.5, 0.75},   // a three-cylinder on it
        {21, 1, 0.5},      // the two-cylinder
        {80, 8, 4.0 / 3},  // a W16 on the V12's
        {24, 4, 1.0},      {79, 5, 1.0}, {20, 2, 1.0}, {78, 3, 1.5},
        {22, 2, 1.0},      // the electric motor's sample does not fire
    };
    for (const Case& c : cases) EXPECT_NEAR(samplePlaybackPitch(1.0, c.id, c.eventsPerRev), c.pitch, 1e-12) << c.id;
    EXPECT_NEAR(samplePlaybackPitch(0.5, 21, 3), 0.75, 1e-12);
    EXPECT_NEAR(sampleSpeedLevel(7000), 1.0, 1e-12);
    EXPECT_NEAR(sampleSpeedLevel(1000), 0.45 + 0.55 / 7, 1e-12);
    EXPECT_EQ(sampleSpeedLevel(0), 0.45);
    EXPECT_EQ(sampleSpeedLevel(20000), 1.1);
}

// Steady state of the sample slots over engine speed × throttle: on load the
// on-load sample at 0.4, off load the off-load sample at 0.32, each times the
// speed level, the engine gain and the sample's stream gain, at the engine's
// firing rate (an SR20 on the four's sample: rpm / 3500).
TEST(EngineSound, SlotGainsAndPitchesBySpeedAndLoad)
{
    struct Case {
        double rpm;
        bool throttle;
        double engineGain;
        double slot0;
        double slot1;
        double pitch;
    };
    const double on = 0.81, off = 0.33;  // stream gains of 21 and 20
    auto lv = [](double rpm) { return sampleSpeedLevel(rpm); };
    const Case cases[] = {
        {1000, true, 1.0, 0.4 * on * lv(1000), 0.0, 1000 / 3500.0},
        {5000, true, 1.0, 0.4 * on * lv(5000), 0.0, 5000 / 3500.0},
        {5000, false, 1.0, 0.0, 0.32 * off * lv(5000), 5000 / 3500.0},
        {7500, false, 0.5, 0.0, 0.5 * 0.32 * off * lv(7500), 7500 / 3500.0},
        {12000, true, 0.5, 0.5 * 0.4 * on * 1.1, 0.0, 3.0},  // the slot's upper bound
    };
    for (const Case& c : cases) {
        MixerRig rig;
        test::writeTone(rig.file("audio/sfx_engine2.wav"), 150, 1.0);
        test::writeTone(rig.file("audio/sfx_engine.wav"), 220, 1.0);
        test::writeEngineExtras(rig);
        rig.mixer.setGains({1, c.engineGain, 1, 1, 1, 1, 1});
        VehicleBuild build = test::sampleBuild();
        build.partIn(PartSlot::Engine) = 1001;  // SR20
        DrivetrainSpec spec;
        for (int f = 0; f < 120; ++f) rig.frame(test::engineInput(build, spec, c.rpm, c.throttle));
        EXPECT_NEAR(rig.mixer.slotVolume(kSlotEngineOnLoad), c.slot0, 1e-3) << c.rpm << " " << c.throttle;
        EXPECT_NEAR(rig.mixer.slotVolume(kSlotEngineOffLoad), c.slot1, 1e-3) << c.rpm << " " << c.throttle;
        EXPECT_NEAR(rig.mixer.slotPitch(kSlotEngineOnLoad), c.pitch, 1e-3);
        EXPECT_NEAR(rig.mixer.slotPitch(kSlotEngineOffLoad), c.pitch, 1e-3);
        EXPECT_EQ(rig.mixer.failures(), 0);
    }
}

TEST(EngineSound, SampleIdsAndProfiles)
{
    VehicleBuild b;
    b.partIn(PartSlot::Engine) = 1008;  // the LS swap, family 8
    EXPECT_EQ(soundEngineId(b), 1008);
    EXPECT_EQ(engineSampleIds(b), (std::pair{24, 24}));
    b.partIn(PartSlot::Engine) = 1007;  // family 7, the VR38 V6
    EXPECT_EQ(engineSampleIds(b), (std::pair{71, 71}));
    b.sound_on = 4;
    b.sound_off = 0;
    EXPECT_EQ(engineSampleIds(b), (std::pair{47, 78}));
    b.sound_on = 16;  // outside the profiles: AUTO keeps the engine's
    EXPECT_EQ(engineSampleIds(b).first, 71);
    struct Case {
        int engine;
        std::pair<int, int> ids;
        double eventsPerRev;
    };
    const Case cases[] = {
        // V8s by their crank, not their rev limit: the 4.0 L and 4.2 L high
        // revvers of the saloons are cross-plane, the 2.9 L twin-turbo and
        // the 4.6 L hybrid flat.
        {20040, {24, 24}, 4},  {20095, {24, 24}, 4}, {20118, {81, 81}, 4}, {20133, {81, 81}, 4},
        {20115, {81, 81}, 4},  {20080, {24, 24}, 4},
        {20020, {20, 78}, 2},  // 13B rotary: two rotors
        {20022, {20, 78}, 4},  // 2.6 L rotary: four rotors
        {20024, {21, 21}, 1.5}, {20028, {21, 21}, 1},  // three and two cylinders
        {20005, {47, 47}, 2},  {20130, {80, 80}, 8},  // boxer four, W16
        {1509, {80, 80}, 8},   {1513, {81, 81}, 4},   {1510, {20, 78}, 2}, {1002, {23, 23}, 3},
        {1009, {79, 79}, 5},
    };
    for (const Case& c : cases) {
        VehicleBuild e;
        e.partIn(PartSlot::Engine) = c.engine;
        EXPECT_EQ(engineSampleIds(e), c.ids) << c.engine;
        EXPECT_EQ(buildFiring(e).events_per_rev, c.eventsPerRev) << c.engine;
    }
    // An electric motor keeps its table's ids (it is not heard).
    const EngineShape* shape = engineShapeFor(20000);
    ASSERT_NE(shape, nullptr);
    VehicleBuild c;
    c.partIn(PartSlot::Engine) = 20000;
    EXPECT_EQ(engineSampleIds(c), (std::pair{shape->sound_on_id, shape->sound_off_id}));
    EXPECT_EQ(buildFiring(c).events_per_rev, 0.0);
    // No engine fitted: the car's default engine choice.
    VehicleBuild d;
    const EngineChoice* choice = defaultEngineChoice(d.car, d.content_source);
    EXPECT_EQ(soundEngineId(d), choice ? choice->engine_id : 0);
}

// Every car of the catalogue, stock: its AUTO samples are recordings of its
// own family (a rotary only for a rotary), and each plays at the car's
// firing frequency at every speed; an engine on a pack of another firing
// rate plays the pack at its own rate wherever a loop sounds.
TEST(EngineSound, EveryCarSoundsAtItsOwnFiringRate)
{
    int sampled = 0, packed = 0, retuned = 0;
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& car = vehicleRecord(i);
        VehicleBuild b;
        b.car = car.model;
        b.content_source = car.content_source;
        b.partIn(PartSlot::Engine) = car.stock_engine_id;
        const EngineFiring firing = buildFiring(b);
        if (firing.family == FiringFamily::Electric) continue;
        const auto [on, off] = engineSampleIds(b);
        for (int id : {on, off}) {
            const EngineSampleRecording* r = engineSampleRecording(id);
            ASSERT_NE(r, nullptr) << car.name;
            EXPECT_EQ(r->family == FiringFamily::Rotary, firing.family == FiringFamily::Rotary) << car.name;
            for (double rpm : {800.0, 3000.0, car.redline_rpm}) {
                const double played = firingHz(r->events_per_rev, r->rpm) *
                                      samplePlaybackPitch(engineTargetPitch(rpm), id, firing.events_per_rev);
                EXPECT_NEAR(played, firingHz(firing.events_per_rev, rpm), 1e-6) << car.name << " " << rpm;
                // Within what a slot can play.
                EXPECT_GE(samplePlaybackPitch(engineTargetPitch(rpm), id, firing.events_per_rev), 0.1) << car.name;
                EXPECT_LE(samplePlaybackPitch(engineTargetPitch(rpm), id, firing.events_per_rev), 3.0) << car.name;
            }
        }
        ++sampled;
    }
    EXPECT_GT(sampled, 400);
    for (const EnginePackRow& row : enginePackTable()) {
        const EngineFiring firing = engineFiring(row.engine_id);
        const double ratio = firing.events_per_rev / (row.pack->cylinders / 2.0);
        retuned += ratio != 1.0;
        ++packed;
        const auto speeds = row.pack->speeds();
        for (double rpm = 1000; rpm <= 7500; rpm += 250)
            for (const EngineLoop& loop : row.pack->loops) {
                const LoopMix mix = packLoopMix(speeds, loop.rpm, loop.load, rpm, 1.0, true, true, ratio);
                // Part of the grid's own law: a loop more than 1.75 times
                // below (or twice above) the speed still sounds with a small weight, held at
                // its pitch bound; the loops within their bounds are checked.
                const double high = 1.75 * std::max(ratio, 1.0), low = 0.5 * std::min(ratio, 1.0);
                if (mix.weight <= 0 || mix.pitch >= high - 1e-12 || mix.pitch <= low + 1e-12) continue;
                const double played = firingHz(row.pack->cylinders / 2.0, loop.rpm) * mix.pitch;
                EXPECT_NEAR(played, firingHz(firing.events_per_rev, rpm), 1e-6) << row.engine_id << " " << rpm;
            }
    }
    EXPECT_EQ(packed, kEnginePackRowCount);
    // V6s under 3.0 L, three-cylinders and the three- and four-rotor
    // rotaries on the four's pack, the two-cylinder on the boxer's, the
    // 4.0 L V6 and two V10s on the LS, the W16s on the V12.
    EXPECT_EQ(retuned, 18);
}

TEST(EngineSound, InductionTurboAndValve)
{
    DrivetrainSpec spec;
    spec.idle_rpm = 1000;
    spec.redline_rpm = 7000;
    spec.max_boost_psi = 15;
    // At the rev limit on full load: 15 × (0.45 + 0.22 + 0.08).
    EXPECT_NEAR(inductionLevel(true, 7000, 1.0, spec, 0), 11.25, 1e-9);
    EXPECT_EQ(inductionLevel(true, 0, 1.0, spec, 0), 0.0);
    spec.stock_boost_psi = 10;
    EXPECT_NEAR(inductionLevel(false, 2500, 0.5, spec, 0), 2.5, 1e-9);
    EXPECT_NEAR(inductionLevel(false, 2500, 0.5, spec, 9), 9.0, 1e-9);
    const SlotLevel derived = turboWhistle(14, spec);
    EXPECT_NEAR(derived.volume, 0.4, 1e-9);
    EXPECT_NEAR(derived.pitch, 14 / 30.0 + 0.65, 1e-9);
    spec.turbo_whistle_volume = 0.3;
    spec.turbo_whistle_pitch = 1.1;
    const SlotLevel kit = turboWhistle(15, spec);
    EXPECT_NEAR(kit.volume, 0.3, 1e-9);
    EXPECT_NEAR(kit.pitch, 1.1 * 1.3, 1e-9);
    // Valve: the build's profile, else the engine's kind, else by boost.
    EXPECT_EQ(blowOffSoundId(2, spec), 17);
    EXPECT_EQ(blowOffSoundId(9, spec), 53);
    spec.blowoff_kind = 1;
    EXPECT_EQ(blowOffSoundId(-1, spec), 0);
    spec.blowoff_kind = -1;
    EXPECT_EQ(blowOffSoundId(-1, spec), 77);
    spec.max_boost_psi = 30;
    EXPECT_EQ(blowOffSoundId(-1, spec), 53);
    const int popup[] = {77, 77, 0, 17, 53};
    for (int v = -1; v <= 3; ++v) EXPECT_EQ(blowOffSoundForProfile(v), popup[v + 1]);
}

// The garage limiter's swell and the launch control's chop: h of the
// engine sound, 0.3 … 1 and 0.25 … 1 at 10 Hz, as the mixer applies them.
TEST(EngineSound, LimiterAndLaunchControlModulation)
{
    EXPECT_NEAR(MixEngine::modulationAt(Modulation::Swell, 0.25), 1.0, 1e-6);  // sin = 1
    EXPECT_NEAR(MixEngine::modulationAt(Modulation::Swell, 0.75), 0.3, 1e-6);  // sin = −1
    EXPECT_NEAR(MixEngine::modulationAt(Modulation::Swell, 0.0), 0.65, 1e-6);
    EXPECT_EQ(MixEngine::modulationAt(Modulation::Chop, 0.25), 1.0);
    EXPECT_EQ(MixEngine::modulationAt(Modulation::Chop, 0.75), 0.25);
    // The chop's edges take a few milliseconds, so it never clicks, and it
    // sits at 1 or at 0.25 the rest of the time (a cycle is 4410 samples).
    double jump = 0;
    int flat = 0;
    for (int i = 1; i < 4410; ++i) {
        const double x = MixEngine::modulationAt(Modulation::Chop, i / 4410.0);
        jump = std::max(jump, std::fabs(x - MixEngine::modulationAt(Modulation::Chop, (i - 1) / 4410.0)));
        flat += std::fabs(x - 1.0) < 1e-6 || std::fabs(x - 0.25) < 1e-6;
    }
    EXPECT_LT(jump, 0.005);
    EXPECT_GT(flat, 4410 * 0.85);
}

// Level of out (left channel) in windows of 441 frames (10 ms), and how
// strongly it swings at hz (the amplitude of that frequency in the levels).
double swingAt(const std::vector<float>& stereo, double hz)
{
    std::vector<double> level;
    for (std::size_t at = 0; at + 441 <= stereo.size() / 2; at += 441) {
        double sum = 0;
        for (std::size_t i = at; i < at + 441; ++i) sum += double(stereo[2 * i]) * stereo[2 * i];
        level.push_back(std::sqrt(sum / 441));
    }
    double mean = 0;
    for (double l : level) mean += l;
    mean /= double(level.size());
    double re = 0, im = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
        re += (level[i] - mean) * std::cos(2 * std::numbers::pi * hz * 0.01 * double(i));
        im += (level[i] - mean) * std::sin(2 * std::numbers::pi * hz * 0.01 * double(i));
    }
    return 2 * std::hypot(re, im) / double(level.size()) / mean;
}

// At 12 game frames a second a value of the 10 Hz swell per frame would
// swing the engine at 2 Hz (the frames sample it too slowly); applied in the
// mixer it swings at 10 Hz whatever the frame rate, and with the launch
// control at 10 Hz too.
TEST(EngineSound, TheLimiterSwingsAtTenHertzAtAnyFrameRate)
{
    for (const bool garage : {true, false})
        for (const double fps : {60.0, 12.0}) {
            MixerRig rig;
            test::writeTone(rig.file("audio/sfx_engine2.wav"), 1000, 1.0);
            test::writeTone(rig.file("audio/sfx_engine.wav"), 1000, 1.0);
            test::writeEngineExtras(rig);
            VehicleBuild build = test::sampleBuild();
            build.partIn(PartSlot::Engine) = 1001;
            DrivetrainSpec spec;
            EngineAudioInput in = test::engineInput(build, spec, 3500, true);
            in.stationary = garage;
            in.garage_limiter = garage;
            in.launch_control_active = !garage;
            std::vector<float> out;
            for (int f = 0; f < int(fps * 3); ++f) {
                in.clock = f / fps;
                const auto chunk = rig.frame(in, 1.0 / fps);
                if (f >= int(fps)) out.insert(out.end(), chunk.begin(), chunk.end());  // settled
            }
            const double ten = swingAt(out, 10), alias = swingAt(out, 2);
            EXPECT_GT(ten, 0.3) << garage << " " << fps;
            EXPECT_LT(alias, 0.1 * ten) << garage << " " << fps;
            // Both sides of the limiter: without it the level holds.
            in.garage_limiter = in.launch_control_active = false;
            out.clear();
            for (int f = 0; f < int(fps * 2); ++f) {
                const auto chunk = rig.frame(in, 1.0 / fps);
                if (f >= int(fps)) out.insert(out.end(), chunk.begin(), chunk.end());
            }
            EXPECT_LT(swingAt(out, 10), 0.02) << garage << " " << fps;
        }
}

TEST(EnginePackMix, EdgeCasesOfTheGrid)
{
    const std::vector<double> ls{1000, 2500, 4500, 7000};
    // Exactly on a grid point: one loop, pitch 1.
    for (double speed : ls)
        for (double load : {0.0, 0.3, 1.0}) {
            const LoopMix m = packLoopMix(ls, speed, load, 2500, 1.0, true, true);
            EXPECT_EQ(m.weight, speed == 2500 && load == 1.0 ? 1.0 : 0.0);
        }
    EXPECT_EQ(packLoopMix(ls, 2500, 1.0, 2500, 1.0, true, true).pitch, 1.0);
    // Between points: 3000 rpm, load 0.65 on speeds 2500 and 4500.
    EXPECT_NEAR(packLoopMix(ls, 2500, 0.3, 3000, 0.65, true, true).weight, 0.75 * 0.5, 1e-12);
    EXPECT_NEAR(packLoopMix(ls, 4500, 1.0, 3000, 0.65, true, true).weight, 0.25 * 0.5, 1e-12);
    EXPECT_NEAR(packLoopMix(ls, 2500, 1.0, 3000, 0.65, true, true).pitch, 1.2, 1e-12);
    EXPECT_NEAR(packLoopMix(ls, 4500, 1.0, 3000, 0.65, true, true).pitch, 3000.0 / 4500, 1e-12);
    // Below the lowest speed, above the highest.
    EXPECT_EQ(packLoopMix(ls, 1000, 0.0, 600, 0, true, true).weight, 1.0);
    EXPECT_NEAR(packLoopMix(ls, 1000, 0.0, 600, 0, true, true).pitch, 0.6, 1e-12);
    EXPECT_EQ(packLoopMix(ls, 1000, 0.0, 300, 0, true, true).pitch, 0.5);
    EXPECT_EQ(packLoopMix(ls, 7000, 1.0, 15000, 1, true, true).weight, 1.0);
    EXPECT_EQ(packLoopMix(ls, 7000, 1.0, 15000, 1, true, true).pitch, 1.75);
    // Only the off-load side AUTO: the loaded loops stay silent.
    EXPECT_EQ(packLoopMix(ls, 2500, 1.0, 2500, 1.0, false, true).weight, 0.0);
    EXPECT_EQ(packLoopMix(ls, 2500, 0.0, 2500, 0.0, false, true).weight, 1.0);
    EXPECT_EQ(packLoopMix(ls, 2500, 0.0, 2500, 0.0, true, false).weight, 0.0);
}

TEST(EnginePackMix, WeightsSumToOneAndAtMostFourSound)
{
    for (const EnginePack& pack : enginePacks()) {
        const std::vector<double> speeds = pack.speeds();
        for (double rpm = 0; rpm <= 16000; rpm += 137)
            for (double load = -0.2; load <= 1.2; load += 0.07) {
                double sum = 0;
                int sounding = 0;
                for (const EngineLoop& loop : pack.loops) {
                    const double w = packLoopMix(speeds, loop.rpm, loop.load, rpm, load, true, true).weight;
                    sum += w;
                    sounding += w > 0;
                }
                ASSERT_NEAR(sum, 1.0, 1e-9) << pack.folder << " " << rpm << " " << load;
                ASSERT_LE(sounding, 4);
            }
    }
}

// A complete pack of short tones under the rig's asset root.
void writePack(MixerRig& rig, const EnginePack& pack, const std::string& skip = {})
{
    for (const EngineLoop& loop : pack.loops)
        if (loop.path != skip) test::writeTone(rig.file(loop.path), loop.rpm / 20, 0.2, 1, 44100, 0.2);
    test::writeTone(rig.file(pack.startup_file), 50, 0.3, 1, 44100, 0.2);
    test::writeTone(rig.file(pack.ignition_off_file), 40, 0.3, 1, 44100, 0.2);
}

TEST(EnginePackMix, PackLoadsPlaysAndStartsTheEngine)
{
    MixerRig rig;
    const EnginePack& ls = *enginePackRowFor(1008)->pack;
    writePack(rig, ls);
    test::writeEngineExtras(rig);
    test::writeTone(rig.file("audio/sfx_engine4.wav"), 150, 1.0);
    test::writeTone(rig.file("audio/sfx_engine.wav"), 220, 1.0);
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = 1008;
    DrivetrainSpec spec;
    EXPECT_TRUE(rig.mixer.loadEnginePack(1008));
    EXPECT_EQ(rig.mixer.packStreamStarts(), 12);
    rig.mixer.startEngine(build, true);
    EXPECT_EQ(rig.mixer.packStartups(), 1);
    EXPECT_TRUE(rig.mixer.startPhase());
    // Throttle during the start-up brings the loops in long before 3 s.
    EngineAudioInput in = test::engineInput(build, spec, 2500, true);
    in.stationary = true;
    for (int f = 0; f < 30; ++f) rig.frame(in);
    EXPECT_GT(rig.mixer.packGain(), 0.5);
    const auto volumes = rig.mixer.packLoopVolumes();
    // 2500 rpm, full load: the 2500/100 loop carries the sound, at pitch 1.
    EXPECT_NEAR(volumes[5], 0.55, 0.01);
    EXPECT_NEAR(rig.mixer.packLoopPitches()[5], 1.0, 1e-3);
    // The pack replaces the samples on the AUTO sides.
    EXPECT_EQ(rig.mixer.slotVolume(kSlotEngineOnLoad), 0.0);
    EXPECT_EQ(rig.mixer.loadedEngineId(), 1008);
    rig.mixer.stopEngine(true);
    EXPECT_EQ(rig.mixer.packShutdowns(), 1);
    EXPECT_EQ(rig.mixer.packGain(), 0.0);
    EXPECT_EQ(rig.mixer.failures(), 0);
}

TEST(EnginePackMix, MissingLoopFallsBackToSamplesOnce)
{
    MixerRig rig;
    const EnginePack& ls = *enginePackRowFor(1008)->pack;
    writePack(rig, ls, ls.loops[7].path);
    test::writeEngineExtras(rig);
    test::writeTone(rig.file("audio/sfx_engine4.wav"), 150, 1.0);
    test::writeTone(rig.file("audio/sfx_engine.wav"), 220, 1.0);
    test::writeTone(rig.file("audio/snd_start.ogg"), 80, 0.3);
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = 1008;
    DrivetrainSpec spec;
    for (int f = 0; f < 60; ++f) rig.frame(test::engineInput(build, spec, 3000, true));
    // One failure for the pack, not one per frame; the samples play instead.
    EXPECT_EQ(rig.mixer.failures(), 1);
    EXPECT_FALSE(rig.mixer.packLoaded());
    EXPECT_GT(rig.mixer.slotVolume(kSlotEngineOnLoad), 0.2);
    EXPECT_EQ(rig.mixer.slotId(kSlotEngineOnLoad), 24);
    // The garage start plays "snd_start" instead of the recording.
    rig.mixer.startEngine(build, true);
    EXPECT_EQ(rig.mixer.packStartups(), 0);
    EXPECT_EQ(rig.mixer.failures(), 1);
    // Another engine is tried; coming back tries the LS pack again.
    build.partIn(PartSlot::Engine) = 1501;
    rig.frame(test::engineInput(build, spec, 3000, true));
    EXPECT_EQ(rig.mixer.failures(), 2);
    build.partIn(PartSlot::Engine) = 1008;
    rig.frame(test::engineInput(build, spec, 3000, true));
    EXPECT_EQ(rig.mixer.failures(), 3);
}

TEST(EngineSound, ElectricIsSilentButTheTownIsNot)
{
    MixerRig rig;
    test::writeEngineExtras(rig);
    test::writeTone(rig.file("audio/snd_start.ogg"), 80, 0.3);
    VehicleBuild build = test::sampleBuild();
    build.partIn(PartSlot::Engine) = 20000;
    DrivetrainSpec spec;
    spec.electric = true;
    for (const auto& [id, name] : {std::pair{21, "audio/sfx_engine2.wav"}, std::pair{20, "audio/sfx_engine.wav"}})
        test::writeTone(rig.file(name), 150 + id, 1.0);
    rig.mixer.startEngine(build, true);
    EXPECT_EQ(rig.mixer.engine().activeVoices(), 0);  // no start-up sound at all
    for (int f = 0; f < 30; ++f) rig.frame(test::engineInput(build, spec, 5000, true));
    EXPECT_EQ(rig.mixer.slotVolume(kSlotEngineOnLoad), 0.0);
    EXPECT_EQ(rig.mixer.slotVolume(kSlotEngineOffLoad), 0.0);
    EXPECT_GT(rig.mixer.slotVolume(kSlotAmbience), 0.0);
    EXPECT_EQ(rig.mixer.inductionLevelReported(), 0.0);
}

// Each effect file is a tone of its own: what the mixer produced tells which played.
struct EffectTones : MixerRig {
    EffectTones()
    {
        test::writeTone(file("audio/sfx_engine2.wav"), 150, 1.0, 1, 44100, 0.001);
        test::writeTone(file("audio/sfx_engine.wav"), 220, 1.0, 1, 44100, 0.001);
        test::writeEngineExtras(*this);
        test::writeTone(file("audio/snd_crash1.wav"), 500, 0.08);
        test::writeTone(file("audio/snd_crash2.wav"), 700, 0.08);
        test::writeTone(file("audio/snd_crash3.wav"), 900, 0.08);
        test::writeTone(file("audio/snd_shift.wav"), 1100, 0.5);
        test::writeTone(file("audio/sfx_bov1.ogg"), 1300, 0.5);
        test::writeTone(file("audio/snd_pop.wav"), 1700, 0.5);
    }
    bool heard(const std::vector<float>& out, double hz) { return test::toneAmplitude(out, hz, 44100) > 0.05; }
};

TEST(EngineSound, CrashesCycleThroughTheThreeSounds)
{
    EffectTones rig;
    const VehicleBuild build = test::sampleBuild();
    DrivetrainSpec spec;
    EngineAudioInput in = test::engineInput(build, spec, 3000, false);
    const double tones[] = {500, 700, 900, 500};
    for (double hz : tones) {
        in.collision_level = 0;
        rig.frame(in);
        in.collision_level = 1.2;
        rig.now += 1.0 / 60;
        rig.mixer.updateEngine(in);
        const auto out = rig.render(4410);
        for (double other : {500.0, 700.0, 900.0}) EXPECT_EQ(rig.heard(out, other), other == hz) << hz << " " << other;
    }
}

TEST(EngineSound, UpshiftOnBoostClicksAndBlowsOff)
{
    for (bool supercharged : {false, true}) {
        EffectTones rig;
        const VehicleBuild build = test::sampleBuild();
        DrivetrainSpec spec;
        spec.stock_boost_psi = 12;
        spec.max_boost_psi = 12;
        spec.supercharged = supercharged;
        EngineAudioInput in = test::engineInput(build, spec, 6000, true);
        in.gear = 2;
        for (int f = 0; f < 30; ++f) rig.frame(in);
        in.gear = 3;
        rig.now += 1.0 / 60;
        rig.mixer.updateEngine(in);
        const auto out = rig.render(4410);
        EXPECT_TRUE(rig.heard(out, 1100));
        EXPECT_EQ(rig.heard(out, 1300), !supercharged);
        EXPECT_FALSE(rig.heard(out, 1700));  // stock exhaust: no shift pop
    }
}

} // namespace
} // namespace korvane
