/*
 * Tests the particle effects layer. `emitParticle` adds one particle and draws its random values
 * from the `EffectsState` generator. `updateEffects` moves and expires existing particles, then
 * emits tyre smoke, flames and sparks from the drive state, drive layout, input, screen anchors, a
 * cooldown value and an exhaust flag. `lcg` and `uniform` mirror the generator so tests can
 * predict exact draws, and the particle list is bounded by `kMaxParticles`.
 */
#include "sim/effects.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvane {
namespace {

// One frame at 60 frames per second.
constexpr double kFrame = 1.0 / 60.0;

// The same step as the state's generator, wrapping modulo 2³² through unsigned arithmetic.
std::uint32_t lcg(std::uint32_t x) { return 1664525u * x + 1013904223u; }
// Keeps the top 24 bits and divides by 2²⁴, giving values in [0, 1).
double uniform(std::uint32_t x) { return static_cast<double>(x >> 8) / 16777216.0; }

// Rear wheel at x 400, front wheel at x 520 and ground at y 400. Outlets are spaced 10 px apart
// leftwards from x 380 and all point in −x.
EffectAnchors anchorsWith(int outlets)
{
    EffectAnchors a;
    a.rear_x = 400.0;
    a.front_x = 520.0;
    a.ground_y = 400.0;
    a.rear_bottom_y = 400.0;
    a.front_bottom_y = 401.0;
    a.outlet_count = outlets;
    for (int i = 0; i < outlets; ++i) a.outlets[static_cast<std::size_t>(i)] = {380.0 - 10.0 * i, 380.0, -1.0, 0.0};
    return a;
}

DrivetrainSpec layoutCar(int layout)
{
    DrivetrainSpec spec;
    spec.drive_layout = layout;
    spec.tyre_slip_model = true;
    return spec;
}

// Wheelspin at low speed, throttle held.
DriveState spinning()
{
    DriveState s;
    s.speed_mps = 5.0;
    s.wheel_slip = 1.0;
    return s;
}

DriveInput throttle()
{
    DriveInput in;
    in.throttle = true;
    return in;
}

int countKind(const EffectsState& e, ParticleKind kind)
{
    int n = 0;
    for (const Particle& p : e.particles) n += p.kind == kind;
    return n;
}

// Tyre indices 9 to 16 select coloured smoke; every other index, including negatives, gives white.
TEST(TyreSmoke, BurnSlickColours)
{
    const struct {
        int index;
        SmokeColour colour;
    } cases[] = {{9, {75, 230, 85}},   {10, {60, 225, 205}}, {11, {180, 95, 235}}, {12, {255, 105, 195}},
                 {13, {255, 75, 75}},  {14, {255, 155, 60}}, {15, {245, 230, 65}}, {16, {85, 145, 255}},
                 {0, kWhiteSmoke},     {8, kWhiteSmoke},     {17, kWhiteSmoke},    {-1, kWhiteSmoke}};
    for (const auto& c : cases) EXPECT_EQ(tyreSmokeColour(c.index), c.colour) << c.index;
}

TEST(EmitParticle, SmokeDrawsFourNumbersSparksThree)
{
    EffectsState e;
    // Predicts the next four generator states before the call, so the draws can be matched in
    // order.
    const std::uint32_t s1 = lcg(e.rng), s2 = lcg(s1), s3 = lcg(s2), s4 = lcg(s3);
    const Particle* smoke = emitParticle(e, ParticleKind::SkidSmoke, 10.0, 20.0, {1, 2, 3});
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(e.rng, s4);
    // Skid smoke gets vx in [-20, 20), vy in [-60, -30) (upwards on screen), then a lifetime and a
    // size.
    EXPECT_DOUBLE_EQ(smoke->vx, 40.0 * uniform(s1) - 20.0);
    EXPECT_DOUBLE_EQ(smoke->vy, -(30.0 * uniform(s2) + 30.0));
    EXPECT_DOUBLE_EQ(smoke->lifetime_s, 0.6 + 0.6 * uniform(s3));
    EXPECT_DOUBLE_EQ(smoke->size, 0.5 + 0.6 * uniform(s4));
    EXPECT_EQ(smoke->colour, (SmokeColour{1, 2, 3}));
    EXPECT_EQ(smoke->x, 10.0);
    EXPECT_FALSE(smoke->front_layer);

    // A spark uses three draws: vx in [-260, -80) and vy in [-130, 50).
    const std::uint32_t t1 = lcg(e.rng), t2 = lcg(t1), t3 = lcg(t2);
    const Particle* spark = emitParticle(e, ParticleKind::Spark, 0.0, 0.0, kWhiteSmoke);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(e.rng, t3);
    EXPECT_DOUBLE_EQ(spark->vx, -(180.0 * uniform(t1) + 80.0));
    EXPECT_DOUBLE_EQ(spark->vy, 180.0 * uniform(t2) - 130.0);
    EXPECT_DOUBLE_EQ(spark->lifetime_s, 0.15 + 0.3 * uniform(t3));

    // A nitrous flame draws nothing, so the generator is unchanged and its lifetime and direction
    // are fixed.
    const Particle* nitrous = emitParticle(e, ParticleKind::NitrousFlame, 0.0, 0.0, kWhiteSmoke);
    EXPECT_EQ(e.rng, t3);
    EXPECT_EQ(nitrous->lifetime_s, 0.1);
    EXPECT_EQ(nitrous->dir_x, -1.0);
}

// Once the list is full the emit returns null and leaves the generator alone, so later draws are
// not shifted.
TEST(EmitParticle, DroppedAtTheLimitWithoutTouchingTheGenerator)
{
    EffectsState e;
    for (std::size_t i = 0; i < kMaxParticles; ++i)
        ASSERT_NE(emitParticle(e, ParticleKind::Spark, 0.0, 0.0, kWhiteSmoke), nullptr);
    const std::uint32_t rng = e.rng;
    EXPECT_EQ(emitParticle(e, ParticleKind::WheelspinSmoke, 0.0, 0.0, kWhiteSmoke), nullptr);
    EXPECT_EQ(e.particles.size(), kMaxParticles);
    EXPECT_EQ(e.rng, rng);
}

// Drive layout and the number of smoke particles expected at the rear and front wheels.
struct LayoutCase {
    int layout;
    int rear;
    int front;
};

class SmokeByLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SmokeByLayout, WheelspinSmokesAtTheDrivenWheels)
{
    EffectsState e;
    const EffectAnchors a = anchorsWith(0);
    // No outlets, zero cooldown and no exhaust, so only tyre smoke can appear.
    updateEffects(e, spinning(), layoutCar(GetParam().layout), throttle(), a, 0.0, kFrame, false);
    int rear = 0, front = 0;
    for (const Particle& p : e.particles) {
        EXPECT_EQ(p.kind, ParticleKind::WheelspinSmoke);
        // Particles are attributed to a wheel by an exact match with its anchor x.
        rear += p.x == a.rear_x;
        front += p.x == a.front_x;
    }
    EXPECT_EQ(rear, GetParam().rear);
    EXPECT_EQ(front, GetParam().front);
    // Slip 1 (k = 0.5): the timer follows the slip.
    EXPECT_DOUBLE_EQ(e.smoke_timer_s, 0.06 - 0.04 * 0.5);
}

