// How the screens speak and move: messages coloured by what they report and
// cleared when what they spoke of is gone, hints only for keys that work,
// counts in French, the workshop reached from the garage, the garage's
// lists left in one step, and the small faults around them.
#include "app/app.h"
#include "render/item_support.h"
#include "render/sprite_tables.h"
#include "render/ui_tables.h"
#include "screens/customization_lists.h"
#include "screens/french_count.h"
#include "screens/showroom_list.h"
#include "screens/tuning_model.h"
#include "storage/build_file.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace korvane;
using namespace korvane::test;

namespace {

// Compares all four channels one by one, so two colours that differ only in alpha count as
// different.
bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The generated sprite tables for the length of a test, then the empty ones
// again (other tests of the binary expect none).
class GeneratedTables {
public:
    // Loads the generated tables from the assets folder under the build directory. A failed load
    // is only an EXPECT here, so each test that needs the tables must also ASSERT on loaded()
    // before going on.
    GeneratedTables()
    {
        std::string error;
        loaded_ = loadSpriteTables(std::string(KORVANE_BUILD_DIR) + "/assets", error);
        EXPECT_TRUE(loaded_) << error;
    }
    // The object lives on the test's stack, so this runs even when an ASSERT in the test body
    // returns early. The tables are never left installed for later tests.
    ~GeneratedTables() { installSpriteTables(SpriteTables{}); }
    bool loaded() const { return loaded_; }

private:
    // Stays false unless loadSpriteTables reported success in the constructor.
    bool loaded_ = false;
};

// Each test gets a fresh temporary data folder and a headless app that records every text and
// button it draws into log.
class ScreenFlow : public testing::Test {
protected:
    void SetUp() override
    {
        app = headlessApp(data.str());
        app->setDrawLog(&log);
        // Many tests below depend on this: they remove, load or light the active car, which only
        // works while the new folder owns it.
        ASSERT_TRUE(app->activeCarOwned());
    }
    // Members are destroyed in reverse order, so log goes before app. Detaching it here keeps the
    // app from holding a dangling log while it is destroyed.
    void TearDown() override { app->setDrawLog(nullptr); }

