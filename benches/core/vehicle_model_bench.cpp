// Speed of the vehicle model: one derivation of a fully equipped build, and
// the maximum-preparation search the customization screen waits for.
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/max_out.h"
#include "vehicle/vehicle_catalogue.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

// Every part slot the engine allows, a suspension tune and cosmetics with
// weight (paint, seat) and a wheelie bar.
VehicleBuild fullyEquipped() {
    VehicleBuild b = newBuildFromRow(catalogueIndexOf(20, 0));
    maxOutBuild(b);
    b.cosmetic[0] = 100003;
    b.cosmetic[4] = 104011;
    b.cosmetic[6] = 106011;
    b.cosmetic[9] = 109010;
    b.ride_height_mm = -20.0;
    b.wheelie_tune = 0.4;
    return b;
}

void BM_DeriveDrivetrainFullyEquipped(benchmark::State& state) {
    const VehicleBuild build = fullyEquipped();
    for (auto _ : state) benchmark::DoNotOptimize(deriveDrivetrain(build));
}
BENCHMARK(BM_DeriveDrivetrainFullyEquipped)->Unit(benchmark::kMicrosecond);

void BM_DeriveDrivetrainStockCivic(benchmark::State& state) {
    const VehicleBuild build = newBuildFromRow(0);
    for (auto _ : state) benchmark::DoNotOptimize(deriveDrivetrain(build));
}
BENCHMARK(BM_DeriveDrivetrainStockCivic)->Unit(benchmark::kMicrosecond);

void BM_MaxOutBuild(benchmark::State& state) {
    const VehicleBuild start = newBuildFromRow(catalogueIndexOf(20, 0));
    for (auto _ : state) {
        VehicleBuild b = start;
        maxOutBuild(b);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_MaxOutBuild)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
