// App's operations on the garage, build files and saved configurations,
// on a temporary data folder and without a window.
#include "app/app.h"
#include "storage/build_file.h"
#include "vehicle/part_catalogue.h"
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

// Each test gets a fresh temporary data folder; makeApp builds an App over it, and root() and
// carFile() give the paths the assertions read back.
class GarageOperations : public testing::Test {
protected:
    // With smoke set, loadPlayerData neither reads nor creates the inventory file, as
    // SmokeModeNeitherReadsNorCreatesTheInventory checks.
    App makeApp(bool smoke = false)
    {
        LaunchOptions options;
        options.dataDir = data.str();
        options.smokeTest = smoke;
        return App(std::move(options));
    }

    StorageRoot root() const { return StorageRoot{data.str()}; }
    // A car's file is named after its catalogue record's id, so one index always maps to one file,
    // whether it is added, removed or added again.
    std::string carFile(int index) const { return root().vehiclesFolder() + "/" + std::string(vehicleRecord(index).id) + ".ini"; }

    TempDir data;
};

} // namespace

// On an empty folder, loadPlayerData makes car 0 owned, writes its car file and the profile, and
// computes the drivetrain.
TEST_F(GarageOperations, FirstStartOwnsTheActiveCar)
{
    App app = makeApp();
    app.loadPlayerData();
    EXPECT_EQ(app.inventory().cars, std::vector<std::int32_t>{0});
    // The inventory text is exact: a version line, then one vehicle line per owned car, named by
    // record id.
    EXPECT_EQ(readFile(root().inventoryPath()), "version=1\nvehicle=kvr-shared-000\n");
    EXPECT_EQ(app.activeBuild().partIn(PartSlot::Engine), 30000);  // factory-engine rule ran
    EXPECT_TRUE(fs::exists(carFile(0)));
    EXPECT_TRUE(fs::exists(root().profilePath()));
    EXPECT_GT(app.drivetrain().peak_hp_na, 0.0);
}

// An old profile naming car 2, plus a leftover car file for 191: both become owned, in that order,
// and the old profile is kept as a .pre-vehicles-v1.bak copy.
TEST_F(GarageOperations, FirstStartOnAnOldFolderTakesTheCarFiles)
{
    writeFile(root().profilePath(), "car=2\nversion=8\n");
    writeFile(carFile(191), writeBuildText(makeFactoryBuild(191)));
    App app = makeApp();
    app.loadPlayerData();
    EXPECT_EQ(app.inventory().cars, (std::vector<std::int32_t>{2, 191}));
    EXPECT_EQ(readFile(root().profilePath() + ".pre-vehicles-v1.bak"), "car=2\nversion=8\n");
}

TEST_F(GarageOperations, SmokeModeNeitherReadsNorCreatesTheInventory)
{
    // In smoke mode saveActiveCar still succeeds and writes the profile, though no car is owned.
    App app = makeApp(true);
    app.loadPlayerData();
    EXPECT_FALSE(fs::exists(root().inventoryPath()));
    EXPECT_TRUE(app.saveActiveCar());  // the smoke test saves without owning
    EXPECT_TRUE(fs::exists(root().profilePath()));
}

TEST_F(GarageOperations, AddActivateAndReport)
{
    App app = makeApp();
    app.loadPlayerData();
    app.addCarToGarage(2);
    // The message counts owned cars against the cap of 8: car 0 plus car 2 makes 2.
    EXPECT_EQ(app.statusLine().text(), "VOITURE AJOUTÉE AU GARAGE (2 / 8)");
    EXPECT_TRUE(fs::exists(carFile(2)));
    app.addCarToGarage(191);
    EXPECT_EQ(app.statusLine().text(), "VOITURE AJOUTÉE AU GARAGE (3 / 8)");
    // A second add of the same index is refused with a message and owns nothing new.
    app.addCarToGarage(2);
    EXPECT_EQ(app.statusLine().text(), "Cette voiture est déjà dans votre garage.");
    EXPECT_EQ(app.activeBuild().car, 0);  // adding does not change the active car

    // Picking an owned car in the showroom's garage view makes it active, moves to the garage, and
    // writes the profile from the new active build.
    app.showroom().selected = 191;
    app.showroom().garage_view = true;
    app.selectShowroomCar();
    EXPECT_EQ(app.statusLine().text(), "VOITURE CHARGÉE : " + std::string(vehicleRecord(191).name));
    EXPECT_EQ(app.screen(), Screen::Garage);
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 191);
    EXPECT_EQ(readBuild(root().profilePath(), kModelCount), app.activeBuild());

    VehicleBuild stranger = makeFactoryBuild(300);
    // Only owned cars can be activated; a factory build of car 300 is refused with a hint to add
    // it first.
    EXPECT_FALSE(app.activateCar(stranger));
    EXPECT_EQ(app.statusLine().text(), "Ajoutez cette voiture depuis le showroom avant de la charger.");
}