    // One empty frame with the log holding what it drew.
    void drawn()
    {
        // Clearing first leaves only this frame's draws in the log. Without it, texts from earlier
        // frames would still satisfy hasText and buttonsLabelled.
        log.clear();
        idle(*app);
    }
    const DrawnText* textStartingWith(std::string_view start) const
    {
        // rfind(start, 0) == 0 is a prefix test, and the first matching text in draw order is
        // returned, or null when none matches.
        for (const DrawnText& t : log.texts)
            if (t.text.rfind(start, 0) == 0) return &t;
        return nullptr;
    }
    bool hasText(std::string_view text) const
    {
        // Whole-text equality, unlike textStartingWith, so "G : DÉMARRER" does not match "G :
        // DÉMARRER | Z : GAZ".
        return std::any_of(log.texts.begin(), log.texts.end(), [&](const DrawnText& t) { return t.text == text; });
    }
    int buttonsLabelled(std::string_view label) const
    {
        // Counts exact label matches, so "VOITURES" and "VOITURES [B]" are counted apart. This is
        // what lets tests see a key hint vanish from a label.
        return int(std::count_if(log.buttons.begin(), log.buttons.end(),
                                 [&](const DrawnButton& b) { return b.label == label; }));
    }
    const DrawnButton* button(std::string_view label) const
    {
        for (const DrawnButton& b : log.buttons)
            if (b.label == label) return &b;
        return nullptr;
    }
    // Draws a fresh frame first so the rectangle is where the button sits now, then clicks its
    // centre. If the label is missing, the test fails and the helper returns without clicking.
    void clickButton(std::string_view label)
    {
        drawn();
        const DrawnButton* b = button(label);
        ASSERT_NE(b, nullptr) << label;
        const Rect r = b->rect;
        click(*app, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Resets the garage menu to its default page and selection, so loops that come back to the
    // garage start from the same entry each time.
    void garage()
    {
        app->setScreen(Screen::Garage);
        app->garageMenu() = GarageMenuState{};
    }
    // Each row goes through addCarToGarage, the same path the showroom uses.
    void ownAlso(std::initializer_list<int> rows)
    {
        for (int row : rows) app->addCarToGarage(row);
    }

    // Declared before app, so the app is destroyed before the temporary folder is removed.
    TempDir data;
    std::unique_ptr<App> app;
    DrawLog log;
};

} // namespace

// ---- Messages by tone ----------------------------------------------------------

TEST(StatusTone, GreenForSuccessOrangeForFailurePlainOtherwise)
{
    // Success and failure replace the base colour passed in. Neutral returns that base colour as
    // it came.
    EXPECT_TRUE(sameColour(statusToneColour(StatusTone::Success, kWhite), kAccent));
    EXPECT_TRUE(sameColour(statusToneColour(StatusTone::Failure, kWhite), kOrange));
    EXPECT_TRUE(sameColour(statusToneColour(StatusTone::Neutral, kSecondaryText), kSecondaryText));
}

// Each case runs in its own folder and app so no case sees another's cars or files. It checks the
// message's start and tone, then that one idle frame draws it in that tone's colour on whatever
// screen the action left.
TEST_F(ScreenFlow, EachMessageCarriesItsToneAndEveryScreenDrawsIt)
{
    struct Case {
        const char* what;
        std::function<void(App&)> act;
        const char* starts;
        StatusTone tone;
    };
    const std::vector<Case> cases{
        {"garage full on loading", [](App& a) {
             // Writes configuration 1 as a model-150 build before filling the garage. The first
             // car plus seven rows (4, 8 … 28) make eight, so loading it is refused.
             writeFile(StorageRoot{a.options().dataDir}.carsFolder() + "/car-1.ini", writeBuildText(makeFactoryBuild(150)));
             for (int i = 1; i < 8; ++i) a.addCarToGarage(i * 4);
             a.setScreen(Screen::Garage);
             a.openSavedConfigurations();
             // selected holds a configuration number, not a card index, so 1 picks the file
             // car-1.ini written above.
             a.savedConfigurations().selected = 1;
             a.loadConfiguration();
         }, "Garage plein", StatusTone::Failure},
        {"configuration saved", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSavedConfigurations();
             a.saveConfiguration(false);
         }, "VOITURE ENREGISTRÉE", StatusTone::Success},
        {"car already owned", [](App& a) {
             a.setScreen(Screen::Showroom);
             // Adding the active car's own catalogue row is what triggers the already-owned
             // refusal.
             a.addCarToGarage(catalogueIndexOf(a.activeBuild()));
         }, "Cette voiture est déjà", StatusTone::Failure},
        {"car added", [](App& a) {
             a.setScreen(Screen::Showroom);
             a.addCarToGarage(40);
         }, "VOITURE AJOUTÉE AU GARAGE", StatusTone::Success},
        {"headlights from the garage menu", [](App& a) {
             a.setScreen(Screen::Garage);
             // The garage menu entry at page 5, selection 3 is the one whose activation reports
             // the headlights switched on.
             a.garageMenu().page = 5;
             a.garageMenu().selection = 3;
             a.garageActivate();
         }, "PHARES ALLUMÉS", StatusTone::Success},
        {"kit without art for the car", [](App& a) {
             a.openCustomization();
             a.openCosmeticSlot(4);
             // Same slot and entry that another test in this file expects to have no art for the
             // first car, so equipping it fails.
             a.customization().selection = 104001;
             a.equipCustomizationSelection();
         }, "Pièce sans variante", StatusTone::Failure},
        {"equipped", [](App& a) {
             a.openCustomization();
             a.openCosmeticSlot(0);
             a.customization().selection = 100003;
             a.equipCustomizationSelection();
         }, "ÉQUIPEMENT ENREGISTRÉ", StatusTone::Success},
        {"transmission saved", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openTransmission();
             a.saveTransmission();
         }, "Transmission enregistrée.", StatusTone::Success},
        {"suspension saved", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSuspension();
             a.saveSuspension();
         }, "Suspension enregistrée.", StatusTone::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir fresh;
        auto one = headlessApp(fresh.str());
        DrawLog drawnLog;
        one->setDrawLog(&drawnLog);
        c.act(*one);
        // An ASSERT so that a wrong message stops the case before the colour check, which matches
        // by the message's start.
        ASSERT_EQ(one->statusLine().text().rfind(c.starts, 0), 0u) << one->statusLine().text();
        EXPECT_EQ(one->statusLine().tone(), c.tone);
        drawnLog.clear();
        idle(*one);
        const auto it = std::find_if(drawnLog.texts.begin(), drawnLog.texts.end(), [&](const DrawnText& t) {
            // A drawn text matches when its first 12 bytes begin the status line, e.g. "VOITURE
            // ENRE" for "VOITURE ENREGISTRÉE". A screen that draws the message shortened still
            // matches, and texts under 12 bytes are skipped so short labels never match by chance.
            return t.text.size() >= 12 && one->statusLine().text().rfind(t.text.substr(0, 12), 0) == 0;
        });
        ASSERT_NE(it, drawnLog.texts.end()) << screenName(one->screen());
        // Only two colours are expected because every case above is a success or a failure, none
        // neutral.
        EXPECT_TRUE(sameColour(it->colour, c.tone == StatusTone::Success ? kAccent : kOrange))
            << screenName(one->screen()) << " " << int(it->colour.r) << "," << int(it->colour.g);
        // drawnLog is declared after one and dies first at the end of the iteration, so the app
        // must drop the pointer before then.
        one->setDrawLog(nullptr);
    }
}

TEST_F(ScreenFlow, EmptyGarageRefusalsSayWhyInOrange)
{
    TempDir fresh;
    auto empty = headlessApp(fresh.str());
    // A fresh folder owns its first car: take it out.
    empty->setScreen(Screen::Showroom);
    // Removes the car the new folder started with, leaving the garage empty for the refusals
    // below.
    empty->removeCarFromGarage(catalogueIndexOf(empty->activeBuild()));
    ASSERT_FALSE(empty->activeCarOwned());
    // With no owned car, starting free drive must be refused, and the message carries the failure
    // tone.
    empty->startFreeDrive();
    EXPECT_EQ(empty->statusLine().tone(), StatusTone::Failure);
    empty->setScreen(Screen::Garage);
    empty->garageMenu() = GarageMenuState{};
    // A default GarageMenuState selects the style entry, so activating it with no car gives the
    // refusal.
    empty->garageActivate();  // "STYLE" with no car
    EXPECT_EQ(empty->statusLine().text(), "Choisissez une voiture dans le showroom pour la personnaliser.");
    EXPECT_EQ(empty->statusLine().tone(), StatusTone::Failure);
}

// ---- French counts -------------------------------------------------------------

TEST(FrenchCount, SingularBelowTwo)
{
    // Zero and one both take the singular. The plural starts at two.
    EXPECT_EQ(frenchCount(0, "voiture", "voitures"), "0 voiture");
    EXPECT_EQ(frenchCount(1, "voiture", "voitures"), "1 voiture");
    EXPECT_EQ(frenchCount(2, "voiture", "voitures"), "2 voitures");
    EXPECT_EQ(frenchCount(13, "pièce", "pièces"), "13 pièces");
    EXPECT_EQ(frenchCount(1, "rapport", "rapports"), "1 rapport");
}

