/*
 * Turns a VehicleBuild, made of its catalogue row, fitted parts, cosmetics and setup, into a
 * DrivetrainSpec, and supplies the torque, boost and power curves evaluated on that spec.
 * deriveDrivetrain works in numbered steps: base figures from the row, gearbox and chassis
 * settings from validated copies of the build, engine shape, bolt-on and induction parts, mass,
 * and then a torque scale solved so that the curve's peak power equals rated plus parts power.
 * Torque follows a Gaussian shape, or a 1/rpm falloff for electric engines, raised by boost and
 * capped. Peaks come from scanning idle to redline in 10 rpm steps. Each slot is read through
 * fittedPart, which rejects ids that belong to another slot.
 */
#include "vehicle/drivetrain.h"

#include "render/cosmetic_catalogue.h"
#include "storage/vehicle_build.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kKgPerLb = 0.45359237;
constexpr double kCurveReferenceRpm = 8100.0;
// Scan resolution: idle 800 to redline 8000 gives 720 samples, 800 to 7990 rpm.
constexpr double kScanStepRpm = 10.0;
// Smallest peak a torque scale is ever divided by.
constexpr double kPeakFloorHp = 0.0001;
constexpr double kMassFloorKg = 350.0;

// Clamp to 0..1 that also maps NaN to 0.
double clamp01(double x) { return x > 0.0 ? (x < 1.0 ? x : 1.0) : 0.0; }

// Stock weights the bolt-on parts replace (intake, pistons, exhaust, fuel).
constexpr double kStockIntakeLb = 10.0;
constexpr double kStockPistonsLb = 30.0;
constexpr double kStockExhaustLb = 80.0;
constexpr double kStockFuelLb = 0.0;
// Engine and suspension parts replace stock pieces of these weights, so only the difference is
// added; a 310 lb engine adds 60 lb.
constexpr double kStockEngineLb = 250.0;
constexpr double kStockSuspensionLb = 130.0;

// Grip factor of a staged tyre compound by variant.
double compoundFactor(int variant) {
    // Negative variants keep grip unchanged, and variants above 5 use the last factor.
    constexpr std::array<double, 6> kFactors{1.0, 1.08, 0.72, 1.04, 0.9, 0.6};
    if (variant < 0) return 1.0;
    return kFactors[static_cast<std::size_t>(std::min(variant, 5))];
}

// The row fitted in a slot, or nullptr when the slot is empty or holds an id
// of another slot (a damaged build must not borrow another slot's figures).
const PartRecord* fittedPart(const VehicleBuild& build, int slot) {
    // slot must index build.part.
    const PartRecord* row = partById(build.part[static_cast<std::size_t>(slot)]);
    if (row == nullptr || row->slot != slot) return nullptr;
    return row;
}

inline double shapeAt(const DrivetrainSpec& spec, double rpm) {
    // Electric: full torque up to 0.35 × redline, then falling as 1/rpm, which is constant power.
    // At redline 10000, torque is 1.0 to 3500 rpm and 0.5 at 7000. The floor of 1 rpm avoids
    // dividing by zero at standstill.
    if (spec.electric) return std::min(1.0, 0.35 * spec.redline_rpm / std::max(rpm, 1.0));
    // Dividing by rpm_scale maps real rpm onto the 8100 rpm reference curve in which peak and
    // width are stored. The shape is 1 at the peak and tends to torque_floor far from it.
    const double x = (rpm / spec.rpm_scale - spec.torque_peak_rpm) / spec.torque_width_rpm;
    return spec.torque_floor + (1.0 - spec.torque_floor) * std::exp(-(x * x));
}

