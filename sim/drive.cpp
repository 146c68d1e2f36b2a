/*
 * Advances a one-dimensional straight-line drive model: each stepDrive call moves speed, distance,
 * engine rpm, boost, gear, wheelspin, wheel travel and the finish by dt. DriveState carries
 * everything between calls, and the spec is only read. shiftGear can be called between steps and
 * arms the same shift timer the automatic gearbox uses. With dynamic axle loads, computeAxleLoads
 * turns pitch and heave into spring-damper loads per axle, which cap traction in the next step.
 * moveBody integrates the body from those loads and then recomputes them. Once a state is
 * finished, later steps do nothing.
 */
#include "sim/drive.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.81;
// For example, 1000 rpm is about 104.7 rad/s.
constexpr double kRadPerRpm = 2.0 * kPi / 60.0;

// Never undefined when lo > hi (a hand-made spec may have idle above redline).
double clampd(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// A spec with a gear count of 0 or above 10 is treated as 1 or 10.
int gearCountOf(const DrivetrainSpec& spec) { return std::clamp(spec.gear_count, 1, 10); }

double ratioOf(const DrivetrainSpec& spec, int gear)
{
    // Gears are 1-based. A gear out of range reads the nearest valid ratio.
    return spec.gear_ratios[static_cast<std::size_t>(std::clamp(gear, 1, gearCountOf(spec)) - 1)];
}

// Wheel rpm per unit ratio at the given road speed.
double wheelRpmFactor(const DrivetrainSpec& spec, double speed)
{
    // At 20 m/s on a 0.3 m wheel this is about 636.6 rpm. Times ratio 2 and final drive 4, that is
    // about 5093 engine rpm.
    return speed * 60.0 / (2.0 * kPi * spec.wheel_radius_m);
}

bool frontDriven(int layout) { return layout == 0 || layout == 2; }
// Anything but front (0) and all-wheel (2) drives the rear, as the default layout does.
bool rearDriven(int layout) { return layout != 0; }

// Moves the body along one contact's constraint direction (lever a) so that
// the contact height changes by `amount`.
void pushBody(DriveState& s, double a, double amount, double iy, double m)
{
    // Kappa is the contact's inverse effective mass. Splitting lambda this way makes a·Δpitch +
    // Δheave equal amount exactly.
    const double kappa = a * a / iy + 1.0 / m;
    const double lambda = amount / kappa;
    s.pitch_rad += a * lambda / iy;
    s.heave_m += lambda / m;
}

void pushRate(DriveState& s, double a, double amount, double iy, double m)
{
    // The same split applied to rates, so the contact's rate a·pitch_rate + heave_rate changes by
    // exactly amount.
    const double kappa = a * a / iy + 1.0 / m;
    const double lambda = amount / kappa;
    s.pitch_rate += a * lambda / iy;
    s.heave_rate += lambda / m;
}

void moveBody(DriveState& s, const DrivetrainSpec& spec, double fx, bool moving, double dt)
{
    const double m = spec.mass_kg;
    const double wb = spec.wheelbase_m;
    const double fws = spec.front_weight_share;
    const double fb = moving ? fx : 0.0;
    // Lever arms from the centre of gravity: the front axle sits (1 − share)·wb ahead, and the
    // rear sits share·wb behind as a negative value.
    const double af = (1.0 - fws) * wb;
    const double ar = -fws * wb;
    // Pitch inertia is taken as 0.26·m·wb².
    const double iy = 0.26 * m * wb * wb;

    // Drive force acting at the CG height pitches the body only while it moves. The axle loads act
    // through their levers.
    const double pitchAcc = (spec.cg_height_m * fb + s.front_load_n * af + s.rear_load_n * ar) / iy;
    const double heaveAcc = (s.front_load_n + s.rear_load_n - m * kGravity) / m;
    // Rates are updated first and positions then use the new rates (semi-implicit Euler).
    s.pitch_rate += pitchAcc * dt;
    s.heave_rate += heaveAcc * dt;
    s.pitch_rad += s.pitch_rate * dt;
    s.heave_m += s.heave_rate * dt;

    const double levers[2] = {af, ar};  // front, then rear
    // The droop stop is skipped only when wheelies are allowed with a tune of zero or less.
    // Allowing wheelies raises the stop by 0.35·(1 − tune) m, so a tune of 0.5 adds 0.175 m.
    if (!(spec.allow_wheelie && spec.wheelie_tune <= 0.0)) {
        const double limit =
            0.85 * spec.droop_limit_m + (spec.allow_wheelie ? 0.35 * (1.0 - spec.wheelie_tune) : 0.0);
        for (const double a : levers) {
            // e is how far that axle has risen past its limit.
            const double e = a * s.pitch_rad + s.heave_m - limit;
            if (e > 0.0) {
                // Only an axle resting on its stop loses its outward speed.
                pushBody(s, a, -e, iy, m);
                const double rate = a * s.pitch_rate + s.heave_rate;
                if (rate > 0.0) pushRate(s, a, -rate, iy, m);
            }
        }
    }
    for (const double a : levers) {
        // A negative c means the axle has compressed past its bump limit, so the body is pushed
        // back to the limit and any further inward rate is removed.
        const double c = a * s.pitch_rad + s.heave_m + spec.bump_limit_m;
        if (c < 0.0) {
            pushBody(s, a, -c, iy, m);
            const double rate = a * s.pitch_rate + s.heave_rate;
            if (rate < 0.0) pushRate(s, a, -rate, iy, m);
        }
    }

    s.wheelie_bar_contact = false;
    if (spec.wheelie_bar) {
        const double a = spec.wheelie_bar_lever_m;
        // The wheelie bar acts as a third contact at its own lever. The contact flag is cleared
        // every call, while wheelie_bar_touched is only ever set.
        const double c = s.pitch_rad * a + s.heave_m + spec.wheelie_bar_clearance_m;
        if (c < 0.0) {
            pushBody(s, a, -c, iy, m);
            const double rate = a * s.pitch_rate + s.heave_rate;
            if (rate < 0.0) pushRate(s, a, -rate, iy, m);
            s.wheelie_bar_contact = true;
            s.wheelie_bar_touched = true;
        }
    }

    // Hard limits of −0.15 .. 0.55 rad of pitch and −0.18 .. 0.4 m of heave. Only the rate driving
    // further past a limit is removed.
    if (s.pitch_rad > 0.55) {
        s.pitch_rad = 0.55;
        s.pitch_rate = std::min(s.pitch_rate, 0.0);
    } else if (s.pitch_rad < -0.15) {
        s.pitch_rad = -0.15;
        s.pitch_rate = std::max(s.pitch_rate, 0.0);
    }
    if (s.heave_m > 0.4) {
        s.heave_m = 0.4;
        s.heave_rate = std::min(s.heave_rate, 0.0);
    } else if (s.heave_m < -0.18) {
        s.heave_m = -0.18;
        s.heave_rate = std::max(s.heave_rate, 0.0);
    }

    // Loads are recomputed from the corrected pose for the next step. max_front_lift_m only grows.
    computeAxleLoads(s, spec);
    s.max_front_lift_m = std::max(s.max_front_lift_m, s.front_lift_m);
}

// Brake force of one axle under a demand, with lock or anti-lock above its cap.
double axleBrakeForce(double demand, double cap, double v, bool abs, bool& absActive, bool& locked,
                      double& slip)
{
    // Demand within the cap passes whole, and at 1 m/s or less the cap is given. Otherwise
    // anti-lock holds 96% of the cap at 0.12 slip, and without it the axle locks at 72%: a 10000 N
    // demand on an 8000 N cap gives 5760 N. Either axle's call can raise absActive.
    if (demand <= cap) return demand;
    if (v <= 1.0) return cap;
    if (abs) {
        absActive = true;
        slip = 0.12;
        return 0.96 * cap;
    }
    locked = true;
    slip = 1.0;
    return 0.72 * cap;
}

} // namespace

