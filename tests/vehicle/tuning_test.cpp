/*
 * Checks the gearbox and suspension tuning rules applied to a VehicleBuild: presets that overwrite
 * whole groups of fields, label lookups, and validators that clamp out-of-range values or put back
 * defaults. Gearbox presets 0..7 each write gear count, all ten ratios, final drive, shift time
 * and the automatic flag. validateGearbox replaces the ratio array as a whole when gearRatiosValid
 * rejects it, and judges the other gearbox fields separately. Suspension presets depend on the
 * effective drive layout, which follows the catalogue row while factory_drive is set.
 */
#include "vehicle/tuning.h"

#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

// NaN and infinity feed the non-finite cases; every validator tested here replaces them with a
// default instead of clamping.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One expected outcome per gearbox preset; ratios lists all ten slots because the preset writes
// them even past its gear count.
struct PresetRow {
    int preset;
    const char* label;
    int gears;
    std::array<double, 10> ratios;
    double final_drive;
    double shift;
    bool automatic;
};

class GearboxPresetTest : public ::testing::TestWithParam<PresetRow> {};

TEST_P(GearboxPresetTest, WritesTheWholeGearbox) {
    const PresetRow& p = GetParam();
    VehicleBuild b;
    // The build starts with the opposite automatic flag, two gears and flat ratios, so each field
    // compared below can only match if the preset wrote it.
    b.automatic = !p.automatic;
    b.gear_count = 2;
    b.gear.fill(1.0);
    applyGearboxPreset(b, p.preset);
    EXPECT_EQ(b.gearbox_preset, p.preset);
    EXPECT_EQ(b.gear_count, p.gears);
    EXPECT_EQ(b.gear, p.ratios);
    EXPECT_EQ(b.final_drive, p.final_drive);
    EXPECT_EQ(b.shift_seconds, p.shift);
    EXPECT_EQ(b.automatic, p.automatic);
    EXPECT_EQ(gearboxPresetLabel(p.preset), p.label);
    // Every preset's full array, including slots beyond its gear count, must also pass the ratio
    // validator.
    EXPECT_TRUE(gearRatiosValid(b.gear));
}

INSTANTIATE_TEST_SUITE_P(
    AllPresets, GearboxPresetTest,
    ::testing::Values(
        PresetRow{0, "ORIGINE • 6", 6, {3.15, 2.1, 1.55, 1.22, 1.0, 0.82, 0.68, 0.56, 0.46, 0.38}, 3.9, 0.15, true},
        PresetRow{1, "AUTO 4 • 4L75-E", 4, {3.06, 1.62, 1.0, 0.7, 0.63, 0.56, 0.49, 0.42, 0.35, 0.3}, 3.73, 0.2, true},
        PresetRow{2, "MANUELLE 5 • TKX", 5, {2.87, 1.89, 1.28, 1.0, 0.68, 0.6, 0.52, 0.44, 0.37, 0.3}, 3.9, 0.22, false},
        PresetRow{3, "MANUELLE 6 • MAGNUM", 6, {2.66, 1.78, 1.3, 1.0, 0.8, 0.63, 0.54, 0.46, 0.38, 0.3}, 3.9, 0.2,
                  false},
        PresetRow{4, "DCT 7 • TR-9070", 7, {3.14, 2.05, 1.43, 1.1, 0.86, 0.68, 0.56, 0.46, 0.38, 0.3}, 3.73, 0.08, true},
        PresetRow{5, "AUTO 8 • 8L90-E", 8, {4.56, 2.97, 2.08, 1.69, 1.27, 1.0, 0.85, 0.65, 0.54, 0.43}, 3.15, 0.12,
                  true},
        PresetRow{6, "AUTO 6 • 6L80-E", 6, {4.02, 2.36, 1.53, 1.15, 0.85, 0.67, 0.56, 0.47, 0.38, 0.3}, 3.73, 0.14,
                  true},
        PresetRow{7, "AUTO 10 • 10L90-E", 10, {4.7, 2.99, 2.15, 1.8, 1.52, 1.28, 1.0, 0.85, 0.69, 0.64}, 3.15, 0.12,
                  true}));

