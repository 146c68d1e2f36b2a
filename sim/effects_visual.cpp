#include "sim/effects_visual.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double kUnitsPerMetre = 48.0;
constexpr double kPlayerX = 360.0;
constexpr double kSparkGravity = 900.0;  // units/s², heavier than the list's sparks: these bounce
constexpr int kMaxPuffsPerFrame = 4;    // a long frame does not flood the cloud

double clampd(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

double uniform(VisualEffects& fx)
{
    fx.rng = 1664525u * fx.rng + 1013904223u;
    return static_cast<double>(fx.rng >> 8) / 16777216.0;
}

bool drivenWheel(int layout, int wheel) { return layout == 2 || (wheel == 0 ? layout == 1 : layout == 0); }

SkidMark* openMark(VisualEffects& fx, int wheel)
{
    for (std::size_t i = fx.marks.size(); i-- > 0;)
        if (fx.marks[i].wheel == wheel) return &fx.marks[i];
    return nullptr;
}

void emitPuff(VisualEffects& fx, double x, double y, double intensity, bool burnout, SmokeColour colour)
{
    const double i = clampd(intensity, 0.0, 1.4);
    CloudPuff p;
    p.x = x + 6.0 * (uniform(fx) - 0.5);
    p.y = y - 3.0 * uniform(fx);
    // Few, large and spreading: a cloud of overlapping billows costs its
    // overlap in fill, so each puff travels to its own part of the cloud.
    p.radius_start = 5.0 + 4.0 * uniform(fx) * (0.5 + 0.5 * i);
    p.radius_end = p.radius_start + (14.0 + 42.0 * i) * (0.7 + 0.6 * uniform(fx));
    p.lifetime_s = (1.6 + 1.6 * uniform(fx)) * (0.8 + 0.25 * i);
    // Thrown back off the tread, a few rolling forward round the wheel.
    const double back = uniform(fx);
    p.vx = back < 0.15 ? 20.0 + 60.0 * uniform(fx) : -(50.0 + 110.0 * uniform(fx)) - 40.0 * i;
    p.vy = -(14.0 + 36.0 * uniform(fx)) * (0.8 + 0.3 * i);
    p.density = clampd(0.3 + 0.35 * i, 0.3, 0.75);
    // A burnout buries the car in its own smoke: half the cloud in front.
    p.front_layer = burnout && uniform(fx) > 0.45;
    p.variant = uniform(fx) < 0.5 ? 0 : 1;
    p.colour = colour;
    fx.puffs.push(p);
}

} // namespace

double smokeIntensity(const DriveState& s, const DriveInput& input)
{
    if (!input.throttle || input.neutral || !(s.wheel_slip > 0.05)) return 0.0;
    const double k = clampd(s.wheel_slip * 0.5, 0.0, 1.0);
    const double power = clampd(s.engine_hp / 550.0, 0.3, 2.0);
    return k * (0.45 + 0.55 * power);
}

double puffRadius(const CloudPuff& p)
{
    const double t = clampd(p.age_s / std::max(p.lifetime_s, 1e-6), 0.0, 1.0);
    // Fast at first, then slowly: a puff billows out and hangs.
    const double grow = 1.0 - (1.0 - t) * (1.0 - t);
    return p.radius_start + (p.radius_end - p.radius_start) * grow;
}

double puffOpacity(const CloudPuff& p)
{
    const double t = clampd(p.age_s / std::max(p.lifetime_s, 1e-6), 0.0, 1.0);
    const double fadeIn = clampd(p.age_s / 0.08, 0.0, 1.0);
    return p.density * fadeIn * (1.0 - t * t);  // hangs, then thins away
}

