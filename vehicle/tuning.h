#pragma once
// Gearbox and chassis settings of a build: presets, labels and the
// validation every consumer applies before relying on them.
#include <array>
#include <string_view>

namespace korvane {

struct VehicleBuild;

inline constexpr int kGearboxPresetCount = 8;
inline constexpr int kGearboxPresetCustom = -1;
inline constexpr int kSuspensionPresetCount = 4;

struct GearboxPreset {
    std::string_view label;
    int gear_count;
    std::array<double, 10> ratios;  // all ten written, used or not
    double final_drive;
    double shift_seconds;
    bool automatic;
};

const std::array<GearboxPreset, kGearboxPresetCount>& gearboxPresets();

// Valid ranges of the settings (values outside are clamped or replaced).
inline constexpr double kFinalDriveMin = 2.0;
inline constexpr double kFinalDriveMax = 6.0;
inline constexpr double kDefaultFinalDrive = 3.9;
inline constexpr double kShiftSecondsMin = 0.04;
inline constexpr double kShiftSecondsMax = 0.5;
inline constexpr double kDefaultShiftSeconds = 0.15;
inline constexpr double kGearRatioMin = 0.3;
inline constexpr double kGearRatioMax = 6.0;
inline constexpr double kRideHeightMinMm = -60.0;
inline constexpr double kRideHeightMaxMm = 120.0;
inline constexpr double kSpringStiffnessMin = 0.4;
inline constexpr double kSpringStiffnessMax = 3.0;
inline constexpr double kDampingRatioMin = 0.25;
inline constexpr double kDampingRatioMax = 1.5;
inline constexpr double kFrontBiasMin = -0.15;
inline constexpr double kFrontBiasMax = 0.15;

// Clamps the preset to 0..7 and writes its gearbox, final drive, shift time
// and shifting mode.
void applyGearboxPreset(VehicleBuild& build, int preset);
// 0 "ROUTE", 1 "DRAG", 2 "PISTE", 3 "WHEELIE"; other values give the reset.
void applySuspensionPreset(VehicleBuild& build, int preset);
void validateGearbox(VehicleBuild& build);
void validateSuspension(VehicleBuild& build);
// Whether the ten ratios form a usable set (the rule validateGearbox applies).
bool gearRatiosValid(const std::array<double, 10>& ratios);

// Preset label, "PERSONNALISÉE" for any value outside 0..7.
std::string_view gearboxPresetLabel(int preset);
// "ROUTE", "DRAG", "PISTE", "WHEELIE"; "" outside 0..3.
std::string_view suspensionPresetLabel(int preset);
// "TRACTION", "PROPULSION", "4 ROUES MOTRICES"; "" outside 0..2.
std::string_view driveLayoutLabel(int drive);

} // namespace korvane
