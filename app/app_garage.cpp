// The active car, the garage inventory and the saved configurations: every
// operation writes its files before it changes what the game holds, so a
// failure leaves both as they were.
#include "app/app.h"

#include "storage/build_file.h"
#include "vehicle/model_names.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

bool App::activeCarOwned() const
{
    return inventory_.owns(catalogueIndexOf(activeBuild_));
}

void App::startGarageEngine()
{
    garageEngine_ = GarageEngineState{};
    garageEngine_.running = true;
    garageEngine_.rpm = drivetrain_.idle_rpm;
    audio_.startEngine(activeBuild_, settings_.sound);
}

void App::stopGarageEngine(bool ignitionOffSound)
{
    audio_.stopEngine(ignitionOffSound);
    garageEngine_ = GarageEngineState{};
}

void App::openGarageFirstPage()
{
    garageMenu_ = GarageMenuState{};
    popups_.power_bench = false;
    popups_.sound = false;
    stopGarageEngine();
    statusLine_.clear();
    screen_ = Screen::Garage;
}

void App::loadPlayerData()
{
    const StorageRoot root = storageRoot();
    // 3. The active build, car numbers limited to the models.
    activeBuild_ = readBuild(root.profilePath(), kModelCount);

    // 4. The garage (the smoke test neither reads nor creates it).
    if (!options_.smokeTest) {
        std::error_code ec;
        if (!fs::exists(root.inventoryPath(), ec)) {
            inventory_ = inventoryFromCarFiles(root.vehiclesFolder(), catalogueIndexOf(activeBuild_));
            std::string error;
            if (!writeInventory(root.inventoryPath(), inventory_, error)) throw std::runtime_error(error);
        } else {
            std::string error;
            if (!readInventory(root.inventoryPath(), inventory_, error))
                throw std::runtime_error(error + " Copie de sécurité : garage-inventory.ini.bak");
            if (!inventory_.cars.empty() && !activeCarOwned()) {
                VehicleBuild first;
                if (!loadCarFile(root.vehiclesFolder(), inventory_.cars.front(), first, error))
                    throw std::runtime_error(error);
                activeBuild_ = std::move(first);
            }
        }
        if (activeCarOwned()) {
            std::string error;
            if (!upgradeActiveProfile(root, activeBuild_, error)) throw std::runtime_error(error);
        }
    }

    // 5.
    drivetrain_ = deriveDrivetrain(activeBuild_);
}

bool App::saveActiveCar()
{
    drivetrain_ = deriveDrivetrain(activeBuild_);
    if (!activeCarOwned() && !options_.smokeTest) return true;
    const StorageRoot root = storageRoot();
    std::string error;
    if (!saveCarFile(root.vehiclesFolder(), activeBuild_, error) || !writeBuild(root.profilePath(), activeBuild_, error)) {
        statusLine_.fail("Enregistrement du garage impossible : " + error);
        return false;
    }
    return true;
}

void App::addCarToGarage(int catalogueIndex)
{
    if (inventory_.owns(catalogueIndex)) {
        statusLine_.fail("Cette voiture est déjà dans votre garage.");
        return;
    }
    if (!saveActiveCar()) return;
    const StorageRoot root = storageRoot();
    std::string error;
    VehicleBuild build;
    if (!loadCarFile(root.vehiclesFolder(), catalogueIndex, build, error)) {
        statusLine_.fail(error);
        return;
    }
    GarageInventory next = inventory_;
    if (!addToInventory(next, catalogueIndex, error)) {
        statusLine_.fail(error);
        return;
    }
    if (!saveCarFile(root.vehiclesFolder(), build, error) || !writeInventory(root.inventoryPath(), next, error)) {
        statusLine_.fail(error);
        return;
    }
    inventory_ = std::move(next);
    statusLine_.succeed("VOITURE AJOUTÉE AU GARAGE (" + std::to_string(inventory_.cars.size()) + " / 8)");
}

bool App::activateCar(VehicleBuild build)
{
    if (!options_.smokeTest && !inventory_.owns(catalogueIndexOf(build))) {
        statusLine_.fail("Ajoutez cette voiture depuis le showroom avant de la charger.");
        return false;
    }
    if (!saveActiveCar()) return false;
    applyFactoryEngineRule(build);
    const StorageRoot root = storageRoot();
    std::string error;
    if (!saveCarFile(root.vehiclesFolder(), build, error) || !writeBuild(root.profilePath(), build, error)) {
        statusLine_.fail("Chargement impossible : " + error);
        return false;
    }
    stopGarageEngine();
    activeBuild_ = std::move(build);
    drivetrain_ = deriveDrivetrain(activeBuild_);
    // What was said of the last car is not said of this one ("Pièce sans
    // variante pour cette voiture."); callers add their own message after.
    statusLine_.clear();
    customization_.parts_inventory_open = false;
    customization_.picker_open = false;
    customization_.search.clear();
    popups_.power_bench = false;
    popups_.sound = false;
    return true;
}

bool App::loadOwnedCar(int catalogueIndex)
{
    if (catalogueIndex == catalogueIndexOf(activeBuild_)) return saveActiveCar();
    VehicleBuild build;
    std::string error;
    if (!loadCarFile(storageRoot().vehiclesFolder(), catalogueIndex, build, error)) {
        statusLine_.fail(error);
        return false;
    }
    return activateCar(std::move(build));
}

