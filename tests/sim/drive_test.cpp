/*
 * Tests the longitudinal drive model. `stepDrive` advances a `DriveState` by one time step under a
 * `DrivetrainSpec` and `DriveInput`, and can take an optional finish distance. `shiftGear`
 * requests a gear change and reports whether it was accepted, and `computeAxleLoads` splits the
 * car's weight between the axles. Most tests start from a default `DriveState`, step it to reach a
 * condition, then check single fields or compare whole states with `==` to prove a call changed
 * nothing. Preset cars and the `unsoundField` check, which returns an empty string for a sound
 * state, come from `sim_checks`.
 */
#include "sim/drive.h"

#include "sim_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace korvane {
namespace {

using test::bodyCar;
using test::slipCar;
using test::unsoundField;

// Step length used throughout, so step counts read in 1/120 s units: 240 steps are 2 s and 600
// steps are 5 s.
constexpr double kDt = 1.0 / 120.0;
constexpr double kPi = 3.14159265358979323846;

// Engine rpm implied by road speed in a gear: wheel turns per minute are speed·60/(2π·r), then
// multiplied by the gear and final-drive ratios. `gear` is 1-based, so it indexes
// `gear_ratios[gear - 1]`.
double wheelRpm(const DrivetrainSpec& spec, double speed, int gear)
{
    return speed * 60.0 / (2.0 * kPi * spec.wheel_radius_m) * spec.gear_ratios[gear - 1] * spec.final_drive;
}

// Default input with only the throttle set, so every other control keeps its default value.
DriveInput throttleOnly()
{
    DriveInput in;
    in.throttle = true;
    return in;
}

TEST(DriveState, FreshValues)
{
    const DriveState s;
    EXPECT_EQ(s.rpm, 1000.0);
    EXPECT_EQ(s.gear, 1);
    EXPECT_EQ(s.nos_left_s, 10.0);
    // -1 is also the value an accepted `shiftGear` writes back when it clears clutch slip (see the
    // upshift test).
    EXPECT_EQ(s.wheel_omega, -1.0);
    EXPECT_EQ(s.traction_factor, 1.0);
    EXPECT_EQ(s.speed_mps, 0.0);
    EXPECT_FALSE(s.loads_ready);
}

// Parameterised over step lengths that `stepDrive` must reject without touching the state.
class InvalidStep : public ::testing::TestWithParam<double> {};

TEST_P(InvalidStep, LeavesStateUntouched)
{
    const DrivetrainSpec spec = bodyCar();
    DriveState s;
    // 90 steps (0.75 s) of throttle give a moving state, so any update from a rejected step would
    // show in the comparison.
    for (int i = 0; i < 90; ++i) stepDrive(s, spec, throttleOnly(), kDt);
    ASSERT_GT(s.speed_mps, 1.0);
    const DriveState before = s;
    DriveInput in = throttleOnly();
    // Nitrous is added so that even the nitrous tank would change if the bad step were processed.
    in.nitrous = true;
    stepDrive(s, spec, in, GetParam());
    EXPECT_EQ(s, before);
}

// Covers zero, negative zero (which compares equal to 0.0), a negative step, NaN (which fails
// every comparison) and both infinities.
INSTANTIATE_TEST_SUITE_P(Dt, InvalidStep,
                         ::testing::Values(0.0, -kDt, -0.0, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

TEST(StepDrive, FinishedStateDoesNothing)
{
    const DrivetrainSpec spec;
    DriveState s;
    // The 2000-step cap (about 16.7 s) turns a car that never finishes into a failed assertion
    // instead of a hang; the fifth argument is the 20 m finish distance.
    for (int i = 0; i < 2000 && !s.finished; ++i) stepDrive(s, spec, throttleOnly(), kDt, 20.0);
    ASSERT_TRUE(s.finished);
    // Distance is clamped exactly to the line rather than keeping the last step's overshoot.
    EXPECT_EQ(s.distance_m, 20.0);
    // The finish time is interpolated inside the last step, so it lies in (time_s − kDt, time_s].
    EXPECT_GT(s.finish_time_s, s.time_s - kDt);
    EXPECT_LE(s.finish_time_s, s.time_s);
    const DriveState before = s;
    stepDrive(s, spec, throttleOnly(), kDt, 20.0);
    EXPECT_EQ(s, before);
}

TEST(StepDrive, StateAlreadyPastTheLineFinishesAtTheStepStart)
{
    const DrivetrainSpec spec;
    DriveState s;
    s.distance_m = 50.0;  // at rest, beyond a 20 m line: nothing is covered in the step
    stepDrive(s, spec, DriveInput{}, kDt, 20.0);
    EXPECT_TRUE(s.finished);
    // The car never moves, so the finish is placed at the start of the step, time 0, and the
    // distance is pulled back to the line.
    EXPECT_EQ(s.finish_time_s, 0.0);
    EXPECT_EQ(s.distance_m, 20.0);
}

TEST(Burnout, RevsTowardsNinetyPercentWhileTheCarStaysPut)
{
    const DrivetrainSpec spec = slipCar();
    DriveState s;
    DriveInput in = throttleOnly();
    in.brake = true;
    // Throttle and brake together at rest start a burnout on the slip car.
    stepDrive(s, spec, in, kDt);
    ASSERT_TRUE(s.burnout);
    // Revs climb at 9000 rpm per second: one step adds 9000/120 = 75 rpm, giving 1075.
    EXPECT_NEAR(s.rpm, 1000.0 + 9000.0 * kDt, 1e-9);
    // Two more seconds must let the revs settle at 90% of the redline and stay there.
    for (int i = 0; i < 240; ++i) stepDrive(s, spec, in, kDt);
    EXPECT_TRUE(s.burnout);
    EXPECT_NEAR(s.rpm, 0.90 * spec.redline_rpm, 1e-9);
    EXPECT_EQ(s.speed_mps, 0.0);
    EXPECT_EQ(s.distance_m, 0.0);
    EXPECT_GT(s.rear_wheel_travel_m, 1.0);  // rear-wheel drive: the driven wheels turn
    EXPECT_EQ(s.front_wheel_travel_m, 0.0);
    // Slip is expected to grow linearly with rpm between 1000 and 8100, scaled by 2; for example,
    // 4550 rpm, halfway, gives a slip of 1.
    EXPECT_NEAR(s.wheel_slip, 2.0 * (s.rpm - 1000.0) / (8100.0 - 1000.0), 1e-12);

    in.brake = false;  // release: launch with wheelspin
    stepDrive(s, spec, in, kDt);
    EXPECT_FALSE(s.burnout);
    EXPECT_TRUE(s.clutch_slip);
    // Wheel surface speed ω·r above the car's speed means the driven wheels still spin faster than
    // the road.
    EXPECT_GT(s.wheel_omega * spec.wheel_radius_m, s.speed_mps);
}

// Starting speed and whether throttle plus brake should start a burnout from it.
struct BurnoutStartCase {
    double speed;
    bool burnout;
};

class BurnoutStart : public ::testing::TestWithParam<BurnoutStartCase> {};

TEST_P(BurnoutStart, StrictlyBelowThreeMetresPerSecond)
{
    DriveState s;
    s.speed_mps = GetParam().speed;
    DriveInput in = throttleOnly();
    in.brake = true;
    stepDrive(s, slipCar(), in, kDt);
    EXPECT_EQ(s.burnout, GetParam().burnout);
}

// 2.999 starts a burnout and 3.0 does not, so the limit is a strict less-than.
INSTANTIATE_TEST_SUITE_P(Speeds, BurnoutStart,
                         ::testing::Values(BurnoutStartCase{0.0, true}, BurnoutStartCase{2.999, true},
                                           BurnoutStartCase{3.0, false}, BurnoutStartCase{5.0, false}));

TEST(Neutral, ReleaseAtSpeedPicksTheLowestGearWithinTheRedline)
{
    const DrivetrainSpec spec;
    DriveState s;
    s.speed_mps = 25.0;
    // These asserts pin the premise: 25 m/s is over the redline in first gear but under it in
    // second.
    ASSERT_GT(wheelRpm(spec, 25.0, 1), spec.redline_rpm);
    ASSERT_LT(wheelRpm(spec, 25.0, 2), spec.redline_rpm);
    DriveInput in = throttleOnly();
    in.neutral = true;
    // While neutral is held the gear stays at 1, even though first would over-rev at this speed.
    stepDrive(s, spec, in, kDt);
    EXPECT_EQ(s.gear, 1);
    in.neutral = false;
    // Releasing neutral picks gear 2 and arms the full shift timer.
    stepDrive(s, spec, in, kDt);
    EXPECT_EQ(s.gear, 2);
    EXPECT_EQ(s.shift_timer_s, spec.shift_time_s);
    EXPECT_EQ(s.engine_hp, 0.0);  // not powered while the clutch re-engages
    int steps = 0;
    // The 100-step cap stops a timer that never runs out from looping forever; 0.15 s at 120 Hz is
    // about 18 steps.
    while (s.shift_timer_s > 0.0 && steps < 100) {
        stepDrive(s, spec, in, kDt);
        ++steps;
    }
    EXPECT_NEAR(steps, 18, 1);  // 0.15 s, give or take the rounding of the timer
    EXPECT_EQ(s.gear, 2);
}

// The tank holds 0.004 s against a 1/120 s step, so nitrous flows for 0.004·120 = 0.48 of the step
// and adds 0.48·100 = 48 hp.
TEST(Nitrous, LastDropFlowsForItsFractionOfTheStep)
{
    DrivetrainSpec spec;
    spec.nos_hp = 100.0;
    DriveState s;
    s.speed_mps = 10.0;
    s.gear = 2;
    s.nos_left_s = 0.004;
    DriveInput in = throttleOnly();
    in.nitrous = true;
    stepDrive(s, spec, in, kDt);
    EXPECT_TRUE(s.nos_active);
    EXPECT_EQ(s.nos_left_s, 0.0);
    // Crank power is P = T·ω with ω = rpm·2π/60, converted to horsepower with kWattsPerHp.
    const double crankHp = torqueAt(spec, s.rpm, s.boost_psi) * s.rpm * 2.0 * kPi / 60.0 / kWattsPerHp;
    EXPECT_NEAR(s.engine_hp - crankHp, 0.48 * 100.0, 1e-9);
    // With the tank empty, the next step shows no nitrous and the power equals crank power alone.
    stepDrive(s, spec, in, kDt);
    EXPECT_FALSE(s.nos_active);
    EXPECT_NEAR(s.engine_hp, torqueAt(spec, s.rpm, s.boost_psi) * s.rpm * 2.0 * kPi / 60.0 / kWattsPerHp, 1e-9);
}

TEST(ShiftGear, OverRevvingDownshiftIsRefusedUpshiftAtTheLimiterAccepted)
{
    const DrivetrainSpec spec;
    DriveState s;
    s.gear = 2;
    s.speed_mps = 25.0;  // first gear would be above the redline
    const DriveState before = s;
    // A downshift into first at 25 m/s would pass the redline, so it is refused and the state is
    // left exactly as it was.
    EXPECT_FALSE(shiftGear(s, spec, -1));
    EXPECT_EQ(s, before);

    s.gear = 1;
    // `wheelRpm` is linear in speed, so dividing the redline by the rpm at 1 m/s gives the speed
    // at which first gear sits exactly on the limiter.
    s.speed_mps = spec.redline_rpm / wheelRpm(spec, 1.0, 1);  // exactly at the limiter
    s.clutch_slip = true;
    s.wheel_omega = 50.0;
    // An upshift at the limiter is accepted; an accepted shift also clears clutch slip and resets
    // `wheel_omega` to -1.
    EXPECT_TRUE(shiftGear(s, spec, +1));
    EXPECT_EQ(s.gear, 2);
    EXPECT_EQ(s.shift_timer_s, spec.shift_time_s);
    EXPECT_FALSE(s.clutch_slip);
    EXPECT_EQ(s.wheel_omega, -1.0);
}

// One refused-shift scenario: its label, starting gear, requested direction, and the blocking
// flags or pending shift timer.
struct RefusedShiftCase {
    const char* name;
    int gear;
    int direction;
    double shiftTimer;
    bool neutral;
    bool handbrake;
    bool finished;
};

class RefusedShift : public ::testing::TestWithParam<RefusedShiftCase> {};

TEST_P(RefusedShift, ChangesNothing)
{
    const RefusedShiftCase& c = GetParam();
    DriveState s;
    s.gear = c.gear;
    s.shift_timer_s = c.shiftTimer;
    s.neutral = c.neutral;
    s.handbrake = c.handbrake;
    s.finished = c.finished;
    const DriveState before = s;
    EXPECT_FALSE(shiftGear(s, DrivetrainSpec{}, c.direction)) << c.name;
    EXPECT_EQ(s, before) << c.name;
}

// Each case trips exactly one refusal: a pending shift timer, neutral, the handbrake, a finished
// run, a zero direction, an upshift from gear 6, or a jump from first to gear −2, which is refused
// rather than clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedShift,
    ::testing::Values(RefusedShiftCase{"shifting", 2, 1, 0.01, false, false, false},
                      RefusedShiftCase{"neutral", 2, 1, 0.0, true, false, false},
                      RefusedShiftCase{"handbrake", 2, -1, 0.0, false, true, false},
                      RefusedShiftCase{"finished", 2, 1, 0.0, false, false, true},
                      RefusedShiftCase{"no direction", 2, 0, 0.0, false, false, false},
                      RefusedShiftCase{"above top gear", 6, 1, 0.0, false, false, false},
                      RefusedShiftCase{"below first", 1, -3, 0.0, false, false, false}));

TEST(TractionControl, NeverStartsClutchSlipAndRecoversAtMostTwoPerSecond)
{
    DrivetrainSpec spec = slipCar();
    spec.traction_control = true;
    // The lowest traction factor is tracked; it must fall below 0.5 to prove traction control cut
    // torque, while clutch slip never starts.
    spec.torque_nm = 900.0;  // far more than the tyres can take in first gear
    DriveState s;
    double lowest = 1.0;
    for (int i = 0; i < 240; ++i) {
        stepDrive(s, spec, throttleOnly(), kDt);
        EXPECT_FALSE(s.clutch_slip);
        lowest = std::min(lowest, s.traction_factor);
    }
    EXPECT_LT(lowest, 0.5);

    // Cruising in top gear asks for little: the factor climbs back by 2 per second.
    DriveState c;
    c.speed_mps = 30.0;
    c.gear = 6;
    c.traction_factor = 0.2;
    // The factor must rise by exactly 2·kDt = 1/60 per step until it caps at 1. From 0.2 it needs
    // 48 steps, and the remaining 12 steps check that the cap holds.
    for (int i = 1; i <= 60; ++i) {
        const double before = c.traction_factor;
        stepDrive(c, spec, throttleOnly(), kDt);
        EXPECT_NEAR(c.traction_factor, std::min(1.0, before + 2.0 * kDt), 1e-12) << "step " << i;
    }
    EXPECT_EQ(c.traction_factor, 1.0);
    EXPECT_FALSE(c.tc_active);

    // Releasing neutral at high revs does not slip the clutch either.
    DriveState n;
    DriveInput in = throttleOnly();
    in.neutral = true;
    // 60 steps (0.5 s) of free revving in neutral, before the release below.
    for (int i = 0; i < 60; ++i) stepDrive(n, spec, in, kDt);
    in.neutral = false;
    stepDrive(n, spec, in, kDt);
    EXPECT_FALSE(n.clutch_slip);
}

TEST(Wheelspin, TooMuchTorqueSlipsWithBoundedSubsteps)
{
    DrivetrainSpec spec = bodyCar();
    spec.torque_nm = 900.0;
    DriveState s;
    bool slipped = false;
    for (int i = 0; i < 360; ++i) {
        stepDrive(s, spec, throttleOnly(), kDt);
        slipped = slipped || s.clutch_slip;
        // `ASSERT` stops at the first step with a non-finite or otherwise unsound field, and
        // reports that step.
        ASSERT_EQ(unsoundField(s), "") << "step " << i;
        ASSERT_LE(s.rpm, spec.redline_rpm);
    }
    EXPECT_TRUE(slipped);
    EXPECT_GT(s.wheelspin_time_s, 0.0);
    EXPECT_GT(s.wheelspin_distance_m, 0.0);
    // Despite the wheelspin, the car must pass 5 m/s within 3 s.
    EXPECT_GT(s.speed_mps, 5.0);
}

// Brake scenario: ABS on or off, starting speed, the expected fraction of the front cap actually
// used, and the expected lock and ABS flags.
struct BrakeCase {
    bool abs;
    double speed;
    double frontShare;  // of the front cap actually used
    bool locked;
    bool absActive;
};

class BrakeLock : public ::testing::TestWithParam<BrakeCase> {};

TEST_P(BrakeLock, OverDemandedFrontAxle)
{
    const BrakeCase& c = GetParam();
    DrivetrainSpec spec = slipCar();
    spec.abs = c.abs;
    const double m = spec.mass_kg;
    // Front cap: the largest braking force the front tyres can carry on their static load,
    // m·g·front share·grip.
    const double frontCap = m * 9.81 * spec.front_weight_share * spec.tyre_grip;
    // Total brake force demanded; the test takes 68% of it at the front and 32% at the rear.
    const double fb = m * spec.brake_decel;
    ASSERT_GT(0.68 * fb, frontCap);  // the front demand exceeds its cap
    DriveState s;
    s.speed_mps = c.speed;
    s.gear = 6;
    DriveInput in;
    in.brake = true;
    stepDrive(s, spec, in, kDt);

    EXPECT_EQ(s.front_locked, c.locked);
    EXPECT_EQ(s.abs_active, c.absActive);
    EXPECT_FALSE(s.rear_locked);
    // Expected front slip is 1 when locked, 0.12 while ABS works, and 0 otherwise; the overall
    // brake slip reports the front value.
    EXPECT_EQ(s.front_brake_slip, c.locked ? 1.0 : c.absActive ? 0.12 : 0.0);
    EXPECT_EQ(s.brake_slip, s.front_brake_slip);

    // The tyre force behind the speed change: front force + rear demand.
    const double g = spec.final_drive * spec.gear_ratios[5];
    const double wr = wheelRpm(spec, c.speed, 6);
    // Engine braking torque turned into wheel force, scaled by wheel rpm over idle rpm up to 1, so
    // it fades at speeds below idle in this gear.
    const double engineBrake = spec.engine_brake_nm * g / spec.wheel_radius_m * std::min(1.0, wr / spec.idle_rpm);
    const double rearForce = 0.32 * fb + engineBrake;
    // Road resistance: drag_area·0.6125·v² plus rolling resistance m·g·coefficient.
    const double rz = spec.drag_area_m2 * 0.6125 * c.speed * c.speed + m * 9.81 * spec.rolling_resistance;
    // Net tyre force recovered from the one-step speed change, m·Δv/dt, plus the resistance the
    // road supplied; −fx is the total braking force.
    const double fx = (s.speed_mps - c.speed) / kDt * m + rz;
    EXPECT_NEAR(-fx - rearForce, c.frontShare * frontCap, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrakeLock,
                         ::testing::Values(BrakeCase{false, 20.0, 0.72, true, false},
                                           BrakeCase{true, 20.0, 0.96, false, true},
                                           BrakeCase{false, 0.9, 1.0, false, false},
                                           BrakeCase{true, 0.9, 1.0, false, false}));

TEST(StepDrive, HandbrakeLocksTheRear)
{
    DriveState s;
    s.speed_mps = 20.0;
    s.gear = 4;
    DriveInput in;
    in.handbrake = true;
    const double rearBefore = s.rear_wheel_travel_m;
    stepDrive(s, slipCar(), in, kDt);
    // The locked rear wheels stop turning, so their travel stays unchanged, while the front wheels
    // keep rolling.
    EXPECT_TRUE(s.rear_locked);
    EXPECT_EQ(s.rear_wheel_travel_m, rearBefore);
    EXPECT_GT(s.front_wheel_travel_m, 0.0);
    EXPECT_LT(s.speed_mps, 20.0);
}

TEST(StepDrive, RollingToAStopCountsOnlyTheDistanceUntilRest)
{
    const DrivetrainSpec spec;
    DriveState s;
    s.speed_mps = 0.001;
    DriveInput in;
    in.neutral = true;  // no engine braking: only rolling resistance and drag
    // The deceleration rz/m is constant, so the stop takes t = v·m/rz, which is less than kDt. The
    // distance is the triangle v/2·t, not v·kDt.
    stepDrive(s, spec, in, kDt);
    EXPECT_EQ(s.speed_mps, 0.0);
    const double rz = spec.drag_area_m2 * 0.6125 * 1e-6 + spec.mass_kg * 9.81 * spec.rolling_resistance;
    const double t = 0.001 * spec.mass_kg / rz;
    ASSERT_LT(t, kDt);
    EXPECT_NEAR(s.distance_m, 0.001 / 2.0 * t, 1e-15);

    DriveState b;  // braking from walking pace stops well inside the step
    b.speed_mps = 0.05;
    DriveInput brake;
    brake.brake = true;
    stepDrive(b, spec, brake, kDt);
    EXPECT_EQ(b.speed_mps, 0.0);
    EXPECT_GT(b.distance_m, 0.0);
    // The distance is less than a full-step triangle, proving the stop happens before the step
    // ends.
    EXPECT_LT(b.distance_m, 0.05 / 2.0 * kDt);
}

TEST(AutomaticGearbox, UpshiftsAtTheShiftPoint)
{
    const DrivetrainSpec spec;
    DriveState s;
    DriveInput in = throttleOnly();
    in.automatic = true;
    int gear = 1;
    // 3600 steps are 30 s of full throttle with the automatic box.
    for (int i = 0; i < 120 * 30; ++i) {
        stepDrive(s, spec, in, kDt);
        ASSERT_GE(s.gear, gear);  // full throttle never drops a gear
        gear = s.gear;
        ASSERT_LE(s.rpm, spec.redline_rpm);
    }
    // By the end of the 30 s the gearbox must have reached at least fifth gear.
    EXPECT_GE(gear, 5);
}

TEST(AxleLoads, AtRestTheStaticShares)
{
    const DrivetrainSpec spec = bodyCar();
    DriveState s;
    // At rest the axle loads are the static shares of m·g and neither axle lifts.
    computeAxleLoads(s, spec);
    const double mg = spec.mass_kg * 9.81;
    EXPECT_NEAR(s.front_load_n, mg * spec.front_weight_share, 1e-9);
    EXPECT_NEAR(s.rear_load_n, mg * (1.0 - spec.front_weight_share), 1e-9);
    EXPECT_EQ(s.front_lift_m, 0.0);
}

TEST(AxleLoads, LiftedAxleCarriesNothing)
{
    DrivetrainSpec spec = bodyCar();
    spec.allow_wheelie = true;
    DriveState s;
    s.pitch_rad = 0.2;  // nose up: the front axle is 0.27 m above its rest height
    computeAxleLoads(s, spec);
    // Front axle height from pitch: the CG-to-front-axle distance (1 − front share)·wheelbase
    // times the pitch angle. The lift is whatever exceeds the droop limit, and a lifted axle
    // carries zero load.
    const double zf = (1.0 - spec.front_weight_share) * spec.wheelbase_m * 0.2;
    EXPECT_NEAR(s.front_lift_m, zf - spec.droop_limit_m, 1e-12);
    EXPECT_EQ(s.front_load_n, 0.0);
    EXPECT_GT(s.rear_load_n, 0.0);
    EXPECT_EQ(s.rear_lift_m, 0.0);
}

// A start state outside or moving past the body clamps; bumpLimit defaults to 0.08 unless a case
// sets it.
struct BodyLimitCase {
    const char* name;
    double pitch;
    double pitchRate;
    double heave;
    double heaveRate;
    double bumpLimit = 0.08;
};

class BodyLimits : public ::testing::TestWithParam<BodyLimitCase> {};

TEST_P(BodyLimits, PitchAndHeaveStayInTheirClamps)
{
    const BodyLimitCase& c = GetParam();
    DrivetrainSpec spec = bodyCar();
    spec.allow_wheelie = true;
    spec.wheelie_tune = 0.0;  // no droop stop: only the clamps hold the body
    spec.bump_limit_m = c.bumpLimit;
    DriveState s;
    s.loads_ready = true;
    s.pitch_rad = c.pitch;
    s.pitch_rate = c.pitchRate;
    s.heave_m = c.heave;
    s.heave_rate = c.heaveRate;
    stepDrive(s, spec, DriveInput{}, kDt);
    // The clamps are pitch in [-0.15, 0.55] and heave in [-0.18, 0.4].
    EXPECT_LE(s.pitch_rad, 0.55) << c.name;
    EXPECT_GE(s.pitch_rad, -0.15) << c.name;
    EXPECT_LE(s.heave_m, 0.4) << c.name;
    EXPECT_GE(s.heave_m, -0.18) << c.name;
    // A body resting on a clamp must not keep a rate that drives it further out.
    if (s.pitch_rad == 0.55) {
        EXPECT_LE(s.pitch_rate, 0.0) << c.name;
    }
    if (s.heave_m == 0.4) {
        EXPECT_LE(s.heave_rate, 0.0) << c.name;
    }
    if (s.pitch_rad == -0.15) {
        EXPECT_GE(s.pitch_rate, 0.0) << c.name;
    }
    if (s.heave_m == -0.18) {
        EXPECT_GE(s.heave_rate, 0.0) << c.name;
    }
}

// The last case widens bump travel to 0.3 to show that the heave clamp at -0.18 still holds.
INSTANTIATE_TEST_SUITE_P(Cases, BodyLimits,
                         ::testing::Values(BodyLimitCase{"nose far up", 0.9, 6.0, 1.2, 0.0},
                                           BodyLimitCase{"nose far down", -0.6, -6.0, 0.9, 0.0},
                                           BodyLimitCase{"thrown up", 0.0, 0.0, 0.8, 4.0},
                                           BodyLimitCase{"pressed down", 0.0, 0.0, -0.5, -4.0},
                                           BodyLimitCase{"pressed down, long bump travel", 0.0, 0.0, -0.5, -4.0, 0.3}));

// A high centre of gravity on sticky tyres lifts the front wheels.
DrivetrainSpec wheelieCar()
{
    DrivetrainSpec spec = bodyCar();
    spec.allow_wheelie = true;
    spec.wheelie_tune = 0.0;
    // High torque, very sticky tyres and a tall CG give enough load transfer to lift the front.
    spec.torque_nm = 800.0;
    spec.tyre_grip = 2.5;
    spec.cg_height_m = 0.8;
    return spec;
}

TEST(Body, WheelieLaunchLiftsTheFrontWithinTheClamps)
{
    const DrivetrainSpec spec = wheelieCar();
    DriveState s;
    double highest = 0.0;
    for (int i = 0; i < 600; ++i) {
        stepDrive(s, spec, throttleOnly(), kDt);
        ASSERT_EQ(unsoundField(s), "") << "step " << i;
        highest = std::max(highest, s.pitch_rad);
    }
    // `max_front_lift_m` keeps the peak lift seen during the 5 s run.
    EXPECT_GT(s.max_front_lift_m, 0.1);
    EXPECT_GT(highest, 0.3);

    // With the wheelie tune at 1 the droop stop keeps the front down.
    DrivetrainSpec tame = spec;
    // A tune of 1 enables the droop stop, so the front must never lift at all.
    tame.wheelie_tune = 1.0;
    DriveState t;
    for (int i = 0; i < 600; ++i) stepDrive(t, tame, throttleOnly(), kDt);
    EXPECT_EQ(t.max_front_lift_m, 0.0);
}

TEST(Body, WheelieBarStopsTheRearSquat)
{
    DrivetrainSpec spec = wheelieCar();
    spec.wheelie_bar = true;
    spec.wheelie_bar_lever_m = -2.5;
    spec.wheelie_bar_clearance_m = 0.15;
    DriveState s;
    for (int i = 0; i < 600; ++i) {
        stepDrive(s, spec, throttleOnly(), kDt);
        // Bar tip height is pitch·lever + heave + clearance and must stay at or above zero, within
        // 1e-9. For example, with a −2.5 m lever, 0.06 rad of pitch uses up the 0.15 m clearance
        // at zero heave.
        ASSERT_GE(s.pitch_rad * spec.wheelie_bar_lever_m + s.heave_m + spec.wheelie_bar_clearance_m, -1e-9)
            << "step " << i;
    }
    EXPECT_TRUE(s.wheelie_bar_touched);
}

// Random cars, inputs and step lengths (including invalid ones): no NaN, no
// negative speed, the body within its clamps.
TEST(StepDrive, RandomizedInputsStaySound)
{
    // Fixed seed, so a failing car and step can be reproduced.
    std::mt19937 rng(20261213u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // kDt appears three times, so about three in eight steps are normal and the rest are long,
    // zero, negative or NaN steps.
    const double steps[] = {kDt, kDt, kDt, 0.05, 0.2, 0.0, -0.01, std::numeric_limits<double>::quiet_NaN()};
    for (int car = 0; car < 40; ++car) {
        DrivetrainSpec spec;
        spec.tyre_slip_model = unit(rng) < 0.8;
        spec.dynamic_axle_loads = unit(rng) < 0.7;
        spec.traction_control = unit(rng) < 0.3;
        spec.abs = unit(rng) < 0.5;
        spec.allow_wheelie = unit(rng) < 0.4;
        spec.wheelie_tune = unit(rng);
        spec.drive_layout = static_cast<int>(rng() % 3);
        spec.torque_nm = 100.0 + 3000.0 * unit(rng);
        spec.mass_kg = 350.0 + 2500.0 * unit(rng);
        spec.max_boost_psi = unit(rng) < 0.5 ? 40.0 * unit(rng) : 0.0;
        spec.supercharged = unit(rng) < 0.3;
        spec.nos_hp = unit(rng) < 0.5 ? 500.0 * unit(rng) : 0.0;
        spec.two_step = unit(rng) < 0.5;
        // From 1 to 10 gears, so the gear bounds check below covers single-gear cars.
        spec.gear_count = 1 + static_cast<int>(rng() % 10);
        spec.wheelie_bar = unit(rng) < 0.3;
        spec.wheelie_bar_lever_m = -2.0 * unit(rng);
        spec.wheelie_bar_clearance_m = 0.2 * unit(rng);
        spec.spring_stiffness = 0.4 + 2.6 * unit(rng);
        spec.damping_ratio = 0.25 + 1.25 * unit(rng);
        DriveState s;
        DriveInput in;
        for (int i = 0; i < 6000; ++i) {
            // New controls and lateral loads every 90 steps (0.75 s at kDt).
            if (i % 90 == 0) {
                in.throttle = unit(rng) < 0.7;
                in.brake = unit(rng) < 0.25;
                in.automatic = unit(rng) < 0.6;
                in.nitrous = unit(rng) < 0.3;
                in.launch_control = unit(rng) < 0.2;
                in.handbrake = unit(rng) < 0.1;
                in.neutral = unit(rng) < 0.1;
                s.lateral_accel = unit(rng) < 0.3 ? 12.0 * (unit(rng) - 0.5) : 0.0;
                s.lateral_drag_n = unit(rng) < 0.3 ? 2000.0 * unit(rng) : 0.0;
            }
            // Shift attempts every 37 steps, out of phase with the input changes, and with random
            // directions.
            if (i % 37 == 0) shiftGear(s, spec, unit(rng) < 0.5 ? 1 : -1);
            stepDrive(s, spec, in, steps[rng() % std::size(steps)]);
            ASSERT_EQ(unsoundField(s), "") << "car " << car << " step " << i;
            ASSERT_GE(s.gear, 1);
            ASSERT_LE(s.gear, spec.gear_count);
        }
    }
}

} // namespace
} // namespace korvane
