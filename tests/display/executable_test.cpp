// The real game executable on the test's X server, and the asset generator.
#include "display_support.h"
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace korvane::test;

namespace {

const std::string kAssetgen = std::string(KORVANE_BUILD_DIR) + "/tools/assetgen/korvane_assetgen";

// True once the process catches SIGTERM: SDL turns it into a quit request
// from the moment its video subsystem is up.
bool catchesTerm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (SIGTERM - 1)) & 1ULL;
        }
    }
    return false;
}

struct Child {
    pid_t pid = -1;
    int exitCode = -1;
};

Child spawnGame(const std::vector<std::string>& args)
{
    Child child;
    child.pid = fork();
    if (child.pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

int waitExit(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool stillRunning(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace

TEST(GameExecutable, RunsFramesUntilTheWindowIsClosed)
{
    TempDir dir;
    const Child child = spawnGame({KORVANE_EXE, "--data-dir", dir.str("data"), "--no-audio"});
    ASSERT_GT(child.pid, 0);
    // Wait (without a time limit of our own: ctest has one) for the window
    // layer to be up, then let a few frames run.
    while (!catchesTerm(child.pid) && stillRunning(child.pid)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(stillRunning(child.pid)) << "the game ended by itself";
    // SIGTERM reaches the game as the window's close request. A game stuck
    // (a message box waiting for a click, say) is killed rather than hanging ctest.
    kill(child.pid, SIGTERM);
    for (int i = 0; i < 1500 && stillRunning(child.pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (stillRunning(child.pid)) {
        kill(child.pid, SIGKILL);
        waitExit(child.pid);
        FAIL() << "the game did not close";
    }
    EXPECT_EQ(waitExit(child.pid), 0);
}

TEST(GameExecutable, StartupFailuresUseThePlayersTexts)
{
    TempDir dir;
    writeFile(dir.str("marked/provenance.json"), "{}\n");
    struct Case {
        std::string assets;
        std::string err;
    };
    // No DISPLAY and only the X11 driver: the window cannot open and no
    // message box waits for a click.
    const Case cases[] = {
        {dir.str("empty"), "Ressources manquantes. Extrayez entièrement le ZIP, puis lancez KorvaneNative.\n"},
        {dir.str("marked"), "Impossible d'ouvrir une fenêtre OpenGL 3.3.\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = runProcess(
            {KORVANE_EXE, "--data-dir", dir.str("data"), "--assets-dir", c.assets, "--no-audio"},
            {"HOME=" + dir.str(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"});
        EXPECT_EQ(r.exitCode, 1) << c.assets;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(AssetGenerator, SameInputsGiveIdenticalFolders)
{
    TempDir dir;
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    for (const char* out : {"a", "b"}) {
        const ProcessResult r = runProcess({kAssetgen, dir.str(out), font}, {});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    for (const char* name : {"provenance.json", "ui.ttf"}) {
        const std::string a = readFile(dir.str(std::string("a/") + name));
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, readFile(dir.str(std::string("b/") + name))) << name;
        EXPECT_EQ(a, readFile(kAssets + "/" + name)) << name;
    }
    EXPECT_EQ(readFile(dir.str("a/ui.ttf")), readFile(font));
    const std::string manifest = readFile(dir.str("a/provenance.json"));
    EXPECT_NE(manifest.find("\"name\": \"ui.ttf\""), std::string::npos);
    EXPECT_NE(manifest.find("\"sha256\": \""), std::string::npos);
}

TEST(AssetGenerator, RefusesAFontWithoutTheInterfaceCodePoints)
{
    TempDir dir;
    writeFile(dir.str("not-a-font.ttf"), "plain text");
    const ProcessResult r = runProcess({kAssetgen, dir.str("out"), dir.str("not-a-font.ttf")}, {});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.str("out/provenance.json")));
}
