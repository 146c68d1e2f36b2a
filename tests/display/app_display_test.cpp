// The display-change protocol on the test's Xvfb: apply at once, keep only
// when confirmed, revert on timeout, on request and on exit.
#include "app/app.h"
#include "display_support.h"
#include "temp_dir.h"

#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {


// Fixture giving each test a fresh App with a real window in its own temporary folder, so every
// test starts windowed with no display change pending.
class DisplayChange : public testing::Test {
protected:
    void SetUp() override
    {
        LaunchOptions o = testLaunchOptions(dir.str("data"));  // start windowed 960 × 540
        app = std::make_unique<App>(std::move(o));
        // The display requests below act on app->window(), which stays null until initialise() or
        // run() creates it.
        app->initialise();
        ASSERT_FALSE(app->window()->borderless());
    }
    // Only the editing copy is changed here; requestDisplayChange then applies it, and the tests
    // read settings() to see what was actually applied.
    void requestBorderless()
    {
        app->settingsEditing().mode = DisplayMode::Borderless;
        app->settingsEditing().width = 1280;
        app->settingsEditing().height = 720;
        app->requestDisplayChange();
    }
    // One frame as the main loop runs it: pump window events, then controls() with a 16 ms step;
    // TimeoutRevertsOnTheNextFrame relies on this step noticing an expired deadline.
    void frame()
    {
        app->window()->pollEvents();
        app->controls(0.016);
    }

