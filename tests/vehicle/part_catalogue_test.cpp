/*
 * Tests the two part tables and the functions built on them: lookup by id, per-slot counts and id
 * ranges, naming and source-mask rules, level and score ranking, sort order, source labels, which
 * slots each engine family allows, and equipPart with its side effects on conflicting slots and
 * gear ratios. The helpers gather rows as pointers, fetch a row or abort the test, and make a
 * build holding only an engine. Many numbers asserted here are shared with other tests, such as
 * the gear counts in gearbox rows and the level-5 engine the max-out search must end on.
 */
#include "vehicle/part_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/engine_tables.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The main table comes first, then the own-engine table. Pointers let the uniqueness test check
// that partById returns the table row itself, compared by address.
std::vector<const PartRecord*> allRows()
{
    std::vector<const PartRecord*> rows;
    for (const PartRecord& row : mainPartTable()) rows.push_back(&row);
    for (const PartRecord& row : ownEngineTable()) rows.push_back(&row);
    return rows;
}

// Throws rather than returning null so a missing id ends the current test with the id in the
// message, which gtest reports as a failure, instead of dereferencing null.
const PartRecord& part(int id)
{
    const PartRecord* row = partById(id);
    if (row == nullptr) throw std::runtime_error("missing part " + std::to_string(id));
    return *row;
}

// The size check keeps substr in range when tail is longer than text; an empty tail always
// matches.
bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Sets the engine slot directly instead of calling equipPart, so no slots are emptied and no gear
// ratios are written.
VehicleBuild buildWithEngine(int engine)
{
    VehicleBuild build;
    build.partIn(PartSlot::Engine) = engine;
    return build;
}

TEST(PartCatalogue, TableSizesAndUniqueIds)
{
    EXPECT_EQ(mainPartTable().size(), 524u);
    EXPECT_EQ(ownEngineTable().size(), 430u);
    std::set<int> ids;
    // insert returns false in second for a repeated id, so each duplicate is reported with its id.
    for (const PartRecord* row : allRows()) EXPECT_TRUE(ids.insert(row->id).second) << row->id;
    for (const PartRecord* row : allRows()) EXPECT_EQ(partById(row->id), row) << row->id;
}

TEST(PartCatalogue, SlotCountsOverBothTables)
{
    // Twenty counts, one per slot, summing to 954, which is the 524 main rows plus the 430
    // own-engine rows counted together.
    const std::array<int, kPartSlotCount> expected{606, 29, 43, 19, 13, 9, 26, 13, 7, 65,
                                                   74, 6, 6, 6, 6, 9, 4, 4, 4, 5};
    std::array<int, kPartSlotCount> counts{};
    for (const PartRecord* row : allRows()) {
        // Stops before an out-of-range slot is used to index counts.
        ASSERT_GE(row->slot, 0);
        ASSERT_LT(row->slot, kPartSlotCount);
        ++counts[static_cast<std::size_t>(row->slot)];
    }
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        EXPECT_EQ(counts[static_cast<std::size_t>(slot)], expected[static_cast<std::size_t>(slot)]) << partSlotKey(slot);
    }
}

// The main table runs through its id ranges in this order, each range holding
// the stated number of rows.
TEST(PartCatalogue, MainTableRangesInOrder)
{
    struct Range {
        int first;
        int last;
        int rows;
    };
    const std::vector<Range> ranges{
        {1001, 1016, 16},   {1501, 1515, 15},   {20000, 20144, 145}, {2001, 2015, 15},
        {3001, 3026, 26},   {4001, 4008, 8},    {5001, 5007, 7},     {6001, 6016, 16},
        {7001, 7013, 13},   {8001, 8008, 7},    {9001, 9050, 50},    {10001, 10039, 39},
        {16001, 16018, 18}, {21000, 21112, 113}, {22011, 22019, 9},  {69026, 69049, 10},
        {70002, 70033, 17},
    };
    // One pass over the table, where at only moves while ids stay inside the current range. A row
    // out of order or outside every range leaves at short of the end, which the check after the
    // loop catches. previous restarts at 0 for each range, so ids only need to rise within a
    // range; the ranges themselves are not ascending, since 20000 comes before 2001. Some ranges
    // have gaps: 8001 to 8008 holds 7 rows because 8004 is absent.
    const auto table = mainPartTable();
    std::size_t at = 0;
    for (const Range& range : ranges) {
        int count = 0;
        int previous = 0;
        while (at < table.size() && table[at].id >= range.first && table[at].id <= range.last) {
            EXPECT_GT(table[at].id, previous);
            previous = table[at].id;
            ++count;
            ++at;
        }
        EXPECT_EQ(count, range.rows) << range.first;
    }
    EXPECT_EQ(at, table.size());
    EXPECT_EQ(table.front().id, 1001);
    EXPECT_EQ(table.back().id, 70033);
}

