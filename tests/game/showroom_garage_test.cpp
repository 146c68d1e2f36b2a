// The showroom and the garage driven frame by frame without a window, as a
// player would: keys and clicks in, screens, messages and files out.
#include "app/app.h"
#include "screens/garage_menu.h"
#include "screens/showroom_list.h"
#include "storage/build_file.h"
#include "vehicle/primary_rows.h"
#include "vehicle/vehicle_catalogue.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
using namespace korvane::test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kNoCarYet = "Choisissez une voiture dans le showroom pour la personnaliser.";

class ShowroomGarage : public testing::Test {
protected:
    std::unique_ptr<App> makeApp() { return headlessApp(data.str()); }

    // A garage with nothing in it: the inventory file lists no car.
    std::unique_ptr<App> emptyGarage()
    {
        writeFile(root().inventoryPath(), "version=1\n");
        auto app = makeApp();
        EXPECT_TRUE(app->inventory().cars.empty());
        return app;
    }

    StorageRoot root() const { return StorageRoot{data.str()}; }
    std::string carFile(int index) const
    {
        return root().vehiclesFolder() + "/" + std::string(vehicleRecord(index).id) + ".ini";
    }

    static void tap(App& app, Key k, bool control = false)
    {
        if (control) press(app, k, Key::LeftControl);
        else press(app, k);
    }
    // Search the catalogue view for one identifier and select it.
    static void findInCatalogue(App& app, int index)
    {
        if (app.showroom().garage_view) tap(app, Key::Tab);
        tap(app, Key::F, true);
        tap(app, Key::A, true);
        typeText(app, std::string(vehicleRecord(index).id));
        tap(app, Key::Enter);  // leaves the field
        ASSERT_EQ(app.showroom().selected, index);
    }

    TempDir data;
};

} // namespace

TEST_F(ShowroomGarage, EmptyGarageToTheRoadThroughTheShowroom)
{
    auto owner = emptyGarage();
    App& app = *owner;
    // "MODE LIBRE" with no car: the garage view and its message.
    click(app, 89 + 200, 333 + 30);
    ASSERT_EQ(app.screen(), Screen::Showroom);
    EXPECT_TRUE(app.showroom().garage_view);
    EXPECT_EQ(app.statusLine().text(), "Votre garage est vide. Choisissez une voiture dans le showroom.");
    EXPECT_TRUE(app.showroomList().empty());

    // The catalogue view by its tab; a car picked with the keys and added.
    click(app, 242 + 95, 70 + 16);
    ASSERT_FALSE(app.showroom().garage_view);
    EXPECT_TRUE(app.statusLine().empty());
    const int first = app.showroomList().front();
    EXPECT_EQ(app.showroom().selected, first);  // selected by the upkeep
    tap(app, Key::Right);
    const int picked = app.showroomList()[1];
    EXPECT_EQ(app.showroom().selected, picked);
    click(app, 880 + 180, 668 + 18);  // "AJOUTER AU GARAGE"
    EXPECT_EQ(app.statusLine().text(), "VOITURE AJOUTÉE AU GARAGE (1 / 8)");
    EXPECT_EQ(app.inventory().cars, std::vector<std::int32_t>{picked});
    EXPECT_TRUE(fs::exists(carFile(picked)));
    EXPECT_EQ(app.screen(), Screen::Showroom);  // adding stays on the showroom

    // "UTILISER CETTE VOITURE": the garage, the car active and saved.
    tap(app, Key::Enter);
    ASSERT_EQ(app.screen(), Screen::Garage);
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), picked);
    EXPECT_EQ(app.statusLine().text(), "VOITURE CHARGÉE : " + std::string(vehicleRecord(picked).name));
    EXPECT_EQ(catalogueIndexOf(readBuild(root().profilePath(), kModelCount)), picked);

    tap(app, Key::Escape);
    ASSERT_EQ(app.screen(), Screen::Menu);
    click(app, 89 + 200, 333 + 30);
    ASSERT_EQ(app.screen(), Screen::FreeDrive);
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), picked);
}