// Layout 0 smokes the front only, layout 1 the rear only, and layout 2 both.
INSTANTIATE_TEST_SUITE_P(Layouts, SmokeByLayout,
                         ::testing::Values(LayoutCase{0, 0, 1}, LayoutCase{1, 1, 0}, LayoutCase{2, 1, 1}));

TEST(TyreSmoke, LiftedDrivenWheelsMakeNoSmokeButRearmTheTimer)
{
    EffectsState e;
    DriveState s = spinning();
    s.rear_lift_m = 0.005;
    // A 5 mm lift of the driven rear wheels suppresses their smoke but still sets the timer.
    updateEffects(e, s, layoutCar(1), throttle(), anchorsWith(0), 0.0, kFrame, false);
    EXPECT_TRUE(e.particles.empty());
    EXPECT_GT(e.smoke_timer_s, 0.0);
}

TEST(TyreSmoke, HandbrakeSkidOnlyAbove18MetresPerSecondEvery45ms)
{
    DriveInput in;
    in.handbrake = true;
    for (double speed : {18.0, 18.5}) {
        EffectsState e;
        DriveState s;
        s.speed_mps = speed;
        s.rear_locked = true;
        int emissions = 0;
        for (int frame = 0; frame < 60; ++frame) {  // one second at 60 frames per second
            const std::size_t before = e.particles.size();
            updateEffects(e, s, layoutCar(1), in, anchorsWith(0), 0.0, kFrame, false);
            emissions += e.particles.size() > before;
        }
        // Exactly 18 m/s emits nothing, so the speed limit is a strict greater-than.
        if (speed <= 18.0) {
            EXPECT_EQ(emissions, 0);
        } else {
            EXPECT_EQ(countKind(e, ParticleKind::WheelspinSmoke), 0);
            EXPECT_GT(countKind(e, ParticleKind::SkidSmoke), 0);
            // A 45 ms timer polled every 16.7 ms fires every third frame.
            EXPECT_EQ(emissions, 20);
        }
    }
}