TEST(PartCatalogue, PerRangeSlotBreakdown)
{
    struct Case {
        int first;
        int last;
        int slot;
        int rows;
    };
    // Several cases share a range. 3001 to 3026 splits into 20 + 6 = 26 rows, and 16001 to 16018
    // into 15 + 3 = 18, so both are fully covered. The ten 21000 to 21112 cases account for 84 of
    // its 113 rows.
    const std::vector<Case> cases{
        {3001, 3026, 2, 20},  {3001, 3026, 3, 6},   {16001, 16018, 2, 15}, {16001, 16018, 3, 3},
        {21000, 21112, 1, 14}, {21000, 21112, 2, 8}, {21000, 21112, 3, 10}, {21000, 21112, 4, 5},
        {21000, 21112, 5, 2},  {21000, 21112, 6, 10}, {21000, 21112, 9, 5}, {21000, 21112, 10, 18},
        {21000, 21112, 15, 8}, {21000, 21112, 19, 4}, {69026, 69049, 9, 10}, {70002, 70033, 10, 17},
    };
    for (const Case& c : cases) {
        int count = 0;
        for (const PartRecord& row : mainPartTable()) {
            if (row.id >= c.first && row.id <= c.last && row.slot == c.slot) ++count;
        }
        EXPECT_EQ(count, c.rows) << c.first << " slot " << c.slot;
    }
}

TEST(PartCatalogue, TellingRows)
{
    struct Row {
        int id;
        int slot;
        std::string_view name;
        double value;
        double weight;
        double price;
        int sub;
        int mask;
    };
    // Spot checks from each source. value means something different per slot: power for an engine,
    // gear count for slot 15 (21109 gives five gears, 22015 ten).
    const std::vector<Row> rows{
        {1002, 0, "2JZ", 410, 250, 2000000, 2, 19},
        {1505, 0, "Ford Mustang GT - Coyote V8 5.0", 460, 440, 1610000, 8, 4},
        {4002, 4, "VX Speed +2STEP", 750, 5, 5000, 2, 19},
        {5002, 5, "N2O 150 Shot", 150, 0, 70000, 2, 19},
        {16012, 2, "PC T2 Sequential", 58, 120, 420000, 5, 4},
        {21028, 2, "Vornick Suralimentation Turbo simple Elite", 34.0, 45, 52500, 2, 8},
        {21109, 15, "Vornick Boîte 5 rapports Sport", 5, 0, 7750, 0, 8},
        {22015, 15, "PC Gearbox Contrebande", 10, 0, 100000, 0, 4},
        {30000, 0, "Origine 1.6L - 1992 Honda Civic", 123, 250, 0, 0, 3},
    };
    for (const Row& expected : rows) {
        const PartRecord& row = part(expected.id);
        EXPECT_EQ(row.slot, expected.slot) << expected.id;
        EXPECT_EQ(row.name, expected.name) << expected.id;
        EXPECT_DOUBLE_EQ(row.value, expected.value) << expected.id;
        EXPECT_DOUBLE_EQ(row.weight_lb, expected.weight) << expected.id;
        EXPECT_DOUBLE_EQ(row.price, expected.price) << expected.id;
        EXPECT_EQ(row.sub_index, expected.sub) << expected.id;
        EXPECT_EQ(row.source_mask, expected.mask) << expected.id;
    }
}

TEST(PartCatalogue, FactsTheSmokeTestReliesOn)
{
    // 3026's score equals its value of 35, which the score test relies on as well.
    EXPECT_EQ(part(3026).slot, 2);
    EXPECT_DOUBLE_EQ(part(3026).value, 35.0);
    EXPECT_EQ(part(5007).slot, 5);
    EXPECT_DOUBLE_EQ(part(5007).value, 250.0);
    EXPECT_NE(part(1501).name.find("AMG GT63"), std::string_view::npos);
    EXPECT_EQ(part(1504).name, "F1 moderne - V6 1.6T");
    EXPECT_EQ(part(1509).name, "Bugatti Chiron - W16 8.0T");
    EXPECT_EQ(part(1514).name, "Dodge Hellcat - V8 6.2 SC");
    EXPECT_EQ(part(22012).slot, 12);
    EXPECT_EQ(part(22013).slot, 13);
    EXPECT_EQ(partLevel(part(22012)), 5);
    EXPECT_EQ(partLevel(part(22013)), 5);
    EXPECT_TRUE(isElectricBuild(buildWithEngine(20000)));

    // Exactly one row may carry this name, and it must have the Original mask and label.
    int reddy = 0;
    for (const PartRecord& row : mainPartTable()) {
        if (row.name == "Reddy T60AD") {
            ++reddy;
            EXPECT_EQ(row.slot, 2);
            EXPECT_EQ(row.source_mask, SourceMask::Original);
            EXPECT_EQ(partSourceLabel(row), "ORIGINAL");
        }
    }
    EXPECT_EQ(reddy, 1);
}