TEST_F(ScreenFlow, CountsOnScreenAgreeWithTheirNumber)
{
    garage();
    app->openSavedConfigurations();
    drawn();
    // The header reads page, page count, then the configuration count, with two spaces around the
    // bar.
    EXPECT_TRUE(hasText("1 / 1  |  0 voiture"));
    // Each saveConfiguration(false) adds a new file, so the count goes 0, 1, 2, and the noun turns
    // plural only at 2.
    app->saveConfiguration(false);
    drawn();
    EXPECT_TRUE(hasText("1 / 1  |  1 voiture"));
    app->saveConfiguration(false);
    drawn();
    EXPECT_TRUE(hasText("1 / 1  |  2 voitures"));

    // A one-gear box on the card, and a one-entry list in the picker.
    app->mutableActiveBuild().gear_count = 1;
    // With gear_count set to one, the card's summary must use the singular "rapport", not
    // "rapports".
    app->saveConfiguration(true);
    drawn();
    EXPECT_TRUE(std::any_of(log.texts.begin(), log.texts.end(), [](const DrawnText& t) {
        return t.text.find(" HP | 1 rapport | ") != std::string::npos;
    }));
    app->openCustomization();
    app->openCosmeticSlot(4);
    // The search narrows slot 4's list to a single entry, so the picker's count reads "1 pièce".
    app->customization().search = "delete";
    drawn();
    EXPECT_TRUE(hasText("1 / 1 | 1 pièce"));
}

// ---- Messages cleared when their moment is over ---------------------------------

TEST_F(ScreenFlow, MessagesGoWithTheCarListOrQuestionTheySpokeOf)
{
    ownAlso({40});
    app->openWorkshop();
    app->openCosmeticSlot(4);
    app->customization().selection = 104001;  // no art for this car
    app->equipCustomizationSelection();
    ASSERT_EQ(app->statusLine().text(), "Pièce sans variante pour cette voiture.");
    // Escape closes the list but keeps the message, since it still concerns the current car.
    // Moving to the next car is what clears it.
    press(*app, Key::Escape);  // the list closes; the message may stay for its car
    clickButton("VOITURE >");
    EXPECT_EQ(app->statusLine().text(), "");

    // Another list.
    app->openCosmeticSlot(4);
    app->customization().selection = 104001;
    app->equipCustomizationSelection();
    ASSERT_FALSE(app->statusLine().empty());
    // Tab leaves this list, and a message about its entry goes with it.
    press(*app, Key::Tab);
    EXPECT_TRUE(app->statusLine().empty());

    // A new display question.
    app->openSettingsLayer();
    app->requestDisplayChange();
    ASSERT_TRUE(app->confirmationPending());
    // Escape on the pending display question restores the old settings and says so.
    press(*app, Key::Escape);
    ASSERT_EQ(app->statusLine().text(), "Réglages précédents restaurés.");
    // A new question must not keep the previous answer's message on screen beside it.
    app->requestDisplayChange();
    ASSERT_TRUE(app->confirmationPending());
    EXPECT_TRUE(app->statusLine().empty());
}

TEST_F(ScreenFlow, TheGarageOpensWithoutTheListsMessageByButtonOrEscape)
{
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "< RETOUR" : "Escape");
        garage();
        app->openCosmeticSlot(0);
        // The fourth entry of slot 0's full, unfiltered list. This relies on that list holding at
        // least four entries.
        app->customization().selection = slotEntries(0, "", false)[3];
        app->equipCustomizationSelection();
        ASSERT_EQ(app->statusLine().text(), "ÉQUIPEMENT ENREGISTRÉ");
        // Both ways out of a list opened from the garage must land on the garage with the equip
        // message cleared.
        if (byButton) clickButton("< RETOUR");
        else press(*app, Key::Escape);
        EXPECT_EQ(app->screen(), Screen::Garage);
        EXPECT_TRUE(app->statusLine().empty());
    }
}

// ---- Hints only for keys that work ----------------------------------------------

TEST(GarageEngineLine, NamesOnlyTheKeysThatWork)
{
    struct Row {
        bool running;
        double rpm;
        bool limiter;
        bool startKey;
        bool throttleKey;
        const char* line;
    };
    // Each part of the line appears only when its key or state applies. 3199.6 shows as 3200, so
    // the rpm is rounded rather than cut.
    for (const Row& r : {
             Row{false, 0, false, true, true, "G : DÉMARRER | Z : GAZ"},
             Row{false, 0, false, true, false, "G : DÉMARRER"},
             Row{false, 0, false, false, false, ""},
             Row{true, 3199.6, false, true, true, "G : COUPER | Z : GAZ | 3200 RPM"},
             Row{true, 7000, true, true, true, "G : COUPER | Z : GAZ | 7000 RPM | RUPTEUR"},
             Row{true, 900, false, true, false, "G : COUPER | 900 RPM"},
             Row{true, 900, false, false, false, "900 RPM"},
         }) {
        EXPECT_EQ(garageEngineLine(r.running, r.rpm, r.limiter, r.startKey, r.throttleKey), r.line);
    }
}

