/*
 * Checks the fixed catalogue of 430 vehicle rows and the lookups built on it. Rows fall in three
 * index groups, 0..190, 191..238 and 239..429, each with its own content source, source mask and
 * id prefix. The middle group repeats the first group's SourceMask::Vornick models, and the last
 * group repeats models 0..190. catalogueIndexOf maps a build's car and content_source back to a
 * row, stepVehicle walks rows in index order with wraparound by rewriting those two fields, and
 * label helpers name sources and categories.
 */
#include "vehicle/vehicle_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/engine_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// Rebuilds the id a row should carry from its index and model, e.g. row 191 with model 3 gives
// kvr-original-003; in the first group the prefix follows the source mask instead of the index.
std::string expectedId(int index) {
    const VehicleRecord& r = vehicleRecord(index);
    const char* prefix = index < 191   ? (r.source_mask == SourceMask::Shared ? "kvr-shared-" : "kvr-vornick-")
                         : index < 239 ? "kvr-original-"
                                       : "kvr-keldoravine-";
    // Eight bytes hold any three-digit model with its terminator; %03d pads 3 to 003.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", r.model);
    return std::string(prefix) + digits;
}

// Catalogue engines are ids 20000..20144; a row not shipping one uses its own origin id, 30000
// plus its index.
bool isCatalogueEngine(int id) { return id >= 20000 && id <= 20144; }

TEST(VehicleCatalogue, GroupsOccupyTheirIndexRangesWithTheirIdScheme) {
    const auto& rows = vehicleCatalogue();
    ASSERT_EQ(rows.size(), 430u);
    int shared = 0, vornick = 0;
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& r = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.id, expectedId(i));
        EXPECT_EQ(r.origin_engine_id, 30000 + i);
        if (i < 191) {
            EXPECT_EQ(r.content_source, 0);
            EXPECT_EQ(r.model, i);
            // The first group mixes two masks, counted here to pin 143 Shared rows and 48 Vornick
            // rows.
            EXPECT_TRUE(r.source_mask == SourceMask::Shared || r.source_mask == SourceMask::Vornick);
            (r.source_mask == SourceMask::Shared ? shared : vornick)++;
        } else if (i < 239) {
            EXPECT_EQ(r.content_source, 1);
            EXPECT_EQ(r.source_mask, SourceMask::Original);
        } else {
            EXPECT_EQ(r.content_source, 2);
            EXPECT_EQ(r.source_mask, SourceMask::Keldoravine);
            // Only the last group's model follows directly from the index; the middle group's
            // models are checked in the next test.
            EXPECT_EQ(r.model, i - 239);
        }
    }
    EXPECT_EQ(shared, 143);
    EXPECT_EQ(vornick, 48);
}

TEST(VehicleCatalogue, OriginalRowsRepeatTheVornickOnlyModelsInModelOrder) {
    std::vector<int> vornickModels;
    for (int i = 0; i < 191; ++i) {
        if (vehicleRecord(i).source_mask == SourceMask::Vornick) vornickModels.push_back(i);
    }
    ASSERT_EQ(vornickModels.size(), 48u);
    // Row 191+k must carry the k-th Vornick model in ascending order, so the 48 middle rows match
    // the 48 Vornick rows one for one.
    for (int k = 0; k < 48; ++k) EXPECT_EQ(vehicleRecord(191 + k).model, vornickModels[static_cast<std::size_t>(k)]);
}

TEST(VehicleCatalogue, IdsAndModelSourcePairsAreUnique) {
    std::set<std::string_view> ids;
    std::set<std::pair<int, int>> pairs;
    for (const VehicleRecord& r : vehicleCatalogue()) {
        EXPECT_TRUE(ids.insert(r.id).second) << r.id;
        // A unique pair means a build's car and content_source can name at most one row.
        EXPECT_TRUE(pairs.insert({r.model, r.content_source}).second) << r.id;
    }
}