TEST(PartCatalogue, ExhaustAndTyreIdsCarryTheirArt)
{
    // Exhaust ids 9001 to 9050 and tyre ids 10001 to 10039 carry a sub_index equal to their offset
    // from 9000 and 10000, which is the art they use.
    for (int style = 1; style <= 50; ++style) {
        const PartRecord& row = part(9000 + style);
        EXPECT_EQ(row.slot, 9);
        EXPECT_EQ(row.sub_index, style);
    }
    for (int sprite = 1; sprite <= 39; ++sprite) {
        const PartRecord& row = part(10000 + sprite);
        EXPECT_EQ(row.slot, 10);
        EXPECT_EQ(row.sub_index, sprite);
    }
    std::set<std::string_view> slicks;
    for (int id = 10009; id <= 10016; ++id) {
        // rfind with position 0 returning 0 means the name starts with the prefix. The set
        // confirms the eight slick names are distinct.
        EXPECT_EQ(part(id).name.rfind("Burn Slicks ", 0), 0u) << id;
        slicks.insert(part(id).name);
    }
    EXPECT_EQ(slicks.size(), 8u);
    // Nothing else is called a burn slick among the main tyres.
    for (int id = 10001; id <= 10039; ++id) {
        if (id < 10009 || id > 10016) {
            EXPECT_EQ(part(id).name.find("Burn Slicks"), std::string_view::npos) << id;
        }
    }
}

TEST(PartCatalogue, SubIndicesStayInsideTheirArtTables)
{
    // Highest sub_index per slot: families, drop table, turbo/supercharger art,
    // ECU, bottles, intake, intercooler, pistons, exhaust styles, tyre sprites.
    const std::map<int, int> limits{{1, 16}, {2, 26}, {3, 26}, {4, 9}, {5, 7}, {6, 21},
                                    {7, 13}, {8, 8}, {9, 50}, {10, 39}};
    for (const PartRecord* row : allRows()) {
        EXPECT_GE(row->sub_index, 0) << row->id;
        // Slots missing from the map (0 and 11 to 19) only get the non-negative check.
        if (const auto it = limits.find(row->slot); it != limits.end()) {
            EXPECT_LE(row->sub_index, it->second) << row->id;
        }
        // Every row in the 1001 to 1515 id range, swaps and PC engines alike, carries a family
        // index from 1 to 16.
        if (row->id >= 1001 && row->id <= 1515) {
            EXPECT_GE(row->sub_index, 1) << row->id;
            EXPECT_LE(row->sub_index, 16) << row->id;
        }
    }
    for (int id = 1001; id <= 1016; ++id) EXPECT_EQ(part(id).sub_index, id - 1000);
}

TEST(PartCatalogue, NamingSchemesAndSources)
{
    const std::array<std::string_view, 16> swaps{"SR20", "2JZ", "K20", "RB25", "RB26", "1JZ", "VR38", "LS",
                                                 "FR9", "F1X", "Hemi", "Hemi 24K", "LSX", "LT5", "Spoon", "2AR"};
    // Swap ids 1001 to 1016 hold the sixteen names in this order, each with mask 19.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(part(1001 + i).name, swaps[static_cast<std::size_t>(i)]);
        EXPECT_EQ(part(1001 + i).source_mask, 19);
    }
    // The branches are tested in order and the first id range that matches decides. The catch-all
    // from 69000 up is last, so lower ranges are never judged by it.
    for (const PartRecord& row : mainPartTable()) {
        const int id = row.id;
        EXPECT_FALSE(row.name.empty()) << id;
        if (id >= 1501 && id <= 1515) {
            EXPECT_NE(row.name.find(" - "), std::string_view::npos) << id;
            EXPECT_EQ(row.source_mask, SourceMask::CreationPc) << id;
        } else if (isCatalogueEngineId(id)) {
            EXPECT_EQ(row.name.rfind("Vornick ", 0), 0u) << id;
            EXPECT_EQ(row.source_mask, SourceMask::VornickEngines) << id;
        } else if (id >= 16001 && id <= 16018) {
            EXPECT_EQ(row.name.rfind("PC ", 0), 0u) << id;
            EXPECT_EQ(row.source_mask, SourceMask::CreationPc) << id;
        } else if (id >= 21000 && id <= 21112) {
            // stage->level indexes the five suffixes from 0 (Basic) to 4 (Elite), so 21028 must
            // end in Elite and 21109 in Sport.
            const StageUpgrade* stage = stageUpgradeFor(id);
            ASSERT_NE(stage, nullptr) << id;
            const std::array<std::string_view, 5> words{" Basic", " Sport", " Pro", " Super", " Elite"};
            EXPECT_EQ(row.name.rfind("Vornick ", 0), 0u) << id;
            EXPECT_TRUE(endsWith(row.name, words[static_cast<std::size_t>(stage->level)])) << row.name;
            EXPECT_EQ(row.source_mask, SourceMask::VornickEngines) << id;
        } else if (id >= 22011 && id <= 22019) {
            EXPECT_EQ(row.name.rfind("PC ", 0), 0u) << id;
            EXPECT_TRUE(endsWith(row.name, " Contrebande")) << id;
            // The slot is the id's offset from 22000, so 22012 sits in slot 12.
            EXPECT_EQ(row.slot, id - 22000) << id;
            EXPECT_EQ(row.source_mask, SourceMask::CreationPc) << id;
        } else if (id >= 69000) {
            EXPECT_EQ(row.art_source, 2) << id;
            EXPECT_EQ(row.source_mask, SourceMask::Keldoravine) << id;
        }
    }
}

