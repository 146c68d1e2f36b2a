// The real executable, its exit codes and its two streams.
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane::test;

namespace {

// --help prints exactly this line on standard output. Tool flags such as --smoke-test are accepted
// but not listed.
const std::string kUsage =
    "KorvaneNative [--safe-mode] [--free-drive] [--data-dir PATH] [--no-audio] [--physics-benchmark-dir NEW_PATH]\n";

// One start-up case: the arguments, plus the exact exit code and stream contents expected.
struct CliCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the test's temporary folder
    int exitCode;
    std::string out;
    std::string err;
};

// Lets gtest show a case by its name in failure messages.
inline std::ostream& operator<<(std::ostream& os, const CliCase& c) { return os << c.name; }

class CommandLineCases : public testing::TestWithParam<CliCase> {};

} // namespace

TEST_P(CommandLineCases, ExitCodeAndStreams)
{
    TempDir dir;
    // A non-empty used folder gives the refuse-an-existing-folder cases something to refuse. Names
    // such as bench and check do not exist yet.
    writeFile(dir.str("used/settings.ini"), "fps=60\n");
    std::vector<std::string> args{KORVANE_EXE};
    for (const std::string& a : GetParam().args) args.push_back(a == "@" ? dir.str() : a);
    // No display: a player-run error must not wait on a message box here.
    const ProcessResult r = runProcess(args, {"HOME=" + dir.str(), "LOCALAPPDATA=" + dir.str("local")}, dir.str());
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << GetParam().name << "\nstderr: " << r.err;
    EXPECT_EQ(r.out, GetParam().out) << GetParam().name;
    EXPECT_EQ(r.err, GetParam().err) << GetParam().name;
}

// --help wins over later arguments, even unknown ones, but an earlier unknown argument ends the
// run with exit 1. Once a tool flag appears anywhere, even as the value of --data-dir, errors
// carry the FAIL: prefix.
INSTANTIATE_TEST_SUITE_P(
    Startup, CommandLineCases,
    testing::Values(
        CliCase{"help", {"--help"}, 0, kUsage, ""},
        CliCase{"help after a valid option", {"--safe-mode", "--no-audio", "--help", "--bogus"}, 0, kUsage, ""},
        CliCase{"help after an unknown argument", {"--bogus", "--help"}, 1, "", "Argument inconnu : --bogus\n"},
        CliCase{"missing value", {"--data-dir"}, 1, "", "Argument manquant : --data-dir\n"},
        CliCase{"missing value in a tool run", {"--smoke-test", "--capture-dir"}, 1, "",
                "FAIL: Argument manquant : --capture-dir\n"},
        CliCase{"benchmark with free drive", {"--physics-benchmark-dir", "bench", "--free-drive"}, 1, "",
                "FAIL: Le banc de physique ne se combine pas à un mode de jeu.\n"},
        CliCase{"smoke test without a data folder", {"--smoke-test"}, 1, "",
                "FAIL: Le test graphique exige --data-dir vers un dossier de test neuf.\n"},
        CliCase{"smoke test on a used data folder", {"--smoke-test", "--data-dir", "used"}, 1, "",
                "FAIL: Le test graphique exige --data-dir vers un dossier de test neuf.\n"},
        CliCase{"physics benchmark into a fresh folder", {"--physics-benchmark-dir", "bench", "--no-audio"}, 0, "", ""},
        CliCase{"physics benchmark into an existing folder", {"--physics-benchmark-dir", "used"}, 1, "",
                "FAIL: Choisissez un nouveau dossier de mesure : aucun fichier existant ne sera remplacé.\n"},
        CliCase{"audio check into an existing folder", {"--check-audio-dir", "used"}, 1, "",
                "FAIL: Le contrôle audio exige un dossier neuf.\n"},
        CliCase{"audio check of a folder without sounds", {"--check-audio-dir", "check", "--assets-dir", "@"}, 1, "",
                "FAIL: Son original illisible : sfx_bov2\n"},
        CliCase{"a tool flag as a value still selects the FAIL form", {"--data-dir", "--smoke-test", "-x"}, 1, "",
                "FAIL: Argument inconnu : -x\n"}),
    [](const testing::TestParamInfo<CliCase>& info) {
        // gtest names allow only letters, digits and underscores, so "help after a valid option"
        // becomes help_after_a_valid_option.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

namespace {

// Runs the game from a working folder deleted under it (a shell left in a
// removed folder): the child enters the folder, removes it, then starts.
ProcessResult runFromDeletedFolder(const TempDir& dir, const std::vector<std::string>& args)
{
    const std::string gone = dir.str("gone");
    // Made again for each run, since the previous child removed it.
    std::filesystem::create_directory(gone);
    const std::string out = dir.str("out.txt");
    const std::string err = dir.str("err.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        // Both output files are opened before the folder is entered and removed, so their paths do
        // not depend on it.
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit 126 marks a failed set-up and 127 a failed execve. No case expects either code, so
        // both show up as mismatches.
        if (o < 0 || e < 0 || chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) _exit(126);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> argv{const_cast<char*>(KORVANE_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string home = "HOME=" + dir.str();
        // The environment holds only HOME; nothing else is inherited.
        char* envp[] = {const_cast<char*>(home.c_str()), nullptr};
        execve(KORVANE_EXE, argv.data(), envp);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal is reported as 128 plus the signal number, the shell convention, so it
    // never passes as exit 0 or 1.
    return ProcessResult{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readFile(out), readFile(err)};
}

} // namespace

TEST(DeletedWorkingFolder, HelpAndArgumentErrorsDoNotNeedIt)
{
    TempDir dir;
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--help"}, 0, kUsage, ""},
        {{"--safe-mode", "--help"}, 0, kUsage, ""},
        {{"--bogus"}, 1, "", "Argument inconnu : --bogus\n"},
        {{"--data-dir"}, 1, "", "Argument manquant : --data-dir\n"},
        {{"--smoke-test", "--capture-dir"}, 1, "", "FAIL: Argument manquant : --capture-dir\n"},
        // Absolute paths need no working folder either.
        {{"--physics-benchmark-dir", dir.str("bench")}, 0, "", ""},
    };
    for (const auto& c : cases) {
        const ProcessResult r = runFromDeletedFolder(dir, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.front() << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.front();
        EXPECT_EQ(r.err, c.err) << c.args.front();
    }
}

TEST(DeletedWorkingFolder, ARelativePathStillNeedsIt)
{
    TempDir dir;
    // The relative name bench must be resolved against the removed working folder, so the run
    // fails.
    const ProcessResult r = runFromDeletedFolder(dir, {"--physics-benchmark-dir", "bench"});
    EXPECT_EQ(r.exitCode, 1);
    // rfind from position 0 matches only at the start, so this checks the message's prefix and
    // lets the rest vary.
    EXPECT_EQ(r.err.rfind("FAIL: Dossier de travail inaccessible", 0), 0u) << r.err;
}
