#include "audio/engine_sound.h"

#include "audio/engine_pack_table.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace korvane {
namespace {

constexpr std::array<std::pair<int, int>, 16> kSampleProfiles{{
    {20, 78}, {23, 21}, {21, 23}, {24, 24}, {47, 47}, {71, 24}, {73, 24}, {21, 20},
    {79, 20}, {80, 20}, {81, 20}, {21, 20}, {21, 20}, {21, 20}, {21, 20}, {24, 24},
}};

double smoothing(double dt, double tau) { return 1.0 - std::exp(-std::clamp(dt, 0.0, 0.1) / tau); }

// The catalogue's V8s with a flat crank, by the engines their figures are:
// the 2.9 L twin-turbo of 471 hp, the 3.6 L of 395 hp, the 4.3 L and 4.5 L
// high revvers, the 3.9 L and 4.0 L twin-turbos of 710 and 755 hp, and the
// 3.8 L, 4.0 L and 4.6 L hybrids. Every other catalogue V8 is cross-plane,
// high revvers included: the 4.0 L of 414 hp and the 4.2 L of 420 hp are
// the cross-plane eights of big saloons and sports saloons.
constexpr std::array<int, 9> kFlatCrankV8s{20113, 20114, 20115, 20116, 20117, 20118, 20133, 20134, 20143};

// An engine not in the catalogue (a car awaiting identification): small
// V8s revving 8800 rpm or more are taken for flat-crank ones.
FiringFamily v8Kind(double litres, double revCeiling)
{
    return litres <= 4.5 && revCeiling >= 8800 ? FiringFamily::V8FlatPlane : FiringFamily::V8CrossPlane;
}

// Catalogue engines by their layout word.
EngineFiring firingOfLayout(const EngineStageRange& r)
{
    const std::string_view l = r.layout;
    auto starts = [&](std::string_view w) { return l.substr(0, w.size()) == w; };
    if (r.electric) return {FiringFamily::Electric, 0.0};
    if (starts("Wankel")) return {FiringFamily::Rotary, std::max(2.0, std::round(r.displacement_l / 0.65))};
    if (starts("L2")) return {FiringFamily::InlineFour, 1.0};
    if (starts("L3")) return {FiringFamily::InlineFour, 1.5};
    if (starts("L4")) return {FiringFamily::InlineFour, 2.0};
    if (starts("F4")) return {FiringFamily::FlatFour, 2.0};
    if (starts("L6")) return {FiringFamily::InlineSix, 3.0};
    if (starts("F6")) return {FiringFamily::FlatSix, 3.0};
    if (starts("V6")) return {FiringFamily::V6, 3.0};
    if (starts("V8")) {
        const bool flat = std::find(kFlatCrankV8s.begin(), kFlatCrankV8s.end(), r.id) != kFlatCrankV8s.end();
        return {flat ? FiringFamily::V8FlatPlane : FiringFamily::V8CrossPlane, 4.0};
    }
    if (starts("V10")) return {FiringFamily::V10, 5.0};
    if (starts("V12") || starts("W12")) return {FiringFamily::V12, 6.0};
    if (starts("W16")) return {FiringFamily::V12, 8.0};
    return {FiringFamily::InlineFour, 2.0};
}

// PC-edition engines 1501-1515, by the donor unit their names give.
constexpr std::array<EngineFiring, 15> kPcEngineFiring{{
    {FiringFamily::V8CrossPlane, 4}, {FiringFamily::V10, 5},          {FiringFamily::V12, 6},
    {FiringFamily::V6, 3},           {FiringFamily::V8CrossPlane, 4}, {FiringFamily::V6, 3},
    {FiringFamily::InlineSix, 3},    {FiringFamily::InlineFour, 2},   {FiringFamily::V12, 8},  // W16
    {FiringFamily::Rotary, 2},       {FiringFamily::V8FlatPlane, 4},  {FiringFamily::FlatSix, 3},
    {FiringFamily::V8FlatPlane, 4},  {FiringFamily::V8CrossPlane, 4}, {FiringFamily::FlatFour, 2},
}};

// Swap-engine families 1-16 (SR20, 2JZ, K20, RB25, RB26, 1JZ, VR38, LS, FR9,
// F1X, Hemi, Hemi 24K, LSX, LT5, Spoon, 2AR). FR9 is a V10 (it plays the V10
// sample); F1X a 4.5 L racing V8, flat crank.
constexpr std::array<EngineFiring, 17> kSwapFamilyFiring{{
    {FiringFamily::InlineFour, 2},   {FiringFamily::InlineFour, 2},   {FiringFamily::InlineSix, 3},
    {FiringFamily::InlineFour, 2},   {FiringFamily::InlineSix, 3},    {FiringFamily::InlineSix, 3},
    {FiringFamily::InlineSix, 3},    {FiringFamily::V6, 3},           {FiringFamily::V8CrossPlane, 4},
    {FiringFamily::V10, 5},          {FiringFamily::V8FlatPlane, 4},  {FiringFamily::V8CrossPlane, 4},
    {FiringFamily::V8CrossPlane, 4}, {FiringFamily::V8CrossPlane, 4}, {FiringFamily::V8CrossPlane, 4},
    {FiringFamily::InlineFour, 2},   {FiringFamily::InlineFour, 2},
}};

} // namespace