TEST_F(ScreenFlow, AnOpenListCutsTheThrottleSoItsHintGoes)
{
    app->openWorkshop();
    drawn();
    EXPECT_TRUE(hasText("G : DÉMARRER | Z : GAZ"));
    EXPECT_EQ(buttonsLabelled("VOITURES [B]"), 1);
    // F1 opens the engine list in the workshop. With it open, Z and B do nothing, so their hints
    // must leave the line and the button.
    press(*app, Key::F1);  // a list: Z and B do nothing now
    ASSERT_TRUE(app->customization().picker_open);
    drawn();
    EXPECT_TRUE(hasText("G : DÉMARRER"));
    EXPECT_FALSE(hasText("G : DÉMARRER | Z : GAZ"));
    EXPECT_EQ(buttonsLabelled("VOITURES [B]"), 0);
    EXPECT_EQ(buttonsLabelled("VOITURES"), 1);
    // The hint follows the key: Z held with the list open leaves the revs.
    press(*app, Key::G);
    ASSERT_TRUE(app->garageEngine().running);
    const double idleRpm = app->garageEngine().rpm;
    // Z is held over ten frames, not pressed once, so a throttle that answered while the list is
    // open would have raised the revs.
    app->input().beginFrame();
    app->input().keyEvent(int(Key::Z), true, false);
    for (int i = 0; i < 10; ++i) app->stepFrame(kFrame);
    app->input().keyEvent(int(Key::Z), false, false);
    // An exact comparison: the idle rpm is expected to stay the same value, not merely close, when
    // the throttle is cut.
    EXPECT_DOUBLE_EQ(app->garageEngine().rpm, idleRpm);
}

// ---- The workshop from the garage ------------------------------------------------

TEST_F(ScreenFlow, TheGarageReachesTheWholeWorkshopAndItLeadsBack)
{
    struct Way {
        const char* name;
        std::function<void(App&)> open;
    };
    const std::vector<Way> ways{
        {"menu entry", [](App& a) {
             // Works only while the garage menu shows page 0, which the loop sets before calling
             // open.
             a.garageMenu().selection = 4;  // "ATELIER COMPLET"
             press(a, Key::Enter);
         }},
        {"key P", [](App& a) { press(a, Key::P); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        garage();
        // Both ways in start from the same page, so the menu entry's selection index points at the
        // workshop.
        app->garageMenu().page = 0;
        way.open(*app);
        ASSERT_EQ(app->screen(), Screen::Customization);
        EXPECT_FALSE(app->customization().opened_from_garage);  // not locked to one list
        // This flag makes Escape return to the garage. It is cleared again when the workshop is
        // left.
        EXPECT_TRUE(app->customization().workshop_from_garage);
        drawn();
        // Each label exactly once: the whole workshop bar, not the one-list bar a garage list
        // shows.
        for (const char* label : {"PRÉPA MAX", "BASE", "ROUTE", "STYLE F7", "SUSPENSION F9", "BOÎTE / PONT", "BANC",
                                  "SONS", "F1 MOTEUR", "F6 PIÈCES", "< RETOUR"})
            EXPECT_EQ(buttonsLabelled(label), 1) << label;
        // Every list is open to it: a slot list with its arrows, any group.
        press(*app, Key::F7);
        ASSERT_EQ(app->customization().list_kind, ListKind::CosmeticSlot);
        drawn();
        // Two arrows step the slot and two step the page, four in all.
        EXPECT_EQ(buttonsLabelled("<") + buttonsLabelled(">"), 4);  // slot arrows and page arrows
        // F5 opens group 4 even though the workshop was entered from the garage. Any group is open
        // from here.
        press(*app, Key::F5);
        EXPECT_EQ(app->customization().group, 4);
        // Escape closes the list, then goes back to the garage where it was.
        press(*app, Key::Escape);
        EXPECT_EQ(app->screen(), Screen::Customization);
        press(*app, Key::Escape);
        EXPECT_EQ(app->screen(), Screen::Garage);
        EXPECT_FALSE(app->customization().workshop_from_garage);
    }
    // "< RETOUR" leads back as well; from the menu's way in it leads to the menu.
    press(*app, Key::P);
    clickButton("< RETOUR");
    EXPECT_EQ(app->screen(), Screen::Garage);
    app->setScreen(Screen::Menu);
    // Entered from the menu, the workshop is not marked as from the garage, so Escape leads back
    // to the menu.
    app->openCustomization();
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Menu);
}

TEST_F(ScreenFlow, AGarageListHasOneWayBackAndNoDeadCards)
{
    garage();
    app->openCosmeticSlot(4);
    drawn();
    EXPECT_EQ(buttonsLabelled("< RETOUR"), 1);
    EXPECT_EQ(buttonsLabelled("PRÉPA MAX"), 0);
    EXPECT_EQ(buttonsLabelled("F1 MOTEUR"), 0);
    // Even with its picker shut by other means, the list comes back rather
    // than six group cards that open nothing.
    app->customization().picker_open = false;
    drawn();
    EXPECT_TRUE(app->customization().picker_open);
    EXPECT_EQ(app->customization().slot, 4);
    EXPECT_FALSE(hasText("MOTEUR ET ECU"));
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Garage);
}

// ---- Small faults -----------------------------------------------------------------

TEST_F(ScreenFlow, RemovalKeepsTheSelectedCarOnThePageShown)
{
    // Eight cars; the active one sorts last by name, on the second page.
    ownAlso({40, 41, 42, 43, 44, 45, 46});
    ASSERT_EQ(app->inventory().cars.size(), 8u);
    const std::vector<int> owned(app->inventory().cars.begin(), app->inventory().cars.end());
    // Names compare as strings, and a strict > keeps the first of any equal names. last is the
    // owned car whose name sorts last.
    int last = owned.front();
    for (int row : owned)
        if (vehicleRecord(row).name > vehicleRecord(last).name) last = row;
    ASSERT_TRUE(app->loadOwnedCar(last));
    app->openShowroom(false);
    int first = owned.front();
    for (int row : owned)
        if (vehicleRecord(row).name < vehicleRecord(first).name) first = row;
    // Removes the car whose name sorts first, so every later car moves up one place in the list.
    app->removeCarFromGarage(first);
    ASSERT_EQ(app->showroom().selected, last);
    const int position = showroomPositionOf(app->showroomList(), last);
    // The expected page comes from the car's new position: position p lies on page p /
    // kShowroomCardsPerPage.
    EXPECT_EQ(app->showroom().page, position / kShowroomCardsPerPage);
    EXPECT_EQ(app->showroom().page, 1);
    drawn();
    // A drawn frame runs the list's upkeep. The selection must survive it because it is on the
    // page shown.
    EXPECT_EQ(app->showroom().selected, last);  // the upkeep keeps it: it is on the page shown
}

