/*
 * Tests the free-drive world. A FreeDriveWorld holds the player's DriveState, a fixed array of
 * traffic cars, a lane position and target lane, a collision cooldown and a 32-bit generator
 * state. worldStep advances it by one fixed step, advanceFreeDrive turns frame time into whole
 * steps through an accumulator, and setTraffic, changeLane and startFreeDriveWorld change it
 * between steps. Each traffic respawn takes four linear congruential draws, placed relative to the
 * player's distance_m. A collision needs the same lane and a window of about six metres.
 */
#include "sim/free_drive.h"

#include "sim_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

// The fixed step is 1/120 s, since a 0.1 s frame yields 12 steps.
constexpr double kDt = kFreeDriveStep;

// Traffic on, every car parked far ahead in lane 2 except the ones a test places.
FreeDriveWorld quietWorld(const DrivetrainSpec& spec = test::slipCar())
{
    FreeDriveWorld w;
    w.spec = spec;
    // Fields are x_m, speed_mps, lane and model, in that order; a car standing 300 m ahead in lane
    // 2 stays clear of a player in lane 1 near 0 m.
    for (TrafficCar& car : w.traffic) car = {300.0, 0.0, 2, 0};
    return w;
}

TEST(FreeDriveWorld, FreshWorld)
{
    const FreeDriveWorld w;
    EXPECT_EQ(w.state, DriveState{});
    EXPECT_TRUE(w.traffic_enabled);
    EXPECT_EQ(w.target_lane, 1);
    EXPECT_EQ(w.lane_position, 1.0);
    // Every fresh world starts from this fixed generator state, so its traffic table is always the
    // same.
    EXPECT_EQ(w.rng_state, 0x0EB958F2u);
    // Eight cars spaced 55 m apart, starting at 70 m.
    const TrafficCar expected[kTrafficCount] = {{70, 14.0, 0, 137}, {125, 25.6, 0, 179}, {180, 21.2, 1, 36},
                                                {235, 26.4, 0, 44}, {290, 18.8, 0, 51},  {345, 17.6, 0, 54},
                                                {400, 16.4, 2, 166}, {455, 24.8, 2, 14}};
    for (int i = 0; i < kTrafficCount; ++i) {
        EXPECT_EQ(w.traffic[i].x_m, expected[i].x_m) << i;
        EXPECT_EQ(w.traffic[i].speed_mps, expected[i].speed_mps) << i;
        EXPECT_EQ(w.traffic[i].lane, expected[i].lane) << i;
        EXPECT_EQ(w.traffic[i].model, expected[i].model) << i;
    }
}

TEST(Traffic, RespawnUsesFourGeneratorSteps)
{
    FreeDriveWorld w;
    std::uint32_t s = w.rng_state;
    std::uint32_t v[4];
    // Each step computes s · 1664525 + 1013904223, wrapping modulo 2^32 as a uint32; v holds the
    // four successive states.
    for (std::uint32_t& x : v) x = s = s * 1664525u + 1013904223u;
    TrafficCar car;
    respawnTrafficCar(w, car, 1000.0);
    // Position is the given base plus 120 plus a value from 0 to 259, here 1120 to 1379.
    EXPECT_EQ(car.x_m, 1000.0 + 120.0 + v[0] % 260u);
    // Speed is 12 plus a whole number of tenths from 0 to 159, so it ranges from 12.0 to 27.9.
    EXPECT_EQ(car.speed_mps, 12.0 + (v[1] % 160u) / 10.0);
    EXPECT_EQ(car.lane, static_cast<int>(v[2] % 3u));
    EXPECT_EQ(car.model, static_cast<int>(v[3] % 191u));
    EXPECT_EQ(w.rng_state, v[3]);
}

TEST(Traffic, RespawnRanges)
{
    FreeDriveWorld w;
    TrafficCar car;
    for (int i = 0; i < 20000; ++i) {
        respawnTrafficCar(w, car, 50.0);
        // With a base of 50, positions are whole metres from 170 to 429.
        ASSERT_GE(car.x_m, 170.0);
        ASSERT_LE(car.x_m, 429.0);
        ASSERT_EQ(car.x_m, std::floor(car.x_m));
        ASSERT_GE(car.speed_mps, 12.0);
        // The tolerance covers rounding in 12 + 159 / 10.
        ASSERT_LE(car.speed_mps, 27.9 + 1e-12);
        ASSERT_GE(car.lane, 0);
        ASSERT_LE(car.lane, 2);
        ASSERT_GE(car.model, 0);
        ASSERT_LE(car.model, 190);
    }
}

