// cmake --install into a temporary prefix: the files land where a Linux
// desktop looks for them, the Debian tools accept the menu entry and the
// AppStream file, and the game started the way the menu entry starts it
// finds its assets and runs.
#include "display_support.h"
#include "process.h"
#include "temp_dir.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

using namespace korvane;
using namespace korvane::test;

namespace {

namespace fs = std::filesystem;

const std::string kAppId = "net.korvane.KorvaneNative";

// Value of a key in the [Desktop Entry] group.
std::string desktopValue(const std::string& file, const std::string& key)
{
    std::istringstream in(readFile(file));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

bool catchesTerm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1ULL;
    return false;
}

bool running(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == 0; }

} // namespace

TEST(Install, IntoATemporaryPrefixGivesAGameThatStartsFromItsMenuEntry)
{
    TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    const ProcessResult installed =
        runProcess({KORVANE_CMAKE, "--install", KORVANE_BUILD_DIR, "--prefix", prefix.string()}, {});
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;

    const fs::path desktop = prefix / "share/applications" / (kAppId + ".desktop");
    const fs::path metainfo = prefix / "share/metainfo" / (kAppId + ".metainfo.xml");
    for (const fs::path& p : {prefix / "bin/KorvaneNative", prefix / "share/korvane-native/assets/provenance.json",
                              prefix / "share/korvane-native/assets/sprite-tables.bin", desktop, metainfo})
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string dims = std::to_string(size) + "x" + std::to_string(size);
        const auto icon = loadImagePng((prefix / "share/icons/hicolor" / dims / "apps" / (kAppId + ".png")).string());
        ASSERT_TRUE(icon) << dims;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
        EXPECT_GT(icon->pixel(size / 2, size / 2).a, 0) << dims;
    }

    // The checkers Debian's own packages go through.
    const ProcessResult entry = runProcess({"/usr/bin/desktop-file-validate", desktop.string()}, {});
    EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
    EXPECT_EQ(entry.out + entry.err, "");
    const ProcessResult appstream =
        runProcess({"/usr/bin/appstreamcli", "validate", "--no-net", metainfo.string()}, {"HOME=" + dir.str()});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
    EXPECT_EQ(desktopValue(desktop.string(), "Icon"), kAppId);

    // Start it as the menu does: the Exec line found on PATH, from a working
    // folder that has nothing to do with the game, data in the home folder.
    const std::string exec = desktopValue(desktop.string(), "Exec");
    ASSERT_EQ(exec, "KorvaneNative");
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        if (chdir("/") != 0) _exit(126);
        setenv("PATH", (prefix / "bin").string().c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("LOCALAPPDATA");
        execlp(exec.c_str(), exec.c_str(), "--no-audio", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    while (!catchesTerm(pid) && running(pid, status)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(running(pid, status)) << "the installed game ended by itself, status " << status;
    // The close request is taken once start-up is through: a clean exit
    // with its session summary written means the assets were all found.
    kill(pid, SIGTERM);
    for (int i = 0; i < 3000 && running(pid, status); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (running(pid, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the installed game did not close";
    }
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/KorvaneNative/last-session.txt"));
}