inline double torqueWithShape(const DrivetrainSpec& spec, double rpm, double boostPsi, double s) {
    const double b = std::max(0.0, std::min(boostPsi, spec.max_boost_psi));
    // Each atmosphere of boost adds boost_efficiency times the unboosted torque; one atmosphere at
    // efficiency 0.8 gives 1.8 times.
    double t = (b / kPsiPerAtmosphere * spec.boost_efficiency + 1.0) * s * spec.torque_nm;
    if (rpm > 0.0 && spec.boost_power_cap_hp > 0.0 && b > 0.0) {
        // The cap is the torque that gives boost_power_cap_hp at this rpm, but never less than the
        // unboosted torque, so the cap can only remove boost gain.
        const double cap = std::max(spec.boost_power_cap_hp * kWattsPerHp / (rpm * kTwoPi / 60.0),
                                    spec.torque_nm * s);
        t = std::min(t, cap);
    }
    // Supercharged engines keep 94% of their torque whenever boost is positive.
    if (b > 0.0 && spec.supercharged) t = 0.94 * t;
    return t;
}

// Crank power: rpm × torque × 2π/60 gives watts, then converted to hp.
inline double hpFromTorque(double rpm, double torque) { return rpm * torque * kTwoPi / 60.0 / kWattsPerHp; }

// Share of a boost stage reached at rpm. A stage whose full point is not
// above its onset switches on at once instead of dividing by zero.
inline double stageShare(double rpm, double onset, double full) {
    if (full > onset) return clamp01((rpm - onset) / (full - onset));
    return rpm >= full ? 1.0 : 0.0;
}

inline double boostAtImpl(const DrivetrainSpec& spec, double rpm) {
    if (spec.supercharged) {
        // Supercharger boost grows as (rpm/redline)^exponent; exponent 1 is linear. A non-positive
        // redline means full boost.
        const double r = spec.redline_rpm > 0.0 ? clamp01(rpm / spec.redline_rpm) : 1.0;
        return spec.max_boost_psi * std::pow(r, spec.boost_curve_exponent);
    }
    const double a = stageShare(rpm, spec.boost_onset_rpm, spec.boost_full_rpm);
    double c = a;
    // The second stage is used only when its range is non-empty; otherwise c equals a and the
    // single stage alone sets the boost. Example: share 0.6, a = 1, c = 0.5 gives 0.8 of max
    // boost.
    if (spec.boost2_onset_rpm < spec.boost2_full_rpm)
        c = stageShare(rpm, spec.boost2_onset_rpm, spec.boost2_full_rpm);
    return (a * spec.boost_stage1_share + (1.0 - spec.boost_stage1_share) * c) * spec.max_boost_psi;
}

// One pass over the scan grid giving the unboosted peak and/or the boosted
// one; both follow the tie rule of peakPower (a later sample must be
// strictly larger).
void scanPeaks(const DrivetrainSpec& spec, PowerPeak* na, PowerPeak* boosted) {
    if (na) *na = {};
    if (boosted) *boosted = {};
    // An empty or NaN rev range yields zero peaks for both.
    if (!(spec.idle_rpm < spec.redline_rpm)) return;
    // Without boost the boosted curve is the unboosted one.
    const bool boostDiffers = boosted != nullptr && spec.max_boost_psi > 0.0;
    // The unboosted curve is also needed when boost is absent, because it then stands in for the
    // boosted one.
    const bool wantNa = na != nullptr || (boosted != nullptr && !boostDiffers);
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    double bestNa = kNone, bestBoost = kNone;
    double rpmNa = 0.0, rpmBoost = 0.0;
    for (long j = 0;; ++j) {
        const double rpm = spec.idle_rpm + kScanStepRpm * static_cast<double>(j);
        // The negated comparison also ends the loop on a NaN redline.
        if (!(rpm < spec.redline_rpm)) break;
        const double s = shapeAt(spec, rpm);
        if (wantNa) {
            const double hp = hpFromTorque(rpm, torqueWithShape(spec, rpm, 0.0, s));
            if (hp > bestNa) {
                bestNa = hp;
                rpmNa = rpm;
            }
        }
        if (boostDiffers) {
            const double hb = hpFromTorque(rpm, torqueWithShape(spec, rpm, boostAtImpl(spec, rpm), s));
            if (hb > bestBoost) {
                bestBoost = hb;
                rpmBoost = rpm;
            }
        }
    }
    // The −∞ start lets any finite sample win the first comparison; NaN samples never win, and
    // with no winner the peak stays default.
    const PowerPeak naPeak = bestNa > kNone ? PowerPeak{bestNa, rpmNa} : PowerPeak{};
    if (na) *na = naPeak;
    if (boosted) *boosted = boostDiffers ? (bestBoost > kNone ? PowerPeak{bestBoost, rpmBoost} : PowerPeak{}) : naPeak;
}

