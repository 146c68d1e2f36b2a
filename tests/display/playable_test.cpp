// The playable game driven frame by frame with scripted input: the main
// menu, free drive with its fixed-step simulation, pause and the way back,
// the toolkit's widgets, and screenshots checked where it matters.
#include "app/app.h"
#include "app/app_icon.h"
#include "game_window.h"
#include "render/ui_tables.h"
#include "screens/hud.h"
#include "screens/road_view.h"
#include "screens/toolkit.h"
#include "storage/garage_inventory.h"
#include "temp_dir.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

using namespace korvane;
using namespace korvane::test;

namespace {

// The game in a 1280 × 720 window with a 1280 × 720 render target, so
// window pixels and layout units coincide; the active car is owned.
class PlayableGame : public GameWindowTest {
protected:
    // Starts a free drive from the main menu. The point (289, 363) lies in the same button that
    // the ModeLibre test presses at (300, 360). The assertion only holds if click runs the frame
    // through to its end, because the start is deferred until finishFrame.
    void startDriving()
    {
        click(89 + 200, 333 + 30);
        ASSERT_EQ(app->screen(), Screen::FreeDrive);
    }

    // The backdrop alone, as the frame draws it under the screen.
    Image backdropOnly(bool roadScene)
    {
        // Draws only the backdrop into a 1280 × 720 target, the same size as the window. Tests
        // compare a screenshot with this image through differing(), so any pixel that differs
        // belongs to what the screen draws on top.
        RenderTarget target(1280, 720);
        Renderer& r = *app->renderer();
        r.beginTarget(target);
        app->drawBackdrop(roadScene);
        r.endTarget();
        // The pixels are read only after endTarget and flush, in the same order that the other
        // target readbacks in these tests use.
        r.flush();
        return target.readPixels();
    }
};

} // namespace

TEST_F(PlayableGame, ModeLibreStartsFreeDriveOnlyAfterTheFrame)
{
    // A pointer move with no button change, then a press. The press edge is what the menu button
    // reacts to.
    pushMouse(300, 360, 0);
    pushMouse(300, 360, 1);
    app->window()->pollEvents();
    app->controls(0.016);
    // Drawing the frame only queues the menu action: the screen is still Menu and the deferred
    // action is pending.
    app->drawFrame();
    EXPECT_EQ(app->screen(), Screen::Menu);
    EXPECT_TRUE(app->deferredAction().pending());
    // finishFrame runs the queued action. A fresh drive starts at 0 m in the middle lane 1 of
    // lanes 0 to 2, with traffic on and not paused.
    app->finishFrame();
    EXPECT_EQ(app->screen(), Screen::FreeDrive);
    EXPECT_EQ(app->freeDrive().state.distance_m, 0.0);
    EXPECT_EQ(app->freeDrive().target_lane, 1);
    EXPECT_TRUE(app->freeDrive().traffic_enabled);
    EXPECT_FALSE(app->freeDrivePaused());
}

TEST_F(PlayableGame, ThrottleMovesTheCarAndTheHudFollowsTheState)
{
    startDriving();
    const double start = app->freeDrive().elapsed_s;
    pushKey(SDL_SCANCODE_Z, true);
    // Z is the throttle. 125 frames of 0.016 s make 2.0 s of frame time.
    for (int i = 0; i < 125; ++i) frame(0.016);  // 2 s
    pushKey(SDL_SCANCODE_Z, false);
    const DriveState& s = app->freeDrive().state;
    EXPECT_GT(s.distance_m, 5.0);
    EXPECT_GT(s.speed_mps, 5.0);
    // The simulation advances in whole 1/120 s steps and carries the remainder forward. Elapsed
    // time can therefore trail the 2 s of frame time by less than one step.
    EXPECT_NEAR(app->freeDrive().elapsed_s - start, 2.0, 1.0 / 120 + 1e-9);

    const HudTexts hud = hudTexts(app->freeDrive(), app->activeBuild());
    char expected[16];
    // The HUD speed is km/h, that is m/s × 3.6, cut to an integer and zero-padded to three digits.
    // The distance is in km with two decimals.
    std::snprintf(expected, sizeof expected, "%03i", int(s.speed_mps * 3.6));
    EXPECT_EQ(hud.speed, expected);
    std::snprintf(expected, sizeof expected, "%.2f km", s.distance_m / 1000);
    EXPECT_EQ(hud.distance, expected);

    // The speed figure is drawn in white inside the left panel.
    const Image image = shot("free-drive.png");
    // Counts pixels within 30 of white in a 138 × 60 box of the left panel. More than 100 such
    // pixels means the speed digits were drawn there.
    int white = 0;
    for (int y = 590; y < 650; ++y)
        for (int x = 52; x < 190; ++x) white += near(image.pixel(x, y), kWhite, 30);
    EXPECT_GT(white, 100);
}

TEST_F(PlayableGame, HudTextsFollowTheRules)
{
    FreeDriveWorld world;
    VehicleBuild build;
    // 27.8 m/s × 3.6 = 100.08 km/h, which gives "100".
    world.state.speed_mps = 27.8;
    world.spec.abs = true;
    world.spec.traction_control = true;
    world.state.tc_active = true;
    world.state.neutral = true;
    world.state.rpm = 9000;
    // rpm 9000 is past the 8100 redline, so rev_warning must be set. rev_fill comes out at 228 for
    // these inputs.
    world.spec.redline_rpm = 8100;
    world.spec.upshift_rpm = 7100;
    HudTexts t = hudTexts(world, build);
    EXPECT_EQ(t.speed, "100");
    EXPECT_EQ(t.assists, "ABS ON   TC ACTIF");
    EXPECT_TRUE(t.assists_warning);
    EXPECT_EQ(t.gear, "N");
    EXPECT_EQ(t.drive_word, "POINT MORT");
    EXPECT_DOUBLE_EQ(t.rev_fill, 228.0);
    EXPECT_TRUE(t.rev_warning);
    EXPECT_EQ(t.boost, "Boost 0.0 psi   NOS absent");
    // 0.2 m/s gives 0.72 km/h, shown as "000". With burnout set, the drive word switches to
    // BURNOUT, and with TC no longer active the assists warning clears.
    world.state.speed_mps = 0.2;
    world.state.burnout = true;
    world.spec.abs = false;
    world.state.tc_active = false;
    t = hudTexts(world, build);
    EXPECT_EQ(t.speed, "000");
    EXPECT_EQ(t.drive_word, "BURNOUT");
    EXPECT_EQ(t.assists, "ABS OFF   TC ON");
    EXPECT_FALSE(t.assists_warning);
}

