/*
 * Maps free-drive world units onto the 1280 × 720 layout through a RoadView's zoom and offset,
 * snapping car and traffic positions to whole screen pixels in the zoomed view. It also derives
 * drawing-only motion: a body pitch and squat spring, a road bob, wheel tread speeds, their blur
 * sweep and the speed-line strength. updateBodyMotion carries its state in BodyMotion from one
 * frame to the next.
 */
#include "screens/road_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// Wheel centre plus radius, used in place of a model's own wheel bottom.
constexpr double kStandardWheelBottom = 58.0 + 12.5;  // body-canvas pixels

double clampd(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// Chosen so that world x kPlayerWorldX lands on player_screen_x; for kRoadView this is 260 − 0.8 ×
// 360 = −28.
double offsetX(const RoadView& v) { return v.player_screen_x - v.zoom * kPlayerWorldX; }

} // namespace

double screenX(const RoadView& v, double x) { return offsetX(v) + v.zoom * x; }
double screenY(const RoadView& v, double y) { return v.zoom * y; }
double worldX(const RoadView& v, double x) { return (x - offsetX(v)) / v.zoom; }
double worldY(const RoadView& v, double y) { return y / v.zoom; }

// In kRoadView one metre scrolls 48 × 0.8 = 38.4 screen units.
double roadScroll(const RoadView& v, double distance) { return distance * kWorldUnitsPerMetre * v.zoom; }

double laneCentreY(const RoadView& v, double lanePosition)
{
    return v.lane0_top_y + (lanePosition + 0.5) * v.lane_height;
}

double carWorldY(const RoadView& v, double lanePosition, const WheelGeometry& g)
{
    if (!v.tyres_on_lanes) return lanePosition * 96.0 + 269.0;
    // A model drawn without wheels stands where a standard wheel would.
    const double bottom = g.wheel_radius > 0 ? double(g.wheel_centre_y) + g.wheel_radius : kStandardWheelBottom;
    // Canvas pixels times car scale times zoom give screen units: 70.5 × 1.25 × 0.8 = 70.5. The
    // top is rounded on screen, then taken back to world units.
    const double top = laneCentreY(v, lanePosition) - bottom * kCarWorldScale * v.zoom;
    return worldY(v, std::round(top));
}

double trafficWorldX(const RoadView& v, double carX, double playerDistance)
{
    const double x = (carX - playerDistance) * kWorldUnitsPerMetre + kPlayerWorldX;
    if (!v.tyres_on_lanes) return x;
    return worldX(v, std::round(screenX(v, x)));
}

bool carOnScreen(const RoadView& v, double x)
{
    if (!v.tyres_on_lanes) return x > -400 && x < 1600;
    const double left = screenX(v, x);
    // The left bound lets a canvas 220 art pixels wide, at screen scale, still count while partly
    // visible.
    return left > -220.0 * kCarWorldScale * v.zoom && left < 1280.0;
}

void updateBodyMotion(BodyMotion& m, const DriveState& s, double dt)
{
    // The negated test also rejects a NaN dt.
    if (!(dt > 0.0)) return;
    // A speed set from outside (a collision, a script) is not an
    // acceleration the body could feel: the jump is clamped to what tyres give.
    const double raw = m.has_speed ? clampd((s.speed_mps - m.last_speed_mps) / dt, -14.0, 14.0) : 0.0;
    m.last_speed_mps = s.speed_mps;
    m.has_speed = true;
    // Exponential smoothing with a 0.08 s time constant; at 60 Hz follow ≈ 0.19.
    const double follow = 1.0 - std::exp(-dt / 0.08);
    m.accel_mps2 += (raw - m.accel_mps2) * follow;
    // Nose up under acceleration, down under braking: a damped spring towards
    // about 0.2 degrees per m/s².
    const double target = clampd(m.accel_mps2 * 0.0035, -kMaxBodyMotionPitch, kMaxBodyMotionPitch);
    const double stiffness = 90.0, damping = 11.0;
    // The rate is updated first and the new rate then moves the pitch.
    m.pitch_rate += ((target - m.pitch_rad) * stiffness - m.pitch_rate * damping) * dt;
    m.pitch_rad = clampd(m.pitch_rad + m.pitch_rate * dt, -kMaxBodyMotionPitch, kMaxBodyMotionPitch);
    // Hard acceleration or braking sits the body down on its springs.
    const double squat = clampd(std::abs(m.accel_mps2) * 0.16, 0.0, kMaxBodySquatPx);
    m.squat_px += (squat - m.squat_px) * follow;
}

double roadBob(double distance, double speed)
{
    if (speed < 2.0) return 0.0;
    // Joints every 2.3 m lift the body for a short stretch after each one.
    const double phase = distance / 2.3 - std::floor(distance / 2.3);
    return phase < 0.18 ? 1.0 : 0.0;
}

WheelSpeeds wheelSpeeds(const DriveState& s, const DrivetrainSpec& spec)
{
    const double r = spec.wheel_radius_m > 0 ? spec.wheel_radius_m : 0.32;
    double driven = s.speed_mps;
    if (s.burnout || s.neutral) {
        if (s.burnout) {
            const double ratio = spec.gear_count > 0 ? spec.gear_ratios[std::size_t(std::clamp(s.gear, 1, spec.gear_count) - 1)]
                                                     : 1.0;
            const double g = std::max(1e-6, ratio * spec.final_drive);
            // Tread speed from engine revs through the gearing: 6000 rpm, r 0.32, ratio × final 10
            // gives about 20.1 m/s. Neutral without a burnout keeps the road speed.
            driven = 2 * std::numbers::pi * s.rpm * r / (60.0 * g);
        }
    } else if (s.clutch_slip && s.wheel_omega >= 0) {
        driven = s.wheel_omega * r;
    } else {
        driven = s.speed_mps * (1.0 + s.wheel_slip);
    }
    WheelSpeeds w;
    const bool frontDriven = spec.drive_layout == 0 || spec.drive_layout == 2;
    const bool rearDriven = spec.drive_layout == 1 || spec.drive_layout == 2;
    // A locked wheel reads 0 before anything else; an undriven wheel rolls at road speed.
    w.front = s.front_locked ? 0.0 : frontDriven ? driven : s.speed_mps;
    w.rear = s.rear_locked ? 0.0 : rearDriven ? driven : s.speed_mps;
    return w;
}

double wheelBlurSweep(double surfaceSpeed, double radius)
{
    if (!(radius > 0)) return 0.0;
    // Converts rad/s to degrees per 60 Hz frame: 30 m/s on 0.32 m gives about 89.5°, capped at 72.
    const double degrees = std::abs(surfaceSpeed) / radius * 180.0 / std::numbers::pi / 60.0;
    return std::min(degrees, 72.0);
}

// 95 km/h gives 0, 220 km/h gives 1.
double speedCue(double speed) { return clampd((speed * 3.6 - 95.0) / 125.0, 0.0, 1.0); }

} // namespace korvane
