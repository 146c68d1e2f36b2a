#pragma once
// The arithmetic behind the transmission, suspension and posture screens:
// stepper limits, the per-gear read-out, the balance and wheelie gauges, and
// where a car stands when it is drawn as large as a box allows.
#include "platform/types.h"

#include <array>

namespace korvane {

struct SpriteRecord;
struct VehicleBuild;
struct WheelGeometry;

// Figures being edited are drawn in amber.
inline constexpr Color kValueAmber{255, 191, 88, 255};

// The − and + buttons of every tuning row: one step, never past the limit.
double stepDown(double value, double step, double min);
double stepUp(double value, double step, double max);

// A slider's value kept to the precision its row shows ("%+.0f mm" shows
// whole millimetres: 119.52 is stored as 120), within min .. max.
double snapToShown(double value, double shownStep, double min, double max);

// The gearbox preset button to light for a build: its preset when the
// gearbox still is that preset (gear count, ratios, final drive and shift
// time), else -1 (custom, or a preset number the ratios no longer follow).
int shownGearboxPreset(const VehicleBuild& build);

// How far gear k (0-based) may move: above the next gear and below the
// previous one by 0.05, within 0.3 .. 6.0 at the ends. The neighbours count
// even when they lie beyond the gear count.
struct RatioBounds {
    double lower = 0;
    double upper = 0;
};
RatioBounds gearRatioBounds(const std::array<double, 10>& ratios, int k);

// Theoretical road speed at the rev limit in a gear, km/h.
double gearSpeedKmh(double redlineRpm, double wheelRadiusM, double ratio, double finalDrive);

// The front bias that puts half the weight on each axle for a drive layout
// (0 front-wheel drive, else 0.02).
double balancedFrontBias(int driveLayout);
// Where the balance marker of a front bias sits on the suspension screen.
float balanceMarkerX(double frontBias);

// Wheelie gauge: the mouse x over the 634-unit track as a tune in 0 .. 1,
// rounded to the hundredth (halves away from zero).
double wheelieTuneAt(float mouseX);

} // namespace korvane
