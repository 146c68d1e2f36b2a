/*
 * Tests the visual effects layer. updateVisualEffects advances a VisualEffects value one frame at
 * a time from a DriveState, a drive layout, the input, screen anchors, a collision cooldown and a
 * frame length. It fills bounded lists of smoke puffs, skid marks and spark trails. Helpers fix
 * the anchors, a slip-model car, a held throttle and a burnout state, so each test varies only
 * what it checks. The visual layer must also draw no numbers from the generator that updateEffects
 * uses for its own particle list.
 */
#include "sim/effects_visual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// One 60 Hz frame in seconds, the step most tests use.
constexpr double kFrame = 1.0 / 60.0;

// Rear wheel at x 400 and front wheel at x 520, with every ground and bottom line at y 400, so a
// puff can be matched to a wheel by its x alone.
EffectAnchors anchors()
{
    EffectAnchors a;
    a.rear_x = 400.0;
    a.front_x = 520.0;
    a.ground_y = 400.0;
    a.rear_bottom_y = 400.0;
    a.front_bottom_y = 400.0;
    return a;
}

// The tyre-colour test shows that layout 0 smokes only the front wheel, 1 only the rear and 2
// both.
DrivetrainSpec layoutCar(int layout)
{
    DrivetrainSpec spec;
    spec.drive_layout = layout;
    spec.tyre_slip_model = true;
    return spec;
}

DriveInput throttle()
{
    DriveInput in;
    in.throttle = true;
    return in;
}

// A standing burnout: revs near the limiter, wheels spinning.
DriveState burnout(double hp)
{
    DriveState s;
    s.burnout = true;
    // 1.8 sits near the top of the 0..2 slip range that unsoundField enforces.
    s.wheel_slip = 1.8;
    s.engine_hp = hp;
    return s;
}

// Total smoke drawn: the area of every puff at its largest, weighted by how
// thick it is at birth.
double cloudSize(const VisualEffects& fx)
{
    double size = 0;
    // Each puff adds radius_end squared times density; for example, a puff ending at radius 10
    // with density 0.5 adds 50.
    for (const CloudPuff& p : fx.puffs) size += p.radius_end * p.radius_end * p.density;
    return size;
}

TEST(CloudSmoke, GrowsWithWheelspinAndPower)
{
    // Each row raises slip or power over the row before it, so both the intensity and the
    // one-second cloud must grow strictly from row to row.
    const struct {
        double slip, hp;
    } rising[] = {{0.2, 150}, {1.0, 150}, {1.8, 150}, {1.8, 500}, {1.8, 1105}};
    double last = 0;
    double lastSize = 0;
    for (const auto& c : rising) {
        DriveState s = burnout(c.hp);
        s.wheel_slip = c.slip;
        const double intensity = smokeIntensity(s, throttle());
        EXPECT_GT(intensity, last) << c.slip << " " << c.hp;
        last = intensity;
        VisualEffects fx;
        // Sixty frames of 1/60 s give one second of smoke from a fresh VisualEffects on a
        // rear-drive car.
        for (int i = 0; i < 60; ++i) updateVisualEffects(fx, s, layoutCar(1), throttle(), anchors(), 0.0, kFrame);
        EXPECT_GT(cloudSize(fx), lastSize) << c.slip << " " << c.hp;
        lastSize = cloudSize(fx);
    }
    // Gripping tyres, a released throttle or neutral make none.
    DriveState grip;
    // Slip of 0.04 with the burnout flag unset.
    grip.wheel_slip = 0.04;
    EXPECT_EQ(smokeIntensity(grip, throttle()), 0.0);
    // A default DriveInput holds no throttle.
    EXPECT_EQ(smokeIntensity(burnout(1105), DriveInput{}), 0.0);
    DriveInput neutral = throttle();
    neutral.neutral = true;
    EXPECT_EQ(smokeIntensity(burnout(1105), neutral), 0.0);
}

TEST(CloudSmoke, LeavesTheDrivenWheelsInTheTyreColour)
{
    const struct {
        int layout;
        bool rear, front;
    } cases[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        VisualEffects fx;
        EffectAnchors a = anchors();
        // With tyre index 12, every puff's colour must equal tyreSmokeColour(12).
        a.tyre_index = 12;
        updateVisualEffects(fx, burnout(600), layoutCar(c.layout), throttle(), a, 0.0, kFrame);
        ASSERT_FALSE(fx.puffs.empty()) << c.layout;
        bool rear = false, front = false;
        for (const CloudPuff& p : fx.puffs) {
            // A puff counts as left at a wheel when it is within 3 px of that wheel's anchor x,
            // which allows for the spread at birth.
            rear = rear || std::abs(p.x - a.rear_x) <= 3;
            front = front || std::abs(p.x - a.front_x) <= 3;
            EXPECT_EQ(p.colour, tyreSmokeColour(12));
        }
        EXPECT_EQ(rear, c.rear) << c.layout;
        EXPECT_EQ(front, c.front) << c.layout;
    }
}