TEST_F(ScreenFlow, LeavingTheGarageClosesItsPopups)
{
    struct Way {
        const char* name;
        std::function<void(App&)> leave;
        Screen to;
    };
    const std::vector<Way> ways{
        {"B", [](App& a) { press(a, Key::B); }, Screen::Showroom},
        {"another screen set", [](App& a) {
             a.setScreen(Screen::Menu);
             idle(a);
         }, Screen::Menu},
    };
    // Each way out is tried with each popup open, four runs in all, and both popup flags must be
    // false afterwards.
    for (const Way& way : ways) {
        for (const bool bench : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (bench ? " bench" : " sound"));
            garage();
            if (bench) app->popups().power_bench = true;
            else app->popups().sound = true;
            way.leave(*app);
            EXPECT_EQ(app->screen(), way.to);
            EXPECT_FALSE(app->popups().power_bench);
            EXPECT_FALSE(app->popups().sound);
        }
    }
    // So the showroom's Escape does its own work at once.
    garage();
    app->popups().power_bench = true;
    // B leaves for the showroom, closing the bench popup. The Escape that follows therefore goes
    // straight back to the garage instead of first closing a leftover popup.
    press(*app, Key::B);
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Garage);
}

TEST_F(ScreenFlow, SameNamedConfigurationsShowTheirNumbers)
{
    garage();
    app->openSavedConfigurations();
    // Two saves of the same car give two cards with the same name, told apart only by their number
    // labels.
    app->saveConfiguration(false);
    app->saveConfiguration(false);
    drawn();
    EXPECT_EQ(configurationNumberLabel(2), "N° 2");
    EXPECT_TRUE(hasText("N° 1"));
    EXPECT_TRUE(hasText("N° 2"));
}

TEST_F(ScreenFlow, KSaysSoWhenTheCarCannotShowItsLights)
{
    GeneratedTables tables;
    ASSERT_TRUE(tables.loaded());
    // Two models: one whose lights show, one with a front kit that has
    // lights of its own (the switch changes nothing drawn).
    VehicleBuild plain = app->activeBuild();
    // Empties slots 5 and 4 so no kit brings lights of its own and the switch shows on the body.
    plain.cosmetic[5] = 0;
    plain.cosmetic[4] = 0;
    ASSERT_TRUE(headlightSwitchShows(plain)) << "model " << plain.car;
    VehicleBuild kitted = plain;
    kitted.cosmetic[5] = 105007;
    EXPECT_FALSE(headlightSwitchShows(kitted));

    garage();
    // The first K lights the car quietly: no message, since the lights can be seen.
    press(*app, Key::K);
    EXPECT_TRUE(app->activeBuild().headlights);
    EXPECT_TRUE(app->statusLine().empty());
    // Fitting the kit in slot 5 means the switch no longer changes anything drawn.
    app->mutableActiveBuild().cosmetic[5] = 105007;
    press(*app, Key::K);
    EXPECT_FALSE(app->activeBuild().headlights);
    // The usual off message gets kUnseenHeadlightsText appended, because the change can't be seen
    // on this car.
    EXPECT_EQ(app->statusLine().text(), "PHARES ÉTEINTS" + std::string(kUnseenHeadlightsText));
}

TEST_F(ScreenFlow, TheFpsCounterCoversNoButton)
{
    SettingsRecord& s = app->settingsEditing();
    s.show_fps = true;
    // The edit only reaches settings() once the display change is requested and confirmed, the
    // same two steps the settings screen takes.
    app->requestDisplayChange();
    app->confirmDisplayChange();
    ASSERT_TRUE(app->settings().show_fps);
    ownAlso({40});
    struct Place {
        const char* name;
        std::function<void(App&)> go;
    };
    const std::vector<Place> places{
        {"menu", [](App& a) { a.setScreen(Screen::Menu); }},
        {"showroom", [](App& a) { a.openShowroom(true); }},
        {"showroom garage view", [](App& a) { a.openShowroom(false); }},
        {"garage", [](App& a) { a.setScreen(Screen::Garage); }},
        {"workshop", [](App& a) { a.openCustomization(); }},
        {"workshop list", [](App& a) {
             a.openCustomization();
             a.openCustomizationGroup(0, -1);
         }},
        {"garage list", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openCosmeticSlot(0);
         }},
        {"transmission", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openTransmission();
         }},
        {"suspension", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSuspension();
         }},
        {"posture", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openPosture();
         }},
        {"configurations", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSavedConfigurations();
         }},
        {"settings", [](App& a) {
             a.setScreen(Screen::Menu);
             a.openSettingsLayer();
         }},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        p.go(*app);
        drawn();
        const Rect f = app->fpsCounterRect();
        for (const DrawnButton& b : log.buttons) {
            const Rect r = b.rect;
            // Standard rectangle intersection with strict comparisons, so a counter that only
            // touches a button's edge does not count as covering it.
            const bool overlap = f.x < r.x + r.width && r.x < f.x + f.width && f.y < r.y + r.height && r.y < f.y + f.height;
            EXPECT_FALSE(overlap) << b.label;
        }
        // Closes the settings overlay so the next place starts without it on top.
        if (app->settingsOverlayOpen()) press(*app, Key::Escape);
    }
}

