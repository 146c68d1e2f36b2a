#include "vehicle/max_out.h"

#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane {

namespace {

bool isElectricCatalogueEngine(const PartRecord& row) {
    if (!isCatalogueEngineId(row.id)) return false;
    const EngineStageRange* range = engineStageRangeFor(row.id);
    return range != nullptr && range->electric;
}

// Step 1: the best-scoring main-table part of every slot but the
// supercharger, in slot order (first of equal scores wins).
void fitStrongestParts(VehicleBuild& build) {
    const auto table = mainPartTable();
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        if (slot == static_cast<int>(PartSlot::Supercharger)) continue;
        // The family rule is the same for every row of a slot.
        if (slot != 0 && !slotAllowed(build, slot)) continue;
        const PartRecord* best = nullptr;
        double bestScore = 0.0;
        for (const PartRecord& row : table) {
            if (row.slot != slot) continue;
            if (slot == 0 && isElectricCatalogueEngine(row)) continue;
            const double score = partScore(row);
            if (best == nullptr || score > bestScore) {
                best = &row;
                bestScore = score;
            }
        }
        if (best != nullptr) equipPart(build, slot, best->id);
    }
}

struct SearchRows {
    std::vector<const PartRecord*> engines;    // slot 0, table order
    std::vector<const PartRecord*> induction;  // slots 2 and 3, table order
};

const SearchRows& searchRows() {
    static const SearchRows rows = [] {
        SearchRows r;
        for (const PartRecord& row : mainPartTable()) {
            if (row.slot == 0) r.engines.push_back(&row);
            if (row.slot == 2 || row.slot == 3) r.induction.push_back(&row);
        }
        return r;
    }();
    return rows;
}

VehicleBuild pairBuild(const VehicleBuild& build, const PartRecord& engine, const PartRecord& induction) {
    VehicleBuild copy = build;
    equipPart(copy, 0, engine.id);  // empties the slots the new engine cannot use
    equipPart(copy, induction.slot, induction.id);  // refused on an electric engine
    return copy;
}

constexpr double kScanStep = 10.0;
constexpr int kBlock = 24;  // scan samples per block of the power bound

// Relative and absolute slack covering rounding differences between the
// bound and the exact scan.
double withSlack(double hp) { return hp + std::fabs(hp) * 1e-9 + 1e-9; }

struct Candidate {
    double bound;
    double value;  // NaN until evaluated
    int engine;
    int induction;
};

} // namespace

void maxOutBuildReference(VehicleBuild& build) {
    fitStrongestParts(build);
    double best = deriveDrivetrain(build).peak_hp_boost;
    const SearchRows& rows = searchRows();
    bool found = false;
    VehicleBuild bestBuild;
    for (const PartRecord* engine : rows.engines) {
        for (const PartRecord* induction : rows.induction) {
            VehicleBuild copy = pairBuild(build, *engine, *induction);
            const double hp = deriveDrivetrain(copy).peak_hp_boost;
            if (hp > best) {
                best = hp;
                bestBuild = copy;
                found = true;
            }
        }
    }
    if (found) build = bestBuild;
}

