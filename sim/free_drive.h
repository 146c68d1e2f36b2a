#pragma once
// The free-drive world: the player's car on an endless three-lane road among
// eight traffic cars, advanced in fixed steps.
#include "sim/drive.h"

#include <array>
#include <cstdint>

namespace korvane {

inline constexpr double kFreeDriveStep = 1.0 / 120.0;
inline constexpr int kTrafficCount = 8;
inline constexpr int kLaneCount = 3;

struct TrafficCar {
    double x_m = 0.0;  // along the road, same frame as the player's distance_m
    double speed_mps = 0.0;
    int lane = 0;   // 0..2, 0 = top lane on screen
    int model = 0;  // model number 0..190
};

inline constexpr std::array<TrafficCar, kTrafficCount> kInitialTraffic{{
    {70.0, 14.0, 0, 137},
    {125.0, 25.6, 0, 179},
    {180.0, 21.2, 1, 36},
    {235.0, 26.4, 0, 44},
    {290.0, 18.8, 0, 51},
    {345.0, 17.6, 0, 54},
    {400.0, 16.4, 2, 166},
    {455.0, 24.8, 2, 14},
}};

struct FreeDriveWorld {
    DriveState state;
    DrivetrainSpec spec;  // only the simulation figures (fields 1-60) are read
    std::array<TrafficCar, kTrafficCount> traffic = kInitialTraffic;
    bool traffic_enabled = true;
    int target_lane = 1;
    int passed_count = 0;
    double lane_position = 1.0;  // lanes, 0..2
    double lateral_speed = 0.0;  // lane_position moves by lateral_speed / 3.6 lanes per second
    double collision_cooldown_s = 0.0;
    double elapsed_s = 0.0;
    std::uint32_t rng_state = 0x0EB958F2u;
};

// One step of the traffic generator: s <- 1664525 s + 1013904223 (mod 2^32).
constexpr std::uint32_t nextTrafficRandom(std::uint32_t s) { return 1664525u * s + 1013904223u; }

// A fresh world for a drive: the drivetrain's simulation figures, the driving
// aids from the settings, then the settings' traffic flag.
void startFreeDriveWorld(FreeDriveWorld& world, const DrivetrainSpec& spec, bool trafficEnabled, bool abs,
                         bool tractionControl);

// No effect when unchanged; enabling respawns all eight cars ahead in slot order.
void setTraffic(FreeDriveWorld& world, bool enabled);
// target_lane moves by delta, kept within the three lanes.
void changeLane(FreeDriveWorld& world, int delta);
// One simulation step; a dt that is not a finite number above 0 does nothing.
void worldStep(FreeDriveWorld& world, const DriveInput& input, double dt);
// Places a traffic car 120..379 m ahead of distance x at 12.0..27.9 m/s.
void respawnTrafficCar(FreeDriveWorld& world, TrafficCar& car, double x);

// Adds the frame time to the accumulator and runs every whole 1/120 s step it
// holds; returns the number of steps. A frame time that is not a finite number
// of at least 0 is ignored, so one bad frame cannot poison the accumulator.
int advanceFreeDrive(FreeDriveWorld& world, double& accumulator, const DriveInput& input, double frameDt);

} // namespace korvane
