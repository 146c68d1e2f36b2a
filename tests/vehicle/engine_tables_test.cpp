/*
 * Checks the static engine tables against each other and against the part and vehicle catalogues.
 * Each test reads a fixed table through its lookup function, compares chosen rows with literal
 * values, and then looks up the same id with partById or the vehicle catalogue so that part rows,
 * curves, stage ranges and vehicle records agree. For ids just outside a table's range, lookups
 * are expected to return nullptr or a zeroed record. The tests share no state. litresLabel is the
 * only helper; it rebuilds the displacement text that appears in catalogue part names.
 */
#include "vehicle/engine_tables.h"

#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace korvane {
namespace {

TEST(EngineTables, FamiliesAsPrinted)
{
    // Holds the expected row for one family index, listed in index order starting at 1.
    struct Family {
        std::string_view name;
        double redline;
        double litres;
    };
    const std::array<Family, 16> families{{
        {"SR20", 8000, 2.0}, {"2JZ", 8200, 3.0}, {"K20", 8400, 2.0},   {"RB25", 8300, 2.5},
        {"RB26", 8300, 2.6}, {"1JZ", 8000, 2.5}, {"VR38", 7900, 3.8},  {"LS", 7500, 7.0},
        {"FR9", 7000, 5.8},  {"F1X", 7875, 4.5}, {"Hemi", 7100, 6.2},  {"Hemi 24K", 7100, 6.2},
        {"LSX", 6500, 7.4},  {"LT5", 7000, 6.2}, {"Spoon", 8600, 2.0}, {"2AR", 8100, 2.5},
    }};
    // Families are indexed from 1 to 16, so the expected row is families[i - 1] and the swap part
    // is 1000 + i. For example, family 3 reads families[2] and part 1003.
    for (int i = 1; i <= 16; ++i) {
        const Family& expected = families[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(engineFamily(i).name, expected.name);
        EXPECT_DOUBLE_EQ(engineFamily(i).redline_rpm, expected.redline);
        EXPECT_DOUBLE_EQ(engineFamily(i).displacement_l, expected.litres);
        // The swap engine of family i names it.
        EXPECT_EQ(partById(1000 + i)->name, expected.name);
    }
    // Indexes outside 1..16, including zero and negatives, must give a record with zero redline
    // and zero displacement rather than failing.
    for (int index : {0, -1, 17, 100}) {
        EXPECT_DOUBLE_EQ(engineFamily(index).redline_rpm, 0.0) << index;
        EXPECT_DOUBLE_EQ(engineFamily(index).displacement_l, 0.0) << index;
    }
}

TEST(EngineTables, InductionKitsAsPrinted)
{
    using Kit = std::tuple<int, int, int, double, double, double, double, double, double, double, double, double, double>;
    // Each tuple holds, in order: id, kind, count, boost_psi, power_cap_hp, onset_rpm, full_rpm,
    // spool_s, onset2_rpm, full2_rpm, share1, whistle_pitch and whistle_volume. Rows with zero
    // second-stage rpm have share1 of 1.0. The four rows with a second stage (kinds 2 and 5) have
    // share1 of 0.55 or 0.50.
    const std::array<Kit, 18> kits{{
        {16001, 0, 1, 10, 400, 1800, 3600, 0.35, 0, 0, 1.0, 0.95, 0.28},
        {16002, 3, 1, 16, 600, 1700, 3400, 0.26, 0, 0, 1.0, 1.05, 0.30},
        {16003, 1, 2, 20, 1000, 2100, 4000, 0.32, 0, 0, 1.0, 1.15, 0.35},
        {16004, 4, 1, 22, 800, 1000, 2300, 0.12, 0, 0, 1.0, 1.25, 0.28},
        {16005, 3, 1, 28, 1000, 2200, 4300, 0.34, 0, 0, 1.0, 1.10, 0.38},
        {16006, 1, 2, 32, 1600, 2300, 4400, 0.38, 0, 0, 1.0, 1.05, 0.43},
        {16007, 0, 1, 35, 1500, 3000, 5500, 0.52, 0, 0, 1.0, 0.85, 0.45},
        {16008, 4, 1, 38, 1800, 1300, 3200, 0.18, 0, 0, 1.0, 1.30, 0.38},
        {16009, 0, 1, 44, 2200, 3600, 6200, 0.65, 0, 0, 1.0, 0.75, 0.50},
        {16010, 1, 2, 48, 3200, 2800, 5000, 0.40, 0, 0, 1.0, 1.05, 0.48},
        {16011, 3, 1, 52, 2800, 2600, 4800, 0.36, 0, 0, 1.0, 1.15, 0.46},
        {16012, 2, 2, 58, 4200, 1700, 4200, 0.40, 3600, 5800, 0.55, 1.15, 0.48},
        {16013, 5, 4, 64, 6000, 1800, 4000, 0.44, 3800, 6000, 0.55, 1.10, 0.48},
        {16014, 4, 1, 68, 5200, 1400, 3400, 0.22, 0, 0, 1.0, 1.35, 0.45},
        {16015, 1, 2, 74, 9000, 3400, 6400, 0.60, 0, 0, 1.0, 0.95, 0.55},
        {16016, 5, 4, 78, 11000, 2000, 4400, 0.48, 4000, 6500, 0.50, 1.00, 0.52},
        {16017, 3, 2, 82, 12000, 3000, 5600, 0.48, 0, 0, 1.0, 1.20, 0.52},
        {16018, 5, 4, 85, 14000, 2000, 4200, 0.45, 3800, 6500, 0.50, 1.15, 0.58},
    }};
    // The size check makes sure no kit exists beyond the literal list. The ids 16001..16018 are
    // contiguous.
    ASSERT_EQ(inductionKits().size(), 18u);
    for (const Kit& k : kits) {
        const int id = std::get<0>(k);
        const InductionKit* kit = inductionKitFor(id);
        ASSERT_NE(kit, nullptr) << id;
        EXPECT_EQ(kit->id, id);
        EXPECT_EQ(kit->kind, std::get<1>(k)) << id;
        EXPECT_EQ(kit->count, std::get<2>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->boost_psi, std::get<3>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->power_cap_hp, std::get<4>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->onset_rpm, std::get<5>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->full_rpm, std::get<6>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->spool_s, std::get<7>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->onset2_rpm, std::get<8>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->full2_rpm, std::get<9>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->share1, std::get<10>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->whistle_pitch, std::get<11>(k)) << id;
        EXPECT_DOUBLE_EQ(kit->whistle_volume, std::get<12>(k)) << id;
        // The kit repeats its part row's boost and weight.
        const PartRecord* row = partById(id);
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->value, kit->boost_psi) << id;
        EXPECT_DOUBLE_EQ(row->weight_lb, kit->weight_lb) << id;
        // Kind 4 kits go in part slot 3 and every other kind in slot 2. So kit 16004 expects slot
        // 3 and kit 16001 expects slot 2.
        EXPECT_EQ(row->slot, kit->kind == 4 ? 3 : 2) << id;
    }
    // The ids one below and one above the contiguous range must have no kit.
    EXPECT_EQ(inductionKitFor(16000), nullptr);
    EXPECT_EQ(inductionKitFor(16019), nullptr);
    EXPECT_EQ(inductionKitFor(16013)->count, 4);
}

TEST(EngineTables, StageUpgradesMatchTheirPartRows)
{
    const auto stages = stageUpgrades();
    // The count is 122: the 113 ids from 21000 to 21112 plus the 9 from 22011 to 22019, as the
    // later loops confirm.
    ASSERT_EQ(stages.size(), 122u);
    // Value by stage level, indexed directly by stage.level once the asserts below have bounded
    // it. Level 0 gives 0.04 and level 5 gives 1.3.
    const std::array<double, 6> values{0.04, 0.15, 0.35, 0.65, 1.0, 1.3};
    std::set<int> ids;
    for (const StageUpgrade& stage : stages) {
        ids.insert(stage.id);
        // This compares addresses, so the lookup must point into the same storage that stages
        // iterates.
        EXPECT_EQ(stageUpgradeFor(stage.id), &stage);
        // These are ASSERTs, not EXPECTs, so a level outside 0..5 stops the test before it is used
        // as an index into values.
        ASSERT_GE(stage.level, 0);
        ASSERT_LE(stage.level, 5);
        EXPECT_DOUBLE_EQ(stage.value, values[static_cast<std::size_t>(stage.level)]) << stage.id;
        EXPECT_DOUBLE_EQ(stageValueForLevel(stage.level), stage.value);
        const PartRecord* row = partById(stage.id);
        ASSERT_NE(row, nullptr) << stage.id;
        EXPECT_EQ(row->slot, stage.slot) << stage.id;
        EXPECT_EQ(partLevel(*row), stage.level) << stage.id;
        // Variants: forced induction 1..4 (turbos 1-2, superchargers 3-4),
        // tyre compounds 0..5, suspensions 0..2, variant 0 elsewhere.
        switch (stage.slot) {
        case 1: EXPECT_LE(stage.variant, 2); break;
        case 2: EXPECT_TRUE(stage.variant == 1 || stage.variant == 2) << stage.id; break;
        case 3: EXPECT_TRUE(stage.variant == 3 || stage.variant == 4) << stage.id; break;
        case 10: EXPECT_LE(stage.variant, 5); break;
        default: EXPECT_EQ(stage.variant, 0) << stage.id;
        }
        EXPECT_GE(stage.variant, 0);
        // Ids from 22011 upward are level 5 rows whose slot is the id minus 22000, so 22013 is
        // slot 13. Every lower id stays at level 4 or below.
        if (stage.id >= 22011) {
            EXPECT_EQ(stage.level, 5);
            EXPECT_EQ(stage.slot, stage.id - 22000);
        } else {
            EXPECT_LE(stage.level, 4);
        }
    }
    EXPECT_EQ(ids.size(), 122u);
    for (int id = 21000; id <= 21112; ++id) EXPECT_TRUE(ids.count(id)) << id;
    for (int id = 22011; id <= 22019; ++id) EXPECT_TRUE(ids.count(id)) << id;
    // 20999, 22010 and 22020 each sit just outside one of the two id ranges and must miss.
    EXPECT_EQ(stageUpgradeFor(20999), nullptr);
    EXPECT_EQ(stageUpgradeFor(22010), nullptr);
    EXPECT_EQ(stageUpgradeFor(22020), nullptr);
    EXPECT_EQ(stageUpgradeFor(21028)->variant, 1);
    // stageValueForLevel is expected to clamp. A level below 0 gives level 0's value and a level
    // above 5 gives level 5's.
    EXPECT_DOUBLE_EQ(stageValueForLevel(-2), 0.04);
    EXPECT_DOUBLE_EQ(stageValueForLevel(8), 1.3);
}

TEST(EngineTables, ShapeTellingRows)
{
    // Catalogue engine shapes start at id 20000. The second shape table starts at 1501.
    const EngineShape* electric = engineShapeFor(20000);
    ASSERT_NE(electric, nullptr);
    EXPECT_DOUBLE_EQ(electric->redline_rpm, 16000);
    EXPECT_DOUBLE_EQ(electric->peak_rpm, 10400);
    EXPECT_DOUBLE_EQ(electric->width_rpm, 6400);
    EXPECT_DOUBLE_EQ(electric->floor, 0.5);
    EXPECT_DOUBLE_EQ(electric->engine_inertia, 0.1);
    EXPECT_TRUE(engineStageRangeFor(20000)->electric);

    const EngineShape* boxer = engineShapeFor(20005);
    EXPECT_DOUBLE_EQ(boxer->redline_rpm, 7500);
    EXPECT_DOUBLE_EQ(boxer->displacement_l, 2.5);
    EXPECT_DOUBLE_EQ(boxer->peak_rpm, 4800);
    EXPECT_DOUBLE_EQ(boxer->width_rpm, 3000);
    EXPECT_DOUBLE_EQ(boxer->floor, 0.5);
    EXPECT_DOUBLE_EQ(boxer->engine_inertia, 0.1705);
    EXPECT_EQ(engineStageRangeFor(20005)->layout, "F4");
    EXPECT_EQ(partById(20005)->name, "Vornick F4 2.5L 300 HP");

    const EngineShape* f1 = engineShapeFor(1504);
    EXPECT_DOUBLE_EQ(f1->redline_rpm, 15000);
    EXPECT_DOUBLE_EQ(f1->displacement_l, 1.6);
    EXPECT_DOUBLE_EQ(f1->peak_rpm, 11000);
    EXPECT_DOUBLE_EQ(f1->width_rpm, 4100);
    EXPECT_DOUBLE_EQ(f1->floor, 0.25);
    EXPECT_DOUBLE_EQ(f1->engine_inertia, 0.1);
    EXPECT_DOUBLE_EQ(f1->stock_boost_psi, 35);
    EXPECT_FALSE(f1->supercharged);

    const EngineShape* hellcat = engineShapeFor(1514);
    EXPECT_DOUBLE_EQ(hellcat->displacement_l, 6.2);
    EXPECT_DOUBLE_EQ(hellcat->peak_rpm, 4800);
    EXPECT_DOUBLE_EQ(hellcat->width_rpm, 3000);
    EXPECT_DOUBLE_EQ(hellcat->floor, 0.7);
    EXPECT_DOUBLE_EQ(hellcat->engine_inertia, 0.35);
    EXPECT_DOUBLE_EQ(hellcat->stock_boost_psi, 11.6);
    EXPECT_TRUE(hellcat->supercharged);

    // 1500 and 1516 lie on either side of the 1501..1515 table, and 20145 is one past the 145
    // catalogue shapes. 1002 is a swap engine part id, and it has no shape.
    EXPECT_EQ(engineShapeFor(1500), nullptr);
    EXPECT_EQ(engineShapeFor(1516), nullptr);
    EXPECT_EQ(engineShapeFor(20145), nullptr);
    EXPECT_EQ(engineShapeFor(1002), nullptr);
    // Stage ranges exist only for catalogue ids, so an id from the 1501 table has a shape but no
    // range.
    EXPECT_EQ(engineStageRangeFor(1504), nullptr);
}

TEST(EngineTables, ShapesAreSoundData)
{
    ASSERT_EQ(catalogueEngineShapes().size(), 145u);
    ASSERT_EQ(pcEngineShapes().size(), 15u);
    // The only sample ids that a shape's on and off sounds may refer to.
    const std::set<int> engineSamples{20, 21, 22, 23, 24, 47, 71, 73, 78, 79, 80, 81};
    auto check = [&](const EngineShape& shape, int id) {
        EXPECT_EQ(shape.id, id);
        EXPECT_EQ(engineShapeFor(id), &shape);
        EXPECT_EQ(shape.slot, 0);
        // Peak rpm must be strictly below redline, and floor must lie strictly between 0 and 1.
        EXPECT_GT(shape.redline_rpm, shape.peak_rpm) << id;
        EXPECT_GT(shape.peak_rpm, 0) << id;
        EXPECT_GT(shape.width_rpm, 0) << id;
        EXPECT_GT(shape.floor, 0) << id;
        EXPECT_LT(shape.floor, 1) << id;
        EXPECT_GT(shape.engine_inertia, 0) << id;
        EXPECT_DOUBLE_EQ(shape.reserved, 0.0);
        EXPECT_TRUE(engineSamples.count(shape.sound_on_id)) << id;
        EXPECT_TRUE(engineSamples.count(shape.sound_off_id)) << id;
        EXPECT_GE(shape.stock_boost_psi, 0) << id;
    };
    // Element i of each table must carry id base + i, so both tables are dense and ordered.
    // Catalogue element 5 is 20005, and element 3 of the second table is 1504.
    for (int i = 0; i < 145; ++i) check(catalogueEngineShapes()[static_cast<std::size_t>(i)], 20000 + i);
    for (int i = 0; i < 15; ++i) check(pcEngineShapes()[static_cast<std::size_t>(i)], 1501 + i);
}

// Formats with one decimal unless the value has a nonzero hundredths digit, in which case it uses
// two: 2.5 gives "2.5" and 1.75 gives "1.75". The 1e-9 tolerance keeps binary error in values like
// 1.6 * 10 from forcing two decimals.
std::string litresLabel(double litres)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", litres);
    if (std::abs(litres * 10 - std::round(litres * 10)) > 1e-9) std::snprintf(text, sizeof text, "%.2f", litres);
    return text;
}