TEST(TyreSmoke, BurnoutSmokeIsDrawnOverTheCarInTheTyreColour)
{
    EffectsState e;
    DriveState s = spinning();
    s.speed_mps = 0.0;
    s.burnout = true;
    EffectAnchors a = anchorsWith(0);
    a.tyre_index = 9;
    // In a burnout, smoke is drawn on the front layer in the colour for tyre index 9, at least
    // size 1.0, and the timer is set to 0.025.
    updateEffects(e, s, layoutCar(1), throttle(), a, 0.0, kFrame, false);
    ASSERT_EQ(e.particles.size(), 1u);
    EXPECT_TRUE(e.particles[0].front_layer);
    EXPECT_EQ(e.particles[0].colour, (SmokeColour{75, 230, 85}));
    EXPECT_GE(e.particles[0].size, 2.0 * 0.5);
    EXPECT_EQ(e.smoke_timer_s, 0.025);

    EffectsState plain;
    // Ordinary wheelspin on a plain tyre gives white smoke behind the car.
    a.tyre_index = 3;
    updateEffects(plain, spinning(), layoutCar(1), throttle(), a, 0.0, kFrame, false);
    ASSERT_EQ(plain.particles.size(), 1u);
    EXPECT_FALSE(plain.particles[0].front_layer);
    EXPECT_EQ(plain.particles[0].colour, kWhiteSmoke);
}

struct FlameCase {
    int outlets;
    int expected;
};

class NitrousFlames : public ::testing::TestWithParam<FlameCase> {};

TEST_P(NitrousFlames, OnePerOutlet)
{
    EffectsState e;
    DriveState s;
    s.speed_mps = 30.0;
    s.nos_active = true;
    // At 30 m/s with no slip, only nitrous flames appear; each is size 1.25 and the timer is set
    // to 0.04.
    updateEffects(e, s, layoutCar(1), throttle(), anchorsWith(GetParam().outlets), 0.0, kFrame, false);
    EXPECT_EQ(countKind(e, ParticleKind::NitrousFlame), GetParam().expected);
    EXPECT_EQ(e.nos_timer_s, 0.04);
    for (const Particle& p : e.particles) EXPECT_EQ(p.size, 1.25);
}

INSTANTIATE_TEST_SUITE_P(Outlets, NitrousFlames,
                         ::testing::Values(FlameCase{0, 0}, FlameCase{1, 1}, FlameCase{3, 3}));