EngineFiring engineFiring(int engineId)
{
    if (const EngineStageRange* range = engineStageRangeFor(engineId)) return firingOfLayout(*range);
    if (engineId >= 1501 && engineId <= 1515) return kPcEngineFiring[static_cast<std::size_t>(engineId - 1501)];
    if (engineId >= 30000 && engineId <= 30429) {
        // An own engine no other engine speaks for: guessed from the car's
        // displacement and redline (the cars awaiting identification).
        const VehicleRecord& car = vehicleRecord(engineId - 30000);
        if (car.displacement_l <= 2.6) return {FiringFamily::InlineFour, 2};
        if (car.displacement_l <= 4.0) return {FiringFamily::V6, 3};
        if (car.displacement_l <= 5.5) return {v8Kind(car.displacement_l, car.redline_rpm), 4};
        return {FiringFamily::V12, 6};
    }
    if (const PartRecord* part = engineId != 0 ? partById(engineId) : nullptr)
        return kSwapFamilyFiring[static_cast<std::size_t>(std::clamp(part->sub_index, 0, 16))];
    return {FiringFamily::InlineFour, 2};
}

EngineFiring buildFiring(const VehicleBuild& build) { return engineFiring(soundEngineId(build)); }

int familySampleId(FiringFamily family)
{
    for (const EngineSampleRecording& r : kEngineSampleRecordings)
        if (r.family == family) return r.id;
    return 21;
}

int soundEngineId(const VehicleBuild& build)
{
    int e = build.partIn(PartSlot::Engine);
    if (e >= 30000 && e <= 30429) {
        const int own = vehicleRecord(e - 30000).sound_engine_id;
        if (own != 0) e = own;
    }
    if (e == 0) {
        const EngineChoice* choice = defaultEngineChoice(build.car, build.content_source);
        e = choice ? choice->engine_id : 0;
    }
    return e;
}

std::pair<int, int> engineSampleProfile(int row) { return kSampleProfiles[static_cast<std::size_t>(std::clamp(row, 0, 15))]; }

std::pair<int, int> engineSampleIds(const VehicleBuild& build)
{
    // AUTO: the sample of the engine's own family on both sides (one stream
    // then plays both); a rotary has its off-load recording. An electric
    // motor keeps the ids its table gives (it is not heard).
    const int e = soundEngineId(build);
    const EngineFiring firing = engineFiring(e);
    std::pair<int, int> ids{21, 22};
    if (firing.family == FiringFamily::Electric) {
        if (const EngineShape* shape = engineShapeFor(e)) ids = {shape->sound_on_id, shape->sound_off_id};
    } else if (firing.family == FiringFamily::Rotary) {
        ids = {20, 78};
    } else {
        const int id = familySampleId(firing.family);
        ids = {id, id};
    }
    if (build.sound_on >= 0 && build.sound_on <= 15) ids.first = kSampleProfiles[static_cast<std::size_t>(build.sound_on)].first;
    if (build.sound_off >= 0 && build.sound_off <= 15)
        ids.second = kSampleProfiles[static_cast<std::size_t>(build.sound_off)].second;
    return ids;
}

// Pitch law of the sample engines. Instead of rpm / 10000 + 0.5 (which put
// a four-cylinder's idle at 100 Hz where it fires at 33), every sample plays
// at rpm over its recording's speed, retuned by the ratio of firing rates:
// each car sounds at its own firing frequency at every rpm.
double engineTargetPitch(double rpm) { return std::max(rpm, 0.0) / kEngineSampleRpm; }

double samplePlaybackPitch(double tonePitch, int sampleId, double eventsPerRev)
{
    const EngineSampleRecording* r = engineSampleRecording(sampleId);
    if (!r || r->events_per_rev <= 0 || eventsPerRev <= 0) return tonePitch;
    return tonePitch * (kEngineSampleRpm / r->rpm) * (eventsPerRev / r->events_per_rev);
}

