/*
 * Checks the safe-write helpers. writeTextFile creates missing folders, writes through path +
 * ".tmp" and leaves no temporary behind. A failed step returns false with a French message naming
 * the cause, and leaves the existing file unchanged. backupFile copies a file to ".bak".
 * writeWithPending updates ".bak" only when the content really changes, and leaves no ".pending"
 * file after success.
 */
#include "storage/safe_write.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

// The second write checks that an existing target is replaced, not refused.
TEST(SafeWrite, WriteTextFileCreatesFoldersAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string path = dir.str("vehicles/deep/kvr-shared-000.ini");
    std::string error;
    ASSERT_TRUE(writeTextFile(path, "a=1\n", error)) << error;
    EXPECT_EQ(readFile(path), "a=1\n");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_TRUE(writeTextFile(path, "a=2\n", error)) << error;  // replaces an existing file
    EXPECT_EQ(readFile(path), "a=2\n");
}

// Each failure message has the form step + " : " + cause. A file used as a folder gives the "not a
// folder" cause; a folder at the temporary name gives the "folder has the file's name" cause.
TEST(SafeWrite, WriteTextFileReportsFolderAndOpenFailures)
{
    TempDir dir;
    writeFile(dir.str("blocker"), "x");
    std::string error;
    // The parent "folder" is a file: the cause comes back in French.
    EXPECT_FALSE(writeTextFile(dir.str("blocker/settings.ini"), "x", error));
    EXPECT_EQ(error, "Impossible de créer le dossier : un élément du chemin n'est pas un dossier.");

    // The ".tmp" name is taken by a folder: it cannot be opened for writing.
    fs::create_directory(dir.str("settings.ini.tmp"));
    error.clear();
    EXPECT_FALSE(writeTextFile(dir.str("settings.ini"), "x", error));
    EXPECT_EQ(error, "Impossible d'ouvrir le fichier de réglages : un dossier porte le nom du fichier.");
}

TEST(SafeWrite, WriteInterruptedWhenTheDiskIsFull)
{
    // /dev/full exists only on some systems, so the test is skipped without it rather than failed.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    // path + ".tmp" is a link to /dev/full: every write fails with ENOSPC.
    fs::create_symlink("/dev/full", dir.str("settings.ini.tmp"));
    writeFile(dir.str("settings.ini"), "old\n");
    std::string error;
    // The 64 KiB payload (1 << 16 bytes) has to be refused with the disk-full message, and
    // "settings.ini" must keep its old bytes.
    EXPECT_FALSE(writeTextFile(dir.str("settings.ini"), std::string(1 << 16, 'x'), error));
    EXPECT_EQ(error, "Écriture des réglages interrompue : plus de place sur le disque.");
    EXPECT_EQ(readFile(dir.str("settings.ini")), "old\n");
}

// The message is chosen from the error number, as the trailing comments note: EISDIR for a folder
// target, ENOENT for a missing source. On failure, both the source and the target's contents stay
// as they were.
TEST(SafeWrite, ReplaceFailureKeepsTheOldFile)
{
    TempDir dir;
    // A non-empty folder cannot be replaced by a file, even as root.
    writeFile(dir.str("target/keep.txt"), "old");
    writeFile(dir.str("source"), "new");
    std::string error;
    EXPECT_FALSE(replaceFile(dir.str("source"), dir.str("target"), error));
    EXPECT_EQ(error, "Impossible de remplacer le fichier : un dossier porte le nom du fichier.");  // EISDIR
    EXPECT_EQ(readFile(dir.str("target/keep.txt")), "old");
    EXPECT_EQ(readFile(dir.str("source")), "new");

    error.clear();
    EXPECT_FALSE(replaceFile(dir.str("missing"), dir.str("other"), error));
    EXPECT_EQ(error, "Impossible de remplacer le fichier : fichier ou dossier introuvable.");  // ENOENT
}

// A missing source counts as success and creates no ".bak". An existing ".bak" is overwritten with
// the current content. A folder at the ".bak" name makes the copy fail, and the error starts with
// the backup prefix.
TEST(SafeWrite, BackupFile)
{
    TempDir dir;
    std::string error;
    EXPECT_TRUE(backupFile(dir.str("absent.ini"), error));
    EXPECT_FALSE(fs::exists(dir.str("absent.ini.bak")));

    writeFile(dir.str("a.ini"), "one");
    writeFile(dir.str("a.ini.bak"), "older");
    ASSERT_TRUE(backupFile(dir.str("a.ini"), error)) << error;
    EXPECT_EQ(readFile(dir.str("a.ini.bak")), "one");

    fs::create_directories(dir.str("b.ini.bak/inside"));  // cannot be overwritten by a copy
    writeFile(dir.str("b.ini"), "two");
    EXPECT_FALSE(backupFile(dir.str("b.ini"), error));
    EXPECT_EQ(error.rfind("Sauvegarde de sécurité impossible : ", 0), 0u) << error;
}

// The first write has nothing to back up. The second moves "v=1" into ".bak". A third write with
// identical content must not touch ".bak", which is checked by its unchanged modification time.
TEST(SafeWrite, WriteWithPendingKeepsBakAtTheLastRealChange)
{
    TempDir dir;
    const std::string path = dir.str("vehicles/kvr-shared-002.ini");
    std::string error;

    ASSERT_TRUE(writeWithPending(path, "v=1\n", error)) << error;  // creates the folder
    EXPECT_EQ(readFile(path), "v=1\n");
    EXPECT_FALSE(fs::exists(path + ".bak"));
    EXPECT_FALSE(fs::exists(path + ".pending"));

    ASSERT_TRUE(writeWithPending(path, "v=2\n", error)) << error;
    EXPECT_EQ(readFile(path), "v=2\n");
    EXPECT_EQ(readFile(path + ".bak"), "v=1\n");

    const auto bakTime = fs::last_write_time(path + ".bak");
    ASSERT_TRUE(writeWithPending(path, "v=2\n", error)) << error;  // identical: nothing moves
    EXPECT_EQ(readFile(path + ".bak"), "v=1\n");
    EXPECT_EQ(fs::last_write_time(path + ".bak"), bakTime);
    EXPECT_FALSE(fs::exists(path + ".pending"));
}

// A failed backup stops the update before the main file is replaced, so "v=1" stays.
TEST(SafeWrite, WriteWithPendingFailedBackupLeavesTheFile)
{
    TempDir dir;
    const std::string path = dir.str("car.ini");
    writeFile(path, "v=1\n");
    fs::create_directories(path + ".bak/blocked");
    std::string error;
    EXPECT_FALSE(writeWithPending(path, "v=2\n", error));
    EXPECT_EQ(readFile(path), "v=1\n");
    EXPECT_EQ(error.rfind("Sauvegarde de sécurité impossible : ", 0), 0u) << error;
}
