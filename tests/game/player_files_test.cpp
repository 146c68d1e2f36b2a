// Start-up against damaged profiles and read-only or full data folders: car
// files are never overwritten by a profile they do not match, nothing
// unchanged is written, and every save that fails says so where it was tried.
#include "app/app.h"
#include "storage/build_file.h"
#include "storage/saved_configurations.h"
#include "vehicle/vehicle_catalogue.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

using namespace korvane;
using namespace korvane::test;
namespace fs = std::filesystem;

namespace {

// Every file under a folder: its bytes and when it was last written.
using FolderState = std::map<std::string, std::pair<std::string, fs::file_time_type>>;
FolderState folderState(const std::string& folder)
{
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink() || !entry.is_regular_file()) {
            state[entry.path().string()] = {"<other>", {}};
            continue;
        }
        state[entry.path().string()] = {readFile(entry.path().string()), fs::last_write_time(entry.path())};
    }
    return state;
}

std::string utf16(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

class PlayerFiles : public testing::Test {
protected:
    // A garage the game made itself: car 0 (active, its lights on) and the
    // car of model 116 in manual.
    void SetUp() override
    {
        auto app = headlessApp(data.str());
        VehicleBuild model116;
        model116.car = 116;
        model116.content_source = app->activeBuild().content_source;
        other = catalogueIndexOf(model116);
        app->addCarToGarage(other);
        ASSERT_TRUE(app->loadOwnedCar(other));
        app->mutableActiveBuild().automatic = false;
        ASSERT_TRUE(app->saveActiveCar());
        ASSERT_TRUE(app->loadOwnedCar(0));
        app->mutableActiveBuild().headlights = true;
        ASSERT_TRUE(app->saveActiveCar());
        healthyProfile = readFile(root().profilePath());
    }
    StorageRoot root() const { return StorageRoot{data.str()}; }
    std::string carFile(int index) const
    {
        return root().vehiclesFolder() + "/" + std::string(vehicleRecord(index).id) + ".ini";
    }
    // Every name a save would write through, made a link to /dev/full.
    void fillTheDisk()
    {
        for (const std::string& file : {carFile(0), carFile(other), root().profilePath(), root().inventoryPath()}) {
            fs::create_symlink("/dev/full", file + ".tmp");
            fs::create_symlink("/dev/full", file + ".pending.tmp");
            fs::create_symlink("/dev/full", file + ".pending");
        }
    }

    TempDir data;
    int other = -1;
    std::string healthyProfile;
};

} // namespace

// One digit changed, cut short, emptied, binary, UTF-16: the profile is
// rebuilt from the active car's file, once and said once; no car file moves.
TEST_F(PlayerFiles, ADamagedProfileNeverOverwritesACarFile)
{
    const std::string carLine = "\ncar=" + std::to_string(vehicleRecord(0).model) + "\n";
    ASSERT_NE(healthyProfile.find(carLine), std::string::npos);
    std::string oneDigit = healthyProfile;
    oneDigit.replace(oneDigit.find(carLine), carLine.size(), "\ncar=116\n");
    std::string noise;
    for (int i = 0; i < 3000; ++i) noise.push_back(char((i * 131 + 7) % 256));
    const struct {
        const char* name;
        std::string profile;
    } cases[] = {
        {"one digit", oneDigit},
        {"truncated", healthyProfile.substr(0, healthyProfile.size() / 2)},
        {"empty", ""},
        {"binary", noise},
        {"UTF-16", utf16(healthyProfile)},
    };
    const std::string carFiles[] = {readFile(carFile(0)), readFile(carFile(other))};
    VehicleBuild expected;
    std::string error;
    ASSERT_TRUE(loadCarFile(root().vehiclesFolder(), 0, expected, error)) << error;
    ASSERT_TRUE(expected.headlights);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(root().profilePath(), c.profile);
        auto app = headlessApp(data.str());
        EXPECT_EQ(app->activeBuild(), expected);
        EXPECT_EQ(readFile(carFile(0)), carFiles[0]);
        EXPECT_EQ(readFile(carFile(other)), carFiles[1]);
        EXPECT_EQ(readFile(root().profilePath()), healthyProfile);
        EXPECT_EQ(app->statusLine().tone(), StatusTone::Failure);
        EXPECT_NE(app->statusLine().text().find("profil rétabli d'après la sauvegarde de la voiture"),
                  std::string::npos)
            << app->statusLine().text();
        // Said once: the next start finds everything whole and writes nothing.
        const FolderState before = folderState(data.str());
        auto again = headlessApp(data.str());
        EXPECT_TRUE(again->statusLine().empty()) << again->statusLine().text();
        EXPECT_EQ(folderState(data.str()), before);
    }
}