double sampleSpeedLevel(double rpm) { return std::clamp(0.45 + 0.55 * rpm / 7000.0, 0.45, 1.1); }

void updateEngineTone(EngineTone& tone, double rpm, bool heard, bool onLoad, double dt)
{
    const double p = engineTargetPitch(rpm);
    if (!heard) {
        tone.load = 0.0;
        tone.pitch = p;
        tone.initialised = false;
        return;
    }
    if (!tone.initialised) {
        tone.pitch = p;
        tone.initialised = true;
    }
    const double tau = onLoad ? 0.065 : 0.1;
    tone.load += ((onLoad ? 1.0 : 0.0) - tone.load) * smoothing(dt, tau);
    tone.pitch += (p - tone.pitch) * smoothing(dt, 0.035);
}

double inductionLevel(bool stationary, double rpm, double load, const DrivetrainSpec& spec, double stateBoostPsi)
{
    if (stationary) {
        const double m = std::max(spec.stock_boost_psi, spec.max_boost_psi);
        if (rpm <= 0.0 || m <= 0.0) return 0.0;
        const double span = std::max(spec.redline_rpm - spec.idle_rpm, 1.0);
        const double P = std::clamp((rpm - spec.idle_rpm) / span, 0.0, 1.0);
        return m * (std::min(load, 1.0) * 0.45 * P + 0.22 * std::sqrt(P) + 0.08);
    }
    return std::max(std::clamp(rpm / 5000.0, 0.0, 1.0) * spec.stock_boost_psi * load, stateBoostPsi);
}

SlotLevel turboWhistle(double l, const DrivetrainSpec& spec)
{
    const double G = spec.turbo_whistle_volume;
    if (G > 0.0) {
        const double R = std::clamp(l / std::max(spec.max_boost_psi, 1.0), 0.0, 1.0);
        return {G * R, spec.turbo_whistle_pitch * (0.6 * std::sqrt(R) + 0.7)};
    }
    return {std::clamp(l / 35.0, 0.0, 0.7), l / 30.0 + 0.65};
}

int blowOffSoundId(int bovProfile, const DrivetrainSpec& spec)
{
    int kind;
    if (bovProfile >= 0) kind = std::min(bovProfile, 3);
    else if (spec.blowoff_kind >= 0) kind = std::min(spec.blowoff_kind, 3);
    else kind = spec.max_boost_psi >= 30.0 ? 3 : 0;
    constexpr int kValves[4] = {77, 0, 17, 53};
    return kValves[kind];
}

int blowOffSoundForProfile(int bovProfile)
{
    switch (bovProfile) {
    case 1: return 0;
    case 2: return 17;
    case 3: return 53;
    default: return 77;  // AUTO and PROFIL 1
    }
}

double gridAxisWeight(std::span<const double> points, double value, double point)
{
    if (points.empty()) return 0.0;
    double lo = points.front(), hi = points.front();
    if (value <= points.front()) {
        lo = hi = points.front();
    } else if (value >= points.back()) {
        lo = hi = points.back();
    } else {
        for (double p : points) {
            if (p <= value) lo = p;
            if (p >= value) {
                hi = p;
                break;
            }
        }
    }
    if (lo == hi) return point == lo ? 1.0 : 0.0;
    if (point == lo) return (hi - value) / (hi - lo);
    if (point == hi) return (value - lo) / (hi - lo);
    return 0.0;
}

LoopMix packLoopMix(std::span<const double> speeds, double loopRpm, double loopLoad, double rpm, double load,
                    bool onAuto, bool offAuto, double firingRatio)
{
    const double r = firingRatio > 0.0 ? firingRatio : 1.0;
    const double x = std::max(rpm, 0.0) * r;
    const double u = std::clamp(load, 0.0, 1.0);
    double w = gridAxisWeight(speeds, x, loopRpm) * gridAxisWeight(kEnginePackLoads, u, loopLoad);
    if (loopLoad != 0.0 && !onAuto) w = 0.0;
    if (loopLoad == 0.0 && !offAuto) w = 0.0;
    LoopMix mix;
    mix.weight = std::clamp(w, 0.0, 1.0);
    mix.pitch = loopRpm > 0.0 ? std::clamp(x / loopRpm, 0.5 * std::min(r, 1.0), 1.75 * std::max(r, 1.0)) : 1.0;
    return mix;
}

} // namespace korvane
