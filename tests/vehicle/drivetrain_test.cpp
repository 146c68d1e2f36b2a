/*
 * Tests the drivetrain curve functions (torqueShape, torqueAt, boostAt, powerAt, peakPower,
 * torqueScaleFor, speedAtRedline) on hand-made specs. It then tests deriveDrivetrain on builds
 * made by newBuildFromRow and changed with equipPart or by writing build fields directly.
 * combustionSpec is the base for the curve tests. directScan repeats peakPower's 10 rpm scan using
 * only the public curve functions, and firstStageRow finds stage upgrade ids. Parameterised suites
 * carry each case's inputs and expected values in a struct.
 */
#include "vehicle/drivetrain.h"

#include "storage/vehicle_build.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace korvane {
namespace {

constexpr double kPi = std::numbers::pi;

// A combustion curve on its own: 8100 rpm redline, so rpm_scale 1.
DrivetrainSpec combustionSpec() {
    // Fields not set here keep DrivetrainSpec's defaults, including the idle speed where the scans
    // start; the tie test expects that to be 1000 rpm.
    DrivetrainSpec s;
    s.redline_rpm = 8100.0;
    s.rpm_scale = 1.0;
    s.torque_nm = 400.0;
    return s;
}

// Independent scan over the grid with the public curve functions.
PowerPeak directScan(const DrivetrainSpec& s, bool boost, bool nitrous) {
    // Starting at -1 hp lets the first sample win even at 0 hp. The strict > keeps the lowest rpm
    // on ties, and samples stop below the redline.
    PowerPeak best{-1.0, 0.0};
    for (double rpm = s.idle_rpm; rpm < s.redline_rpm; rpm += 10.0) {
        // Without boost, zero psi is passed; with it, the boost for this rpm.
        const double hp = powerAt(s, rpm, boost ? boostAt(s, rpm) : 0.0, nitrous);
        if (hp > best.hp) best = {hp, rpm};
    }
    return best;
}

// Returns the id of the first stage row with this slot and level, and this variant when variant >=
// 0. It returns 0 when none matches, which callers assert against.
int firstStageRow(int slot, int level, int variant = -1) {
    for (const StageUpgrade& row : stageUpgrades())
        if (row.slot == slot && row.level == level && (variant < 0 || row.variant == variant)) return row.id;
    return 0;
}

// ---- Curve functions on hand-made specs -------------------------------

struct ShapeCase {
    bool electric;
    double rpm;
    double expected;
};

class TorqueShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TorqueShapeTest, FollowsTheCurve) {
    const ShapeCase& c = GetParam();
    DrivetrainSpec s = combustionSpec();
    s.electric = c.electric;
    // The shapes must match to 1e-12, so these cases pin the curve's formula, not just its trend.
    EXPECT_NEAR(torqueShape(s, c.rpm), c.expected, 1e-12);
}

// 0.62 plus 0.38·e^-1 is the value both cases 2700 rpm from the 5200 rpm peak must give.
const double kOneWidthAway = 0.62 + 0.38 * std::exp(-1.0);

// For the electric cases the knee is 0.35 × 8100 = 2835 rpm; at 5670 rpm the shape is 2835 / 5670
// = 0.5, so torque × rpm stays constant.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueShapeTest,
    ::testing::Values(ShapeCase{false, 5200.0, 1.0},             // top of the curve
                      ShapeCase{false, 7900.0, kOneWidthAway},   // one width above
                      ShapeCase{false, 2500.0, kOneWidthAway},   // one width below
                      ShapeCase{false, 1.0e6, 0.62},             // never below the floor
                      ShapeCase{true, 0.0, 1.0},                 // full torque from standstill
                      ShapeCase{true, 0.35 * 8100.0, 1.0},       // up to 35 % of the redline
                      ShapeCase{true, 5670.0, 0.35 * 8100.0 / 5670.0}));  // then constant power

TEST(TorqueShape, RpmScaleStretchesTheCurve) {
    DrivetrainSpec s = combustionSpec();
    s.rpm_scale = 2.0;
    // rpm_scale 2 moves the 5200 rpm peak to 10400.
    EXPECT_DOUBLE_EQ(torqueShape(s, 10400.0), 1.0);
}

struct TorqueCase {
    const char* name;
    double boost;
    double cap_hp;
    bool supercharged;
    double rpm;
    double expected;
};

class TorqueAtTest : public ::testing::TestWithParam<TorqueCase> {};

TEST_P(TorqueAtTest, AppliesBoostCapAndSupercharger) {
    const TorqueCase& c = GetParam();
    DrivetrainSpec s = combustionSpec();
    s.max_boost_psi = 14.7;
    s.boost_efficiency = 0.5;
    s.boost_power_cap_hp = c.cap_hp;
    s.supercharged = c.supercharged;
    EXPECT_NEAR(torqueAt(s, c.rpm, c.boost), c.expected, 1e-9) << c.name;
}

// At 5200 rpm the shape is 1, so unboosted torque is 400 N m (about 292 hp).
const double kCapTorque350 = 350.0 * kWattsPerHp / (5200.0 * 2.0 * kPi / 60.0);  // between 400 and 600

