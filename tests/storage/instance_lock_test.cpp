// One game per data folder: the lock and what each refusal says.
#include "storage/instance_lock.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

// The first lock takes the folder and keeps it for the whole test. While it does, each later
// acquire is refused with its own outcome and a French message, and leaves the second lock not
// held. Once the folder is released, a new lock gets it again.
TEST(InstanceLock, OneHolderPerFolderAndEachRefusalSaysWhy)
{
    TempDir dir;
    // The folder does not exist yet. The first acquire has to create it, along with the
    // kInstanceLockName file inside it.
    const std::string data = dir.str("new/data");  // made by the first holder
    // This plain file makes a path element that is not a folder, for the last two refusals.
    writeFile(dir.str("file"), "x");
    InstanceLock first;
    std::string error;
    ASSERT_EQ(first.acquire(data, error), LockOutcome::Held) << error;
    EXPECT_TRUE(fs::is_regular_file(data + "/" + kInstanceLockName));

    // Each refusal message contains the folder path. The same folder while held gives Busy. A file
    // in place of the folder gives Inaccessible. A folder below a file gives NoFolder, because it
    // cannot be created.
    const struct {
        const char* name;
        std::string folder;
        LockOutcome outcome;
        std::string error;
    } cases[] = {
        {"taken", data, LockOutcome::Busy,
         "Korvane Native est déjà ouvert avec ce dossier de données (" + data +
             "). Fermez l'autre fenêtre du jeu avant de le relancer."},
        {"a file", dir.str("file"), LockOutcome::Inaccessible,
         "Dossier de données inaccessible (" + dir.str("file") + ") : un élément du chemin n'est pas un dossier."},
        {"under a file", dir.str("file/data"), LockOutcome::NoFolder,
         "Dossier de données impossible à créer (" + dir.str("file/data") +
             ") : un élément du chemin n'est pas un dossier."},
    };
    for (const auto& c : cases) {
        InstanceLock second;
        std::string message;
        EXPECT_EQ(second.acquire(c.folder, message), c.outcome) << c.name;
        EXPECT_EQ(message, c.error) << c.name;
        EXPECT_FALSE(second.held()) << c.name;
    }
    // Let go, the folder is free again.
    first.release();
    InstanceLock again;
    EXPECT_EQ(again.acquire(data, error), LockOutcome::Held) << error;
}