TEST_F(GarageOperations, NinthCarIsRefusedAfterSavingTheActiveOne)
{
    App app = makeApp();
    app.loadPlayerData();
    // Indices 3, 6, … 21 add seven cars, which with car 0 fills the garage to 8.
    for (int i = 1; i < 8; ++i) app.addCarToGarage(i * 3);
    ASSERT_TRUE(app.loadOwnedCar(3));
    app.mutableActiveBuild().cosmetic[0] = 100001;
    const std::string inventoryBefore = readFile(root().inventoryPath());

    // A ninth add is refused, but the active car is saved first. That is why car 3's cosmetic
    // change reaches its file while the inventory stays byte for byte the same and no file appears
    // for car 100.
    app.addCarToGarage(100);
    EXPECT_EQ(app.statusLine().text(), "Garage plein : retirez une voiture pour libérer une place (8 maximum).");
    EXPECT_EQ(app.inventory().cars.size(), 8u);
    EXPECT_EQ(readFile(root().inventoryPath()), inventoryBefore);
    EXPECT_FALSE(fs::exists(carFile(100)));
    EXPECT_EQ(readBuild(carFile(3), kModelCount).cosmetic[0], 100001);  // saved first
}

TEST_F(GarageOperations, RemovingTheActiveCarLoadsTheFirstRemaining)
{
    App app = makeApp();
    app.loadPlayerData();
    app.addCarToGarage(2);
    app.addCarToGarage(3);
    // Removing car 0 first leaves 2 and 3, so removing the active car 3 falls back to 2, the first
    // remaining.
    app.removeCarFromGarage(0);
    ASSERT_TRUE(app.loadOwnedCar(3));
    app.mutableActiveBuild().cosmetic[0] = 100001;

    app.removeCarFromGarage(3);
    EXPECT_EQ(app.statusLine().text(), "VOITURE RETIRÉE — place libérée, préparation archivée.");
    EXPECT_EQ(app.inventory().cars, std::vector<std::int32_t>{2});
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 2);
    EXPECT_TRUE(app.showroom().garage_view);
    EXPECT_EQ(app.showroom().selected, 2);
    EXPECT_TRUE(fs::exists(carFile(3)));  // archived, not deleted

    // Re-adding brings the archived paint back.
    app.addCarToGarage(3);
    // Re-adding car 3 reuses its archived file, so the paint set before removal returns.
    ASSERT_TRUE(app.loadOwnedCar(3));
    EXPECT_EQ(app.activeBuild().cosmetic[0], 100001);

    // Once the garage is empty the showroom selects nothing (-1), and the last active build stays
    // loaded.
    app.removeCarFromGarage(2);
    app.removeCarFromGarage(3);
    EXPECT_TRUE(app.inventory().cars.empty());
    EXPECT_EQ(app.showroom().selected, -1);
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 3);  // stays loaded, no longer owned
}

// An inventory without its version line makes start-up throw. The message names the kept file and
// its .bak copy.
TEST_F(GarageOperations, StartUpFailuresCarryTheBackupHint)
{
    writeFile(root().inventoryPath(), "vehicle=kvr-shared-000\n");
    App app = makeApp();
    try {
        app.loadPlayerData();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Inventaire incomplet ; fichier conservé. Copie de sécurité : garage-inventory.ini.bak");
    }
    // An unknown vehicle id is refused the same way.
    writeFile(root().inventoryPath(), "version=1\nvehicle=kvr-nowhere\n");
    App again = makeApp();
    EXPECT_THROW(again.loadPlayerData(), std::runtime_error);
}