// With efficiency 0.5, the full 14.7 psi raises 400 N m to 600. The 200 hp cap lies below the
// unboosted 292 hp, so torque stays at 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueAtTest,
    ::testing::Values(TorqueCase{"unboosted", 0.0, 0.0, false, 5200.0, 400.0},
                      TorqueCase{"full boost", 14.7, 0.0, false, 5200.0, 600.0},
                      TorqueCase{"boost above maximum is clamped", 30.0, 0.0, false, 5200.0, 600.0},
                      TorqueCase{"negative boost counts as none", -5.0, 0.0, false, 5200.0, 400.0},
                      TorqueCase{"cap limits boosted power", 14.7, 350.0, false, 5200.0, kCapTorque350},
                      TorqueCase{"cap never cuts below unboosted", 14.7, 200.0, false, 5200.0, 400.0},
                      TorqueCase{"supercharger costs 6 % under boost", 14.7, 0.0, true, 5200.0, 0.94 * 600.0},
                      TorqueCase{"supercharger free without boost", 0.0, 0.0, true, 5200.0, 400.0}),
    [](const ::testing::TestParamInfo<TorqueCase>& info) { return "case" + std::to_string(info.index); });

struct BoostCase {
    double rpm;
    double expected;
};

class SingleStageBoostTest : public ::testing::TestWithParam<BoostCase> {};

