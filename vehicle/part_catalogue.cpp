#include "vehicle/part_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_rows.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvane {

namespace {

// Slot breakdown of the two tables (main + own engines = total):
//   engine         16 swap + 15 PC + 145 catalogue + 430 own          = 606
//   suspension     15 (2001..2015) + 14 staged                        = 29
//   turbo          20 (3001..3014, 3021..3026) + 15 kits + 8 staged   = 43
//   supercharger   6 (3015..3020) + 3 kits (16004, 16008, 16014)
//                  + 10 staged                                        = 19
//   ECU            8 + 5 staged                                       = 13
//   nitrous        7 + 2 staged                                       = 9
//   intake         16 (6001..6016) + 10 staged                        = 26
//   intercooler    13                                                 = 13
//   pistons        7 (8001..8008, 8004 withdrawn)                     = 7
//   exhaust        50 (9001..9050) + 10 KELDORAVINE + 5 staged        = 65
//   tyres          39 (10001..10039) + 17 KELDORAVINE + 18 staged     = 74
//   fuel, brakes, clutch, differential: 5 staged + 1 level-5 row each = 6
//   gearbox        8 staged + 22015                                   = 9
//   battery cooling, electrical, motor components: 3 staged + 1       = 4
//   overcharge     4 staged + 22019                                   = 5
constexpr int kMainGroupTotal = 16 + 15 + 145 + 15 + 26 + 8 + 7 + 16 + 13 + 7 + 50 + 39 + 18 + 113 + 9 + 10 + 17;
static_assert(kMainGroupTotal == kMainPartCount);

template <std::size_t N>
void append(std::vector<PartRecord>& out, const std::array<PartRecord, N>& rows)
{
    out.insert(out.end(), rows.begin(), rows.end());
}

const std::vector<PartRecord>& mainRows()
{
    static const std::vector<PartRecord> rows = [] {
        std::vector<PartRecord> out;
        out.reserve(kMainPartCount);
        append(out, kSwapEngineParts);
        append(out, kPcEngineParts);
        append(out, kCatalogueEngineParts);
        append(out, kSuspensionParts);
        append(out, kInductionParts);
        append(out, kEcuParts);
        append(out, kNitrousParts);
        append(out, kIntakeParts);
        append(out, kIntercoolerParts);
        append(out, kPistonParts);
        append(out, kExhaustParts);
        append(out, kTyreParts);
        append(out, kInductionKitParts);
        append(out, kStagedParts);
        append(out, kContrabandParts);
        append(out, kKeldoravineExhaustParts);
        append(out, kKeldoravineTyreParts);
        return out;
    }();
    return rows;
}

// Litres in their shortest round-trip form: 1.6 -> "1.6", 2.0 -> "2".
std::string litres(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

struct OwnEngines {
    std::vector<std::string> names;
    std::vector<PartRecord> rows;
};

const OwnEngines& ownEngines()
{
    static const OwnEngines table = [] {
        OwnEngines out;
        const auto& vehicles = vehicleCatalogue();
        out.names.reserve(vehicles.size());
        out.rows.reserve(vehicles.size());
        for (const VehicleRecord& vehicle : vehicles) {
            out.names.push_back("Origine " + litres(vehicle.displacement_l) + "L - " + std::string(vehicle.name));
        }
        // Names are complete before any view is taken, so the views stay valid.
        for (std::size_t i = 0; i < vehicles.size(); ++i) {
            out.rows.push_back(PartRecord{kOwnEngineFirstId + static_cast<int>(i), 0, out.names[i],
                                          vehicles[i].hp, 250.0, 0.0, 0, vehicles[i].source_mask, -1});
        }
        return out;
    }();
    return table;
}

const std::unordered_map<int, const PartRecord*>& idIndex()
{
    static const std::unordered_map<int, const PartRecord*> index = [] {
        std::unordered_map<int, const PartRecord*> out;
        out.reserve(kMainPartCount + kOwnEngineCount);
        // The main table is entered first: an id is never shadowed by an own engine.
        for (const PartRecord& row : mainRows()) out.emplace(row.id, &row);
        for (const PartRecord& row : ownEngines().rows) out.emplace(row.id, &row);
        return out;
    }();
    return index;
}

bool combustionOnlySlot(int slot)
{
    switch (slot) {
    case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 11:
        return true;
    default:
        return false;
    }
}

bool electricOnlySlot(int slot) { return slot >= 16 && slot <= 19; }

// Level fixed by the tables themselves, or -1.
int explicitLevel(const PartRecord& row)
{
    if (const StageUpgrade* stage = stageUpgradeFor(row.id)) return stage->level;
    if (isCatalogueEngineId(row.id)) {
        if (const EngineStageRange* range = engineStageRangeFor(row.id); range && range->level >= 0) {
            return range->level;
        }
    }
    return -1;
}

struct ScoreRange {
    bool any = false;
    double lo = 0.0;
    double hi = 0.0;
};

// Score span of the main-table rows without an explicit level, per slot.
const std::array<ScoreRange, kPartSlotCount>& slotScoreRanges()
{
    static const std::array<ScoreRange, kPartSlotCount> ranges = [] {
        std::array<ScoreRange, kPartSlotCount> out{};
        for (const PartRecord& row : mainRows()) {
            if (row.slot < 0 || row.slot >= kPartSlotCount || explicitLevel(row) >= 0) continue;
            const double s = partScore(row);
            ScoreRange& r = out[static_cast<std::size_t>(row.slot)];
            if (!r.any) {
                r = ScoreRange{true, s, s};
            } else {
                r.lo = std::min(r.lo, s);
                r.hi = std::max(r.hi, s);
            }
        }
        return out;
    }();
    return ranges;
}

} // namespace

// The used gears run geometrically from the first ratio to the top ratio.
void applyGearboxPartRatios(VehicleBuild& build, int n)
{
    const int count = std::clamp(n, 1, kMaxGears);
    const double first = n < 2 ? 1.0 : (n == 2 ? 2.1 : 3.8);
    const double top = n < 4 ? 1.0 : 0.65;
    const double span = static_cast<double>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        build.gear[static_cast<std::size_t>(i)] = first * std::pow(top / first, i / span);
    }
    // A fitted gearbox part drives with its own gear count and ratios. The
    // ratios past the last used gear are never driven, but the gearbox
    // validation checks all ten and would throw the part's ratios away if the
    // tail broke its rules. So the tail keeps falling by at least 0.05
    // (0.92 x the previous ratio while that is a big enough step) instead of
    // the plain 0.92 x tail, which stops stepping by 0.05 below about 0.62
    // (a 5-gear part gets 0.598, 0.548, 0.498, 0.448, 0.398 rather than
    // 0.598, 0.550, 0.506, ...). Every ratio is then held above the ladder
    // 0.3 + 0.05 x (gears left after it), so the set never runs under 0.3;
    // taking the maximum of two sequences that each fall by 0.05 keeps the
    // step rule. No catalogue gearbox reaches that ladder.
    for (int i = count; i < kMaxGears; ++i) {
        const double previous = build.gear[static_cast<std::size_t>(i - 1)];
        build.gear[static_cast<std::size_t>(i)] = std::min(0.92 * previous, previous - 0.05);
    }
    for (int i = 0; i < kMaxGears; ++i) {
        const double floor = 0.3 + 0.05 * (kMaxGears - 1 - i);
        double& ratio = build.gear[static_cast<std::size_t>(i)];
        ratio = std::max(ratio, floor);
    }
    build.gear_count = count;
    build.gearbox_preset = -1;
}