TEST_F(ShowroomGarage, EighthCarFillsTheGarage)
{
    auto owner = makeApp();
    App& app = *owner;  // owns the Civic
    for (int index : {2, 4, 5, 6, 7, 8}) app.addCarToGarage(index);
    ASSERT_EQ(app.inventory().cars.size(), 7u);
    app.openShowroom(true);
    findInCatalogue(app, 9);
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "VOITURE AJOUTÉE AU GARAGE (8 / 8)");
    ASSERT_EQ(app.inventory().cars.size(), 8u);

    // A car not owned: the button is disabled, Enter is refused with the reason.
    findInCatalogue(app, 11);
    const ShowroomMainButton b = showroomMainButton(false, 11, false, 8);
    EXPECT_EQ(b.label, "GARAGE PLEIN — 8 / 8");
    EXPECT_FALSE(b.enabled);
    app.statusLine().clear();
    click(app, 880 + 180, 668 + 18);
    EXPECT_TRUE(app.statusLine().empty());
    EXPECT_EQ(app.inventory().cars.size(), 8u);
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "Garage plein : retirez une voiture pour libérer une place (8 maximum).");
    EXPECT_FALSE(fs::exists(carFile(11)));
}

TEST_F(ShowroomGarage, DeleteAsksEnterRemovesAndTheBuildComesBack)
{
    auto owner = makeApp();
    App& app = *owner;
    app.addCarToGarage(2);
    ASSERT_TRUE(app.loadOwnedCar(2));
    app.mutableActiveBuild().cosmetic[0] = 100001;
    ASSERT_TRUE(app.saveActiveCar());
    ASSERT_TRUE(app.loadOwnedCar(0));

    // Delete does nothing in the catalogue view.
    app.openShowroom(true);
    findInCatalogue(app, 2);
    tap(app, Key::Delete);
    EXPECT_EQ(app.showroom().pending_removal, -1);

    // In the garage view it asks; Escape only cancels the question.
    tap(app, Key::Tab);
    ASSERT_TRUE(app.showroom().garage_view);
    while (app.showroom().selected != 2) tap(app, Key::Right);
    tap(app, Key::Delete);
    EXPECT_EQ(app.showroom().pending_removal, 2);
    tap(app, Key::Escape);
    EXPECT_EQ(app.showroom().pending_removal, -1);
    EXPECT_EQ(app.screen(), Screen::Showroom);
    tap(app, Key::Delete);
    tap(app, Key::Right);  // keys other than Enter wait for the answer
    EXPECT_EQ(app.showroom().selected, 2);
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "VOITURE RETIRÉE — place libérée, préparation archivée.");
    EXPECT_EQ(app.inventory().cars, std::vector<std::int32_t>{0});
    EXPECT_TRUE(fs::exists(carFile(2)));  // archived

    // Added again: the archived build returns.
    findInCatalogue(app, 2);
    tap(app, Key::Enter);
    ASSERT_TRUE(app.inventory().owns(2));
    tap(app, Key::Enter);
    ASSERT_EQ(app.screen(), Screen::Garage);
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 2);
    EXPECT_EQ(app.activeBuild().cosmetic[0], 100001);
}

TEST_F(ShowroomGarage, RemovalAnsweredWithTheMouse)
{
    auto owner = makeApp();
    App& app = *owner;
    app.addCarToGarage(2);
    app.openShowroom(false);
    while (app.showroom().selected != 2) tap(app, Key::Right);
    click(app, 635 + 100, 668 + 18);  // "RETIRER [SUPPR]"
    ASSERT_EQ(app.showroom().pending_removal, 2);
    click(app, 1060, 686);  // the main button lies under the question: nothing
    EXPECT_EQ(app.screen(), Screen::Showroom);
    click(app, 315 + 150, 409 + 24);  // "ANNULER"
    EXPECT_EQ(app.showroom().pending_removal, -1);
    EXPECT_TRUE(app.inventory().owns(2));
    click(app, 635 + 100, 668 + 18);
    click(app, 642 + 160, 409 + 24);  // "RETIRER"
    EXPECT_FALSE(app.inventory().owns(2));
}