TEST_P(SingleStageBoostTest, RisesLinearlyFromOnsetToFull) {
    DrivetrainSpec s = combustionSpec();
    s.max_boost_psi = 20.0;
    s.boost_onset_rpm = 2000.0;
    s.boost_full_rpm = 4000.0;
    // Boost rises in a straight line from onset to full, so 3000 rpm, halfway from 2000 to 4000,
    // gives 10 of 20 psi.
    EXPECT_NEAR(boostAt(s, GetParam().rpm), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleStageBoostTest,
                         ::testing::Values(BoostCase{1000.0, 0.0}, BoostCase{2000.0, 0.0}, BoostCase{3000.0, 10.0},
                                           BoostCase{4000.0, 20.0}, BoostCase{7000.0, 20.0}));

TEST(BoostAt, SequentialKitMixesTwoStages) {
    DrivetrainSpec s = combustionSpec();
    s.max_boost_psi = 58.0;
    s.boost_onset_rpm = 1700.0;
    s.boost_full_rpm = 4200.0;
    s.boost2_onset_rpm = 3600.0;
    s.boost2_full_rpm = 5800.0;
    s.boost_stage1_share = 0.55;
    // At 4200 rpm stage 1 is full (0.55). Stage 2 is 600/2200 of the way from 3600 to 5800, adding
    // 0.45 × 0.273 ≈ 0.123, so 0.673 × 58 ≈ 39.0 psi.
    EXPECT_NEAR(boostAt(s, 4200.0), (0.55 + 0.45 * (600.0 / 2200.0)) * 58.0, 1e-9);
    EXPECT_NEAR(boostAt(s, 6000.0), 58.0, 1e-9);
    // The second stage is ignored unless its onset is below its full point.
    s.boost2_onset_rpm = 5800.0;
    // With stage 2 ignored, stage 1 alone is full at 4200 rpm and gives all 58 psi.
    EXPECT_NEAR(boostAt(s, 4200.0), 58.0, 1e-9);
}

TEST(BoostAt, SuperchargerFollowsEngineSpeed) {
    DrivetrainSpec s = combustionSpec();
    s.supercharged = true;
    s.max_boost_psi = 12.0;
    s.boost_curve_exponent = 2.0;
    // 4050 is half the 8100 redline, and with exponent 2 that gives 0.25 × 12 = 3 psi; speeds
    // above the redline stay at the full 12.
    EXPECT_NEAR(boostAt(s, 4050.0), 12.0 * 0.25, 1e-12);
    EXPECT_NEAR(boostAt(s, 9000.0), 12.0, 1e-12);
    EXPECT_NEAR(boostAt(s, 0.0), 0.0, 1e-12);
}

TEST(BoostAt, OnsetEqualToFullSwitchesOnWithoutDividingByZero) {
    DrivetrainSpec s = combustionSpec();
    s.max_boost_psi = 10.0;
    s.boost_onset_rpm = 3000.0;
    s.boost_full_rpm = 3000.0;
    // With onset equal to full, boost is a step: none just below 3000 rpm and full from 3000 on.
    EXPECT_EQ(boostAt(s, 2990.0), 0.0);
    EXPECT_EQ(boostAt(s, 3000.0), 10.0);
}

TEST(PowerAt, IsTorqueTimesAngularSpeedPlusNitrous) {
    DrivetrainSpec s = combustionSpec();
    s.nos_hp = 150.0;
    // Power is torque times angular speed (rpm · 2π / 60) in watts, divided by 745.699872 W per
    // hp.
    const double hp = 5200.0 * 400.0 * 2.0 * kPi / 60.0 / 745.699872;
    EXPECT_NEAR(powerAt(s, 5200.0, 0.0, false), hp, 1e-9);
    EXPECT_NEAR(powerAt(s, 5200.0, 0.0, true), hp + 150.0, 1e-9);
}

TEST(PeakPower, EmptyRevRangeGivesZero) {
    // A redline at or below the 1000 rpm idle leaves no sample, and both fields of the peak are 0.
    for (double redline : {1000.0, 900.0}) {
        DrivetrainSpec s = combustionSpec();
        s.redline_rpm = redline;
        const PowerPeak p = peakPower(s, true, true);
        EXPECT_EQ(p.hp, 0.0);
        EXPECT_EQ(p.rpm, 0.0);
    }
}

TEST(PeakPower, TiesKeepTheLowestEngineSpeed) {
    // No torque: every sample gives the same power (0, or the nitrous alone).
    DrivetrainSpec s = combustionSpec();
    s.torque_nm = 0.0;
    s.nos_hp = 100.0;
    for (bool boost : {false, true}) {
        for (bool nitrous : {false, true}) {
            const PowerPeak p = peakPower(s, boost, nitrous);
            // Every sample ties, so the first one, at idle, is kept.
            EXPECT_EQ(p.rpm, 1000.0);
            EXPECT_EQ(p.hp, nitrous ? 100.0 : 0.0);
        }
    }
}

TEST(PeakPower, ScansTenRpmStepsBelowTheRedline) {
    DrivetrainSpec s = combustionSpec();
    s.torque_floor = 1.0;  // flat torque: power grows to the last sample
    // With flat torque, power grows with rpm. The grid is 1000, 1010, … below the redline: 8090 is
    // the last sample under 8100, while 8100.5 also admits 8100.
    EXPECT_EQ(peakPower(s, false, false).rpm, 8090.0);
    s.redline_rpm = 8100.5;
    EXPECT_EQ(peakPower(s, false, false).rpm, 8100.0);
}

TEST(PeakPower, MatchesAnIndependentScan) {
    DrivetrainSpec s = combustionSpec();
    s.max_boost_psi = 25.0;
    s.boost_power_cap_hp = 700.0;
    s.nos_hp = 75.0;
    for (bool boost : {false, true}) {
        for (bool nitrous : {false, true}) {
            const PowerPeak expected = directScan(s, boost, nitrous);
            const PowerPeak p = peakPower(s, boost, nitrous);
            // Exact equality: peakPower must reach the same doubles as the independent scan.
            EXPECT_EQ(p.hp, expected.hp);
            EXPECT_EQ(p.rpm, expected.rpm);
        }
    }
}

TEST(TorqueScale, NeverDividesByAPeakBelowTheFloor) {
    // torqueScaleFor divides the target by the peak, with the peak held at 1e-4 or more, so 500 /
    // 1e-4 = 5e6. Smaller, zero and NaN peaks give that same value.
    EXPECT_DOUBLE_EQ(torqueScaleFor(500.0, 2.0), 250.0);
    EXPECT_DOUBLE_EQ(torqueScaleFor(500.0, 0.0001), 5.0e6);
    EXPECT_DOUBLE_EQ(torqueScaleFor(500.0, 0.00001), 5.0e6);
    EXPECT_DOUBLE_EQ(torqueScaleFor(500.0, 0.0), 5.0e6);
    EXPECT_DOUBLE_EQ(torqueScaleFor(500.0, std::numeric_limits<double>::quiet_NaN()), 5.0e6);
}

TEST(SpeedAtRedline, UsesGearRatioFinalDriveAndWheel) {
    DrivetrainSpec s;
    // km/h = rpm · 2π · radius / (gear · final drive · 60) × 3.6. With the default first gear
    // 3.15, final drive 3.9 and radius 0.32 m, that is 8100 · 2.011 / 737.1 ≈ 22.1 m/s, about 79.5
    // km/h.
    const double expected = 8100.0 * 2.0 * kPi * 0.32 / (3.15 * 3.9 * 60.0) * 3.6;
    EXPECT_NEAR(speedAtRedline(s, 1), expected, 1e-9);
    EXPECT_NEAR(speedAtRedline(s, 10), 8100.0 * 2.0 * kPi * 0.32 / (0.38 * 3.9 * 60.0) * 3.6, 1e-9);
    EXPECT_NEAR(speedAtRedline(s, 0), expected, 1e-9);  // clamped to gear 1
    s.final_drive = 0.0;
    // A zero final drive gives 0 instead of dividing by zero.
    EXPECT_EQ(speedAtRedline(s, 1), 0.0);
}

// ---- Builds over the catalogues ---------------------------------------

TEST(NewBuildFromRow, TakesIdentityAndStockEngineFromTheRow) {
    struct Case {
        int index, car, source, engine;
    };
    // Index -7 falls back to row 0's values, and index 5000 maps to the last row, 429.
    for (const Case& c : {Case{0, 0, 0, 30000}, Case{2, 2, 0, 20005}, Case{191, 3, 1, 20064},
                          Case{239, 0, 2, 30239}, Case{-7, 0, 0, 30000}}) {
        const VehicleBuild b = newBuildFromRow(c.index);
        EXPECT_EQ(b.car, c.car) << c.index;
        EXPECT_EQ(b.content_source, c.source) << c.index;
        EXPECT_EQ(b.audio_source, c.source) << c.index;
        EXPECT_EQ(b.part[0], c.engine) << c.index;
        EXPECT_EQ(b.gear_count, 6);
    }
    const VehicleBuild last = newBuildFromRow(5000);
    EXPECT_EQ(catalogueIndexOf(last), 429);
}

TEST(Derive, StockCivicReachesItsRatingUnboosted) {
    // Row 0's own engine reaches its 123 hp rating without boost; mass converts 2094 lb at
    // 0.45359237 kg/lb.
    const DrivetrainSpec s = deriveDrivetrain(newBuildFromRow(0));
    EXPECT_NEAR(s.peak_hp_na, 123.0, 1e-9);
    EXPECT_EQ(s.catalogue_hp, 123.0);
    EXPECT_EQ(s.parts_hp, 0.0);
    EXPECT_EQ(s.max_boost_psi, 0.0);
    EXPECT_EQ(s.peak_hp_boost, s.peak_hp_na);
    EXPECT_EQ(s.peak_hp_nos, s.peak_hp_na);
    EXPECT_EQ(s.redline_rpm, 8000.0);
    EXPECT_EQ(s.upshift_rpm, 7000.0);
    EXPECT_EQ(s.launch_rpm, 2800.0);
    EXPECT_EQ(s.drive_layout, 0);
    EXPECT_NEAR(s.mass_kg, 2094.0 * 0.45359237, 1e-9);
    EXPECT_NEAR(s.tyre_grip, 1.08, 1e-12);
    EXPECT_NEAR(s.front_weight_share, 0.6, 1e-12);
    EXPECT_NEAR(s.driven_static_share, 0.6, 1e-12);
    EXPECT_EQ(s.brake_decel, 13.0);
    EXPECT_TRUE(s.dynamic_axle_loads);
    EXPECT_TRUE(s.tyre_slip_model);
    EXPECT_FALSE(s.abs);
    EXPECT_FALSE(s.traction_control);
    EXPECT_FALSE(s.electric);
}

TEST(Derive, SummariesMatchIndependentScans) {
    VehicleBuild b = newBuildFromRow(0);
    // Fits kit 16012 in slot 2 and nitrous 5002 in slot 5. The nitrous peak is the boosted peak
    // plus 150 hp, and peak_rpm comes from the boosted scan.
    ASSERT_TRUE(equipPart(b, 2, 16012));
    ASSERT_TRUE(equipPart(b, 5, 5002));
    const DrivetrainSpec s = deriveDrivetrain(b);
    const PowerPeak na = directScan(s, false, false);
    const PowerPeak boosted = directScan(s, true, false);
    EXPECT_EQ(s.peak_hp_na, na.hp);
    EXPECT_EQ(s.peak_hp_boost, boosted.hp);
    EXPECT_EQ(s.peak_rpm, boosted.rpm);
    EXPECT_EQ(s.peak_hp_nos, boosted.hp + 150.0);
}

TEST(EngineRedline, FollowsTheFittedEngine) {
    struct Case {
        int index;
        int engine;  // -1: keep the stock engine, 0: empty slot
        double expected;
    };
    const Case cases[] = {
        {0, -1, 8000.0},                           // own engine: its row's redline
        {134, -1, 9000.0},                         // the microcar's own engine
        {0, 1504, 15000.0},                        // PC engine: its shape
        {0, 1002, 8200.0},                         // swap engine: its family
        {0, 20005, engineShapeFor(20005)->redline_rpm},  // catalogue engine: its shape
        {134, 0, 9000.0},                          // no engine: the row's redline
    };
    for (const Case& c : cases) {
        VehicleBuild b = newBuildFromRow(c.index);
        // -1 leaves the row's part[0] in place; any other value overwrites it, 0 leaving the slot
        // empty.
        if (c.engine >= 0) b.part[0] = c.engine;
        EXPECT_EQ(engineRedline(b), c.expected) << c.engine;
    }
}

TEST(Derive, EcuExtendsRevRangeAndTwoStep) {
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 4, 4002));
    const DrivetrainSpec s = deriveDrivetrain(b);
    // Part 4002 raises the redline and the upshift point by 750 rpm each, leaves launch rpm alone,
    // and sets rpm_scale to stretch a curve laid out for 8100 rpm.
    EXPECT_EQ(s.redline_rpm, 8750.0);
    EXPECT_EQ(s.upshift_rpm, 7750.0);
    EXPECT_EQ(s.launch_rpm, 2800.0);
    EXPECT_NEAR(s.rpm_scale, 8750.0 / 8100.0, 1e-12);
    EXPECT_TRUE(s.two_step);
    // The curve is stretched, not re-solved: the same torque reaches higher.
    EXPECT_GT(s.peak_hp_na, 123.0);
}

