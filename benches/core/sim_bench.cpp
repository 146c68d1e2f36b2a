// Cost of one simulation step: stepDrive on the grip and the slip path, and a
// whole free-drive worldStep with traffic.
#include "sim/drive.h"
#include "sim/free_drive.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

// A 120 Hz step: each call advances 8.33 ms.
constexpr double kDt = 1.0 / 120.0;

DrivetrainSpec benchCar()
{
    DrivetrainSpec spec;
    // The tyre slip model and dynamic axle loads are on, so all three benchmarks time those paths.
    spec.tyre_slip_model = true;
    spec.dynamic_axle_loads = true;
    spec.max_boost_psi = 14.0;
    return spec;
}

DriveInput fullThrottle()
{
    DriveInput in;
    in.throttle = true;
    in.automatic = true;
    return in;
}

void BM_StepDriveGrip(benchmark::State& bench)
{
    const DrivetrainSpec spec = benchCar();
    DriveState start;
    start.speed_mps = 30.0;
    start.gear = 4;
    // Warming up for 60 steps (0.5 s) at full throttle from 30 m/s in fourth gear settles the
    // state; if the clutch still slips, the timed step would not be on the grip path.
    for (int i = 0; i < 60; ++i) stepDrive(start, spec, fullThrottle(), kDt);
    if (start.clutch_slip) bench.SkipWithError("not on the grip path");
    for (auto _ : bench) {
        // Each iteration starts again from the same copy, so the state never drifts between
        // measurements.
        DriveState s = start;
        stepDrive(s, spec, fullThrottle(), kDt);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StepDriveGrip);

void BM_StepDriveSlip(benchmark::State& bench)
{
    DrivetrainSpec spec = benchCar();
    spec.torque_nm = 1200.0;  // far beyond the tyres: the wheels spin
    DriveState start;
    // From rest, 30 steps (0.25 s) are enough for the spinning-wheel path to begin.
    for (int i = 0; i < 30; ++i) stepDrive(start, spec, fullThrottle(), kDt);
    if (!start.clutch_slip) bench.SkipWithError("not on the slip path");
    for (auto _ : bench) {
        DriveState s = start;
        stepDrive(s, spec, fullThrottle(), kDt);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StepDriveSlip);

void BM_WorldStepWithTraffic(benchmark::State& bench)
{
    FreeDriveWorld world;
    startFreeDriveWorld(world, benchCar(), true, true, false);
    // 1200 steps give 10 s of simulated driving, so traffic is under way before timing starts.
    for (int i = 0; i < 1200; ++i) worldStep(world, fullThrottle(), kDt);
    int step = 0;
    for (auto _ : bench) {
        // The lane changes every 240 steps (2 s), alternating: step 240 gives +1 and step 480
        // gives -1.
        if (++step % 240 == 0) changeLane(world, (step / 240) % 2 ? 1 : -1);
        worldStep(world, fullThrottle(), kDt);
        benchmark::DoNotOptimize(world);
    }
}
BENCHMARK(BM_WorldStepWithTraffic);

} // namespace
} // namespace korvane
