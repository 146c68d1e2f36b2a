// Seeded random play across every screen, without a window: thousands of
// frames of keys, text, clicks and drags must neither crash nor hang, and
// every per-user file must still load afterwards with the cars the game had.
#include "app/app.h"
#include "random_input.h"
#include "storage/build_file.h"
#include "storage/garage_inventory.h"
#include "storage/saved_configurations.h"
#include "storage/settings.h"
#include "temp_dir.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSeed = 4000;
constexpr int kFramesPerScreen = 120;

// Enters a screen by value, or half the time through the game's own way in
// (so both the plain value and the entry state get played).
void enterScreen(App& app, Screen screen, RandomPlayer& player)
{
    if (player.rng()() % 2 == 0) {
        app.setScreen(screen);
        return;
    }
    switch (screen) {
    case Screen::FreeDrive: app.startFreeDrive(); break;
    case Screen::Showroom: app.openShowroom(player.rng()() % 2 == 0); break;
    case Screen::Customization:
    case Screen::CustomizationDirect: app.openCustomization(); break;
    case Screen::Transmission: app.openTransmission(); break;
    case Screen::Suspension: app.openSuspension(); break;
    case Screen::Posture: app.openPosture(); break;
    case Screen::SavedConfigurations: app.openSavedConfigurations(); break;
    default: app.setScreen(screen); break;
    }
}

struct Expected {
    GarageInventory inventory;
    VehicleBuild active;
    bool activeOwned = false;
};

Expected playRandomly(const std::string& dataDir, std::uint32_t seed)
{
    LaunchOptions options;
    options.dataDir = dataDir;
    App app(std::move(options));
    app.loadPlayerData();
    RandomPlayer player(seed, 1280, 720);
    Watchdog watchdog(std::chrono::seconds(120), "random play, seed " + std::to_string(seed));
    for (int frame = 0; frame < kFramesPerSeed; ++frame) {
        watchdog.frame = frame;
        if (frame % kFramesPerScreen == 0) enterScreen(app, player.nextScreen(), player);
        app.input().beginFrame();
        player.feedFrame(app.input());
        app.stepFrame(player.frameStep());
    }
    app.shutdown();
    return Expected{app.inventory(), app.activeBuild(), app.activeCarOwned()};
}

} // namespace

TEST(RandomPlay, NoCrashNoHangAndEveryFileStillLoads)
{
    for (std::uint32_t seed : {1u, 2u}) {
        TempDir dir;
        const StorageRoot root{dir.str("data")};
        // A player with three cars, one saved configuration and own settings.
        {
            LaunchOptions options;
            options.dataDir = root.folder;
            App app(std::move(options));
            app.loadPlayerData();
            for (int car : {20, 311, 0}) app.addCarToGarage(car);
            ASSERT_EQ(app.inventory().cars.size(), 3u);
            std::string error;
            ASSERT_TRUE(writeSavedConfiguration(root.carsFolder(), 1, makeFactoryBuild(311), error)) << error;
            SettingsRecord settings;
            settings.fps = 60;
            settings.volume_music = 0.5;
            ASSERT_TRUE(saveSettings(settings, root.settingsPath(), error)) << error;
        }

        const Expected expected = playRandomly(root.folder, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));

        // The files, read as the game reads them at start-up.
        GarageInventory onDisk;
        std::string error;
        ASSERT_TRUE(readInventory(root.inventoryPath(), onDisk, error)) << error;
        EXPECT_EQ(onDisk, expected.inventory);
        for (int car : onDisk.cars) {
            VehicleBuild build;
            EXPECT_TRUE(loadCarFile(root.vehiclesFolder(), car, build, error)) << car << ": " << error;
        }
        const SettingsRecord settings = loadSettings(root.settingsPath());
        EXPECT_EQ(normaliseSettings(settings), settings);
        for (const SavedConfiguration& c : listSavedConfigurations(root.carsFolder()))
            EXPECT_TRUE(c.build.car >= 0 && c.build.car < kModelCount) << c.number;
        // A new start-up sees the same garage and active car.
        LaunchOptions options;
        options.dataDir = root.folder;
        App again(std::move(options));
        ASSERT_NO_THROW(again.loadPlayerData());
        EXPECT_EQ(again.inventory(), expected.inventory);
        if (expected.activeOwned) {
            EXPECT_EQ(again.activeBuild(), expected.active);
        }
        // Nothing half-written is left behind.
        for (const auto& entry : fs::recursive_directory_iterator(root.folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".pending")) << entry.path();
        }
    }
}