// Part row, curve and stage range of a catalogue engine tell the same story.
TEST(EngineTables, CatalogueEnginesAreCoherent)
{
    // Stage ranges are dense like the shapes: element i is id 20000 + i, and each one is paired
    // with the shape and part row of that id.
    ASSERT_EQ(engineStageRanges().size(), 145u);
    int electric = 0;
    for (int i = 0; i < 145; ++i) {
        const int id = 20000 + i;
        const EngineStageRange& range = engineStageRanges()[static_cast<std::size_t>(i)];
        const EngineShape& shape = *engineShapeFor(id);
        const PartRecord& row = *partById(id);
        EXPECT_EQ(range.id, id);
        EXPECT_EQ(engineStageRangeFor(id), &range);
        EXPECT_EQ(range.slot, 0);
        // The part row's value field carries the engine's base horsepower.
        EXPECT_DOUBLE_EQ(row.value, range.base_hp) << id;
        EXPECT_LE(range.base_hp, range.max_hp) << id;
        EXPECT_GE(range.level, -1) << id;
        EXPECT_LE(range.level, 4) << id;
        EXPECT_DOUBLE_EQ(range.displacement_l, shape.displacement_l) << id;
        // The rev ceiling may equal or exceed the shape's redline, but never fall below it.
        EXPECT_GE(range.rev_ceiling_rpm, shape.redline_rpm) << id;
        EXPECT_FALSE(range.sound_profile.empty()) << id;
        // Horsepower is truncated to an integer for the name, so 300.0 becomes "300".
        const std::string hp = std::to_string(static_cast<int>(range.base_hp));
        // Electric rows use their own layout text, a fixed name pattern and zero displacement.
        // Combustion names join layout, litres label and horsepower.
        if (range.electric) {
            ++electric;
            EXPECT_EQ(range.layout, "Électrique");
            EXPECT_EQ(row.name, "Vornick Electrique " + hp + " HP") << id;
            EXPECT_DOUBLE_EQ(range.displacement_l, 0.0);
        } else {
            // For the 2.5 litre F4 at 300 hp this builds the layout "F4", the label "2.5" and
            // "300", matching the name checked for 20005 in ShapeTellingRows.
            EXPECT_EQ(row.name, "Vornick " + std::string(range.layout) + " " + litresLabel(range.displacement_l) +
                                    "L " + hp + " HP")
                << id;
            EXPECT_GE(range.displacement_l, 0.6) << id;
        }
    }
    // Exactly five of the 145 catalogue engines are electric.
    EXPECT_EQ(electric, 5);
    const EngineStageRange* evija = engineStageRangeFor(20001);
    EXPECT_TRUE(evija->electric);
    EXPECT_DOUBLE_EQ(evija->base_hp, 2011);
    EXPECT_DOUBLE_EQ(evija->max_hp, 2011);
    const EngineStageRange* chiron = engineStageRangeFor(20144);
    EXPECT_EQ(chiron->layout, "W16");
    EXPECT_DOUBLE_EQ(chiron->base_hp, 1479);
    EXPECT_DOUBLE_EQ(chiron->max_hp, 1479);
    EXPECT_EQ(partById(20000)->name, "Vornick Electrique 751 HP");
}

