// The App shell: frame step, canvas mapping, deferred action timing,
// start-up failures and a real run in this process.
#include "app/app.h"
#include "display_support.h"
#include "temp_dir.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

using namespace korvane;
using namespace korvane::test;

namespace {


// One frameStep case: the smoke flag, the frame number and the measured frame time, then the exact
// step expected back.
struct StepCase {
    bool smoke;
    long long frame;
    double frameTime;
    double expected;
};

// Options for a test App: data kept in dir/data, the given assets folder, and audio off so no
// sound device is needed.
LaunchOptions optionsIn(const TempDir& dir, const std::string& assets)
{
    LaunchOptions o;
    o.dataDir = dir.str("data");
    o.assetsDir = assets;
    o.noAudio = true;
    return o;
}

// Queues a key-down for the App's next pollEvents; SDL's events subsystem must be running, which
// is why the tests that use it call SDL_InitSubSystem first.
void pushKey(SDL_Scancode code)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

} // namespace

TEST(FrameStep, SmokeStepsThenFreezesElseClampsFrameTime)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In smoke mode the step is a fixed 1/30 s up to frame 289, whatever the measured time, then 0
    // from frame 290 on. Outside smoke mode the measured time is clamped to 0..0.1: 0.5 gives 0.1,
    // −0.01 gives 0, NaN gives 0, 0.016 passes unchanged, and the frame number plays no part.
    const StepCase cases[] = {
        {true, 0, 0.5, 1.0 / 30},   {true, 289, 0.0, 1.0 / 30}, {true, 290, 0.016, 0.0}, {true, 820, 0.016, 0.0},
        {false, 0, 0.5, 0.1},       {false, 5, 0.016, 0.016},   {false, 5, 0.1, 0.1},    {false, 5, -0.01, 0.0},
        {false, 5, nan, 0.0},       {false, 300, 0.0, 0.0},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(frameStep(c.smoke, c.frame, c.frameTime), c.expected)
            << "smoke " << c.smoke << " frame " << c.frame << " time " << c.frameTime;
}

TEST(CanvasTransform, ScalesCentresAndMapsTheMouse)
{
    // Each case gives the window and surface sizes, then the expected window scale, window offset,
    // layout zoom and layout offset.
    struct Case {
        float windowW, windowH, surfaceW, surfaceH;
        float s, ox, oy, c, ex, ey;
    };
    // Worked cases: a 2560 × 1080 window around a 1920 × 1080 surface has scale 1 and bars of
    // (2560 − 1920) / 2 = 320; the zoom 1920 / 1280 = 1.5 maps the 1280 × 720 layout onto it. A
    // 1280 × 1024 window around 1280 × 720 gets a vertical offset of (1024 − 720) / 2 = 152. For
    // an 800 × 600 surface the zoom is 800 / 1280 = 0.625, the layout fills 450 rows, and (600 −
    // 450) / 2 = 75 centres it.
    const Case cases[] = {
        {960, 540, 960, 540, 1, 0, 0, 0.75f, 0, 0},
        {2560, 1080, 1920, 1080, 1, 320, 0, 1.5f, 0, 0},
        {1280, 1024, 1280, 720, 1, 0, 152, 1, 0, 0},
        {1920, 1080, 960, 540, 2, 0, 0, 0.75f, 0, 0},
        {800, 600, 800, 600, 1, 0, 0, 0.625f, 0, 75},
    };
    for (const Case& k : cases) {
        const CanvasTransform t = canvasTransform(k.windowW, k.windowH, k.surfaceW, k.surfaceH);
        EXPECT_FLOAT_EQ(t.windowScale, k.s);
        EXPECT_FLOAT_EQ(t.windowOffset.x, k.ox);
        EXPECT_FLOAT_EQ(t.windowOffset.y, k.oy);
        EXPECT_FLOAT_EQ(t.layoutZoom, k.c);
        EXPECT_FLOAT_EQ(t.layoutOffset.x, k.ex);
        EXPECT_FLOAT_EQ(t.layoutOffset.y, k.ey);
    }
    // Side bars of a 2560 × 1080 window: the mouse there lies outside 0..1280.
    const CanvasTransform wide = canvasTransform(2560, 1080, 1920, 1080);
    // toLayout undoes both steps: window x 320 is the surface's left edge, layout 0; 2240 = 320 +
    // 1920 is its right edge, layout 1280; window y 1080 becomes 720.
    EXPECT_FLOAT_EQ(wide.toLayout(Vec2{320, 0}).x, 0);
    EXPECT_FLOAT_EQ(wide.toLayout(Vec2{2240, 1080}).x, 1280);
    EXPECT_FLOAT_EQ(wide.toLayout(Vec2{2240, 1080}).y, 720);
    // x 100 lies in the left bar, so it maps to a negative layout x; nothing clamps it.
    EXPECT_LT(wide.toLayout(Vec2{100, 540}).x, 0);
    // The surface's place in the window: it starts at the 320 offset and keeps its unscaled 1920
    // width.
    const Rect placed = wide.targetInWindow(1920, 1080);
    EXPECT_FLOAT_EQ(placed.x, 320);
    EXPECT_FLOAT_EQ(placed.width, 1920);
    // A minimised window must not produce infinities.
    const CanvasTransform tiny = canvasTransform(0, 0, 1280, 720);
    EXPECT_TRUE(std::isfinite(tiny.toLayout(Vec2{0, 0}).x));
}

