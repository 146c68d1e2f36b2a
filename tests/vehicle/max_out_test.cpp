/*
 * Checks that the fast build-maximising search gives exactly the same build as the direct
 * reference search, starting from a spread of builds, and that the car's identity and settings
 * come through it. Each StartCase pairs a test name with a factory lambda. startCases feeds these
 * to a value-parameterised suite whose name generator uses StartCase::name, so every name must be
 * unique and a valid test identifier. Two plain tests then check a maxed stock build: the allowed
 * slots are filled, the turbo and supercharger stay mutually exclusive, power rises, and car 20
 * reaches a level-5 engine above fixed power floors.
 */
#include "vehicle/max_out.h"

#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvane {
namespace {

// make runs inside the test body rather than at instantiation, so each test gets a fresh build.
// Any EXPECT in equipped or in the lambdas is reported against the running test.
struct StartCase {
    std::string name;
    std::function<VehicleBuild()> make;
};

// Fits each (slot, id) pair in order. A refused part fails the running test with its slot and id,
// but the build is still returned without that part. Order matters because fitting an engine can
// empty slots that no longer fit it, so an engine pair belongs before the parts that depend on it.
VehicleBuild equipped(int index, std::initializer_list<std::pair<int, int>> parts) {
    VehicleBuild b = newBuildFromRow(index);
    for (const auto& [slot, id] : parts) EXPECT_TRUE(equipPart(b, slot, id)) << slot << " " << id;
    return b;
}

// Starting builds: several cars and content sources, stock and equipped,
// combustion and electric, with settings the search must carry over.
std::vector<StartCase> startCases() {
    return {
        {"civic_stock", [] { return newBuildFromRow(0); }},
        {"impreza_catalogue_engine", [] { return newBuildFromRow(2); }},
        {"car20_stock", [] { return newBuildFromRow(20); }},
        {"microcar_equipped", [] { return equipped(134, {{2, 3026}, {5, 5007}, {4, 4002}}); }},
        {"original_350z_supercharged", [] { return equipped(191, {{3, 3015}, {10, 10012}}); }},
        {"keldoravine_civic_tuned",
         [] {
             // factory_drive is set false here so the identity test can check that a non-factory
             // drive choice is carried through the search.
             VehicleBuild b = equipped(239, {{9, 9039}});
             applyGearboxPreset(b, 5);
             applySuspensionPreset(b, 3);
             b.factory_drive = false;
             b.drive = 2;
             return b;
         }},
        {"electric_swap", [] { return equipped(75, {{0, 20000}}); }},
        {"original_mustang_electric_staged",
         [] {
             // The electric engine goes in first because slots 16 to 19 only accept parts on an
             // electric build. Every stage row in those slots is then equipped, with later rows in
             // a slot replacing earlier ones, and those results are left unchecked.
             VehicleBuild b = newBuildFromRow(205);
             EXPECT_TRUE(equipPart(b, 0, 20000));
             for (const StageUpgrade& row : stageUpgrades())
                 if (row.slot >= 16 && row.slot <= 19) equipPart(b, row.slot, row.id);
             return b;
         }},
        {"last_row_swap_engine", [] { return equipped(429, {{0, 1002}, {2, 16013}}); }},
    };
}

class MaxOutIdentityTest : public ::testing::TestWithParam<StartCase> {};

// Both searches run on copies of one start. The whole-build comparison is followed by a per-slot
// one so a mismatch names the slot.
TEST_P(MaxOutIdentityTest, FastSearchMatchesTheDirectOne) {
    const VehicleBuild start = GetParam().make();
    VehicleBuild fast = start;
    VehicleBuild reference = start;
    maxOutBuild(fast);
    maxOutBuildReference(reference);
    EXPECT_EQ(fast, reference);
    for (int slot = 0; slot < kPartSlotCount; ++slot) EXPECT_EQ(fast.part[slot], reference.part[slot]) << slot;
    // Identity and settings survive the search.
    EXPECT_EQ(fast.car, start.car);
    EXPECT_EQ(fast.content_source, start.content_source);
    EXPECT_EQ(fast.cosmetic, start.cosmetic);
    EXPECT_EQ(fast.ride_height_mm, start.ride_height_mm);
    EXPECT_EQ(fast.factory_drive, start.factory_drive);
}

INSTANTIATE_TEST_SUITE_P(StartingBuilds, MaxOutIdentityTest, ::testing::ValuesIn(startCases()),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(MaxOut, NeverLosesPowerAgainstTheFittedParts) {
    VehicleBuild b = newBuildFromRow(0);
    maxOutBuild(b);
    const DrivetrainSpec s = deriveDrivetrain(b);
    // Every slot the engine family allows holds a part (the supercharger
    // slot only when a supercharger won).
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        // Slots 2 and 3 are skipped because fitting one empties the other, so at most one can be
        // filled; the check after the loop covers that pair.
        if (slot == 2 || slot == 3 || !slotAllowed(b, slot)) continue;
        EXPECT_NE(b.part[slot], 0) << slot;
    }
    EXPECT_TRUE(b.part[2] == 0 || b.part[3] == 0);
    // The baseline is a fresh, unmodified build of the same row.
    EXPECT_GT(s.peak_hp_boost, deriveDrivetrain(newBuildFromRow(0)).peak_hp_boost);
}

TEST(MaxOut, Car20ReachesTheExpectedPower) {
    // catalogueIndexOf maps model 20 in content source 0 to its catalogue row, whereas the
    // car20_stock start case passes 20 straight to newBuildFromRow as a row index.
    VehicleBuild b = newBuildFromRow(catalogueIndexOf(20, 0));
    maxOutBuild(b);
    const DrivetrainSpec s = deriveDrivetrain(b);
    EXPECT_GT(s.peak_hp_boost, 4200.0);
    EXPECT_GT(s.peak_hp_nos, 4500.0);
    const PartRecord* engine = partById(b.part[0]);
    ASSERT_NE(engine, nullptr);
    // Level 5 is the top level, the one levelName reads as CONTREBANDE.
    EXPECT_EQ(partLevel(*engine), 5) << engine->name;
}

} // namespace
} // namespace korvane
