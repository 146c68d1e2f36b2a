// The tuning, saved-configurations and settings screens drawn on the test's
// Xvfb, and display changes through every window mode, each kept and each
// left to run out.
#include "app/app.h"
#include "game_window.h"
#include "storage/build_file.h"
#include "temp_dir.h"
#include "vehicle/vehicle_catalogue.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {

// The game in a 1280 × 720 window and render target: window pixels are
// layout units. The active car is owned.
class TuningDisplay : public GameWindowTest {
protected:
    // Before each test the mouse is parked at (2, 2) and one frame is drawn, so every test starts
    // from a drawn screen with the pointer on no widget.
    void SetUp() override
    {
        GameWindowTest::SetUp();
        pushMouse(2, 2, 0);  // away from every widget
        frame();
    }
    // Pressed, released, and the mouse moved off every widget.
    void click(float x, float y)
    {
        // After the base class's press and release, the pointer goes back to (2, 2), so where one
        // click landed never carries into the next frame or click.
        GameWindowTest::click(x, y);
        pushMouse(2, 2, 0);
    }
    // Reads the raw settings.ini bytes from the temporary data folder; comparing them before and
    // after a change that ran out shows that nothing was written.
    std::string settingsBytes() { return readFile(dir.str("data/settings.ini")); }
};

} // namespace

// Each screen is opened from the Garage, so all three start from the same screen; each shot is
// saved under its own name and checked at a few sampled pixels.
TEST_F(TuningDisplay, TuningScreensDrawTheirWidgets)
{
    app->setScreen(Screen::Garage);
    app->openTransmission();
    frame();
    Image image = shot("transmission.png");
    // Streaming the sampled pixel after each check prints the colour actually found when near()
    // fails.
    EXPECT_TRUE(near(image.pixel(736, 689), kAccent)) << image.pixel(736, 689);  // "ENREGISTRER"
    EXPECT_TRUE(near(image.pixel(39, 194), kAccent)) << image.pixel(39, 194);    // preset 0 chosen
    EXPECT_TRUE(near(image.pixel(900, 272), Color{33, 42, 51, 255})) << image.pixel(900, 272);  // gear 7: inactive bar

    app->setScreen(Screen::Garage);
    app->openSuspension();
    frame();
    image = shot("suspension.png");
    EXPECT_TRUE(near(image.pixel(494, 685), kAccent)) << image.pixel(494, 685);
    EXPECT_TRUE(near(image.pixel(300, 470), Color{44, 133, 222, 255})) << image.pixel(300, 470);  // tune 1: all filled

    app->setScreen(Screen::Garage);
    app->openPosture();
    frame();
    image = shot("posture.png");
    EXPECT_TRUE(near(image.pixel(241, 683), kAccent)) << image.pixel(241, 683);
}

TEST_F(TuningDisplay, SavedConfigurationsAndSettingsLayersDraw)
{
    VehicleBuild named = app->activeBuild();
    named.saved_name = "Ma piste";
    std::string error;
    // Asserting here stops the test with the writer's error text, instead of going on to a list
    // that has no cards; slot 1 holds the active build under a name.
    ASSERT_TRUE(writeSavedConfiguration(StorageRoot{dir.str("data")}.carsFolder(), 1, named, error)) << error;
    VehicleBuild other = makeFactoryBuild(75);
    // Slot 2 holds a factory build, so the layer has two cards to draw and the selection can be
    // told apart.
    ASSERT_TRUE(writeSavedConfiguration(StorageRoot{dir.str("data")}.carsFolder(), 2, other, error)) << error;
    app->setScreen(Screen::Garage);
    app->openSavedConfigurations();
    frame();
    click(200, 250);  // the first card
    Image image = shot("saved-configurations.png");
    // The click on the first card is expected to select slot 1, the configuration written with the
    // name.
    EXPECT_EQ(app->savedConfigurations().selected, 1);
    EXPECT_TRUE(near(image.pixel(73, 293), Color{47, 73, 68, 255})) << image.pixel(73, 293);  // selected card
    EXPECT_TRUE(near(image.pixel(829, 174), kAccent)) << image.pixel(829, 174);

    app->setScreen(Screen::Menu);
    app->openSettingsLayer();
    frame();
    image = shot("settings-layer.png");
    EXPECT_TRUE(near(image.pixel(752, 642), kAccent)) << image.pixel(752, 642);  // "APPLIQUER"
    EXPECT_TRUE(near(image.pixel(217, 576), kAccent)) << image.pixel(217, 576);  // ABS on

    click(460, 469);  // "VOLUMES..."
    ASSERT_TRUE(app->volumePageOpen());
    image = shot("volume-page.png");
    EXPECT_TRUE(near(image.pixel(545, 174), kAccent)) << image.pixel(545, 174);  // a full bar

    click(330, 620);  // "ANNULER"
    // The y coordinate is worked out as 134 + 52 × 7 + 24 = 522.
    click(1040, 134 + 52 * 7 + 24);  // traffic off
    click(900, 620);                 // "APPLIQUER"
    // Applying a settings change does not finish it; it leaves a confirmation waiting, which the
    // next frame draws.
    ASSERT_TRUE(app->confirmationPending());
    frame();
    image = shot("confirmation.png");
    EXPECT_TRUE(near(image.pixel(373, 425), kAccent)) << image.pixel(373, 425);  // "CONSERVER"
    // This click is expected to keep the change: afterwards nothing is pending and the traffic
    // setting read back from settings.ini is off.
    click(490, 400);
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_FALSE(loadSettings(dir.str("data/settings.ini")).traffic);
}