// Same result as the reference: the winner is the first pair in table order
// whose peak equals the largest peak, provided that beats the fitted build.
// Every pair gets a cheap upper bound of its boosted peak; pairs are then
// derived in order of decreasing bound until no bound can reach the best
// exact figure, so every pair that could equal the maximum has been derived.
void maxOutBuild(VehicleBuild& build) {
    fitStrongestParts(build);
    const double best0 = deriveDrivetrain(build).peak_hp_boost;
    const SearchRows& rows = searchRows();
    if (rows.engines.empty() || rows.induction.empty()) return;

    std::vector<Candidate> candidates;
    candidates.reserve(rows.engines.size() * rows.induction.size());
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> blockMax;
    std::vector<double> blockEnd;

    for (int ei = 0; ei < static_cast<int>(rows.engines.size()); ++ei) {
        const PartRecord& engine = *rows.engines[static_cast<std::size_t>(ei)];
        VehicleBuild base = build;
        equipPart(base, 0, engine.id);
        if (isElectricBuild(base)) {
            // No induction part fits: every pair of this engine is the same
            // build, and only the first of them can take the lead.
            const double hp = deriveDrivetrain(base).peak_hp_boost;
            candidates.push_back({std::isnan(hp) ? kInf : hp, hp, ei, 0});
            continue;
        }
        VehicleBuild bare = base;
        bare.part[2] = 0;
        bare.part[3] = 0;
        DerivationDetail detail;
        const DrivetrainSpec spec = deriveDrivetrain(bare, &detail);

        // Unboosted power by blocks of the scan grid; boost only multiplies
        // it (or is capped), so a block's boosted power is bounded by its
        // unboosted maximum times the boost factor at the block's last point.
        blockMax.clear();
        blockEnd.clear();
        bool boundUsable = spec.torque_nm > 0.0 && std::isfinite(spec.torque_nm);
        if (spec.idle_rpm < spec.redline_rpm) {
            int inBlock = 0;
            for (long j = 0;; ++j) {
                const double rpm = spec.idle_rpm + kScanStep * static_cast<double>(j);
                if (!(rpm < spec.redline_rpm)) break;
                const double hp = powerAt(spec, rpm, 0.0, false);
                if (!std::isfinite(hp)) boundUsable = false;
                if (inBlock == 0) {
                    blockMax.push_back(hp);
                    blockEnd.push_back(rpm);
                } else {
                    blockMax.back() = std::max(blockMax.back(), hp);
                    blockEnd.back() = rpm;
                }
                inBlock = (inBlock + 1) % kBlock;
            }
        }

        for (int ki = 0; ki < static_cast<int>(rows.induction.size()); ++ki) {
            const PartRecord& induction = *rows.induction[static_cast<std::size_t>(ki)];
            const StageUpgrade* stage = stageUpgradeFor(induction.id);
            double bound = kInf;
            if (detail.catalogue_engine && stage != nullptr) {
                // Staged boost with a catalogue engine: the torque scale is
                // solved so that the boosted peak equals the target.
                const double extra = stage->variant != 0 ? 0.3 * stage->value : 0.0;
                const double target = detail.rated_hp + detail.flat_parts_hp +
                                      std::clamp(detail.stage_sum + extra, 0.0, 1.0) * detail.stage_range_hp;
                bound = withSlack(std::max(target, 0.0));
            } else if (boundUsable) {
                DrivetrainSpec boosted = spec;
                bool staged = false;
                applyForcedInduction(boosted, induction, induction.slot == 3, detail.intercooler_value,
                                     detail.induction_displacement_l, staged);
                const double maxBoost = std::max(0.0, boosted.max_boost_psi);
                // The block factor needs boost that never falls with engine speed.
                const bool monotonic = boosted.boost_stage1_share >= 0.0 && boosted.boost_stage1_share <= 1.0 &&
                                       (!boosted.supercharged || boosted.boost_curve_exponent > 0.0);
                const double cap = boosted.boost_power_cap_hp;
                double b = 0.0;
                for (std::size_t i = 0; i < blockMax.size(); ++i) {
                    double boost = maxBoost;
                    if (monotonic) boost = std::max(0.0, std::min(boostAt(boosted, blockEnd[i]), maxBoost));
                    if (!std::isfinite(boost)) boost = maxBoost;
                    const double factor = 1.0 + boost / kPsiPerAtmosphere * std::max(boosted.boost_efficiency, 0.0);
                    double blockBound = factor * blockMax[i];
                    if (cap > 0.0) blockBound = std::min(blockBound, std::max(cap, blockMax[i]));
                    b = std::max(b, blockBound);
                }
                bound = withSlack(b);
            }
            if (std::isnan(bound)) bound = kInf;
            candidates.push_back({bound, kNan, ei, ki});
        }
    }

    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.bound != b.bound) return a.bound > b.bound;
        if (a.engine != b.engine) return a.engine < b.engine;
        return a.induction < b.induction;
    });

    double top = -kInf;
    const Candidate* winner = nullptr;
    for (Candidate& c : candidates) {
        if (c.bound < top || c.bound <= best0) break;
        if (std::isnan(c.value)) {
            const PartRecord& engine = *rows.engines[static_cast<std::size_t>(c.engine)];
            const PartRecord& induction = *rows.induction[static_cast<std::size_t>(c.induction)];
            c.value = deriveDrivetrain(pairBuild(build, engine, induction)).peak_hp_boost;
        }
        if (std::isnan(c.value)) continue;
        const bool earlier = winner == nullptr || c.engine < winner->engine ||
                             (c.engine == winner->engine && c.induction < winner->induction);
        if (c.value > top || (c.value == top && earlier)) {
            top = c.value;
            winner = &c;
        }
    }
    if (winner != nullptr && top > best0)
        build = pairBuild(build, *rows.engines[static_cast<std::size_t>(winner->engine)],
                          *rows.induction[static_cast<std::size_t>(winner->induction)]);
}

} // namespace korvane
