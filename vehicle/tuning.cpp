/*
 * Holds the gearbox presets and chassis tuning rules of a VehicleBuild. The apply functions
 * overwrite a group of build fields from a preset. The validate functions repair whatever a build
 * holds, so later readers see values in range, and the label functions map indices to showroom
 * text. applySuspensionPreset and validateSuspension keep the same link between allow_wheelie and
 * wheelie_tune, so either leaves the two fields in agreement.
 */
#include "vehicle/tuning.h"

#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Each row lists ten ratios even when gear_count is lower, since applyGearboxPreset copies the
// whole array into the build; the row order is the preset index stored in the build and read by
// gearboxPresetLabel.
constexpr std::array<GearboxPreset, kGearboxPresetCount> kGearboxPresets{{
    {"ORIGINE • 6", 6, {3.15, 2.1, 1.55, 1.22, 1.0, 0.82, 0.68, 0.56, 0.46, 0.38}, 3.9, 0.15, true},
    {"AUTO 4 • 4L75-E", 4, {3.06, 1.62, 1.0, 0.7, 0.63, 0.56, 0.49, 0.42, 0.35, 0.3}, 3.73, 0.2, true},
    {"MANUELLE 5 • TKX", 5, {2.87, 1.89, 1.28, 1.0, 0.68, 0.6, 0.52, 0.44, 0.37, 0.3}, 3.9, 0.22, false},
    {"MANUELLE 6 • MAGNUM", 6, {2.66, 1.78, 1.3, 1.0, 0.8, 0.63, 0.54, 0.46, 0.38, 0.3}, 3.9, 0.2, false},
    {"DCT 7 • TR-9070", 7, {3.14, 2.05, 1.43, 1.1, 0.86, 0.68, 0.56, 0.46, 0.38, 0.3}, 3.73, 0.08, true},
    {"AUTO 8 • 8L90-E", 8, {4.56, 2.97, 2.08, 1.69, 1.27, 1.0, 0.85, 0.65, 0.54, 0.43}, 3.15, 0.12, true},
    {"AUTO 6 • 6L80-E", 6, {4.02, 2.36, 1.53, 1.15, 0.85, 0.67, 0.56, 0.47, 0.38, 0.3}, 3.73, 0.14, true},
    {"AUTO 10 • 10L90-E", 10, {4.7, 2.99, 2.15, 1.8, 1.52, 1.28, 1.0, 0.85, 0.69, 0.64}, 3.15, 0.12, true},
}};

constexpr std::array<std::string_view, kSuspensionPresetCount> kSuspensionPresetLabels{
    "ROUTE", "DRAG", "PISTE", "WHEELIE"};
constexpr std::array<std::string_view, 3> kDriveLabels{"TRACTION", "PROPULSION", "4 ROUES MOTRICES"};

// Slightly under 0.05 so that ratios typed in hundredths pass despite rounding.
constexpr double kMinRatioStep = 0.049999999;

// std::clamp passes NaN through unchanged because both of its comparisons are false, so non-finite
// input takes notFinite first; e.g. clampOr(NaN, 0, 1, 1) gives 1, and +infinity also gets the
// fallback rather than the upper bound.
double clampOr(double value, double lo, double hi, double notFinite) {
    if (!std::isfinite(value)) return notFinite;
    return std::clamp(value, lo, hi);
}

} // namespace

const std::array<GearboxPreset, kGearboxPresetCount>& gearboxPresets() { return kGearboxPresets; }

void applyGearboxPreset(VehicleBuild& build, int preset) {
    // Out-of-range indices land on the nearest preset, e.g. -1 becomes 0 and 12 becomes 7, so this
    // never stores the custom code.
    preset = std::clamp(preset, 0, kGearboxPresetCount - 1);
    const GearboxPreset& p = kGearboxPresets[static_cast<std::size_t>(preset)];
    build.gearbox_preset = preset;
    build.gear_count = p.gear_count;
    build.gear = p.ratios;
    build.final_drive = p.final_drive;
    build.shift_seconds = p.shift_seconds;
    build.automatic = p.automatic;
}

