// The generated sound tree against what the game and its audio check need:
// every file of the sound tables, the 358 engine-pack files, the two music
// mixes; and the synthesis itself (engine families, reproducible output).
#include "audio/engine_pack_table.h"
#include "audio/engine_samples.h"
#include "audio/sound_table.h"
#include "platform/os_image.h"
#include "tools/assetgen/audio_analysis.h"
#include "tools/assetgen/audio_build.h"
#include "tools/assetgen/audio_codec.h"
#include "tools/assetgen/audio_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>
#include <set>
#include <string>

using namespace korvane;
using namespace korvane::assetgen::audio;
namespace fs = std::filesystem;

namespace {

const std::string kAssets = std::string(KORVANE_BUILD_DIR) + "/assets";

std::optional<DecodedAudio> load(const std::string& relative)
{
    const auto bytes = readBinaryFile(kAssets + "/" + relative);
    if (!bytes) return std::nullopt;
    return decodeByName(relative, *bytes);
}

float peak(const DecodedAudio& a)
{
    float p = 0;
    for (float x : a.samples) p = std::max(p, std::abs(x));
    return p;
}

float seam(const DecodedAudio& a)
{
    float s = 0;
    const std::size_t last = (a.frames() - 1) * std::size_t(a.channels);
    for (int c = 0; c < a.channels; ++c) s = std::max(s, std::abs(a.samples[std::size_t(c)] - a.samples[last + std::size_t(c)]));
    return s;
}

// Amplitude of one frequency over a whole periodic buffer.
double amplitudeAt(const Mono& m, double hz)
{
    std::complex<double> sum = 0;
    for (std::size_t i = 0; i < m.size(); ++i) sum += double(m[i]) * std::polar(1.0, -kTwoPi * hz * double(i) / kRate);
    return 2.0 * std::abs(sum) / double(m.size());
}

} // namespace

TEST(GeneratedSounds, EveryFileOfTheThreeSetsDecodesAndEngineSamplesAlreadyLoop)
{
    int engineCases = 0;
    for (int set = 0; set < kSoundSetCount; ++set)
        for (const SoundRow& row : soundRows()) {
            const std::string path = soundPath(set, row.id);
            const auto a = load(path);
            ASSERT_TRUE(a) << path;
            EXPECT_GT(a->frames(), 0u) << path;
            EXPECT_EQ(a->sample_rate, 44100) << path;
            EXPECT_LT(peak(*a), 0.99f) << path;
            if (soundIsEngineSample(row.id)) {
                ++engineCases;
                // Within 0.04 the game streams them as they are.
                EXPECT_LE(seam(*a), 0.04f) << path;
                EXPECT_GT(peak(*a), 0.1f) << path;
            }
        }
    EXPECT_EQ(engineCases, 36);
}

TEST(GeneratedSounds, TheSetsAreDistinctRecordings)
{
    for (const SoundRow& row : soundRows()) {
        const auto vornick = readBinaryFile(kAssets + "/" + soundPath(0, row.id));
        const auto original = readBinaryFile(kAssets + "/" + soundPath(1, row.id));
        ASSERT_TRUE(vornick && original) << row.name;
        EXPECT_NE(*vornick, *original) << row.name;
        if (row.keldoravine_own) {
            const auto keldoravine = readBinaryFile(kAssets + "/" + soundPath(2, row.id));
            ASSERT_TRUE(keldoravine) << row.name;
            EXPECT_NE(*keldoravine, *vornick) << row.name;
            EXPECT_NE(*keldoravine, *original) << row.name;
        }
    }
}

