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

namespace korvane {
namespace {

constexpr std::array<std::pair<int, int>, 16> kSampleProfiles{{
    {20, 78}, {23, 21}, {21, 23}, {24, 24}, {47, 47}, {71, 24}, {73, 24}, {21, 20},
    {79, 20}, {80, 20}, {81, 20}, {21, 20}, {21, 20}, {21, 20}, {21, 20}, {24, 24},
}};

double smoothing(double dt, double tau) { return 1.0 - std::exp(-std::clamp(dt, 0.0, 0.1) / tau); }

} // namespace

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
    const int e = soundEngineId(build);
    const PartRecord* part = e != 0 ? partById(e) : nullptr;
    std::pair<int, int> ids{21, 22};
    if (part) {
        if (const EngineShape* shape = engineShapeFor(e)) {
            ids = {shape->sound_on_id, shape->sound_off_id};
        } else {
            const int f = std::clamp(part->sub_index, 0, 16);
            if (f <= 6) ids = {21, 20};
            else if (f == 7) ids = {71, 23};
            else if (f == 8) ids = {24, 20};
            else if (f == 9) ids = {79, 20};
            else if (f == 10) ids = {20, 24};
            else if (f <= 14) ids = {24, 20};
            else ids = {21, 20};
        }
    }
    if (build.sound_on >= 0 && build.sound_on <= 15) ids.first = kSampleProfiles[static_cast<std::size_t>(build.sound_on)].first;
    if (build.sound_off >= 0 && build.sound_off <= 15)
        ids.second = kSampleProfiles[static_cast<std::size_t>(build.sound_off)].second;
    return ids;
}

double engineTargetPitch(double rpm, int onLoadId)
{
    double p = rpm / 10000.0 + 0.5;
    double bound = 1.65;
    if (onLoadId == 24) {
        const double x = std::clamp((rpm - 2500.0) / 6500.0, 0.0, 1.0);
        p += 0.35 * x * x * (3.0 - 2.0 * x);
        bound = 1.95;
    }
    return std::clamp(p, 0.5, bound);
}

void updateEngineTone(EngineTone& tone, double rpm, bool heard, bool onLoad, int onLoadId, double dt)
{
    const double p = engineTargetPitch(rpm, onLoadId);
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

double limiterModulation(bool garageLimiter, bool launchControl, double clock)
{
    const double s = std::sin(62.831853 * clock);
    if (garageLimiter) return 0.3 + 0.7 * (0.5 + 0.5 * s);
    if (launchControl) return s > 0.0 ? 1.0 : 0.25;
    return 1.0;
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
                    bool onAuto, bool offAuto)
{
    const double x = std::max(rpm, 0.0);
    const double u = std::clamp(load, 0.0, 1.0);
    double w = gridAxisWeight(speeds, x, loopRpm) * gridAxisWeight(kEnginePackLoads, u, loopLoad);
    if (loopLoad != 0.0 && !onAuto) w = 0.0;
    if (loopLoad == 0.0 && !offAuto) w = 0.0;
    LoopMix mix;
    mix.weight = std::clamp(w, 0.0, 1.0);
    mix.pitch = loopRpm > 0.0 ? std::clamp(x / loopRpm, 0.5, 1.75) : 1.0;
    return mix;
}

} // namespace korvane