TEST(Derive, ElectricCatalogueEngine) {
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 0, 20000));
    const DrivetrainSpec s = deriveDrivetrain(b);
    ASSERT_TRUE(s.electric);
    // The electric engine idles at 200 rpm with 8 N m of engine braking. Its torque is flat up to
    // 35 % of the redline and lower at 50 %.
    EXPECT_EQ(s.idle_rpm, 200.0);
    EXPECT_EQ(s.engine_brake_nm, 8.0);
    EXPECT_EQ(s.redline_rpm, engineShapeFor(20000)->redline_rpm);
    EXPECT_EQ(torqueAt(s, 200.0, 0.0), s.torque_nm);
    EXPECT_EQ(torqueAt(s, 0.35 * s.redline_rpm, 0.0), s.torque_nm);
    EXPECT_LT(torqueAt(s, 0.5 * s.redline_rpm, 0.0), s.torque_nm);
    // A catalogue engine reaches its rating at the scan's resolution.
    EXPECT_NEAR(s.peak_hp_na, s.catalogue_hp + s.parts_hp, 1e-6);
}

TEST(Derive, SwitchingEngineFamilyDropsPartsThatNoLongerFit) {
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 2, 3026));
    ASSERT_TRUE(equipPart(b, 5, 5007));
    DrivetrainSpec s = deriveDrivetrain(b);
    // Turbo 3026 gives 35 psi and nitrous 5007 gives 250 hp on the combustion engine.
    EXPECT_EQ(s.max_boost_psi, 35.0);
    EXPECT_EQ(s.nos_hp, 250.0);

    // Fitting electric engine 20000 empties slots 2 and 5, and nitrous can no longer be fitted.
    ASSERT_TRUE(equipPart(b, 0, 20000));
    EXPECT_EQ(b.part[2], 0);
    EXPECT_EQ(b.part[5], 0);
    EXPECT_FALSE(equipPart(b, 5, 5007));
    s = deriveDrivetrain(b);
    EXPECT_EQ(s.max_boost_psi, 0.0);
    EXPECT_EQ(s.nos_hp, 0.0);

    int overcharge = 0;
    // The loop keeps the last slot 19 row in the table.
    for (const PartRecord& row : mainPartTable())
        if (row.slot == 19) overcharge = row.id;
    ASSERT_NE(overcharge, 0);
    ASSERT_TRUE(equipPart(b, 19, overcharge));
    EXPECT_EQ(deriveDrivetrain(b).nos_hp, partById(overcharge)->value);

    // Going back to combustion engine 30000 empties slot 19.
    ASSERT_TRUE(equipPart(b, 0, 30000));
    EXPECT_EQ(b.part[19], 0);
    EXPECT_EQ(deriveDrivetrain(b).nos_hp, 0.0);
}

