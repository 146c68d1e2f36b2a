#include "audio/engine_pack_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane {
namespace {

struct PackSpec {
    std::string_view display_name;
    std::string_view folder;
    std::array<int, 5> speeds;  // 0 = unused
    int cylinders;
    std::string_view layout;
};

// The 11 packs. Six are recordings of named engines, five approximate an
// engine family.
constexpr std::array<PackSpec, kEnginePackCount> kPackSpecs{{
    {"GM LS V8", "gm_ls_v8", {1000, 2500, 4500, 7000, 0}, 8, "V8 cross-plane"},
    {"Mercedes-AMG GT63 S 2021", "amg_gt63s_2021", {1000, 2500, 4500, 6500, 0}, 8, "V8 cross-plane twin-turbo"},
    {"Lamborghini Huracan EVO", "huracan_v10", {1000, 3000, 5000, 8000, 0}, 10, "V10"},
    {"Lamborghini Aventador SVJ", "aventador_svj_v12", {1000, 2500, 4000, 6000, 8200}, 12, "V12"},
    {"Generic modern F1 combustion V6", "f1_v6", {2000, 5000, 9000, 14000, 0}, 6, "V6 turbo"},
    {"Ford Mustang GT Coyote 5.0", "ford_coyote_v8", {1000, 2500, 4500, 7000, 0}, 8, "V8 cross-plane"},
    {"I4 2.0 SR20-family approximation", "sr20_i4", {1000, 2500, 4500, 7500, 0}, 4, "inline four"},
    {"I6 2.6 RB26-family approximation", "rb26_i6", {1000, 2500, 4500, 7500, 0}, 6, "inline six"},
    {"Boxer four 2.5 EJ25-family approximation", "ej25_boxer4", {1000, 2500, 4500, 7000, 0}, 4, "boxer four"},
    {"Road V6 3.5 VQ-family approximation", "vq35_v6", {1000, 2500, 4500, 7000, 0}, 6, "V6"},
    {"Flat-plane V8 4.5 F136-family approximation", "f136_v8", {1000, 2500, 4500, 8500, 0}, 8, "V8 flat-plane"},
}};

enum Pack : int { LS, AMG, V10, V12, F1, COYOTE, I4, I6, BOXER, VQ, FLAT_V8 };

// Which engine plays which pack. Engine 1008 is the LS swap, 1501-1505 the
// PC-edition donors named by their packs. Catalogue engines go by layout and
// size (their stage range in vehicle/engine_tables):
// - V12, W12 and W16 (except 20144) -> V12; V10 revving 9000 rpm or more ->
//   V10; the two slower V10s (8.4 L, 5.0 L) -> LS.
// - V8 of at most 4.5 L revving 8800 rpm or more -> flat-plane V8; other V8s
//   of at most 4.4 L -> AMG; 5.0 L V8s revving 8000-8200 rpm -> Coyote; every
//   other V8 -> LS, which also takes the one 4.0 L V6.
// - Four-cylinders, three-cylinders and rotaries (which fire as often as a
//   four) -> I4, with the V6s under 3.0 L; flat fours and the two-cylinder
//   (its uneven beat) -> boxer four.
// - Inline sixes and the 3.0 L V6s up to 500 hp -> I6 (a 60° V6 fires every
//   120° like an inline six); V6s of 3.2 L and more, and the 621 hp 3.0 L -> VQ.
// Electric engines have no pack; neither have the flat sixes, which none of
// the packs resembles, nor the last W16: those keep the sample engines.
constexpr std::array<std::pair<int, Pack>, kEnginePackRowCount> kEngineRows{{
    {1008, LS},   {1501, AMG},  {1502, V10},  {1503, V12},  {1504, F1},   {1505, COYOTE},
    {20005, BOXER}, {20006, BOXER}, {20007, BOXER}, {20008, BOXER}, {20009, BOXER},
    {20010, I4}, {20011, I4}, {20012, I4}, {20013, I4}, {20014, I4},
    {20015, I4}, {20016, I4}, {20017, I4}, {20018, I4}, {20019, I4},
    {20020, I4}, {20021, I4}, {20022, I4}, {20023, I4},                 // rotaries
    {20024, I4}, {20025, I4}, {20026, I4}, {20027, I4}, {20028, BOXER}, {20029, I4},
    {20030, VQ}, {20031, VQ}, {20032, VQ}, {20033, VQ}, {20034, I6},
    {20035, I4}, {20036, VQ}, {20037, VQ}, {20038, LS}, {20039, I4},
    {20040, FLAT_V8}, {20041, I6}, {20042, I6}, {20043, I6}, {20044, I6},
    {20045, I6}, {20046, I6}, {20047, I6}, {20048, I6}, {20049, I6},
    // 20050-20059: flat sixes, no pack.
    {20060, I6}, {20061, VQ}, {20062, I4}, {20063, VQ}, {20064, VQ},
    {20065, I6}, {20066, I6}, {20067, VQ}, {20068, VQ}, {20069, I6},
    {20070, VQ}, {20071, I4}, {20072, VQ}, {20073, I4}, {20074, VQ},
    {20075, VQ}, {20076, I4}, {20077, VQ}, {20078, VQ}, {20079, I4},
    {20080, LS}, {20081, LS}, {20082, LS}, {20083, LS}, {20084, LS},
    {20085, LS}, {20086, LS}, {20087, LS}, {20088, LS}, {20089, LS},
    {20090, V10}, {20091, V10}, {20092, LS}, {20093, V10}, {20094, V10},
    {20095, FLAT_V8}, {20096, COYOTE}, {20097, LS}, {20098, COYOTE}, {20099, COYOTE},
    {20100, LS}, {20101, LS}, {20102, LS}, {20103, LS}, {20104, LS},
    {20105, V10}, {20106, LS}, {20107, LS}, {20108, LS}, {20109, LS},
    {20110, AMG}, {20111, AMG}, {20112, AMG}, {20113, FLAT_V8}, {20114, FLAT_V8},
    {20115, FLAT_V8}, {20116, FLAT_V8}, {20117, FLAT_V8}, {20118, AMG}, {20119, LS},
    {20120, LS}, {20121, LS}, {20122, LS}, {20123, V12}, {20124, V12},
    {20125, V12}, {20126, V12}, {20127, V12}, {20128, V12}, {20129, V12},
    {20130, V12}, {20131, V12}, {20132, V12}, {20133, LS}, {20134, FLAT_V8},
    {20135, V12}, {20136, V12}, {20137, V12}, {20138, V12}, {20139, LS},
    {20140, LS}, {20141, LS}, {20142, AMG}, {20143, FLAT_V8},
}};

std::string packFile(std::string_view folder, std::string_view suffix)
{
    return "engine-packs/" + std::string(folder) + "/" + std::string(folder) + std::string(suffix);
}

struct Tables {
    std::array<EnginePack, kEnginePackCount> packs;
    std::array<EnginePackRow, kEnginePackRowCount> rows;
};

const Tables& tables()
{
    static const Tables t = [] {
        Tables out;
        for (std::size_t p = 0; p < kPackSpecs.size(); ++p) {
            const PackSpec& spec = kPackSpecs[p];
            EnginePack& pack = out.packs[p];
            pack.display_name = spec.display_name;
            pack.folder = spec.folder;
            for (int speed : spec.speeds) {
                if (speed <= 0) continue;
                for (double load : kEnginePackLoads)
                    pack.loops.push_back({enginePackLoopPath(spec.folder, speed, load), double(speed), load});
            }
            pack.loop_count = static_cast<int>(pack.loops.size());
            pack.startup_file = packFile(spec.folder, "_startup.ogg");
            pack.ignition_off_file = packFile(spec.folder, "_ignition_off.ogg");
            pack.start_duration_s = kEnginePackStartDuration;
            pack.cylinders = spec.cylinders;
            pack.layout = spec.layout;
        }
        for (std::size_t r = 0; r < kEngineRows.size(); ++r)
            out.rows[r] = {kEngineRows[r].first, &out.packs[static_cast<std::size_t>(kEngineRows[r].second)]};
        return out;
    }();
    return t;
}

} // namespace

std::vector<double> EnginePack::speeds() const
{
    std::vector<double> out;
    for (const EngineLoop& loop : loops)
        if (out.empty() || out.back() != loop.rpm) out.push_back(loop.rpm);
    return out;
}

std::span<const EnginePack> enginePacks() { return tables().packs; }

std::span<const EnginePackRow> enginePackTable() { return tables().rows; }

const EnginePackRow* enginePackRowFor(int engineId)
{
    for (const EnginePackRow& row : tables().rows)
        if (row.engine_id == engineId) return &row;
    return nullptr;
}

std::string enginePackLoopPath(std::string_view folder, int rpm, double load)
{
    const int percent = static_cast<int>(std::lround(load * 100.0));
    return packFile(folder, "_rpm_loop_rpm_" + std::to_string(rpm) + "_load_" + std::to_string(percent) + ".ogg");
}

std::string enginePackFolderOf(const std::string& filePath)
{
    const std::size_t slash = filePath.rfind('/');
    return slash == std::string::npos ? std::string() : filePath.substr(0, slash);
}

} // namespace korvane
