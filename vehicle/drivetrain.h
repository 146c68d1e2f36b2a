#pragma once
// What a build makes of the car: the figures the simulation, the HUD, the
// power bench and the engine sound read, and the engine curve they come from.
#include <array>
#include <utility>

namespace korvane {

struct VehicleBuild;

// Fields 1-60 feed the simulation; 61-69 are summaries and drawing figures.
struct DrivetrainSpec {
    double mass_kg = 1240.0;
    double torque_nm = 345.0;  // torque at the top of the curve, without boost
    double wheel_radius_m = 0.32;
    double final_drive = 3.9;
    int gear_count = 6;
    std::array<double, 10> gear_ratios{3.15, 2.1, 1.55, 1.22, 1.0, 0.82, 0.68, 0.56, 0.46, 0.38};
    double idle_rpm = 1000.0;
    double launch_rpm = 2800.0;
    double upshift_rpm = 7100.0;
    double redline_rpm = 8100.0;
    double shift_time_s = 0.15;
    double driveline_efficiency = 0.87;
    double tyre_grip = 1.08;
    double drag_area_m2 = 0.67;
    double rolling_resistance = 0.014;
    double brake_decel = 8.5;
    double engine_brake_nm = 18.0;
    double engine_inertia = 0.24;
    double wheel_inertia = 2.4;
    int drive_layout = 1;  // 0 front, 1 rear, 2 all-wheel
    double driven_static_share = 0.52;
    double wheelbase_m = 2.6;
    double cg_height_m = 0.5;
    double rpm_scale = 1.0;  // redline_rpm / 8100
    double boost_efficiency = 0.7;
    double torque_peak_rpm = 5200.0;   // on the 8100 scale
    double torque_width_rpm = 2700.0;  // on the 8100 scale
    double torque_floor = 0.62;
    bool electric = false;
    double stock_boost_psi = 0.0;
    double boost_power_cap_hp = 0.0;  // 0 = no cap
    double boost_onset_rpm = 2200.0;
    double boost_full_rpm = 4700.0;
    double boost_spool_s = 0.5;
    double boost2_onset_rpm = 0.0;
    double boost2_full_rpm = 0.0;
    double boost_stage1_share = 1.0;
    int turbo_count = 1;
    int blowoff_kind = -1;  // -1: the engine sound chooses
    double turbo_whistle_pitch = 1.0;
    double turbo_whistle_volume = 0.0;  // 0: derived from boost
    double boost_curve_exponent = 1.0;
    double max_boost_psi = 0.0;  // 0 = naturally aspirated
    double nos_hp = 0.0;
    bool supercharged = false;
    bool two_step = false;
    bool dynamic_axle_loads = false;
    bool tyre_slip_model = false;
    bool allow_wheelie = false;
    bool abs = false;
    bool traction_control = false;
    bool wheelie_bar = false;
    double wheelie_bar_lever_m = 0.0;
    double wheelie_bar_clearance_m = 0.0;
    double spring_stiffness = 1.0;
    double damping_ratio = 0.65;
    double front_weight_share = 0.48;
    double wheelie_tune = 1.0;
    double droop_limit_m = 0.12;
    double bump_limit_m = 0.08;
    double peak_hp_na = 0.0;
    double catalogue_hp = 0.0;
    double parts_hp = 0.0;
    double peak_hp_boost = 0.0;
    double peak_hp_nos = 0.0;
    double peak_rpm = 0.0;
    double body_drop_px = 0.0;
    int tyre_index = 0;
    int exhaust_index = 0;

    bool operator==(const DrivetrainSpec&) const = default;
};

inline constexpr double kWattsPerHp = 745.699872;
inline constexpr double kPsiPerAtmosphere = 14.7;

// Peak power and the engine speed it is reached at.
struct PowerPeak {
    double hp = 0.0;
    double rpm = 0.0;
};

// Pure function of the build and the static tables.
DrivetrainSpec deriveDrivetrain(const VehicleBuild& build);

// Car mass from its catalogue mass and the weight parts add or remove;
// never below 350 kg.
double vehicleMassKg(double baseKg, double extraLb);

// Torque scale that gives targetHp when the curve peaks at peakHpPerNm per
// unit of scale; the peak is never taken below 0.0001.
double torqueScaleFor(double targetHp, double peakHpPerNm);

// Intermediate figures of a derivation, for searches that reuse one.
struct DerivationDetail {
    double rated_hp = 0.0;        // engine rating
    double flat_parts_hp = 0.0;   // part gains before the stage share
    double stage_sum = 0.0;       // unclamped stage sum of a catalogue engine
    double stage_range_hp = 0.0;  // max_hp - base_hp of a catalogue engine
    bool catalogue_engine = false;
    bool staged_boost = false;
    double induction_displacement_l = 0.0;  // D used to rescale kit engine speeds
    double intercooler_value = 0.0;         // 0 without intercooler
};
DrivetrainSpec deriveDrivetrain(const VehicleBuild& build, DerivationDetail* detail);

struct PartRecord;
// Forced-induction step: fills the boost fields of spec from the kit,
// staged or plain row fitted in the turbo or supercharger slot. Returns the
// stage sum it adds; stagedBoost tells whether the row is a staged one.
double applyForcedInduction(DrivetrainSpec& spec, const PartRecord& row, bool superchargerSlot,
                            double intercoolerValue, double displacementL, bool& stagedBoost);

// Redline of the engine in slot 0, before any ECU extension.
double engineRedline(const VehicleBuild& build);
// 0..1 share of the torque scale at an engine speed.
double torqueShape(const DrivetrainSpec& spec, double rpm);
// Crank torque in N m at an engine speed and boost (psi).
double torqueAt(const DrivetrainSpec& spec, double rpm, double boostPsi);
// Steady full-throttle boost in psi at an engine speed.
double boostAt(const DrivetrainSpec& spec, double rpm);
// Power in hp, nitrous added when asked for.
double powerAt(const DrivetrainSpec& spec, double rpm, double boostPsi, bool withNitrous);
// Scan idle..redline in 10 rpm steps; ties keep the lowest engine speed.
PowerPeak peakPower(const DrivetrainSpec& spec, bool withBoost, bool withNitrous);

// The catalogue row's drive when the factory flag is set, else the build's.
int effectiveDrive(const VehicleBuild& build);
// Theoretical road speed (km/h) at the redline in gear 1..10 (clamped).
double speedAtRedline(const DrivetrainSpec& spec, int gear);

// A fresh build for a catalogue row (index clamped), stock engine fitted.
VehicleBuild newBuildFromRow(int index);

} // namespace korvane