// KELDORAVINE variants sit 60000 above the part of the same art; the listed
// duplicates repeat it exactly, the others carry the variant suffix.
TEST(PartCatalogue, KeldoravineVariants)
{
    const std::set<int> duplicates{69026, 69027, 69028, 69034, 69037, 69038, 69049, 70021};
    for (const PartRecord& row : mainPartTable()) {
        if (row.id < 69000) continue;
        // part throws if the base 60000 below is missing, which fails the test.
        const PartRecord& base = part(row.id - 60000);
        EXPECT_EQ(row.slot, base.slot) << row.id;
        EXPECT_EQ(row.sub_index, base.sub_index) << row.id;
        EXPECT_DOUBLE_EQ(row.value, base.value) << row.id;
        if (duplicates.count(row.id)) {
            EXPECT_EQ(row.name, base.name) << row.id;
        } else {
            // The suffix must match exactly, em dash included.
            EXPECT_EQ(row.name, std::string(base.name) + " — variante Keldoravine") << row.id;
        }
    }
    for (int id : duplicates) EXPECT_NE(partById(id), nullptr) << id;
}

TEST(PartCatalogue, NamesAreUniqueApartFromTheDuplicates)
{
    // emplace keeps the first id seen for each name, so any later repeat must sit exactly 60000
    // above it. This holds because every base id comes before its variant in the main table's
    // order.
    std::map<std::string_view, int> seen;
    for (const PartRecord& row : mainPartTable()) {
        const auto [it, fresh] = seen.emplace(row.name, row.id);
        if (!fresh) {
            EXPECT_EQ(it->second, row.id - 60000) << row.name;
        }
    }
}

TEST(PartCatalogue, OwnEngineRows)
{
    const auto& vehicles = vehicleCatalogue();
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        // The own-engine table runs in step with the vehicle catalogue. Row i has id 30000 + i,
        // vehicle i's power, a fixed 250 lb weight, price 0 and vehicle i's mask, and vehicle i
        // points back to it through origin_engine_id.
        const PartRecord& row = ownEngineTable()[i];
        EXPECT_EQ(row.id, 30000 + static_cast<int>(i));
        EXPECT_EQ(row.slot, 0);
        EXPECT_DOUBLE_EQ(row.value, vehicles[i].hp);
        EXPECT_DOUBLE_EQ(row.weight_lb, 250.0);
        EXPECT_DOUBLE_EQ(row.price, 0.0);
        EXPECT_EQ(row.sub_index, 0);
        EXPECT_EQ(row.source_mask, vehicles[i].source_mask);
        EXPECT_EQ(row.art_source, -1);
        EXPECT_EQ(row.name.rfind("Origine ", 0), 0u);
        // The name ends with the displacement's "L - " followed by the vehicle name, as the two
        // literal checks below show.
        EXPECT_TRUE(endsWith(row.name, std::string("L - ") + std::string(vehicles[i].name))) << row.name;
        EXPECT_EQ(vehicles[i].origin_engine_id, row.id);
    }
    EXPECT_EQ(part(30032).name, "Origine 2L - 2002 Honda Civic");
    EXPECT_EQ(part(30000).name, "Origine 1.6L - 1992 Honda Civic");
}