TEST(CloudSmoke, DriftsBackWithTheRoadAndRises)
{
    VisualEffects fx;
    DriveState s = burnout(800);
    updateVisualEffects(fx, s, layoutCar(1), throttle(), anchors(), 0.0, kFrame);
    ASSERT_FALSE(fx.puffs.empty());
    const CloudPuff born = fx.puffs[0];
    // The car is rolling now: the road carries the puff back.
    s.burnout = false;
    s.wheel_slip = 0;
    s.distance_m = 1.0;
    updateVisualEffects(fx, s, layoutCar(1), throttle(), anchors(), 0.0, kFrame);
    const CloudPuff& moved = fx.puffs[0];
    // Distance grew by 1.0 m, and the puff moved by its own velocity for one frame plus 48 px
    // back, so the road scrolls 48 px per metre.
    EXPECT_NEAR(moved.x, born.x + born.vx * kFrame - 48.0, 1e-9);
    // A smaller y is higher on screen, so the puff rose; its radius also grew with age.
    EXPECT_LT(moved.y, born.y);
    EXPECT_GT(puffRadius(moved), puffRadius(born));
}

TEST(VisualEffects, EveryListStopsAtItsCapDroppingTheOldest)
{
    VisualEffects fx;
    DriveState s = burnout(1105);
    s.rear_locked = true;
    s.speed_mps = 0;
    // All-wheel drive smoking at both wheels, a hit every tenth frame, the
    // lane creeping so every frame starts new marks.
    EffectAnchors a = anchors();
    std::size_t peakPuffs = 0, peakMarks = 0, peakSparks = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        // The bottom lines toggle between y 400 and y 403 on alternate frames.
        a.rear_bottom_y = a.front_bottom_y = 400.0 + (frame % 2) * 3.0;
        s.distance_m = frame * 0.001;
        // The cooldown is 1.2 on every tenth frame and 0 otherwise; at 0.05 s a frame, 2000 frames
        // cover 100 s.
        updateVisualEffects(fx, s, layoutCar(2), throttle(), a, frame % 10 == 0 ? 1.2 : 0.0, 0.05);
        peakPuffs = std::max(peakPuffs, fx.puffs.size());
        peakMarks = std::max(peakMarks, fx.marks.size());
        peakSparks = std::max(peakSparks, fx.sparks.size());
    }
    // The peaks must reach each cap exactly and never pass it.
    EXPECT_EQ(peakPuffs, kMaxCloudPuffs);
    EXPECT_EQ(peakMarks, kMaxSkidMarks);
    EXPECT_EQ(peakSparks, kMaxSparkTrails);

    // At the cap a new element takes the place of the oldest.
    BoundedList<int, 3> list;
    for (int i = 1; i <= 5; ++i) list.push(i);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[2], 5);
}

TEST(SkidMarks, LaidUnderASpinningOrLockedTyreAndLeftBehind)
{
    VisualEffects fx;
    DriveState s;
    s.speed_mps = 30;
    s.rear_locked = true;
    const EffectAnchors a = anchors();
    for (int i = 0; i < 30; ++i) {
        // Distance advances by speed times frame, so the mark spans the road covered.
        s.distance_m += s.speed_mps * kFrame;
        updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, 0.0, kFrame);
    }
    ASSERT_EQ(fx.marks.size(), 1u);
    const SkidMark& m = fx.marks[0];
    // Wheel 0 is the rear wheel's mark while it is still being laid.
    EXPECT_EQ(m.wheel, 0);
    EXPECT_EQ(m.y, a.rear_bottom_y);
    // Stretches over the road covered, in the road's own frame.
    EXPECT_NEAR(m.end_m - m.start_m, 29 * 30 * kFrame, 1e-6);
    // In road metres, the end is the distance plus the rear wheel's offset from x 360 at 48 px per
    // metre, here (400 − 360) / 48 ≈ 0.833 m.
    EXPECT_NEAR(m.end_m, s.distance_m + (a.rear_x - 360.0) / 48.0, 1e-9);

    // Grip again: the mark is finished and stays where it was laid.
    s.rear_locked = false;
    updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, 0.0, kFrame);
    ASSERT_EQ(fx.marks.size(), 1u);
    // Wheel −1 marks a finished mark that no wheel extends.
    EXPECT_EQ(fx.marks[0].wheel, -1);
    const double end = fx.marks[0].end_m;
    s.distance_m += 5;
    updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, 0.0, kFrame);
    ASSERT_EQ(fx.marks.size(), 1u);
    // Moving 5 m on leaves end_m unchanged, because marks are kept in road metres, not in screen
    // pixels.
    EXPECT_EQ(fx.marks[0].end_m, end);
    // Once far enough behind, gone.
    s.distance_m = end + kSkidMarkKeepBehindM + 0.01;
    updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, 0.0, kFrame);
    EXPECT_TRUE(fx.marks.empty());

    // A wheel in the air lays nothing; a burnout darkens one patch.
    VisualEffects lifted;
    DriveState air = burnout(900);
    // A lift of 0.05 m raises the driven rear wheel.
    air.rear_lift_m = 0.05;
    updateVisualEffects(lifted, air, layoutCar(1), throttle(), a, 0.0, kFrame);
    EXPECT_TRUE(lifted.marks.empty());
    VisualEffects patch;
    for (int i = 0; i < 60; ++i) updateVisualEffects(patch, burnout(900), layoutCar(1), throttle(), a, 0.0, kFrame);
    ASSERT_EQ(patch.marks.size(), 1u);
    // With no distance covered, a burnout mark starts and ends at the same point, and sixty frames
    // darken it past 0.9.
    EXPECT_EQ(patch.marks[0].start_m, patch.marks[0].end_m);
    EXPECT_GT(patch.marks[0].darkness, 0.9);
}