TEST_F(ShowroomGarage, PageDownOnTheLastPageKeepsTheLastCar)
{
    auto owner = makeApp();
    App& app = *owner;
    app.openShowroom(true);
    const std::vector<int> list = app.showroomList();
    const int pages = showroomPageCount(list.size());
    for (int i = 0; i < pages + 2; ++i) tap(app, Key::PageDown);
    EXPECT_EQ(app.showroom().selected, list.back());
    EXPECT_EQ(app.showroom().page, pages - 1);
    tap(app, Key::PageDown);
    EXPECT_EQ(app.showroom().selected, list.back());
    tap(app, Key::PageUp);
    EXPECT_EQ(app.showroom().selected, list[list.size() - 1 - kShowroomCardsPerPage]);
}

TEST_F(ShowroomGarage, OpeningSelectsTheActiveCarOnItsPage)
{
    auto owner = makeApp();
    App& app = *owner;
    int index = 300;  // a row late in the catalogue that the catalogue view lists
    while (!isPrimaryRow(index)) ++index;
    app.addCarToGarage(index);
    ASSERT_TRUE(app.loadOwnedCar(index));
    app.openShowroom(true);
    const int position = showroomPositionOf(app.showroomList(), index);
    ASSERT_GE(position, 0);
    EXPECT_NE(position, index);  // the list is sorted by name
    EXPECT_EQ(app.showroom().selected, index);
    EXPECT_EQ(app.showroom().page, position / kShowroomCardsPerPage);
}

TEST_F(ShowroomGarage, SearchFieldTakesUtf8WithinItsBudget)
{
    auto owner = makeApp();
    App& app = *owner;
    app.openShowroom(true);
    tap(app, Key::F, true);
    ASSERT_TRUE(app.showroom().search_focus);
    typeText(app, "civic");
    EXPECT_EQ(app.showroom().search, "civic");
    EXPECT_EQ(app.showroom().page, 0);
    EXPECT_EQ(app.showroom().selected, app.showroomList().front());
    tap(app, Key::Tab);  // typing, not switching views
    EXPECT_FALSE(app.showroom().garage_view);
    tap(app, Key::Backspace);
    EXPECT_EQ(app.showroom().search, "civi");
    tap(app, Key::A, true);
    EXPECT_EQ(app.showroom().search, "");
    for (int i = 0; i < 50; ++i) typeText(app, "é");  // two bytes each
    EXPECT_EQ(app.showroom().search.size(), kShowroomSearchMaxBytes);
    typeText(app, "x");
    EXPECT_EQ(app.showroom().search.size(), kShowroomSearchMaxBytes);
    tap(app, Key::Backspace);
    EXPECT_EQ(app.showroom().search.size(), kShowroomSearchMaxBytes - 2);
    // Nothing matches: no selection; Escape leaves the field, then the screen.
    EXPECT_TRUE(app.showroomList().empty());
    EXPECT_EQ(app.showroom().selected, -1);
    tap(app, Key::Escape);
    EXPECT_FALSE(app.showroom().search_focus);
    EXPECT_EQ(app.screen(), Screen::Showroom);
    tap(app, Key::Escape);
    EXPECT_EQ(app.screen(), Screen::Menu);
}

TEST_F(ShowroomGarage, CategoryAndSortButtonsRestartTheList)
{
    auto owner = makeApp();
    App& app = *owner;
    app.openShowroom(true);
    click(app, 363 + 16, 500 + 14);  // ">" : the first category
    EXPECT_EQ(app.showroom().category_filter, 0);
    click(app, 38 + 16, 500 + 14);  // "<" back to every category
    click(app, 38 + 16, 500 + 14);  // and round to the last
    EXPECT_EQ(app.showroom().category_filter, kVehicleCategoryCount - 1);
    click(app, 426 + 2 * 174 + 80, 500 + 14);  // "PUISSANCE BASE"
    EXPECT_EQ(app.showroom().sort, 2);
    EXPECT_EQ(app.showroom().page, 0);
    EXPECT_EQ(app.showroom().selected, app.showroomList().front());
    // A card click selects it.
    ASSERT_GE(app.showroomList().size(), 3u);
    click(app, 38 + 2 * 202 + 96, 590);
    EXPECT_EQ(app.showroom().selected, app.showroomList()[2]);
}