TEST_F(ScreenFlow, EveryButtonRowHasOneLabelSize)
{
    ownAlso({40});
    struct Place {
        const char* name;
        std::function<void(App&)> go;
    };
    const std::vector<Place> places{
        {"menu", [](App& a) { a.setScreen(Screen::Menu); }},
        {"showroom", [](App& a) { a.openShowroom(true); }},
        {"garage", [](App& a) { a.setScreen(Screen::Garage); }},
        {"workshop", [](App& a) { a.openCustomization(); }},
        {"engine list", [](App& a) {
             a.openCustomization();
             a.openCustomizationGroup(0, -1);
         }},
        {"rims", [](App& a) {
             a.openCustomization();
             a.openCustomizationGroup(1, -1);
         }},
        {"chassis", [](App& a) {
             a.openCustomization();
             a.openCustomizationGroup(4, -1);
         }},
        {"slot list", [](App& a) {
             a.openCustomization();
             a.openCosmeticSlot(1);
         }},
        {"garage list", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openCosmeticSlot(0);
         }},
        {"transmission", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openTransmission();
         }},
        {"suspension", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSuspension();
         }},
        {"posture", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openPosture();
         }},
        {"configurations", [](App& a) {
             a.setScreen(Screen::Garage);
             a.openSavedConfigurations();
         }},
        {"settings", [](App& a) {
             a.setScreen(Screen::Menu);
             a.openSettingsLayer();
         }},
        {"pause", [](App& a) {
             a.startFreeDrive();
             press(a, Key::Escape);
         }},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        p.go(*app);
        drawn();
        // A row: buttons of one height on one line. "<" and ">" arrows keep
        // the largest size their small boxes take.
        std::map<std::pair<int, int>, std::vector<const DrawnButton*>> rows;
        // Arrow and +/- buttons are left out because their small boxes keep their own label size.
        for (const DrawnButton& b : log.buttons)
            if (b.label != "<" && b.label != ">" && b.label != "-" && b.label != "+")
                rows[{int(b.rect.y), int(b.rect.height)}].push_back(&b);
        for (const auto& [key, row] : rows) {
            for (const DrawnButton* b : row)
                EXPECT_EQ(b->label_size, row.front()->label_size)
                    << b->label << " against " << row.front()->label << " at y " << key.first;
        }
        if (app->settingsOverlayOpen()) press(*app, Key::Escape);
        // The pause place leaves free drive running, so the test returns to the menu before the
        // next place.
        if (app->screen() == Screen::FreeDrive) app->setScreen(Screen::Menu);
    }
}

// ---- What the tuning screens show is what they keep -------------------------------

TEST_F(ScreenFlow, SlidersKeepTheFigureTheyShow)
{
    garage();
    app->openSuspension();
    // Ride height row 0: the slider (802, 183, 374, 10) over -60 .. 120.
    // 1175 lies at 119.52 mm by the slider's own hundredths.
    click(*app, 1175, 188);
    // 119.52 by the click is snapped to the shown whole millimetre, 120, so the stored value
    // equals the figure drawn.
    EXPECT_DOUBLE_EQ(app->suspensionCopy().ride_height_mm, 120.0);
    drawn();
    EXPECT_TRUE(hasText("+120 mm"));
    click(*app, 1000, 188);  // 35.29: whole millimetres again
    EXPECT_DOUBLE_EQ(app->suspensionCopy().ride_height_mm, 35.0);
    // The posture screen's rows follow the same rule.
    press(*app, Key::Escape);
    app->openPosture();
    click(*app, 300, 132 + 37 + 4);  // HAUTEUR: (96, 169, 322, 9)
    const double h = app->suspensionCopy().ride_height_mm;
    EXPECT_DOUBLE_EQ(h, std::round(h));
    // snapToShown rounds to the step, then clamps to the range. 0.4449 at step 0.01 rounds to
    // 0.44, and 130 is clamped to 120.
    EXPECT_DOUBLE_EQ(snapToShown(119.52, 1, -60, 120), 120);
    EXPECT_DOUBLE_EQ(snapToShown(0.4449, 0.01, 0.4, 3), 0.44);
    EXPECT_DOUBLE_EQ(snapToShown(130, 1, -60, 120), 120);
}

TEST_F(ScreenFlow, ThePresetLitIsTheGearboxTheFileHolds)
{
    struct Case {
        const char* what;
        int preset;
        int gears;
        int lit;
    };
    for (const Case& c : {Case{"preset 9 over a 4-gear box", 9, 4, -1}, Case{"preset 0 over 4 gears", 0, 4, -1},
                          Case{"preset 3 as it is", 3, -1, 3}, Case{"custom", -1, 6, -1}}) {
        SCOPED_TRACE(c.what);
        VehicleBuild b = app->activeBuild();
        // Only a valid preset index is applied. -1 stands for a custom box and is stored as it is.
        if (c.preset >= 0 && c.preset < kGearboxPresetCount) applyGearboxPreset(b, c.preset);
        b.gearbox_preset = c.preset;
        // Changing the gear count after applying the preset leaves a file whose preset no longer
        // matches its box, so none should show as lit.
        if (c.gears > 0) b.gear_count = c.gears;
        // Through the car file and the profile, as the game writes them.
        std::string error;
        ASSERT_TRUE(saveCarFile(StorageRoot{data.str()}.vehiclesFolder(), b, error)) << error;
        writeFile(StorageRoot{data.str()}.profilePath(), writeBuildText(b));
        // A new app reads the car file and profile from disk, so the lit preset comes from what
        // was written, not from memory.
        auto loaded = headlessApp(data.str());
        EXPECT_EQ(shownGearboxPreset(loaded->activeBuild()), c.lit);
        DrawLog drawnLog;
        loaded->setDrawLog(&drawnLog);
        loaded->setScreen(Screen::Garage);
        loaded->openTransmission();
        idle(*loaded);
        int lit = -1;
        // A later j overwrites lit, so this finds the last primary preset button. The expectation
        // is that at most one preset is lit.
        for (int j = 0; j < kGearboxPresetCount; ++j)
            for (const DrawnButton& button : drawnLog.buttons)
                if (button.label == gearboxPresetLabel(j) && button.primary) lit = j;
        EXPECT_EQ(lit, c.lit);
        loaded->setDrawLog(nullptr);
    }
}

