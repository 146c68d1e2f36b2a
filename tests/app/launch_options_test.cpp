/*
 * Tests how the command line becomes LaunchOptions and how a run mode is chosen from them,
 * including the checks that make that choice throw. It also tests how the default data folder
 * follows environment variables, how UTF-16 length is counted, and how a start-up error is printed
 * or shown. The helpers add a program name and fix the default folder ("/default/KorvaneNative")
 * and the start folder ("/start"), so expected paths begin with one of those.
 */
#include "app/launch_options.h"
#include "app/startup_report.h"
#include "platform/os_paths.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

using namespace korvane;
using korvane::test::TempDir;

namespace {

// The first element stands for the program name, so every test's own arguments begin at the second
// element, as parseCommandLine expects.
ParsedCommandLine parse(std::vector<std::string> args, const std::string& start = "/start")
{
    args.insert(args.begin(), "KorvaneNative");
    return parseCommandLine(args, "/default/KorvaneNative", start);
}

// Turns the thrown message into a value the tests can compare. A parse that succeeds yields "(no
// error)", so an expected error that never comes fails the comparison.
std::string parseError(std::vector<std::string> args)
{
    try {
        parse(std::move(args));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(CommandLine, NoArgumentsGivesDefaults)
{
    const LaunchOptions o = parse({}).options;
    EXPECT_EQ(o.dataDir, "/default/KorvaneNative");
    EXPECT_TRUE(o.assetsDir.empty());
    EXPECT_FALSE(o.dataDirGiven || o.smokeTest || o.safeMode || o.freeDrive || o.noAudio);
    EXPECT_EQ(chooseRunMode(o), RunMode::Game);
}

TEST(CommandLine, ValuesAndFlags)
{
    // Covers a repeated flag (--safe-mode twice is accepted) and a value that looks like a flag:
    // --capture-dir takes "--no-audio" as its folder, so noAudio stays false.
    const LaunchOptions o = parse({"--data-dir", "rel/data", "--assets-dir", "/abs/assets", "--capture-dir", "--no-audio",
                                   "--safe-mode", "--safe-mode", "--free-drive", "--data-dir", "second"})
                                .options;
    EXPECT_EQ(o.dataDir, "/start/second");  // later value replaces, relative to the start folder
    EXPECT_TRUE(o.dataDirGiven);
    EXPECT_EQ(o.assetsDir, "/abs/assets");
    EXPECT_EQ(o.captureDir, "/start/--no-audio");  // a value is taken whatever it looks like
    EXPECT_FALSE(o.noAudio);
    EXPECT_TRUE(o.safeMode);
    EXPECT_TRUE(o.freeDrive);
}

TEST(CommandLine, Errors)
{
    EXPECT_EQ(parseError({"--data-dir"}), "Argument manquant : --data-dir");
    // A value-taking option at the end of the list is missing its value even when other flags come
    // before it.
    EXPECT_EQ(parseError({"--safe-mode", "--check-audio-dir"}), "Argument manquant : --check-audio-dir");
    // Arguments are read left to right, so the unknown one is reported before --help is reached.
    // Compare the next test, where --help comes first.
    EXPECT_EQ(parseError({"--bogus", "--help"}), "Argument inconnu : --bogus");
    // Option names are matched case-sensitively, and there are no short forms.
    EXPECT_EQ(parseError({"--Safe-Mode"}), "Argument inconnu : --Safe-Mode");
    EXPECT_EQ(parseError({"-h"}), "Argument inconnu : -h");
}

TEST(CommandLine, HelpStopsAtOnce)
{
    // Once --help is met, the later "--bogus" is never checked.
    EXPECT_TRUE(parse({"--safe-mode", "--help", "--bogus"}).help);
    EXPECT_FALSE(parse({"--safe-mode"}).help);
}

TEST(CommandLine, ToolFlagScansValuesToo)
{
    EXPECT_TRUE(hasToolFlag({"k", "--smoke-test"}));
    // A tool flag counts even where it would be the value of --data-dir.
    EXPECT_TRUE(hasToolFlag({"k", "--data-dir", "--check-audio-dir"}));
    EXPECT_TRUE(hasToolFlag({"k", "--physics-benchmark-dir"}));
    EXPECT_TRUE(hasToolFlag({"k", "--check-customization-dir", "x"}));
    EXPECT_FALSE(hasToolFlag({"k", "--free-drive", "--data-dir", "x"}));
    EXPECT_FALSE(hasToolFlag({"--smoke-test"}));  // the program name is not an argument
}

TEST(CommandLine, ModeChoiceFirstMatchWins)
{
    struct Case {
        std::vector<std::string> args;
        RunMode mode;
    };
    // The cases rank the modes: customization audit, then audio check, then physics benchmark,
    // then game. With the audio check, --smoke-test is accepted, and with the benchmark,
    // --safe-mode and --no-audio are.
    const Case cases[] = {
        {{"--check-customization-dir", "a", "--check-audio-dir", "b", "--physics-benchmark-dir", "c"},
         RunMode::CustomizationAudit},
        {{"--check-audio-dir", "b", "--smoke-test", "--physics-benchmark-dir", "c"}, RunMode::AudioCheck},
        {{"--physics-benchmark-dir", "c", "--safe-mode", "--no-audio"}, RunMode::PhysicsBenchmark},
        {{"--free-drive"}, RunMode::Game},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseRunMode(parse(c.args).options), c.mode) << c.args[0];
}

TEST(CommandLine, BenchmarkRefusesGameModes)
{
    // ADD_FAILURE is reached only if chooseRunMode returns instead of throwing.
    for (const char* flag : {"--free-drive", "--smoke-test"}) {
        const LaunchOptions o = parse({"--physics-benchmark-dir", "x", flag}).options;
        try {
            chooseRunMode(o);
            ADD_FAILURE() << flag;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Le banc de physique ne se combine pas à un mode de jeu.");
        }
    }
}

// A smoke test needs an explicit --data-dir whose folder has neither settings.ini nor profile.ini.
// A folder that does not exist yet counts as fresh, and so does an empty one.
TEST(CommandLine, SmokeTestNeedsAFreshDataFolder)
{
    TempDir dir;
    const std::string fresh = dir.str("fresh");
    const std::string withSettings = dir.str("with-settings");
    const std::string withProfileFolder = dir.str("with-profile");
    const std::string empty = dir.str("empty");
    test::writeFile(withSettings + "/settings.ini", "");
    std::filesystem::create_directories(withProfileFolder + "/profile.ini");  // anything under the name counts
    std::filesystem::create_directories(empty);

    const std::string message = "Le test graphique exige --data-dir vers un dossier de test neuf.";
    // Gives "game", "other", or the text of the refusal.
    auto outcome = [&](std::vector<std::string> args) {
        try {
            return chooseRunMode(parse(std::move(args)).options) == RunMode::Game ? std::string("game")
                                                                                   : std::string("other");
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
    };
    // Without --data-dir the smoke test is refused, whatever the default folder holds.
    EXPECT_EQ(outcome({"--smoke-test"}), message);
    EXPECT_EQ(outcome({"--smoke-test", "--data-dir", withSettings}), message);
    EXPECT_EQ(outcome({"--smoke-test", "--data-dir", withProfileFolder}), message);
    EXPECT_EQ(outcome({"--smoke-test", "--data-dir", fresh}), "game");
    EXPECT_EQ(outcome({"--smoke-test", "--data-dir", empty}), "game");
}

TEST(CommandLine, MakeAbsolute)
{
    EXPECT_EQ(makeAbsolute("/already/abs", "/start"), "/already/abs");
    EXPECT_EQ(makeAbsolute("data", "/start/here"), "/start/here/data");
    // Relative paths are joined to the start folder without normalising, so "../up" keeps its
    // dots.
    EXPECT_EQ(makeAbsolute("../up", "/start"), "/start/../up");
}

TEST(DataFolder, EnvironmentRule)
{
    using Env = std::map<std::string, std::string>;
    // Stands in for the environment: a name missing from the map reads as unset (nullopt).
    auto folderFor = [](const Env& env) {
        return defaultDataDir([&env](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    };
    const std::string temp = (std::filesystem::temp_directory_path() / "KorvaneNative").string();
    // Order of choice: LOCALAPPDATA, then XDG_DATA_HOME, then HOME plus "/.local/share", then the
    // system temp folder. An empty value is skipped.
    EXPECT_EQ(folderFor({{"LOCALAPPDATA", "/l"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}), "/l/KorvaneNative");
    EXPECT_EQ(folderFor({{"LOCALAPPDATA", ""}, {"XDG_DATA_HOME", "/x"}}), "/x/KorvaneNative");
    // A value of 32768 characters is passed over. One of 32767 is still used, giving 32767 plus
    // the 14 of "/KorvaneNative".
    EXPECT_EQ(folderFor({{"LOCALAPPDATA", std::string(32768, 'a')}, {"HOME", "/h"}}),
              "/h/.local/share/KorvaneNative");
    EXPECT_EQ(folderFor({{"LOCALAPPDATA", "/" + std::string(32766, 'a')}}).size(), 32767u + 14u);
    // A relative XDG_DATA_HOME is ignored in favour of HOME.
    EXPECT_EQ(folderFor({{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}), "/h/.local/share/KorvaneNative");
    EXPECT_EQ(folderFor({}), temp);
}

TEST(DataFolder, Utf16Length)
{
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length("é"), 1u);            // two bytes, one unit
    EXPECT_EQ(utf16Length("\xF0\x9F\x9A\x97"), 2u);  // outside the BMP: a surrogate pair
}

TEST(StartupReport, ToolRunsPrintFailAndShowNoBox)
{
    std::ostringstream err;
    int boxes = 0;
    // A tool run (true) prefixes "FAIL: " on the error stream and never calls the box callback.
    reportStartupError("Argument inconnu : -x", true, err, [&](const std::string&, const std::string&) { ++boxes; });
    EXPECT_EQ(err.str(), "FAIL: Argument inconnu : -x\n");
    EXPECT_EQ(boxes, 0);
}

TEST(StartupReport, PlayerRunsShowTheBox)
{
    std::ostringstream err;
    std::string title;
    std::string text;
    // A player run prints the bare message and also shows it in a box titled "Korvane Native".
    reportStartupError("Police d'interface introuvable.", false, err, [&](const std::string& t, const std::string& m) {
        title = t;
        text = m;
    });
    EXPECT_EQ(err.str(), "Police d'interface introuvable.\n");
    EXPECT_EQ(title, "Korvane Native");
    EXPECT_EQ(text, "Police d'interface introuvable.");
}