// Preset 9 lands on preset 7 (ten gears) and -3 on preset 0 (six gears), so applyGearboxPreset
// clamps the index instead of ignoring it.
TEST(GearboxPreset, OutOfRangeIsClamped) {
    VehicleBuild b;
    applyGearboxPreset(b, 9);
    EXPECT_EQ(b.gearbox_preset, 7);
    EXPECT_EQ(b.gear_count, 10);
    applyGearboxPreset(b, -3);
    EXPECT_EQ(b.gearbox_preset, 0);
    EXPECT_EQ(b.gear_count, 6);
}

TEST(GearboxPreset, OtherValuesAreCustom) {
    // Unlike applyGearboxPreset, the label lookup does not clamp: any index outside 0..7 reads as
    // custom.
    for (int preset : {-1, 8, 100, -100}) EXPECT_EQ(gearboxPresetLabel(preset), "PERSONNALISÉE") << preset;
}

// A copy of the default ratios with one ratio changed.
std::array<double, 10> defaultsWith(int index, double value) {
    // Each case breaks exactly one rule on top of the defaults; index must be 0..9, since
    // operator[] does no bounds check.
    std::array<double, 10> r = kDefaultGearRatios;
    r[static_cast<std::size_t>(index)] = value;
    return r;
}

// name appears only in failure messages; the generated test name uses the case index instead.
struct RatioCase {
    const char* name;
    std::array<double, 10> ratios;
    bool valid;
};

class GearRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(GearRatioTest, WholeSetIsKeptOrReset) {
    const RatioCase& c = GetParam();
    EXPECT_EQ(gearRatiosValid(c.ratios), c.valid) << c.name;
    VehicleBuild b;
    // These three values are ones validateGearbox keeps as they are, so any change to them could
    // only come from the ratio reset.
    b.gear_count = 3;
    b.gearbox_preset = -1;
    b.final_drive = 4.1;
    b.gear = c.ratios;
    validateGearbox(b);
    // A rejected set is replaced whole by kDefaultGearRatios, not repaired slot by slot.
    EXPECT_EQ(b.gear, c.valid ? c.ratios : kDefaultGearRatios) << c.name;
    // Only the ratios are reset.
    EXPECT_EQ(b.gear_count, 3);
    EXPECT_EQ(b.gearbox_preset, -1);
    EXPECT_EQ(b.final_drive, 4.1);
}

// Taken together, the cases require all ten slots to be finite, within 0.3..6.0 and falling by at
// least 0.05 from the slot before. A flat pair, a rise, 0.29, 6.95, NaN or infinity each reject
// the whole set, whatever the gear count.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearRatioTest,
    ::testing::Values(
        RatioCase{"defaults", kDefaultGearRatios, true},
        RatioCase{"no step between 2 and 3", {3.0, 2.0, 2.0, 1.9, 1.8, 1.7, 1.6, 1.5, 1.4, 1.3}, false},
        RatioCase{"fault past the gear count", defaultsWith(8, 0.55), false},
        RatioCase{"last ratio below 0.3", defaultsWith(9, 0.29), false},
        RatioCase{"first ratio 6.96", defaultsWith(0, 6.96), false},
        // The range 0.3..6.0 also binds the first ratio, so 6.95 fails too.
        RatioCase{"first ratio 6.95", defaultsWith(0, 6.95), false},
        RatioCase{"first ratio 6.0", defaultsWith(0, 6.0), true},
        RatioCase{"step of exactly 0.05", {3.0, 2.95, 2.9, 2.85, 2.8, 2.75, 2.7, 2.65, 2.6, 2.55}, true},
        RatioCase{"step of 0.04", defaultsWith(1, 1.59), false},
        RatioCase{"not a number", defaultsWith(4, kNaN), false},
        RatioCase{"infinite", defaultsWith(0, kInf), false},
        RatioCase{"rising", defaultsWith(2, 2.2), false}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return "case" + std::to_string(info.index); });

// Four gearbox inputs followed by the values validateGearbox should leave in them.
struct GearboxFieldCase {
    int gear_count, preset;
    double final_drive, shift;
    int want_count, want_preset;
    double want_final, want_shift;
};

class GearboxFieldTest : public ::testing::TestWithParam<GearboxFieldCase> {};

TEST_P(GearboxFieldTest, ClampsOrReplaces) {
    const GearboxFieldCase& c = GetParam();
    VehicleBuild b;
    b.gear_count = c.gear_count;
    b.gearbox_preset = c.preset;
    b.final_drive = c.final_drive;
    b.shift_seconds = c.shift;
    validateGearbox(b);
    EXPECT_EQ(b.gear_count, c.want_count);
    EXPECT_EQ(b.gearbox_preset, c.want_preset);
    EXPECT_EQ(b.final_drive, c.want_final);
    EXPECT_EQ(b.shift_seconds, c.want_shift);
}

