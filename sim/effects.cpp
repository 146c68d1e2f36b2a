/*
 * Advances the cosmetic particle list by one frame. The list is moved, culled and then refilled,
 * in that order. Tyre smoke, nitrous and launch flames are each paced by their own countdown
 * timer, and gear-change pops and collision sparks fire on a change from the previous frame. That
 * previous gear, cooldown and distance are kept in EffectsState, so updateEffects must be called
 * once per frame with the same state object.
 */
#include "sim/effects.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Indexed by tyre index minus 9 in tyreSmokeColour.
constexpr std::array<SmokeColour, 8> kBurnSlickColours{{
    {75, 230, 85},    // 9 green
    {60, 225, 205},   // 10 turquoise
    {180, 95, 235},   // 11 violet
    {255, 105, 195},  // 12 pink
    {255, 75, 75},    // 13 red
    {255, 155, 60},   // 14 orange
    {245, 230, 65},   // 15 yellow
    {85, 145, 255},   // 16 blue
}};

// One linear congruential step; unsigned arithmetic wraps it modulo 2^32.
constexpr std::uint32_t nextRandom(std::uint32_t x) { return 1664525u * x + 1013904223u; }

// Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1).
double uniform(std::uint32_t x) { return static_cast<double>(x >> 8) / 16777216.0; }

// Draws count uniforms from the generator and stores its last state back.
template <std::size_t N>
std::array<double, N> draw(EffectsState& e)
{
    std::array<double, N> u{};
    for (double& value : u) {
        e.rng = nextRandom(e.rng);
        value = uniform(e.rng);
    }
    return u;
}

// Clamps to [lo, hi] with the max applied first, so lo wins if lo > hi.
double clampd(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// A negative count gives no outlets, and a count above the anchor array is capped at its size.
int outletCount(const EffectAnchors& anchors) { return std::clamp(anchors.outlet_count, 0, kMaxExhaustOutlets); }

// One flame per outlet, while the list has room.
void flameBurst(EffectsState& e, const EffectAnchors& anchors, ParticleKind kind, double lifetime)
{
    for (int i = 0; i < outletCount(anchors); ++i) {
        const OutletAnchor& o = anchors.outlets[static_cast<std::size_t>(i)];
        Particle p;
        p.kind = kind;
        p.x = o.x;
        p.y = o.y;
        p.dir_x = o.dir_x;
        p.dir_y = o.dir_y;
        p.outlet = i;
        p.lifetime_s = lifetime;
        p.size = anchors.scale;
        // Stops at the first refused append, so at the limit later outlets get no flame.
        if (!e.particles.append(p)) break;
    }
}

} // namespace

SmokeColour tyreSmokeColour(int tyreIndex)
{
    // Tyre indices 9..16 map to table entries 0..7; any other index, negative included, gives
    // white.
    if (tyreIndex >= 9 && tyreIndex <= 16) return kBurnSlickColours[static_cast<std::size_t>(tyreIndex - 9)];
    return kWhiteSmoke;
}

Particle* emitParticle(EffectsState& e, ParticleKind kind, double x, double y, SmokeColour colour)
{
    // Returning before draw leaves e.rng unchanged when nothing can be added.
    if (e.particles.full()) return nullptr;
    Particle p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.colour = colour;
    switch (kind) {
    case ParticleKind::WheelspinSmoke:
    case ParticleKind::SkidSmoke: {
        // vx spans [-20, 20), vy spans [-60, -30), which is upward since y grows down, lifetime
        // spans 0.6..1.2 s and size 0.5..1.1.
        const auto u = draw<4>(e);
        p.vx = 40.0 * u[0] - 20.0;
        p.vy = -(30.0 * u[1] + 30.0);
        p.lifetime_s = 0.6 + 0.6 * u[2];
        p.size = 0.5 + 0.6 * u[3];
        break;
    }
    case ParticleKind::NitrousFlame:
        p.lifetime_s = 0.1;
        break;
    case ParticleKind::Spark: {
        const auto u = draw<3>(e);
        // Sparks fly backwards at 80..260 units/s, with vy from -130 to 50, before gravity.
        p.vx = -(180.0 * u[0] + 80.0);
        p.vy = 180.0 * u[1] - 130.0;
        p.lifetime_s = 0.15 + 0.3 * u[2];
        break;
    }
    case ParticleKind::ExhaustFlame:
        break;
    }
    return e.particles.append(p);
}