TEST(Derive, SuperchargerTakesPrecedenceOverTurbo) {
    VehicleBuild b = newBuildFromRow(0);
    b.part[2] = 3026;  // both written directly: equipPart keeps only one
    b.part[3] = 3015;
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_TRUE(s.supercharged);
    // Boost comes from the slot 3 part's value, and the stock boost is cleared.
    EXPECT_EQ(s.max_boost_psi, partById(3015)->value);
    EXPECT_EQ(s.stock_boost_psi, 0.0);
}

TEST(Derive, NitrousBeatsOvercharge) {
    int overcharge = 0;
    for (const PartRecord& row : mainPartTable())
        if (row.slot == 19) overcharge = row.id;
    ASSERT_NE(overcharge, 0);
    VehicleBuild b = newBuildFromRow(0);
    b.part[19] = overcharge;
    b.part[5] = 5002;
    // With both fitted, the nitrous 150 hp wins; without nitrous, the slot 19 part's value reaches
    // nos_hp.
    EXPECT_EQ(deriveDrivetrain(b).nos_hp, 150.0);
    b.part[5] = 0;
    EXPECT_EQ(deriveDrivetrain(b).nos_hp, partById(overcharge)->value);
}

TEST(Derive, InductionKitIsRescaledByDisplacement) {
    VehicleBuild b = newBuildFromRow(0);  // own engine, 1.6 L
    ASSERT_TRUE(equipPart(b, 2, 16012));
    const DrivetrainSpec s = deriveDrivetrain(b);
    // q = 3.0 / 1.6 = 1.875, so f = 1.875^0.35 ≈ 1.246, inside its 0.65 to 1.35 clamp; the 1700
    // rpm onset becomes about 2118. Spool time scales by 1.875^0.25 ≈ 1.17, giving about 0.468 s.
    const double q = 3.0 / 1.6;
    const double f = std::clamp(std::pow(q, 0.35), 0.65, 1.35);
    EXPECT_EQ(s.max_boost_psi, 58.0);
    EXPECT_EQ(s.boost_power_cap_hp, 4200.0);
    EXPECT_NEAR(s.boost_onset_rpm, 1700.0 * f, 1e-9);
    EXPECT_NEAR(s.boost_full_rpm, 4200.0 * f, 1e-9);
    EXPECT_NEAR(s.boost2_onset_rpm, 3600.0 * f, 1e-9);
    EXPECT_NEAR(s.boost2_full_rpm, 5800.0 * f, 1e-9);
    EXPECT_NEAR(s.boost_spool_s, 0.40 * std::clamp(std::pow(q, 0.25), 0.7, 1.3), 1e-12);
    EXPECT_EQ(s.boost_stage1_share, 0.55);
    EXPECT_EQ(s.turbo_count, 2);
    EXPECT_EQ(s.blowoff_kind, 3);
    EXPECT_EQ(s.boost_efficiency, 0.65);
    EXPECT_FALSE(s.supercharged);
    // Boost comes on top of the rating for every engine but a catalogue one.
    EXPECT_NEAR(s.peak_hp_na, 123.0, 1e-9);
    EXPECT_GT(s.peak_hp_boost, s.peak_hp_na);
}

TEST(Derive, KitBlowOffKinds) {
    struct Case {
        int kit, blowoff;
    };
    // kind 3 -> 1, kind 4 -> 2, twin -> 3, single >= 40 psi -> 2, else 0
    for (const Case& c : {Case{16002, 1}, Case{16004, 2}, Case{16003, 3}, Case{16009, 2}, Case{16001, 0}}) {
        const PartRecord* kit = partById(c.kit);
        ASSERT_NE(kit, nullptr);
        VehicleBuild b = newBuildFromRow(0);
        // Each kit goes into the slot its own record names.
        ASSERT_TRUE(equipPart(b, kit->slot, c.kit));
        EXPECT_EQ(deriveDrivetrain(b).blowoff_kind, c.blowoff) << c.kit;
    }
}

TEST(Derive, IntercoolerRaisesBoostEfficiency) {
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 2, 3026));
    const PartRecord* best = nullptr;
    for (const PartRecord& row : mainPartTable())
        if (row.slot == 7 && (best == nullptr || row.value > best->value)) best = &row;
    ASSERT_NE(best, nullptr);
    ASSERT_TRUE(equipPart(b, 7, best->id));
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_NEAR(s.boost_efficiency, 0.65 + 0.35 * std::min(1.0, std::max(0.0, best->value / 107.0)), 1e-12);
}