// The profile names car 0, which is not owned. Start-up loads the first owned car (2), gives it
// its car file, and rewrites the profile to match.
TEST_F(GarageOperations, StartUpLoadsTheFirstOwnedCarAndUpgradesTheProfile)
{
    writeFile(root().inventoryPath(), "version=1\nvehicle=kvr-shared-002\n");
    writeFile(root().profilePath(), "car=0\nversion=8\n");  // active car not owned
    App app = makeApp();
    app.loadPlayerData();
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 2);
    EXPECT_EQ(app.activeBuild().partIn(PartSlot::Engine), 20005);
    EXPECT_TRUE(fs::exists(carFile(2)));
    EXPECT_EQ(catalogueIndexOf(readBuild(root().profilePath(), kModelCount)), 2);
}

TEST_F(GarageOperations, SavedConfigurations)
{
    App app = makeApp();
    app.loadPlayerData();
    app.addCarToGarage(2);
    ASSERT_TRUE(app.loadOwnedCar(2));
    writeFile(root().carsFolder() + "/car-1.ini", writeBuildText(makeFactoryBuild(2)));
    writeFile(root().carsFolder() + "/car-3.ini", writeBuildText(makeFactoryBuild(2)));

    // The name field starts as the active car's catalogue name.
    app.openSavedConfigurations();
    EXPECT_EQ(app.screen(), Screen::SavedConfigurations);
    EXPECT_EQ(app.savedConfigurations().name, "2004 Subaru Impreza WRX STi");
    app.savedConfigurations().name.clear();
    // car-1 and car-3 already exist, so a new save takes number 2. An emptied name is saved as "Ma
    // voiture", on the file and on the active build alike.
    app.saveConfiguration(false);
    EXPECT_EQ(app.statusLine().text(), "VOITURE ENREGISTRÉE");
    EXPECT_EQ(app.savedConfigurations().selected, 2);
    EXPECT_EQ(readBuild(root().carsFolder() + "/car-2.ini", kModelCount).saved_name, "Ma voiture");
    EXPECT_EQ(app.activeBuild().saved_name, "Ma voiture");

    app.savedConfigurations().name = "Piste";
    // Updating rewrites the selected slot 2 and keeps the previous text as car-2.ini.bak.
    app.saveConfiguration(true);
    EXPECT_EQ(app.statusLine().text(), "CONFIGURATION MISE À JOUR");
    EXPECT_EQ(readBuild(root().carsFolder() + "/car-2.ini.bak", kModelCount).saved_name, "Ma voiture");

    // Loading a configuration of a car not owned adds it first.
    VehicleBuild other = makeFactoryBuild(3);
    // The build is of car 3, which is not owned. Loading it must add the car, apply its paint,
    // switch to the garage and report its saved name.
    other.saved_name = "Z";
    other.cosmetic[0] = 100001;
    writeFile(root().carsFolder() + "/car-4.ini", writeBuildText(other));
    app.openSavedConfigurations();
    app.savedConfigurations().selected = 4;
    app.loadConfiguration();
    EXPECT_EQ(app.statusLine().text(), "VOITURE CHARGÉE : Z");
    EXPECT_EQ(app.screen(), Screen::Garage);
    EXPECT_TRUE(app.inventory().owns(3));
    EXPECT_EQ(app.activeBuild().cosmetic[0], 100001);
}

TEST_F(GarageOperations, LoadingAConfigurationIntoAFullGarageChangesNothing)
{
    App app = makeApp();
    app.loadPlayerData();
    // Indices 10 to 16 plus car 0 make 8 cars. Loading a configuration of car 200 would need a
    // ninth place, so it is refused: the active build and screen are left as they were.
    for (int i = 0; i < 7; ++i) app.addCarToGarage(10 + i);
    ASSERT_TRUE(app.loadOwnedCar(10));
    const VehicleBuild before = app.activeBuild();
    writeFile(root().carsFolder() + "/car-1.ini", writeBuildText(makeFactoryBuild(200)));
    app.openSavedConfigurations();
    app.savedConfigurations().selected = 1;
    app.loadConfiguration();
    EXPECT_EQ(app.statusLine().text(), "Garage plein : retirez une voiture pour libérer une place (8 maximum).");
    EXPECT_EQ(app.activeBuild(), before);
    EXPECT_EQ(app.screen(), Screen::SavedConfigurations);
}