TEST(Flames, FollowTheirOutletAndExpire)
{
    EffectsState e;
    DriveState s;
    s.launch_control_active = true;
    EffectAnchors a = anchorsWith(2);
    // Launch control emits one exhaust flame per outlet.
    updateEffects(e, s, layoutCar(1), throttle(), a, 0.0, kFrame, false);
    ASSERT_EQ(countKind(e, ParticleKind::ExhaustFlame), 2);
    s.launch_control_active = false;
    // Moving outlet 1 makes its live flame move with it and take the new direction.
    a.outlets[1] = {300.0, 350.0, 0.0, 1.0};
    updateEffects(e, s, layoutCar(1), throttle(), a, 0.0, kFrame, false);
    ASSERT_EQ(e.particles.size(), 2u);
    EXPECT_EQ(e.particles[1].x, 300.0);
    EXPECT_EQ(e.particles[1].dir_y, 1.0);
    // The second update and these ten add up to 11 frames, about 0.183 s, which is past the
    // lifetime.
    for (int i = 0; i < 10; ++i) updateEffects(e, s, layoutCar(1), throttle(), a, 0.0, kFrame, false);
    EXPECT_TRUE(e.particles.empty());  // 0.18 s lifetime
}

TEST(Flames, ShiftPopNeedsAnExhaustOrBoost)
{
    const struct {
        bool exhaust;
        double boost;
        bool throttle;
        int flames;
    } cases[] = {{false, 0.0, true, 0}, {false, 2.0, true, 0}, {false, 2.5, true, 3}, {true, 0.0, true, 3},
                 {true, 0.0, false, 0}};
    for (const auto& c : cases) {
        EffectsState e;
        DriveState s;
        s.gear = 2;  // last gear seen was 1
        s.boost_psi = c.boost;
        DriveInput in;
        in.throttle = c.throttle;
        updateEffects(e, s, layoutCar(1), in, anchorsWith(3), 0.0, kFrame, c.exhaust);
        EXPECT_EQ(countKind(e, ParticleKind::ExhaustFlame), c.flames) << c.exhaust << " " << c.boost;
        // The last gear is recorded whether or not a flame was emitted.
        EXPECT_EQ(e.last_gear, 2);
    }
}

TEST(Sparks, FourteenOnceWhenTheCooldownIsSet)
{
    EffectsState e;
    DriveState s;
    const EffectAnchors a = anchorsWith(0);
    // Setting the cooldown to 1.2 emits 14 sparks, the first at front_x + 35 and 10 px above the
    // ground.
    updateEffects(e, s, layoutCar(1), DriveInput{}, a, 1.2, kFrame, false);
    EXPECT_EQ(countKind(e, ParticleKind::Spark), 14);
    EXPECT_EQ(e.particles[0].x, a.front_x + 35.0);
    EXPECT_EQ(e.particles[0].y, a.ground_y - 10.0);
    int later = 0;
    // A cooldown that only falls afterwards must never trigger sparks again.
    for (double cooldown = 1.2 - kFrame; cooldown > 0.0; cooldown -= kFrame) {
        const std::size_t before = e.particles.size();
        updateEffects(e, s, layoutCar(1), DriveInput{}, a, cooldown, kFrame, false);
        later += e.particles.size() > before;
    }
    EXPECT_EQ(later, 0);
}

