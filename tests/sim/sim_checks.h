#pragma once
// Shared checks of the simulation tests: every number of a DriveState and a
// drivetrain for hand-made cases.
#include "sim/drive.h"

#include <cmath>
#include <string>

namespace korvane::test {

template <class F>
void forEachNumber(const DriveState& s, F f)
{
    f("distance_m", s.distance_m);
    f("speed_mps", s.speed_mps);
    f("rpm", s.rpm);
    f("time_s", s.time_s);
    f("finish_time_s", s.finish_time_s);
    f("shift_timer_s", s.shift_timer_s);
    f("engine_hp", s.engine_hp);
    f("boost_psi", s.boost_psi);
    f("nos_left_s", s.nos_left_s);
    f("wheel_slip", s.wheel_slip);
    f("rear_wheel_travel_m", s.rear_wheel_travel_m);
    f("front_wheel_travel_m", s.front_wheel_travel_m);
    f("wheel_omega", s.wheel_omega);
    f("wheelspin_time_s", s.wheelspin_time_s);
    f("wheelspin_distance_m", s.wheelspin_distance_m);
    f("pitch_rad", s.pitch_rad);
    f("pitch_rate", s.pitch_rate);
    f("heave_m", s.heave_m);
    f("heave_rate", s.heave_rate);
    f("front_load_n", s.front_load_n);
    f("rear_load_n", s.rear_load_n);
    f("front_lift_m", s.front_lift_m);
    f("rear_lift_m", s.rear_lift_m);
    f("max_front_lift_m", s.max_front_lift_m);
    f("traction_factor", s.traction_factor);
    f("brake_slip", s.brake_slip);
    f("front_brake_slip", s.front_brake_slip);
    f("rear_brake_slip", s.rear_brake_slip);
    f("lateral_accel", s.lateral_accel);
    f("lateral_drag_n", s.lateral_drag_n);
}

// Empty when the state is sound, else the name of the first faulty field.
inline std::string unsoundField(const DriveState& s)
{
    std::string bad;
    forEachNumber(s, [&](const char* name, double v) {
        if (bad.empty() && !std::isfinite(v)) bad = name;
    });
    if (!bad.empty()) return bad;
    if (s.speed_mps < 0.0) return "speed_mps negative";
    if (s.pitch_rad > 0.55 || s.pitch_rad < -0.15) return "pitch_rad out of its clamps";
    if (s.heave_m > 0.4 || s.heave_m < -0.18) return "heave_m out of its clamps";
    if (s.wheel_slip < 0.0 || s.wheel_slip > 2.0) return "wheel_slip out of 0..2";
    if (s.traction_factor < 0.0 || s.traction_factor > 1.0) return "traction_factor out of 0..1";
    if (s.nos_left_s < 0.0) return "nos_left_s negative";
    return {};
}

// The full tyre model (slip, lock, traction control, friction circle) on the
// default car, without the body so that loads are the static shares.
inline DrivetrainSpec slipCar()
{
    DrivetrainSpec spec;
    spec.tyre_slip_model = true;
    return spec;
}

// Tyre model and the pitch/heave body, as every catalogue build has.
inline DrivetrainSpec bodyCar()
{
    DrivetrainSpec spec = slipCar();
    spec.dynamic_axle_loads = true;
    return spec;
}

} // namespace korvane::test