// Per these cases, gear count clamps to 1..10 (0 and -4 give 1, 11 gives 10), and a preset such as
// -2 or 8 becomes 0 while -1 and 7 stay. Final drive outside 2.0..6.0 resets to 3.9, and shift
// time outside 0.04..0.5 resets to 0.15, as do non-finite values.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearboxFieldTest,
    ::testing::Values(GearboxFieldCase{0, -1, 2.0, 0.04, 1, -1, 2.0, 0.04},
                      GearboxFieldCase{11, 7, 6.0, 0.5, 10, 7, 6.0, 0.5},
                      GearboxFieldCase{-4, -2, 1.99, 0.039, 1, 0, 3.9, 0.15},
                      GearboxFieldCase{6, 8, 6.01, 0.51, 6, 0, 3.9, 0.15},
                      GearboxFieldCase{6, 3, kNaN, kNaN, 6, 3, 3.9, 0.15},
                      GearboxFieldCase{6, 3, kInf, -kInf, 6, 3, 3.9, 0.15}));

struct SuspensionCase {
    const char* name;
    double ride, stiffness, damping, bias, tune;
    double want_ride, want_stiffness, want_damping, want_bias, want_tune;
    bool want_wheelie;
};

class SuspensionValidationTest : public ::testing::TestWithParam<SuspensionCase> {};

TEST_P(SuspensionValidationTest, ClampsAndRewritesWheelie) {
    const SuspensionCase& c = GetParam();
    VehicleBuild b;
    b.ride_height_mm = c.ride;
    b.spring_stiffness = c.stiffness;
    b.damping_ratio = c.damping;
    b.front_bias = c.bias;
    b.wheelie_tune = c.tune;
    // allow_wheelie starts opposite to the expected value, so the check proves validateSuspension
    // rewrites it instead of leaving it.
    b.allow_wheelie = !c.want_wheelie;
    validateSuspension(b);
    EXPECT_EQ(b.ride_height_mm, c.want_ride) << c.name;
    EXPECT_EQ(b.spring_stiffness, c.want_stiffness) << c.name;
    EXPECT_EQ(b.damping_ratio, c.want_damping) << c.name;
    EXPECT_EQ(b.front_bias, c.want_bias) << c.name;
    EXPECT_EQ(b.wheelie_tune, c.want_tune) << c.name;
    EXPECT_EQ(b.allow_wheelie, c.want_wheelie) << c.name;
}

// Out-of-range values clamp to ride -60..120, stiffness 0.4..3.0, damping 0.25..1.5, bias
// -0.15..0.15 and tune 0..1, while non-finite ones take the defaults. In every case here
// allow_wheelie comes out true when the final tune is below 1 and false at 1, as 0.999 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuspensionValidationTest,
    ::testing::Values(
        SuspensionCase{"defaults", 0, 1.0, 0.65, 0, 1.0, 0, 1.0, 0.65, 0, 1.0, false},
        SuspensionCase{"above range", 200, 5.0, 2.0, 0.5, 1.5, 120, 3.0, 1.5, 0.15, 1.0, false},
        SuspensionCase{"below range", -200, 0.1, 0.0, -0.5, -1.0, -60, 0.4, 0.25, -0.15, 0.0, true},
        SuspensionCase{"not finite", kNaN, kNaN, kInf, -kInf, kNaN, 0, 1.0, 0.65, 0, 1.0, false},
        SuspensionCase{"tune just below one", 0, 1.0, 0.65, 0, 0.999, 0, 1.0, 0.65, 0, 0.999, true},
        SuspensionCase{"inside range", 35, 2.2, 0.4, -0.07, 0.25, 35, 2.2, 0.4, -0.07, 0.25, true}),
    [](const ::testing::TestParamInfo<SuspensionCase>& info) { return "case" + std::to_string(info.index); });

struct SuspensionPresetCase {
    const char* name;
    int index;  // catalogue row
    bool factory;
    int drive;
    int preset;
    double ride, stiffness, damping, bias, tune;
    bool wheelie;
};

class SuspensionPresetTest : public ::testing::TestWithParam<SuspensionPresetCase> {};

