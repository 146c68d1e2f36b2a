// The real game against damaged copies of its asset folder: each hostile
// file ends start-up with its own message and exit code 1, never a crash,
// and never with more memory than a healthy start-up takes.
#include "display_support.h"
#include "render/sprite_tables.h"
#include "temp_dir.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace korvane;
using namespace korvane::test;

namespace {

namespace fs = std::filesystem;

bool catchesTerm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1ULL;
    return false;
}

struct GameRun {
    int exitCode = -1;
    std::string err;
    long peakKiB = 0;  // the child's peak resident memory
};

// Starts the game on assets as a smoke run (errors then go to standard error
// as "FAIL: ..." with no message box waiting for a click). closeAfterStart:
// a healthy run is asked to close once its window is up.
GameRun runGame(const TempDir& dir, const std::string& assets, bool closeAfterStart)
{
    const std::string data = dir.str("data-" + std::to_string(std::rand()));
    const std::string errFile = dir.str("stderr.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(err, 2);
        execl(KORVANE_EXE, KORVANE_EXE, "--smoke-test", "--data-dir", data.c_str(), "--assets-dir", assets.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    GameRun run;
    int status = 0;
    rusage usage{};
    if (closeAfterStart) {
        // From the moment SDL catches SIGTERM it becomes a close request,
        // which the loop sees only after the whole start-up: the run below
        // includes every asset loaded.
        while (!catchesTerm(pid) && waitpid(pid, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(pid, SIGTERM);
    }
    for (int i = 0; i < 6000; ++i) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (i == 5999) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
        }
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = readFile(errFile);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

std::vector<std::uint8_t> bytesOf(const std::string& path)
{
    const std::string s = readFile(path);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& b)
{
    writeFile(path, std::string(b.begin(), b.end()));
}

void putLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The table file's FNV-1a 64 seal over everything before it.
void reseal(std::vector<std::uint8_t>& b)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 < b.size(); ++i) {
        h ^= b[i];
        h *= 0x100000001b3ull;
    }
    putLe32(b, b.size() - 8, std::uint32_t(h));
    putLe32(b, b.size() - 4, std::uint32_t(h >> 32));
}

// Byte offset of record `index` (in SpriteTables::records() order).
std::size_t recordOffset(const std::vector<std::uint8_t>& file, std::size_t index, std::size_t count)
{
    return file.size() - 8 - count * 36 + index * 36;
}

} // namespace

TEST(HostileAssets, EachIsRefusedWithItsMessageAndBoundedMemory)
{
    TempDir dir;
    const std::string tablesPath = kAssets + "/" + kSpriteTablesFileName;
    const std::vector<std::uint8_t> tablesFile = bytesOf(tablesPath);
    std::string error;
    const auto tables = decodeSpriteTables(tablesFile, error);
    ASSERT_TRUE(tables) << error;
    const std::vector<SpriteRecord>& records = tables->records();
    const auto firstWhere = [&](bool empty) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (isEmptySprite(records[i]) == empty) return i;
        return records.size();
    };
    const std::size_t emptyRecord = firstWhere(true);
    const std::size_t drawnRecord = firstWhere(false);
    ASSERT_LT(emptyRecord, records.size());
    ASSERT_LT(drawnRecord, records.size());

    const auto hugeCanvas = [&](std::uint32_t side) {
        auto b = tablesFile;
        const std::size_t at = recordOffset(b, emptyRecord, records.size());
        putLe32(b, at + 28, side);
        putLe32(b, at + 32, side);
        reseal(b);
        return b;
    };
    // A drawn record reaching one texel past the right edge of its page.
    const SpriteRecord& drawn = records[drawnRecord];
    const auto page = loadImagePng(kAssets + "/" + pageFileName(drawn.page));
    ASSERT_TRUE(page);
    auto offPage = tablesFile;
    putLe32(offPage, recordOffset(offPage, drawnRecord, records.size()) + 4, std::uint32_t(page->width - drawn.w + 1));
    reseal(offPage);
    auto wrongChecksum = tablesFile;
    wrongChecksum[wrongChecksum.size() - 3] ^= 0x5A;
    const auto font = bytesOf(kAssets + "/ui.ttf");
    const auto atlas13 = bytesOf(kAssets + "/texture-013.png");
    // A PNG header claiming 30000 × 30000 texels, and no data worth the name.
    const std::vector<std::uint8_t> hugePage{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                             0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30, 8, 6, 0, 0, 0, 0x5D, 0x1E, 0x9A, 0x63};

    const std::string tablesMessage = std::string("FAIL: ") + kSpriteTablesError + "\n";
    const struct {
        const char* what;
        const char* file;
        std::vector<std::uint8_t> bytes;
        std::string message;
    } cases[] = {
        {"empty picture, 2147483647 × 2147483647 canvas", kSpriteTablesFileName, hugeCanvas(0x7FFFFFFF), tablesMessage},
        {"empty picture, 8000 × 8000 canvas", kSpriteTablesFileName, hugeCanvas(8000), tablesMessage},
        {"record past the edge of its page", kSpriteTablesFileName, offPage, tablesMessage},
        {"wrong checksum", kSpriteTablesFileName, wrongChecksum, tablesMessage},
        {"font cut at 100,000 bytes", "ui.ttf", {font.begin(), font.begin() + 100000},
         "FAIL: Police d'interface introuvable.\n"},
        {"atlas page cut in half", "texture-013.png", {atlas13.begin(), atlas13.begin() + long(atlas13.size() / 2)},
         "FAIL: Atlas de jeu illisible : 13\n"},
        {"content page claiming 30000 × 30000", "content-04.png", hugePage,
         "FAIL: Contenu manquant : extraire tout le ZIP.\n"},
    };

    // Closed long before its script's last frame, a healthy smoke run ends
    // with the script's verdict (FAIL, exit 2), never a start-up message.
    const GameRun healthy = runGame(dir, kAssets, true);
    ASSERT_EQ(healthy.exitCode, 2) << healthy.err;
    ASSERT_EQ(healthy.err.find("FAIL: "), std::string::npos) << healthy.err;
    ASSERT_GT(healthy.peakKiB, 0);
    for (const auto& c : cases) {
        // The folder: links to the generated files, the hostile one a copy.
        const std::string assets = dir.str("assets");
        fs::remove_all(assets);
        fs::create_directory(assets);
        for (const auto& entry : fs::directory_iterator(kAssets))
            if (entry.path().filename() != c.file) fs::create_symlink(entry.path(), fs::path(assets) / entry.path().filename());
        writeBytes(assets + "/" + c.file, c.bytes);
        const GameRun run = runGame(dir, assets, false);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_EQ(run.err, c.message) << c.what;
        // Stopping at a bad file never costs more than a whole healthy start.
        EXPECT_LE(run.peakKiB, healthy.peakKiB + 32 * 1024) << c.what << ": " << run.peakKiB << " KiB against "
                                                            << healthy.peakKiB << " KiB";
    }
}
