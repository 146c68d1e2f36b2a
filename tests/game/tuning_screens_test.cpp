// The transmission, suspension and posture screens driven by clicks: edits
// stay on the copy until a save adopts it, and the road gets what was saved.
#include "app/app.h"
#include "screens/tuning_model.h"
#include "storage/build_file.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"
#include "render/sprite_tables.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// Fixture: a headless App on the Garage screen with its own data folder.
class TuningScreens : public testing::Test {
protected:
    void SetUp() override
    {
        app = headlessApp(data.str());
        app->setScreen(Screen::Garage);
    }
    // Reads the profile's build back from disk, so tests can tell what was saved from what is only
    // held in memory.
    VehicleBuild savedActiveCar() const
    {
        return readBuild(StorageRoot{data.str()}.profilePath(), kModelCount);
    }

    TempDir data;
    std::unique_ptr<App> app;
};

// Stepper buttons of gear row k on the transmission screen.
Vec2 gearMinus(int k) { return Vec2{306.0f + 470.0f * (k / 5) + 10, 163.0f + 70.0f * (k % 5) + 35}; }
// gearMinus lays the rows in columns of five, 470 apart and 70 tall, so k = 6 gives x = 306 + 470
// + 10 = 786 and y = 163 + 70 + 35 = 268; gearPlus is the same row 395 to the right.
Vec2 gearPlus(int k) { return Vec2{gearMinus(k).x + 395, gearMinus(k).y}; }

// Adapts a Vec2 to the driver's click.
void clickAt(App& app, Vec2 p) { click(app, p.x, p.y); }

} // namespace

TEST_F(TuningScreens, TransmissionEditsTheCopyAndCancelDropsIt)
{
    // Snapshot taken before opening, compared against after every edit.
    const VehicleBuild active = app->activeBuild();
    app->openTransmission();
    ASSERT_EQ(app->screen(), Screen::Transmission);
    click(*app, 500, 125);            // "PROPULSION"
    clickAt(*app, gearMinus(0));      // gear 1 −0.01
    click(*app, 1185, 580);           // final drive +0.01
    click(*app, 250, 578);            // one more gear
    // Edits touch only the transmission copy: neither the active build nor the saved file moves.
    EXPECT_EQ(app->activeBuild(), active);
    EXPECT_EQ(savedActiveCar(), active);
    const VehicleBuild& copy = app->transmissionCopy();
    EXPECT_FALSE(copy.factory_drive);
    EXPECT_EQ(copy.drive, 1);
    EXPECT_NEAR(copy.gear[0], active.gear[0] - 0.01, 1e-9);
    EXPECT_NEAR(copy.final_drive, active.final_drive + 0.01, 1e-9);
    EXPECT_EQ(copy.gear_count, active.gear_count + 1);
    // Any hand edit turns the preset into the custom one.
    EXPECT_EQ(copy.gearbox_preset, kGearboxPresetCustom);

    click(*app, 400, 674);  // "ANNULER"
    EXPECT_EQ(app->screen(), Screen::Garage);
    // Cancelling resets the copy to the active build and returns to the garage.
    EXPECT_EQ(app->transmissionCopy(), active);
    EXPECT_EQ(app->activeBuild(), active);
}

TEST_F(TuningScreens, RatioSteppersStopAtTheNeighbouringGears)
{
    app->openTransmission();
    // Preset 0 is picked first so the starting ratios are known.
    click(*app, 150, 180);  // preset 0: 3.15, 2.10, ...
    // 120 steps of 0.01 from 2.10 would reach 3.30, but gear 2 stops at 3.10, 0.05 under gear 1's
    // 3.15; gear 1 then stops at 3.15, 0.05 above it.
    for (int i = 0; i < 120; ++i) clickAt(*app, gearPlus(1));
    EXPECT_NEAR(app->transmissionCopy().gear[1], 3.10, 1e-9);
    for (int i = 0; i < 120; ++i) clickAt(*app, gearMinus(0));
    EXPECT_NEAR(app->transmissionCopy().gear[0], 3.15, 1e-9);  // 3.10 + 0.05
    EXPECT_TRUE(gearRatiosValid(app->transmissionCopy().gear));
    // Gear count 1: "−" keeps it; 10: "+" keeps it.
    for (int i = 0; i < 12; ++i) click(*app, 50, 578);
    // Twelve presses either way exceed the range, so the count clamps at 1 and at 10.
    EXPECT_EQ(app->transmissionCopy().gear_count, 1);
    for (int i = 0; i < 12; ++i) click(*app, 250, 578);
    EXPECT_EQ(app->transmissionCopy().gear_count, 10);
}