std::span<const PartRecord> mainPartTable() { return mainRows(); }

std::span<const PartRecord> ownEngineTable() { return ownEngines().rows; }

const PartRecord* partById(int id)
{
    if (id == 0) return nullptr;
    const auto& index = idIndex();
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

bool isCatalogueEngineId(int id) { return id >= kCatalogueEngineFirstId && id <= kCatalogueEngineLastId; }

bool isPcEngineId(int id) { return id >= kPcEngineFirstId && id <= kPcEngineLastId; }

bool isOwnEngineId(int id) { return id >= kOwnEngineFirstId && id <= kOwnEngineLastId; }

bool isElectricBuild(const VehicleBuild& build)
{
    const int engine = build.partIn(PartSlot::Engine);
    if (!isCatalogueEngineId(engine)) return false;
    const EngineStageRange* range = engineStageRangeFor(engine);
    return range != nullptr && range->electric;
}

bool slotAllowed(const VehicleBuild& build, int slot, bool check)
{
    if (slot == 0 || !check) return true;
    if (slot < 0 || slot >= kPartSlotCount) return false;
    if (isElectricBuild(build)) return !combustionOnlySlot(slot);
    return !electricOnlySlot(slot);
}

bool equipPart(VehicleBuild& build, int slot, int id)
{
    // A negative slot would index outside the part array: refused like one above 19.
    if (slot < 0 || slot >= kPartSlotCount) return false;
    const std::size_t index = static_cast<std::size_t>(slot);
    const PartRecord* row = nullptr;
    if (id != 0) {
        row = partById(id);
        if (row == nullptr || row->slot != slot) return false;
        if (slot != 0) {
            const bool electric = isElectricBuild(build);
            if (electricOnlySlot(slot) && !electric) return false;
            if (combustionOnlySlot(slot) && electric) return false;
        }
    }
    build.part[index] = id;

    if (slot == 0) {
        const bool electric = isElectricBuild(build);
        for (int other = 1; other < kPartSlotCount; ++other) {
            const bool misfit = electric ? combustionOnlySlot(other) : electricOnlySlot(other);
            if (misfit) build.part[static_cast<std::size_t>(other)] = 0;
        }
    }

    if (row != nullptr) {
        if (slot == static_cast<int>(PartSlot::Gearbox)) {
            applyGearboxPartRatios(build, static_cast<int>(row->value));
        } else if (slot == static_cast<int>(PartSlot::Turbo)) {
            build.partIn(PartSlot::Supercharger) = 0;
        } else if (slot == static_cast<int>(PartSlot::Supercharger)) {
            build.partIn(PartSlot::Turbo) = 0;
        }
    }
    return true;
}

double partScore(const PartRecord& row)
{
    if (row.slot == static_cast<int>(PartSlot::Clutch)) return -row.value;
    if (row.slot == static_cast<int>(PartSlot::Suspension)) {
        return 130.0 - row.weight_lb + suspensionDrop(row.sub_index);
    }
    return row.value;
}

int partLevel(const PartRecord& row)
{
    if (const int level = explicitLevel(row); level >= 0) return level;
    const double s = partScore(row);
    double lo = s;
    double hi = s;
    if (row.slot >= 0 && row.slot < kPartSlotCount) {
        const ScoreRange& range = slotScoreRanges()[static_cast<std::size_t>(row.slot)];
        if (range.any) {
            lo = std::min(lo, range.lo);
            hi = std::max(hi, range.hi);
        }
    }
    if (lo >= hi || s >= hi - 1e-9) return 5;
    return std::clamp(static_cast<int>((s - lo) / (hi - lo) * 5.0), 0, 4);
}

std::string_view levelName(int level)
{
    static constexpr std::array<std::string_view, kPartLevelCount> kNames{
        "BASIC", "SPORT", "PRO", "SUPER", "ELITE", "CONTREBANDE"};
    return kNames[static_cast<std::size_t>(std::clamp(level, 0, kPartLevelCount - 1))];
}

bool partBefore(const PartRecord& a, const PartRecord& b)
{
    const int levelA = partLevel(a);
    const int levelB = partLevel(b);
    if (levelA != levelB) return levelA < levelB;
    const double scoreA = partScore(a);
    const double scoreB = partScore(b);
    if (scoreA != scoreB) return scoreA < scoreB;
    if (a.weight_lb != b.weight_lb) return a.weight_lb > b.weight_lb;
    return a.id > b.id;
}

std::string_view partSourceLabel(const PartRecord& row)
{
    if (isOwnEngineId(row.id)) return "ORIGINAL";
    if (row.source_mask & SourceMask::Original) return "ORIGINAL";
    if (row.source_mask & (SourceMask::Vornick | SourceMask::VornickEngines)) return "VORNICK";
    if (row.source_mask & SourceMask::Keldoravine) return "KELDORAVINE";
    return "CRÉATION PC";
}

} // namespace korvane