struct OutOfRangeCase {
    // Position of traffic car 0 relative to the player.
    double rel;  // before the step
    bool respawned;
};

class TrafficRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(TrafficRange, CarsFarBehindOrFarAheadRespawn)
{
    FreeDriveWorld w = quietWorld();
    w.state.distance_m = 1000.0;
    // The other cars sit 300 m ahead, inside the window, so only car 0 can respawn.
    for (TrafficCar& car : w.traffic) car.x_m = 1300.0;
    w.traffic[0] = {1000.0 + GetParam().rel, 0.0, 0, 5};
    const std::uint32_t rng = w.rng_state;
    worldStep(w, DriveInput{}, kDt);
    // A moved generator is taken as the sign of a respawn.
    EXPECT_EQ(w.rng_state != rng, GetParam().respawned);
    if (GetParam().respawned) {
        // The respawn lands 120 to 379 m ahead of the player at 1000 m.
        EXPECT_GE(w.traffic[0].x_m, 1120.0);
        EXPECT_LE(w.traffic[0].x_m, 1379.0);
        EXPECT_GE(w.traffic[0].speed_mps, 12.0);
        EXPECT_LE(w.traffic[0].speed_mps, 27.9);
    } else {
        EXPECT_EQ(w.traffic[0].x_m, 1000.0 + GetParam().rel);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrafficRange,
                         ::testing::Values(OutOfRangeCase{-90.5, true}, OutOfRangeCase{-89.5, false},
                                           OutOfRangeCase{649.5, false}, OutOfRangeCase{650.5, true}));

TEST(Traffic, DisabledTrafficIsFrozenAndEnablingRespawnsAhead)
{
    FreeDriveWorld w;
    w.spec = test::slipCar();
    setTraffic(w, false);
    const auto parked = w.traffic;
    DriveInput in;
    in.throttle = true;
    in.automatic = true;
    // 2400 steps at 1/120 s is 20 s of automatic full throttle.
    for (int i = 0; i < 120 * 20; ++i) worldStep(w, in, kDt);  // drives through where the cars were
    ASSERT_GT(w.state.distance_m, 200.0);
    for (int i = 0; i < kTrafficCount; ++i) EXPECT_EQ(w.traffic[i].x_m, parked[i].x_m);
    EXPECT_EQ(w.passed_count, 0);
    EXPECT_EQ(w.collision_cooldown_s, 0.0);

    std::uint32_t s = w.rng_state;
    // Enabling traffic draws four steps per car.
    for (int i = 0; i < 4 * kTrafficCount; ++i) s = s * 1664525u + 1013904223u;
    // A nonzero cooldown checks that enabling traffic clears it.
    w.collision_cooldown_s = 0.7;
    setTraffic(w, true);
    EXPECT_EQ(w.rng_state, s);
    EXPECT_EQ(w.collision_cooldown_s, 0.0);
    for (const TrafficCar& car : w.traffic) {
        EXPECT_GE(car.x_m - w.state.distance_m, 120.0);
        EXPECT_LE(car.x_m - w.state.distance_m, 379.0);
    }

    // Setting the same value again draws nothing and keeps the cooldown.
    const FreeDriveWorld before = w;  // unchanged value: nothing happens
    w.collision_cooldown_s = 0.5;
    setTraffic(w, true);
    EXPECT_EQ(w.rng_state, before.rng_state);
    EXPECT_EQ(w.collision_cooldown_s, 0.5);
}

TEST(Traffic, OvertakingCountsOnce)
{
    FreeDriveWorld w = quietWorld();
    w.state.speed_mps = 20.0;
    // In one step the car moves 10/120 m and the player about 20/120 m, so the car ends behind −6
    // m at about −6.04 m.
    w.traffic[0] = {-5.96, 10.0, 0, 1};  // just ahead of the -6 m mark, slower
    DriveInput in;
    in.neutral = true;
    worldStep(w, in, kDt);
    EXPECT_EQ(w.passed_count, 1);
    // A car already passed does not count again.
    worldStep(w, in, kDt);
    EXPECT_EQ(w.passed_count, 1);
}

struct CollisionCase {
    double laneOffset;
    double rel;
    bool hit;
};

class CollisionWindow : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(CollisionWindow, NeedsTheSameLaneAndSixMetres)
{
    const CollisionCase& c = GetParam();
    FreeDriveWorld w = quietWorld();  // slip model: standing still, the car does not drift sideways
    // The offset moves the player off the centre of lane 1, where the traffic car drives.
    w.lane_position = 1.0 + c.laneOffset;
    w.traffic[0] = {c.rel, 0.0, 1, 3};
    worldStep(w, DriveInput{}, kDt);
    EXPECT_EQ(w.collision_cooldown_s, c.hit ? 1.2 : 0.0);
    // A hit moves the car to 9 m ahead of the player.
    EXPECT_EQ(w.traffic[0].x_m, c.hit ? w.state.distance_m + 9.0 : c.rel);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollisionWindow,
                         ::testing::Values(CollisionCase{0.0, 0.0, true}, CollisionCase{0.35, 5.9, true},
                                           CollisionCase{-0.35, -5.9, true}, CollisionCase{0.37, 0.0, false},
                                           CollisionCase{-0.37, 0.0, false}, CollisionCase{0.0, 6.1, false},
                                           CollisionCase{0.0, -6.1, false}));

TEST(Traffic, CollisionSlowsThePlayerAndCoolsDownFor1point2Seconds)
{
    FreeDriveWorld w = quietWorld();
    w.state.speed_mps = 20.0;
    w.state.gear = 4;
    w.traffic[0] = {3.0, 10.0, 1, 3};
    DriveInput in;
    in.neutral = true;
    worldStep(w, in, kDt);
    // After a hit the player takes 0.55 of the car's speed: 0.55 × 10 = 5.5 m/s.
    EXPECT_EQ(w.state.speed_mps, 0.55 * 10.0);
    EXPECT_EQ(w.collision_cooldown_s, 1.2);

    // Keep a car on top of the player: no second hit until the cooldown has run out.
    int steps = 0;
    for (; steps < 200; ++steps) {
        // Each step pins the car on the player at the player's speed.
        w.traffic[0].x_m = w.state.distance_m;
        w.traffic[0].speed_mps = w.state.speed_mps;
        const double speed = w.state.speed_mps;
        worldStep(w, in, kDt);
        // A cooldown back at 1.2 means a second hit.
        if (w.collision_cooldown_s == 1.2) {
            EXPECT_LT(w.state.speed_mps, speed);
            break;
        }
    }
    // 1.2 s at 120 steps per second is 144 steps, plus one more allowed for the countdown's
    // rounding.
    EXPECT_GE(steps + 1, 144);
    EXPECT_LE(steps + 1, 145);
}

TEST(LaneChange, TargetStaysWithinTheRoad)
{
    const struct {
        int start;
        int delta;
        int expected;
    } cases[] = {{1, -1, 0}, {0, -1, 0}, {2, 1, 2}, {1, 5, 2}, {1, -7, 0}, {0, 2, 2},
                 {1, std::numeric_limits<int>::max(), 2}, {1, std::numeric_limits<int>::min(), 0}};
    for (const auto& c : cases) {
        FreeDriveWorld w;
        w.target_lane = c.start;
        changeLane(w, c.delta);
        EXPECT_EQ(w.target_lane, c.expected) << c.start << " + " << c.delta;
    }
}

TEST(LaneChange, AtAStandstillTheSlipModelDoesNotMove)
{
    FreeDriveWorld w = quietWorld();
    changeLane(w, 1);
    // 120 steps make one second at a standstill.
    for (int i = 0; i < 120; ++i) worldStep(w, DriveInput{}, kDt);
    EXPECT_EQ(w.lateral_speed, 0.0);
    EXPECT_EQ(w.lane_position, 1.0);
    EXPECT_EQ(w.state.lateral_accel, 0.0);
}

TEST(LaneChange, LateralSpeedCappedAt2point2At10MetresPerSecond)
{
    FreeDriveWorld w = quietWorld();
    w.state.gear = 2;
    w.lane_position = 0.0;
    w.target_lane = 0;
    // From lane 0 to a target of lane 2.
    changeLane(w, 2);  // two lanes away: the wanted speed would be far above the cap
    DriveInput in;
    in.throttle = true;
    double highest = 0.0;
    for (int i = 0; i < 240; ++i) {
        // Speed is reset before every step, so the cap is checked at 10 m/s.
        w.state.speed_mps = 10.0;  // held at 10 m/s for the test
        worldStep(w, in, kDt);
        ASSERT_LE(w.lateral_speed, 2.2 + 1e-12) << "step " << i;
        highest = std::max(highest, w.lateral_speed);
    }
    // A peak above 2.19 shows the cap is actually reached, not just respected.
    EXPECT_GT(highest, 2.19);
    EXPECT_GT(w.state.lateral_drag_n, 0.0);
}

TEST(LaneChange, WithoutTheSlipModelMovesThreeLanesPerSecond)
{
    // The default spec has no slip model.
    FreeDriveWorld w = quietWorld(DrivetrainSpec{});
    changeLane(w, -1);
    worldStep(w, DriveInput{}, kDt);
    // One step moves 3 lanes per second × 1/120 s = 0.025 lanes.
    EXPECT_NEAR(w.lane_position, 1.0 - 3.0 * kDt, 1e-12);
    for (int i = 0; i < 60; ++i) worldStep(w, DriveInput{}, kDt);
    // 61 more steps go well past the 40 needed for one lane, and the position stops exactly on
    // lane 0.
    EXPECT_EQ(w.lane_position, 0.0);
}

TEST(WorldStep, InvalidStepDoesNothing)
{
    // Zero, negative, NaN and infinite steps.
    for (double dt : {0.0, -kDt, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        FreeDriveWorld w = quietWorld();
        w.state.speed_mps = 10.0;
        w.traffic[0] = {3.0, 0.0, 1, 3};  // a hit if a step ran
        changeLane(w, 1);
        const FreeDriveWorld before = w;
        worldStep(w, DriveInput{}, dt);
        EXPECT_EQ(w.elapsed_s, 0.0) << dt;
        EXPECT_EQ(w.state, before.state) << dt;
        EXPECT_EQ(w.lane_position, before.lane_position) << dt;
        EXPECT_EQ(w.traffic[0].x_m, 3.0) << dt;
        EXPECT_EQ(w.collision_cooldown_s, 0.0) << dt;
    }
}

TEST(FixedSteps, FrameTimeBecomesWholeSteps)
{
    const struct {
        double frame;
        int steps;
    } frames[] = {{0.1, 12}, {0.005, 0}, {0.005, 1}, {1.0 / 60.0, 2}, {0.0, 0}};
    FreeDriveWorld w = quietWorld();
    double accumulator = 0.0;
    double simulated = 0.0;
    double total = 0.0;
    for (const auto& f : frames) {
        const int steps = advanceFreeDrive(w, accumulator, DriveInput{}, f.frame);
        EXPECT_EQ(steps, f.steps) << f.frame;
        simulated += steps * kDt;
        total += f.frame;
        // Simulated time plus the accumulator always equals the total frame time fed in.
        EXPECT_NEAR(simulated + accumulator, total, 1e-12);
    }
    EXPECT_NEAR(w.elapsed_s, simulated, 1e-12);

    const double held = accumulator;  // a broken frame time is ignored
    EXPECT_EQ(advanceFreeDrive(w, accumulator, DriveInput{}, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(advanceFreeDrive(w, accumulator, DriveInput{}, -1.0), 0);
    EXPECT_EQ(accumulator, held);
}

TEST(StartFreeDrive, CopiesTheCarAndTheAids)
{
    DrivetrainSpec spec = test::bodyCar();
    spec.mass_kg = 1500.0;
    FreeDriveWorld w;
    w.state.distance_m = 900.0;
    w.passed_count = 4;
    // The state and the passed count are reset, while the spec is copied with the aid flags
    // applied.
    startFreeDriveWorld(w, spec, true, true, false);
    EXPECT_EQ(w.state, DriveState{});
    EXPECT_EQ(w.passed_count, 0);
    EXPECT_EQ(w.spec.mass_kg, 1500.0);
    EXPECT_TRUE(w.spec.abs);
    EXPECT_FALSE(w.spec.traction_control);
    EXPECT_EQ(w.traffic[0].x_m, 70.0);  // traffic already on: the initial table stays
    EXPECT_EQ(w.rng_state, 0x0EB958F2u);

    startFreeDriveWorld(w, spec, false, false, true);
    EXPECT_FALSE(w.traffic_enabled);
    EXPECT_TRUE(w.spec.traction_control);
}

} // namespace
} // namespace korvane