TEST(Derive, CatalogueEngineStagesReachTheirRangeAndNoFurther) {
    // A combustion catalogue engine with a real stage range.
    int engine = 0;
    // The first combustion engine whose stage range is not empty.
    for (const EngineStageRange& r : engineStageRanges())
        if (!r.electric && r.max_hp > r.base_hp) {
            engine = r.id;
            break;
        }
    ASSERT_NE(engine, 0);
    const EngineStageRange& range = *engineStageRangeFor(engine);
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 0, engine));
    // Level 4 everywhere: intake 0.15 + exhaust 0.15 + fuel 0.2 + ECU 0.2 +
    // single turbo 0.3 = 1.
    for (int slot : {6, 9, 11, 4}) {
        const int id = firstStageRow(slot, 4);
        ASSERT_NE(id, 0) << slot;
        ASSERT_TRUE(equipPart(b, slot, id));
    }
    const int turbo = firstStageRow(2, 4, 1);
    ASSERT_NE(turbo, 0);
    ASSERT_TRUE(equipPart(b, 2, turbo));
    DrivetrainSpec s = deriveDrivetrain(b);
    // A stage sum of 1 gives the whole span from base to max hp.
    EXPECT_NEAR(s.parts_hp, range.max_hp - range.base_hp, 1e-9);
    EXPECT_EQ(s.catalogue_hp, partById(engine)->value);
    // Staged boost is part of the rating of a catalogue engine.
    EXPECT_NEAR(s.peak_hp_boost, s.catalogue_hp + s.parts_hp, 1e-6);

    // A level-5 fuel row pushes the stage sum past 1: no further gain.
    const int contraband = firstStageRow(11, 5);
    ASSERT_NE(contraband, 0);
    ASSERT_TRUE(equipPart(b, 11, contraband));
    s = deriveDrivetrain(b);
    // Exact equality: the gain is clamped at the span, not scaled beyond it.
    EXPECT_EQ(s.parts_hp, range.max_hp - range.base_hp);

    // Below the range: without the turbo the stages give 70 %.
    ASSERT_TRUE(equipPart(b, 2, 0));
    ASSERT_TRUE(equipPart(b, 11, firstStageRow(11, 4)));
    s = deriveDrivetrain(b);
    // Intake, exhaust, fuel and ECU add 0.15 + 0.15 + 0.2 + 0.2 = 0.7 of the span.
    EXPECT_NEAR(s.parts_hp, 0.7 * (range.max_hp - range.base_hp), 1e-9);
    EXPECT_NEAR(s.peak_hp_na, s.catalogue_hp + s.parts_hp, 1e-6);
}

TEST(Mass, NeverFallsBelowTheFloor) {
    // The second argument is in pounds, added at 0.45359237 kg/lb, with a 350 kg floor. 400 kg
    // less 100 lb is 354.64 kg, while less 200 lb it would be 309.3 kg and is held at 350.
    EXPECT_DOUBLE_EQ(vehicleMassKg(1000.0, 0.0), 1000.0);
    EXPECT_DOUBLE_EQ(vehicleMassKg(1000.0, 100.0), 1000.0 + 45.359237);
    EXPECT_DOUBLE_EQ(vehicleMassKg(400.0, -100.0), 354.640763);
    EXPECT_DOUBLE_EQ(vehicleMassKg(400.0, -200.0), 350.0);
    EXPECT_DOUBLE_EQ(vehicleMassKg(100.0, 0.0), 350.0);
}

TEST(Derive, PartAndCosmeticWeightsChangeTheMass) {
    // The microcar with the lightest part of every slot and a -120 lb seat.
    VehicleBuild b = newBuildFromRow(134);
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        const PartRecord* lightest = nullptr;
        for (const PartRecord& row : mainPartTable()) {
            if (row.slot != slot) continue;
            // Electric catalogue engines are left out of slot 0's pick.
            if (slot == 0 && engineStageRangeFor(row.id) && engineStageRangeFor(row.id)->electric) continue;
            if (lightest == nullptr || row.weight_lb < lightest->weight_lb) lightest = &row;
        }
        // equipPart's result is not checked, so a part that does not fit leaves its slot as it
        // was.
        if (lightest != nullptr) equipPart(b, slot, lightest->id);
    }
    const double partsOnly = deriveDrivetrain(b).mass_kg;
    // The mass must fall below 1150 lb expressed in kg.
    EXPECT_LT(partsOnly, 1150.0 * 0.45359237);
    b.cosmetic[9] = 109010;  // "Carbon Shell", -120 lb
    const DrivetrainSpec s = deriveDrivetrain(b);
    // The seat's -120 lb comes off the parts-only mass, still floored at 350 kg.
    EXPECT_NEAR(s.mass_kg, std::max(350.0, partsOnly - 120.0 * 0.45359237), 1e-9);
}

TEST(Derive, GearboxPartsReachTheDrivetrain) {
    // Every gearbox part leaves a set the validation keeps, so its gear count
    // and ratios reach the drivetrain.
    int parts = 0;
    for (const PartRecord& row : mainPartTable()) {
        if (row.slot != 15) continue;
        ++parts;
        VehicleBuild b = newBuildFromRow(0);
        ASSERT_TRUE(equipPart(b, 15, row.id));
        // Fitting a gearbox part leaves no preset (-1) and a ratio set that gearRatiosValid
        // accepts.
        EXPECT_EQ(b.gearbox_preset, -1);
        EXPECT_TRUE(gearRatiosValid(b.gear)) << row.id;
        const DrivetrainSpec s = deriveDrivetrain(b);
        // The part's value is its gear count, clamped to 1 to 10.
        EXPECT_EQ(s.gear_count, std::clamp(static_cast<int>(row.value), 1, 10)) << row.id;
        EXPECT_EQ(s.gear_ratios, b.gear) << row.id;
    }
    EXPECT_GT(parts, 0);

    // The 5-gear part: 3.8 x (0.65 / 3.8)^(i / 4).
    VehicleBuild b = newBuildFromRow(0);
    ASSERT_TRUE(equipPart(b, 15, 21109));
    const DrivetrainSpec s = deriveDrivetrain(b);
    ASSERT_EQ(s.gear_count, 5);
    // For i = 1: (0.65 / 3.8)^(1/4) ≈ 0.643, and 3.8 × 0.643 ≈ 2.444.
    const double expected[] = {3.8, 2.444, 1.572, 1.011, 0.65};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.gear_ratios[i], expected[i], 0.0005) << i;
}

