// Damaged or hand-edited files and an unwritable data folder never crash the
// game and never lose what is already on disk.
#include "app/app.h"
#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

namespace {

// Builds 4096 deterministic bytes. Because 131 is odd, (i * 131 + 7) % 256 runs through all 256
// values once in every 256 steps, so each byte value appears exactly 16 times. That includes zero,
// newline, '=' and the control bytes.
std::string binaryNoise()
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 131 + 7) % 256));
    return bytes;
}

// Points the app's data folder at the temporary directory, so every file the App reads or writes
// in these tests lives there and is removed with it.
LaunchOptions optionsFor(const TempDir& dir)
{
    LaunchOptions options;
    options.dataDir = dir.str();
    return options;
}

} // namespace

TEST(BadInput, DamagedProfilesStillGiveUsableBuilds)
{
    // A complete, valid profile text for factory build 191, so the truncated cases below cut a
    // real file rather than an invented one.
    const std::string full = writeBuildText(makeFactoryBuild(191));
    const std::string cases[] = {
        "",
        binaryNoise(),
        full.substr(0, full.size() / 2),            // truncated mid-file
        full.substr(0, full.find("car=") + 4),      // truncated mid-line
        "car=abc\nrim=\ngear_count=999\nfinal_drive=inf\nwheelie_tune=-4\ncosmetic_0=-1\n",
        std::string(10000, '=') + "\ncar=5\n",     // an over-long line is skipped
    };
    // Each damaged text must still give a build whose fields lie in the checked ranges: car index
    // in [0, kModelCount), 1 to 10 gears, final drive between 2.0 and 6.0, and a wheelie tune that
    // is not negative.
    for (const std::string& text : cases) {
        const VehicleBuild b = readBuildText(text, kModelCount);
        EXPECT_GE(b.car, 0);
        EXPECT_LT(b.car, kModelCount);
        EXPECT_GE(b.gear_count, 1);
        EXPECT_LE(b.gear_count, 10);
        EXPECT_GE(b.final_drive, 2.0);
        EXPECT_LE(b.final_drive, 6.0);
        EXPECT_GE(b.wheelie_tune, 0.0);
        // Whatever was read writes back and reads again to the same build.
        EXPECT_EQ(readBuildText(writeBuildText(b), kModelCount), b);
    }
}

// Loading car index 2 from a file of pure noise must fail with the identity error, leave the file
// byte for byte as it was, and leave the caller's build untouched.
TEST(BadInput, DamagedCarFileIsRefusedAndKept)
{
    TempDir dir;
    const std::string folder = dir.str("vehicles");
    const std::string path = folder + "/kvr-shared-002.ini";
    writeFile(path, binaryNoise());
    VehicleBuild build = makeFactoryBuild(0);
    std::string error;
    EXPECT_FALSE(loadCarFile(folder, 2, build, error));
    EXPECT_EQ(error, "Identité manquante ou incorrecte dans la sauvegarde de cette voiture.");
    EXPECT_EQ(readFile(path), binaryNoise());
    EXPECT_EQ(build, makeFactoryBuild(0));
}

TEST(BadInput, UnwritableDataFolderFailsWithoutChangingState)
{
    TempDir dir;
    App app(optionsFor(dir));
    app.loadPlayerData();  // owns the Civic
    // A regular file where the vehicles folder should be.
    fs::remove_all(dir.str("vehicles"));
    writeFile(dir.str("vehicles"), "not a folder");

    // Changes the active build so the save below has something new to write.
    app.mutableActiveBuild().cosmetic[0] = 100001;
    EXPECT_FALSE(app.saveActiveCar());
    // rfind(prefix, 0) == 0 is a starts-with test. On failure the whole status text is printed.
    EXPECT_EQ(app.statusLine().text().rfind("Enregistrement du garage impossible : ", 0), 0u) << app.statusLine().text();

    // Snapshots the inventory in memory and its file on disk, so the failed add and remove below
    // can be shown to change neither.
    const GarageInventory before = app.inventory();
    const std::string inventoryFile = readFile(dir.str("garage-inventory.ini"));
    app.statusLine().clear();
    // Adding car 5 must be refused with a status message. It must not grow the inventory or
    // rewrite garage-inventory.ini.
    app.addCarToGarage(5);
    EXPECT_FALSE(app.statusLine().empty());
    EXPECT_EQ(app.inventory(), before);
    EXPECT_EQ(readFile(dir.str("garage-inventory.ini")), inventoryFile);

    app.removeCarFromGarage(0);  // saving the active car fails first: nothing happens
    EXPECT_EQ(app.inventory(), before);
    // The blocking file itself is never replaced or removed by the failed saves.
    EXPECT_EQ(readFile(dir.str("vehicles")), "not a folder");
}

TEST(BadInput, DamagedConfigurationStillLists)
{
    TempDir dir;
    writeFile(dir.str("cars/car-3.ini"), binaryNoise());
    App app(optionsFor(dir));
    app.loadPlayerData();
    app.openSavedConfigurations();
    // ASSERT rather than EXPECT, because the next line indexes list[0].
    ASSERT_EQ(app.savedConfigurations().list.size(), 1u);
    EXPECT_EQ(app.savedConfigurations().list[0].number, 3);
    // Listing the saved configurations only reads the damaged car-3.ini and never rewrites it.
    EXPECT_EQ(readFile(dir.str("cars/car-3.ini")), binaryNoise());
}

TEST(BadInput, ControlBytesInTheNameAreNotWritten)
{
    VehicleBuild b = makeFactoryBuild(0);
    // 65 bytes: "a", three control bytes (\x01, \t, \x7f), "b", then 60 'c'.
    b.saved_name = std::string("a\x01\tb\x7f", 5) + std::string(60, 'c');
    const VehicleBuild back = readBuildText(writeBuildText(b), kModelCount);
    // The three control bytes are dropped, leaving 62 printable bytes, and the name is then cut to
    // 45 bytes: "ab" plus 43 'c'. Cutting before dropping would have left only 40 'c'.
    EXPECT_EQ(back.saved_name, "ab" + std::string(43, 'c'));
}