TEST_F(ShowroomGarage, GarageMenuWrapsAndWalksThePages)
{
    auto owner = makeApp();
    App& app = *owner;
    click(app, 89 + 200, 477 + 26);  // "CUSTOMISATION"
    ASSERT_EQ(app.screen(), Screen::Garage);
    tap(app, Key::Up);
    EXPECT_EQ(app.garageMenu().selection, 4);  // the last of five, "ATELIER COMPLET"
    tap(app, Key::Down);
    EXPECT_EQ(app.garageMenu().selection, 0);
    tap(app, Key::End);
    EXPECT_EQ(app.garageMenu().selection, 4);
    tap(app, Key::Home);
    tap(app, Key::Down);
    tap(app, Key::Enter);  // "PERFORMANCE"
    EXPECT_EQ(app.garageMenu().page, 7);
    tap(app, Key::Down);
    tap(app, Key::Enter);  // "PIÈCES"
    EXPECT_EQ(app.garageMenu().page, 8);
    EXPECT_EQ(app.garageMenu().stack.size(), 2u);
    tap(app, Key::Escape);
    EXPECT_EQ(app.garageMenu().page, 7);
    EXPECT_EQ(app.garageMenu().selection, 1);
    tap(app, Key::Escape);
    EXPECT_EQ(app.garageMenu().page, 0);
    EXPECT_EQ(app.garageMenu().selection, 1);
    tap(app, Key::Escape);
    EXPECT_EQ(app.screen(), Screen::Menu);

    // Every page is reached by walking the menu.
    click(app, 89 + 200, 477 + 26);
    std::set<int> seen{0};
    std::vector<int> frontier{0};
    while (!frontier.empty()) {
        const int page = frontier.back();
        frontier.pop_back();
        const auto items = garageMenuPage(page);
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[std::size_t(i)].kind != GarageAction::OpenPage) continue;
            app.garageMenu() = GarageMenuState{page, i, false, {}};
            tap(app, Key::Enter);
            EXPECT_EQ(app.garageMenu().page, items[std::size_t(i)].a);
            if (seen.insert(app.garageMenu().page).second) frontier.push_back(app.garageMenu().page);
        }
    }
    EXPECT_EQ(seen.size(), std::size_t(kGaragePageCount));
}

TEST_F(ShowroomGarage, MenuItemsAreClickedAndScrolled)
{
    auto owner = makeApp();
    App& app = *owner;
    click(app, 89 + 200, 477 + 26);
    // Page 0 has five items: item i at y = 600 - 48 * 5 + 48 * i.
    click(app, 60, 600 - 240 + 48 * 1 + 10);  // "PERFORMANCE"
    EXPECT_EQ(app.garageMenu().page, 7);
    // Five items; the wheel over the menu moves the selection, clamped.
    app.input().beginFrame();
    app.input().mouseMoved(100, 500);
    app.input().wheelMoved(-3);
    app.stepFrame(kFrame);
    EXPECT_EQ(app.garageMenu().selection, 3);
    app.input().beginFrame();
    app.input().wheelMoved(-5);
    app.stepFrame(kFrame);
    EXPECT_EQ(app.garageMenu().selection, 4);
}

