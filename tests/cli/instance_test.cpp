// Two games on one data folder: the second stops before touching it.
#include "process.h"
#include "storage/instance_lock.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace korvane;
using namespace korvane::test;
namespace fs = std::filesystem;

namespace {

std::map<std::string, std::pair<std::string, fs::file_time_type>> folderState(const std::string& folder)
{
    std::map<std::string, std::pair<std::string, fs::file_time_type>> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        state[entry.path().string()] = {readFile(entry.path().string()), fs::last_write_time(entry.path())};
    return state;
}

} // namespace

// This process stands for the first game, holding the folder as the game
// does; the real executable is the second launch.
TEST(SecondInstance, StopsWithAMessageAndWritesNothingInTheFolder)
{
    TempDir dir;
    const std::string data = dir.str("data");
    InstanceLock first;
    std::string error;
    ASSERT_EQ(first.acquire(data, error), LockOutcome::Held) << error;
    writeFile(data + "/profile.ini", "car=1\n");  // a profile a start-up would rewrite
    const auto before = folderState(data);

    const ProcessResult r = runProcess({KORVANE_EXE, "--data-dir", data, "--no-audio"}, {"HOME=" + dir.str()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Korvane Native est déjà ouvert avec ce dossier de données (" + data +
                         "). Fermez l'autre fenêtre du jeu avant de le relancer.\n");
    EXPECT_EQ(folderState(data), before);  // no last-session.txt either
}