TEST_F(PlayableGame, EscapePausesAndFreezesTheDriveThenMenuReturns)
{
    startDriving();
    pushKey(SDL_SCANCODE_Z, true);
    // 30 frames of throttle first, so the car has distance and particles to freeze.
    for (int i = 0; i < 30; ++i) frame(0.016);
    pushKey(SDL_SCANCODE_ESCAPE, true);
    // The Escape press edge toggles the pause during this frame.
    frame(0.016);
    pushKey(SDL_SCANCODE_ESCAPE, false);
    ASSERT_TRUE(app->freeDrivePaused());
    const double distance = app->freeDrive().state.distance_m;
    const std::size_t particles = app->effects().particles.size();
    // Throttle is still held, yet the distance stays put. The accumulator is emptied while paused,
    // and the particle count is frozen too.
    for (int i = 0; i < 30; ++i) frame(0.016);  // throttle still held
    EXPECT_EQ(app->freeDrive().state.distance_m, distance);
    EXPECT_EQ(app->simulationAccumulator(), 0.0);
    EXPECT_EQ(app->effects().particles.size(), particles);
    shot("pause.png");

    // Leaving through the pause menu also clears the paused flag.
    click(452 + 180, 409 + 27);  // "RETOUR AU MENU"
    EXPECT_EQ(app->screen(), Screen::Menu);
    EXPECT_FALSE(app->freeDrivePaused());
    // Z is released last so no key is left held down.
    pushKey(SDL_SCANCODE_Z, false);
}

TEST_F(PlayableGame, PauseButtonsResumeAndOpenTheSettingsLayer)
{
    startDriving();
    // The title band's PAUSE button pauses just as Escape does.
    click(1066 + 80, 17 + 25);  // "PAUSE" in the title band
    ASSERT_TRUE(app->freeDrivePaused());
    click(452 + 180, 271 + 27);  // "REPRENDRE"
    EXPECT_FALSE(app->freeDrivePaused());
    // Escape pauses again so that the pause menu's settings button is on screen.
    tap(SDL_SCANCODE_ESCAPE);
    click(452 + 180, 340 + 27);  // "PARAMÈTRES"
    EXPECT_TRUE(app->settingsOverlayOpen());
    // Escape closes the settings layer first and leaves the pause alone. This is the same order
    // that the Escape chain test checks.
    tap(SDL_SCANCODE_ESCAPE);  // closes the layer, the drive stays paused
    EXPECT_FALSE(app->settingsOverlayOpen());
    EXPECT_TRUE(app->freeDrivePaused());
}

TEST_F(PlayableGame, ControlQEndsTheFrameBeforeEscape)
{
    startDriving();
    const double elapsed = app->freeDrive().elapsed_s;
    pushKey(SDL_SCANCODE_LCTRL, true);
    pushKey(SDL_SCANCODE_Q, true);
    pushKey(SDL_SCANCODE_ESCAPE, true);
    // All three keys arrive in one poll. Quit is handled first, so Escape does not pause and the
    // simulation does not step.
    app->window()->pollEvents();
    app->controls(0.016);
    EXPECT_TRUE(app->quitRequested());
    EXPECT_FALSE(app->freeDrivePaused());
    EXPECT_EQ(app->freeDrive().target_lane, 1);  // Q did not change lane either
    // An unchanged elapsed time shows that no simulation step ran on the quit frame.
    EXPECT_EQ(app->freeDrive().elapsed_s, elapsed);
    pushKey(SDL_SCANCODE_LCTRL, false);
    pushKey(SDL_SCANCODE_Q, false);
    pushKey(SDL_SCANCODE_ESCAPE, false);
}

TEST_F(PlayableGame, FrameStepsRunWholeSimulationStepsAndCarryTheRest)
{
    startDriving();
    const double before = app->freeDrive().elapsed_s;
    // The accumulator may hold time left over from startDriving's frame, so the expected step
    // count includes it.
    const double carried = app->simulationAccumulator();
    frame(0.04);
    const int steps = int(std::lround((app->freeDrive().elapsed_s - before) * 120));
    // The 1e-9 keeps a product such as 4.9999999 from rounding down a step that floating-point
    // error shaved off.
    const double expectedSteps = std::floor((carried + 0.04) * 120 + 1e-9);
    EXPECT_EQ(steps, int(expectedSteps));
    EXPECT_NEAR(app->simulationAccumulator(), carried + 0.04 - expectedSteps / 120, 1e-9);

    // From an empty accumulator: 0.04 s is exactly 4 steps with about 0.00667 s left.
    pushKey(SDL_SCANCODE_ESCAPE, true);
    // Pausing sets the accumulator to zero, which gives a known starting point.
    frame(0.016);  // pause empties the accumulator
    pushKey(SDL_SCANCODE_ESCAPE, false);
    pushKey(SDL_SCANCODE_ESCAPE, true);
    app->window()->pollEvents();
    // A zero time step unpauses without adding time. frame() would add time, which is why the poll
    // and controls are called separately here.
    app->controls(0.0);  // unpause, no time
    pushKey(SDL_SCANCODE_ESCAPE, false);
    ASSERT_FALSE(app->freeDrivePaused());
    ASSERT_EQ(app->simulationAccumulator(), 0.0);
    const double t0 = app->freeDrive().elapsed_s;
    app->window()->pollEvents();
    app->controls(0.04);
    // 0.04 × 120 = 4.8, so exactly 4 steps run, and 0.04 − 4/120 ≈ 0.00667 s stays in the
    // accumulator.
    EXPECT_NEAR(app->freeDrive().elapsed_s - t0, 4.0 / 120, 1e-12);
    EXPECT_NEAR(app->simulationAccumulator(), 0.04 - 4.0 / 120, 1e-12);
    const double t1 = app->freeDrive().elapsed_s;
    app->window()->pollEvents();
    // 0.00667 + 0.0005 ≈ 0.00717 is still below one step of 0.00833, so nothing runs and the time
    // is only carried.
    app->controls(0.0005);
    EXPECT_EQ(app->freeDrive().elapsed_s, t1);
    EXPECT_NEAR(app->simulationAccumulator(), 0.0405 - 4.0 / 120, 1e-12);
}