TEST_F(ShowroomGarage, HeadlightsTwiceSaveTwiceWithBothMessages)
{
    auto owner = makeApp();
    App& app = *owner;
    ASSERT_FALSE(app.activeBuild().headlights);
    click(app, 89 + 200, 477 + 26);
    app.garageMenu() = GarageMenuState{5, 3, false, {}};
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "PHARES ALLUMÉS");
    EXPECT_TRUE(readBuild(carFile(0), kModelCount).headlights);
    EXPECT_TRUE(readBuild(root().profilePath(), kModelCount).headlights);
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "PHARES ÉTEINTS");
    EXPECT_FALSE(readBuild(carFile(0), kModelCount).headlights);

    // The roll cage says so too; F8 toggles it without a word.
    app.garageMenu() = GarageMenuState{6, 3, false, {}};
    tap(app, Key::Enter);
    EXPECT_EQ(app.statusLine().text(), "ARCEAU ÉQUIPÉ");
    EXPECT_TRUE(readBuild(carFile(0), kModelCount).roll_cage);
    app.statusLine().clear();
    tap(app, Key::F8);
    EXPECT_FALSE(app.activeBuild().roll_cage);
    EXPECT_FALSE(readBuild(carFile(0), kModelCount).roll_cage);
    EXPECT_TRUE(app.statusLine().empty());
}

TEST_F(ShowroomGarage, WithNoCarOnlyTheShowroomItemsAnswer)
{
    auto owner = emptyGarage();
    App& app = *owner;
    app.setScreen(Screen::Garage);
    for (int page = 0; page < kGaragePageCount; ++page) {
        const auto items = garageMenuPage(page);
        for (int i = 0; i < int(items.size()); ++i) {
            const GarageMenuItem& item = items[std::size_t(i)];
            app.setScreen(Screen::Garage);
            app.garageMenu() = GarageMenuState{page, i, false, {}};
            app.statusLine().clear();
            tap(app, Key::Enter);
            if (item.kind == GarageAction::ShowroomCatalogue || item.kind == GarageAction::ShowroomGarage) {
                EXPECT_EQ(app.screen(), Screen::Showroom) << item.label;
                EXPECT_EQ(app.showroom().garage_view, item.kind == GarageAction::ShowroomGarage);
            } else {
                EXPECT_EQ(app.statusLine().text(), kNoCarYet) << item.label;
                EXPECT_EQ(app.screen(), Screen::Garage) << item.label;
                EXPECT_EQ(app.garageMenu().page, page) << item.label;
                EXPECT_FALSE(app.popups().power_bench);
            }
        }
    }
    // The car keys wait for a car as well.
    app.setScreen(Screen::Garage);
    tap(app, Key::G);
    tap(app, Key::F1);
    EXPECT_FALSE(app.garageEngine().running);
    EXPECT_EQ(app.screen(), Screen::Garage);
}

TEST_F(ShowroomGarage, EngineKeysPopupsAndHiddenInterface)
{
    auto owner = makeApp();
    App& app = *owner;
    click(app, 89 + 200, 477 + 26);
    tap(app, Key::G);
    ASSERT_TRUE(app.garageEngine().running);
    EXPECT_EQ(app.garageEngine().rpm, app.drivetrain().idle_rpm);
    app.input().beginFrame();
    app.input().keyEvent(int(Key::Z), true, false);
    for (int i = 0; i < 120; ++i) app.stepFrame(kFrame);
    EXPECT_TRUE(app.garageEngine().limiter);
    app.input().beginFrame();
    app.input().keyEvent(int(Key::Z), false, false);
    tap(app, Key::G);
    EXPECT_FALSE(app.garageEngine().running);

    // H hides the interface; the menu keys then do nothing.
    tap(app, Key::H);
    EXPECT_TRUE(app.garageMenu().hide_interface);
    tap(app, Key::Down);
    EXPECT_EQ(app.garageMenu().selection, 0);
    tap(app, Key::H);
    EXPECT_FALSE(app.garageMenu().hide_interface);

    // The power bench: its item opens it, the garage keys wait, FERMER closes.
    app.garageMenu() = GarageMenuState{7, 4, false, {}};
    tap(app, Key::Enter);
    ASSERT_TRUE(app.popups().power_bench);
    tap(app, Key::Down);
    EXPECT_EQ(app.garageMenu().selection, 4);
    click(app, 850 + 89, 599 + 17);
    EXPECT_FALSE(app.popups().power_bench);
    tap(app, Key::Enter);
    tap(app, Key::Escape);  // Escape closes it and stays in the garage
    EXPECT_FALSE(app.popups().power_bench);
    EXPECT_EQ(app.screen(), Screen::Garage);

    // The engine stops when the garage is left; the sound item opens its pop-up.
    tap(app, Key::G);
    app.garageMenu() = GarageMenuState{1, 4, false, {}};
    tap(app, Key::Enter);
    EXPECT_TRUE(app.popups().sound);
    tap(app, Key::Escape);
    tap(app, Key::Escape);
    tap(app, Key::Escape);
    EXPECT_EQ(app.screen(), Screen::Menu);
    EXPECT_FALSE(app.garageEngine().running);
}