void updateVisualEffects(VisualEffects& fx, const DriveState& s, const DrivetrainSpec& spec, const DriveInput& input,
                         const EffectAnchors& a, double collisionCooldown, double dt)
{
    if (!(dt > 0.0)) return;
    const double moved = s.distance_m - fx.last_distance_m;
    fx.last_distance_m = s.distance_m;
    const double scroll = kUnitsPerMetre * moved;

    // Motion: the cloud slows in the air and rises; everything drifts back
    // with the road.
    const double drag = std::exp(-0.8 * dt);
    for (CloudPuff& p : fx.puffs) {
        p.age_s += dt;
        p.x += p.vx * dt - scroll;
        p.y += p.vy * dt;
        p.vx *= drag;
        p.vy *= drag;
    }
    fx.puffs.compact([](const CloudPuff& p) { return p.age_s < p.lifetime_s && p.x > -600.0 && p.y > -300.0; });
    for (SparkTrail& k : fx.sparks) {
        k.age_s += dt;
        k.vy += kSparkGravity * dt;
        k.x += k.vx * dt - scroll;
        k.y += k.vy * dt;
        if (k.y > k.ground_y) {
            k.y = k.ground_y;
            k.vy = -0.38 * std::abs(k.vy);
            k.vx *= 0.6;
        }
    }
    fx.sparks.compact([](const SparkTrail& k) { return k.age_s < k.lifetime_s && k.x > -600.0; });

    // Smoke at the wheels: the driven ones while they spin, a locked one
    // while it skids at speed.
    const double spin = smokeIntensity(s, input);
    const int layout = spec.drive_layout;
    const SmokeColour colour = tyreSmokeColour(a.tyre_index);
    struct Wheel {
        double x, bottom, lift;
        bool locked;
    };
    const Wheel wheels[2] = {
        {a.rear_x, a.rear_bottom_y < 0 ? a.ground_y : a.rear_bottom_y, s.rear_lift_m, s.rear_locked},
        {a.front_x, a.front_bottom_y < 0 ? a.ground_y : a.front_bottom_y, s.front_lift_m, s.front_locked},
    };
    double intensity[2] = {0.0, 0.0};
    for (int w = 0; w < 2; ++w) {
        if (wheels[w].lift >= 0.005) continue;
        if (drivenWheel(layout, w)) intensity[w] = spin;
        if (wheels[w].locked && s.speed_mps > 6.0)
            intensity[w] = std::max(intensity[w], 0.3 + 0.4 * clampd(s.speed_mps / 40.0, 0.0, 1.0));
    }
    const double strongest = std::max(intensity[0], intensity[1]);
    fx.puff_timer_s -= dt;
    if (strongest > 0.04) {
        const double interval = 1.0 / (5.0 + 7.0 * std::min(strongest, 1.4));
        for (int n = 0; fx.puff_timer_s <= 0.0 && n < kMaxPuffsPerFrame; ++n) {
            for (int w = 0; w < 2; ++w)
                if (intensity[w] > 0.04) emitPuff(fx, wheels[w].x, wheels[w].bottom, intensity[w], s.burnout, colour);
            fx.puff_timer_s += interval;
        }
    }
    fx.puff_timer_s = std::max(fx.puff_timer_s, 0.0);

    // Rubber on the road under a spinning or locked tyre.
    for (int w = 0; w < 2; ++w) {
        const bool spinning = drivenWheel(layout, w) && spin > 0.12;
        const bool locked = wheels[w].locked && s.speed_mps > 0.5;
        const bool lay = wheels[w].lift < 0.005 && (spinning || locked);
        SkidMark* open = openMark(fx, w);
        if (!lay) {
            if (open) open->wheel = -1;
            continue;
        }
        const double roadX = s.distance_m + (wheels[w].x - kPlayerX) / kUnitsPerMetre;
        const double y = wheels[w].bottom;
        if (open && std::abs(open->y - y) < 1.5) {
            open->start_m = std::min(open->start_m, roadX);
            open->end_m = std::max(open->end_m, roadX);
            open->darkness = std::min(1.0, open->darkness + dt * (spinning ? 0.5 * spin : 0.3));
        } else {
            if (open) open->wheel = -1;
            SkidMark m;
            m.start_m = m.end_m = roadX;
            m.y = y;
            m.darkness = spinning ? 0.3 + 0.25 * std::min(spin, 1.0) : 0.45;
            m.wheel = std::int8_t(w);
            fx.marks.push(m);
        }
    }
    const double behind = s.distance_m - kSkidMarkKeepBehindM;
    fx.marks.compact([behind](const SkidMark& m) { return std::max(m.start_m, m.end_m) >= behind; });

    // Sparks off a collision, as the effects list sees it.
    if (collisionCooldown > fx.last_cooldown_s + 0.5) {
        for (int i = 0; i < kSparkTrailsPerHit; ++i) {
            SparkTrail k;
            k.x = a.front_x + 35.0 + 10.0 * (uniform(fx) - 0.5);
            k.y = a.ground_y - 10.0 - 8.0 * uniform(fx);
            k.vx = -(100.0 + 300.0 * uniform(fx));
            k.vy = -(80.0 + 260.0 * uniform(fx));
            k.lifetime_s = 0.35 + 0.5 * uniform(fx);
            k.ground_y = a.ground_y;
            k.length = 6.0 + 4.0 * uniform(fx);
            fx.sparks.push(k);
        }
    }
    fx.last_cooldown_s = collisionCooldown;
}

} // namespace korvane
