// Seeded soak: 200 simulated minutes of free drive over random catalogue
// builds and random held inputs, with the effects running on every frame.
#include "sim/effects.h"
#include "sim/free_drive.h"

#include "sim_checks.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace korvane {
namespace {

// 40 builds of 5 simulated minutes each.
constexpr int kBuilds = 40;
constexpr double kMinutesPerBuild = 5.0;  // 40 x 5 = 200 simulated minutes
constexpr double kFrame = 1.0 / 60.0;

class Soak {
public:
    explicit Soak(std::uint32_t seed) : rng_(seed) {}

    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Takes mt19937 output modulo n, giving 0 to n − 1; n must be positive.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    VehicleBuild randomBuild()
    {
        // A random catalogue row; each slot then has a 65% chance of a random part from that slot.
        VehicleBuild build = newBuildFromRow(below(kVehicleCount));
        const auto parts = mainPartTable();
        for (int slot = 0; slot < kPartSlotCount; ++slot) {
            if (unit() < 0.35) continue;
            std::vector<int> ids;
            for (const PartRecord& row : parts)
                if (row.slot == slot) ids.push_back(row.id);
            // A slot with no parts in the table is left as it is.
            if (!ids.empty()) equipPart(build, slot, ids[static_cast<std::size_t>(below(static_cast<int>(ids.size())))]);
        }
        if (unit() < 0.5) {
            applyGearboxPreset(build, below(kGearboxPresetCount));
        } else {
            // Custom gearbox: the first ratio is between 2.0 and 5.5, and each later gear drops
            // 0.06 to 0.8, floored at 0.3, so ratios never rise, for example 4.0 then 3.5.
            build.gearbox_preset = kGearboxPresetCustom;
            build.gear_count = 1 + below(10);
            double ratio = between(2.0, 5.5);
            for (double& r : build.gear) {
                r = ratio;
                ratio = std::max(0.3, ratio - between(0.06, 0.8));
            }
            build.final_drive = between(kFinalDriveMin, kFinalDriveMax);
            build.shift_seconds = between(kShiftSecondsMin, kShiftSecondsMax);
        }
        applySuspensionPreset(build, below(kSuspensionPresetCount));
        if (unit() < 0.5) {
            build.ride_height_mm = between(kRideHeightMinMm, kRideHeightMaxMm);
            build.spring_stiffness = between(kSpringStiffnessMin, kSpringStiffnessMax);
            build.damping_ratio = between(kDampingRatioMin, kDampingRatioMax);
            build.front_bias = between(kFrontBiasMin, kFrontBiasMax);
            // Half the time wheelie_tune stays at 1.0, and otherwise it is a random value from 0
            // to 1.
            build.wheelie_tune = unit() < 0.5 ? 1.0 : unit();
        }
        build.factory_drive = unit() < 0.5;
        build.drive = below(3);
        build.automatic = unit() < 0.6;
        // Validation runs last, after every random setting.
        validateGearbox(build);
        validateSuspension(build);
        return build;
    }

    DriveInput randomInput(bool automatic)
    {
        DriveInput in;
        in.throttle = unit() < 0.75;
        in.brake = unit() < 0.2;
        in.automatic = automatic;
        in.nitrous = unit() < 0.3;
        in.launch_control = unit() < 0.15;
        in.handbrake = unit() < 0.08;
        in.neutral = unit() < 0.08;
        return in;
    }

