/*
 * Checks the primary-row mapping, which pairs some catalogue rows with another row of the same car
 * and leaves every other index as its own primary. The tests pin a few pairs and confirm that
 * unpaired and out-of-range indices map to themselves. They also walk primaryRowPairs() to check
 * that each pair stays inside the catalogue, joins rows with equal model, name, category and
 * drive, and never chains.
 */
#include "vehicle/primary_rows.h"

#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

TEST(PrimaryRows, PrintedPairs) {
    EXPECT_EQ(primaryRowOf(10), 193);
    EXPECT_EQ(primaryRowOf(48), 197);
    EXPECT_EQ(primaryRowOf(287), 197);
    EXPECT_EQ(primaryRowOf(239), 0);
    EXPECT_EQ(primaryRowOf(324), 208);
}

TEST(PrimaryRows, UnpairedRowsAreTheirOwnPrimary) {
    // -1 and 430 lie outside the 430-row catalogue yet still map to themselves, so primaryRowOf
    // does not clamp.
    for (int index : {0, 2, 75, 191, 205, 240, 261, -1, 430}) {
        EXPECT_EQ(primaryRowOf(index), index);
        EXPECT_TRUE(isPrimaryRow(index));
    }
    EXPECT_FALSE(isPrimaryRow(3));
}

TEST(PrimaryRows, EveryPairJoinsTwoRowsOfTheSameCar) {
    EXPECT_EQ(primaryRowPairs().size(), 160u);
    for (const PrimaryRowPair& p : primaryRowPairs()) {
        SCOPED_TRACE(p.row);
        ASSERT_GE(p.row, 0);
        ASSERT_LT(p.row, kVehicleCount);
        ASSERT_GE(p.primary, 0);
        ASSERT_LT(p.primary, kVehicleCount);
        EXPECT_NE(p.row, p.primary);
        // No chains: the primary row is itself primary.
        EXPECT_EQ(primaryRowOf(p.primary), p.primary);
        const VehicleRecord& a = vehicleRecord(p.row);
        const VehicleRecord& b = vehicleRecord(p.primary);
        EXPECT_EQ(a.model, b.model);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.category, b.category);
        EXPECT_EQ(a.drive, b.drive);
    }
}

TEST(PrimaryRows, UnpairedKeldoravineRowsAreNamedAsVariants) {
    for (int i = 239; i < kVehicleCount; ++i) {
        // Row 261 is left out of the loop only to be checked on its own below.
        if (!isPrimaryRow(i) || i == 261) continue;
        EXPECT_TRUE(vehicleRecord(i).name.ends_with(" (Keldoravine)")) << vehicleRecord(i).name;
    }
    EXPECT_TRUE(vehicleRecord(261).name.ends_with(" (Keldoravine)"));
}

TEST(PrimaryRows, EveryModelKeepsAtLeastOnePrimaryRow) {
    std::vector<int> primaries(kModelCount, 0);
    for (int i = 0; i < kVehicleCount; ++i) {
        if (isPrimaryRow(i)) primaries[static_cast<std::size_t>(vehicleRecord(i).model)]++;
    }
    for (int model = 0; model < kModelCount; ++model) EXPECT_GE(primaries[static_cast<std::size_t>(model)], 1) << model;
}

} // namespace
} // namespace korvane