TEST(PartCatalogue, LookupEdgeCases)
{
    // Id 0 stands for an empty slot and has no row, and 30430 is one past the last own-engine id.
    EXPECT_EQ(partById(0), nullptr);
    EXPECT_EQ(partById(8004), nullptr);  // withdrawn piston id
    EXPECT_EQ(partById(30430), nullptr);
    EXPECT_EQ(partById(-1), nullptr);
    // Row 239's own engine has the Keldoravine mask yet is labelled ORIGINAL, unlike Keldoravine
    // variant rows such as 69030.
    const PartRecord& keldo = part(30239);
    EXPECT_EQ(vehicleRecord(239).id, "kvr-keldoravine-000");
    EXPECT_TRUE(endsWith(keldo.name, vehicleRecord(239).name));
    EXPECT_EQ(keldo.source_mask, SourceMask::Keldoravine);
    EXPECT_EQ(partSourceLabel(keldo), "ORIGINAL");
}

TEST(PartCatalogue, ElectricBuildNeedsAnElectricCatalogueEngine)
{
    // Only some catalogue engines make a build electric: 20000 and 20001 do, 20005 does not.
    // Swaps, own engines and an empty engine slot never do.
    EXPECT_TRUE(isElectricBuild(buildWithEngine(20001)));
    EXPECT_FALSE(isElectricBuild(buildWithEngine(20005)));
    EXPECT_FALSE(isElectricBuild(buildWithEngine(1002)));
    EXPECT_FALSE(isElectricBuild(buildWithEngine(30000)));
    EXPECT_FALSE(isElectricBuild(buildWithEngine(0)));
}

TEST(PartCatalogue, SlotAllowedByEngineFamily)
{
    const VehicleBuild electric = buildWithEngine(20000);
    const VehicleBuild combustion = buildWithEngine(1002);
    // With the third argument true, an electric build refuses these combustion slots and a
    // combustion build refuses slots 16 and up. With it false, every slot passes for both.
    const std::set<int> combustionOnly{2, 3, 5, 6, 7, 8, 9, 11};
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        const bool electricOnly = slot >= 16;
        EXPECT_EQ(slotAllowed(electric, slot, true), !combustionOnly.count(slot)) << slot;
        EXPECT_EQ(slotAllowed(combustion, slot, true), !electricOnly) << slot;
        EXPECT_TRUE(slotAllowed(electric, slot, false));
        EXPECT_TRUE(slotAllowed(combustion, slot, false));
    }
    EXPECT_TRUE(slotAllowed(electric, 0, true));
    EXPECT_FALSE(slotAllowed(combustion, 20, true));
}

TEST(EquipPart, RefusalsLeaveTheBuildUnchanged)
{
    struct Case {
        int engine;
        int slot;
        int id;
    };
    const std::vector<Case> cases{
        {20000, 5, 5002},   // nitrous on an electric build
        {20000, 2, 3001},   // turbo on an electric build
        {20000, 11, 22011}, // fuel on an electric build
        {1002, 16, 21092},  // battery cooling on a combustion build
        {1002, 19, 22019},  // overcharge on a combustion build
        {1002, 5, 3001},    // a turbo id in the nitrous slot
        {1002, 2, 99999},   // unknown id
        {1002, 0, 8004},    // withdrawn id
        {1002, 20, 3001},   // slot past the last one
        {1002, -1, 3001},   // negative slot
    };
    for (const Case& c : cases) {
        // A tyre is fitted first, so the equality check also proves a refusal leaves unrelated
        // slots alone.
        VehicleBuild build = buildWithEngine(c.engine);
        build.partIn(PartSlot::Tires) = 10001;
        const VehicleBuild before = build;
        EXPECT_FALSE(equipPart(build, c.slot, c.id)) << c.slot << " " << c.id;
        EXPECT_EQ(build, before);
    }
}

TEST(EquipPart, NitrousFitsACombustionBuild)
{
    VehicleBuild build = buildWithEngine(30000);
    EXPECT_TRUE(equipPart(build, 5, 5002));
    EXPECT_EQ(build.partIn(PartSlot::Nos), 5002);
    // Id 0 empties the slot and still counts as success.
    EXPECT_TRUE(equipPart(build, 5, 0));
    EXPECT_EQ(build.partIn(PartSlot::Nos), 0);
}