TEST_F(ShowroomGarage, FunctionKeysOpenTheEditors)
{
    auto owner = makeApp();
    App& app = *owner;
    click(app, 89 + 200, 477 + 26);
    tap(app, Key::F3);
    EXPECT_EQ(app.screen(), Screen::Customization);
    EXPECT_EQ(app.customization().group, 2);
    EXPECT_TRUE(app.customization().opened_from_garage);
    // The group opens with its list, the whole screen: one Escape goes
    // back to the garage.
    EXPECT_TRUE(app.customization().picker_open);
    tap(app, Key::Escape);
    ASSERT_EQ(app.screen(), Screen::Garage);
    tap(app, Key::F11);
    EXPECT_EQ(app.screen(), Screen::SavedConfigurations);
    tap(app, Key::Escape);
    ASSERT_EQ(app.screen(), Screen::Garage);
    app.garageMenu() = GarageMenuState{7, 3, false, {}};
    tap(app, Key::Enter);
    EXPECT_EQ(app.screen(), Screen::Transmission);
    tap(app, Key::Escape);
    ASSERT_EQ(app.screen(), Screen::Garage);
    tap(app, Key::F9);
    EXPECT_EQ(app.screen(), Screen::Suspension);
}

// A car file damaged or gone: the showroom still opens, shows the factory
// build, says why, and no file is touched.
TEST_F(ShowroomGarage, DamagedAndMissingCarFilesShowTheFactoryBuild)
{
    {
        auto first = makeApp();
        first->addCarToGarage(2);
        first->addCarToGarage(3);
    }
    const std::string noise(300, '\x9b');
    writeFile(carFile(2), noise);
    fs::remove(carFile(3));

    auto owner = makeApp();
    App& app = *owner;
    ASSERT_EQ(app.inventory().cars, (std::vector<std::int32_t>{0, 2, 3}));
    app.openShowroom(false);
    ASSERT_EQ(app.screen(), Screen::Showroom);
    app.stepFrame(kFrame);
    EXPECT_FALSE(app.statusLine().empty());
    EXPECT_EQ(app.previewBuildOf(2), makeFactoryBuild(2));
    EXPECT_EQ(app.statusLine().text(), "Identité manquante ou incorrecte dans la sauvegarde de cette voiture.");
    EXPECT_EQ(app.previewBuildOf(3), makeFactoryBuild(3));
    EXPECT_EQ(app.statusLine().text(), "Sauvegarde de cette voiture introuvable : préparation d'usine affichée.");

    // Using the damaged car is refused with the reason; nothing is lost.
    while (app.showroom().selected != 2) tap(app, Key::Right);
    tap(app, Key::Enter);
    EXPECT_EQ(app.screen(), Screen::Showroom);
    EXPECT_EQ(app.statusLine().text(), "Identité manquante ou incorrecte dans la sauvegarde de cette voiture.");
    EXPECT_EQ(readFile(carFile(2)), noise);
    EXPECT_EQ(app.inventory().cars, (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(catalogueIndexOf(app.activeBuild()), 0);
}
