#pragma once
// Longitudinal dynamics of the player's car: one fixed step of engine, clutch,
// gearbox, boost, nitrous, tyres, brakes, resistance and the pitch/heave body.
#include "vehicle/drivetrain.h"

namespace korvane {

// The driving flags of one step.
struct DriveInput {
    bool throttle = false;
    bool brake = false;
    bool automatic = false;       // the gearbox shifts by itself
    bool nitrous = false;
    bool launch_control = false;  // two-step
    bool handbrake = false;
    bool neutral = false;         // clutch held out
};

// State of the player's car; a value-initialised record is a fresh drive.
struct DriveState {
    double distance_m = 0.0;
    double speed_mps = 0.0;  // never negative
    double rpm = 1000.0;
    double time_s = 0.0;
    double finish_time_s = 0.0;
    double shift_timer_s = 0.0;  // 0 = no gear change in progress
    int gear = 1;
    double engine_hp = 0.0;  // nitrous included
    double boost_psi = 0.0;
    double nos_left_s = 10.0;
    double wheel_slip = 0.0;  // 0..2
    bool nos_active = false;
    bool launch_control_active = false;
    bool handbrake = false;
    double rear_wheel_travel_m = 0.0;
    double front_wheel_travel_m = 0.0;
    bool neutral = false;
    bool burnout = false;
    bool finished = false;
    bool clutch_slip = false;
    double wheel_omega = -1.0;  // rad/s while slipping; -1 = not set
    double wheelspin_time_s = 0.0;
    double wheelspin_distance_m = 0.0;
    double pitch_rad = 0.0;  // nose up positive
    double pitch_rate = 0.0;
    double heave_m = 0.0;  // up positive
    double heave_rate = 0.0;
    double front_load_n = 0.0;
    double rear_load_n = 0.0;
    double front_lift_m = 0.0;
    double rear_lift_m = 0.0;
    double max_front_lift_m = 0.0;
    double traction_factor = 1.0;
    double brake_slip = 0.0;
    double front_brake_slip = 0.0;  // 0 rolling, 0.12 anti-lock, 1 locked
    double rear_brake_slip = 0.0;
    double lateral_accel = 0.0;   // written by the road before each step
    double lateral_drag_n = 0.0;  // written by the road before each step
    bool wheelie_bar_contact = false;
    bool wheelie_bar_touched = false;
    bool loads_ready = false;
    bool tc_active = false;
    bool abs_active = false;
    bool front_locked = false;
    bool rear_locked = false;

    bool operator==(const DriveState&) const = default;
};

// Upper bound of the slip path's inner sub-steps per call.
inline constexpr int kMaxSlipSubsteps = 128;

// One step of dt seconds. A dt that is not a finite number above 0, or a
// finished state, changes nothing. finishDistance <= 0 means no finish line.
void stepDrive(DriveState& state, const DrivetrainSpec& spec, const DriveInput& input, double dt,
               double finishDistance = 0.0);

// Manual change by one gear (up for a positive direction, down otherwise);
// false when refused, leaving the state unchanged.
bool shiftGear(DriveState& state, const DrivetrainSpec& spec, int direction);

// Axle loads and wheel lifts from the body's pitch and heave.
void computeAxleLoads(DriveState& state, const DrivetrainSpec& spec);

} // namespace korvane
