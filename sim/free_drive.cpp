/*
 * Advances the free-drive world in fixed steps. advanceFreeDrive slices frame time into
 * kFreeDriveStep steps. Each worldStep moves the car sideways toward target_lane, either on the
 * tyre model or at a flat rate, and hands the lengthwise motion to stepDrive. It then moves the
 * traffic, counts overtakes, respawns cars that leave the window around the player and resolves
 * collisions. Respawns draw from the linear congruential state in rng_state, so traffic placement
 * depends on the order in which slots are refilled.
 */
#include "sim/free_drive.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double kGravity = 9.81;

double clampd(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// Lane changes on the tyre model: the lateral speed follows the wanted one
// within the grip left by braking, locking and an unloaded front.
void lateralWithSlip(FreeDriveWorld& w, double dt)
{
    const DrivetrainSpec& spec = w.spec;
    DriveState& s = w.state;
    double grip = 1.0;
    if (spec.dynamic_axle_loads && s.loads_ready)
        grip = clampd(s.front_load_n / std::max(1.0, spec.mass_kg * kGravity * spec.front_weight_share), 0.0, 1.0);
    // A rear lock is tested first, so with both axles locked the 0.55 factor applies.
    const double lock = s.rear_locked ? 0.55 : s.front_locked ? 0.35 : 1.0;
    // Example: tyre_grip 1.0, full grip and no lock give 1 × 1 × 9.81 × 0.85 ≈ 8.34.
    const double aMax = grip * spec.tyre_grip * kGravity * 0.85 * lock;
    // The sideways speed limit grows with road speed: 10 m/s allows 2.2, and the 4.8 cap takes
    // over above about 21.8 m/s.
    const double vMax = std::min(0.22 * s.speed_mps, 4.8);
    // Example: one lane off target asks for 1 × 3.6 × 1.8 = 6.48, which the vMax clamp then cuts.
    const double wanted = clampd((w.target_lane - w.lane_position) * 3.6 * 1.8, -vMax, vMax);
    double a = clampd((wanted - w.lateral_speed) * 4.0, -aMax, aMax);
    double next;
    // Below 0.05 m/s the car cannot move sideways. Zeroing a as well keeps lateral_accel and
    // lateral_drag_n at zero while stopped.
    if (s.speed_mps >= 0.05) {
        next = w.lateral_speed + a * dt;
    } else {
        next = 0.0;
        a = 0.0;
    }
    const double old = w.lateral_speed;
    // Trapezoid integration over the step. Dividing by 3.6 turns lateral_speed into lanes per
    // second, as the header defines.
    w.lane_position += (old + next) / 2.0 * dt / 3.6;
    w.lateral_speed = next;
    // Hitting either road edge pins the position and kills the sideways speed, so it does not keep
    // pushing into the edge.
    if (w.lane_position < 0.0 || w.lane_position > 2.0) {
        w.lane_position = clampd(w.lane_position, 0.0, 2.0);
        w.lateral_speed = 0.0;
    }
    s.lateral_accel = a;
    // Only sideways effort that adds speed costs drag; the max(0, …) drops the rest. Speed is
    // floored at 2 m/s so the drag cannot blow up near a standstill.
    s.lateral_drag_n = std::max(0.0, (old + next) * a / 2.0) * spec.mass_kg / std::max(s.speed_mps, 2.0);
}

void lateralSimple(FreeDriveWorld& w, double dt)
{
    // Moves at most 3 lanes per second and stops exactly on the target without overshoot.
    const double step = 3.0 * dt;
    w.lane_position += clampd(w.target_lane - w.lane_position, -step, step);
}

} // namespace

void respawnTrafficCar(FreeDriveWorld& world, TrafficCar& car, double x)
{
    // Four chained generator steps. rng_state advances by all four, so the next respawn starts
    // from fresh values.
    const std::uint32_t s1 = nextTrafficRandom(world.rng_state);
    const std::uint32_t s2 = nextTrafficRandom(s1);
    const std::uint32_t s3 = nextTrafficRandom(s2);
    const std::uint32_t s4 = nextTrafficRandom(s3);
    // s1 % 260 gives 0..259, so a car lands 120..379 m ahead; s2 % 160 / 10 gives a speed of
    // 12.0..27.9 m/s.
    car.x_m = x + 120.0 + static_cast<double>(s1 % 260u);
    car.speed_mps = 12.0 + static_cast<double>(s2 % 160u) / 10.0;
    car.lane = static_cast<int>(s3 % 3u);
    world.rng_state = s4;
    car.model = static_cast<int>(s4 % 191u);
}