// The plain scan, nitrous included in every sample.
PowerPeak scanWithNitrous(const DrivetrainSpec& spec, bool withBoost) {
    if (!(spec.idle_rpm < spec.redline_rpm)) return {};
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    PowerPeak best{kNone, 0.0};
    for (long j = 0;; ++j) {
        const double rpm = spec.idle_rpm + kScanStepRpm * static_cast<double>(j);
        if (!(rpm < spec.redline_rpm)) break;
        // powerAt adds nos_hp as a constant, so this loop keeps the strict tie rule and only
        // shifts each sample by nos_hp.
        const double hp = powerAt(spec, rpm, withBoost ? boostAtImpl(spec, rpm) : 0.0, true);
        if (hp > best.hp) best = {hp, rpm};
    }
    return best.hp > kNone ? best : PowerPeak{};
}

// Used to compute k in deriveDrivetrain: peak hp for the spec's current torque_nm.
double naPeakHp(const DrivetrainSpec& spec) {
    PowerPeak na;
    scanPeaks(spec, &na, nullptr);
    return na.hp;
}

// Redline of an engine row of slot 0.
double engineRowRedline(const PartRecord& row) {
    // Own-engine ids map onto another vehicle row by their offset from kOwnEngineFirstId.
    if (isOwnEngineId(row.id)) return vehicleRecord(row.id - kOwnEngineFirstId).redline_rpm;
    if (const EngineShape* shape = engineShapeFor(row.id)) return shape->redline_rpm;
    return engineFamily(row.sub_index).redline_rpm;
}

// Displacement the kit engine speeds are scaled by.
double engineDisplacement(const PartRecord* engine, const VehicleRecord& row) {
    if (engine == nullptr) return row.displacement_l;
    // Another car's own engine brings its own displacement, as it brings its redline.
    if (isOwnEngineId(engine->id)) return vehicleRecord(engine->id - kOwnEngineFirstId).displacement_l;
    if (const EngineShape* shape = engineShapeFor(engine->id)) return shape->displacement_l;
    return engineFamily(engine->sub_index).displacement_l;
}

} // namespace

double torqueShape(const DrivetrainSpec& spec, double rpm) { return shapeAt(spec, rpm); }

double torqueAt(const DrivetrainSpec& spec, double rpm, double boostPsi) {
    return torqueWithShape(spec, rpm, boostPsi, shapeAt(spec, rpm));
}

double boostAt(const DrivetrainSpec& spec, double rpm) { return boostAtImpl(spec, rpm); }

double powerAt(const DrivetrainSpec& spec, double rpm, double boostPsi, bool withNitrous) {
    const double hp = hpFromTorque(rpm, torqueAt(spec, rpm, boostPsi));
    return withNitrous ? hp + spec.nos_hp : hp;
}

PowerPeak peakPower(const DrivetrainSpec& spec, bool withBoost, bool withNitrous) {
    // The nitrous case scans separately; otherwise scanPeaks fills only the peak that was asked
    // for.
    if (withNitrous) return scanWithNitrous(spec, withBoost);
    PowerPeak peak;
    if (withBoost)
        scanPeaks(spec, nullptr, &peak);
    else
        scanPeaks(spec, &peak, nullptr);
    return peak;
}

double engineRedline(const VehicleBuild& build) {
    const VehicleRecord& row = vehicleRecord(catalogueIndexOf(build));
    const PartRecord* engine = fittedPart(build, 0);
    if (engine == nullptr) return row.redline_rpm;
    const double r = engineRowRedline(*engine);
    // A swap row without a family would read redline 0 and break every curve
    // that divides by it; the car's own redline stands in.
    return r > 0.0 && std::isfinite(r) ? r : row.redline_rpm;
}

int effectiveDrive(const VehicleBuild& build) {
    // factory_drive selects the catalogue row's layout over the build's own.
    if (build.factory_drive) return vehicleRecord(catalogueIndexOf(build)).drive;
    return build.drive;
}