TEST_F(TuningScreens, ANeighbourBoundARoundingHairAwayIsNotAnEdit)
{
    // Preset 7 has gears 9 and 10 exactly 0.05 apart; showing it must not
    // turn it into a custom gearbox.
    app->openTransmission();
    // Preset rows are 44 apart, so this clicks row 7.
    click(*app, 150, 180 + 44 * 7);
    // A frame with no input, during which showing the preset must not mark it custom.
    idle(*app);
    EXPECT_EQ(app->transmissionCopy().gearbox_preset, 7);
    // Index 9 is gear 10, expected to keep its preset value exactly.
    EXPECT_DOUBLE_EQ(app->transmissionCopy().gear[9], 0.64);
}

TEST_F(TuningScreens, SavingValidatesAnInvalidGearbox)
{
    // A hand-edited file can carry ratios no stepper would make; those of
    // the unused gears have no slider to bring them back into line.
    app->mutableActiveBuild().gear = {3.0, 2.0, 1.5, 1.2, 1.0, 1.0, 1.0, 0.6, 0.5, 0.4};
    app->mutableActiveBuild().gear_count = 4;
    app->mutableActiveBuild().gearbox_preset = kGearboxPresetCustom;
    app->openTransmission();
    click(*app, 840, 674);  // "ENREGISTRER"
    // The save replaces the whole table with kDefaultGearRatios, keeps the gear count, stays on
    // the screen and confirms.
    EXPECT_EQ(app->statusLine().text(), "Transmission enregistrée.");
    EXPECT_EQ(app->screen(), Screen::Transmission);
    EXPECT_EQ(app->activeBuild().gear, kDefaultGearRatios);
    EXPECT_EQ(app->activeBuild().gear_count, 4);
    EXPECT_EQ(savedActiveCar().gear, kDefaultGearRatios);
}

TEST_F(TuningScreens, TakingTheRoadDrivesWithTheSavedRatios)
{
    app->openTransmission();
    // 30 × 0.01 from 3.90 gives 4.20.
    for (int i = 0; i < 30; ++i) click(*app, 1185, 580);  // final drive 3.90 → 4.20
    clickAt(*app, gearPlus(5));                          // gear 6 0.82 → 0.83
    app->input().beginFrame();
    // This button acts during stepFrame, not at the click, so the test presses it and runs a full
    // frame.
    app->input().mouseMoved(1100, 674);  // "PRENDRE LA ROUTE", deferred
    app->input().mouseButton(true, true);
    app->stepFrame(kFrame);
    ASSERT_EQ(app->screen(), Screen::FreeDrive);
    EXPECT_EQ(app->statusLine().text(), "Transmission enregistrée.");
    // The drive spec carries the saved ratios, and after the save the active build equals the
    // copy.
    EXPECT_NEAR(app->freeDrive().spec.final_drive, 4.2, 1e-9);
    EXPECT_NEAR(app->freeDrive().spec.gear_ratios[5], 0.83, 1e-9);
    EXPECT_NEAR(savedActiveCar().final_drive, 4.2, 1e-9);
    EXPECT_EQ(app->activeBuild(), app->transmissionCopy());
}

TEST_F(TuningScreens, AFailedWriteNeitherConfirmsNorDrives)
{
    app->openTransmission();
    click(*app, 1185, 580);
    // The car's folder becomes a file: the write fails.
    const std::string vehicles = StorageRoot{data.str()}.vehiclesFolder();
    // With the vehicles folder replaced by a plain file the save fails: the screen stays and the
    // status starts with the error prefix.
    std::filesystem::remove_all(vehicles);
    writeFile(vehicles, "not a folder");
    app->input().beginFrame();
    app->input().mouseMoved(1100, 674);
    app->input().mouseButton(true, true);
    app->stepFrame(kFrame);
    EXPECT_EQ(app->screen(), Screen::Transmission);
    EXPECT_EQ(app->statusLine().text().rfind("Enregistrement du garage impossible : ", 0), 0u)
        << app->statusLine().text();
}

