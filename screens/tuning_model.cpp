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

CarPlacement fitCar(const SpriteRecord& body, const WheelGeometry& wheels, float width, float height,
                    float maxScale, float centreX, float groundY)
{
    // Body-canvas units; the drawing origin is the body canvas's top-left.
    float left = 0, right = float(body.canvasW), top = 0, bottom = float(body.canvasH);
    if (hasSprite(body)) {
        left = float(body.dx);
        right = float(body.dx + body.w);
        top = float(body.dy);
        bottom = float(body.dy + body.h);
    }
    bottom = std::max(bottom, wheels.wheel_centre_y + wheels.wheel_radius);
    const float w = std::max(right - left, 1.0f);
    const float h = std::max(bottom - top, 1.0f);
    CarPlacement p;
    p.scale = std::min({width / w, height / h, maxScale});
    p.x = centreX - (left + w / 2) * p.scale;
    p.y = groundY - bottom * p.scale;
    return p;
}

} // namespace korvane
