// The unattended modes of the real executable, each run once on a fresh
// folder: the scripted smoke test on its own X server with every capture
// and its state, the customization audit, the physics benchmark and the
// audio check.
#include "../display/xvfb.h"
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace korvane::test;

namespace {

// The first line of the smoke report, compared whole.
constexpr const char* kHeader = "Native Linux rendering smoke test. Physical PC GPU and audio are not established.";
// The three counts are exact, so one check, capture or state field more or fewer fails the run.
constexpr std::size_t kResultLines = 142;
constexpr std::size_t kCaptures = 146;
constexpr std::size_t kStateLines = 50;

// Copies this process's environment as "NAME=value" strings for the child; it is called after the
// X server has started, so the child sees the environment as it stands then.
std::vector<std::string> environment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

// Splits on '\n' with getline, so a final newline adds no empty line and an empty text gives none;
// a '\r' stays on its line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One capture of each of the ten screens and the screen its state names.
constexpr std::pair<const char*, int> kScreenCaptures[] = {
    {"menu.png", 0},          {"garage.png", 1},          {"mode-libre.png", 2},
    {"customisation.png", 3}, {"transmission-dix-rapports.png", 4}, {"suspension-reglages.png", 5},
    {"mes-voitures.png", 6},  {"catalogue-voitures.png", 7}, {"custom-accueil.png", 8},
    {"custom-posture.png", 9},
};

} // namespace

// The smoke run's folders stay in the build folder after the test, so its
// captures can be looked at.
TEST(SmokeRun, EveryCheckPassesWithAStateBesideEveryCapture)
{
    XvfbServer server;
    ASSERT_TRUE(server.start()) << "Xvfb could not be started";
    const fs::path root = fs::path(KORVANE_BUILD_DIR) / "smoke-run";
    // Emptied first so captures left by an earlier run cannot be counted or paired.
    fs::remove_all(root);
    const fs::path data = root / "data";
    const fs::path captures = root / "captures";
    // runProcess returns once the executable has finished, with its exit code and both output
    // streams; the server is stopped only after that.
    const ProcessResult run = runProcess(
        {KORVANE_EXE, "--smoke-test", "--data-dir", data.string(), "--capture-dir", captures.string()}, environment());
    server.stop();

    const std::vector<std::string> report = linesOf(readFile((data / "smoke-report.txt").string()));
    // At least two lines are needed so that results can drop the first and the last without the
    // iterators crossing.
    ASSERT_GE(report.size(), 2u) << "no smoke report; exit " << run.exitCode << "\n" << run.err;
    // Keeps only the check lines, between the header and the closing timing line.
    const std::vector<std::string> results(report.begin() + 1, report.end() - 1);
    std::string failing;
    // A line fails unless it starts with "PASS "; rfind from position 0 only finds the prefix at
    // the very start.
    for (const std::string& line : results)
        if (line.rfind("PASS ", 0) != 0) failing += line + "\n";
    // Each expectation prints the failing lines, so a failed check explains a wrong exit code or
    // output.
    EXPECT_EQ(run.exitCode, 0) << failing << run.err;
    EXPECT_EQ(run.out, "SMOKE PASS\n") << failing;
    EXPECT_TRUE(failing.empty()) << failing;
    EXPECT_EQ(report.front(), kHeader);
    EXPECT_EQ(results.size(), kResultLines);
    EXPECT_EQ(report.back().rfind("cap_30_fps_elapsed_for_30_frames=", 0), 0u) << report.back();

    std::set<std::string> pictures;
    std::set<std::string> states;
    // Not recursive: only entries directly in the captures folder count.
    for (const fs::directory_entry& entry : fs::directory_iterator(captures)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png") pictures.insert(name);
        // A state is named after its picture plus ".state", so dropping those 6 characters from
        // "menu.png.state" gives "menu.png", the key shared with pictures.
        if (entry.path().extension() == ".state") states.insert(name.substr(0, name.size() - 6));
    }
    EXPECT_EQ(pictures.size(), kCaptures);
    // Checked both ways: a picture without its state and a state without its picture.
    std::string unpaired;
    for (const std::string& name : pictures)
        if (!states.count(name)) unpaired += name + " has no state\n";
    for (const std::string& name : states)
        if (!pictures.count(name)) unpaired += name + ".state has no picture\n";
    EXPECT_TRUE(unpaired.empty()) << unpaired;
    for (const std::string& name : states) {
        const std::string state = readFile((captures / (name + ".state")).string());
        // Counts newline characters, so 50 means 50 ended lines; a last line without its newline
        // is not counted.
        EXPECT_EQ(std::size_t(std::count(state.begin(), state.end(), '\n')), kStateLines) << name;
    }
    // Every picture is a whole PNG file, not an empty or cut one.
    for (const std::string& name : pictures) {
        const std::string png = readFile((captures / name).string());
        // Bytes 1 to 3 of the PNG signature spell "PNG", and the IEND chunk's type sits 8 bytes
        // from the end, before its 4-byte CRC, so a file cut short fails.
        EXPECT_TRUE(png.size() > 57 && png.compare(1, 3, "PNG") == 0 && png.compare(png.size() - 8, 4, "IEND") == 0)
            << name << " is not a whole PNG file (" << png.size() << " bytes)";
    }
    // The screens the script opened are the screens it captured.
    for (const auto& [name, screen] : kScreenCaptures) {
        const std::vector<std::string> state = linesOf(readFile((captures / (std::string(name) + ".state")).string()));
        // The state must hold a whole line "screen=N" with the number paired with that capture.
        EXPECT_NE(std::find(state.begin(), state.end(), "screen=" + std::to_string(screen)), state.end()) << name;
    }
    EXPECT_TRUE(fs::exists(captures / "exhaust-wheel-occlusion.json"));
}