void computeAxleLoads(DriveState& s, const DrivetrainSpec& spec)
{
    const double m = spec.mass_kg;
    const double wb = spec.wheelbase_m;
    const double f = spec.front_weight_share;
    const double af = (1.0 - f) * wb;
    const double ar = -f * wb;
    // Omega0 is 1.6 Hz at a stiffness of 1 and scales with the square root of the stiffness.
    const double omega0 = 2.0 * kPi * 1.6 * std::sqrt(std::max(0.0, spec.spring_stiffness));
    const double c = 2.0 * spec.damping_ratio * m;
    const double zf = af * s.pitch_rad + s.heave_m;
    const double zr = ar * s.pitch_rad + s.heave_m;
    const double mg = m * kGravity;

    // Each axle's load is its static share of the weight, minus its share of the spring term
    // m·ω0²·z and of the damper term c·ω0 times its contact rate, clamped to 0 .. 3mg. A
    // compressed axle (negative z) carries more.
    auto load = [&](double share, double z, double a) {
        return clampd(mg * share - share * m * omega0 * omega0 * z -
                          share * c * omega0 * (a * s.pitch_rate + s.heave_rate),
                      0.0, 3.0 * mg);
    };

    bool frontLifted = false;
    bool rearLifted = false;
    // Lift is tracked only when wheelies are allowed. An axle above its droop limit then carries
    // no load.
    if (spec.allow_wheelie) {
        s.front_lift_m = std::max(0.0, zf - spec.droop_limit_m);
        s.rear_lift_m = std::max(0.0, zr - spec.droop_limit_m);
        frontLifted = zf - spec.droop_limit_m > 0.0;
        rearLifted = zr - spec.droop_limit_m > 0.0;
    } else {
        s.front_lift_m = 0.0;
        s.rear_lift_m = 0.0;
    }
    s.front_load_n = frontLifted ? 0.0 : load(f, zf, af);
    s.rear_load_n = rearLifted ? 0.0 : load(1.0 - f, zr, ar);
}