void setTraffic(FreeDriveWorld& world, bool enabled)
{
    // Setting the same value does not reshuffle the traffic.
    if (world.traffic_enabled == enabled) return;
    world.traffic_enabled = enabled;
    world.collision_cooldown_s = 0.0;
    if (enabled)
        for (TrafficCar& car : world.traffic) respawnTrafficCar(world, car, world.state.distance_m);
}

void startFreeDriveWorld(FreeDriveWorld& world, const DrivetrainSpec& spec, bool trafficEnabled, bool abs,
                         bool tractionControl)
{
    world = FreeDriveWorld{};
    // A fresh world already has traffic on, so passing true keeps kInitialTraffic in place, and
    // passing false only switches the traffic off.
    setTraffic(world, trafficEnabled);
    world.spec = spec;
    world.spec.abs = abs;
    world.spec.traction_control = tractionControl;
}

void changeLane(FreeDriveWorld& world, int delta)
{
    // The sum is widened to long long so a large delta cannot overflow int before the clamp.
    const long long lane = static_cast<long long>(world.target_lane) + delta;
    world.target_lane = static_cast<int>(std::clamp(lane, 0LL, static_cast<long long>(kLaneCount - 1)));
}

void worldStep(FreeDriveWorld& world, const DriveInput& input, double dt)
{
    if (!(std::isfinite(dt) && dt > 0.0)) return;
    world.elapsed_s += dt;
    // The cooldown counts down to exactly 0, which the collision test requires.
    world.collision_cooldown_s = std::max(0.0, world.collision_cooldown_s - dt);

    if (world.spec.tyre_slip_model)
        lateralWithSlip(world, dt);
    else
        lateralSimple(world, dt);

    const double before = world.state.distance_m;
    stepDrive(world.state, world.spec, input, dt);

    if (!world.traffic_enabled) return;
    const double x = world.state.distance_m;
    for (TrafficCar& car : world.traffic) {
        // The gap before the step is measured against where the player was
        // then: against the new distance a car could never fall behind the
        // mark while moving forward, and no overtake would ever count.
        const double old = car.x_m - before;
        car.x_m += car.speed_mps * dt;
        const double rel = car.x_m - x;
        // An overtake counts when a car goes from at or ahead of 6 m behind the player to more
        // than 6 m behind. Example: old −5, rel −7.
        if (old >= -6.0 && rel < -6.0) ++world.passed_count;
        // Cars more than 90 m behind or 650 m ahead are placed ahead again. A respawned car skips
        // the collision test for this step.
        if (rel < -90.0 || rel > 650.0) {
            respawnTrafficCar(world, car, x);
        } else if (std::abs(world.lane_position - car.lane) < 0.36 && std::abs(rel) < 6.0 &&
                   world.collision_cooldown_s == 0.0) {
            // Example: the player at 30 m/s hitting a car at 20 m/s drops to 0.55 × 20 = 11.
            world.state.speed_mps = 0.55 * std::min(world.state.speed_mps, car.speed_mps);
            // The cooldown also blocks the other cars for the rest of this loop. Moving the car 9
            // m ahead puts it outside the 6 m window.
            world.collision_cooldown_s = 1.2;
            car.x_m = x + 9.0;
        }
    }
}

int advanceFreeDrive(FreeDriveWorld& world, double& accumulator, const DriveInput& input, double frameDt)
{
    if (std::isfinite(frameDt) && frameDt >= 0.0) accumulator += frameDt;
    // Covers an accumulator that arrives already bad from the caller, not only a bad frame time.
    if (!std::isfinite(accumulator) || accumulator < 0.0) accumulator = 0.0;
    int steps = 0;
    // The leftover below one step carries to the next frame. Example: 0.02 s gives 2 steps of
    // 1/120 s and leaves about 0.0033 s.
    while (accumulator >= kFreeDriveStep) {
        worldStep(world, input, kFreeDriveStep);
        accumulator -= kFreeDriveStep;
        ++steps;
    }
    return steps;
}

} // namespace korvane