TEST(VehicleCatalogue, CategoryAndDriveCountsMatchTheShowroom) {
    std::array<int, kVehicleCategoryCount> categories{};
    std::array<int, 3> drives{};
    for (const VehicleRecord& r : vehicleCatalogue()) {
        // Category and drive are checked before they index the counters, so a bad value stops the
        // test instead of writing out of bounds.
        ASSERT_GE(r.category, 0);
        ASSERT_LT(r.category, kVehicleCategoryCount);
        ASSERT_GE(r.drive, 0);
        ASSERT_LE(r.drive, 2);
        categories[static_cast<std::size_t>(r.category)]++;
        drives[static_cast<std::size_t>(r.drive)]++;
    }
    // Each array sums to 430, so every row is counted exactly once in each.
    EXPECT_EQ(categories, (std::array<int, 8>{82, 83, 123, 47, 39, 10, 34, 12}));
    EXPECT_EQ(drives, (std::array<int, 3>{67, 293, 70}));
}

TEST(VehicleCatalogue, FiftyNineRowsShipACatalogueEngineOutsideKeldoravine) {
    int withCatalogueEngine = 0;
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& r = vehicleRecord(i);
        SCOPED_TRACE(r.id);
        // A row whose stock engine equals its own origin id keeps its own engine; every other row
        // must ship a catalogue engine, and none of those rows is in the last group.
        if (r.stock_engine_id == r.origin_engine_id) continue;
        ++withCatalogueEngine;
        EXPECT_TRUE(isCatalogueEngine(r.stock_engine_id));
        EXPECT_LT(i, 239);
        // The stand-in sound of a catalogue-engine row is that engine.
        EXPECT_EQ(r.sound_engine_id, r.stock_engine_id);
    }
    EXPECT_EQ(withCatalogueEngine, 59);
}

TEST(VehicleCatalogue, CatalogueEngineRowsMatchTheirEngine) {
    // The row's rated power and displacement are those of the engine it ships with.
    for (const VehicleRecord& r : vehicleCatalogue()) {
        if (r.stock_engine_id == r.origin_engine_id) continue;
        const EngineStageRange* engine = engineStageRangeFor(r.stock_engine_id);
        // The null check stops the test before dereferencing if a catalogue engine has no stage
        // range.
        ASSERT_NE(engine, nullptr) << r.id;
        EXPECT_FALSE(engine->electric) << r.id;
        // Power must equal the engine's base rating exactly, while displacement allows 1e-9 for
        // rounding.
        EXPECT_DOUBLE_EQ(engine->base_hp, r.hp) << r.id;
        EXPECT_NEAR(engine->displacement_l, r.displacement_l, 1e-9) << r.id;
    }
}

TEST(VehicleCatalogue, FiguresStayInTheirRanges) {
    for (const VehicleRecord& r : vehicleCatalogue()) {
        SCOPED_TRACE(r.id);
        EXPECT_FALSE(r.name.empty());
        EXPECT_GE(r.grip_rating, 600.0);
        EXPECT_LE(r.grip_rating, 1375.0);
        EXPECT_GE(r.redline_rpm, 6800.0);
        EXPECT_LE(r.redline_rpm, 9000.0);
        EXPECT_GE(r.displacement_l, 0.4);
        EXPECT_LE(r.displacement_l, 8.0);
        EXPECT_GE(r.weight_lb, 1000.0);
        EXPECT_LE(r.weight_lb, 6500.0);
        EXPECT_GT(r.hp, 0.0);
        EXPECT_GT(r.top_speed_mph, 0.0);
        const int s = r.sound_engine_id;
        // Sound id 0 is allowed because the unidentified rows checked below use it.
        EXPECT_TRUE(s == 0 || (s >= 1001 && s <= 1016) || (s >= 1501 && s <= 1515) || isCatalogueEngine(s)) << s;
    }
}

