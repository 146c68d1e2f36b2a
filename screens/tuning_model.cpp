#include "screens/tuning_model.h"

#include "render/sprite_tables.h"
#include "vehicle/tuning.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

constexpr double kRatioGap = 0.05;
constexpr float kBalanceTrackX = 802.0f;
constexpr float kBalanceTrackW = 374.0f;
constexpr float kWheelieTrackX = 54.0f;
constexpr float kWheelieTrackW = 634.0f;

} // namespace

double stepDown(double value, double step, double min) { return std::max(value - step, min); }

double stepUp(double value, double step, double max) { return std::min(value + step, max); }

RatioBounds gearRatioBounds(const std::array<double, 10>& ratios, int k)
{
    k = std::clamp(k, 0, 9);
    RatioBounds b;
    b.lower = k == 9 ? kGearRatioMin : ratios[k + 1] + kRatioGap;
    b.upper = k == 0 ? kGearRatioMax : ratios[k - 1] - kRatioGap;
    return b;
}

double gearSpeedKmh(double redlineRpm, double wheelRadiusM, double ratio, double finalDrive)
{
    const double reduction = ratio * finalDrive;
    if (!(reduction > 0)) return 0.0;
    return redlineRpm * 2.0 * std::numbers::pi * wheelRadiusM / (reduction * 60.0) * 3.6;
}

double balancedFrontBias(int driveLayout) { return driveLayout == 0 ? -0.1 : 0.02; }

float balanceMarkerX(double frontBias)
{
    return kBalanceTrackX + float(kBalanceTrackW * (0.15 + frontBias) / 0.3);
}

double wheelieTuneAt(float mouseX)
{
    const double a = (double(mouseX) - kWheelieTrackX) / kWheelieTrackW;
    if (a < 0) return 0.0;
    return std::round(std::min(a, 1.0) * 100.0) / 100.0;
}

} // namespace korvane