TEST(GeneratedSounds, EnginePackFoldersHoldExactlyTheCheckedFiles)
{
    std::set<std::string> folders;
    for (const EnginePackRow& row : enginePackTable()) folders.insert(enginePackFolderOf(row.pack->startup_file));
    ASSERT_EQ(folders.size(), 11u);
    int count = 0;
    for (const std::string& folder : folders) {
        ASSERT_TRUE(fs::is_directory(kAssets + "/" + folder)) << folder;
        for (const auto& entry : fs::directory_iterator(kAssets + "/" + folder)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (ext != ".ogg" && ext != ".wav") continue;
            ++count;
            const auto a = load(folder + "/" + name);
            ASSERT_TRUE(a) << name;
            EXPECT_EQ(a->sample_rate, 44100) << name;
            EXPECT_EQ(a->channels, 1) << name;
            EXPECT_GE(a->frames(), 44101u) << name;
            EXPECT_LE(a->frames(), 44101u + 132298u) << name;
            bool finite = true;
            for (float x : a->samples) finite = finite && std::isfinite(x);
            EXPECT_TRUE(finite) << name;
            EXPECT_GT(peak(*a), 1e-5f) << name;
            EXPECT_LT(peak(*a), 0.99f) << name;
            if (name.find("_rpm_") != std::string::npos) {
                EXPECT_LE(seam(*a), 0.04f) << name;
            }
        }
    }
    EXPECT_EQ(count, kEnginePackFolderFileCount);
    for (const EnginePack& pack : enginePacks()) {
        for (const EngineLoop& loop : pack.loops) EXPECT_TRUE(fs::is_regular_file(kAssets + "/" + loop.path)) << loop.path;
        EXPECT_TRUE(fs::is_regular_file(kAssets + "/" + pack.startup_file)) << pack.startup_file;
        EXPECT_TRUE(fs::is_regular_file(kAssets + "/" + pack.ignition_off_file)) << pack.ignition_off_file;
        // The start-up recording lasts as long as the game's start phase.
        const auto start = load(pack.startup_file);
        ASSERT_TRUE(start);
        EXPECT_NEAR(double(start->frames()) / 44100.0, pack.start_duration_s, 0.05) << pack.startup_file;
    }
}

TEST(GeneratedSounds, MenuMusicIsOneCompositionInTwoMixesOfEqualLength)
{
    const auto dry = load("music/menu-keldoravine.ogg");
    const auto garage = load("music/menu-keldoravine-garage.ogg");
    ASSERT_TRUE(dry && garage);
    for (const DecodedAudio* a : {&*dry, &*garage}) {
        EXPECT_EQ(a->sample_rate, 44100);
        EXPECT_EQ(a->channels, 2);
        EXPECT_GT(a->frames(), 1323000u);
        EXPECT_LT(peak(*a), 0.99f);
        double energy = 0;
        for (float x : a->samples) energy += double(x) * x;
        EXPECT_GT(energy, 1.0);
    }
    const long difference = long(dry->frames()) - long(garage->frames());
    EXPECT_LE(std::abs(difference), 2);
    EXPECT_NE(dry->samples, garage->samples);
}

