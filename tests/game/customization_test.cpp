// The customization screen driven headless: lists opening on the fitted
// entry, search, the equip flows and their refusals, double clicks, the two
// preparations, the garage's locked lists, rims per axle, keys, and a build
// that survives a restart and reaches the road.
#include "app/app.h"
#include "storage/build_file.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::headlessApp;
using korvane::test::kFrame;
using korvane::test::typeText;
namespace test = korvane::test;
namespace fs = std::filesystem;

namespace {

// A y value inside the card row, used to click cards.
constexpr float kCardMiddleY = 590;
// The x of card i's middle on a page: 38 + 202 · i + 96, so card 0 is at 134 and card 2 at 538.
float cardX(int i) { return 38 + 202.0f * i + 96; }

class Customization : public testing::Test {
protected:
    // Each test starts from a fresh temporary data folder with an owned active car and the
    // customization screen open.
    void SetUp() override
    {
        app = makeApp();
        ASSERT_TRUE(app->activeCarOwned());
        app->openCustomization();
        ASSERT_EQ(app->screen(), Screen::Customization);
    }

    // Builds a headless App over the same data folder, so calling it again after shutdown() acts
    // as a restart.
    std::unique_ptr<App> makeApp() { return headlessApp(data.str()); }

    void frame() { app->stepFrame(kFrame); }
    // Control takes precedence over shift when both are asked for.
    void press(Key key, bool control = false, bool shift = false)
    {
        if (control) test::press(*app, key, {Key::LeftControl});
        else if (shift) test::press(*app, key, {Key::LeftShift});
        else test::press(*app, key);
    }
    void type(const std::string& text) { typeText(*app, text); }
    void click(float x, float y) { test::click(*app, x, y); }

    CustomizationState& state() { return app->customization(); }
    const VehicleBuild& active() { return app->activeBuild(); }
    // The active car's save file: the vehicles folder, then the catalogue record id of the active
    // build, then ".ini".
    std::string carFilePath() const
    {
        return StorageRoot{data.str()}.vehiclesFolder() + "/" +
               std::string(vehicleRecord(catalogueIndexOf(app->activeBuild())).id) + ".ini";
    }
    // Reads the active car back from disk, so tests can tell what was saved apart from what only
    // changed in memory. A failed load reports its error text.
    VehicleBuild savedBuild()
    {
        VehicleBuild b;
        std::string error;
        EXPECT_TRUE(loadCarFile(StorageRoot{data.str()}.vehiclesFolder(), catalogueIndexOf(active()), b, error))
            << error;
        return b;
    }
    // Position of id in the list shown now.
    int indexOf(int id) { return entryIndex(app->customizationEntries(), id); }