TEST(Particles, MotionScrollAndFall)
{
    EffectsState e;
    Particle* spark = emitParticle(e, ParticleKind::Spark, 500.0, 300.0, kWhiteSmoke);
    const double vx = spark->vx, vy = spark->vy;
    DriveState s;
    s.distance_m = 0.5;  // the car moved half a metre since the last update
    updateEffects(e, s, layoutCar(1), DriveInput{}, anchorsWith(0), 0.0, 0.01, false);
    ASSERT_EQ(e.particles.size(), 1u);
    // Position uses the velocity from before this frame's gravity: x += vx·dt − 48 px per metre
    // travelled, y += vy·dt, then vy += 350·dt.
    EXPECT_DOUBLE_EQ(e.particles[0].x, 500.0 + vx * 0.01 - 48.0 * 0.5);
    EXPECT_DOUBLE_EQ(e.particles[0].y, 300.0 + vy * 0.01);
    EXPECT_DOUBLE_EQ(e.particles[0].vy, vy + 350.0 * 0.01);
    EXPECT_EQ(e.last_distance_m, 0.5);

    // Leaving the area removes it.
    s.distance_m = 100.0;
    // A jump of 99.5 m scrolls the particle about 4776 px left, outside the area.
    updateEffects(e, s, layoutCar(1), DriveInput{}, anchorsWith(0), 0.0, 0.01, false);
    EXPECT_TRUE(e.particles.empty());
}

TEST(Particles, RemovedOutsideTheAreaOrWhenExpired)
{
    const struct {
        double x, y, age;
        bool kept;
    } cases[] = {{-119.0, 300.0, 0.0, true},  {-121.0, 300.0, 0.0, false}, {300.0, -119.0, 0.0, true},
                 {300.0, -121.0, 0.0, false}, {300.0, 819.0, 0.0, true},   {300.0, 821.0, 0.0, false},
                 {2000.0, 300.0, 0.0, true},  {300.0, 300.0, 0.999, false}};
    EffectsState e;
    for (const auto& c : cases) {
        Particle p;
        p.x = c.x;
        p.y = c.y;
        p.age_s = c.age;
        p.lifetime_s = 1.0;
        e.particles.append(p);
    }
    updateEffects(e, DriveState{}, layoutCar(1), DriveInput{}, anchorsWith(0), 0.0, 0.001, false);
    std::size_t next = 0;
    for (const auto& c : cases) {
        if (!c.kept) continue;
        ASSERT_LT(next, e.particles.size());
        EXPECT_EQ(e.particles[next].x, c.x);  // survivors keep their order
        EXPECT_EQ(e.particles[next].y, c.y);
        ++next;
    }
    EXPECT_EQ(e.particles.size(), next);
}

TEST(Particles, ZeroFrameChangesNothing)
{
    EffectsState e;
    emitParticle(e, ParticleKind::WheelspinSmoke, 100.0, 100.0, kWhiteSmoke);
    DriveState s = spinning();
    s.nos_active = true;
    s.distance_m = 3.0;
    // A zero or negative frame moves, ages and emits nothing. It also leaves the generator alone
    // and records neither distance nor cooldown, so the next valid frame still sees those changes.
    for (double dt : {0.0, -0.1}) {
        const Particle before = e.particles[0];
        const std::uint32_t rng = e.rng;
        updateEffects(e, s, layoutCar(1), throttle(), anchorsWith(2), 1.2, dt, true);
        EXPECT_EQ(e.particles.size(), 1u);
        EXPECT_EQ(e.particles[0].x, before.x);
        EXPECT_EQ(e.particles[0].age_s, 0.0);
        EXPECT_EQ(e.rng, rng);
        EXPECT_EQ(e.last_distance_m, 0.0);
        EXPECT_EQ(e.last_cooldown_s, 0.0);
    }
}

TEST(Particles, ListNeverExceedsTheLimit)
{
    EffectsState e;
    DriveState s = spinning();
    s.nos_active = true;
    s.launch_control_active = true;
    s.burnout = true;
    DriveInput in = throttle();
    // Every source runs at once: the gear alternates each frame for shift pops and the cooldown is
    // set every 10 frames for sparks. The list must reach the cap and never pass it.
    for (int frame = 0; frame < 600; ++frame) {
        s.gear = 1 + frame % 2;
        updateEffects(e, s, layoutCar(2), in, anchorsWith(3), frame % 10 == 0 ? 1.2 : 0.0, 0.001, true);
        ASSERT_LE(e.particles.size(), kMaxParticles);
    }
    EXPECT_EQ(e.particles.size(), kMaxParticles);
}

} // namespace
} // namespace korvane