void updateEffects(EffectsState& e, const DriveState& state, const DrivetrainSpec& spec, const DriveInput& input,
                   const EffectAnchors& anchors, double collisionCooldown, double dt, bool exhaustFitted)
{
    // Written as a negation so a NaN dt is also rejected.
    if (!(dt > 0.0)) return;

    // 1-2. Motion: flames follow their outlet, the rest drifts as the road scrolls past.
    const double moved = state.distance_m - e.last_distance_m;
    e.last_distance_m = state.distance_m;
    const int outlets = outletCount(anchors);
    for (Particle& p : e.particles) {
        p.age_s += dt;
        if (p.kind == ParticleKind::ExhaustFlame || p.kind == ParticleKind::NitrousFlame) {
            // An outlet past the current count snaps to the last outlet, and zero outlets snap to
            // outlet 0, so the array index stays in range.
            const int index = std::clamp(std::min(p.outlet, std::max(outlets, 1) - 1), 0, kMaxExhaustOutlets - 1);
            const OutletAnchor& o = anchors.outlets[static_cast<std::size_t>(index)];
            p.x = o.x;
            p.y = o.y;
            p.dir_x = o.dir_x;
            p.dir_y = o.dir_y;
        } else {
            p.x += p.vx * dt - 48.0 * moved;
            p.y += p.vy * dt;
            // Positive because y points down: sparks fall.
            if (p.kind == ParticleKind::Spark) p.vy += 350.0 * dt;
        }
    }

    // 3. Expiry and leaving the area.
    e.particles.compact([](const Particle& p) {
        // Kept only while younger than their lifetime and inside the area.
        return !(p.age_s >= p.lifetime_s || p.x < -120.0 || p.y < -120.0 || p.y > 820.0);
    });

    // 4. Timers.
    e.smoke_timer_s -= dt;
    e.nos_timer_s -= dt;
    e.launch_timer_s -= dt;

    // 5. Tyre smoke at the driven axle while spinning, at the locked axle while skidding.
    const double k = clampd(state.wheel_slip * 0.5, 0.0, 1.0);
    const int layout = spec.drive_layout;
    const bool fast = state.speed_mps > 18.0;
    const bool spin = input.throttle && !input.neutral && state.wheel_slip > 0.05;
    // Without the tyre slip model, any braking above 18 m/s counts as a skid.
    const bool frontSkid = input.brake && fast && (!spec.tyre_slip_model || state.front_locked);
    const bool rearSkid = fast && (input.handbrake || (input.brake && (!spec.tyre_slip_model || state.rear_locked)));
    if (e.smoke_timer_s <= 0.0 && (spin || frontSkid || rearSkid)) {
        const SmokeColour colour = tyreSmokeColour(anchors.tyre_index);
        auto shape = [&](Particle* p) {
            if (!p) return;
            if (state.burnout) {
                p->size *= 2.0;
                p->vy *= 1.3;
                p->front_layer = true;
            } else if (p->kind == ParticleKind::WheelspinSmoke && spin) {
                p->size *= 0.8 + 0.7 * k;
            }
        };
        // A lifted wheel makes no smoke. Spin smoke comes from the rear unless the layout is 0.
        if (state.rear_lift_m < 0.005 && (rearSkid || (spin && layout != 0))) {
            // A negative wheel bottom falls back to the resting ground line.
            const double y = anchors.rear_bottom_y < 0.0 ? anchors.ground_y : anchors.rear_bottom_y;
            shape(emitParticle(e, rearSkid ? ParticleKind::SkidSmoke : ParticleKind::WheelspinSmoke, anchors.rear_x,
                               y, colour));
        }
        if (state.front_lift_m < 0.005 && (frontSkid || (spin && layout != 1))) {
            const double y = anchors.front_bottom_y < 0.0 ? anchors.ground_y : anchors.front_bottom_y;
            shape(emitParticle(e, frontSkid ? ParticleKind::SkidSmoke : ParticleKind::WheelspinSmoke, anchors.front_x,
                               y, colour));
        }
        // Reset rather than accumulated, so each source fires at most once per frame. With spin at
        // k = 0.5 the interval is 0.06 - 0.02 = 0.04 s.
        e.smoke_timer_s = state.burnout ? 0.025 : spin ? 0.06 - 0.04 * k : 0.045;
    }

    // 6. Nitrous flames.
    if (state.nos_active && e.nos_timer_s <= 0.0) {
        flameBurst(e, anchors, ParticleKind::NitrousFlame, 0.1);
        e.nos_timer_s = 0.04;
    }

    // 7. Launch-limiter flames.
    if (state.launch_control_active && e.launch_timer_s <= 0.0) {
        flameBurst(e, anchors, ParticleKind::ExhaustFlame, 0.18);
        e.launch_timer_s = 0.1;
    }

    // 8. A gear change under throttle pops through a loud exhaust or under boost.
    if (state.gear != e.last_gear && input.throttle && (exhaustFitted || state.boost_psi > 2.0) && outlets > 0)
        flameBurst(e, anchors, ParticleKind::ExhaustFlame, 0.18);

    // 9. Sparks once, when a collision has just set the cooldown.
    if (collisionCooldown > e.last_cooldown_s + 0.5)
        for (int i = 0; i < 14; ++i)
            emitParticle(e, ParticleKind::Spark, anchors.front_x + 35.0, anchors.ground_y - 10.0, kWhiteSmoke);

    // 10.
    e.last_cooldown_s = collisionCooldown;
    e.last_gear = state.gear;
}

} // namespace korvane
