/*
 * Pure helpers behind the tuning screens: clamped stepping and snapping, checking a build against
 * its named gearbox preset, the bounds that keep gear ratios in order, the redline road speed of a
 * gear, and the pointer mappings of the balance and wheelie gauges. None of them hold state. Each
 * frame, the transmission screen takes a gear's bounds, applies the − and + steps and the slider
 * within them, and then marks the build custom if the value moved.
 */
#include "screens/tuning_model.h"

#include "render/sprite_tables.h"
#include "storage/vehicle_build.h"
#include "vehicle/tuning.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// The minimum spacing between neighbouring gear ratios, kept on both sides of every gear.
constexpr double kRatioGap = 0.05;
constexpr float kBalanceTrackX = 802.0f;
constexpr float kBalanceTrackW = 374.0f;
constexpr float kWheelieTrackX = 54.0f;
constexpr float kWheelieTrackW = 634.0f;

} // namespace

double snapToShown(double value, double shownStep, double min, double max)
{
    // A zero, negative or NaN step fails this test, so the value is only clamped and never divided
    // by it.
    if (!(shownStep > 0)) return std::clamp(value, min, max);
    return std::clamp(std::round(value / shownStep) * shownStep, min, max);
}

int shownGearboxPreset(const VehicleBuild& build)
{
    const int preset = build.gearbox_preset;
    // Any number outside the preset table lights no button.
    if (preset < 0 || preset >= kGearboxPresetCount) return -1;
    const GearboxPreset& p = gearboxPresets()[std::size_t(preset)];
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    if (build.gear_count != p.gear_count || !near(build.final_drive, p.final_drive) ||
        !near(build.shift_seconds, p.shift_seconds))
        return -1;
    // Every ratio the preset lists must match to within 1e-6, as the count, final drive and shift
    // time must.
    for (std::size_t i = 0; i < p.ratios.size(); ++i)
        if (!near(build.gear[i], p.ratios[i])) return -1;
    return preset;
}

double stepDown(double value, double step, double min) { return std::max(value - step, min); }

double stepUp(double value, double step, double max) { return std::min(value + step, max); }

RatioBounds gearRatioBounds(const std::array<double, 10>& ratios, int k)
{
    k = std::clamp(k, 0, 9);
    RatioBounds b;
    // Gear 3 (k = 2) with ratios[3] = 1.00 and ratios[1] = 1.60 may range over 1.05 .. 1.55. Only
    // the last gear falls back to kGearRatioMin and only the first to kGearRatioMax.
    b.lower = k == 9 ? kGearRatioMin : ratios[k + 1] + kRatioGap;
    b.upper = k == 0 ? kGearRatioMax : ratios[k - 1] - kRatioGap;
    return b;
}

double gearSpeedKmh(double redlineRpm, double wheelRadiusM, double ratio, double finalDrive)
{
    const double reduction = ratio * finalDrive;
    // A zero, negative or NaN total reduction returns 0 instead of dividing by it.
    if (!(reduction > 0)) return 0.0;
    // 7000 rpm, a 0.3 m wheel, ratio 1.0 and final drive 4.0 give 7000·2π·0.3 / 240 ≈ 55.0 m/s, so
    // about 198 km/h.
    return redlineRpm * 2.0 * std::numbers::pi * wheelRadiusM / (reduction * 60.0) * 3.6;
}

double balancedFrontBias(int driveLayout) { return driveLayout == 0 ? -0.1 : 0.02; }

float balanceMarkerX(double frontBias)
{
    // Maps a bias of −0.15 .. +0.15 across the track: −0.15 lands at 802, 0 at 989 and +0.15 at
    // 1176. Values outside that range are not clamped.
    return kBalanceTrackX + float(kBalanceTrackW * (0.15 + frontBias) / 0.3);
}

double wheelieTuneAt(float mouseX)
{
    // Anything left of the track gives 0, and a ratio above 1 is capped at 1. For example, x = 371
    // gives (371 − 54) / 634 = 0.5.
    const double a = (double(mouseX) - kWheelieTrackX) / kWheelieTrackW;
    if (a < 0) return 0.0;
    return std::round(std::min(a, 1.0) * 100.0) / 100.0;
}

} // namespace korvane
