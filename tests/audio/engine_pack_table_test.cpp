/*
 * Checks the static table of engine sound packs: each pack's name, folder, recorded speeds and
 * file paths, and the rows that map engine ids to packs. It then rebuilds, in expectedFolder, the
 * rule by layout, displacement and rev ceiling that picks a pack for each catalogue engine, and
 * compares every catalogue engine's row against it. Packs are compared by index with kExpected,
 * and rows by pointer, so both tables must keep their order and point into enginePacks() itself.
 */
#include "audio/engine_pack_table.h"

#include "vehicle/engine_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

// rows is how many table rows point at this pack. Summed over the list it gives 135: the six named
// engines plus the 129 catalogue rows checked below.
struct ExpectedPack {
    std::string display_name;
    std::string folder;
    std::vector<double> speeds;
    int rows;
};

const std::vector<ExpectedPack> kExpected{
    {"GM LS V8", "gm_ls_v8", {1000, 2500, 4500, 7000}, 31},
    {"Mercedes-AMG GT63 S 2021", "amg_gt63s_2021", {1000, 2500, 4500, 6500}, 6},
    {"Lamborghini Huracan EVO", "huracan_v10", {1000, 3000, 5000, 8000}, 6},
    {"Lamborghini Aventador SVJ", "aventador_svj_v12", {1000, 2500, 4000, 6000, 8200}, 15},
    {"Generic modern F1 combustion V6", "f1_v6", {2000, 5000, 9000, 14000}, 1},
    {"Ford Mustang GT Coyote 5.0", "ford_coyote_v8", {1000, 2500, 4500, 7000}, 4},
    {"I4 2.0 SR20-family approximation", "sr20_i4", {1000, 2500, 4500, 7500}, 26},
    {"I6 2.6 RB26-family approximation", "rb26_i6", {1000, 2500, 4500, 7500}, 14},
    {"Boxer four 2.5 EJ25-family approximation", "ej25_boxer4", {1000, 2500, 4500, 7000}, 6},
    {"Road V6 3.5 VQ-family approximation", "vq35_v6", {1000, 2500, 4500, 7000}, 17},
    {"Flat-plane V8 4.5 F136-family approximation", "f136_v8", {1000, 2500, 4500, 8500}, 9},
};

TEST(EnginePackTable, ElevenPacksAsListed)
{
    // ASSERT rather than EXPECT, since the loop indexes enginePacks() by kExpected's positions.
    ASSERT_EQ(enginePacks().size(), std::size_t(kEnginePackCount));
    // Counted by pointer, so a row pointing at a copy of a pack would not be counted.
    std::map<const EnginePack*, int> rowsPerPack;
    for (const EnginePackRow& row : enginePackTable()) ++rowsPerPack[row.pack];
    int fileCount = 0;
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const EnginePack& pack = enginePacks()[i];
        const ExpectedPack& want = kExpected[i];
        EXPECT_EQ(pack.display_name, want.display_name);
        EXPECT_EQ(pack.folder, want.folder);
        EXPECT_EQ(pack.speeds(), want.speeds) << want.folder;
        EXPECT_EQ(pack.loop_count, int(want.speeds.size()) * 3);
        // Three loads for each speed: four speeds give 12 loops, and the Aventador's five give 15.
        EXPECT_EQ(pack.loop_count, want.folder == "aventador_svj_v12" ? 15 : 12);
        ASSERT_EQ(pack.loops.size(), std::size_t(pack.loop_count));
        EXPECT_EQ(rowsPerPack[&pack], want.rows) << want.folder;
        EXPECT_DOUBLE_EQ(pack.start_duration_s, 3.0);
        const std::string base = "engine-packs/" + want.folder + "/" + want.folder;
        EXPECT_EQ(pack.startup_file, base + "_startup.ogg");
        EXPECT_EQ(pack.ignition_off_file, base + "_ignition_off.ogg");
        // Sorted by speed, then load; the three loads at every speed.
        for (std::size_t k = 0; k < pack.loops.size(); ++k) {
            const EngineLoop& loop = pack.loops[k];
            // Loop k belongs to speed k / 3 and load k % 3. For example, k = 4 gives 2500 rpm at
            // load "30", the path checked after the loop.
            EXPECT_DOUBLE_EQ(loop.rpm, want.speeds[k / 3]);
            EXPECT_DOUBLE_EQ(loop.load, kEnginePackLoads[k % 3]);
            const char* loads[] = {"0", "30", "100"};
            EXPECT_EQ(loop.path, base + "_rpm_loop_rpm_" + std::to_string(int(loop.rpm)) + "_load_" + loads[k % 3] +
                                     ".ogg");
        }
        // Ten packs of 12 loops and one of 15 give 135, plus a start-up and an ignition-off file
        // for each of the eleven: 157.
        fileCount += pack.loop_count + 2;
    }
    EXPECT_EQ(fileCount, 157);
    EXPECT_EQ(enginePacks()[0].loops[4].path, "engine-packs/gm_ls_v8/gm_ls_v8_rpm_loop_rpm_2500_load_30.ogg");
    EXPECT_EQ(enginePackFolderOf(enginePacks()[0].startup_file), "engine-packs/gm_ls_v8");
}