TEST_P(SuspensionPresetTest, WritesTheTable) {
    const SuspensionPresetCase& c = GetParam();
    VehicleBuild b = newBuildFromRow(c.index);
    b.factory_drive = c.factory;
    b.drive = c.drive;
    // The build is seeded with in-range values that no preset uses, so every field checked below
    // must have been written by applySuspensionPreset.
    b.ride_height_mm = 77;
    b.spring_stiffness = 2.9;
    b.damping_ratio = 1.4;
    b.front_bias = 0.11;
    b.wheelie_tune = 0.3;
    b.allow_wheelie = true;
    // In these cases the drag preset's front bias follows the drive layout: 0.04 for front drive,
    // -0.06 for rear and 0 for all-wheel. The layout comes from the catalogue row when factory is
    // set and from drive otherwise. Indices 7 and -1 restore the road values.
    applySuspensionPreset(b, c.preset);
    EXPECT_EQ(b.ride_height_mm, c.ride) << c.name;
    EXPECT_EQ(b.spring_stiffness, c.stiffness) << c.name;
    EXPECT_EQ(b.damping_ratio, c.damping) << c.name;
    EXPECT_EQ(b.front_bias, c.bias) << c.name;
    EXPECT_EQ(b.wheelie_tune, c.tune) << c.name;
    EXPECT_EQ(b.allow_wheelie, c.wheelie) << c.name;
}

// Row 0 is front-wheel drive, row 2 all-wheel drive, row 3 rear-wheel drive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuspensionPresetTest,
    ::testing::Values(
        SuspensionPresetCase{"route", 0, true, 1, 0, 0, 1.0, 0.65, 0, 1.0, false},
        SuspensionPresetCase{"drag front drive", 0, true, 1, 1, -10, 1.35, 0.9, 0.04, 1.0, false},
        SuspensionPresetCase{"drag rear drive", 3, true, 0, 1, -10, 1.35, 0.9, -0.06, 1.0, false},
        SuspensionPresetCase{"drag all-wheel drive", 2, true, 0, 1, -10, 1.35, 0.9, 0, 1.0, false},
        SuspensionPresetCase{"drag chosen front drive", 2, false, 0, 1, -10, 1.35, 0.9, 0.04, 1.0, false},
        SuspensionPresetCase{"piste", 0, true, 1, 2, -40, 2.0, 0.9, 0, 1.0, false},
        SuspensionPresetCase{"wheelie", 0, true, 1, 3, 120, 0.5, 0.3, -0.15, 0.0, true},
        SuspensionPresetCase{"outside the table resets", 0, true, 1, 7, 0, 1.0, 0.65, 0, 1.0, false},
        SuspensionPresetCase{"negative resets", 0, true, 1, -1, 0, 1.0, 0.65, 0, 1.0, false}),
    [](const ::testing::TestParamInfo<SuspensionPresetCase>& info) { return "case" + std::to_string(info.index); });

// Suspension labels past 3 and drive labels past 2 are empty, unlike the gearbox label, which
// falls back to custom.
TEST(Labels, SuspensionPresetsAndDriveLayouts) {
    EXPECT_EQ(suspensionPresetLabel(0), "ROUTE");
    EXPECT_EQ(suspensionPresetLabel(1), "DRAG");
    EXPECT_EQ(suspensionPresetLabel(2), "PISTE");
    EXPECT_EQ(suspensionPresetLabel(3), "WHEELIE");
    EXPECT_EQ(suspensionPresetLabel(4), "");
    EXPECT_EQ(driveLayoutLabel(0), "TRACTION");
    EXPECT_EQ(driveLayoutLabel(1), "PROPULSION");
    EXPECT_EQ(driveLayoutLabel(2), "4 ROUES MOTRICES");
    EXPECT_EQ(driveLayoutLabel(3), "");
}

TEST(EffectiveDrive, FactoryFlagUsesTheCatalogueRow) {
    VehicleBuild b = newBuildFromRow(2);  // all-wheel drive
    // drive 0 disagrees with the row's all-wheel layout, so the first check shows the row wins
    // while factory_drive is set, as newBuildFromRow leaves it.
    b.drive = 0;
    EXPECT_EQ(effectiveDrive(b), 2);
    b.factory_drive = false;
    EXPECT_EQ(effectiveDrive(b), 0);
}

} // namespace
} // namespace korvane