TEST(VehicleCatalogue, UnidentifiedRowsSayItAndUseTheirOwnEngineSilently) {
    int unidentified = 0;
    for (const VehicleRecord& r : vehicleCatalogue()) {
        const bool named = std::string_view(r.name).find("à identifier") != std::string_view::npos;
        // The name marker and category 7 must agree both ways, so renaming a row or moving it into
        // or out of category 7 breaks this test.
        EXPECT_EQ(named, r.category == 7) << r.id;
        if (r.category != 7) continue;
        ++unidentified;
        EXPECT_EQ(r.stock_engine_id, r.origin_engine_id) << r.id;
        EXPECT_EQ(r.sound_engine_id, 0) << r.id;
    }
    EXPECT_EQ(unidentified, 12);
}

// Holds a row index with a full expected record built by aggregate initialisation, so the braces
// below must follow VehicleRecord's field order.
struct TellingRow {
    int index;
    VehicleRecord row;
};

TEST(VehicleCatalogue, TellingRowsAreExact) {
    const TellingRow rows[] = {
        {0, {"kvr-shared-000", "1992 Honda Civic", 0, 0, 0, 3, 30000, 30000, 1003, 2094, 123, 1200, 0, 8000, 1.6, 0}},
        {2, {"kvr-shared-002", "2004 Subaru Impreza WRX STi", 2, 2, 0, 3, 20005, 30002, 20005, 3263, 300, 1350, 0, 8000, 2.5, 2}},
        {3, {"kvr-vornick-003", "Nissan 350Z", 2, 3, 0, 2, 20064, 30003, 20064, 3188, 280, 1150, 0, 8000, 3.5, 1}},
        {134, {"kvr-vornick-134", "1969 Subaru R-2", 6, 134, 0, 2, 30134, 30134, 20005, 1150, 31, 600, 0, 9000, 0.4, 1}},
        {191, {"kvr-original-003", "Nissan 350Z", 2, 3, 1, 1, 20064, 30191, 20064, 3188, 280, 1150, 0, 8000, 3.5, 1}},
        {239, {"kvr-keldoravine-000", "1992 Honda Civic", 0, 0, 2, 16, 30239, 30239, 1003, 2094, 123, 1200, 0, 8000, 1.6, 0}},
    };
    // Rows 191 and 239 keep the name and figures of models 3 and 0, while their id, content
    // source, source mask and engine ids follow their own group.
    for (const TellingRow& t : rows) {
        const VehicleRecord& r = vehicleRecord(t.index);
        SCOPED_TRACE(t.index);
        EXPECT_EQ(r.id, t.row.id);
        EXPECT_EQ(r.name, t.row.name);
        EXPECT_EQ(r.category, t.row.category);
        EXPECT_EQ(r.model, t.row.model);
        EXPECT_EQ(r.content_source, t.row.content_source);
        EXPECT_EQ(r.source_mask, t.row.source_mask);
        EXPECT_EQ(r.stock_engine_id, t.row.stock_engine_id);
        EXPECT_EQ(r.origin_engine_id, t.row.origin_engine_id);
        EXPECT_EQ(r.sound_engine_id, t.row.sound_engine_id);
        EXPECT_DOUBLE_EQ(r.weight_lb, t.row.weight_lb);
        EXPECT_DOUBLE_EQ(r.hp, t.row.hp);
        EXPECT_DOUBLE_EQ(r.grip_rating, t.row.grip_rating);
        EXPECT_DOUBLE_EQ(r.redline_rpm, t.row.redline_rpm);
        EXPECT_DOUBLE_EQ(r.displacement_l, t.row.displacement_l);
        EXPECT_EQ(r.drive, t.row.drive);
    }
}

TEST(VehicleCatalogue, ModelSeventyFiveIsThreeDifferentRows) {
    // Model 75 has a row in all three groups, and each row differs: unidentified in the first, a
    // named car in the second, and its own id in the third.
    EXPECT_EQ(vehicleRecord(75).name, "Hypercar Vornick à identifier");
    EXPECT_EQ(vehicleRecord(75).category, 7);
    EXPECT_EQ(vehicleRecord(205).id, "kvr-original-075");
    EXPECT_EQ(vehicleRecord(205).name, "2010 Ford Mustang");
    EXPECT_EQ(vehicleRecord(314).id, "kvr-keldoravine-075");
}