TEST(DeferredActionSlot, LaterPlacementReplacesAndNestedWaitsAFrame)
{
    // The slot holds one action: the second place() replaces "first", which never runs. An action
    // placed while another runs is kept for the next runPending, not run in the same call.
    DeferredAction slot;
    std::vector<std::string> ran;
    slot.place([&] { ran.push_back("first"); });
    slot.place([&] {
        ran.push_back("second");
        slot.place([&] { ran.push_back("nested"); });
    });
    slot.runPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(slot.pending());
    slot.runPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "nested"}));
    EXPECT_FALSE(slot.pending());
    // With the slot empty, runPending does nothing.
    slot.runPending();
    EXPECT_EQ(ran.size(), 2u);
}

TEST(Resolutions, NearestByManhattanDistanceFirstOnTies)
{
    // Distance is |Δw| + |Δh|. 2560 × 1080 is 960 + 180 = 1140 from 1600 × 900 and 1280 + 360 =
    // 1640 from 1280 × 720. 880 × 495 is 80 + 45 = 125 from both 800 × 450 and 960 × 540, so the
    // earlier entry wins. An empty list returns the request unchanged.
    const std::vector<Resolution> windowed{{800, 450}, {960, 540}, {1280, 720}, {1600, 900}};
    EXPECT_EQ(nearestResolution({1920, 1080}, windowed), (Resolution{1600, 900}));
    EXPECT_EQ(nearestResolution({960, 540}, windowed), (Resolution{960, 540}));
    EXPECT_EQ(nearestResolution({2560, 1080}, windowed), (Resolution{1600, 900}));
    EXPECT_EQ(nearestResolution({880, 495}, windowed), (Resolution{800, 450}));  // tie: first entry
    EXPECT_EQ(nearestResolution({1234, 567}, {}), (Resolution{1234, 567}));
}

TEST(AppShell, ConstructsWithoutAWindow)
{
    TempDir dir;
    // Construction alone does no display work: no window yet, default settings and build, the menu
    // screen and frame 0.
    App app(optionsIn(dir, kAssets));
    EXPECT_EQ(app.screen(), Screen::Menu);
    EXPECT_EQ(app.frameCounter(), 0);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.window(), nullptr);
    EXPECT_EQ(app.settings(), SettingsRecord{});
    EXPECT_EQ(app.activeBuild(), VehicleBuild{});
    EXPECT_TRUE(app.statusLine().empty());
    EXPECT_STREQ(screenName(Screen::Posture), "Posture");
    EXPECT_STREQ(screenName(Screen::CustomizationDirect), "CustomizationDirect");
}