TEST(SparkTrails, OnceAHitFallingAndBouncingOnTheRoad)
{
    VisualEffects fx;
    const EffectAnchors a = anchors();
    DriveState s;
    // A cooldown of 1.2 on a fresh value throws exactly one shower of kSparkTrailsPerHit trails.
    updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, 1.2, kFrame);
    ASSERT_EQ(fx.sparks.size(), std::size_t(kSparkTrailsPerHit));
    for (const SparkTrail& k : fx.sparks) {
        EXPECT_GE(k.length, 6.0);
        EXPECT_LE(k.length, 10.0);
        EXPECT_LT(k.vy, 0.0);  // thrown upwards
    }
    bool bounced = false;
    // The cooldown falls by one frame per step, as it would after a single hit.
    for (double cooldown = 1.2 - kFrame; cooldown > 0.0; cooldown -= kFrame) {
        updateVisualEffects(fx, s, layoutCar(1), DriveInput{}, a, cooldown, kFrame);
        for (const SparkTrail& k : fx.sparks) {
            EXPECT_LE(k.y, k.ground_y);
            // A bounce is a spark on its ground line while moving up again, with negative vy.
            bounced = bounced || (k.y == k.ground_y && k.vy < 0);
        }
        EXPECT_LE(fx.sparks.size(), std::size_t(kSparkTrailsPerHit));  // no second shower
    }
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(fx.sparks.empty());  // all burnt out within 0.85 s
}

TEST(VisualEffects, DeterministicAndApartFromTheEffectsList)
{
    // The same frames give the same state, byte for byte where it matters.
    auto run = [](VisualEffects& fx, EffectsState& list) {
        DriveState s = burnout(700);
        for (int i = 0; i < 90; ++i) {
            s.distance_m = i * 0.01;
            updateEffects(list, s, layoutCar(2), throttle(), anchors(), i == 40 ? 1.2 : 0.0, kFrame, true);
            updateVisualEffects(fx, s, layoutCar(2), throttle(), anchors(), i == 40 ? 1.2 : 0.0, kFrame);
        }
    };
    VisualEffects a, b;
    EffectsState listA, listB, alone;
    run(a, listA);
    run(b, listB);
    ASSERT_EQ(a.puffs.size(), b.puffs.size());
    for (std::size_t i = 0; i < a.puffs.size(); ++i) {
        EXPECT_EQ(a.puffs[i].x, b.puffs[i].x);
        EXPECT_EQ(a.puffs[i].radius_end, b.puffs[i].radius_end);
    }
    // The same frames must leave the visual generator in the same state.
    EXPECT_EQ(a.rng, b.rng);
    // The effects list draws the same numbers with or without them.
    DriveState s = burnout(700);
    for (int i = 0; i < 90; ++i) {
        s.distance_m = i * 0.01;
        // Here only updateEffects runs, with inputs identical to run().
        updateEffects(alone, s, layoutCar(2), throttle(), anchors(), i == 40 ? 1.2 : 0.0, kFrame, true);
    }
    // An equal generator state and equal particles show that updateVisualEffects takes no numbers
    // from EffectsState.
    EXPECT_EQ(alone.rng, listA.rng);
    ASSERT_EQ(alone.particles.size(), listA.particles.size());
    for (std::size_t i = 0; i < alone.particles.size(); ++i) {
        EXPECT_EQ(alone.particles[i].x, listA.particles[i].x);
        EXPECT_EQ(alone.particles[i].size, listA.particles[i].size);
    }
    // A frame of 0 changes nothing.
    const VisualEffects before = a;
    // Even with a hit cooldown and a burnout, a zero-length frame must leave rng, puffs and
    // last_cooldown_s untouched.
    updateVisualEffects(a, burnout(700), layoutCar(2), throttle(), anchors(), 1.2, 0.0);
    EXPECT_EQ(a.rng, before.rng);
    EXPECT_EQ(a.puffs.size(), before.puffs.size());
    EXPECT_EQ(a.last_cooldown_s, before.last_cooldown_s);
}

} // namespace
} // namespace korvane