// Vehicles that ship with a catalogue engine get the engine their row describes.
TEST(EngineTables, StockCatalogueEnginesMatchTheirVehicles)
{
    int shipped = 0;
    for (const VehicleRecord& vehicle : vehicleCatalogue()) {
        // Only vehicles whose stock engine is a catalogue id are checked. The others are skipped
        // and not counted.
        if (!isCatalogueEngineId(vehicle.stock_engine_id)) continue;
        ++shipped;
        const EngineStageRange* range = engineStageRangeFor(vehicle.stock_engine_id);
        ASSERT_NE(range, nullptr) << vehicle.id;
        EXPECT_DOUBLE_EQ(range->base_hp, vehicle.hp) << vehicle.id;
        // Vehicle displacement only needs to be within 0.05 litres of the stage range's
        // displacement.
        EXPECT_NEAR(range->displacement_l, vehicle.displacement_l, 0.05) << vehicle.id;
        EXPECT_FALSE(range->electric) << vehicle.id;
    }
    // 59 vehicles ship with a catalogue engine, and the loop above requires that none of them is
    // electric.
    EXPECT_EQ(shipped, 59);
    EXPECT_EQ(engineStageRangeFor(20064)->layout, "V6");
    EXPECT_DOUBLE_EQ(engineStageRangeFor(20064)->displacement_l, 3.5);
    EXPECT_DOUBLE_EQ(engineStageRangeFor(20064)->base_hp, 280);
    // Every sound engine id that falls in the catalogue range must resolve to a shape.
    for (const VehicleRecord& vehicle : vehicleCatalogue()) {
        if (isCatalogueEngineId(vehicle.sound_engine_id)) {
            EXPECT_NE(engineShapeFor(vehicle.sound_engine_id), nullptr) << vehicle.id;
        }
    }
}