double speedAtRedline(const DrivetrainSpec& spec, int gear) {
    // The gear is clamped to 1..kMaxGears. Example: 7000 rpm, ratio 1.0, final 3.5 and radius 0.33
    // m give 69.1 m/s, about 248.8 km/h.
    const int g = std::clamp(gear, 1, kMaxGears);
    const double ratio = spec.gear_ratios[static_cast<std::size_t>(g - 1)];
    const double denom = ratio * spec.final_drive * 60.0;
    if (!(denom > 0.0)) return 0.0;
    return spec.redline_rpm * kTwoPi * spec.wheel_radius_m / denom * 3.6;
}

VehicleBuild newBuildFromRow(int index) {
    // The index is clamped into the catalogue.
    const VehicleRecord& row = vehicleRecord(std::clamp(index, 0, kVehicleCount - 1));
    VehicleBuild build;
    build.car = row.model;
    build.content_source = row.content_source;
    build.audio_source = row.content_source;
    // car and content_source are set first because catalogueIndexOf reads them to find the stock
    // engine.
    equipPart(build, 0, vehicleRecord(catalogueIndexOf(build)).stock_engine_id);
    return build;
}

double vehicleMassKg(double baseKg, double extraLb) {
    // extraLb may be negative. Example: 1000 kg with 100 lb extra gives 1045.4 kg, and the result
    // never goes below 350 kg.
    return std::max(kMassFloorKg, baseKg + extraLb * kKgPerLb);
}

double torqueScaleFor(double targetHp, double peakHpPerNm) {
    return targetHp / (peakHpPerNm > kPeakFloorHp ? peakHpPerNm : kPeakFloorHp);
}

double applyForcedInduction(DrivetrainSpec& spec, const PartRecord& row, bool superchargerSlot,
                            double intercoolerValue, double displacementL, bool& stagedBoost) {
    double stageAdd = 0.0;
    stagedBoost = false;
    spec.stock_boost_psi = 0.0;
    spec.supercharged = superchargerSlot;
    spec.max_boost_psi = row.value;
    // Intercooler value 0 gives efficiency 0.65, and 107 or more gives 1.0.
    spec.boost_efficiency = 0.65 + 0.35 * std::min(1.0, std::max(0.0, intercoolerValue / 107.0));
    if (const InductionKit* kit = inductionKitFor(row.id)) {
        spec.boost_power_cap_hp = kit->power_cap_hp;
        spec.boost_onset_rpm = kit->onset_rpm;
        spec.boost_full_rpm = kit->full_rpm;
        spec.boost_spool_s = kit->spool_s;
        spec.boost2_onset_rpm = kit->onset2_rpm;
        spec.boost2_full_rpm = kit->full2_rpm;
        spec.boost_stage1_share = kit->share1;
        spec.turbo_count = kit->count;
        spec.turbo_whistle_pitch = kit->whistle_pitch;
        spec.turbo_whistle_volume = kit->whistle_volume;
        if (kit->kind == 3)
            spec.blowoff_kind = 1;
        else if (kit->kind == 4)
            spec.blowoff_kind = 2;
        else if (kit->count > 1)
            spec.blowoff_kind = 3;
        else
            spec.blowoff_kind = row.value >= 40.0 ? 2 : 0;
        // Kit engine speeds are given for a 3.0 L engine.
        const double q = 3.0 / std::max(displacementL, 0.7);
        const double rpmFactor = std::clamp(std::pow(q, 0.35), 0.65, 1.35);
        const double spoolFactor = std::clamp(std::pow(q, 0.25), 0.7, 1.3);
        spec.boost_onset_rpm *= rpmFactor;
        spec.boost_full_rpm *= rpmFactor;
        spec.boost2_onset_rpm *= rpmFactor;
        spec.boost2_full_rpm *= rpmFactor;
        spec.boost_spool_s *= spoolFactor;
    } else if (const StageUpgrade* stage = stageUpgradeFor(row.id)) {
        const int v = stage->variant;
        // Variant 0 adds no stage share; the others add 30% of the stage value.
        if (v != 0) stageAdd = 0.3 * stage->value;
        // The exponent shapes only the supercharger curve in boostAtImpl: variant 3 gives 2.0,
        // variants above 3 give 0.25, and the rest give 1.0.
        spec.boost_curve_exponent = v == 3 ? 2.0 : v > 3 ? 0.25 : 1.0;
        if (v == 2) {
            spec.boost_spool_s = 0.24;
            spec.boost_onset_rpm = 1400.0;
            spec.boost_full_rpm = 3600.0;
            spec.turbo_count = 2;
            spec.blowoff_kind = 3;
            spec.turbo_whistle_pitch = 1.15;
        } else {
            spec.boost_spool_s = v > 2 ? 0.1 : 0.42;
            spec.boost_onset_rpm = 2200.0;
            spec.boost_full_rpm = 4700.0;
            spec.turbo_count = 1;
            spec.blowoff_kind = 0;
            spec.turbo_whistle_pitch = 1.0;
        }
        spec.turbo_whistle_volume = 0.35;
        stagedBoost = true;
    }
    return stageAdd;
}