TEST(AppShell, DeferredActionRunsAfterTheFrameThatQueuedIt)
{
    TempDir dir;
    App app(optionsIn(dir, kAssets));
    int runs = 0;
    // finishFrame runs the pending action after the frame and counts it. The action placed from
    // inside runs one finishFrame later, and the third call runs nothing while the counter still
    // reaches 3.
    app.deferredAction().place([&] {
        ++runs;
        app.setScreen(Screen::Garage);
        app.deferredAction().place([&] { ++runs; });
    });
    EXPECT_EQ(runs, 0);
    app.finishFrame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app.screen(), Screen::Garage);
    EXPECT_EQ(app.frameCounter(), 1);
    app.finishFrame();
    EXPECT_EQ(runs, 2);
    app.finishFrame();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(app.frameCounter(), 3);
}

TEST(AppShell, MissingMarkerFailsBeforeAnyWindow)
{
    TempDir dir;
    // Without the marker in the assets folder, run throws before it creates a window, so window()
    // stays null.
    App app(optionsIn(dir, dir.str("empty-assets")));
    try {
        app.run();
        FAIL() << "run should have thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), kAssetsMissingError);
    }
    EXPECT_EQ(app.window(), nullptr);
}

TEST(AppShell, MissingFontFailsWithItsMessage)
{
    TempDir dir;
    // Writing provenance.json gets past the check of the previous test, so the next failure is the
    // missing font.
    writeFile(dir.str("assets/provenance.json"), "{}\n");
    App app(optionsIn(dir, dir.str("assets")));
    try {
        app.run();
        FAIL() << "run should have thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), kFontMissingError);
    }
}