void applySuspensionPreset(VehicleBuild& build, int preset) {
    // Every field is reset first, so no value from an earlier preset survives; preset 0 and any
    // value with no case keep exactly these defaults.
    build.ride_height_mm = 0.0;
    build.spring_stiffness = 1.0;
    build.damping_ratio = 0.65;
    build.front_bias = 0.0;
    build.allow_wheelie = false;
    build.wheelie_tune = 1.0;
    switch (preset) {
    case 1: {
        build.ride_height_mm = -10.0;
        build.spring_stiffness = 1.35;
        build.damping_ratio = 0.9;
        // The DRAG bias depends on the driven wheels: drive 0 moves it 0.04 toward the front,
        // drive 1 moves it 0.06 rearward, and anything else stays neutral.
        const int drive = effectiveDrive(build);
        build.front_bias = drive == 0 ? 0.04 : drive == 1 ? -0.06 : 0.0;
        break;
    }
    case 2:
        build.ride_height_mm = -40.0;
        build.spring_stiffness = 2.0;
        build.damping_ratio = 0.9;
        break;
    case 3:
        build.ride_height_mm = 120.0;
        build.spring_stiffness = 0.5;
        build.damping_ratio = 0.3;
        build.front_bias = -0.15;
        build.allow_wheelie = true;
        build.wheelie_tune = 0.0;
        break;
    default:
        break;
    }
}

bool gearRatiosValid(const std::array<double, 10>& ratios) {
    // Every ratio takes part, also those past the gear count, so a set
    // stays valid when the player adds gears later.
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const double r = ratios[i];
        if (!std::isfinite(r) || r < kGearRatioMin || r > kGearRatioMax) return false;
        // The first ratio is measured against 7.0 and each later one against its predecessor, so
        // the ten values must fall strictly, by at least one step each time.
        if (i == 0 && 7.0 - r < kMinRatioStep) return false;
        if (i > 0 && ratios[i - 1] - r < kMinRatioStep) return false;
    }
    return true;
}

void validateGearbox(VehicleBuild& build) {
    build.gear_count = std::clamp(build.gear_count, 1, kMaxGears);
    // The custom code (-1) and 0..7 are kept; anything else becomes preset 0 without rewriting the
    // ratios, which are checked separately below.
    if (build.gearbox_preset < kGearboxPresetCustom || build.gearbox_preset >= kGearboxPresetCount)
        build.gearbox_preset = 0;
    // Final drive and shift time are replaced by their defaults rather than clamped, so a final
    // drive of 7.0 becomes 3.9, not 6.0.
    if (!std::isfinite(build.final_drive) || build.final_drive < kFinalDriveMin ||
        build.final_drive > kFinalDriveMax)
        build.final_drive = kDefaultFinalDrive;
    if (!std::isfinite(build.shift_seconds) || build.shift_seconds < kShiftSecondsMin ||
        build.shift_seconds > kShiftSecondsMax)
        build.shift_seconds = kDefaultShiftSeconds;
    // One bad ratio replaces all ten with kDefaultGearRatios; gear_count stays as clamped above.
    if (!gearRatiosValid(build.gear)) build.gear = kDefaultGearRatios;
}

void validateSuspension(VehicleBuild& build) {
    build.ride_height_mm = clampOr(build.ride_height_mm, kRideHeightMinMm, kRideHeightMaxMm, 0.0);
    build.spring_stiffness = clampOr(build.spring_stiffness, kSpringStiffnessMin, kSpringStiffnessMax, 1.0);
    build.damping_ratio = clampOr(build.damping_ratio, kDampingRatioMin, kDampingRatioMax, 0.65);
    build.front_bias = clampOr(build.front_bias, kFrontBiasMin, kFrontBiasMax, 0.0);
    build.wheelie_tune = clampOr(build.wheelie_tune, 0.0, 1.0, 1.0);
    // allow_wheelie is derived, not checked: any tune below 1.0 turns it on, e.g. 0.4 gives true,
    // while NaN first becomes 1.0 and gives false.
    build.allow_wheelie = build.wheelie_tune < 1.0;
}

std::string_view gearboxPresetLabel(int preset) {
    // The custom code (-1) and every other out-of-range value share the custom label.
    if (preset < 0 || preset >= kGearboxPresetCount) return "PERSONNALISÉE";
    return kGearboxPresets[static_cast<std::size_t>(preset)].label;
}

std::string_view suspensionPresetLabel(int preset) {
    if (preset < 0 || preset >= kSuspensionPresetCount) return "";
    return kSuspensionPresetLabels[static_cast<std::size_t>(preset)];
}

std::string_view driveLayoutLabel(int drive) {
    if (drive < 0 || drive > 2) return "";
    return kDriveLabels[static_cast<std::size_t>(drive)];
}

} // namespace korvane