TEST(ToolModes, CustomizationAuditCompletesOnAFreshFolder)
{
    TempDir dir;
    // Each tool mode gets a path inside a new temporary folder and is judged by its exit code and
    // the files it leaves there.
    const ProcessResult run = runProcess({KORVANE_EXE, "--check-customization-dir", dir.str("audit")}, environment());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string summary = readFile(dir.str("audit/customization-audit.json"));
    // The trailing comma keeps a count such as 3820 from matching.
    EXPECT_NE(summary.find("\"body_banks_checked\": 382,"), std::string::npos) << summary;
    EXPECT_TRUE(fs::exists(dir.str("audit/compatibility.csv")));
    EXPECT_TRUE(fs::exists(dir.str("audit/render-hashes.csv")));
}

TEST(ToolModes, PhysicsBenchmarkPassesItsSanityChecks)
{
    TempDir dir;
    const ProcessResult run = runProcess({KORVANE_EXE, "--physics-benchmark-dir", dir.str("physics")}, environment());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string report = readFile(dir.str("physics/physics-report.json"));
    EXPECT_NE(report.find("\"sanity_checks_passed\": true"), std::string::npos) << report;
    EXPECT_TRUE(fs::exists(dir.str("physics/telemetry.csv")));
}

TEST(ToolModes, AudioCheckDecodesEverySoundOnAFreshFolder)
{
    TempDir dir;
    const ProcessResult run = runProcess({KORVANE_EXE, "--check-audio-dir", dir.str("audio")}, environment());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> sounds = linesOf(readFile(dir.str("audio/audio-report.txt")));
    ASSERT_FALSE(sounds.empty());
    // The last line of each report carries the total; the space after the number keeps 2820 from
    // matching.
    EXPECT_EQ(sounds.back().rfind("PASS: 282 ", 0), 0u) << sounds.back();
    const std::vector<std::string> packs = linesOf(readFile(dir.str("audio/simulated-audio-report.txt")));
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(packs.back().rfind("PASS: 358 ", 0), 0u) << packs.back();
    const std::string music = readFile(dir.str("audio/menu-music-report.json"));
    EXPECT_NE(music.find("\"clips_checked\": 2"), std::string::npos) << music;
    EXPECT_TRUE(fs::exists(dir.str("audio/engine-loop-report.json")));
}