TEST(VehicleCatalogue, RowsTheScriptedRunReliesOn) {
    EXPECT_NE(vehicleRecord(70).name.find("Corvette"), std::string_view::npos);
    // An ORIGINAL BMW keeps its own engine where its VORNICK row ships a catalogue engine.
    bool found = false;
    // Searches the middle group for a row that keeps its own engine while the first-group row of
    // the same model ships a different catalogue engine.
    for (int i = 191; i < 239; ++i) {
        const VehicleRecord& original = vehicleRecord(i);
        if (original.name.find("BMW") == std::string_view::npos) continue;
        const VehicleRecord& vornick = vehicleRecord(original.model);
        if (original.stock_engine_id == original.origin_engine_id && isCatalogueEngine(vornick.stock_engine_id) &&
            vornick.stock_engine_id != original.stock_engine_id) {
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_GE(vehicleRecord(20).hp, 600.0);
}

struct IndexCase {
    int model;
    int contentSource;
    int index;
};

class CatalogueIndexOf : public ::testing::TestWithParam<IndexCase> {};

TEST_P(CatalogueIndexOf, ResolvesTheBuildPair) {
    const IndexCase c = GetParam();
    // Both overloads, one taking the pair and one taking a build, must resolve to the same row.
    EXPECT_EQ(catalogueIndexOf(c.model, c.contentSource), c.index);
    VehicleBuild build;
    build.car = c.model;
    build.content_source = c.contentSource;
    EXPECT_EQ(catalogueIndexOf(build), c.index);
}

// Per these cases, any model outside 0..190 resolves to row 0. When the requested group has no row
// for the model, the lookup falls back to the first-group row whose mask holds the requested bit.
INSTANTIATE_TEST_SUITE_P(EdgeCases, CatalogueIndexOf,
                         ::testing::Values(IndexCase{75, 1, 205}, IndexCase{75, 0, 75}, IndexCase{75, 2, 314},
                                           IndexCase{3, 1, 191}, IndexCase{3, 0, 3},
                                           // no ORIGINAL row for model 0: the shared row carries bit 1
                                           IndexCase{0, 1, 0}, IndexCase{0, 2, 239},
                                           // unknown codes ask for the VORNICK bit
                                           IndexCase{3, 7, 3}, IndexCase{134, -1, 134},
                                           IndexCase{191, 0, 0}, IndexCase{-1, 0, 0}, IndexCase{500, 2, 0}));

TEST(VehicleCatalogue, EveryRowResolvesToItself) {
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& r = vehicleRecord(i);
        // Each row's own pair must lead back to it, so no row is shadowed by another or
        // unreachable.
        EXPECT_EQ(catalogueIndexOf(r.model, r.content_source), i) << r.id;
    }
}

TEST(VehicleCatalogue, RecordClampsItsIndex) {
    // vehicleRecord clamps out-of-range indices to the nearest end and returns a reference into
    // the same table, so the addresses compare equal.
    EXPECT_EQ(&vehicleRecord(-3), &vehicleRecord(0));
    EXPECT_EQ(&vehicleRecord(430), &vehicleRecord(429));
}

TEST(VehicleCatalogue, SourceMaskBitOfAContentSource) {
    // Source 1 gives the ORIGINAL bit (mask 1 in row 191), source 2 gives the Keldoravine bit (16
    // in row 239), and any other value gives bit 2. The Shared mask 3 of row 0 holds both 1 and 2,
    // which is how row 0 answers model 0 asked with source 1.
    EXPECT_EQ(sourceMaskBitFor(2), 16);
    EXPECT_EQ(sourceMaskBitFor(1), 1);
    EXPECT_EQ(sourceMaskBitFor(0), 2);
    EXPECT_EQ(sourceMaskBitFor(3), 2);
    EXPECT_EQ(sourceMaskBitFor(-1), 2);
}

TEST(StepVehicle, WrapsAtBothEnds) {
    VehicleBuild build;
    build.car = 190;
    build.content_source = 2;  // row 429
    // Stepping past row 429 wraps to row 0, car 0 with source 0; stepping back restores car 190
    // with source 2.
    stepVehicle(build, +1);
    EXPECT_EQ(build.car, 0);
    EXPECT_EQ(build.content_source, 0);
    stepVehicle(build, -1);
    EXPECT_EQ(catalogueIndexOf(build), 429);
    EXPECT_EQ(build.car, 190);
    EXPECT_EQ(build.content_source, 2);
}

TEST(StepVehicle, DeltasBeyondOneTableLengthStillLandOnARow) {
    VehicleBuild build;  // row 0
    // -431 is one full lap plus one row back, so row 0 goes to 429; then +432 is 432 mod 430 = 2
    // rows on, through 0 to 1.
    stepVehicle(build, -431);
    EXPECT_EQ(catalogueIndexOf(build), 429);
    stepVehicle(build, 432);
    EXPECT_EQ(catalogueIndexOf(build), 1);
}

TEST(StepVehicle, WalksEveryRowOnceAroundTheCatalogue) {
    VehicleBuild build;
    std::set<int> seen;
    for (int step = 0; step < kVehicleCount; ++step) {
        seen.insert(catalogueIndexOf(build));
        stepVehicle(build, +1);
    }
    EXPECT_EQ(seen.size(), 430u);
    // After 430 single steps the walk is back at row 0, and seen holds all 430 indices, so one lap
    // visits each row exactly once.
    EXPECT_EQ(catalogueIndexOf(build), 0);
    // From the last main row into the ORIGINAL group.
    build.car = 190;
    build.content_source = 0;
    // Row 190 steps to row 191, whose model is 3, the first Vornick model, so car jumps from 190
    // to 3 and the source becomes 1.
    stepVehicle(build, +1);
    EXPECT_EQ(build.car, 3);
    EXPECT_EQ(build.content_source, 1);
}

TEST(ContentSourceLabel, FollowsTheMaskThenTheIndex) {
    // The label is chosen from the row index. First-group rows read VORNICK only when their mask
    // is Vornick, rows 191..238 read ORIGINAL, and later rows read KELDORAVINE. -1 and 1000 read
    // like the rows at either end.
    EXPECT_EQ(contentSourceLabel(3), "VORNICK");
    EXPECT_EQ(contentSourceLabel(0), "ORIGINAL");
    EXPECT_EQ(contentSourceLabel(191), "ORIGINAL");
    EXPECT_EQ(contentSourceLabel(239), "KELDORAVINE");
    EXPECT_EQ(contentSourceLabel(-1), "ORIGINAL");
    EXPECT_EQ(contentSourceLabel(1000), "KELDORAVINE");
    int original = 0, vornick = 0, keldoravine = 0;
    for (int i = 0; i < kVehicleCount; ++i) {
        const std::string_view label = contentSourceLabel(i);
        original += label == "ORIGINAL";
        vornick += label == "VORNICK";
        keldoravine += label == "KELDORAVINE";
    }
    EXPECT_EQ(original, 143 + 48);
    EXPECT_EQ(vornick, 48);
    EXPECT_EQ(keldoravine, 191);
}

TEST(CategoryLabel, NamesTheEightCategories) {
    const std::array<std::string_view, 8> labels{"COMPACTES", "BERLINES / BREAKS", "SPORTIVES", "MUSCLE CARS",
                                                 "GT / SUPERCARS", "UTILITAIRES", "CLASSIQUES", "À IDENTIFIER"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(categoryLabel(c), labels[static_cast<std::size_t>(c)]);
    // Category indices outside 0..7 take the nearest label instead of an empty one, unlike the
    // suspension and drive labels.
    EXPECT_EQ(categoryLabel(-1), "COMPACTES");
    EXPECT_EQ(categoryLabel(8), "À IDENTIFIER");
}

} // namespace
} // namespace korvane