TEST(Derive, SingleGearSetReachesTheDrivetrain) {
    // What a one-gear gearbox leaves in a build: one ratio of 1.0 and a tail
    // that keeps falling.
    VehicleBuild b = newBuildFromRow(0);
    b.gear_count = 1;
    b.gearbox_preset = -1;
    b.gear = {1.0, 0.92, 0.8464, 0.778688, 0.71639296, 0.659081523, 0.606355001, 0.556355001, 0.506355001,
              0.456355001};
    ASSERT_TRUE(gearRatiosValid(b.gear));
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_EQ(s.gear_count, 1);
    EXPECT_EQ(s.gear_ratios, b.gear);
    // Row 0 revs to 8000 rpm, so first gear at ratio 1.0 gives 8000 · 2π · 0.32 / (3.9 · 60) × 3.6
    // km/h.
    EXPECT_NEAR(speedAtRedline(s, 1), 8000.0 * 2.0 * kPi * 0.32 / (1.0 * 3.9 * 60.0) * 3.6, 1e-9);
}

// drive is used only when factory is false. layout, front_share, cg and drop are the expected
// results for the ride height and bias given.
struct ChassisCase {
    const char* name;
    int index;
    bool factory;
    int drive;
    double ride_mm;
    double bias;
    int layout;
    double front_share;
    double cg;
    double drop;
};

class ChassisTest : public ::testing::TestWithParam<ChassisCase> {};

TEST_P(ChassisTest, SettingsReachTheDrivetrain) {
    const ChassisCase& c = GetParam();
    VehicleBuild b = newBuildFromRow(c.index);
    b.factory_drive = c.factory;
    b.drive = c.drive;
    b.ride_height_mm = c.ride_mm;
    b.front_bias = c.bias;
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_EQ(s.drive_layout, c.layout) << c.name;
    EXPECT_NEAR(s.front_weight_share, c.front_share, 1e-12) << c.name;
    // The driven share is the front share for layout 0 and the rear share for any other layout,
    // all-wheel drive included.
    EXPECT_NEAR(s.driven_static_share, c.layout == 0 ? c.front_share : 1.0 - c.front_share, 1e-12) << c.name;
    EXPECT_NEAR(s.cg_height_m, c.cg, 1e-12) << c.name;
    EXPECT_NEAR(s.body_drop_px, c.drop, 1e-12) << c.name;
}

// Ride height gives cg = 0.5 + 0.001 m per mm and drop = -0.0384 px per mm; 500 mm is held at 120
// (cg 0.62, drop -4.608). Front shares are 0.6 with front drive and 0.48 otherwise, plus the bias,
// which is held to 0.15 at most, so 0.6 + 0.4 becomes 0.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChassisTest,
    ::testing::Values(ChassisCase{"factory front drive", 0, true, 1, 0.0, 0.0, 0, 0.6, 0.5, 0.0},
                      ChassisCase{"chosen rear drive", 0, false, 1, 0.0, 0.0, 1, 0.48, 0.5, 0.0},
                      ChassisCase{"factory all-wheel drive", 2, true, 0, 0.0, 0.1, 2, 0.58, 0.5, 0.0},
                      ChassisCase{"raised", 3, true, 0, 100.0, -0.15, 1, 0.33, 0.6, -3.84},
                      ChassisCase{"clamped ride and bias", 0, false, 0, 500.0, 0.4, 0, 0.75, 0.62, -4.608},
                      ChassisCase{"lowered", 0, true, 0, -60.0, 0.0, 0, 0.6, 0.44, 2.304}),
    [](const ::testing::TestParamInfo<ChassisCase>& info) { return "case" + std::to_string(info.index); });

TEST(Derive, WheelieSettingsAreValidatedCopies) {
    VehicleBuild b = newBuildFromRow(0);
    b.wheelie_tune = 0.999;
    b.allow_wheelie = false;
    DrivetrainSpec s = deriveDrivetrain(b);
    // A valid tune yields allow_wheelie true even though the build says false.
    EXPECT_TRUE(s.allow_wheelie);
    EXPECT_EQ(s.wheelie_tune, 0.999);
    b.wheelie_tune = std::numeric_limits<double>::quiet_NaN();
    b.allow_wheelie = true;
    s = deriveDrivetrain(b);
    // A NaN tune is replaced by 1.0, and wheelies are disallowed even though the build allows
    // them.
    EXPECT_FALSE(s.allow_wheelie);
    EXPECT_EQ(s.wheelie_tune, 1.0);
}

TEST(Derive, InvalidGearboxFallsBackToDefaultRatios) {
    VehicleBuild b = newBuildFromRow(0);
    // 14 gears are clamped to 10. The repeated ratio makes the set invalid, so default ratios are
    // used, and the out-of-range final drive and shift time fall back to 3.9 and 0.15.
    b.gear_count = 14;
    b.gear[3] = b.gear[2];
    b.final_drive = 9.0;
    b.shift_seconds = 0.01;
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_EQ(s.gear_count, 10);
    EXPECT_EQ(s.gear_ratios, kDefaultGearRatios);
    EXPECT_EQ(s.final_drive, 3.9);
    EXPECT_EQ(s.shift_time_s, 0.15);
}