TEST(EnginePackTable, RowsServeEveryNonElectricEngineOnce)
{
    ASSERT_EQ(enginePackTable().size(), std::size_t(kEnginePackRowCount));
    std::set<int> ids;
    int catalogueRows = 0;
    for (const EnginePackRow& row : enginePackTable()) {
        EXPECT_TRUE(ids.insert(row.engine_id).second) << row.engine_id;
        // The lookup must return the row itself, not an equal copy.
        EXPECT_EQ(enginePackRowFor(row.engine_id), &row);
        const bool named = row.engine_id == 1008 || (row.engine_id >= 1501 && row.engine_id <= 1505);
        const bool catalogue = row.engine_id >= 20002 && row.engine_id <= 20143;
        EXPECT_TRUE(named || catalogue) << row.engine_id;
        if (catalogue) {
            ++catalogueRows;
            // Dereferenced without a null check, so each catalogue id in the table must also have
            // a stage range.
            EXPECT_FALSE(engineStageRangeFor(row.engine_id)->electric) << row.engine_id;
        }
    }
    EXPECT_EQ(catalogueRows, 129);
    EXPECT_EQ(enginePackRowFor(1008)->pack->folder, "gm_ls_v8");
    EXPECT_EQ(enginePackRowFor(1501)->pack->folder, "amg_gt63s_2021");
    EXPECT_EQ(enginePackRowFor(1502)->pack->folder, "huracan_v10");
    EXPECT_EQ(enginePackRowFor(1503)->pack->folder, "aventador_svj_v12");
    EXPECT_EQ(enginePackRowFor(1504)->pack->folder, "f1_v6");
    EXPECT_EQ(enginePackRowFor(1505)->pack->folder, "ford_coyote_v8");
    // Ids without a row give nullptr, even 20050 inside the catalogue range.
    for (int none : {0, 1001, 1506, 20000, 20050, 20144, 30000}) EXPECT_EQ(enginePackRowFor(none), nullptr) << none;
}

// The catalogue engines follow the layout-and-size rule written beside the table.
std::string expectedFolder(const EngineStageRange& e)
{
    const std::string layout(e.layout);
    const double l = e.displacement_l, rev = e.rev_ceiling_rpm;
    // An empty folder means no row is expected: electric motors, F6 layouts and id 20144.
    if (e.electric || layout == "F6" || e.id == 20144) return "";
    if (layout.starts_with("V12") || layout == "W12" || layout == "W16") return "aventador_svj_v12";
    if (layout == "V10") return rev >= 9000 ? "huracan_v10" : "gm_ls_v8";
    // Order matters: a V8 of at most 4.5 L revving to 8800 or more goes to f136 before the 4.4 L
    // test. So 4.0 L at 9000 rpm gives f136, 4.0 L at 7000 gives amg, 5.0 L at 8100 gives coyote,
    // and 5.0 L at 7500 gives gm_ls.
    if (layout.starts_with("V8")) {
        if (l <= 4.5 && rev >= 8800) return "f136_v8";
        if (l <= 4.4) return "amg_gt63s_2021";
        if (l == 5.0 && rev >= 8000 && rev <= 8200) return "ford_coyote_v8";
        return "gm_ls_v8";
    }
    if (layout == "F4" || layout == "L2") return "ej25_boxer4";
    if (layout == "L4" || layout == "L3" || layout == "Wankel") return "sr20_i4";
    if (layout.starts_with("L6")) return "rb26_i6";
    // V6s: 4.0 L or more use the LS pack, under 3.0 L the four's pack, exactly 3.0 L up to 500 hp
    // the RB26 pack, and any other the VQ pack.
    if (layout.starts_with("V6")) {
        if (l >= 4.0) return "gm_ls_v8";
        if (l < 3.0) return "sr20_i4";
        if (l == 3.0 && e.base_hp <= 500) return "rb26_i6";
        return "vq35_v6";
    }
    // "?" matches no folder, so an unlisted layout fails the comparison below.
    return "?";
}

TEST(EnginePackTable, CatalogueEnginesByLayoutAndSize)
{
    for (const EngineStageRange& e : engineStageRanges()) {
        const EnginePackRow* row = enginePackRowFor(e.id);
        // An engine with no row compares as an empty string, matching the empty cases of
        // expectedFolder.
        EXPECT_EQ(row ? std::string(row->pack->folder) : std::string(), expectedFolder(e)) << e.id << " " << e.layout;
    }
}

} // namespace
} // namespace korvane