TEST_F(PlayableGame, LaneKeysMoveTheTargetLaneWithinTheRoad)
{
    startDriving();
    // LEFT moves from lane 1 to lane 0.
    tap(SDL_SCANCODE_LEFT);
    EXPECT_EQ(app->freeDrive().target_lane, 0);
    // A also moves left, but lane 0 is the edge, so the lane stays at 0.
    tap(SDL_SCANCODE_A);
    EXPECT_EQ(app->freeDrive().target_lane, 0);
    tap(SDL_SCANCODE_D);
    // D takes the lane to 1 and RIGHT takes it to 2. The second RIGHT is held at 2, the last lane.
    tap(SDL_SCANCODE_RIGHT);
    tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(app->freeDrive().target_lane, 2);
    const bool automatic = app->activeBuild().automatic;
    // T toggles the active build between automatic and manual.
    tap(SDL_SCANCODE_T);
    EXPECT_NE(app->activeBuild().automatic, automatic);
}

TEST_F(PlayableGame, MenuShowsTheCarAndItsButtonsLead)
{
    frame(0.016);
    const Image menu = shot("menu.png");
    const Image backdrop = backdropOnly(false);
    // The car: body canvas 220 × 70 at scale 2.6 from (594, 247).
    const int carPixels = differing(menu, backdrop, Rect{594, 247, 572, 182}, 40);
    EXPECT_GT(carPixels, 572 * 182 / 8);
    // The left panel covers the backdrop; its inside is the panel fill over it.
    EXPECT_TRUE(near(menu.pixel(70, 80), Color{14, 22, 33, 255}, 16)) << menu.pixel(70, 80);
    // The accent stripe.
    EXPECT_EQ(menu.pixel(900, 462), kAccent);

    // The showroom button opens the catalogue view, and Escape returns to the menu.
    click(656 + 270, 590 + 22);  // showroom, catalogue view
    EXPECT_EQ(app->screen(), Screen::Showroom);
    EXPECT_FALSE(app->showroom().garage_view);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(app->screen(), Screen::Menu);

    // The garage count button opens the same showroom in its garage view.
    click(89 + 200, 410 + 26);  // the garage count: showroom, garage view
    EXPECT_EQ(app->screen(), Screen::Showroom);
    EXPECT_TRUE(app->showroom().garage_view);
    tap(SDL_SCANCODE_ESCAPE);

    // Customization opens the Garage screen. With an empty menu stack, Escape goes straight back
    // to the menu.
    click(89 + 200, 477 + 26);  // customization: the garage, first page
    EXPECT_EQ(app->screen(), Screen::Garage);
    tap(SDL_SCANCODE_ESCAPE);  // empty stack: back to the menu
    EXPECT_EQ(app->screen(), Screen::Menu);

    // The settings button opens a layer, while the screen underneath stays Menu.
    click(89 + 200, 544 + 22);  // settings layer over the menu
    EXPECT_TRUE(app->settingsOverlayOpen());
    EXPECT_EQ(app->screen(), Screen::Menu);
    // Under the layer the menu's buttons do not react.
    click(89 + 200, 600 + 19);
    // With the layer open, the QUITTER click underneath has no effect.
    EXPECT_FALSE(app->quitRequested());
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(app->settingsOverlayOpen());

    // Once the layer is closed, the same click quits.
    click(89 + 200, 600 + 19);  // "QUITTER"
    EXPECT_TRUE(app->quitRequested());
}

TEST_F(PlayableGame, FreeDriveDrawsTheRoadTheCarAndTheHudPanels)
{
    startDriving();
    frame(0.016);
    const Image image = shot("free-drive-start.png");
    const Image road = backdropOnly(true);
    // The player in lane 1 through the road view: body canvas at one unit
    // per art pixel, its tyres on the lane's centre line.
    const WheelGeometry& wheels = wheelGeometry(app->activeBuild().content_source, app->activeBuild().car);
    // The body's x is fixed by the road view, and its y comes from lane 1's world position for
    // these wheels, so the tyres sit on the lane's centre line.
    const float bodyX = float(kRoadView.player_screen_x);
    const float bodyY = float(screenY(kRoadView, carWorldY(kRoadView, 1.0, wheels)));
    // The road view draws one unit per art pixel, so the box is the body's 220 × 70 canvas at full
    // size.
    EXPECT_GT(differing(image, road, Rect{bodyX, bodyY, 220, 70}, 40), 220 * 70 / 8);
    // Panels: fill over the road inside, outline at the edge.
    const Color panel{18, 27, 39, 255};
    // Sample points inside the bottom and right panels must show the panel fill within 6.
    EXPECT_TRUE(near(image.pixel(290, 682), panel, 6)) << image.pixel(290, 682);
    EXPECT_TRUE(near(image.pixel(870, 682), panel, 6)) << image.pixel(870, 682);
    EXPECT_TRUE(near(image.pixel(1240, 600), panel, 6)) << image.pixel(1240, 600);
    // A point on a panel's edge shows the dark outline.
    EXPECT_TRUE(near(image.pixel(29, 640), Color{5, 5, 8, 255}, 6)) << image.pixel(29, 640);
    // The title band darkens the sky.
    EXPECT_TRUE(near(image.pixel(700, 80), kDarkInk, 12)) << image.pixel(700, 80);
    // The road body and the verge below the panels.
    EXPECT_EQ(image.pixel(640, 700), (Color{21, 30, 35, 255}));
}