TEST(Derive, ChassisParts) {
    VehicleBuild b = newBuildFromRow(0);
    const PartRecord* brakes = nullptr;
    const PartRecord* diff = nullptr;
    const PartRecord* clutch = nullptr;
    const PartRecord* tyre = partById(10003);
    for (const PartRecord& row : mainPartTable()) {
        // Takes the first brakes and differential rows, and the clutch with the lowest value.
        if (row.slot == 12 && brakes == nullptr) brakes = &row;
        if (row.slot == 14 && diff == nullptr) diff = &row;
        if (row.slot == 13 && (clutch == nullptr || row.value < clutch->value)) clutch = &row;
    }
    ASSERT_TRUE(brakes && diff && clutch && tyre);
    ASSERT_TRUE(equipPart(b, 12, brakes->id));
    ASSERT_TRUE(equipPart(b, 14, diff->id));
    ASSERT_TRUE(equipPart(b, 13, clutch->id));
    ASSERT_TRUE(equipPart(b, 10, tyre->id));
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_EQ(s.brake_decel, brakes->value);
    // The clutch value becomes the shift time, capped at 0.15 s.
    EXPECT_EQ(s.shift_time_s, std::min(0.15, clutch->value));
    EXPECT_EQ(s.tyre_index, 3);
    // Tyre 10003 is index 3, and the wheel radius scales 0.32 m by that tyre's sprite width over
    // 50.
    EXPECT_NEAR(s.wheel_radius_m, 0.32 * tyreSpriteWidth(3) / 50.0, 1e-12);
    EXPECT_NEAR(s.tyre_grip, 1200.0 / 1200.0 * (0.8 + 0.002 * tyre->value) * (1.0 + 0.04 * diff->value), 1e-12);
}

struct WheelieBarCase {
    const char* name;
    // The kit goes in cosmetic slot 4 and the rear piece in slot 6; 0 leaves a slot empty.
    int kit;   // cosmetic slot 4
    int rear;  // cosmetic slot 6
    bool bar;
};

class WheelieBarTest : public ::testing::TestWithParam<WheelieBarCase> {};

TEST_P(WheelieBarTest, RearPieceDecides) {
    const WheelieBarCase& c = GetParam();
    VehicleBuild b = newBuildFromRow(0);  // bar (8, 65), axles 62 and 161, line 58, radius 12.5
    b.cosmetic[4] = c.kit;
    b.cosmetic[6] = c.rear;
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_EQ(s.wheelie_bar, c.bar) << c.name;
    if (!c.bar) {
        EXPECT_EQ(s.wheelie_bar_lever_m, 0.0);
        EXPECT_EQ(s.wheelie_bar_clearance_m, 0.0);
        return;
    }
    // 99 px between axles over a 2.6 m wheelbase is about 38.08 px per metre.
    const double pxPerMetre = (161.0 - 62.0) / 2.6;
    // The lever is (8 - 62) / 38.08 ≈ -1.418 m, less 2.6 × 0.6 = 1.56 m, about -2.98 m in all.
    EXPECT_NEAR(s.wheelie_bar_lever_m, (8.0 - 62.0) / pxPerMetre - 2.6 * 0.6, 1e-12) << c.name;
    // The clearance is (58 + 12.5 - 65) / 38.08 = 5.5 / 38.08 ≈ 0.144 m.
    EXPECT_NEAR(s.wheelie_bar_clearance_m, (58.0 + 12.5 - 65.0) / pxPerMetre, 1e-12) << c.name;
}

// Rear piece 106011 gives a bar whatever the kit is. Kit 104011 gives one only while slot 6 is
// empty, and rear piece 106010 removes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelieBarTest,
    ::testing::Values(WheelieBarCase{"none", 0, 0, false},
                      WheelieBarCase{"wheelie bar rear bumper", 0, 106011, true},
                      WheelieBarCase{"pro mod kit", 104011, 0, true},
                      WheelieBarCase{"kit covered by another rear bumper", 104011, 106010, false},
                      WheelieBarCase{"rear bumper over another kit", 104002, 106011, true}),
    [](const ::testing::TestParamInfo<WheelieBarCase>& info) { return "case" + std::to_string(info.index); });

TEST(Derive, LoweredBodyBringsTheBarCloserToTheGround) {
    VehicleBuild b = newBuildFromRow(0);
    b.cosmetic[6] = 106011;
    const double stock = deriveDrivetrain(b).wheelie_bar_clearance_m;
    b.ride_height_mm = -60.0;  // body drawn 2.304 px lower
    const DrivetrainSpec s = deriveDrivetrain(b);
    // The 2.304 px drop is about 2.304 / 38.08 ≈ 0.0605 m less clearance.
    EXPECT_NEAR(s.wheelie_bar_clearance_m, stock - 2.304 / ((161.0 - 62.0) / 2.6), 1e-12);
}

TEST(Derive, IsPure) {
    VehicleBuild b = newBuildFromRow(2);
    ASSERT_TRUE(equipPart(b, 2, 16013));
    const VehicleBuild before = b;
    const DrivetrainSpec first = deriveDrivetrain(b);
    const DrivetrainSpec second = deriveDrivetrain(b);
    // Deriving twice leaves the build unchanged and gives equal specs.
    EXPECT_EQ(b, before);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace korvane
