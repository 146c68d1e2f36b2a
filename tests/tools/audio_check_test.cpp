/*
 * Tests runAudioCheck end to end against a generated asset tree. buildTree writes every sound of
 * the sound sets, each engine pack's loops, startup and ignition-off files plus extra takes, and
 * both menu-music mixes. sharedTree builds that tree once per build folder, and SetUp copies it
 * into each test's own temporary folder. A test damages one file or folder and calls run(), which
 * turns a thrown exception into its message. It then compares the reports under reports() with
 * text rebuilt by decoding the same files through decodeWaveFile, conditionLoop, loopSeam and
 * samplePeak.
 */
#include "tools/audio_check.h"

#include "audio/audio_mixer.h"
#include "audio/engine_pack_table.h"
#include "audio/loop_conditioning.h"
#include "audio/sound_table.h"
#include "audio/wave.h"

#include "audio_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane {
namespace {

using test::TempDir;

// Reads the whole file in binary mode so line endings compare byte for byte. A file that cannot be
// opened gives an empty string.
std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Formats with printf's %g, which keeps six significant digits and drops trailing zeros, so
// 0.300000 prints as "0.3". The expected reports are built with it, so they assume the check uses
// the same format.
std::string g(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// 44200 frames holding 100 whole cycles: a loop whose ends meet.
std::vector<float> packTone(double amp = 0.3, int channels = 1)
{
    // 44200 frames at 44100 Hz last 44200/44100 s; at 100·44100/44200 Hz that is exactly 100
    // cycles. The channels argument lets StereoLoopFails write the same tone in stereo.
    return test::tone(100.0 * 44100 / 44200, 44200, channels, 44100, amp);
}

// A complete asset tree that passes the check: every sound of the three
// sets, the eleven pack folders with 358 files, both music mixes.
void buildTree(const fs::path& root)
{
    // Different set/id pairs can share one soundPath, so a path already written is skipped rather
    // than encoded twice.
    std::set<std::string> written;
    for (int set = 0; set < kSoundSetCount; ++set)
        for (int id = 0; id < kSoundIdCount; ++id) {
            const std::string rel = soundPath(set, id);
            if (!written.insert(rel).second) continue;
            if (soundIsEngineSample(id)) {
                // Half the engine samples have a seam that conditioning must close.
                const double hz = id % 2 ? 203.0 : 200.0;
                test::writeSound((root / rel).string(), test::tone(hz, 6615, 1 + id % 2, 22050, 0.4), 1 + id % 2, 22050);
            } else {
                // Every other sound is a 0.05 s mono tone whose pitch, 440 + id Hz, differs for
                // each id.
                test::writeTone((root / rel).string(), 440 + id, 0.05, 1, 22050, 0.3);
            }
        }
    // 201 extra takes are spread over the pack folders. Each pack takes the remainder divided by
    // the number of folders not yet seen, so the last one takes whatever is left.
    int extra = 201;
    std::set<std::string> folders;
    for (const EnginePack& pack : enginePacks()) {
        std::vector<std::string> files;
        for (const EngineLoop& loop : pack.loops) files.push_back(loop.path);
        files.push_back(pack.startup_file);
        files.push_back(pack.ignition_off_file);
        for (const std::string& f : files) test::writeSound((root / f).string(), packTone(), 1, 44100);
        // The share is computed before this folder is inserted, so the divisor still counts the
        // current folder among those remaining.
        const int share = extra / int(kEnginePackCount - folders.size());
        folders.insert(std::string(pack.folder));
        for (int i = 0; i < share; ++i)
            test::writeSound((root / "engine-packs" / pack.folder / (std::string(pack.folder) + "_take_" +
                                                                   std::to_string(i) + ".wav"))
                                 .string(),
                             packTone(0.25), 1, 44100);
        extra -= share;
    }
    // 1323000 frames are 30 s at 44100 Hz, and 4410 more are 0.1 s. Both mixes get this same
    // length, 1327410 frames, which the music report lists for each clip.
    const long long musicFrames = 1323000 + 4410;
    test::writeSound((root / kMenuMusicDry).string(), test::tone(220, musicFrames, 2, 44100, 0.3), 2, 44100);
    test::writeSound((root / kMenuMusicGarage).string(), test::tone(330, musicFrames, 2, 44100, 0.3), 2, 44100);
}

// The tree takes seconds to encode: it is built once per build folder (each
// test runs in its own process) and copied by every test. A tree is built
// aside and renamed into place, so two tests starting together never see a
// half-built one.
// Change the version when buildTree changes.
fs::path sharedTree()
{
    // KORVANE_BUILD_DIR comes from the build as a macro.
    const fs::path build(KORVANE_BUILD_DIR);
    const fs::path tree = build / "audio-check-fixture-v1";
    // An existing tree is reused without looking inside it; only the version in the folder name
    // tells trees apart.
    if (fs::is_directory(tree)) return tree;
    // Naming the scratch folder by process id keeps test processes that start together from
    // writing into the same folder.
    const fs::path scratch = build / ("audio-check-fixture-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears anything an earlier process with the same id left behind; errors are ignored through
    // ec.
    fs::remove_all(scratch, ec);
    buildTree(scratch);
    // The rename publishes the finished tree in one step.
    fs::rename(scratch, tree, ec);
    if (ec) fs::remove_all(scratch, ec);  // another test placed its tree first
    return tree;
}

class AudioCheck : public ::testing::Test {
protected:
    // A recursive copy lets each test alter its assets freely while the shared tree stays intact;
    // fs::copy throws if it fails.
    void SetUp() override { fs::copy(sharedTree(), assets(), fs::copy_options::recursive); }
    fs::path assets() const { return dir_.path() / "assets"; }
    fs::path reports() const { return dir_.path() / "reports"; }
    // The message of the check's failure, "" when it passes.
    std::string run()
    {
        // Only std::exception and its subclasses are caught; anything else escapes and fails the
        // test.
        try {
            runAudioCheck(assets().string(), reports().string());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // Returns the file's final line, or an empty string when the report is missing or empty.
    std::string lastLine(const std::string& file)
    {
        std::string text = readText(reports() / file), line;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) line = l;
        return line;
    }

    TempDir dir_;
};

TEST_F(AudioCheck, ReportsOfAConformingTree)
{
    // The expected reports below are rebuilt by decoding every file the check read.
    ASSERT_EQ(run(), "");
    // Sounds, and the engine samples' conditioning.
    std::string sounds, loops = "{\"loops\":[";
    int cases = 0;
    const char* labels[] = {"vornick/", "original/", "keldoravine/"};
    // Shared paths are decoded once per set/id pair, so the expected report has one line for each
    // pair.
    for (int set = 0; set < 3; ++set)
        for (int id = 0; id < kSoundIdCount; ++id) {
            const Wave w = decodeWaveFile((assets() / soundPath(set, id)).string());
            sounds += "PASS " + std::string(labels[set]) + std::string(soundRow(id)->name) +
                      " frames=" + std::to_string(w.frames) + " sample_rate=" + std::to_string(w.sample_rate) + "\n";
            if (!soundIsEngineSample(id)) continue;
            // The conditioned samples are dereferenced unchecked: every engine sample in the
            // fixture must condition successfully. after.size() / channels gives its frame count.
            const auto after = *conditionLoop(w.samples, w.frames, w.channels, w.sample_rate);
            // cases > 0 adds the comma between JSON objects.
            loops += std::string(cases ? "," : "") + "{\"bank\":" + std::to_string(set) + ",\"sample\":\"" +
                     std::string(soundRow(id)->name) + "\",\"seam_before\":" + g(loopSeam(w.samples, w.frames, w.channels)) +
                     ",\"seam_after\":" + g(loopSeam(after, (long long)after.size() / w.channels, w.channels)) +
                     ",\"peak_before\":" + g(samplePeak(w.samples)) + ",\"peak_after\":" + g(samplePeak(after)) + "}";
            ++cases;
        }
    sounds += "PASS: 282 original sounds decoded without opening an audio device. Physical playback is not established.\n";
    loops += "],\"engine_bank_cases\":36,\"source_files_modified\":false}\n";
    // The count must agree with the engine_bank_cases value written into the JSON footer.
    EXPECT_EQ(cases, 36);
    EXPECT_EQ(readText(reports() / "audio-report.txt"), sounds);
    EXPECT_EQ(readText(reports() / "engine-loop-report.json"), loops);
    // Pack folders in table order, files in listing order.
    std::string packs;
    std::set<std::string> seen;
    // Several table rows can share one pack folder, so each folder is listed only once, the first
    // time its startup file appears.
    for (const EnginePackRow& row : enginePackTable()) {
        const std::string folder = enginePackFolderOf(row.pack->startup_file);
        if (!seen.insert(folder).second) continue;
        for (const auto& e : fs::directory_iterator(assets() / folder)) {
            const Wave w = decodeWaveFile(e.path().string());
            // The seam is measured with one channel because every pack file is written mono.
            packs += "PASS " + e.path().filename().string() + " peak=" + g(samplePeak(w.samples)) +
                     " seam=" + g(loopSeam(w.samples, w.frames, 1)) + "\n";
        }
    }
    packs += "PASS: 358 WAV/OGG simulated files decoded, no saturation, finite samples and bounded loop seams.\n";
    EXPECT_EQ(readText(reports() / "simulated-audio-report.txt"), packs);
    const Wave dry = decodeWaveFile((assets() / kMenuMusicDry).string());
    const Wave garage = decodeWaveFile((assets() / kMenuMusicGarage).string());
    EXPECT_EQ(readText(reports() / "menu-music-report.json"),
              "{\n  \"clips\": [{\"file\":\"music/menu-keldoravine.ogg\",\"frames\":1327410,\"sample_rate\":44100,"
              "\"channels\":2,\"peak\":" + g(samplePeak(dry.samples)) +
                  "},{\"file\":\"music/menu-keldoravine-garage.ogg\",\"frames\":1327410,\"sample_rate\":44100,"
                  "\"channels\":2,\"peak\":" + g(samplePeak(garage.samples)) +
                  "}],\n  \"no_clipping\": true,\n  \"same_timeline\": true,\n  \"clips_checked\": 2\n}\n");
    // A second run into the same folder fails before writing anything.
    const auto before = readText(reports() / "audio-report.txt");
    // The report written by the first run is read beforehand, to show that the refused run leaves
    // it untouched.
    EXPECT_EQ(run(), "Le contrôle audio exige un dossier neuf.");
    EXPECT_EQ(readText(reports() / "audio-report.txt"), before);
}

TEST_F(AudioCheck, MissingPackFolder)
{
    fs::remove_all(assets() / "engine-packs" / "f1_v6");
    // Removing one pack folder stops the check with this message.
    EXPECT_EQ(run(), "Missing simulated engine pack");
    // The folders before it were reported.
    EXPECT_NE(readText(reports() / "simulated-audio-report.txt").find("huracan_v10_startup.ogg"), std::string::npos);
    EXPECT_NE(lastLine("audio-report.txt").find("PASS: 282"), std::string::npos);
}

TEST_F(AudioCheck, ClippedLoop)
{
    // Rewrites pack 2's fifth loop at full-scale amplitude, which the check rejects.
    const std::string loop = enginePacks()[2].loops[4].path;
    test::writeSound((assets() / loop).string(), packTone(1.0), 1, 44100);
    EXPECT_EQ(run(), "Invalid simulated engine audio");
    // rfind(prefix, 0) == 0 is a starts-with test; the failing file must be the report's last
    // line.
    EXPECT_EQ(lastLine("simulated-audio-report.txt").rfind("FAIL " + fs::path(loop).filename().string() + " peak=", 0), 0u);
}

TEST_F(AudioCheck, StereoLoopFails)
{
    const std::string loop = enginePacks()[0].loops[0].path;
    // Only the channel count differs from a passing loop.
    test::writeSound((assets() / loop).string(), packTone(0.3, 2), 2, 44100);
    EXPECT_EQ(run(), "Invalid simulated engine audio");
}

TEST_F(AudioCheck, StrayFilesInPackFolders)
{
    // A non-audio file in a pack folder is ignored and the check passes.
    test::writeFile((assets() / "engine-packs/gm_ls_v8/notes.txt").string(), "recorded on a dyno");
    EXPECT_EQ(run(), "");
    // The reports are removed first because the check refuses a folder that already exists.
    fs::remove_all(reports());
    test::writeSound((assets() / "engine-packs/gm_ls_v8/spare.ogg").string(), packTone(), 1, 44100);
    // An extra audio file, unlike the text file, makes the bank incomplete.
    EXPECT_EQ(run(), "Incomplete simulated engine bank");
}

TEST_F(AudioCheck, ShortMusicTrack)
{
    // 441000 frames are 10 s, well short of the 1327410 frames the tree's music has.
    test::writeSound((assets() / kMenuMusicGarage).string(), test::tone(330, 441000, 2, 44100, 0.3), 2, 44100);
    EXPECT_EQ(run(), "Invalid supplied menu music: music/menu-keldoravine-garage.ogg");
}

TEST_F(AudioCheck, SilentEngineSample)
{
    // An all-zero sample fails decoding as an original sound; the report ends with its FAIL line,
    // still giving frames and rate.
    writeWav16((assets() / "audio/sfx_engine.wav").string(), std::vector<float>(4000, 0.0f), 1, 22050);
    EXPECT_EQ(run(), "Son original illisible : sfx_engine");
    EXPECT_EQ(lastLine("audio-report.txt"), "FAIL vornick/sfx_engine frames=4000 sample_rate=22050");
}

} // namespace
} // namespace korvane
