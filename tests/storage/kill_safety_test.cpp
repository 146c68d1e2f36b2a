// A writer killed at any moment leaves every file either as it was or as it
// was going to be, never half written, and its .bak copy complete.
#include "storage/build_file.h"
#include "storage/garage_inventory.h"
#include "storage/saved_configurations.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kVersions = 6;

VehicleBuild versionedBuild(int k)
{
    VehicleBuild b = makeFactoryBuild(2);
    b.saved_name = "Version " + std::to_string(k) + std::string(40, 'x');
    b.final_drive = 3.0 + 0.1 * k;
    return b;
}

GarageInventory versionedInventory(int k)
{
    GarageInventory inventory{{2}};
    for (int i = 0; i < k; ++i) inventory.cars.push_back(100 + i);
    return inventory;
}

// The child: save the car file, profile, inventory and a configuration in a
// loop, cycling through the versions, until it is killed.
[[noreturn]] void writerLoop(const StorageRoot& root)
{
    std::string error;
    for (int n = 0;; ++n) {
        const int k = n % kVersions;
        saveCarFile(root.vehiclesFolder(), versionedBuild(k), error);
        writeBuild(root.profilePath(), versionedBuild(k), error);
        writeInventory(root.inventoryPath(), versionedInventory(k), error);
        writeSavedConfiguration(root.carsFolder(), 1, versionedBuild(k), error);
    }
}

} // namespace

TEST(KillSafety, FilesAreAlwaysCompleteAfterSigkill)
{
    TempDir dir;
    const StorageRoot root{dir.str()};
    std::set<std::string> buildTexts;
    std::set<std::string> inventoryTexts;
    for (int k = 0; k < kVersions; ++k) {
        buildTexts.insert(writeBuildText(versionedBuild(k)));
        inventoryTexts.insert(inventoryText(versionedInventory(k)));
    }
    const std::string carFile = carFilePath(root.vehiclesFolder(), versionedBuild(0));
    const std::string configuration = savedConfigurationPath(root.carsFolder(), 1);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(500, 60000);
    constexpr int kKills = 30;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) writerLoop(root);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        auto check = [&](const std::string& path, const std::set<std::string>& allowed) {
            if (!fs::exists(path)) return;  // killed before its first write
            EXPECT_TRUE(allowed.count(readFile(path))) << path << " after kill " << kill;
        };
        check(carFile, buildTexts);
        check(carFile + ".bak", buildTexts);
        check(root.profilePath(), buildTexts);
        check(root.inventoryPath(), inventoryTexts);
        check(root.inventoryPath() + ".bak", inventoryTexts);
        check(configuration, buildTexts);
        check(configuration + ".bak", buildTexts);
        if (HasFailure()) break;
    }
    // The loop ran long enough to write everything at least once.
    EXPECT_TRUE(fs::exists(carFile));
    EXPECT_TRUE(fs::exists(root.inventoryPath()));
}