TEST_F(TuningScreens, SuspensionEditsTheCopyUntilSaved)
{
    const VehicleBuild active = app->activeBuild();
    app->openSuspension();
    // From 0: +5 gives 5, DRAG sets −10 and springs to 1.35, and +5 then gives −5.
    click(*app, 1205, 188);  // ride height +5
    click(*app, 290, 578);   // "DRAG"
    click(*app, 1205, 188);  // −10 + 5
    EXPECT_EQ(app->activeBuild(), active);
    EXPECT_DOUBLE_EQ(app->suspensionCopy().ride_height_mm, -5.0);
    EXPECT_DOUBLE_EQ(app->suspensionCopy().spring_stiffness, 1.35);

    click(*app, 150, 667);  // "ANNULER"
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_EQ(app->activeBuild(), active);

    app->openSuspension();
    // Reopening drops the cancelled edits.
    EXPECT_EQ(app->suspensionCopy(), active);  // opening copies afresh
    click(*app, 1205, 188);
    click(*app, 630, 667);  // "ENREGISTRER"
    EXPECT_EQ(app->statusLine().text(), "Suspension enregistrée.");
    EXPECT_DOUBLE_EQ(app->activeBuild().ride_height_mm, 5.0);
    EXPECT_DOUBLE_EQ(savedActiveCar().ride_height_mm, 5.0);
}

TEST_F(TuningScreens, BalanceAndWheelieGauge)
{
    // Car 0 is front-wheel drive: 50/50 is a front bias of −0.1.
    ASSERT_EQ(effectiveDrive(app->activeBuild()), 0);
    app->openSuspension();
    // balanceMarkerX turns a bias into the slider's x.
    click(*app, balanceMarkerX(-0.1), 476);
    EXPECT_DOUBLE_EQ(app->suspensionCopy().front_bias, -0.1);
    // The gauge reads 0 at x 54, 0.5 at x 371, and BALANCED sets 1.
    click(*app, 54, 470);  // the gauge's left end: full wheelie
    EXPECT_DOUBLE_EQ(app->suspensionCopy().wheelie_tune, 0.0);
    click(*app, 600, 440);  // "BALANCED"
    EXPECT_DOUBLE_EQ(app->suspensionCopy().wheelie_tune, 1.0);
    click(*app, 371, 470);  // half way
    EXPECT_DOUBLE_EQ(app->suspensionCopy().wheelie_tune, 0.5);
    app->input().beginFrame();
    app->input().mouseMoved(1000, 667);  // "ENREGISTRER ET PRENDRE LA ROUTE"
    app->input().mouseButton(true, true);
    app->stepFrame(kFrame);
    EXPECT_EQ(app->screen(), Screen::FreeDrive);
    // Saving sets allow_wheelie from the tune.
    EXPECT_TRUE(app->activeBuild().allow_wheelie);  // validation follows the tune
    EXPECT_DOUBLE_EQ(app->freeDrive().spec.wheelie_tune, 0.5);
}

TEST_F(TuningScreens, PostureSavesAndReturns)
{
    app->openPosture();
    ASSERT_EQ(app->screen(), Screen::Posture);
    click(*app, 445, 132 + 40);       // ride height +5
    click(*app, 445, 132 + 72 + 40);  // springs +0.1
    // Posture edits wait for the save, like the other screens.
    EXPECT_EQ(app->activeBuild().ride_height_mm, 0.0);
    click(*app, 330, 668);  // "ENREGISTRER"
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_EQ(app->statusLine().text(), "Suspension enregistrée.");
    EXPECT_DOUBLE_EQ(app->activeBuild().ride_height_mm, 5.0);
    // +0.1 is expected to give 1.1, so the springs start at 1.0.
    EXPECT_NEAR(savedActiveCar().spring_stiffness, 1.1, 1e-9);

    app->openPosture();
    click(*app, 65, 132 + 40);
    // Escape leaves without saving; the ride height stays at the saved 5.
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_DOUBLE_EQ(app->activeBuild().ride_height_mm, 5.0);
}

TEST(TuningModel, GearSpeedAndCarFit)
{
    // 8100 rpm, 0.32 m wheels, ratio 1 × final 3.9: 8100·2π·0.32/(3.9·60)·3.6.
    EXPECT_NEAR(gearSpeedKmh(8100, 0.32, 1.0, 3.9), 250.55, 0.01);
    // A zero ratio gives 0 rather than dividing by zero.
    EXPECT_EQ(gearSpeedKmh(8100, 0.32, 0.0, 3.9), 0.0);
    const RatioBounds first = gearRatioBounds(kDefaultGearRatios, 0);
    EXPECT_DOUBLE_EQ(first.upper, 6.0);
    // Gear 1's floor is 0.05 above the second default ratio, the same gap the steppers keep.
    EXPECT_NEAR(first.lower, 2.15, 1e-12);
    EXPECT_DOUBLE_EQ(gearRatioBounds(kDefaultGearRatios, 9).lower, 0.3);
    // wheelieTuneAt gives 0 at 30 and 1 at 2000, the gauge's two extremes.
    EXPECT_DOUBLE_EQ(wheelieTuneAt(30), 0.0);
    EXPECT_DOUBLE_EQ(wheelieTuneAt(2000), 1.0);
}