TEST(AppShell, RunsFramesCapturesWithF12AndQuitsWithControlQ)
{
    TempDir dir;
    LaunchOptions options = optionsIn(dir, kAssets);
    options.safeMode = true;  // windowed 960 × 540
    options.captureDir = dir.str("captures/nested");
    App app(std::move(options));
    // Queued before the window exists; the first frame sees them all.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushKey(SDL_SCANCODE_F12);
    pushKey(SDL_SCANCODE_LCTRL);
    pushKey(SDL_SCANCODE_Q);
    EXPECT_EQ(app.run(), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_TRUE(app.quitRequested());
    // A counter of 1 shows that all three keys were handled in the first frame.
    EXPECT_EQ(app.frameCounter(), 1);
    EXPECT_EQ(app.settings(), safeModeSettings());
    ASSERT_NE(app.window(), nullptr);
    EXPECT_EQ(app.window()->title(), kWindowTitle);
    EXPECT_EQ(app.window()->width(), 960);
    EXPECT_EQ(app.renderTarget().width(), 960);
    EXPECT_EQ(app.window()->clock().targetFps(), 60);

    // The nested capture folders did not exist; run created them, and the first capture is
    // numbered 000000.
    const auto shot = loadImagePng(dir.str("captures/nested/capture-000000.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 960);
    EXPECT_EQ(shot->height, 540);
    // The capture holds the drawn menu, not a blank or half-drawn window.
    std::set<std::uint32_t> colours;
    // Samples every third pixel in both directions; more than 50 distinct colours rules out a
    // blank or flat image.
    for (int y = 0; y < shot->height; y += 3)
        for (int x = 0; x < shot->width; x += 3) {
            const Color c = shot->pixel(x, y);
            // Packs r, g and b into one 24-bit key so the set counts distinct colours.
            colours.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 50u);
    int accent = 0;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x) accent += shot->pixel(x, y) == kAccent;
    EXPECT_GT(accent, 50);  // the menu's accent text and stripe
    // The state beside it: the fifty lines a smoke capture writes.
    const std::string state = readFile(dir.str("captures/nested/capture-000000.png.state"));
    EXPECT_EQ(std::count(state.begin(), state.end(), '\n'), 50);
    EXPECT_EQ(state.rfind("menu_music_context=MENU\n", 0), 0u) << state;
    EXPECT_NE(state.find("\nscreen=0\n"), std::string::npos) << state;
    EXPECT_NE(state.find("\ngarage_engine_rpm=0\n"), std::string::npos) << state;
}

TEST(AppShell, UncreatableCaptureFolderEndsTheProgram)
{
    TempDir dir;
    writeFile(dir.str("file"), "x");
    LaunchOptions options = optionsIn(dir, kAssets);
    options.safeMode = true;
    // The capture folder would sit under a regular file and cannot be created, so the F12 capture
    // makes run throw; EXPECT_THROW catches it, and the subsystem is still shut down below.
    options.captureDir = dir.str("file/captures");
    App app(std::move(options));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushKey(SDL_SCANCODE_F12);
    EXPECT_THROW(app.run(), std::runtime_error);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

namespace {

// One start-up case: the settings.ini contents, then the expected window flags and size, render
// target size, frame cap and vsync request.
struct DisplayCase {
    const char* name;
    std::string settings;
    bool borderless;
    bool fullscreen;
    int windowW, windowH;
    int targetW, targetH;
    int fps;
    bool vsync;
};

class AppDisplayCases : public testing::TestWithParam<DisplayCase> {};

} // namespace

// The settings file's display choice reaches the window (monitor: Xvfb's one
// 1920 × 1080 mode, no window manager, so no frame).
TEST_P(AppDisplayCases, StartupAppliesTheSettingsFile)
{
    const DisplayCase& c = GetParam();
    TempDir dir;
    writeFile(dir.str("data/settings.ini"), c.settings);
    App app(optionsIn(dir, kAssets));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushKey(SDL_SCANCODE_LCTRL);
    pushKey(SDL_SCANCODE_Q);
    EXPECT_EQ(app.run(), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    Window& w = *app.window();
    EXPECT_EQ(w.borderless(), c.borderless);
    EXPECT_EQ(w.fullscreen(), c.fullscreen);
    EXPECT_EQ(w.width(), c.windowW);
    EXPECT_EQ(w.height(), c.windowH);
    EXPECT_EQ(app.renderTarget().width(), c.targetW);
    EXPECT_EQ(app.renderTarget().height(), c.targetH);
    // The applied width is the snapped one, not the file's: fullscreen and too-large windowed
    // cases end at 1920.
    EXPECT_EQ(app.settings().width, c.targetW);
    EXPECT_EQ(w.clock().targetFps(), c.fps);
    EXPECT_EQ(w.vsyncRequested(), c.vsync);
    EXPECT_EQ(app.settingsEditing(), app.settings());
    // A settings file applied at start-up sets no status message.
    EXPECT_TRUE(app.statusLine().empty());
}

// An empty file gives the defaults: windowed 1280 × 720, 120 fps, vsync on. Borderless fills the
// 1920 × 1080 monitor but renders at 1280 × 720. fps=0 gives a cap of 0. The last argument names
// each instantiation after its case.
INSTANTIATE_TEST_SUITE_P(
    Settings, AppDisplayCases,
    testing::Values(
        DisplayCase{"defaults", "", false, false, 1280, 720, 1280, 720, 120, true},
        DisplayCase{"borderless", "mode=borderless\nwidth=1280\nheight=720\n", true, false, 1920, 1080, 1280, 720, 120,
                    true},
        DisplayCase{"fullscreen_snaps_to_the_only_mode", "mode=fullscreen\nwidth=1280\nheight=720\n", false, true,
                    1920, 1080, 1920, 1080, 120, true},
        DisplayCase{"windowed_too_large_snaps_to_what_fits", "mode=windowed\nwidth=3840\nheight=2160\n", false, false,
                    1920, 1080, 1920, 1080, 120, true},
        DisplayCase{"uncapped_with_vsync_off", "width=1600\nheight=900\nfps=0\nvsync=0\n", false, false, 1600, 900,
                    1600, 900, 0, false}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(AppShell, FpsCounterDrawsInTheCorner)
{
    TempDir dir;
    writeFile(dir.str("data/settings.ini"), "width=1280\nheight=720\nshow_fps=1\nfps=0\n");
    LaunchOptions options = optionsIn(dir, kAssets);
    options.captureDir = dir.str("captures");
    App app(std::move(options));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    pushKey(SDL_SCANCODE_F12);
    pushKey(SDL_SCANCODE_LCTRL);
    pushKey(SDL_SCANCODE_Q);
    EXPECT_EQ(app.run(), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    const auto shot = loadImagePng(dir.str("captures/capture-000000.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1280);
    // "0 FPS" in the accent colour, inside its box: pixels at least half-way
    // from the box's dark ink to the accent (glyphs drawn for their size
    // cover few pixels wholly).
    int accent = 0;
    // Scans the counter's box in the bottom-right corner of the 1280 × 720 capture: x 1121..1271,
    // y 691..714.
    for (int y = 691; y < 715; ++y)
        for (int x = 1121; x < 1272; ++x) {
            const Color p = shot->pixel(x, y);
            // Counts a pixel when its green and blue are at least half-way from kDarkInk to
            // kAccent and its red is below its green.
            accent += p.g >= (kDarkInk.g + kAccent.g) / 2 && p.b >= (kDarkInk.b + kAccent.b) / 2 && p.r < p.g;
        }
    EXPECT_GT(accent, 20);
    // The box itself is filled with the dark ink at its corners.
    EXPECT_EQ(shot->pixel(1122, 692), kDarkInk);
    EXPECT_EQ(shot->pixel(1270, 713), kDarkInk);
}

TEST(AppShell, F3TogglesTheFpsCounterExceptWhereFKeysAreTaken)
{
    struct Case {
        Screen screen;
        bool toggles;
    };
    // F3 toggles the counter on the menu, free drive and showroom screens, and does nothing on the
    // garage and customization screens.
    const Case cases[] = {{Screen::Menu, true},          {Screen::FreeDrive, true},
                          {Screen::Showroom, true},      {Screen::Garage, false},
                          {Screen::Customization, false}, {Screen::CustomizationDirect, false}};
    TempDir dir;
    LaunchOptions options = optionsIn(dir, kAssets);
    options.safeMode = true;  // counter hidden
    App app(std::move(options));
    app.initialise();
    for (const Case& c : cases) {
        app.setScreen(c.screen);
        pushKey(SDL_SCANCODE_F3);
        app.window()->pollEvents();
        app.controls(0.016);
        EXPECT_EQ(app.settings().show_fps, c.toggles) << screenName(c.screen);
        EXPECT_EQ(app.settingsEditing().show_fps, c.toggles) << screenName(c.screen);
        // A key-up is queued before the second F3 so that it arrives as a fresh press after a
        // release.
        if (app.settings().show_fps) {  // F3 again hides it
            SDL_Event up{};
            up.type = SDL_KEYUP;
            up.key.keysym.scancode = SDL_SCANCODE_F3;
            SDL_PushEvent(&up);
            pushKey(SDL_SCANCODE_F3);
            app.window()->pollEvents();
            app.controls(0.016);
            EXPECT_FALSE(app.settings().show_fps);
        }
        // Releases F3 at the end of each case so the next case's press starts from a released key.
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.scancode = SDL_SCANCODE_F3;
        SDL_PushEvent(&up);
        app.window()->pollEvents();
    }
}

TEST(AppShell, ControlQEndsTheFrameBeforeOtherKeys)
{
    TempDir dir;
    LaunchOptions options = optionsIn(dir, kAssets);
    options.safeMode = true;
    App app(std::move(options));
    app.initialise();
    // Control-Q and F3 come in the same frame: the quit is handled, and F3 is not, so show_fps
    // stays at safe mode's false.
    pushKey(SDL_SCANCODE_RCTRL);
    pushKey(SDL_SCANCODE_Q);
    pushKey(SDL_SCANCODE_F3);
    app.window()->pollEvents();
    app.controls(0.016);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_FALSE(app.settings().show_fps);
}