TEST(EquipPart, EngineChangeEmptiesSlotsThatNoLongerFit)
{
    VehicleBuild build = buildWithEngine(1002);
    const std::vector<std::pair<int, int>> combustionParts{{2, 3005}, {5, 5002}, {6, 6001}, {7, 7001},
                                                           {8, 8001}, {9, 9007}, {11, 21072}, {10, 10001},
                                                           {12, 21077}, {4, 4002}};
    for (const auto& [slot, id] : combustionParts) ASSERT_TRUE(equipPart(build, slot, id)) << id;

    // Changing to electric empties every combustion-only slot, fuel included, but keeps tyres,
    // brakes and ECU.
    ASSERT_TRUE(equipPart(build, 0, 20000));
    for (int slot : {2, 3, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(build.part[static_cast<std::size_t>(slot)], 0) << slot;
    EXPECT_EQ(build.partIn(PartSlot::Tires), 10001);
    EXPECT_EQ(build.partIn(PartSlot::Brakes), 21077);
    EXPECT_EQ(build.partIn(PartSlot::Ecu), 4002);

    for (const auto& [slot, id] : std::vector<std::pair<int, int>>{{16, 21092}, {17, 21095}, {18, 21098}, {19, 21101}}) {
        ASSERT_TRUE(equipPart(build, slot, id)) << id;
    }
    // 20005 is a non-electric catalogue engine, so changing to it empties the electric-only slots
    // 16 to 19.
    ASSERT_TRUE(equipPart(build, 0, 20005));
    for (int slot = 16; slot <= 19; ++slot) EXPECT_EQ(build.part[static_cast<std::size_t>(slot)], 0) << slot;
    EXPECT_EQ(build.partIn(PartSlot::Tires), 10001);

    // Taking the engine out counts as combustion too.
    ASSERT_TRUE(equipPart(build, 0, 20000));
    ASSERT_TRUE(equipPart(build, 17, 22017));
    // An empty engine slot counts as combustion, so the Electrical part fitted just before is
    // removed.
    ASSERT_TRUE(equipPart(build, 0, 0));
    EXPECT_EQ(build.partIn(PartSlot::Engine), 0);
    EXPECT_EQ(build.partIn(PartSlot::Electrical), 0);
}

TEST(EquipPart, SuperchargerAndTurboExcludeEachOther)
{
    VehicleBuild build = buildWithEngine(1002);
    // Fitting either slot 2 or slot 3 empties the other, in both directions.
    ASSERT_TRUE(equipPart(build, 2, 3026));
    ASSERT_TRUE(equipPart(build, 3, 3015));
    EXPECT_EQ(build.partIn(PartSlot::Turbo), 0);
    EXPECT_EQ(build.partIn(PartSlot::Supercharger), 3015);
    ASSERT_TRUE(equipPart(build, 2, 16013));
    EXPECT_EQ(build.partIn(PartSlot::Supercharger), 0);
    EXPECT_EQ(build.partIn(PartSlot::Turbo), 16013);
    // Emptying one leaves the other alone.
    ASSERT_TRUE(equipPart(build, 3, 0));
    EXPECT_EQ(build.partIn(PartSlot::Turbo), 16013);
}

TEST(EquipPart, FiveGearPart)
{
    VehicleBuild build = buildWithEngine(1002);
    // These settings are set beforehand to prove a gearbox part rewrites only the ratios, the gear
    // count and the preset, which it sets to -1.
    build.final_drive = 4.1;
    build.shift_seconds = 0.2;
    ASSERT_TRUE(equipPart(build, 15, 21109));
    EXPECT_EQ(build.gear_count, 5);
    EXPECT_EQ(build.gearbox_preset, -1);
    // The five used gears spread geometrically from 3.8 down to 0.65, gear i being 3.8 times (0.65
    // / 3.8) to the power i / 4; gear 1 is about 2.444. The five unused gears carry on down from
    // 0.598 in steps of 0.05.
    const std::array<double, 10> expected{3.8, 2.444, 1.572, 1.011, 0.65, 0.598, 0.548, 0.498, 0.448, 0.398};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(build.gear[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 0.001) << i;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(build.gear[static_cast<std::size_t>(i)], 3.8 * std::pow(0.65 / 3.8, i / 4.0), 1e-12);
    }
    EXPECT_DOUBLE_EQ(build.final_drive, 4.1);
    EXPECT_DOUBLE_EQ(build.shift_seconds, 0.2);
    EXPECT_TRUE(gearRatiosValid(build.gear));
}

// Every gear count a part can name gives the used gears of the formula and a
// ten-ratio set the gearbox validation keeps.
TEST(EquipPart, GearboxPartRatiosAlwaysPassValidation)
{
    // Running n from -2 to 12 exercises clamping: the count is n clamped to 1..10. The first ratio
    // is 1.0 below two gears, 2.1 at two and 3.8 from three; the top ratio is 1.0 below four gears
    // and 0.65 from four. For n = 3 that gives 3.8, about 1.949, and 1.0.
    for (int n = -2; n <= 12; ++n) {
        VehicleBuild build;
        applyGearboxPartRatios(build, n);
        const int count = std::clamp(n, 1, 10);
        EXPECT_EQ(build.gear_count, count) << n;
        const double first = n < 2 ? 1.0 : (n == 2 ? 2.1 : 3.8);
        const double top = n < 4 ? 1.0 : 0.65;
        for (int i = 0; i < count; ++i) {
            // max(count - 1, 1) avoids dividing by zero when there is one gear.
            const double expected = first * std::pow(top / first, i / static_cast<double>(std::max(count - 1, 1)));
            EXPECT_NEAR(build.gear[static_cast<std::size_t>(i)], expected, 1e-12) << n << " gear " << i;
        }
        EXPECT_TRUE(gearRatiosValid(build.gear)) << n;
        VehicleBuild validated = build;
        // validateGearbox must change nothing, so the generated ratios already meet its rules.
        validateGearbox(validated);
        EXPECT_EQ(validated.gear, build.gear) << n;
    }
    VehicleBuild single;
    // With one gear the unused ratios fall by a factor of 0.92 each: 1.0, 0.92, then 0.8464, which
    // is 0.92 squared.
    applyGearboxPartRatios(single, 1);
    EXPECT_DOUBLE_EQ(single.gear[0], 1.0);
    EXPECT_NEAR(single.gear[1], 0.92, 1e-12);
    EXPECT_NEAR(single.gear[2], 0.8464, 1e-12);

    for (const PartRecord& row : mainPartTable()) {
        if (row.slot != 15) continue;
        VehicleBuild build = buildWithEngine(1002);
        ASSERT_TRUE(equipPart(build, 15, row.id));
        EXPECT_EQ(build.gear_count, static_cast<int>(row.value)) << row.id;
        EXPECT_TRUE(gearRatiosValid(build.gear)) << row.id;
    }
}

TEST(EquipPart, EmptyingTheGearboxKeepsTheRatios)
{
    VehicleBuild build = buildWithEngine(1002);
    // 22015 fits ten gears. Emptying the slot afterwards keeps both the ratios and the count.
    ASSERT_TRUE(equipPart(build, 15, 22015));
    const VehicleBuild fitted = build;
    ASSERT_TRUE(equipPart(build, 15, 0));
    EXPECT_EQ(build.gear, fitted.gear);
    EXPECT_EQ(build.gear_count, 10);
}

TEST(PartLevel, LevelNames)
{
    // Levels below 0 read BASIC and levels above 5 read CONTREBANDE.
    const std::vector<std::pair<int, std::string_view>> cases{
        {-3, "BASIC"}, {0, "BASIC"}, {1, "SPORT"}, {2, "PRO"}, {3, "SUPER"},
        {4, "ELITE"},  {5, "CONTREBANDE"}, {9, "CONTREBANDE"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(levelName(level), name) << level;
}

TEST(PartLevel, ExplicitAndComputedLevels)
{
    // Stage rows and level-5 rows keep their explicit level; other rows are placed between the
    // weakest and strongest of their slot and rounded down. 7007's 2.7 becomes 2.
    const std::vector<std::pair<int, int>> cases{
        {21028, 4},  // staged Elite
        {21109, 1},  // staged Sport
        {22015, 5},  // level-5 row
        {20000, engineStageRangeFor(20000)->level},
        {7001, 0},   // weakest intercooler
        {7007, 2},   // (90 - 55) / (120 - 55) x 5 = 2.7
        {7013, 5},   // strongest intercooler
        {16018, 5},  // strongest turbo without an explicit level
        {1513, 5},   // most powerful swap or PC engine
    };
    for (const auto& [id, level] : cases) EXPECT_EQ(partLevel(part(id)), level) << id;
    // A catalogue engine without its own level is ranked against the engines.
    const EngineStageRange* classic = engineStageRangeFor(20008);
    ASSERT_EQ(classic->level, -1);
    EXPECT_EQ(partLevel(part(20008)), 0);
}

TEST(PartLevel, ScoreUsesTheSlotRule)
{
    // A clutch scores its value negated. A suspension scores 130 minus its weight plus the drop
    // for its sub_index.
    EXPECT_DOUBLE_EQ(partScore(part(21086)), -part(21086).value);  // clutch: shorter is better
    const PartRecord& coilover = part(2008);
    EXPECT_DOUBLE_EQ(partScore(coilover), 130.0 - coilover.weight_lb + suspensionDrop(coilover.sub_index));
    const PartRecord deepDrop{99001, 1, "test", 0.0, 130.0, 0.0, 40, 19, -1};
    // 130 - 130 + 0: there is no drop for an index past 16.
    EXPECT_DOUBLE_EQ(partScore(deepDrop), 0.0);  // no drop beyond index 16
    EXPECT_DOUBLE_EQ(partScore(part(3026)), 35.0);
}

TEST(PartLevel, ALoneScoreAtTheTopIsContraband)
{
    // An own engine stronger than every main-table engine ranks 5.
    const PartRecord monster{99002, 0, "test", 5000.0, 250.0, 0.0, 0, 3, -1};
    EXPECT_EQ(partLevel(monster), 5);
    const PartRecord weakling{99003, 0, "test", 1.0, 250.0, 0.0, 0, 3, -1};
    EXPECT_EQ(partLevel(weakling), 0);
    // Every main-table fuel row has its own level, so an unlevelled one has
    // nothing to be ranked against.
    const PartRecord loneFuel{99004, 11, "test", 0.1, 0.0, 0.0, 0, 19, -1};
    // With no unlevelled main-table fuel rows to rank against, the lone row is taken as the top
    // and ranks 5.
    EXPECT_EQ(partLevel(loneFuel), 5);
}

TEST(PartBefore, TieBreaks)
{
    // Same slot, same value: same level and score, so weight then id decide.
    const PartRecord light{99010, 10, "a", 150.0, 20.0, 0.0, 1, 19, -1};
    const PartRecord heavy{99011, 10, "b", 150.0, 30.0, 0.0, 1, 19, -1};
    const PartRecord heavyHigherId{99012, 10, "c", 150.0, 30.0, 0.0, 1, 19, -1};
    // On equal level and score, the heavier part sorts first, then the higher id. A part never
    // sorts before itself, which std::sort requires.
    EXPECT_TRUE(partBefore(heavy, light));
    EXPECT_FALSE(partBefore(light, heavy));
    EXPECT_TRUE(partBefore(heavyHigherId, heavy));
    EXPECT_FALSE(partBefore(heavy, heavy));
    // Level first: an explicit Basic staged tyre sorts before a higher-level main tyre.
    EXPECT_TRUE(partBefore(part(21054), part(10039)));
    // Then score within a level.
    const PartRecord weaker{99013, 7, "d", 60.0, 50.0, 0.0, 1, 19, -1};
    const PartRecord stronger{99014, 7, "e", 62.0, 10.0, 0.0, 1, 19, -1};
    ASSERT_EQ(partLevel(weaker), partLevel(stronger));
    // Same level, so the lower score of 60 sorts before 62 even though the stronger part is
    // lighter.
    EXPECT_TRUE(partBefore(weaker, stronger));
}

TEST(PartBefore, SortsEverySlotConsistently)
{
    std::map<int, std::vector<PartRecord>> bySlot;
    for (const PartRecord& row : mainPartTable()) bySlot[row.slot].push_back(row);
    for (auto& [slot, rows] : bySlot) {
        // Sorting must leave no row ordered before its predecessor, and levels never fall, so
        // level is the leading key.
        std::sort(rows.begin(), rows.end(), partBefore);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_FALSE(partBefore(rows[i], rows[i - 1])) << slot;
            EXPECT_LE(partLevel(rows[i - 1]), partLevel(rows[i])) << slot;
        }
    }
}

TEST(PartSourceLabel, MaskRule)
{
    const std::vector<std::pair<int, std::string_view>> cases{
        {1002, "ORIGINAL"},  {3021, "ORIGINAL"}, {3023, "ORIGINAL"},   {20000, "VORNICK"},
        {21028, "VORNICK"},  {1505, "CRÉATION PC"}, {16012, "CRÉATION PC"}, {69030, "KELDORAVINE"},
        {30003, "ORIGINAL"}, {30239, "ORIGINAL"},
    };
    for (const auto& [id, label] : cases) EXPECT_EQ(partSourceLabel(part(id)), label) << id;
    // A made-up row with mask 2 alone reads VORNICK.
    const PartRecord vornickOnly{99020, 2, "x", 1.0, 1.0, 0.0, 0, 2, -1};
    EXPECT_EQ(partSourceLabel(vornickOnly), "VORNICK");
}

// Maximum preparation must end on an engine of level 5: the strongest engine
// without an explicit level has to be a combustion engine that no combustion
// catalogue engine can outgrow with its stages.
TEST(PartCatalogue, StrongestEngineIsAContrabandCombustionEngine)
{
    // Engines with an explicit stage level are skipped. The strongest remaining one must be 1513
    // at level 5, and every combustion stage range must top out below its power, so no staged
    // catalogue engine can pass it.
    const PartRecord* strongest = nullptr;
    for (const PartRecord& row : mainPartTable()) {
        if (row.slot != 0) continue;
        const EngineStageRange* range = engineStageRangeFor(row.id);
        if (range != nullptr && range->level >= 0) continue;
        if (strongest == nullptr || row.value > strongest->value) strongest = &row;
    }
    ASSERT_NE(strongest, nullptr);
    EXPECT_EQ(strongest->id, 1513);
    EXPECT_EQ(partLevel(*strongest), 5);
    for (const EngineStageRange& range : engineStageRanges()) {
        if (!range.electric) {
            EXPECT_LT(range.max_hp, strongest->value) << range.id;
        }
    }
}

} // namespace
} // namespace korvane
