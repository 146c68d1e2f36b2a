// The active car, the garage inventory and the saved configurations: every
// operation writes its files before it changes what the game holds, so a
// failure leaves both as they were.
#include "app/app.h"

#include "storage/build_file.h"
#include "storage/safe_write.h"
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
    const ProfileRead profile = readProfile(root.profilePath());
    activeBuild_ = profile.build;

    // 4. The garage (the smoke test neither reads nor creates it).
    if (!options_.smokeTest) {
        std::vector<std::string> notices;
        // The car that was active: the profile's own when it can be trusted;
        // a damaged profile's vehicle_id line still names it.
        int active = !profile.healthy && profile.named >= 0 ? profile.named : catalogueIndexOf(profile.build);
        std::error_code ec;
        std::string error;
        if (!fs::exists(root.inventoryPath(), ec)) {
            inventory_ = inventoryFromCarFiles(root.vehiclesFolder(), active);
            // A list that cannot be kept is made again from the same files
            // at the next start: the game goes on, and says why it could not.
            if (!writeInventory(root.inventoryPath(), inventory_, error)) notices.push_back(error);
        } else if (!readInventory(root.inventoryPath(), inventory_, error)) {
            throw std::runtime_error(error + " Copie de sécurité : garage-inventory.ini.bak");
        }
        if (!inventory_.cars.empty() && !inventory_.owns(active)) active = inventory_.cars.front();
        if (inventory_.owns(active)) settleActiveCar(profile, active, notices);
        if (!notices.empty()) {
            std::string text;
            for (const std::string& n : notices) text += (text.empty() ? "" : "  ") + n;
            statusLine_.fail(text);
        }
    }

    // 5.
    drivetrain_ = deriveDrivetrain(activeBuild_);
}

void App::settleActiveCar(const ProfileRead& profile, int index, std::vector<std::string>& notices)
{
    // The car file holds the car's set-up; profile.ini only says which car is
    // active and copies it. So the car file wins whenever it can be read, and
    // the profile fills in only a car file that is missing or damaged, and
    // only when the profile itself is whole and describes that car.
    const StorageRoot root = storageRoot();
    const bool profileOfThisCar = (profile.healthy || profile.legacy) && catalogueIndexOf(profile.build) == index;
    std::string error;
    VehicleBuild build;
    bool fromProfile = false;
    bool createCarFile = false;  // an owned car without its file (a first start): made, nothing overwritten
    if (loadCarFile(root.vehiclesFolder(), index, build, error)) {
        std::error_code ec;
        if (!fs::exists(carFilePath(root.vehiclesFolder(), build), ec)) {
            if (profileOfThisCar) fromProfile = true;  // a profile older than car files
            else createCarFile = true;
        }
    } else if (profileOfThisCar) {
        notices.push_back(error + " Voiture rétablie d'après profile.ini.");
        fromProfile = true;
    } else {
        throw std::runtime_error(error);
    }
    if (fromProfile) {
        build = profile.build;
        // The factory-engine upgrade, with its one protected copy of the
        // profile, then the car file the profile stood for.
        if (!upgradeActiveProfile(root, build, error)) notices.push_back(error);
        activeBuild_ = std::move(build);
        return;
    }
    activeBuild_ = std::move(build);
    if (createCarFile && !saveCarFile(root.vehiclesFolder(), activeBuild_, error))
        notices.push_back("Sauvegarde de la voiture non créée : " + error);
    // The profile follows the car file; it is written only when it says
    // something else (and then it says so, once: the next start finds it whole).
    const std::string text = writeBuildText(activeBuild_);
    if (profileOfThisCar && writeBuildText(profile.build) == text) return;  // it says the same
    if (profile.present && !profile.problem.empty())
        notices.push_back(profile.problem + " : profil rétabli d'après la sauvegarde de la voiture.");
    else if (profileOfThisCar)
        notices.push_back("profile.ini différait de la sauvegarde de la voiture : profil rétabli d'après elle.");
    if (!writeTextFile(root.profilePath(), text, error))
        notices.push_back("Profil non enregistré : " + error);
}

bool App::saveActiveCar()
{
    drivetrain_ = deriveDrivetrain(activeBuild_);
    if (!activeCarOwned() && !options_.smokeTest) return true;
    const StorageRoot root = storageRoot();
    std::string error;
    // Files that already hold the build are left alone, so an unchanged car
    // saves even where nothing can be written.
    if (!saveCarFile(root.vehiclesFolder(), activeBuild_, error) ||
        !writeTextFileIfChanged(root.profilePath(), writeBuildText(activeBuild_), error)) {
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
    if (!saveCarFile(root.vehiclesFolder(), build, error) ||
        !writeTextFileIfChanged(root.profilePath(), writeBuildText(build), error)) {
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
    // The names only: the files are read a page at a time as they are shown.
    s.list = listSavedConfigurationNames(storageRoot().carsFolder());
    s.name = activeBuild_.saved_name.empty() ? std::string(modelName(activeBuild_.car, activeBuild_.content_source))
                                             : activeBuild_.saved_name;
    s.name = cutUtf8(s.name, kMaxConfigurationNameBytes);
    s.name_entry = false;
    s.selected = 0;
    s.page = 0;
    readSavedConfigurationPage();
    statusLine_.clear();
    screen_ = Screen::SavedConfigurations;
}

void App::readSavedConfigurationPage()
{
    SavedConfigurationsState& s = savedConfigurations_;
    const std::string cars = storageRoot().carsFolder();
    const std::size_t first = std::size_t(std::max(s.page, 0)) * kSavedConfigurationsPerPage;
    for (std::size_t i = first; i < s.list.size() && i < first + kSavedConfigurationsPerPage; ++i)
        readSavedConfiguration(cars, s.list[i]);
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
    const bool carSaved = saveActiveCar();

    s.list = listSavedConfigurationNames(cars);
    s.selected = number;
    s.name = saved.saved_name;
    s.name_entry = false;
    const auto it = std::find_if(s.list.begin(), s.list.end(),
                                 [number](const SavedConfiguration& c) { return c.number == number; });
    s.page = it == s.list.end() ? 0 : static_cast<int>(it - s.list.begin()) / kSavedConfigurationsPerPage;
    readSavedConfigurationPage();
    // The configuration is on disk; the active car, which takes its name,
    // may not be: then that is what the player reads, never a success.
    if (!carSaved) {
        const std::string& failure = statusLine_.text();  // saveActiveCar's own message
        const std::size_t cause = failure.find(" : ");
        statusLine_.fail("Configuration enregistrée, voiture active non enregistrée : " +
                         (cause == std::string::npos ? failure : failure.substr(cause + 3)));
        return;
    }
    statusLine_.succeed(update ? "CONFIGURATION MISE À JOUR" : "VOITURE ENREGISTRÉE");
}

void App::loadConfiguration()
{
    SavedConfigurationsState& s = savedConfigurations_;
    const auto it = std::find_if(s.list.begin(), s.list.end(),
                                 [&s](const SavedConfiguration& c) { return c.number == s.selected; });
    if (it == s.list.end()) return;
    readSavedConfiguration(storageRoot().carsFolder(), *it);
    if (!it->problem.empty()) {
        statusLine_.fail("Configuration refusée : " + it->problem + ".");
        return;
    }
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