    TempDir data;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(Customization, PaintListOpensOnThePageOfTheFittedPaint)
{
    const std::vector<int> paints = slotEntries(0, "", false);
    // Index 20 in the full paint list, so the picker must open on page 20 / kPickerCardsPerPage
    // rather than page 0.
    const int paint = paints[20];
    app->mutableActiveBuild().cosmetic[0] = paint;
    app->openCosmeticSlot(0);
    EXPECT_TRUE(state().picker_open);
    EXPECT_EQ(state().list_kind, ListKind::CosmeticSlot);
    EXPECT_EQ(state().group, kCosmeticListGroup);
    EXPECT_EQ(state().selection, paint);
    EXPECT_EQ(state().page, 20 / kPickerCardsPerPage);

    // A KELDORAVINE copy of the paint highlights its main row.
    app->mutableActiveBuild().cosmetic[0] = paint - 100000 + 600000;
    app->openCosmeticSlot(16);  // wraps to slot 0
    EXPECT_EQ(state().slot, 0);
    EXPECT_EQ(state().selection, paint);
    // The preview wears the highlighted paint; the car does not until equipped.
    state().selection = paints[3];
    EXPECT_EQ(app->customizationPreviewBuild().cosmetic[0], paints[3]);
    EXPECT_EQ(active().cosmetic[0], paint - 100000 + 600000);
}

TEST_F(Customization, SearchWithoutMatchShowsNothingAndCannotEquip)
{
    app->openCosmeticSlot(0);
    // Snapshots the build and its file, so the failed equip below can be shown to change neither.
    const VehicleBuild before = active();
    const std::string file = readFile(carFilePath());
    press(Key::F, true);  // Ctrl+F
    EXPECT_TRUE(state().search_focus);
    EXPECT_TRUE(state().replace_on_type);
    type("zzqx");
    EXPECT_EQ(state().search, "zzqx");
    // No entry matches, so the list is empty and the equip button below is disabled.
    EXPECT_TRUE(app->customizationEntries().empty());
    const EquipButton button = app->customizationEquipButton();
    EXPECT_EQ(button.label, "ÉQUIPER");
    EXPECT_FALSE(button.enabled);
    press(Key::Enter);  // ends search, equips nothing
    EXPECT_FALSE(state().search_focus);
    EXPECT_EQ(active(), before);
    EXPECT_EQ(readFile(carFilePath()), file);
    // Pressing Enter must not report a save, since nothing was equipped.
    EXPECT_NE(app->statusLine().text(), "ÉQUIPEMENT ENREGISTRÉ");
}

TEST_F(Customization, SearchKeysReplaceOnTypeBackspaceAndTheLimits)
{
    app->openCosmeticSlot(1);
    // The search field's position on screen.
    click(100, 89);  // the search field
    EXPECT_TRUE(state().search_focus);
    type("rouille");
    EXPECT_EQ(state().search, "rouille");
    // Typing resets to the first page and selects the first matching entry.
    EXPECT_EQ(state().page, 0);
    ASSERT_FALSE(app->customizationEntries().empty());
    EXPECT_EQ(state().selection, app->customizationEntries().front());
    press(Key::Backspace);
    EXPECT_EQ(state().search, "rouill");
    press(Key::A, true);  // Ctrl+A: the next key replaces the text
    EXPECT_TRUE(state().replace_on_type);
    type("c");
    EXPECT_EQ(state().search, "c");
    press(Key::A, true);
    press(Key::Backspace);
    EXPECT_EQ(state().search, "");

    // 40 bytes at most, whole characters; accented letters are typed as
    // they are (the lists fold them), control characters are not.
    type(std::string(45, 'a'));
    EXPECT_EQ(state().search.size(), kCustomizationSearchBytes);
    press(Key::A, true);
    // The literal is split so that "b" is not read as part of the \x7f hex escape. The tab and
    // \x7f are dropped, while the two bytes of "é" are kept.
    type("é\t\x7f" "b~");
    EXPECT_EQ(state().search, "éb~");
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(state().search, "é");
    press(Key::Backspace);  // both bytes of "é"
    EXPECT_EQ(state().search, "");
    // 39 + 2 bytes would exceed the limit, and a character is never split, so the whole "é" is
    // left out.
    type(std::string(39, 'a') + "é");  // 41 bytes: the "é" does not fit
    EXPECT_EQ(state().search, std::string(39, 'a'));
    // Other keys do nothing while searching: G leaves the engine off.
    press(Key::G);
    // G would start the garage engine (see RollCageAndEngineKeys) but is ignored while the search
    // field has focus.
    EXPECT_FALSE(app->garageEngine().running);
    press(Key::Escape);
    EXPECT_FALSE(state().picker_open);
    EXPECT_FALSE(state().search_focus);
}

TEST_F(Customization, EmptyEntryReadsRetirerAndEmptiesTheSlot)
{
    const int paint = slotEntries(0, "", false)[5];
    app->mutableActiveBuild().cosmetic[0] = paint;
    ASSERT_TRUE(app->saveActiveCar());
    // Opening the slot with the saved paint fitted shows ÉQUIPÉ for the highlighted entry.
    app->openCosmeticSlot(0);
    EXPECT_EQ(app->customizationEquipButton().label, "ÉQUIPÉ");
    // Home selects entry 0, the empty entry.
    press(Key::Home);
    EXPECT_EQ(state().selection, 0);
    const EquipButton button = app->customizationEquipButton();
    EXPECT_EQ(button.label, "RETIRER");
    EXPECT_TRUE(button.enabled);
    // Clicks the equip button, which now reads RETIRER; the slot is emptied in memory and on disk.
    click(1036 + 100, 668 + 18);
    EXPECT_EQ(active().cosmetic[0], 0);
    EXPECT_EQ(savedBuild().cosmetic[0], 0);
    EXPECT_EQ(app->statusLine().text(), "ÉQUIPEMENT ENREGISTRÉ");
}

TEST_F(Customization, DoubleClickEquipsOnlyWithinThreeTenths)
{
    app->openCosmeticSlot(0);
    // Page 1, so the cards clicked below are list[kPickerCardsPerPage + 2] and
    // list[kPickerCardsPerPage + 3].
    state().page = 1;
    const std::vector<int> list = app->customizationEntries();
    const int second = list[kPickerCardsPerPage + 2];
    const int third = list[kPickerCardsPerPage + 3];
    const int before = active().cosmetic[0];
    ASSERT_NE(before, second);

    // The first click only selects; the second click on the same card counts as a double click and
    // equips and saves it.
    click(cardX(2), kCardMiddleY);
    EXPECT_EQ(state().selection, second);
    EXPECT_EQ(active().cosmetic[0], before);
    click(cardX(2), kCardMiddleY);
    EXPECT_EQ(active().cosmetic[0], second);
    EXPECT_EQ(savedBuild().cosmetic[0], second);

    click(cardX(3), kCardMiddleY);
    // Moves the recorded first click 0.31 s into the past, just outside the 0.3 s window, so the
    // second click only selects.
    state().last_click_time -= 0.31;  // the second click comes too late
    click(cardX(3), kCardMiddleY);
    EXPECT_EQ(state().selection, third);
    EXPECT_EQ(active().cosmetic[0], second);
}

TEST_F(Customization, BaseTakesThePartsBackAndLeavesTheLooks)
{
    // Sets up a build that differs from stock in both looks and parts and saves it, so BASE has
    // both kinds to tell apart.
    VehicleBuild& b = app->mutableActiveBuild();
    b.cosmetic[0] = slotEntries(0, "", false)[7];
    b.cosmetic[2] = 102003;
    b.rim = 10105;
    b.rear_rim = 10110;
    b.roll_cage = true;
    b.sound_on = 3;
    b.bov = 2;
    ASSERT_TRUE(equipPart(b, 0, 1002));
    ASSERT_TRUE(equipPart(b, int(PartSlot::Turbo), 3001));
    ASSERT_TRUE(equipPart(b, int(PartSlot::Nos), 5002));
    ASSERT_TRUE(app->saveActiveCar());
    const VehicleBuild looks = active();

    click(198 + 72, 668 + 18);  // "BASE"
    // The catalogue's stock engine for the active car, which BASE must refit.
    const int stock = vehicleRecord(catalogueIndexOf(active())).stock_engine_id;
    EXPECT_EQ(active().partIn(PartSlot::Engine), stock);
    // Every slot past the engine is emptied.
    for (int s = 1; s < kPartSlotCount; ++s) EXPECT_EQ(active().part[std::size_t(s)], 0) << s;
    EXPECT_EQ(active().factory_engine_id, stock);
    EXPECT_TRUE(active().factory_initialized);
    // Sounds and blow-off are reset to -1, while paint, rims and the roll cage are kept.
    EXPECT_EQ(active().sound_on, -1);
    EXPECT_EQ(active().sound_off, -1);
    EXPECT_EQ(active().bov, -1);
    EXPECT_EQ(active().cosmetic, looks.cosmetic);
    EXPECT_EQ(active().rim, looks.rim);
    EXPECT_EQ(active().rear_rim, looks.rear_rim);
    EXPECT_TRUE(active().roll_cage);
    // The reset build is saved as well as applied.
    EXPECT_EQ(savedBuild(), active());
    EXPECT_EQ(app->statusLine().text(), "PIÈCES D'ORIGINE");
}

TEST_F(Customization, PrepaMaxIsTheStrongestBuildAndIsSaved)
{
    VehicleBuild expected = active();
    // The expected build comes from maxOutBuild on a copy of the active build, taken before the
    // click.
    maxOutBuild(expected);
    click(38 + 72, 668 + 18);  // "PRÉPA MAX"
    EXPECT_EQ(active(), expected);
    // (The file keeps each ratio to its printed digits.)
    EXPECT_EQ(writeBuildText(savedBuild()), writeBuildText(expected));
    // The live drivetrain is derived again from the new build.
    EXPECT_DOUBLE_EQ(app->drivetrain().peak_hp_boost, deriveDrivetrain(expected).peak_hp_boost);
    // The picker is left open on the engine list (group 0, channel 0), sorted descending, on page
    // 0.
    EXPECT_TRUE(state().picker_open);
    EXPECT_EQ(state().group, 0);
    EXPECT_EQ(state().channel, 0);
    EXPECT_TRUE(state().descending);
    EXPECT_EQ(state().page, 0);
    EXPECT_EQ(app->statusLine().text(), "PRÉPA MAX ENREGISTRÉE");
    // The descending list starts with the empty entry, then the strongest.
    const std::vector<int>& list = app->customizationEntries();
    EXPECT_EQ(list.front(), 0);
    // Right after the empty entry comes a level 5 part.
    EXPECT_EQ(partLevel(*partById(list[1])), 5);
}

TEST_F(Customization, EquippedEngineReachesTheRoadAndSurvivesARestart)
{
    const double stockHp = app->drivetrain().peak_hp_boost;
    // Channel -1 opens the group's default channel; for the engine group that is 0.
    app->openCustomizationGroup(0, -1);
    ASSERT_GE(indexOf(1002), 0);
    state().selection = 1002;  // 2JZ
    // The preview shows the gain before anything is equipped.
    EXPECT_GT(app->customizationPreviewSpec().peak_hp_boost, stockHp);
    press(Key::Enter);
    EXPECT_EQ(app->statusLine().text(), "ÉQUIPEMENT ENREGISTRÉ");
    EXPECT_EQ(active().partIn(PartSlot::Engine), 1002);
    const double hp = app->drivetrain().peak_hp_boost;
    EXPECT_GT(hp, stockHp);
    EXPECT_EQ(app->customizationEquipButton().label, "ÉQUIPÉ");

    // The ROUTE button on screen.
    click(1140 + 50, 73 + 16);  // "ROUTE": saved, then on the road after the frame
    EXPECT_EQ(app->screen(), Screen::FreeDrive);
    // Free drive runs with the same power the customization screen derived.
    EXPECT_DOUBLE_EQ(app->freeDrive().spec.peak_hp_boost, hp);

    const VehicleBuild build = active();
    // Shuts down and starts again over the same folder; the build and its power must come back
    // identical from disk.
    app->shutdown();
    app = makeApp();
    EXPECT_EQ(active(), build);
    EXPECT_DOUBLE_EQ(app->drivetrain().peak_hp_boost, hp);
}

TEST_F(Customization, RefusedPartAndUnwritableCarChangeNothingOrSaySo)
{
    // An electric engine: nitrous no longer fits.
    VehicleBuild& b = app->mutableActiveBuild();
    // Tries engines in catalogue order until the build becomes electric, then saves it, so nitrous
    // no longer fits.
    for (int id = kCatalogueEngineFirstId; id <= kCatalogueEngineLastId && !isElectricBuild(b); ++id) equipPart(b, 0, id);
    ASSERT_TRUE(isElectricBuild(b));
    ASSERT_TRUE(app->saveActiveCar());
    const VehicleBuild before = active();
    const std::string file = readFile(carFilePath());
    // Group 2 is the nitrous list (channel 5).
    app->openCustomizationGroup(2, -1);
    state().selection = 5002;
    // The refusal shows before Enter: the button is disabled for 5002.
    EXPECT_FALSE(app->customizationEquipButton().enabled);
    press(Key::Enter);
    // Enter on a refused part gives the compatibility message and changes neither memory nor the
    // file.
    EXPECT_EQ(app->statusLine().text(), "Pièce incompatible avec cette motorisation.");
    EXPECT_EQ(active(), before);
    EXPECT_EQ(readFile(carFilePath()), file);

    // A car file that cannot be written is never reported as saved.
    const std::string vehicles = StorageRoot{data.str()}.vehiclesFolder();
    fs::remove_all(vehicles);
    korvane::test::writeFile(vehicles, "not a folder");
    app->openCosmeticSlot(0);
    state().selection = slotEntries(0, "", false)[9];
    press(Key::Enter);
    EXPECT_NE(app->statusLine().text(), "ÉQUIPEMENT ENREGISTRÉ");
    // The failed save reports the storage error prefix instead of the success message.
    EXPECT_EQ(app->statusLine().text().rfind("Enregistrement du garage impossible", 0), 0u) << app->statusLine().text();
}

TEST_F(Customization, TyreSmokeFromTheGarageKeepsToTheTyres)
{
    app->setScreen(Screen::Garage);
    // Group 1 with channel 10 (tyres) opened from the garage locks the picker to that one list and
    // marks it as tyre smoke.
    app->openCustomizationGroup(1, 10);
    EXPECT_EQ(app->screen(), Screen::Customization);
    EXPECT_TRUE(state().opened_from_garage);
    EXPECT_TRUE(state().tyre_smoke);
    EXPECT_EQ(state().list_kind, ListKind::PerformancePart);
    EXPECT_EQ(state().channel, 10);
    // Tab and Shift+Tab both stay on channel 10, because the locked list has no other tab.
    press(Key::Tab);
    press(Key::Tab, false, true);
    EXPECT_EQ(state().list_kind, ListKind::PerformancePart);
    EXPECT_EQ(state().channel, 10);
    EXPECT_TRUE(state().picker_open);
    app->openCustomizationGroup(1, -1);  // the rims: refused
    // The engine group and the paint slot are refused as well, so the state below still shows the
    // tyre list.
    app->openCustomizationGroup(0, 0);
    app->openCosmeticSlot(0);
    // F1 would switch to the engine group; while locked it does nothing.
    press(Key::F1);
    EXPECT_EQ(state().list_kind, ListKind::PerformancePart);
    EXPECT_EQ(state().channel, 10);
    EXPECT_EQ(state().group, 1);
    press(Key::Escape);  // one Escape: the garage's list is the whole screen
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_FALSE(state().opened_from_garage);
}

TEST_F(Customization, GarageListsTabThroughTheirOwnTabsOnly)
{
    app->setScreen(Screen::Garage);
    app->openCustomizationGroup(4, -1);
    // Channel -1 gives group 4's default channel, 1.
    EXPECT_EQ(state().channel, 1);
    press(Key::Tab);
    // Tab walks the chassis tabs in order: 1, then 12, then 14.
    EXPECT_EQ(state().channel, 12);
    press(Key::Tab);
    EXPECT_EQ(state().channel, 14);
    press(Key::Tab);  // "BOÎTES" leads to another group: skipped
    EXPECT_EQ(state().channel, 1);
    EXPECT_EQ(state().group, 4);
    // Shift+Tab from channel 1 wraps back to 14, again skipping the tab that leaves the group.
    press(Key::Tab, false, true);
    EXPECT_EQ(state().channel, 14);
    // The RETOUR button on screen.
    click(837 + 90, 668 + 18);  // "< RETOUR"
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_FALSE(state().opened_from_garage);

    // A slot list from the garage: other slots and groups are refused.
    app->openCosmeticSlot(9);
    EXPECT_EQ(state().slot, 9);
    // Another slot, a group and Tab are all refused, so slot 9 stays open.
    app->openCosmeticSlot(10);
    app->openCustomizationGroup(0, -1);
    press(Key::Tab);
    EXPECT_EQ(state().list_kind, ListKind::CosmeticSlot);
    EXPECT_EQ(state().slot, 9);
}

TEST_F(Customization, TabStepsThroughGroupsAndSlotsWhenNotLocked)
{
    app->openCustomizationGroup(5, -1);
    // Unlocked, Tab moves from the last group tab (5) round to group 0.
    press(Key::Tab);
    EXPECT_EQ(state().group, 0);
    press(Key::Tab, false, true);
    EXPECT_EQ(state().group, 5);
    // F7 opens the slot list, and Shift+Tab from slot 0 wraps to the last slot, 15.
    press(Key::F7);  // the slot list
    EXPECT_EQ(state().list_kind, ListKind::CosmeticSlot);
    press(Key::Tab, false, true);
    EXPECT_EQ(state().slot, 15);
    // F2 switches to group 1, whose first tab is the rim list.
    press(Key::F2);  // wheels: the rim list
    EXPECT_EQ(state().list_kind, ListKind::Rim);
    EXPECT_EQ(state().group, 1);
}

TEST_F(Customization, RimAxleModesFitFrontRearOrBoth)
{
    VehicleBuild& b = app->mutableActiveBuild();
    b.rim = 10100;
    // rear_rim -1: both wheels share rim 10100, which the list opens on.
    b.rear_rim = -1;
    app->openCustomizationGroup(1, -1);
    ASSERT_EQ(state().list_kind, ListKind::Rim);
    EXPECT_EQ(state().selection, 10100);

    // The front-only mode button (mode 1); Right then picks the next rim.
    click(600 + 110 + 50, 113 + 14);  // "AVANT"
    EXPECT_EQ(state().rim_axle_mode, 1);
    press(Key::Right);
    const int front = state().selection;
    ASSERT_NE(front, 10100);
    // Only the front changes; the shared rim is kept on the rear.
    press(Key::Enter);
    EXPECT_EQ(active().rim, front);
    EXPECT_EQ(active().rear_rim, 10100);

    // Rear mode highlights the rear wheel's rim, 10100, not the new front rim.
    click(600 + 220 + 50, 113 + 14);  // "ARRIÈRE": the rear wheel's rim highlighted
    EXPECT_EQ(state().rim_axle_mode, 2);
    EXPECT_EQ(state().selection, 10100);
    press(Key::End);
    const int rear = state().selection;
    press(Key::Enter);
    EXPECT_EQ(active().rim, front);
    EXPECT_EQ(active().rear_rim, rear);

    // Mode 0 fits the selection to both axles and resets rear_rim to -1, on disk too.
    click(600 + 50, 113 + 14);  // "AV + AR"
    EXPECT_EQ(state().rim_axle_mode, 0);
    press(Key::Enter);
    EXPECT_EQ(active().rim, front);
    EXPECT_EQ(active().rear_rim, -1);
    EXPECT_EQ(savedBuild().rear_rim, -1);

    // Num4 picks rim class 4, and every listed rim must then be of that class.
    press(Key::Num4);  // class "DRAG"
    EXPECT_EQ(state().rim_class, 4);
    for (int id : app->customizationEntries()) EXPECT_EQ(rimClassOfRim(id), 4);
}

TEST_F(Customization, PickerKeysMoveTheSelectionAndThePages)
{
    app->openCustomizationGroup(0, -1);
    const std::vector<int> list = app->customizationEntries();
    // Home goes to list[0] on page 0; PageDown goes to the next page and selects its first entry,
    // list[6].
    press(Key::Home);
    EXPECT_EQ(state().selection, list[0]);
    EXPECT_EQ(state().page, 0);
    press(Key::PageDown);
    EXPECT_EQ(state().page, 1);
    EXPECT_EQ(state().selection, list[6]);
    press(Key::Down);
    EXPECT_EQ(state().selection, list[7]);
    // Up and then Left step back across the page boundary, so the page follows the selection to 0.
    press(Key::Up);
    press(Key::Left);
    EXPECT_EQ(state().selection, list[5]);
    EXPECT_EQ(state().page, 0);
    press(Key::End);
    EXPECT_EQ(state().selection, list.back());
    EXPECT_EQ(state().page, pickerPageCount(list.size()) - 1);
    // No wrap at the end: Right on the last entry keeps it.
    press(Key::Right);  // stays on the last entry
    EXPECT_EQ(state().selection, list.back());

    // The wheel over the cards turns pages; elsewhere it does nothing.
    press(Key::Home);
    // Drives input by hand: beginFrame starts a new frame's input, then a pointer position and a
    // wheel step are given before stepping the frame.
    Input& in = app->input();
    in.beginFrame();
    // Over the card row a wheel step of -1 moves one page forward.
    in.mouseMoved(600, 590);
    in.wheelMoved(-1);
    frame();
    EXPECT_EQ(state().page, 1);
    in.beginFrame();
    // At y 300, away from the cards, the same wheel step leaves the page at 1.
    in.mouseMoved(600, 300);
    in.wheelMoved(-1);
    frame();
    EXPECT_EQ(state().page, 1);
    // The sort button flips the order and goes back to the first entry.
    click(565 + 120, 668 + 18);
    EXPECT_TRUE(state().descending);
    EXPECT_EQ(state().page, 0);
    EXPECT_EQ(state().selection, 0);
}

TEST_F(Customization, ArrowsSwitchGarageCarsWhenNoListIsOpen)
{
    const int first = catalogueIndexOf(active());
    // Adds a second car, so the arrows have two cars to cycle through.
    app->addCarToGarage(5);
    ASSERT_EQ(app->inventory().cars.size(), 2u);
    ASSERT_FALSE(state().picker_open);
    press(Key::Right);
    EXPECT_EQ(catalogueIndexOf(active()), 5);
    // With two cars, Right from the last car wraps to the first.
    press(Key::Right);  // wraps
    EXPECT_EQ(catalogueIndexOf(active()), first);
    press(Key::Left);
    EXPECT_EQ(catalogueIndexOf(active()), 5);
    EXPECT_EQ(app->screen(), Screen::Customization);
    // With a list open the arrows move the selection instead.
    app->openCustomizationGroup(2, -1);
    // Group 2 opens a list, so Right moves the selection and the active car stays 5.
    press(Key::Right);
    EXPECT_EQ(catalogueIndexOf(active()), 5);
}

TEST_F(Customization, RollCageAndEngineKeys)
{
    const bool cage = active().roll_cage;
    // F8 flips the roll cage and saves it without a status message.
    press(Key::F8);
    EXPECT_EQ(active().roll_cage, !cage);
    EXPECT_EQ(savedBuild().roll_cage, !cage);
    EXPECT_TRUE(app->statusLine().empty());  // no message for the key
    press(Key::G);
    EXPECT_TRUE(app->garageEngine().running);
    // G starts the garage engine at the drivetrain's idle rpm; a second G stops it.
    EXPECT_DOUBLE_EQ(app->garageEngine().rpm, app->drivetrain().idle_rpm);
    press(Key::G);
    EXPECT_FALSE(app->garageEngine().running);
}