// A whole folder where no write can succeed (read-only files and folders, or
// every name a write goes through leading to a full device): start-up needs
// none, and the game starts as it was left.
TEST_F(PlayerFiles, StartUpWritesNothingOnAReadOnlyOrFullFolder)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        if (readOnly) {
            for (const auto& entry : fs::recursive_directory_iterator(data.path()))
                fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
            fs::permissions(data.path(), fs::perms(0555));
        } else {
            fillTheDisk();
        }
        const FolderState before = folderState(data.str());
        std::unique_ptr<App> app;
        ASSERT_NO_THROW(app = headlessApp(data.str()));
        EXPECT_TRUE(app->statusLine().empty()) << app->statusLine().text();
        EXPECT_TRUE(app->activeBuild().headlights);
        EXPECT_EQ(app->inventory().cars.size(), 2u);
        // Leaving the garage saves the unchanged car: nothing to write, no failure.
        app->setScreen(Screen::Garage);
        press(*app, Key::Escape);
        EXPECT_EQ(app->screen(), Screen::Menu);
        press(*app, Key::B);
        EXPECT_EQ(app->screen(), Screen::Showroom);
        EXPECT_EQ(folderState(data.str()), before);
        if (readOnly) {
            fs::permissions(data.path(), fs::perms(0755));
            for (const auto& entry : fs::recursive_directory_iterator(data.path()))
                fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
        }
    }
}

// On a full disk, each action that saves says so on its own screen, in French,
// and none that failed reports success or moves on.
TEST_F(PlayerFiles, EverySaveThatFailsSaysSoWhereItWasTried)
{
    struct Case {
        const char* name;
        std::function<void(App&)> act;
        Screen stays;
    };
    const auto click = [](float x, float y) { return [x, y](App& app) { korvane::test::click(app, x, y); }; };
    const Case cases[] = {
        {"menu: B", [](App& app) { press(app, Key::B); }, Screen::Menu},
        {"menu: the garage button", click(200, 430), Screen::Menu},
        {"menu: SHOWROOM", click(900, 610), Screen::Menu},
        {"garage: K", [](App& app) { app.setScreen(Screen::Garage); press(app, Key::K); }, Screen::Garage},
        {"road: T", [](App& app) { app.startFreeDrive(); press(app, Key::T); }, Screen::FreeDrive},
        {"road: K", [](App& app) { app.startFreeDrive(); press(app, Key::K); }, Screen::FreeDrive},
        {"configurations: METTRE À JOUR",
         [](App& app) {
             app.setScreen(Screen::Garage);
             app.openSavedConfigurations();
             app.savedConfigurations().selected = 1;
             korvane::test::click(app, 500, 620);  // "METTRE À JOUR"
         },
         Screen::SavedConfigurations},
    };
    // A configuration to update, written before the disk filled up.
    std::string error;
    ASSERT_TRUE(writeSavedConfiguration(root().carsFolder(), 1, makeFactoryBuild(0), error)) << error;
    fillTheDisk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = headlessApp(data.str());
        ASSERT_TRUE(app->statusLine().empty()) << app->statusLine().text();
        app->mutableActiveBuild().roll_cage = true;  // a change not yet on disk
        c.act(*app);
        EXPECT_EQ(app->screen(), c.stays);
        EXPECT_EQ(app->statusLine().tone(), StatusTone::Failure);
        EXPECT_NE(app->statusLine().text().find("plus de place sur le disque."), std::string::npos)
            << app->statusLine().text();
        EXPECT_EQ(app->statusLine().text().find("Linux"), std::string::npos);
    }
}