TEST(EngineTables, EngineChoices)
{
    const auto rows = engineChoiceRows();
    ASSERT_EQ(rows.size(), 623u);
    // Counts the default rows for each (model, content_source) pair.
    std::map<std::pair<int, int>, int> defaults;
    // The insert fails if the same engine repeats for a model and source, which flags a duplicate
    // row.
    std::set<std::tuple<int, int, int>> seen;
    for (const EngineChoice& row : rows) {
        EXPECT_TRUE(isCatalogueEngineId(row.engine_id)) << row.model;
        EXPECT_TRUE(seen.insert({row.model, row.content_source, row.engine_id}).second) << row.model;
        if (row.is_default) ++defaults[{row.model, row.content_source}];
    }
    const auto& vehicles = vehicleCatalogue();
    // The number of pairs with a default row must equal the vehicle count. The loop below then
    // requires each vehicle's pair to have exactly one default. operator[] inserts a zero count
    // for an absent pair, and that zero fails the check.
    EXPECT_EQ(defaults.size(), vehicles.size());
    for (const VehicleRecord& vehicle : vehicles) {
        EXPECT_EQ((defaults[{vehicle.model, vehicle.content_source}]), 1) << vehicle.id;
        const EngineChoice* choice = defaultEngineChoice(vehicle.model, vehicle.content_source);
        ASSERT_NE(choice, nullptr) << vehicle.id;
        EXPECT_TRUE(choice->is_default);
        if (isCatalogueEngineId(vehicle.stock_engine_id)) {
            EXPECT_EQ(choice->engine_id, vehicle.stock_engine_id) << vehicle.id;
        }
    }
    // count also sees pairs that operator[] inserted in the vehicle loop, but any such pair has
    // already failed the check that requires exactly one default.
    for (const EngineChoice& row : rows) {
        EXPECT_TRUE(defaults.count({row.model, row.content_source})) << row.model << " " << row.content_source;
    }
    EXPECT_EQ(defaultEngineChoice(3, 0)->engine_id, 20064);
    EXPECT_EQ(defaultEngineChoice(2, 0)->engine_id, 20005);
    // An unknown model or an unknown content source gives nullptr.
    EXPECT_EQ(defaultEngineChoice(500, 0), nullptr);
    EXPECT_EQ(defaultEngineChoice(0, 7), nullptr);
}

TEST(EngineTables, SuspensionDropTable)
{
    // The drop is looked up by index 0..16, and the table is not monotonic: index 8 gives 3.5
    // while index 9 falls back to 2.0. Indexes outside 0..16, checked below, give 0.
    const std::array<double, 17> drops{0, 0.5, 1.0, 1.5, 2.0, 2.0, 2.5, 3.0, 3.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 3.0};
    for (int i = 0; i < 17; ++i) EXPECT_DOUBLE_EQ(suspensionDrop(i), drops[static_cast<std::size_t>(i)]) << i;
    EXPECT_DOUBLE_EQ(suspensionDrop(17), 0.0);
    EXPECT_DOUBLE_EQ(suspensionDrop(-1), 0.0);
}

} // namespace
} // namespace korvane