// ---- Cards that say what they hold --------------------------------------------------

TEST_F(ScreenFlow, IncompatibleEntriesAreMarkedOnTheirCards)
{
    GeneratedTables tables;
    ASSERT_TRUE(tables.loaded());
    // The 1969 Subaru R-2 has art for one kit of twelve (the delete kit
    // always fits).
    int subaru = -1;
    // Finds the catalogue row by its exact name. If none matches, subaru stays -1 and the ASSERT
    // below stops the test.
    for (int i = 0; i < kVehicleCount; ++i)
        if (vehicleRecord(i).name == std::string_view("1969 Subaru R-2")) subaru = i;
    ASSERT_GE(subaru, 0);
    ownAlso({subaru});
    ASSERT_TRUE(app->loadOwnedCar(subaru));
    app->openCustomization();
    app->openCosmeticSlot(4);
    const std::vector<int> kits = app->customizationEntries();
    int refused = 0, marked = 0;
    for (int id : kits)
        if (id != 0 && entryRefused(app->activeBuild(), ListKind::CosmeticSlot, 4, -1, id)) ++refused;
    EXPECT_EQ(refused, 11);
    for (int page = 0; page < pickerPageCount(kits.size()); ++page) {
        app->customization().page = page;
        // Selecting the first card of each page moves the view there before drawing. The marks are
        // then counted page by page and summed.
        app->customization().selection = kits[std::size_t(page * kPickerCardsPerPage)];
        drawn();
        marked += int(std::count_if(log.texts.begin(), log.texts.end(),
                                    [](const DrawnText& t) { return t.text == "INCOMPATIBLE"; }));
    }
    // Every refused entry must carry exactly one "INCOMPATIBLE" mark across the pages: eleven
    // refused, eleven marked.
    EXPECT_EQ(marked, 11);
}

// ---- Part icons -----------------------------------------------------------------------

TEST(PartIcons, EveryKindOfPartShowsItsOwnPicture)
{
    // Each channel without a table of its own has its own common icon.
    struct Channel {
        PartSlot slot;
        CommonPartIcon icon;
    };
    std::set<int> seen;
    for (const Channel& c : {Channel{PartSlot::Fuel, CommonPartIcon::Fuel},
                             Channel{PartSlot::BatteryCooling, CommonPartIcon::Battery},
                             Channel{PartSlot::Electrical, CommonPartIcon::ElectricSystem},
                             Channel{PartSlot::MotorComponents, CommonPartIcon::ElectricMotor},
                             Channel{PartSlot::Overcharge, CommonPartIcon::Overboost},
                             Channel{PartSlot::Gearbox, CommonPartIcon::Gearbox},
                             Channel{PartSlot::Clutch, CommonPartIcon::Clutch},
                             Channel{PartSlot::Brakes, CommonPartIcon::Brakes},
                             Channel{PartSlot::Differential, CommonPartIcon::Differential}}) {
        const std::vector<int> list = partEntries(int(c.slot), "", false);
        // At least two entries, so the check shows a whole channel sharing one icon, not a single
        // part that happens to match.
        ASSERT_GE(list.size(), 2u) << int(c.slot);
        for (int id : list) {
            const PartIconChoice icon = partIconFor(int(c.slot), id);
            EXPECT_EQ(icon, (PartIconChoice{PartIconGroup::Common, int(c.icon)})) << id;
        }
        // insert's second member is false on a repeat, which catches two channels given the same
        // common icon.
        EXPECT_TRUE(seen.insert(int(c.icon)).second);
    }
    // None of the listed channels may fall back to the tool icon.
    EXPECT_EQ(seen.count(int(CommonPartIcon::Tool)), 0u);

    // Engines by layout: flat, rotary and electric their own, V engines the
    // family picture of their size, swap engines their family.
    struct Engine {
        int id;
        int icon;
        const char* what;
    };
    int subaru = -1;
    for (int i = 0; i < kVehicleCount; ++i)
        if (vehicleRecord(i).name == std::string_view("1969 Subaru R-2")) subaru = i;
    ASSERT_GE(subaru, 0);
    for (const Engine& e : {Engine{20005, kFlatEngineIcon, "F4 catalogue engine"},
                            Engine{20050, kFlatEngineIcon, "F6 catalogue engine"},
                            Engine{20020, kRotaryEngineIcon, "Wankel"},
                            Engine{20000, kElectricEngineIcon, "electric"},
                            Engine{1510, kRotaryEngineIcon, "PC rotor"},
                            Engine{1512, kFlatEngineIcon, "PC flat-6"},
                            Engine{1515, kFlatEngineIcon, "PC flat-4"},
                            Engine{1002, 2, "2JZ swap"},
                            Engine{1009, 9, "FR9 swap"},
                            Engine{kOwnEngineFirstId + subaru, kFlatEngineIcon, "the R-2's own flat engine"}}) {
        EXPECT_EQ(partIconFor(int(PartSlot::Engine), e.id), (PartIconChoice{PartIconGroup::Engine, e.icon})) << e.what;
    }
    // Every choice names a row of its table.
    for (int channel = 0; channel < kPartSlotCount; ++channel)
        for (int id : partEntries(channel, "", false)) {
            // Each icon index must fall inside its group's table, for every entry of every
            // channel.
            const PartIconChoice icon = partIconFor(channel, id);
            EXPECT_GE(icon.index, 0);
            EXPECT_LT(icon.index, partIconCount(icon.group)) << channel << " " << id;
        }
}