TEST_F(TuningDisplay, EveryModeRunsOutThenIsKept)
{
    struct Step {
        DisplayMode mode;
        int width, height;          // render resolution asked for
        int windowWidth, windowHeight;  // the window it gives on 1920 × 1080
    };
    // Borderless fills the 1920 × 1080 monitor whatever render size is asked for, fullscreen lands
    // on the monitor's own mode, and windowed takes the render size; each step starts from the
    // mode the previous step kept.
    const Step steps[] = {
        {DisplayMode::Borderless, 1600, 900, 1920, 1080},
        {DisplayMode::Fullscreen, 1920, 1080, 1920, 1080},
        {DisplayMode::Windowed, 1280, 720, 1280, 720},
    };
    // Fullscreen is tested before borderless, so a window reporting both counts as fullscreen.
    auto windowMode = [this] {
        return app->window()->fullscreen()   ? DisplayMode::Fullscreen
               : app->window()->borderless() ? DisplayMode::Borderless
                                             : DisplayMode::Windowed;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(displayModeKey(step.mode));
        // These snapshots are taken again on each pass; because the previous step was kept, the
        // first step starts from the fixture's windowed 1280 × 720 state and later steps from the
        // mode kept before them.
        const SettingsRecord before = app->settings();
        const DisplayMode modeBefore = windowMode();
        const int widthBefore = app->window()->width();
        const int heightBefore = app->window()->height();
        const std::string fileBefore = settingsBytes();

        // Applied, then left to run out.
        app->openSettingsLayer();
        // The requested values go into the settings being edited; requestDisplayChange applies
        // them to the window and render target at once but keeps them pending.
        app->settingsEditing().mode = step.mode;
        app->settingsEditing().width = step.width;
        app->settingsEditing().height = step.height;
        app->requestDisplayChange();
        ASSERT_TRUE(app->confirmationPending());
        frame();
        EXPECT_EQ(windowMode(), step.mode);
        EXPECT_EQ(app->renderTarget().width(), step.width);
        // Setting the deadline 0.01 s in the past makes the next frame see it as expired without
        // waiting for the real timeout.
        app->setConfirmationDeadline(monotonicSeconds() - 0.01);
        frame();
        EXPECT_FALSE(app->confirmationPending());
        EXPECT_EQ(app->statusLine().text(), "Réglages précédents restaurés.");
        // Running out must restore the window mode, the window size, the settings record and the
        // settings.ini bytes exactly as they were before the request.
        EXPECT_EQ(windowMode(), modeBefore);
        EXPECT_EQ(app->window()->width(), widthBefore);
        EXPECT_EQ(app->window()->height(), heightBefore);
        EXPECT_EQ(app->settings(), before);
        EXPECT_EQ(settingsBytes(), fileBefore);

        // Applied again and kept.
        app->settingsEditing().mode = step.mode;
        app->settingsEditing().width = step.width;
        app->settingsEditing().height = step.height;
        app->requestDisplayChange();
        ASSERT_TRUE(app->confirmationPending());
        frame();
        // Keeping the change is done through the call here rather than a click, and the frame
        // after it lets the window settle before its size is read.
        app->confirmDisplayChange();
        frame();
        EXPECT_EQ(windowMode(), step.mode);
        EXPECT_EQ(app->window()->width(), step.windowWidth);
        EXPECT_EQ(app->window()->height(), step.windowHeight);
        EXPECT_EQ(app->renderTarget().width(), step.width);
        EXPECT_EQ(app->renderTarget().height(), step.height);
        // The file is read back to show that keeping a change writes mode and resolution to disk.
        const SettingsRecord stored = loadSettings(dir.str("data/settings.ini"));
        EXPECT_EQ(stored.mode, step.mode);
        EXPECT_EQ(stored.width, step.width);
        EXPECT_EQ(stored.height, step.height);
    }
}