TEST_F(PlayableGame, ShutdownWritesEveryKeyOfTheSessionSummaryInOrder)
{
    startDriving();
    pushKey(SDL_SCANCODE_Z, true);
    for (int i = 0; i < 20; ++i) frame(0.016);
    pushKey(SDL_SCANCODE_Z, false);
    // shutdown writes last-session.txt into the fixture's data folder.
    app->shutdown();
    const std::string text = readFile(dir.str("data/last-session.txt"));
    // Each key, in exactly this order, one line per key.
    const char* keys[] = {
        "rides_page", "rides_selection", "rides_depth", "hide_rides_ui", "garage_owned_count", "showroom_open",
        "vehicle_id", "induction_audio_level", "simulated_audio_engine", "simulated_audio_stream_starts",
        "simulated_audio_startups", "simulated_audio_shutdowns", "simulated_audio_gain", "garage_engine_running",
        "garage_engine_rpm", "garage_engine_limiter", "screen", "custom_group", "custom_page", "inventory_open",
        "nitro_remaining", "nitro_active", "handbraking", "neutral", "launch_wheelspin", "launch_slip_seconds",
        "launch_slip_distance", "wheel_slip", "burnout", "rpm", "abs_enabled", "tc_enabled", "abs_active",
        "tc_active", "pitch_rad", "heave_m", "wheelie_tune", "wheelie_bar_installed", "wheelie_bar_touched",
        "front_lift_m", "peak_front_lift_m", "rear_lift_m", "front_load_n", "rear_load_n", "front_roll_m",
        "rear_roll_m", "traffic_enabled", "traffic_count", "distance_m", "speed_mps", "target_lane", "gear",
        "front_rim", "rear_rim", "engine_part", "tire_part", "gear_count", "final_drive", "shift_seconds",
        "native_mass_kg", "native_hp", "native_nos_hp", "current_hp", "native_torque_nm", "drive_layout",
        "audio_ready", "audio_failures", "frames", "mode", "width", "height"};
    std::istringstream lines(text);
    std::string line;
    std::size_t i = 0;
    std::map<std::string, std::string> values;
    while (std::getline(lines, line)) {
        // An extra line past the last key stops the test here rather than reading past the array.
        ASSERT_LT(i, std::size(keys)) << line;
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        // Keys are checked against their position, so a reordering fails even when every key is
        // present.
        EXPECT_EQ(line.substr(0, eq), keys[i]);
        values[line.substr(0, eq)] = line.substr(eq + 1);
        ++i;
    }
    EXPECT_EQ(i, std::size(keys));
    // In free drive the screen field holds the number 2. The fixture's single owned car gives a
    // garage count of 1.
    EXPECT_EQ(values["screen"], "2");
    EXPECT_EQ(values["garage_owned_count"], "1");
    EXPECT_EQ(values["traffic_count"], "8");
    EXPECT_EQ(values["audio_ready"], "0");
    EXPECT_EQ(values["mode"], "windowed");
    EXPECT_EQ(values["width"], "1280");
    EXPECT_EQ(values["vehicle_id"], std::string(vehicleRecord(catalogueIndexOf(app->activeBuild())).id));
    std::ostringstream distance;
    // The distance is written with default stream formatting, so the expected text is built the
    // same way.
    distance << app->freeDrive().state.distance_m;
    EXPECT_EQ(values["distance_m"], distance.str());
    EXPECT_EQ(values["frames"], std::to_string(app->frameCounter()));
}

// ---- Toolkit ------------------------------------------------------------------

TEST_F(PlayableGame, ButtonHoverAndClickFollowTheMouseEdgeAndTheLayerFlag)
{
    // Draws the button straight into an offscreen target, so pixels and the returned click can be
    // checked without a full frame.
    RenderTarget target(1280, 720);
    Renderer& r = *app->renderer();
    // The button covers x 100–300 and y 100–150. The cases probe both pairs of edges.
    const Rect rect{100, 100, 200, 50};
    struct Case {
        const char* name;
        Vec2 mouse;
        bool pressEdge;  // a press this frame (else the button is only held)
        bool sceneInput;
        bool enabled;
        bool clicked;
        Color fill;
    };
    const Color idle{31, 45, 61, 255}, hovered{48, 66, 84, 255}, disabled{31, 38, 46, 255};
    const Case cases[] = {
        {"pressed inside", {150, 120}, true, true, true, true, hovered},
        {"left and top edges count", {100, 100}, true, true, true, true, hovered},
        {"right edge is outside", {300, 120}, true, true, true, false, idle},
        {"bottom edge is outside", {150, 150}, true, true, true, false, idle},
        {"held down does not repeat", {150, 120}, false, true, true, false, hovered},
        {"settings layer open", {150, 120}, true, false, true, false, idle},
        {"disabled", {150, 120}, true, true, false, false, disabled},
    };
    for (const Case& c : cases) {
        // Put the button state where the case needs it, then read one frame's edges.
        pushMouse(c.mouse.x, c.mouse.y, -1);
        app->window()->pollEvents();
        pushMouse(c.mouse.x, c.mouse.y, 1);
        app->window()->pollEvents();
        // A further poll with no new events keeps the button down but drops the edge. A held
        // button must not click again.
        if (!c.pressEdge) app->window()->pollEvents();  // still down, edge gone
        app->setLayoutMouseForTest(c.mouse);
        // A false value here stands for the settings layer covering the scene. The button then
        // neither hovers nor clicks, and shows the idle fill.
        app->setSceneInputEnabled(c.sceneInput);
        r.beginTarget(target);
        r.clear(kBlack);
        const bool clicked = app->button(rect, "BOUTON", false, c.enabled);
        r.endTarget();
        r.flush();
        const Image image = target.readPixels();
        EXPECT_EQ(clicked, c.clicked) << c.name;
        // (110, 140) lies inside the fill. A disabled button has its own fill whatever the mouse
        // does.
        EXPECT_EQ(image.pixel(110, 140), c.fill) << c.name;
        // The highlight line is white only while hovered.
        const bool whiteLine = image.pixel(150, 101) == kWhite || image.pixel(150, 102) == kWhite;
        EXPECT_EQ(whiteLine, c.fill == hovered) << c.name;
    }
    // The button is released at the end so later tests do not start with it held.
    pushMouse(0, 0, -1);
    app->window()->pollEvents();
}