    EffectAnchors anchorsFor(const FreeDriveWorld& w, const DrivetrainSpec& spec)
    {
        EffectAnchors a;
        // Lane position maps to screen y at 96 px per lane from y 269, and lift maps at 60 px per
        // metre.
        const double laneY = w.lane_position * 96.0 + 269.0;
        a.rear_x = 300.0;
        a.front_x = 430.0;
        a.ground_y = laneY + 60.0;
        a.rear_bottom_y = a.ground_y - w.state.rear_lift_m * 60.0;
        a.front_bottom_y = a.ground_y - w.state.front_lift_m * 60.0;
        // Zero to three outlets, from exhaust_index modulo 4, each placed 8 px further left.
        a.outlet_count = spec.exhaust_index % 4;
        for (int i = 0; i < a.outlet_count; ++i) a.outlets[static_cast<std::size_t>(i)] = {280.0 - 8.0 * i, laneY + 40.0, -1.0, 0.0};
        a.tyre_index = spec.tyre_index;
        return a;
    }

private:
    std::mt19937 rng_;
};

std::string unsoundWorld(const FreeDriveWorld& w, const EffectsState& e)
{
    // Checks the drive state first, then the lane and traffic, then the particles, and names the
    // first fault found.
    const std::string state = test::unsoundField(w.state);
    if (!state.empty()) return state;
    if (!std::isfinite(w.lane_position) || w.lane_position < 0.0 || w.lane_position > 2.0) return "lane_position";
    if (!std::isfinite(w.lateral_speed)) return "lateral_speed";
    if (!std::isfinite(w.collision_cooldown_s)) return "collision_cooldown_s";
    for (const TrafficCar& car : w.traffic)
        if (!std::isfinite(car.x_m) || car.lane < 0 || car.lane > 2) return "traffic";
    if (e.particles.size() > kMaxParticles) return "particle count";
    for (const Particle& p : e.particles)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.size)) return "particle";
    return {};
}

TEST(Soak, TwoHundredMinutesOfRandomDrivingStaySound)
{
    Soak soak(0x5EEDu);
    double simulated = 0.0;
    long long steps = 0;
    for (int b = 0; b < kBuilds; ++b) {
        const VehicleBuild build = soak.randomBuild();
        const DrivetrainSpec spec = deriveDrivetrain(build);
        FreeDriveWorld world;
        startFreeDriveWorld(world, spec, soak.unit() < 0.9, soak.unit() < 0.5, soak.unit() < 0.3);
        EffectsState effects;
        double accumulator = 0.0;
        DriveInput input = soak.randomInput(build.automatic);
        double nextChange = soak.between(1.0, 5.0);
        // Frames step at a fixed 1/60 s, and each input is held for 1 to 5 s.
        for (double t = 0.0; t < kMinutesPerBuild * 60.0; t += kFrame) {
            if (t >= nextChange) {
                input = soak.randomInput(build.automatic);
                nextChange = t + soak.between(1.0, 5.0);
                if (soak.unit() < 0.5) changeLane(world, soak.unit() < 0.5 ? -1 : 1);
                if (soak.unit() < 0.3) setTraffic(world, soak.unit() < 0.8);
            }
            // Manual builds get a random shift on 2% of frames, 60% of them upward.
            if (!input.automatic && soak.unit() < 0.02) shiftGear(world.state, world.spec, soak.unit() < 0.6 ? 1 : -1);
            steps += advanceFreeDrive(world, accumulator, input, kFrame);
            updateEffects(effects, world.state, world.spec, input, soak.anchorsFor(world, spec),
                          world.collision_cooldown_s, kFrame, build.partIn(PartSlot::Exhaust) != 0);
            const std::string bad = unsoundWorld(world, effects);
            // The build, its catalogue row and the time locate any failure.
            ASSERT_EQ(bad, "") << "build " << b << " (row " << catalogueIndexOf(build) << ") at " << t << " s";
        }
        simulated += world.elapsed_s;
    }
    // Total elapsed time must be within 1 s of 12000 s.
    EXPECT_NEAR(simulated, kBuilds * kMinutesPerBuild * 60.0, 1.0);
    // 200 minutes at 120 steps per second is 1,440,000 steps, less an allowance of two per build
    // for time still held in the accumulator.
    EXPECT_GE(steps, static_cast<long long>(200 * 60 * 120) - kBuilds * 2);
}

} // namespace
} // namespace korvane
