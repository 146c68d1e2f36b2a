// Seeded random play with the real window: every screen drawn while keys,
// clicks and drags rain on it; no crash, no hang, and the garage still loads.
#include "app/app.h"
#include "display_support.h"
#include "random_input.h"
#include "storage/build_file.h"
#include "storage/garage_inventory.h"
#include "temp_dir.h"

#include <chrono>

using namespace korvane;
using namespace korvane::test;

TEST(RandomPlayWindow, EveryScreenDrawsUnderRandomInput)
{
    // 480 frames at 24 frames per screen, so the player picks a new screen 20 times.
    constexpr int kFrames = 480;
    constexpr int kFramesPerScreen = 24;
    TempDir dir;
    const StorageRoot root{dir.str("data")};
    // Filled inside the block below so the App is destroyed before the files are read back from
    // disk.
    GarageInventory inventory;
    {
        LaunchOptions o = testLaunchOptions(root.folder);
        App app(std::move(o));
        app.initialise();
        for (int car : {5, 120}) app.addCarToGarage(car);
        // Seed 7 makes each run feed the same events, and the window size bounds where clicks and
        // drags land.
        RandomPlayer player(7, float(app.window()->width()), float(app.window()->height()));
        // The current frame number is stored in the watchdog each time round the loop.
        Watchdog watchdog(std::chrono::seconds(240), "random play with a window");
        for (int frame = 0; frame < kFrames; ++frame) {
            watchdog.frame = frame;
            if (frame % kFramesPerScreen == 0) app.setScreen(player.nextScreen());
            app.input().beginFrame();
            player.feedFrame(app.input());
            app.stepFrame(player.frameStep());
            app.window()->present();
        }
        app.shutdown();
        // Taken after shutdown, so it is what the app held when it wrote its files.
        inventory = app.inventory();
    }
    GarageInventory onDisk;
    std::string error;
    ASSERT_TRUE(readInventory(root.inventoryPath(), onDisk, error)) << error;
    // What was saved must match the app's own inventory.
    EXPECT_EQ(onDisk, inventory);
    // Every car listed on disk must also have a car file that loads.
    for (int car : onDisk.cars) {
        VehicleBuild build;
        EXPECT_TRUE(loadCarFile(root.vehiclesFolder(), car, build, error)) << car << ": " << error;
    }
}
