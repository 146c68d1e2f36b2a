// Per-user files read in bounded memory, each reader refusing what it cannot
// take with its own message, and system causes in French words.
#include "storage/build_file.h"
#include "storage/file_read.h"
#include "storage/garage_inventory.h"
#include "storage/key_value.h"
#include "storage/safe_write.h"
#include "storage/saved_configurations.h"
#include "storage/settings.h"
#include "storage/system_cause.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvane;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

namespace {

// A file of size bytes that takes no disk (a hole), as a 3 GB damaged file would.
void sparseFile(const std::string& path, off_t size)
{
    // Parent folders are made first, since the per-user paths may not exist yet.
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // ASSERT in a void helper only returns from the helper; the calling test carries on.
    ASSERT_GE(fd, 0);
    // ftruncate grows the empty file to size, leaving a hole: the size is reported without that
    // many bytes being written.
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

long peakKilobytes()
{
    // Peak resident set size of this process; on Linux ru_maxrss is in kilobytes and never goes
    // down, so a difference measures growth above the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST(FileRead, BoundedReadSaysWhatBecameOfTheFile)
{
    TempDir dir;
    // A file of exactly the limit is read; one byte more is refused.
    writeFile(dir.str("exact"), std::string(kMaxPlayerFileBytes, 'a'));
    writeFile(dir.str("over"), std::string(kMaxPlayerFileBytes + 1, 'a'));
    fs::create_directory(dir.str("folder"));
    ASSERT_EQ(::mkfifo(dir.str("pipe").c_str(), 0644), 0);  // would block a plain open
    const struct {
        const char* name;
        ReadStatus status;
        std::size_t size;
    } cases[] = {
        {"exact", ReadStatus::Read, kMaxPlayerFileBytes},
        {"over", ReadStatus::TooLarge, 0},
        {"folder", ReadStatus::NotAFile, 0},
        {"pipe", ReadStatus::NotAFile, 0},
        {"missing", ReadStatus::Missing, 0},
    };
    for (const auto& c : cases) {
        // Starts non-empty so the size check shows the reader clears the output on each refusal.
        std::string bytes = "stale";
        EXPECT_EQ(readBoundedFile(dir.str(c.name), kMaxPlayerFileBytes, bytes), c.status) << c.name;
        EXPECT_EQ(bytes.size(), c.size) << c.name;
    }
}

// A 3 GB one-line file under each per-user name: every reader refuses it
// with its own message, at once and without taking its size in memory.
TEST(FileRead, EveryPlayerReaderRefusesAHugeFileInBoundedMemory)
{
    TempDir dir;
    const StorageRoot root{dir.str()};
    // 3 << 30 bytes is 3 GiB.
    const off_t huge = off_t(3) << 30;
    const long before = peakKilobytes();
    const struct {
        const char* name;
        std::string path;
        std::function<std::string()> read;  // the reader's message
        const char* expected;
    } cases[] = {
        {"settings", root.settingsPath(),
         [&] {
             std::string notice;
             // The settings reader falls back to a default record and reports through the notice.
             EXPECT_EQ(loadSettings(root.settingsPath(), &notice), SettingsRecord{});
             return notice;
         },
         "settings.ini dépasse 1 Mio : réglages par défaut."},
        {"profile", root.profilePath(),
         [&] {
             const ProfileRead p = readProfile(root.profilePath());
             // The profile counts as present but neither healthy nor legacy; problem carries the
             // message.
             EXPECT_TRUE(p.present);
             EXPECT_FALSE(p.healthy || p.legacy);
             return p.problem;
         },
         "profile.ini dépasse 1 Mio"},
        {"inventory", root.inventoryPath(),
         [&] {
             GarageInventory inventory;
             std::string error;
             EXPECT_FALSE(readInventory(root.inventoryPath(), inventory, error));
             return error;
         },
         "Inventaire trop volumineux (plus de 1 Mio) ; fichier conservé."},
        {"car file", root.vehiclesFolder() + "/kvr-shared-000.ini",
         [&] {
             VehicleBuild build;
             std::string error;
             EXPECT_FALSE(loadCarFile(root.vehiclesFolder(), 0, build, error));
             return error;
         },
         "Sauvegarde de cette voiture trop volumineuse (plus de 1 Mio) ; fichier conservé."},
        {"configuration", root.carsFolder() + "/car-7.ini",
         [&] {
             std::vector<SavedConfiguration> list = listSavedConfigurationNames(root.carsFolder());
             // The oversized file is still listed by name; only reading it sets its problem.
             EXPECT_EQ(list.size(), 1u);
             // Guards the index below if the listing misses the file.
             if (list.empty()) return std::string();
             readSavedConfiguration(root.carsFolder(), list[0]);
             return list[0].problem;
         },
         "car-7.ini dépasse 1 Mio"},
    };
    for (const auto& c : cases) {
        // Each case makes its file just before its reader runs, so earlier huge files stay in
        // place too.
        sparseFile(c.path, huge);
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
    // 64 * 1024 kilobytes is 64 MiB, far under the 3 GiB each file claims.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "kilobytes taken by the reads";
}

TEST(FileRead, SystemCausesInFrenchWithoutNumbers)
{
    const struct {
        int error;
        const char* words;
    } cases[] = {
        {ENOSPC, "plus de place sur le disque"},
        {EACCES, "permission refusée"},
        {EPERM, "permission refusée"},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"},
        {EROFS, "support en lecture seule"},
        {EDQUOT, "quota d'espace disque atteint"},
        {EISDIR, "un dossier porte le nom du fichier"},
        {ENOENT, "fichier ou dossier introuvable"},
        {EIO, "erreur de lecture ou d'écriture du disque"},
        {EXDEV, "erreur du système"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemCause(c.error), c.words) << c.error;
        // The errno overload and the std::error_code overload must give the same words.
        EXPECT_EQ(systemCause(std::make_error_code(std::errc(c.error))), c.words) << c.error;
    }
    // withCause joins the message and the cause with " : " and ends with a full stop.
    EXPECT_EQ(withCause("Impossible de remplacer le fichier", EROFS),
              "Impossible de remplacer le fichier : support en lecture seule.");
}