// ---- Searches fold accents and case -------------------------------------------------------

TEST(FoldedSearch, ShowroomFindsTheSameCarsWithOrWithoutAccents)
{
    const std::vector<std::int32_t> owned;
    const auto find = [&](const std::string& text) {
        return buildShowroomList(ShowroomQuery{false, -1, 0, text}, owned);
    };
    const std::vector<int> accented = find("modèle");
    ASSERT_FALSE(accented.empty());
    // Upper case, lower case, and accents on either letter must all fold to the same list as the
    // accented lower-case query.
    for (const char* typed : {"modele", "MODELE", "Modèle", "MODÈLE", "modÉle"}) EXPECT_EQ(find(typed), accented) << typed;
}

TEST(FoldedSearch, PickersFindTheSameEntriesWithOrWithoutAccents)
{
    struct Case {
        const char* what;
        std::function<std::vector<int>(const std::string&)> list;
        std::string accented;
        std::string plain;
    };
    const std::vector<Case> cases{
        {"brakes", [](const std::string& s) { return slotEntries(8, s, false); }, "Étriers", "etriers"},
        {"liveries", [](const std::string& s) { return slotEntries(1, s, false); }, "Équipe", "EQUIPE"},
        {"exhausts", [](const std::string& s) { return partEntries(int(PartSlot::Exhaust), s, false); }, "latérale",
         "laterale"},
        {"brake parts", [](const std::string& s) { return partEntries(int(PartSlot::Brakes), s, false); }, "percés",
         "PERCES"},
        {"rims by class", [](const std::string& s) { return rimEntries(0, s, false); }, "drag", "DRÀG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> accented = c.list(c.accented);
        ASSERT_FALSE(accented.empty());
        EXPECT_EQ(c.list(c.plain), accented);
    }
}

// ---- Keys reach the garage's pop-ups ---------------------------------------------------------

TEST_F(ScreenFlow, TheSoundPopUpAnswersTheArrowsAndEnter)
{
    garage();
    app->popups().sound = true;
    idle(*app);
    // Focus stays hidden until a directional key is pressed. The first press shows it on the
    // popup's first main button.
    press(*app, Key::Down);  // the focus shows on the pop-up's first main button
    ASSERT_TRUE(app->focus().visible);
    // Walk by place to the ">" of "En accélération" (904, 261).
    const Rect target{904, 261, 43, 41};
    for (int step = 0; step < 20; ++step) {
        const FocusState& f = app->focus();
        ASSERT_GE(f.focused, 0);
        const Rect at = f.previous[std::size_t(f.focused)];
        const float dx = target.x - at.x, dy = target.y - at.y;
        if (dx == 0 && dy == 0) break;
        // A greedy walk: it steps along whichever axis has the larger distance, ties going
        // vertical, and gives up after 20 steps. The ASSERTs below then fail if the target was
        // never reached.
        press(*app, std::abs(dy) >= std::abs(dx) ? (dy > 0 ? Key::Down : Key::Up) : (dx > 0 ? Key::Right : Key::Left));
    }
    const FocusState& f = app->focus();
    ASSERT_EQ(f.previous[std::size_t(f.focused)].x, target.x);
    ASSERT_EQ(f.previous[std::size_t(f.focused)].y, target.y);
    const int before = app->activeBuild().sound_on;
    press(*app, Key::Enter);
    // Enter on that arrow changes the car's sound setting, which shows the key reached the popup
    // and not the garage behind it.
    EXPECT_NE(app->activeBuild().sound_on, before);
    press(*app, Key::Escape);
    EXPECT_FALSE(app->popups().sound);
    EXPECT_EQ(app->screen(), Screen::Garage);
}

TEST_F(ScreenFlow, KeysAreNamedOnlyWhileTheyWork)
{
    // The workshop's search takes F9, F11 and the keys of its field.
    app->openCustomization();
    app->openCosmeticSlot(0);
    drawn();
    EXPECT_EQ(buttonsLabelled("CONFIGURATIONS F11"), 1);
    EXPECT_EQ(buttonsLabelled("SUSPENSION F9"), 1);
    EXPECT_TRUE(hasText("Rechercher une pièce... (Ctrl+F)"));
    // Control+F focuses the search field, which then takes F9, F11 and the typed keys. Their hints
    // leave the buttons and the field's placeholder.
    press(*app, Key::F, Key::LeftControl);
    ASSERT_TRUE(app->customization().search_focus);
    drawn();
    EXPECT_EQ(buttonsLabelled("CONFIGURATIONS"), 1);
    EXPECT_EQ(buttonsLabelled("SUSPENSION"), 1);
    EXPECT_TRUE(hasText("Rechercher une pièce..."));
    // F9 would open the suspension screen, but while the search has focus it must not leave the
    // workshop.
    press(*app, Key::F9);  // and F9 indeed waits
    EXPECT_EQ(app->screen(), Screen::Customization);

    // The showroom's search takes Tab.
    app->openShowroom(true);
    drawn();
    EXPECT_EQ(buttonsLabelled("SHOWROOM [TAB]"), 1);
    press(*app, Key::F, Key::LeftControl);
    drawn();
    EXPECT_EQ(buttonsLabelled("SHOWROOM [TAB]"), 0);
    EXPECT_EQ(buttonsLabelled("SHOWROOM"), 1);
    // After the search hint is gone, Tab still leaves the garage view. The hint comes back once
    // the field no longer holds Tab.
    press(*app, Key::Tab);
    EXPECT_FALSE(app->showroom().garage_view);
}