bool shiftGear(DriveState& s, const DrivetrainSpec& spec, int direction)
{
    // Refused while a shift is running, after the finish, in neutral, on the handbrake, or when no
    // direction is given.
    if (s.shift_timer_s > 0.0 || s.finished || s.neutral || s.handbrake || direction == 0) return false;
    const int next = std::clamp(s.gear + (direction > 0 ? 1 : -1), 1, gearCountOf(spec));
    if (next == s.gear) return false;
    // A downshift that would put the engine past redline at the current speed is refused.
    if (direction < 0 &&
        wheelRpmFactor(spec, s.speed_mps) * ratioOf(spec, next) * spec.final_drive > spec.redline_rpm)
        return false;
    s.clutch_slip = false;
    // −1 marks the wheel speed as unset, so a later slip reseeds it from lockUpOmega.
    s.wheel_omega = -1.0;
    s.gear = next;
    s.shift_timer_s = spec.shift_time_s;
    return true;
}

void stepDrive(DriveState& s, const DrivetrainSpec& spec, const DriveInput& in, double dt, double finishDistance)
{
    // 1. Guard.
    if (!(std::isfinite(dt) && dt > 0.0) || s.finished) return;

    const double v = s.speed_mps;
    const double r = spec.wheel_radius_m;
    const double fd = spec.final_drive;
    const double m = spec.mass_kg;
    const double mu = spec.tyre_grip;
    const double ie = spec.engine_inertia;
    const double iw = spec.wheel_inertia;
    const double redline = spec.redline_rpm;
    const double idle = spec.idle_rpm;
    const int layout = spec.drive_layout;
    const int gearCount = gearCountOf(spec);
    const bool slipModel = spec.tyre_slip_model;
    const bool dynamic = spec.dynamic_axle_loads;
    // k uses the speed at the start of the step, and every wheel-rpm figure in this step is
    // derived from it.
    const double k = wheelRpmFactor(spec, v);
    const double mgmu = m * kGravity * mu;

    // 2. Axle loads once.
    if (dynamic && !s.loads_ready) {
        // Loads are computed once before the first traction cap reads them, since a fresh state
        // would otherwise carry no load.
        s.loads_ready = true;
        computeAxleLoads(s, spec);
    }

    // 3. Per-step flags.
    s.tc_active = false;
    s.abs_active = false;
    s.front_locked = false;
    s.rear_locked = in.handbrake;
    s.brake_slip = 0.0;
    s.front_brake_slip = 0.0;
    s.rear_brake_slip = 0.0;

    // 4. Gear range and shift timer.
    s.gear = s.gear < 1 ? 1 : std::min(s.gear, gearCount);
    // The timer never goes below zero, because later checks test it for exactly 0.0.
    s.shift_timer_s = std::max(0.0, s.shift_timer_s - dt);

    // 5. Handbrake and neutral.
    const bool wasHandbrake = s.handbrake;
    const bool wasNeutral = s.neutral;
    const bool wasBurnout = s.burnout;
    s.handbrake = in.handbrake;
    s.neutral = in.neutral;
    const bool hn = in.handbrake || in.neutral;
    const bool bh = in.brake || in.handbrake;

    // 6. Clutch re-engagement after handbrake or neutral.
    if ((wasHandbrake || wasNeutral) && !hn) {
        while (s.gear < gearCount && ratioOf(spec, s.gear) * k * fd > redline) ++s.gear;
        // After the loop above raises the gear until the wheel rpm fits under redline, a
        // shift-length pause follows. Clutch slip starts only for a launch below 8 m/s with the
        // revs above 1.1 × the launch rpm.
        s.shift_timer_s = std::max(spec.shift_time_s, s.shift_timer_s);
        s.clutch_slip = slipModel && !spec.traction_control && in.throttle && !bh && v < 8.0 &&
                        s.rpm > 1.1 * spec.launch_rpm;
        s.wheel_omega = -1.0;
    }

    // 7.
    if (hn || bh || !in.throttle || spec.traction_control) {
        // Any of these conditions ends a clutch-slip episode.
        s.clutch_slip = false;
        s.wheel_omega = -1.0;
    }

    // 8. Burnout: strictly below 3 m/s.
    s.burnout = s.shift_timer_s == 0.0 && v < 3.0 && s.gear == 1 && in.throttle && in.brake && !hn;

    // 9. Releasing the brake out of a burnout launches with wheelspin.
    if (wasBurnout && !s.burnout && !hn && !bh && in.throttle && slipModel && !spec.traction_control) {
        // Releasing the brake while staying on the throttle after a burnout starts a wheelspin
        // launch.
        s.clutch_slip = true;
        s.wheel_omega = -1.0;
    }

    // 10. Two-step.
    s.launch_control_active = in.launch_control && in.throttle && !in.neutral && spec.two_step && !bh && v < 3.0;

    // 11-12. Wheel rpm and the automatic gearbox.
    double wr = ratioOf(spec, s.gear) * k * fd;
    // The automatic box upshifts above upshift_rpm under power. It downshifts when the wheel rpm
    // falls below 2600 under power (1500 otherwise) and the lower gear would stay under 90% of
    // upshift_rpm. Only one shift happens per step.
    if (in.automatic && !hn && !s.burnout && s.shift_timer_s == 0.0) {
        if (in.throttle && !bh && wr > spec.upshift_rpm && s.gear < gearCount) {
            ++s.gear;
            s.clutch_slip = false;
            s.wheel_omega = -1.0;
            s.shift_timer_s = spec.shift_time_s;
        } else if (s.gear >= 2 && wr < (in.throttle && !bh ? 2600.0 : 1500.0) &&
                   ratioOf(spec, s.gear - 1) * k * fd < 0.9 * spec.upshift_rpm) {
            shiftGear(s, spec, -1);
        }
        wr = ratioOf(spec, s.gear) * k * fd;
    }

    // 13. Overall ratio and the slip state.
    const double g = fd * ratioOf(spec, s.gear);
    // Engine inertia reflected through the overall ratio, plus the wheel inertia.
    const double inertiaSum = ie * g * g + iw;
    // Momentum-conserving common wheel speed: (Ie·g·ωe + Iw·v/r) / (Ie·g² + Iw).
    auto lockUpOmega = [&] { return (s.rpm * kRadPerRpm * ie * g + v / r * iw) / inertiaSum; };
    const bool slipping = s.clutch_slip && !s.launch_control_active && s.shift_timer_s == 0.0;
    // Seeded once per slip episode, while the wheel speed is still −1.
    if (slipping && s.wheel_omega < 0.0) s.wheel_omega = lockUpOmega();

    // 14. Engine speed.
    auto engaged = [&](double target) {
        // During a shift with slip, the rpm is only capped at 96% of redline. During a plain shift
        // it slews toward the target at −13000 / +15000 rpm/s. Once engaged, it snaps to the
        // target.
        if (s.clutch_slip && s.shift_timer_s > 0.0)
            s.rpm = std::min(s.rpm, 0.96 * redline);
        else if (s.shift_timer_s > 0.0)
            s.rpm += clampd(target - s.rpm, -13000.0 * dt, 15000.0 * dt);
        else
            s.rpm = target;
    };
    if (hn || s.burnout) {
        // Free revs target 90% of redline in a burnout, 96% in neutral or on the handbrake, and
        // idle off the throttle, slewed at −6500 / +9000 rpm/s. At dt 0.01 they rise by at most 90
        // rpm.
        const double target = in.throttle ? (s.burnout ? 0.90 : 0.96) * redline : idle;
        s.rpm += clampd(target - s.rpm, -6500.0 * dt, 9000.0 * dt);
    } else if (slipping) {
        // With a slipping clutch, the engine follows the spinning wheel through g.
        s.rpm = clampd(s.wheel_omega * g / kRadPerRpm, idle, redline);
    } else if (s.launch_control_active) {
        engaged(4200.0);
    } else {
        // On the throttle the engine never drops below the launch rpm, even at walking speed.
        engaged(std::max(wr, in.throttle && !bh ? spec.launch_rpm : idle));
    }

    // 15. Boost.
    {
        double target = 0.0;
        if (in.throttle && !in.neutral && (!bh || s.burnout || s.launch_control_active) && s.shift_timer_s == 0.0)
            target = boostAt(spec, s.rpm);
        double rate;
        // Boost falls at 8 × max per second and a supercharger rises at 10 × max. A turbo rises at
        // max / spool: 20 psi over 2 s gives 10 psi/s, or 0.1 psi per 0.01 s step.
        if (target <= s.boost_psi)
            rate = 8.0 * spec.max_boost_psi;
        else if (spec.supercharged)
            rate = 10.0 * spec.max_boost_psi;
        else  // a zero spool time means no lag at all
            rate = spec.boost_spool_s > 0.0 ? spec.max_boost_psi / spec.boost_spool_s : HUGE_VAL;
        s.boost_psi += clampd(target - s.boost_psi, -rate * dt, rate * dt);
    }

    // 16. Crank torque.
    const double torque = torqueAt(spec, s.rpm, s.boost_psi);

    // 17. Power gate and nitrous.
    const bool powered = in.throttle && !bh && !s.launch_control_active && s.shift_timer_s == 0.0 && wr < redline &&
                         !in.neutral;
    // The fraction of the step that nitrous remains: 0.004 s left in a 0.01 s step gives 0.4.
    double fNos = 0.0;
    if (in.nitrous && !in.neutral && !s.burnout && in.throttle && !bh && s.shift_timer_s == 0.0 &&
        !s.launch_control_active && v > 2.0 && wr < redline && !(slipping && s.rpm >= 0.995 * redline) &&
        spec.nos_hp > 0.0 && s.nos_left_s > 0.0) {
        s.nos_active = true;
        fNos = std::min(1.0, s.nos_left_s / dt);
        s.nos_left_s = std::max(0.0, s.nos_left_s - dt);
    } else {
        s.nos_active = false;
    }
    // Crank power is torque times rad/s over kWattsPerHp, plus the nitrous horsepower in use.
    s.engine_hp = (powered || s.burnout) ? spec.nos_hp * fNos + torque * s.rpm * kRadPerRpm / kWattsPerHp : 0.0;

    // 18. Traction capacity and the friction circle.
    double fCap;
    // The static case divides the driven share of mgμ by 1 ± h·μ/wb (floored at 0.1) and caps the
    // result at mgμ. With share 0.5, h 0.5, μ 1 and wb 2.5, rear drive gets 0.625 mgμ and front
    // drive 0.417 mgμ.
    if (dynamic)
        fCap = mu * (layout == 0 ? s.front_load_n : layout == 2 ? s.front_load_n + s.rear_load_n : s.rear_load_n);
    else if (layout == 2)
        fCap = mgmu;
    else {
        const double sgn = layout == 0 ? 1.0 : -1.0;
        fCap = std::min(mgmu, spec.driven_static_share * mgmu /
                                  std::max(0.1, 1.0 + sgn * spec.cg_height_m * mu / spec.wheelbase_m));
    }
    double q = 1.0;
    if (slipModel) {
        // Friction circle: lateral use c = |a_lat|/(μg), capped at 1, leaves √(1 − c²) for the
        // longitudinal force, so c = 0.6 leaves 0.8.
        const double c = std::min(1.0, std::abs(s.lateral_accel) / std::max(0.1, mu * kGravity));
        q = std::sqrt(std::max(0.0, 1.0 - c * c));
        fCap *= q;
    }

    // 19. Drive force.
    double fDrive = powered ? torque * g * spec.driveline_efficiency / r : 0.0;
    // Nitrous power becomes force over the wheel surface speed when slipping (road speed
    // otherwise), floored at 10 m/s so low speed cannot make it huge.
    fDrive += fNos * spec.nos_hp * kWattsPerHp * spec.driveline_efficiency /
              std::max(10.0, slipping ? s.wheel_omega * r : v);

    // 20. Wheelspin.
    bool slipPath = slipping;
    auto limiter = [&] {
        // The rev limiter cuts power within 0.5% of redline.
        if (s.rpm >= 0.995 * redline) {
            s.engine_hp = 0.0;
            fDrive = 0.0;
        }
    };
    if (slipping) {
        limiter();
    } else if (slipModel && powered && !spec.traction_control && fDrive > 1.02 * fCap) {
        s.clutch_slip = true;
        s.wheel_omega = lockUpOmega();
        limiter();
        slipPath = true;
    }

    // 21. Traction control.
    if (slipModel && spec.traction_control && powered) {
        // The factor drops at once to allow 98% of the cap and recovers by at most 2 per second. A
        // drive of 10000 N on an 8000 N cap gives 0.784.
        const double f = std::min(1.0, 0.98 * fCap / std::max(1.0, fDrive));
        s.traction_factor = std::min(f, s.traction_factor + 2.0 * dt);
        s.tc_active = s.traction_factor < 0.98;
        fDrive *= s.traction_factor;
        s.engine_hp *= s.traction_factor;
    } else {
        s.traction_factor = 1.0;
    }

    // 22. Net force.
    double fNet = fDrive;
    // Engine braking scales with wr/idle, so it fades toward a standstill.
    if (!hn && !s.burnout && (!in.throttle || bh) && s.shift_timer_s == 0.0)
        fNet -= spec.engine_brake_nm * g / r * (idle > 0.0 ? clampd(wr / idle, 0.0, 1.0) : 1.0);
    if (in.brake) fNet -= m * spec.brake_decel;

    // 23. Retarding capacities.
    const double rearStatic = layout == 0 ? 1.0 - spec.driven_static_share : spec.driven_static_share;
    const double rCap = dynamic ? mu * s.rear_load_n * q
                                : rearStatic * mgmu / (spec.cg_height_m * mu / spec.wheelbase_m + 1.0) * q;
    double sCap;
    if (in.brake) {
        // The retarding cap uses both axles under the brake, the rear alone on the handbrake, and
        // the driven axle when coasting.
        sCap = (dynamic ? (s.front_load_n + s.rear_load_n) * mu : mgmu) * q;
    } else if (in.handbrake) {
        sCap = rCap;
    } else {
        double drivenCap;
        if (slipModel && dynamic)
            drivenCap = mu * (layout == 0 ? s.front_load_n : layout == 2 ? s.front_load_n + s.rear_load_n : s.rear_load_n);
        else if (layout == 2)
            drivenCap = mgmu;
        else {
            // The sign is the reverse of the traction cap's, since slowing down moves load
            // forward: front drive gains and rear drive loses.
            const double sgn = layout == 0 ? -1.0 : 1.0;
            drivenCap = std::min(mgmu, spec.driven_static_share * mgmu /
                                           std::max(0.1, 1.0 + sgn * spec.cg_height_m * mu / spec.wheelbase_m));
        }
        sCap = drivenCap * q;
    }
    // The handbrake alone pulls the full rear cap.
    if (in.handbrake && !in.brake) fNet -= rCap;

    // 24. Slip figure.
    s.wheel_slip = clampd(slipPath ? (s.wheel_omega * r - v) / std::max(v, 2.0)
                                   : (fDrive - fCap) / std::max(fCap, 1.0),
                          0.0, 2.0);

    // 25. Brake lock and anti-lock brakes.
    if (slipModel && in.brake && !s.burnout) {
        // Static axle loads are the weight split by front_weight_share.
        const double nf = dynamic ? s.front_load_n : m * kGravity * spec.front_weight_share;
        const double nr = dynamic ? s.rear_load_n : m * kGravity * (1.0 - spec.front_weight_share);
        const double fb = m * spec.brake_decel;
        const double extra = std::max(0.0, -fNet - fb);
        // Base braking splits 68/32 front to rear. Extra retarding force (engine or handbrake)
        // goes to the driven axle: the front for layout 0, by weight share for layout 2, and the
        // rear otherwise.
        const double share = layout == 0 ? 1.0 : layout == 2 ? spec.front_weight_share : 0.0;
        const double frontForce = axleBrakeForce(0.68 * fb + extra * share, nf * mu * q, v, spec.abs, s.abs_active,
                                                 s.front_locked, s.front_brake_slip);
        const double rearCap = nr * mu * q;
        double rearForce;
        if (in.handbrake) {
            rearForce = 0.72 * rearCap;
            s.rear_locked = true;
            s.rear_brake_slip = 1.0;
        } else {
            rearForce = axleBrakeForce(0.32 * fb + extra * (1.0 - share), rearCap, v, spec.abs, s.abs_active,
                                       s.rear_locked, s.rear_brake_slip);
        }
        // Under the slip model, the net force becomes the sum of what both axles can actually
        // deliver.
        fNet = -(frontForce + rearForce);
        s.brake_slip = std::max(s.front_brake_slip, s.rear_brake_slip);
    }

    // 26. Spinning tyres grip less.
    if (!spec.traction_control && slipModel && powered && s.wheel_slip > 0.03)
        fCap *= 0.78 + 0.22 / (1.0 + 4.0 * s.wheel_slip * s.wheel_slip);

    // 27. Burnout slip shows the rev fraction.
    if (s.burnout)
        s.wheel_slip = redline > idle ? 2.0 * clampd((s.rpm - idle) / (redline - idle), 0.0, 1.0) : 0.0;

    // 28. Longitudinal tyre force.
    double fx;
    double spun = 0.0;
    if (slipPath) {
        const double ieff = inertiaSum;
        // At least 960 substeps per second (16 at dt 1/60), more when a stiff tyre against a light
        // wheel demands it, up to kMaxSlipSubsteps.
        const double wanted = std::max(960.0, 2.0 * r * r * fCap / (0.1 * ieff * std::max(v, 2.0))) * dt;
        const int n = static_cast<int>(clampd(std::ceil(wanted), 1.0, static_cast<double>(kMaxSlipSubsteps)));
        const double h = dt / n;
        // The wheel speed that puts the engine at redline through g.
        const double omegaMax = 2.0 * kPi * redline / (60.0 * g);
        double omega = s.wheel_omega;
        double u = v;
        double impulse = 0.0;
        for (int i = 0; i < n; ++i) {
            // The tyre force grows with slip and saturates at 10%: a wheel surface speed of 22 m/s
            // at 20 m/s gives the full cap.
            const double sigma = clampd((omega * r - u) / std::max(u, 2.0) / 0.1, 0.0, 1.0);
            const double ft = sigma * fCap;
            // Net drive spins the wheel up and the tyre force slows it, clamped between stopped
            // and redline.
            const double next = clampd(omega + (fNet - ft) * r / ieff * h, 0.0, omegaMax);
            impulse += ft * h;
            spun += (omega + next) / 2.0 * r * h;
            // The car's speed advances inside the loop, so slip shrinks as the car catches up.
            u += ft / m * h;
            omega = next;
        }
        s.wheel_omega = omega;
        if (s.wheel_slip > 0.1) s.wheelspin_time_s += dt;
        // The average tyre force over the step.
        fx = impulse / dt;
        // Within 3% plus 0.2 m/s of road speed, the tyre regrips and the slip episode ends.
        if (omega * r <= 1.03 * v + 0.2) {
            s.clutch_slip = false;
            s.wheel_omega = -1.0;
        }
    } else {
        // Without slip, the net force is bounded by the traction cap forward and the retarding cap
        // backward.
        fx = clampd(fNet, -sCap, fCap);
    }

    // 29. Resistance and speed.
    const double rz = std::max(0.0, s.lateral_drag_n) + spec.drag_area_m2 * 0.6125 * v * v +
                      m * 9.81 * spec.rolling_resistance;
    // Speed never goes negative. 0.6125 is half of the sea-level air density, 1.225 kg/m³.
    const double vNext = std::max(0.0, v + (fx - rz) / m * dt);
    s.speed_mps = vNext;

    // 30. Distance, stopping within the step when the car comes to rest.
    const double d0 = s.distance_m;
    // If the car stops within the step, distance counts only the time to stop, v·m / (rz − fx).
    // For example, 0.5 m/s, 1000 kg and 1000 N give 0.5 s, capped at dt.
    const double t = (v > 0.0 && vNext == 0.0) ? std::min(dt, v * m / std::max(1.0, rz - fx)) : dt;
    const double ds = (v + vNext) / 2.0 * t;
    s.distance_m += ds;

    // 31. Wheel rotation.
    double w;
    // During a burnout the wheel turns with the engine through g, never less than the road
    // distance.
    if (s.burnout)
        w = std::max(s.rpm * kRadPerRpm * r / g * dt, ds);
    else if (slipModel && powered)
        w = (s.wheel_slip + 1.0) * ds;
    else
        w = ds;
    if (slipPath) {
        w = std::max(spun, ds);
        s.wheelspin_distance_m += std::max(0.0, w - ds);
    }
    // Driven wheels turn their powered travel, other wheels lose the brake-slip fraction, and
    // locked wheels do not turn at all.
    const double drivenTravel = (s.burnout || powered) ? w : (1.0 - s.brake_slip) * ds;
    if (!s.front_locked) {
        double u = (1.0 - s.front_brake_slip) * ds;
        // In gear, a driven wheel takes the larger of the powered travel and its rolling travel.
        if (frontDriven(layout) && !in.neutral) u = std::max(drivenTravel, u);
        s.front_wheel_travel_m += u;
    }
    if (!s.rear_locked) {
        double u = (1.0 - s.rear_brake_slip) * ds;
        if (rearDriven(layout) && !in.neutral) u = std::max(drivenTravel, u);
        s.rear_wheel_travel_m += u;
    }

    // 32. Body.
    if (dynamic) moveBody(s, spec, fx, v != 0.0 || vNext != 0.0, dt);

    // 33. Time and the finish line.
    s.time_s += dt;
    // The finish time is interpolated within the step: starting at 395 m, reaching 405 m with the
    // line at 400 m gives a fraction of 0.5.
    if (finishDistance > 0.0 && s.distance_m >= finishDistance) {
        // A state already past the line (no distance covered) finishes at the step's start.
        const double covered = s.distance_m - d0;
        const double fraction = covered > 0.0 ? clampd((finishDistance - d0) / covered, 0.0, 1.0) : 0.0;
        s.finish_time_s = (s.time_s - dt) + fraction * dt;
        s.distance_m = finishDistance;
        s.finished = true;
    }
}

} // namespace korvane