DrivetrainSpec deriveDrivetrain(const VehicleBuild& build) { return deriveDrivetrain(build, nullptr); }

DrivetrainSpec deriveDrivetrain(const VehicleBuild& build, DerivationDetail* detail) {
    // 1. Initial values; the summary fields start at zero.
    DrivetrainSpec spec;

    // 2. Catalogue row and drive layout.
    const VehicleRecord& row = vehicleRecord(catalogueIndexOf(build));
    spec.drive_layout = build.factory_drive ? row.drive : build.drive;

    // 3. Mass, rev range and base grip.
    spec.mass_kg = row.weight_lb * kKgPerLb;
    const double redline = engineRedline(build);
    spec.redline_rpm = redline;
    // Upshift sits 1000 rpm below redline. Launch rpm is 40% of redline, capped at 2800; redline
    // 6000 gives 2400.
    spec.upshift_rpm = redline - 1000.0;
    spec.launch_rpm = std::min(0.4 * redline, 2800.0);
    // Recomputed at step 13 once the ECU has moved the redline.
    spec.rpm_scale = redline / kCurveReferenceRpm;
    // Base grip; a fitted tyre replaces it at step 17 without the 1.08 factor.
    spec.tyre_grip = 1.08 * row.grip_rating / 1200.0;

    // 4. Gearbox from a validated copy. A fitted gearbox part leaves a full
    // set of ten ratios that passes the validation, so its gear count and
    // ratios arrive here intact.
    {
        // Validation runs on a copy because build is const.
        VehicleBuild gearbox = build;
        validateGearbox(gearbox);
        spec.gear_count = gearbox.gear_count;
        spec.gear_ratios = gearbox.gear;
        spec.final_drive = gearbox.final_drive;
        spec.shift_time_s = gearbox.shift_seconds;
    }

    const PartRecord* engine = fittedPart(build, 0);
    const EngineShape* shape = engine ? engineShapeFor(engine->id) : nullptr;
    const bool catalogueEngine = engine != nullptr && isCatalogueEngineId(engine->id);
    const EngineStageRange* stageRange = catalogueEngine ? engineStageRangeFor(engine->id) : nullptr;

    // 5. Watts of peak power per N m of torque scale for the current curve.
    // A catalogue engine solves its torque scale from its own peak (step 20)
    // and a PC engine recomputes k from its shape (step 6), so neither needs it.
    double k = 0.0;
    // With no boost and no nitrous, power is proportional to torque_nm, so k is watts per unit of
    // torque_nm and step 20 can divide by it.
    if (!catalogueEngine && shape == nullptr) k = naPeakHp(spec) * kWattsPerHp / spec.torque_nm;

    // 6. Engine curve.
    if (engine == nullptr) {
        spec.electric = false;
        // Without an engine part the curve keeps its initial shape, and only the boost and
        // supercharger flags come from the default engine choice.
        if (const EngineChoice* choice = defaultEngineChoice(build.car, build.content_source)) {
            if (const EngineShape* stock = engineShapeFor(choice->engine_id)) {
                spec.stock_boost_psi = stock->stock_boost_psi;
                spec.supercharged = stock->supercharged;
            }
        }
    } else {
        if (catalogueEngine) {
            spec.electric = stageRange != nullptr && stageRange->electric;
            if (spec.electric) {
                spec.idle_rpm = 200.0;
                spec.engine_brake_nm = 8.0;
            }
        }
        if (shape != nullptr) {
            // Peak and width are rescaled from the shape's own redline to the 8100 reference; a
            // 4000 rpm peak on a 6000 redline becomes 5400.
            spec.torque_peak_rpm = shape->peak_rpm * kCurveReferenceRpm / shape->redline_rpm;
            spec.torque_width_rpm = shape->width_rpm * kCurveReferenceRpm / shape->redline_rpm;
            spec.torque_floor = shape->floor;
            spec.engine_inertia = shape->engine_inertia;
            spec.stock_boost_psi = shape->stock_boost_psi;
            spec.supercharged = shape->supercharged;
            // k is recomputed because the curve has just changed.
            if (!catalogueEngine) k = naPeakHp(spec) * kWattsPerHp / spec.torque_nm;
        }
    }

    // 7. Engine rating and weight.
    double ratedHp = row.hp;
    double extraLb = 0.0;
    if (engine != nullptr) {
        // The engine part's value becomes the rated power, and its weight counts above the 250 lb
        // stock engine.
        ratedHp = engine->value;
        extraLb = engine->weight_lb - kStockEngineLb;
    }
    double partsHp = 0.0;
    double stageSum = 0.0;

    // 8. Bolt-on power parts.
    struct BoltOn {
        int slot;
        double stageFactor;
        double stockLb;
    };
    // Slots 6, 8, 9 and 11 with their stage factor and the stock weight each part replaces.
    constexpr std::array<BoltOn, 4> kBoltOns{{{6, 0.15, kStockIntakeLb},
                                              {8, 0.0, kStockPistonsLb},
                                              {9, 0.15, kStockExhaustLb},
                                              {11, 0.2, kStockFuelLb}}};
    for (const BoltOn& b : kBoltOns) {
        const PartRecord* part = fittedPart(build, b.slot);
        if (part == nullptr) continue;
        if (b.slot == 9) spec.exhaust_index = part->sub_index;
        const StageUpgrade* stage = stageUpgradeFor(part->id);
        // On a catalogue engine a stage part adds factor × value to stageSum, so pistons add
        // nothing. Otherwise fuel adds 8% of rated power per unit of value (value 1 on 300 hp adds
        // 24 hp) and the other parts add flat hp.
        if (stage != nullptr && catalogueEngine)
            stageSum += b.stageFactor * stage->value;
        else if (b.slot == 11)
            partsHp += 0.08 * ratedHp * part->value;
        else
            partsHp += part->value;
        extraLb += part->weight_lb - b.stockLb;
    }

    // 9. Intercooler.
    const PartRecord* intercooler = fittedPart(build, 7);
    // The intercooler replaces no stock piece, so its whole weight counts.
    if (intercooler != nullptr) extraLb += intercooler->weight_lb;

    // 10. ECU.
    if (const PartRecord* ecu = fittedPart(build, 4)) {
        // An ECU name containing "2STEP" enables two-step; the ECU value raises upshift and
        // redline alike.
        spec.two_step = ecu->name.find("2STEP") != std::string_view::npos;
        spec.upshift_rpm += ecu->value;
        spec.redline_rpm += ecu->value;
        extraLb += ecu->weight_lb;
        if (const StageUpgrade* stage = stageUpgradeFor(ecu->id); stage != nullptr && catalogueEngine)
            stageSum += 0.2 * stage->value;
    }

    // 11. Forced induction: a supercharger takes precedence over a turbo.
    bool stagedBoost = false;
    const double displacement = engineDisplacement(engine, row);
    const double intercoolerValue = intercooler ? intercooler->value : 0.0;
    {
        const PartRecord* sc = fittedPart(build, 3);
        // The turbo slot 2 is read only when supercharger slot 3 is empty.
        const PartRecord* induction = sc ? sc : fittedPart(build, 2);
        if (induction != nullptr) {
            extraLb += induction->weight_lb;
            stageSum += applyForcedInduction(spec, *induction, sc != nullptr, intercoolerValue, displacement,
                                             stagedBoost);
        }
    }

    // 12. Stage share of a catalogue engine.
    const double flatPartsHp = partsHp;
    double stageRangeHp = 0.0;
    if (catalogueEngine && stageRange != nullptr) {
        if (spec.electric) {
            // Electric catalogue engines add a third of each slot 16–18 value, or of its stage
            // value when it has one.
            for (int slot : {16, 17, 18}) {
                const PartRecord* part = fittedPart(build, slot);
                if (part == nullptr) continue;
                const StageUpgrade* stage = stageUpgradeFor(part->id);
                stageSum += (stage ? stage->value : part->value) / 3.0;
            }
        }
        stageRangeHp = stageRange->max_hp - stageRange->base_hp;
        // stageSum is clamped to 0..1; 0.45 of a 200 hp range adds 90 hp.
        partsHp += std::clamp(stageSum, 0.0, 1.0) * stageRangeHp;
    }

    // 13. Curve scale with the ECU's extension.
    spec.rpm_scale = spec.redline_rpm / kCurveReferenceRpm;

    // 14. Clutch.
    if (const PartRecord* clutch = fittedPart(build, 13))
        spec.shift_time_s = std::min(spec.shift_time_s, clutch->value);

    // 15. Overcharge, then nitrous, which wins when both are fitted.
    if (const PartRecord* overcharge = fittedPart(build, 19)) spec.nos_hp = overcharge->value;
    if (const PartRecord* nos = fittedPart(build, 5)) spec.nos_hp = nos->value;

    // 16. Suspension part.
    const PartRecord* suspension = fittedPart(build, 1);
    if (suspension != nullptr) {
        const double drop = suspensionDrop(suspension->sub_index);
        spec.body_drop_px = drop;
        spec.cg_height_m = std::max(0.3, spec.cg_height_m - 0.025 * drop);
        // CG falls 0.025 m per unit of drop, never below 0.3 m.
        extraLb += suspension->weight_lb - kStockSuspensionLb;
    }

    // 17. Tyres.
    if (const PartRecord* tyre = fittedPart(build, 10)) {
        // Replaces base grip; tyre value 100 gives exactly grip_rating/1200.
        spec.tyre_grip = row.grip_rating / 1200.0 * (0.8 + 0.002 * tyre->value);
        spec.tyre_index = std::clamp(tyre->sub_index, 0, 39);
        const double width = tyreSpriteWidth(spec.tyre_index);
        // A tyre without a measured width keeps the standard wheel.
        if (width > 0.0) spec.wheel_radius_m = spec.wheel_radius_m * width / 50.0;
        if (const StageUpgrade* stage = stageUpgradeFor(tyre->id))
            spec.tyre_grip *= compoundFactor(stage->variant);
    }

    // 18. Cosmetic weight (an id that is no item adds nothing).
    for (int id : build.cosmetic)
        if (const CosmeticItem* item = itemById(id)) extraLb += item->weight_delta_lb;

    // 19. Mass.
    spec.mass_kg = vehicleMassKg(spec.mass_kg, extraLb);

    // 20. Torque scale: solve for the rated power.
    const double target = ratedHp + partsHp;
    if (catalogueEngine) {
        // Setting torque_nm to 1 first makes the peak the hp per unit scale, so the division
        // yields the scale that gives target hp; staged boost solves against the boosted peak.
        spec.torque_nm = 1.0;
        spec.torque_nm = torqueScaleFor(target, peakPower(spec, stagedBoost, false).hp);
    } else {
        // k is zero only for a rev range with no scan point; the floor keeps
        // the scale finite.
        spec.torque_nm = target * kWattsPerHp / std::max(k, kPeakFloorHp);
    }

    // 21. Suspension settings from a validated copy.
    VehicleBuild chassis = build;
    validateSuspension(chassis);
    // Ride height in mm moves the body by −48/1.25 px per metre, so +10 mm gives −0.384 px; CG
    // height is clamped to 0.25..0.8 m.
    spec.body_drop_px += chassis.ride_height_mm * 0.001 * (-48.0) / 1.25;
    spec.cg_height_m = std::clamp(spec.cg_height_m + chassis.ride_height_mm * 0.001, 0.25, 0.8);
    spec.spring_stiffness = chassis.spring_stiffness;
    spec.damping_ratio = chassis.damping_ratio;
    if (suspension != nullptr) {
        if (const StageUpgrade* stage = stageUpgradeFor(suspension->id)) {
            // Variant 2 softens springs by 20% per unit of value, and other variants stiffen them
            // by 30%.
            spec.spring_stiffness *= 1.0 + stage->value * (stage->variant == 2 ? -0.2 : 0.3);
            spec.damping_ratio += 0.1 * stage->value;
        }
    }

    // 22. Weight distribution and wheelie behaviour.
    spec.front_weight_share =
        std::clamp(chassis.front_bias + (spec.drive_layout == 0 ? 0.6 : 0.48), 0.28, 0.75);
    spec.driven_static_share = spec.drive_layout == 0 ? spec.front_weight_share : 1.0 - spec.front_weight_share;
    spec.wheelie_tune = chassis.wheelie_tune;
    spec.allow_wheelie = chassis.allow_wheelie;
    spec.dynamic_axle_loads = true;
    spec.tyre_slip_model = true;

    // 23. Brakes and differential.
    spec.brake_decel = 13.0;
    // A brake part replaces the default 13 deceleration; a differential adds 4% grip per unit of
    // value.
    if (const PartRecord* brakes = fittedPart(build, 12)) spec.brake_decel = brakes->value;
    if (const PartRecord* diff = fittedPart(build, 14)) spec.tyre_grip *= 1.0 + 0.04 * diff->value;

    // 24. Wheelie bar: the rear piece actually drawn, the rear bumper's when
    // one is fitted, else the body kit's.
    {
        const CosmeticItem* rear = itemById(build.cosmetic[static_cast<int>(CosmeticSlot::RearBumper)]);
        if (rear == nullptr) rear = itemById(build.cosmetic[static_cast<int>(CosmeticSlot::BodyKit)]);
        const WheelieBarGeometry& g = wheelieBarGeometry(build.content_source, build.car);
        // Only item kind 11 on a car whose geometry is available gets a bar.
        if (rear != nullptr && rear->kind == 11 && g.available != 0) {
            spec.wheelie_bar = true;
            // s is sprite pixels per metre, from an axle spacing of at least 1 px.
            const double s = std::max(1.0, g.front_axle_x - g.rear_axle_x) / spec.wheelbase_m;
            spec.wheelie_bar_lever_m = (g.bar_x - g.rear_axle_x) / s - spec.wheelbase_m * spec.front_weight_share;
            spec.wheelie_bar_clearance_m =
                std::max(0.0, (g.ground_line_y + g.wheel_radius - g.bar_y - spec.body_drop_px) / s);
        }
    }

    // 25. Summaries.
    spec.catalogue_hp = ratedHp;
    spec.parts_hp = partsHp;
    PowerPeak na, boosted;
    // Peaks are scanned after the torque solve, so they reflect the final scale; peak_rpm is taken
    // from the boosted curve.
    scanPeaks(spec, &na, &boosted);
    spec.peak_hp_na = na.hp;
    spec.peak_hp_boost = boosted.hp;
    spec.peak_rpm = boosted.rpm;
    spec.peak_hp_nos = spec.peak_hp_boost + spec.nos_hp;

    // detail is optional and receives the intermediate figures of steps 7–12.
    if (detail != nullptr) {
        detail->rated_hp = ratedHp;
        detail->flat_parts_hp = flatPartsHp;
        detail->stage_sum = stageSum;
        detail->stage_range_hp = stageRangeHp;
        detail->catalogue_engine = catalogueEngine;
        detail->staged_boost = stagedBoost;
        detail->induction_displacement_l = displacement;
        detail->intercooler_value = intercoolerValue;
    }
    return spec;
}


} // namespace korvane