void App::removeCarFromGarage(int catalogueIndex)
{
    showroom_.pending_removal = -1;
    if (!inventory_.owns(catalogueIndex) || !saveActiveCar()) return;

    const StorageRoot root = storageRoot();
    GarageInventory next = inventory_;
    next.cars.erase(std::find(next.cars.begin(), next.cars.end(), catalogueIndex));

    std::string error;
    std::optional<VehicleBuild> replacement;
    if (catalogueIndex == catalogueIndexOf(activeBuild_) && !next.cars.empty()) {
        VehicleBuild first;
        if (!loadCarFile(root.vehiclesFolder(), next.cars.front(), first, error)) {
            statusLine_.fail(error);
            return;
        }
        replacement = std::move(first);
    }
    if (!writeInventory(root.inventoryPath(), next, error)) {
        statusLine_.fail(error);
        return;
    }
    const GarageInventory previous = inventory_;
    inventory_ = std::move(next);

    if (replacement && !activateCar(std::move(*replacement))) {
        // The old list comes back in memory either way; the message says
        // when the file could not follow.
        std::string restoreError;
        if (!writeInventory(root.inventoryPath(), previous, restoreError))
            statusLine_.fail(statusLine_.text() + " | Restauration de l'inventaire impossible : " + restoreError);
        inventory_ = previous;
        return;
    }

    stopGarageEngine();
    showroom_.garage_view = true;
    showroom_.category_filter = -1;
    showroom_.search.clear();
    showroom_.selected = activeCarOwned() ? catalogueIndexOf(activeBuild_) : -1;
    // The page that shows the car now selected, not the first page under it.
    showroom_.page = std::max(0, showroomPositionOf(showroomList(), showroom_.selected)) / kShowroomCardsPerPage;
    statusLine_.succeed("VOITURE RETIRÉE — place libérée, préparation archivée.");
}

void App::selectShowroomCar()
{
    const int index = showroom_.selected;
    if (index < 0) return;
    if (!showroom_.garage_view && !inventory_.owns(index)) {
        addCarToGarage(index);
        return;
    }
    if (!loadOwnedCar(index)) return;
    if (options_.smokeTest) {
        screen_ = Screen::Customization;
    } else {
        openGarageFirstPage();
    }
    statusLine_.succeed("VOITURE CHARGÉE : " + std::string(vehicleRecord(catalogueIndexOf(activeBuild_)).name));
}

VehicleBuild App::previewBuildOf(int catalogueIndex)
{
    if (catalogueIndex == catalogueIndexOf(activeBuild_) && activeCarOwned()) return activeBuild_;
    VehicleBuild build = makeFactoryBuild(catalogueIndex);
    const std::string path = carFilePath(storageRoot().vehiclesFolder(), build);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string error;
        VehicleBuild loaded;
        if (loadCarFile(storageRoot().vehiclesFolder(), catalogueIndex, loaded, error)) {
            build = std::move(loaded);
        } else {
            statusLine_.fail(error);
        }
    } else if (inventory_.owns(catalogueIndex)) {
        // An owned car always has its file; one that went missing is shown
        // as it left the factory, and the player is told.
        statusLine_.fail("Sauvegarde de cette voiture introuvable : préparation d'usine affichée.");
    }
    return build;
}

void App::openSavedConfigurations()
{
    savedConfigurationsReturn_ = screen_;
    stopGarageEngine();
    popups_.power_bench = false;
    popups_.sound = false;
    popups_.sound_closing_time = 0.0;
    SavedConfigurationsState& s = savedConfigurations_;
    s.list = listSavedConfigurations(storageRoot().carsFolder());
    s.name = activeBuild_.saved_name.empty() ? std::string(modelName(activeBuild_.car, activeBuild_.content_source))
                                             : activeBuild_.saved_name;
    s.name = cutUtf8(s.name, kMaxConfigurationNameBytes);
    s.name_entry = false;
    s.selected = 0;
    s.page = 0;
    statusLine_.clear();
    screen_ = Screen::SavedConfigurations;
}

void App::saveConfiguration(bool update)
{
    SavedConfigurationsState& s = savedConfigurations_;
    const std::string cars = storageRoot().carsFolder();
    const int number = update ? s.selected : nextFreeConfigurationNumber(cars);
    if (update && number == 0) return;

    VehicleBuild saved = activeBuild_;
    saved.saved_name = s.name.empty() ? std::string(kDefaultConfigurationName) : s.name;
    std::string error;
    if (!writeSavedConfiguration(cars, number, saved, error)) {
        statusLine_.fail("Enregistrement impossible : " + error);
        return;
    }
    activeBuild_.saved_name = saved.saved_name;
    saveActiveCar();

    s.list = listSavedConfigurations(cars);
    s.selected = number;
    s.name = saved.saved_name;
    s.name_entry = false;
    const auto it = std::find_if(s.list.begin(), s.list.end(),
                                 [number](const SavedConfiguration& c) { return c.number == number; });
    s.page = it == s.list.end() ? 0 : static_cast<int>(it - s.list.begin()) / kSavedConfigurationsPerPage;
    statusLine_.succeed(update ? "CONFIGURATION MISE À JOUR" : "VOITURE ENREGISTRÉE");
}

void App::loadConfiguration()
{
    SavedConfigurationsState& s = savedConfigurations_;
    const auto it = std::find_if(s.list.begin(), s.list.end(),
                                 [&s](const SavedConfiguration& c) { return c.number == s.selected; });
    if (it == s.list.end()) return;
    const VehicleBuild build = it->build;
    const int index = catalogueIndexOf(build);
    if (!options_.smokeTest && !inventory_.owns(index)) {
        addCarToGarage(index);
        if (!inventory_.owns(index)) return;
    }
    if (!activateCar(build)) return;
    if (options_.smokeTest) {
        screen_ = Screen::Customization;
        statusLine_.clear();
    } else {
        openGarageFirstPage();
    }
    statusLine_.succeed("VOITURE CHARGÉE : " + activeBuild_.saved_name);
}

} // namespace korvane