TEST_F(PlayableGame, ButtonLabelsShrinkToFitThenOverflowAtTen)
{
    // The widest label that fits 20 units stays at 20; a long one at 10.
    const std::string shortLabel = "OK";
    // Widths are compared against the 200-wide button less 14. "OK" fits at size 20, while the
    // long label is still too wide at 11, so it can only end at 10 and overflow.
    EXPECT_LE(app->pixelTextWidth(shortLabel, 20), 200 - 14);
    const std::string longLabel = "SHOWROOM — TOUTES LES VOITURES ET ENCORE BIEN PLUS";
    EXPECT_GT(app->pixelTextWidth(longLabel, 11), 200 - 14);
}

TEST_F(PlayableGame, SliderRoundsToHundredthsSaturatesAndIgnoresAFlatRange)
{
    RenderTarget target(1280, 720);
    Renderer& r = *app->renderer();
    // The track spans x 100–400 at y 300–310. A mouse x of 200 is a third of the way along.
    const Rect rect{100, 300, 300, 10};
    struct Case {
        const char* name;
        bool grabbedFirst;  // the press landed on the track a frame earlier
        Vec2 mouse;
        double min, max, start;
        double expected;
        bool changed;
    };
    // The measured value is 100/300 = 0.333, kept to two decimals as 0.33. A y of 292 is 8 units
    // above the track and still grabs it (150/300 = 0.5), while 291 is 9 above and misses. When
    // max is below min, the value is set to min (1.0) and reported as changed.
    const Case cases[] = {
        {"a third rounds to hundredths", false, {200, 305}, 0, 1, 0.5, 0.33, true},
        {"dragged right of the track saturates", true, {900, 305}, 0, 1, 0.5, 1.0, true},
        {"dragged left of the track saturates", true, {-50, 305}, 2, 4, 3, 2.0, true},
        {"a press right of the track does nothing", false, {900, 305}, 0, 1, 0.5, 0.5, false},
        {"eight units above still grabs", false, {250, 292}, 0, 1, 0.2, 0.5, true},
        {"nine units above does not", false, {250, 291}, 0, 1, 0.2, 0.2, false},
        {"flat range ignores the mouse", false, {250, 305}, 1, 1, 1, 1.0, false},
        {"max below min acts as min", false, {250, 305}, 1, 0, 0.7, 1.0, true},
    };
    app->setSceneInputEnabled(true);
    // Runs the slider once against the given mouse. It returns whether the value changed, and the
    // value is updated in place.
    auto sliderFrame = [&](Vec2 mouse, double& value, double min, double max) {
        app->setLayoutMouseForTest(mouse);
        r.beginTarget(target);
        const bool changed = app->slider(rect, value, min, max);
        r.endTarget();
        return changed;
    };
    for (const Case& c : cases) {
        // A fresh press for every case; the release ends any earlier drag.
        pushMouse(0, 0, -1);
        app->window()->pollEvents();
        double scratch = 0;
        // A slider frame with the button up and the mouse far away ends any drag left over from
        // the previous case.
        sliderFrame(Vec2{-500, -500}, scratch, 0, 1);
        pushMouse(0, 0, 1);
        app->window()->pollEvents();
        double value = c.start;
        if (c.grabbedFirst) {
            // This frame grabs the track at its middle. The following poll keeps the button held
            // with no new press, so the measured frame counts as a drag.
            sliderFrame(Vec2{250, 305}, value, c.min, c.max);
            app->window()->pollEvents();  // held, no new press
        }
        // The value is reset so that only the measured frame decides the result.
        value = c.start;
        const bool changed = sliderFrame(c.mouse, value, c.min, c.max);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
    // The settings layer blocks the slider.
    app->setSceneInputEnabled(false);
    double value = 0.1;
    // With scene input off, a press on the track neither moves nor reports a change.
    EXPECT_FALSE(sliderFrame(Vec2{400, 305}, value, 0, 1));
    EXPECT_EQ(value, 0.1);
    pushMouse(0, 0, -1);
    app->window()->pollEvents();
}

TEST_F(PlayableGame, PixelTextWidthUsesGlyphsAndTheFallbackAdvance)
{
    const float size = 24;
    // k scales the glyph metrics to the size. At size 12 the advances are used unscaled, as the
    // '?' case shows.
    const float k = size / 12;
    const GlyphMetrics& e = *glyphFor(0xE9);  // é
    const GlyphMetrics& a = *glyphFor('A');
    // "é•A B": é and A from the pixel font, the bullet and a stray byte's '?'.
    const float expected = (e.width + e.x_offset + 2) * k + 0.7f * size + (a.width + a.x_offset + 2) * k + 5 * k +
                           (glyphFor('B')->width + glyphFor('B')->x_offset + 2) * k;
    EXPECT_FLOAT_EQ(app->pixelTextWidth("é•A B", size), expected);
    EXPECT_FLOAT_EQ(app->pixelTextWidth("", size), 0);
    // A byte that starts no valid sequence reads as '?'.
    const GlyphMetrics& q = *glyphFor('?');
    EXPECT_FLOAT_EQ(app->pixelTextWidth("\xff", 12), float(q.width + q.x_offset + 2));
    // Both characters take the fallback advance: 0.7 × 10 = 7 each, 14 in all.
    EXPECT_FLOAT_EQ(app->pixelTextWidth("—’", 10), 14.0f);
}

TEST_F(PlayableGame, TooltipStaysOnTheCanvas)
{
    app->setTooltip("Astuce");
    // The box width is the text measured at 15 plus 22. The height is always 31.
    const float w = app->font().measure("Astuce", 15) + 22;
    struct Case {
        Vec2 mouse;
        float x, y;
    };
    // The last case shows the box at mouse x + 12 and y − 40 with the fractions dropped: 500.7 →
    // 512, 400.9 → 360. The other cases run into the limits of 8 and 1270 − w across, and 55 and
    // 670 down.
    const Case cases[] = {
        {{0, 0}, 12, 55},
        {{-30, 800}, 8, 670},
        {{1275, 300}, 1270 - w, 260},
        {{500.7f, 400.9f}, 512, 360},
    };
    for (const Case& c : cases) {
        app->setLayoutMouseForTest(c.mouse);
        const Rect box = app->tooltipRect();
        EXPECT_FLOAT_EQ(box.x, c.x) << c.mouse.x;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.mouse.y;
        EXPECT_FLOAT_EQ(box.height, 31);
    }
    // 400 characters are far wider than the canvas. The width is capped at 850.
    app->setTooltip(std::string(400, 'W'));
    EXPECT_FLOAT_EQ(app->tooltipRect().width, 850);
}

// ---- Start-up, icon and effects on the road ------------------------------------

TEST(PlayableStartup, FreeDriveFlagStartsOnTheRoadWithAnOwnedCar)
{
    TempDir dir;
    // Fixes a 1280 × 720 window with fps and vsync both 0 for the launched App.
    writeFile(dir.str("data/settings.ini"), "width=1280\nheight=720\nfps=0\nvsync=0\n");
    LaunchOptions o;
    o.dataDir = dir.str("data");
    o.assetsDir = kAssets;
    o.noAudio = true;
    o.freeDrive = true;
    {
        // An empty garage: the garage view of the showroom instead.
        std::string error;
        // An empty garage inventory is written first. With the free-drive flag, an empty garage
        // opens the showroom's garage view rather than the road.
        ASSERT_TRUE(writeInventory(dir.str("data/garage-inventory.ini"), GarageInventory{}, error)) << error;
        App empty(o);
        empty.initialise();
        EXPECT_EQ(empty.screen(), Screen::Showroom);
        EXPECT_TRUE(empty.showroom().garage_view);
        EXPECT_EQ(empty.statusLine().text(), "Votre garage est vide. Choisissez une voiture dans le showroom.");
        // addCarToGarage gives the data folder an owned car. The second App, started from the same
        // folder, then goes straight onto the road.
        empty.addCarToGarage(catalogueIndexOf(empty.activeBuild()));
    }
    App app(o);
    app.initialise();
    EXPECT_EQ(app.screen(), Screen::FreeDrive);
    EXPECT_EQ(app.freeDrive().state.distance_m, 0.0);
}

TEST(PlayableStartup, WindowIconIsACarOnARoundedTile)
{
    const Image icon = makeWindowIcon();
    ASSERT_EQ(icon.width, kIconSize);
    ASSERT_EQ(icon.height, kIconSize);
    // The rounded corner leaves the top-left pixel fully transparent. The other checks sample the
    // tile, the body and a wheel.
    EXPECT_EQ(icon.pixel(0, 0).a, 0);    // rounded corner
    EXPECT_EQ(icon.pixel(16, 2), kDarkInk);
    EXPECT_EQ(icon.pixel(6, 18), kAccent);  // body
    EXPECT_EQ(icon.pixel(10, 22).a, 255);   // wheel
}

TEST_F(PlayableGame, BurnoutNitrousAndACollisionShowTheirEffects)
{
    // A nitrous kit so N has something to open.
    int nitrousId = 0;
    // Takes the first nitrous row that equipPart accepts on the active build. A nitrousId of 0
    // means none fitted.
    for (const PartRecord& row : mainPartTable())
        if (row.slot == static_cast<int>(PartSlot::Nos) && equipPart(app->mutableActiveBuild(), row.slot, row.id)) {
            nitrousId = row.id;
            break;
        }
    ASSERT_NE(nitrousId, 0);
    // The car is saved with the kit before the drive starts.
    ASSERT_TRUE(app->saveActiveCar());
    startDriving();

    // Z + S in first gear: a burnout with smoke over the car.
    pushKey(SDL_SCANCODE_Z, true);
    pushKey(SDL_SCANCODE_S, true);
    bool burnout = false;
    // Checks for a burnout on any of the 90 frames, since one may start and stop within the run.
    for (int i = 0; i < 90; ++i) {
        frame(0.016);
        burnout = burnout || app->freeDrive().state.burnout;
    }
    EXPECT_TRUE(burnout);
    int frontSmoke = 0;
    for (const Particle& p : app->effects().particles)
        frontSmoke += p.front_layer && int(p.kind) <= 1;
    EXPECT_GT(frontSmoke, 0);
    shot("burnout.png");
    pushKey(SDL_SCANCODE_S, false);

    // Nitrous: blue flames at the exhaust.
    pushKey(SDL_SCANCODE_N, true);
    int nitrousFlames = 0;
    // Stops as soon as a nitrous flame exists, waiting at most 60 frames.
    for (int i = 0; i < 60 && nitrousFlames == 0; ++i) {
        frame(0.016);
        for (const Particle& p : app->effects().particles) nitrousFlames += p.kind == ParticleKind::NitrousFlame;
    }
    EXPECT_GT(nitrousFlames, 0);
    shot("nitrous.png");
    pushKey(SDL_SCANCODE_N, false);
    pushKey(SDL_SCANCODE_Z, false);

    // A traffic car just ahead in the player's lane: sparks and the flash.
    FreeDriveWorld& world = app->freeDrive();
    TrafficCar& car = world.traffic[0];
    // Puts traffic car 0 in the player's lane, rounded and kept to 0–2, stopped 3 m ahead. The
    // cooldown is cleared so the next frame can register the hit.
    car.lane = std::clamp(int(std::lround(world.lane_position)), 0, 2);
    car.x_m = world.state.distance_m + 3;
    car.speed_mps = 0;
    world.collision_cooldown_s = 0;
    frame(0.016);
    int sparks = 0;
    for (const Particle& p : app->effects().particles) sparks += p.kind == ParticleKind::Spark;
    // A hit emits exactly 14 sparks and sets a cooldown of more than 1 s.
    EXPECT_EQ(sparks, 14);
    EXPECT_GT(world.collision_cooldown_s, 1.0);
    const Image image = shot("collision.png");
    // For the first 0.2 s a red glow closes in from the scene's edges; the
    // panels stay clear.
    const Image road = backdropOnly(true);
    // The red channel must rise more than 10 above the plain road at the top edge and at the left
    // edge. Meanwhile the panel pixel keeps its fill.
    EXPECT_GT(int(image.pixel(640, 92).r) - int(road.pixel(640, 92).r), 10);
    EXPECT_GT(int(image.pixel(6, 300).r) - int(road.pixel(6, 300).r), 10);
    EXPECT_TRUE(near(image.pixel(1240, 600), Color{18, 27, 39, 255}, 6)) << image.pixel(1240, 600);
}

TEST(Toolkit, SpritesCoverTheirRectangleThroughTheSourceWindow)
{
    // The menu backdrop: a 641 × 430 window at (2 + 228, 2 + 20) of page 47.
    const Rect wide = coverCrop(SpriteRecord{47, 2, 2, 940, 480, 0, 0, 940, 480}, Rect{0, 0, 1280, 720});
    // The crop covers a 1280 × 720 rectangle by scaling the 641-wide window to 1280, so m ≈ 1.997.
    const double m = 1280.0 / 641;
    EXPECT_FLOAT_EQ(wide.x, 230);
    EXPECT_FLOAT_EQ(wide.width, 641);
    // Only 720 / m ≈ 360.6 rows of the 430-high window are used, centred vertically: y ≈ 22 +
    // 34.7.
    EXPECT_FLOAT_EQ(wide.height, float(720 / m));
    EXPECT_FLOAT_EQ(wide.y, float(22 + (430 - 720 / m) / 2));
    // Without an override the record's own size; a tall rectangle crops the sides.
    const Rect tall = coverCrop(SpriteRecord{65, 0, 4, 1024, 420, 0, 0, 1024, 420}, Rect{0, 0, 100, 420});
    EXPECT_FLOAT_EQ(tall.height, 420);
    EXPECT_FLOAT_EQ(tall.width, 100);
    // At scale 1 the 100-wide rectangle takes the middle of the 1024-wide record: x = (1024 − 100)
    // / 2 = 462.
    EXPECT_FLOAT_EQ(tall.x, 462);
    EXPECT_FLOAT_EQ(tall.y, 4);
    // A degenerate rectangle still yields a finite crop.
    const Rect none = coverCrop(SpriteRecord{65, 0, 4, 0, 0, 0, 0, 0, 0}, Rect{0, 0, 0, 0});
    EXPECT_TRUE(std::isfinite(none.width));
}

TEST_F(PlayableGame, LetterboxBarsShowTheVeiledBackdropOutsideFreeDrive)
{
    // A 1600-wide window keeps the 1280 × 720 frame centred, with (1600 − 1280) / 2 = 160-pixel
    // bars on each side.
    app->window()->setSize(1600, 720);  // the 1280 × 720 frame with 160-pixel bars
    app->window()->pollEvents();
    frame(0.016);
    const Image menu = shot("letterbox.png");
    ASSERT_EQ(menu.width, 1600);
    // The bars hold the dimmed artwork: not plain black or ink, and darker than the frame.
    int textured = 0;
    // Samples column 80 in the left bar every 8 rows, giving 90 samples. Over half must be neither
    // black nor dark ink.
    for (int y = 0; y < 720; y += 8) textured += menu.pixel(80, y) != kBlack && menu.pixel(80, y) != kDarkInk;
    EXPECT_GT(textured, 45);
    // The layout mouse over a bar lies left of the layout space.
    pushMouse(50, 300, 0);
    frame(0.016);
    // Window x 50 lies in the left bar, 110 before the frame starts, so its layout x is negative.
    EXPECT_LT(app->layoutMouse().x, 0);
    startDriving();
    frame(0.016);
    const Image drive = shot("letterbox-drive.png");
    // In free drive the bars stay plain black.
    EXPECT_EQ(drive.pixel(80, 300), kBlack);  // free drive keeps black bars
}

TEST_F(PlayableGame, EscapeTakesTheFirstStepOfItsChain)
{
    struct Case {
        const char* name;
        std::function<void(App&)> set;
        std::function<bool(App&)> expect;
    };
    // Each case sets up one state, sends a single Escape press, and checks that only the first
    // applicable step of the chain ran.
    const Case cases[] = {
        {"settings layer closes before the pause toggles",
         [](App& a) { a.startFreeDrive(); a.openSettingsLayer(); },
         [](App& a) { return !a.settingsOverlayOpen() && !a.freeDrivePaused(); }},
        {"power bench closes first",
         [](App& a) { a.setScreen(Screen::Garage); a.popups().power_bench = true; a.popups().sound = true; },
         [](App& a) { return !a.popups().power_bench && a.popups().sound && a.screen() == Screen::Garage; }},
        {"sound popup closes with its timer",
         [](App& a) { a.setScreen(Screen::Garage); a.popups().sound = true; a.popups().sound_closing_time = 3; },
         [](App& a) { return !a.popups().sound && a.popups().sound_closing_time == 0; }},
        {"customization picker closes",
         [](App& a) { a.setScreen(Screen::Customization); a.customization().picker_open = true; },
         [](App& a) { return !a.customization().picker_open && a.screen() == Screen::Customization; }},
        {"customization opened from the garage goes back there",
         [](App& a) { a.setScreen(Screen::Customization); a.customization().opened_from_garage = true; },
         [](App& a) { return a.screen() == Screen::Garage; }},
        {"parts inventory closes",
         [](App& a) { a.setScreen(Screen::CustomizationDirect); a.customization().parts_inventory_open = true; },
         [](App& a) { return !a.customization().parts_inventory_open && a.screen() == Screen::CustomizationDirect; }},
        {"customization otherwise returns to the menu",
         [](App& a) { a.setScreen(Screen::Customization); },
         [](App& a) { return a.screen() == Screen::Menu; }},
        {"showroom cancels a pending removal only",
         [](App& a) { a.openShowroom(false); a.showroom().pending_removal = 4; a.showroom().search_focus = true; },
         [](App& a) { return a.showroom().pending_removal == -1 && a.showroom().search_focus; }},
        {"showroom leaves the search field",
         [](App& a) { a.openShowroom(false); a.showroom().search_focus = true; },
         [](App& a) { return !a.showroom().search_focus && a.screen() == Screen::Showroom; }},
        {"showroom returns where it was opened from",
         [](App& a) { a.setScreen(Screen::Garage); a.openShowroom(true); },
         [](App& a) { return a.screen() == Screen::Garage; }},
        {"garage pops its menu stack",
         [](App& a) {
             a.setScreen(Screen::Garage);
             // Escape pops the top stack entry {2, 5} into page 2 and selection 5, leaves one
             // entry on the stack, and clears hide_interface.
             a.garageMenu() = GarageMenuState{3, 2, true, {{0, 1}, {2, 5}}};
         },
         [](App& a) {
             return a.screen() == Screen::Garage && a.garageMenu().page == 2 && a.garageMenu().selection == 5 &&
                    a.garageMenu().stack.size() == 1 && !a.garageMenu().hide_interface;
         }},
        {"garage with an empty stack leaves to the menu",
         [](App& a) { a.setScreen(Screen::Garage); a.garageMenu() = GarageMenuState{}; },
         [](App& a) { return a.screen() == Screen::Menu; }},
        {"menu does nothing",
         [](App& a) { a.setScreen(Screen::Menu); },
         [](App& a) { return a.screen() == Screen::Menu && !a.quitRequested(); }},
    };
    for (const Case& c : cases) {
        c.set(*app);
        // Escape is pressed and released with polls on both sides, so each case sees exactly one
        // press edge.
        pushKey(SDL_SCANCODE_ESCAPE, true);
        app->window()->pollEvents();
        app->controls(0.016);
        pushKey(SDL_SCANCODE_ESCAPE, false);
        app->window()->pollEvents();
        EXPECT_TRUE(c.expect(*app)) << c.name;
        // Back to a plain menu for the next case.
        app->setScreen(Screen::Menu);
        app->customization() = CustomizationState{};
        app->popups() = PopupState{};
        if (app->settingsOverlayOpen()) app->openSettingsLayer(), tap(SDL_SCANCODE_ESCAPE);
    }
}

TEST_F(PlayableGame, GarageEngineRevsToTheLimiterAndStopsOffItsScreens)
{
    app->setScreen(Screen::Garage);
    app->garageEngine().running = true;
    // The first step raises an rpm below idle up to idle.
    app->garageEngine().rpm = 0;  // below idle: clamped up first
    const double idle = app->drivetrain().idle_rpm;
    // Redline is taken as at least idle, so the expected rise can never fall below idle.
    const double redline = std::max(app->drivetrain().redline_rpm, idle);
    app->window()->pollEvents();
    app->controls(0.01);
    EXPECT_DOUBLE_EQ(app->garageEngine().rpm, idle);  // no throttle: held at idle
    pushKey(SDL_SCANCODE_Z, true);
    app->window()->pollEvents();
    app->controls(0.01);
    // With the throttle held, one 0.01 s step adds 90 rpm, stopping at redline.
    EXPECT_DOUBLE_EQ(app->garageEngine().rpm, std::min(redline, idle + 90));
    // 200 more steps without polling keep Z held. The engine reaches the limiter and stays between
    // 98.5% of redline and redline.
    for (int i = 0; i < 200; ++i) app->controls(0.01);
    EXPECT_TRUE(app->garageEngine().limiter);
    EXPECT_GE(app->garageEngine().rpm, 0.985 * redline - 1e-9);
    EXPECT_LE(app->garageEngine().rpm, redline + 1e-9);
    // A non-finite step changes nothing.
    const double rpm = app->garageEngine().rpm;
    // A NaN time step leaves the rpm exactly as it was.
    app->controls(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(app->garageEngine().rpm, rpm);
    pushKey(SDL_SCANCODE_Z, false);
    app->window()->pollEvents();
    app->controls(0.01);
    EXPECT_FALSE(app->garageEngine().limiter);
    // With the throttle released, one step drops 65 rpm without going below idle and turns the
    // limiter off.
    EXPECT_NEAR(app->garageEngine().rpm, std::max(idle, rpm - 65), 1e-9);
    // Leaving for the menu stops it.
    app->setScreen(Screen::Menu);
    // Once the screen is no longer Garage, the next controls call stops the engine.
    app->controls(0.01);
    EXPECT_FALSE(app->garageEngine().running);
}

TEST_F(PlayableGame, AppliedSettingsReachTheRunningDrive)
{
    startDriving();
    ASSERT_TRUE(app->freeDrive().traffic_enabled);
    SettingsRecord quieter = app->settings();
    quieter.traffic = false;
    quieter.abs = false;
    quieter.traction_control = false;
    // Applying the settings copies traffic, ABS and traction control into the running drive
    // straight away and empties the accumulator.
    ASSERT_TRUE(app->applyDisplaySettings(quieter));
    // Handed over by the apply itself, before any further frame runs.
    EXPECT_FALSE(app->freeDrive().traffic_enabled);
    EXPECT_FALSE(app->freeDrive().spec.abs);
    EXPECT_FALSE(app->freeDrive().spec.traction_control);
    EXPECT_EQ(app->simulationAccumulator(), 0.0);
}
