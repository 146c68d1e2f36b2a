// App driven frame by frame without a window: fed input, chords read with
// the modifiers of the moment the key went down, scenes taking clicks.
#include "app/app.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace korvane;
using korvane::test::TempDir;

namespace {

class FrameInput : public testing::Test {
protected:
    App makeApp()
    {
        LaunchOptions options;
        options.dataDir = data.str();
        return App(std::move(options));
    }

    static void key(App& app, Key k, bool down) { app.input().keyEvent(int(k), down, false); }

    TempDir data;
};

} // namespace

TEST_F(FrameInput, ControlQReleasedWithinOneFrameStillQuits)
{
    App app = makeApp();
    app.loadPlayerData();
    app.input().beginFrame();
    key(app, Key::LeftControl, true);
    key(app, Key::Q, true);
    key(app, Key::LeftControl, false);
    key(app, Key::Q, false);
    app.stepFrame(1.0 / 60);
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(FrameInput, QAfterControlWentUpIsALaneChangeNotAQuit)
{
    App app = makeApp();
    app.loadPlayerData();
    app.startFreeDrive();
    ASSERT_EQ(app.screen(), Screen::FreeDrive);
    const int lane = app.freeDrive().target_lane;
    app.input().beginFrame();
    key(app, Key::LeftControl, true);
    key(app, Key::LeftControl, false);
    key(app, Key::Q, true);
    app.stepFrame(1.0 / 60);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.freeDrive().target_lane, lane - 1);
}

TEST_F(FrameInput, ControlQOnTheRoadQuitsWithoutChangingLane)
{
    App app = makeApp();
    app.loadPlayerData();
    app.startFreeDrive();
    const int lane = app.freeDrive().target_lane;
    app.input().beginFrame();
    key(app, Key::RightControl, true);
    key(app, Key::Q, true);
    app.stepFrame(1.0 / 60);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.freeDrive().target_lane, lane);
}

TEST_F(FrameInput, HeadlessMenuTakesAClickOnTheFrameOfThePress)
{
    App app = makeApp();
    app.loadPlayerData();
    // "SHOWROOM — TOUTES LES VOITURES" at (656, 590, 539, 45).
    app.input().beginFrame();
    app.input().mouseMoved(700, 600);
    app.stepFrame(1.0 / 60);
    EXPECT_EQ(app.screen(), Screen::Menu);  // hovering alone does nothing
    app.input().beginFrame();
    app.input().mouseButton(true, true);
    app.stepFrame(1.0 / 60);
    EXPECT_EQ(app.screen(), Screen::Showroom);
}

TEST_F(FrameInput, DeferredMenuActionRunsAfterTheFrame)
{
    App app = makeApp();
    app.loadPlayerData();
    app.input().beginFrame();
    app.input().mouseMoved(100, 340);  // "MODE LIBRE" at (89, 333, 407, 62)
    app.input().mouseButton(true, true);
    app.controls(1.0 / 60);
    app.drawFrame();
    EXPECT_EQ(app.screen(), Screen::Menu);
    EXPECT_TRUE(app.deferredAction().pending());
    app.finishFrame();
    EXPECT_EQ(app.screen(), Screen::FreeDrive);
}