    // Declared before app so it is destroyed after it: members are destroyed in reverse order, so
    // the data folder still exists while the App shuts down.
    TempDir dir;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(DisplayChange, AppliesAtOnceAndWaitsForConfirmation)
{
    const double before = monotonicSeconds();
    requestBorderless();
    EXPECT_TRUE(app->confirmationPending());
    // before is read ahead of the request, so the deadline must lie at least 15 s after the moment
    // the request started.
    EXPECT_GE(app->confirmationDeadline(), before + 15.0);
    EXPECT_TRUE(app->window()->borderless());
    EXPECT_EQ(app->settings().mode, DisplayMode::Borderless);
    EXPECT_EQ(app->renderTarget().width(), 1280);
    // Applying a change writes nothing; the file appears only once the change is confirmed.
    EXPECT_FALSE(std::filesystem::exists(dir.str("data/settings.ini")));  // not written yet

    app->confirmDisplayChange();
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_EQ(app->statusLine().text(), "Réglages enregistrés.");
    // Reloading the written file checks that the saved mode is the one that was applied.
    EXPECT_EQ(loadSettings(dir.str("data/settings.ini")).mode, DisplayMode::Borderless);
    EXPECT_EQ(app->settingsEditing(), app->settings());
}

TEST_F(DisplayChange, RevertRestoresThePreviousMode)
{
    requestBorderless();
    app->revertDisplayChange();
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_FALSE(app->window()->borderless());
    // safeModeSettings is what the fixture started with, so a revert must restore it exactly in
    // both the applied and the editing copy.
    EXPECT_EQ(app->settings(), safeModeSettings());
    EXPECT_EQ(app->settingsEditing(), safeModeSettings());
    EXPECT_EQ(app->renderTarget().width(), 960);
    EXPECT_EQ(app->statusLine().text(), "Réglages précédents restaurés.");
}

TEST_F(DisplayChange, TimeoutRevertsOnTheNextFrame)
{
    requestBorderless();
    // A frame before the deadline leaves the change pending.
    frame();
    EXPECT_TRUE(app->confirmationPending());
    // Moving the deadline into the past avoids a 15 s wait; the next frame finds it expired.
    app->setConfirmationDeadline(monotonicSeconds() - 1);
    frame();
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_FALSE(app->window()->borderless());
    EXPECT_EQ(app->statusLine().text(), "Réglages précédents restaurés.");
    EXPECT_FALSE(std::filesystem::exists(dir.str("data/settings.ini")));
}

TEST_F(DisplayChange, ASecondRequestWhilePendingDoesNothing)
{
    requestBorderless();
    app->settingsEditing().mode = DisplayMode::Fullscreen;
    // A request made while another waits for confirmation is ignored: Fullscreen is not applied
    // and Borderless stays.
    app->requestDisplayChange();
    EXPECT_FALSE(app->window()->fullscreen());
    EXPECT_EQ(app->settings().mode, DisplayMode::Borderless);
    // Reverting goes back to the first previous settings, not the second.
    app->revertDisplayChange();
    EXPECT_EQ(app->settings(), safeModeSettings());
}

TEST_F(DisplayChange, ExitWithAChangePendingKeepsTheOldSettings)
{
    requestBorderless();
    // Shutting down with a change pending reverts it, so the settings kept are those from before
    // the request.
    app->shutdown();
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_FALSE(app->window()->borderless());
    EXPECT_EQ(app->settings(), safeModeSettings());
    EXPECT_EQ(app->statusLine().text(), "Réglages précédents restaurés.");
}

TEST_F(DisplayChange, FullscreenRequestSnapsToAMonitorMode)
{
    app->settingsEditing().mode = DisplayMode::Fullscreen;
    app->settingsEditing().width = 2560;
    app->settingsEditing().height = 1080;
    // 2560 × 1080 is not a mode of the Xvfb monitor, so the request snaps to 1920 × 1080, its one
    // mode.
    app->requestDisplayChange();
    EXPECT_TRUE(app->window()->fullscreen());
    EXPECT_EQ(app->settings().width, 1920);
    EXPECT_EQ(app->settings().height, 1080);
}

TEST_F(DisplayChange, FallbackRevertsFirstThenAppliesTheSafeWindow)
{
    requestBorderless();
    // The fallback reverts the pending change before it applies the safe window, then opens the
    // settings overlay; nothing is saved.
    app->applyFallbackDisplay();
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_FALSE(app->window()->borderless());
    EXPECT_EQ(app->settings(), safeModeSettings());
    EXPECT_TRUE(app->settingsOverlayOpen());
    EXPECT_EQ(app->statusLine().text(), "Affichage de secours. Appliquez vos réglages pour les enregistrer.");
    EXPECT_FALSE(std::filesystem::exists(dir.str("data/settings.ini")));
}

TEST_F(DisplayChange, ConfirmKeepsTheChangeWhenTheFileCannotBeWritten)
{
    // Start-up has created the data folder (garage inventory): replace it.
    std::filesystem::remove_all(dir.str("data"));
    // A plain file at the data folder's path makes writing settings.ini fail.
    writeFile(dir.str("data"), "a file where the data folder should be");
    requestBorderless();
    app->confirmDisplayChange();
    EXPECT_TRUE(app->window()->borderless());
    // rfind(…, 0) == 0 checks for a prefix, because the message goes on with the reason for the
    // failure.
    EXPECT_EQ(app->statusLine().text().rfind("Réglages actifs, mais enregistrement impossible : ", 0), 0u)
        << app->statusLine().text();
}

TEST(Resolutions, ListsForEachModeOnXvfb)
{
    TempDir dir;
    LaunchOptions o;
    o.dataDir = dir.str("data");
    o.assetsDir = kAssets;
    o.safeMode = true;
    App app(std::move(o));
    app.initialise();
    const std::vector<Resolution> all{{800, 450},   {960, 540},   {1280, 720}, {1600, 900},
                                      {1920, 1080}, {2560, 1440}, {3840, 2160}};
    // Borderless offers the whole list, including sizes larger than the monitor.
    EXPECT_EQ(app.resolutionsForMode(DisplayMode::Borderless), all);
    // No window manager: the whole 1920 × 1080 monitor is usable, no frame.
    EXPECT_EQ(app.resolutionsForMode(DisplayMode::Windowed), std::vector<Resolution>(all.begin(), all.begin() + 5));
    // Fullscreen offers only the monitor's own mode.
    EXPECT_EQ(app.resolutionsForMode(DisplayMode::Fullscreen), (std::vector<Resolution>{{1920, 1080}}));
    EXPECT_EQ(app.largestWindowClientSize(), (Resolution{1920, 1080}));
    SettingsRecord wide;
    wide.mode = DisplayMode::Windowed;
    wide.width = 2560;
    wide.height = 1080;
    // A windowed size that does not fit is snapped to the nearest listed size that does: 2560 ×
    // 1080 becomes 1920 × 1080.
    app.snapResolution(wide);
    EXPECT_EQ(wide.width, 1920);
    EXPECT_EQ(wide.height, 1080);
}
