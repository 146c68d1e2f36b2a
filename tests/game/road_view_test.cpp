// Where free drive puts its lanes and cars, and the drawing-only motion of
// the player's body.
#include "screens/hud.h"
#include "screens/road_view.h"

#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane {
namespace {

TEST(RoadView, TyresTouchTheirLaneCentreOnEveryModel)
{
    for (int source = 0; source < 3; ++source)
        for (int model = 0; model < kModelCount; ++model) {
            const WheelGeometry& g = wheelGeometry(source, model);
            if (g.wheel_radius <= 0) continue;
            for (double lane : {0.0, 0.5, 1.0, 1.37, 2.0}) {
                const double top = carWorldY(kRoadView, lane, g);
                const double tyreBottom = screenY(kRoadView, top + (g.wheel_centre_y + g.wheel_radius) * kCarWorldScale);
                EXPECT_NEAR(tyreBottom, laneCentreY(kRoadView, lane), 0.5) << source << " " << model << " " << lane;
                // Drawn on a whole pixel, so the art stays sharp.
                const double screenTop = screenY(kRoadView, top);
                EXPECT_NEAR(screenTop, std::round(screenTop), 1e-9);
            }
        }
}

TEST(RoadView, ThreeLanesOnTheRoadTileAboveThePanels)
{
    // The lanes are the road art's: lane 0 starts where the tile's lane rows
    // do, and the bottom lane ends above the HUD panels.
    EXPECT_EQ(kRoadView.lane0_top_y, kRoadTileTopY + kRoadTileLaneTop);
    EXPECT_EQ(kRoadView.lane_height, kRoadTileLaneHeight);
    const double bottom = kRoadView.lane0_top_y + 3 * kRoadView.lane_height;
    EXPECT_LE(bottom, kHudLeftPanel.y);
    EXPECT_LE(bottom, double(kRoadTileTopY + kRoadTileHeight));
    for (int lane = 0; lane < 3; ++lane) {
        const double centre = laneCentreY(kRoadView, lane);
        EXPECT_DOUBLE_EQ(centre, kRoadView.lane0_top_y + kRoadView.lane_height * (lane + 0.5));
    }
    // The road scrolls 24 m per tile.
    EXPECT_NEAR(roadScroll(kRoadView, 24.0), kRoadTilePeriod, 1e-9);
}

TEST(RoadView, ZoomedOutShowsMoreRoadAhead)
{
    // The player's car sits where its body always was in world units.
    EXPECT_DOUBLE_EQ(screenX(kRoadView, kPlayerWorldX), kRoadView.player_screen_x);
    EXPECT_DOUBLE_EQ(worldX(kRoadView, screenX(kRoadView, 777.0)), 777.0);
    EXPECT_DOUBLE_EQ(worldY(kRoadView, screenY(kRoadView, 321.0)), 321.0);
    // Road visible ahead of the player's body, in metres.
    auto ahead = [](const RoadView& v) { return (1280.0 - v.player_screen_x) / (kWorldUnitsPerMetre * v.zoom); };
    EXPECT_GT(ahead(kRoadView), 1.35 * ahead(kClassicRoadView));
    // A car shows while any of its body does.
    const double carWidth = 220 * kCarWorldScale * kRoadView.zoom;
    EXPECT_TRUE(carOnScreen(kRoadView, worldX(kRoadView, -carWidth + 1)));
    EXPECT_FALSE(carOnScreen(kRoadView, worldX(kRoadView, -carWidth - 1)));
    EXPECT_TRUE(carOnScreen(kRoadView, worldX(kRoadView, 1279)));
    EXPECT_FALSE(carOnScreen(kRoadView, worldX(kRoadView, 1281)));
    // The first view: body canvases at lane × 96 + 269, drawn from -400 to 1600.
    EXPECT_DOUBLE_EQ(carWorldY(kClassicRoadView, 2, wheelGeometry(0, 5)), 461.0);
    EXPECT_TRUE(carOnScreen(kClassicRoadView, 1599));
    EXPECT_FALSE(carOnScreen(kClassicRoadView, 1600));
}

DriveState atSpeed(double v)
{
    DriveState s;
    s.speed_mps = v;
    return s;
}

TEST(BodyMotion, PitchesUpAcceleratingDownBrakingAndSettles)
{
    const double dt = 1.0 / 60;
    BodyMotion m;
    // Hard acceleration: 8 m/s² for a second.
    double v = 0;
    for (int i = 0; i < 60; ++i) updateBodyMotion(m, atSpeed(v += 8 * dt), dt);
    EXPECT_GT(m.pitch_rad, 0.015);
    EXPECT_LE(m.pitch_rad, kMaxBodyMotionPitch);
    EXPECT_GT(m.squat_px, 0.8);
    // Braking at 10 m/s²: the nose goes down.
    for (int i = 0; i < 60; ++i) updateBodyMotion(m, atSpeed(v -= 10 * dt), dt);
    EXPECT_LT(m.pitch_rad, -0.015);
    EXPECT_GE(m.pitch_rad, -kMaxBodyMotionPitch);
    // Cruising: level again.
    for (int i = 0; i < 120; ++i) updateBodyMotion(m, atSpeed(v), dt);
    EXPECT_NEAR(m.pitch_rad, 0.0, 0.002);
    EXPECT_NEAR(m.squat_px, 0.0, 0.05);
    // A speed set from outside (a collision) is clamped like tyres would.
    updateBodyMotion(m, atSpeed(0), dt);
    EXPECT_LE(std::abs(m.pitch_rad), kMaxBodyMotionPitch);
    EXPECT_LE(m.squat_px, kMaxBodySquatPx);
    // No time, no change.
    const BodyMotion before = m;
    updateBodyMotion(m, atSpeed(50), 0);
    EXPECT_EQ(m.pitch_rad, before.pitch_rad);
    EXPECT_EQ(m.last_speed_mps, before.last_speed_mps);
}

TEST(BodyMotion, OnePixelRoadBobOnlyOnTheMove)
{
    int up = 0, samples = 0;
    for (double d = 0; d < 23; d += 0.01, ++samples) {
        const double bob = roadBob(d, 20);
        EXPECT_TRUE(bob == 0.0 || bob == 1.0);
        up += bob == 1.0;
        EXPECT_EQ(roadBob(d, 0), 0.0);
    }
    EXPECT_GT(up, samples / 10);
    EXPECT_LT(up, samples / 4);
}

TEST(SpeedCues, WheelBlurAndSpeedLinesFollowTheSpeed)
{
    DrivetrainSpec spec;
    spec.drive_layout = 1;
    DriveState s = atSpeed(30);
    WheelSpeeds w = wheelSpeeds(s, spec);
    EXPECT_DOUBLE_EQ(w.front, 30);
    EXPECT_DOUBLE_EQ(w.rear, 30);
    // Locked wheels stand; a burnout spins the driven ones at a standstill.
    s.rear_locked = true;
    EXPECT_EQ(wheelSpeeds(s, spec).rear, 0.0);
    DriveState burn = atSpeed(0);
    burn.burnout = true;
    burn.rpm = 6000;
    EXPECT_NEAR(wheelSpeeds(burn, spec).rear, 6000 / (3.15 * 3.9) * 2 * 3.14159265 / 60 * 0.32, 1e-3);
    EXPECT_EQ(wheelSpeeds(burn, spec).front, 0.0);
    // The blur sweep grows with speed up to the spoke spacing.
    EXPECT_EQ(wheelBlurSweep(0, 0.32), 0.0);
    EXPECT_LT(wheelBlurSweep(0.2, 0.32), 4.0);
    EXPECT_GT(wheelBlurSweep(10, 0.32), wheelBlurSweep(5, 0.32));
    EXPECT_EQ(wheelBlurSweep(80, 0.32), 72.0);
    // Speed lines from about 100 km/h.
    EXPECT_EQ(speedCue(90 / 3.6), 0.0);
    EXPECT_GT(speedCue(110 / 3.6), 0.0);
    EXPECT_GT(speedCue(200 / 3.6), speedCue(150 / 3.6));
    EXPECT_EQ(speedCue(300 / 3.6), 1.0);
}

} // namespace
} // namespace korvane