TEST(GeneratedSounds, GenerationIsReproducible)
{
    // A file of every kind, rendered again in this process, equals the one
    // the build wrote in another.
    std::set<std::string> played;
    for (const EnginePack& pack : enginePacks())
        for (const EngineLoop& loop : pack.loops) played.insert(loop.path);
    const std::vector<std::string> all = audioPaths();
    const auto sweep = std::find_if(all.begin(), all.end(), [&](const std::string& p) {
        return p.find("_rpm_") != std::string::npos && !played.count(p);
    });
    ASSERT_NE(sweep, all.end());
    const std::vector<std::string> paths = {
        soundPath(0, 37),                // interface click, OGG
        soundPath(1, 1),                 // crash, WAV
        soundPath(2, 24),                // engine sample
        soundPath(0, 29),                // turbo loop
        enginePacks()[0].loops[7].path,  // pack loop
        *sweep,                          // a loop of the finer sweep
        enginePacks()[6].startup_file,
        enginePacks()[9].ignition_off_file,
    };
    for (const std::string& path : paths) {
        const auto again = generateAudioFile(path);
        ASSERT_TRUE(again) << path;
        const auto onDisk = readBinaryFile(kAssets + "/" + path);
        ASSERT_TRUE(onDisk) << path;
        EXPECT_TRUE(*again == *onDisk) << path;
    }
    EXPECT_FALSE(generateAudioFile("audio/not_a_sound.wav"));
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

// Every loop of every pack, as shipped: the strongest periodicity near the
// firing period (by harmonic sum: the firing frequency against twice it and
// against its half, third... down to the cycle) is the firing period itself,
// and its line stands clear of the spectrum around it. The one exception is
// the cross-plane V8 below 2500 rpm, whose uneven banks lope (the burble is
// that engine's idle sound); there the burble must win, and it must fade by
// 2500 rpm. Loops last 2 to 4 s, grow louder and brighter with speed and
// rasp more with load.
TEST(GeneratedSounds, EveryPackLoopSoundsAtItsFiringFrequency)
{
    int loops = 0, burbling = 0;
    for (const EnginePack& pack : enginePacks()) {
        const std::string folder = enginePackFolderOf(pack.startup_file);
        const bool crossPlane = pack.layout.find("cross-plane") != std::string_view::npos;
        std::map<std::pair<int, int>, FiringAnalysis> found;
        for (const auto& entry : fs::directory_iterator(kAssets + "/" + folder)) {
            const std::string name = entry.path().filename().string();
            const std::size_t at = name.find("_rpm_loop_rpm_");
            if (at == std::string::npos) continue;
            const int rpm = std::stoi(name.substr(at + 14));
            const int loadPercent = std::stoi(name.substr(name.find("_load_") + 6));
            const auto a = load(folder + "/" + name);
            ASSERT_TRUE(a) << name;
            EXPECT_GE(a->frames(), std::size_t(2 * kRate)) << name;
            EXPECT_LE(a->frames(), std::size_t(4 * kRate)) << name;
            const Mono m(a->samples.begin(), a->samples.end());
            // The loop holds whole cycles: its exact speed from its length.
            const double cycles = std::round(double(m.size()) * rpm / 120.0 / kRate);
            const double firing = cycles * kRate / double(m.size()) * pack.cylinders;
            const FiringAnalysis f = analyseFiring(m, firing, pack.cylinders);
            found[{rpm, loadPercent}] = f;
            ++loops;
            if (crossPlane && rpm < 2500) {
                ++burbling;
                EXPECT_FALSE(f.firing_strongest) << name << ": the idle burble is gone";
            } else {
                EXPECT_TRUE(f.firing_strongest) << name << " sounds at " << f.strongest_hz << " Hz, fires at " << firing;
                EXPECT_GT(f.firing_margin_db, 1.0) << name;
                EXPECT_GT(f.line_prominence_db, 20.0) << name;
            }
        }
        // Louder with speed: the top loop at full load well above the lowest.
        const auto speeds = pack.speeds();
        const FiringAnalysis top = found[{int(speeds.back()), 100}], bottom = found[{int(speeds.front()), 100}];
        EXPECT_GT(top.rms_dbfs, bottom.rms_dbfs + 5) << folder;
        // More rasp (1-4 kHz) at full load than off load at the top speed,
        // and at the top than at idle; brighter with speed (an idle is a
        // rumble, not a hiss).
        const FiringAnalysis topOff = found[{int(speeds.back()), 0}];
        EXPECT_GT(top.rasp_db, topOff.rasp_db) << folder;
        EXPECT_GT(top.rasp_db, bottom.rasp_db) << folder;
        EXPECT_GT(top.centroid_hz, 2 * bottom.centroid_hz) << folder;
        if (crossPlane) {
            const FiringAnalysis idle = found[{1000, 100}], low = found[{2500, 100}];
            EXPECT_LT(idle.firing_margin_db, low.firing_margin_db - 2) << folder;
        }
    }
    EXPECT_EQ(loops, 336);
    EXPECT_EQ(burbling, 27);
}

// The engine samples of the three sets, which most cars play pitched to
// their own speed: each is dominated by its firing period as the pack loops
// are (at 3500 rpm even the cross-plane V8's burble has faded).
TEST(GeneratedSounds, EveryEngineSampleSoundsAtItsFiringFrequency)
{
    int checked = 0;
    for (int set = 0; set < kSoundSetCount; ++set)
        for (const EngineSampleRecording& r : kEngineSampleRecordings) {
            if (r.events_per_rev <= 0) continue;  // the electric motor does not fire
            const std::string path = soundPath(set, r.id);
            const auto a = load(path);
            ASSERT_TRUE(a) << path;
            Mono m(a->frames());
            for (std::size_t i = 0; i < m.size(); ++i) m[i] = a->samples[i * std::size_t(a->channels)];
            // Events in one cycle: two turns of a four-stroke crank, one of a
            // rotary's eccentric shaft; the cycles the loop holds give its
            // exact speed.
            const bool rotary = r.family == FiringFamily::Rotary;
            const int events = static_cast<int>(std::lround(r.events_per_rev * (rotary ? 1 : 2)));
            const double cycles = std::round(double(m.size()) * r.rpm / (rotary ? 60.0 : 120.0) / kRate);
            const double firing = cycles * kRate / double(m.size()) * events;
            EXPECT_NEAR(firing, korvane::firingHz(r.events_per_rev, r.rpm), 0.01 * firing) << path;
            const FiringAnalysis f = analyseFiring(m, firing, events);
            EXPECT_TRUE(f.firing_strongest) << path << " sounds at " << f.strongest_hz << " Hz, fires at " << firing;
            EXPECT_GT(f.firing_margin_db, 1.0) << path;
            EXPECT_GT(f.line_prominence_db, 20.0) << path;
            ++checked;
        }
    EXPECT_EQ(checked, 33);
}

TEST(GeneratedSounds, OverrunPopsAreShortOneShots)
{
    for (int crackle = 0; crackle < 2; ++crackle)
        for (int i = 0; i < (crackle ? kOverrunCrackleCount : kOverrunPopCount); ++i) {
            const auto a = load(overrunPath(crackle != 0, i));
            ASSERT_TRUE(a) << overrunPath(crackle != 0, i);
            EXPECT_EQ(a->channels, 1);
            EXPECT_LT(a->frames(), std::size_t(kRate / 2));
            EXPECT_GT(peak(*a), 0.3f);
            EXPECT_LT(peak(*a), 0.99f);
        }
}

TEST(EngineSynthesis, EachFamilyFiresAtItsOwnOrders)
{
    // At 1500 rpm a revolution is 25 Hz. A four fires on order 2; a V8 on
    // order 4, and at such low speed its cross-plane crank puts its bank
    // pulses on the half orders (the burble) that an even four does not have.
    double rpm = 0;
    const Mono four = renderEngineLoop(engineVoice(EngineFamily::InlineFour), 1500, 1.0, 2.0, 1, &rpm);
    const double rev = rpm / 60.0;
    const Mono v8 = renderEngineLoop(engineVoice(EngineFamily::V8CrossPlane), 1500, 1.0, 2.0, 1);
    const Mono flat = renderEngineLoop(engineVoice(EngineFamily::V8FlatPlane), 1500, 1.0, 2.0, 1);
    auto halfOrders = [&](const Mono& m) {
        return amplitudeAt(m, 1.5 * rev) + amplitudeAt(m, 2.5 * rev) + amplitudeAt(m, 3.5 * rev);
    };
    EXPECT_GT(amplitudeAt(four, 2 * rev), 5 * amplitudeAt(four, 1.0 * rev));
    EXPECT_GT(halfOrders(v8), 5 * halfOrders(four));
    EXPECT_GT(halfOrders(v8), 5 * halfOrders(flat));
    // Same speed, one octave apart: the V8's firing frequency is the four's
    // doubled.
    EXPECT_DOUBLE_EQ(firingHz(engineVoice(EngineFamily::V8CrossPlane), 3000),
                     2 * firingHz(engineVoice(EngineFamily::InlineFour), 3000));
}

TEST(EngineSynthesis, AnElectricMotorDoesNotRumble)
{
    for (double rpm : {1000.0, 5000.0}) {
        const Mono motor = renderEngineLoop(engineVoice(EngineFamily::Electric), rpm, 1.0, 1.0, 3);
        // Every frequency the loop holds below 120 Hz (its bins are 1 / length apart).
        const double bin = double(kRate) / double(motor.size());
        double low = 0, total = 0;
        for (double hz = bin; hz < 120; hz += bin) low += std::pow(amplitudeAt(motor, hz), 2);
        for (float x : motor) total += double(x) * x;
        total /= double(motor.size()) / 2.0;  // mean square × 2 = sum of squared amplitudes
        EXPECT_LT(low, 0.001 * total) << rpm;
    }
}

TEST(EngineSynthesis, LoopsHoldWholeCyclesAndMeetAtTheirEnds)
{
    for (EngineFamily family : {EngineFamily::InlineFour, EngineFamily::V12, EngineFamily::Rotary, EngineFamily::Electric})
        for (double load : {0.0, 1.0}) {
            double rpm = 0;
            const Mono loop = renderEngineLoop(engineVoice(family), 4321, load, 1.25, 9, &rpm);
            const EngineVoice voice = engineVoice(family);
            const double cycles = double(loop.size()) / kRate * rpm / 60.0 / voice.cycle_revs;
            EXPECT_NEAR(cycles, std::round(cycles), 1e-6);
            EXPECT_NEAR(rpm, 4321, 5);
            float top = 0;
            for (float x : loop) top = std::max(top, std::abs(x));
            EXPECT_LE(std::abs(loop.front() - loop.back()), 0.01f * top);
        }
}
