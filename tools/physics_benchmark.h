#pragma once
// Headless physics benchmark: a fixed reference car through five scripted
// runs, with a telemetry table and a JSON report written into a new folder.
#include "vehicle/drivetrain.h"

#include <string>

namespace korvane {

// Runs the benchmark with the reference car (every simulation figure at its
// initial value). Returns normally when the sanity checks pass; every failure
// is thrown as std::runtime_error with the player-facing text.
void runPhysicsBenchmark(const std::string& folder);

// Same with another car, so that the sanity checks themselves can be tested;
// the report's vehicle line describes the car given.
void runPhysicsBenchmark(const std::string& folder, const DrivetrainSpec& car);

} // namespace korvane
