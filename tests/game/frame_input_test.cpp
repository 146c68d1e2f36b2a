// App driven frame by frame without a window: fed input, chords read with
// the modifiers of the moment the key went down, scenes taking clicks.
#include "app/app.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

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

namespace {

// One frame's mouse events, in order.
struct MouseEvent {
    enum Kind { Move, Down, Up } kind;
    float x = 0, y = 0;
};
MouseEvent moveTo(float x, float y) { return {MouseEvent::Move, x, y}; }
constexpr MouseEvent kDown{MouseEvent::Down};
constexpr MouseEvent kUp{MouseEvent::Up};

void mouseFrame(App& app, std::initializer_list<MouseEvent> events)
{
    app.input().beginFrame();
    for (const MouseEvent& e : events) {
        if (e.kind == MouseEvent::Move) app.input().mouseMoved(e.x, e.y);
        else app.input().mouseButton(true, e.kind == MouseEvent::Down);
    }
    app.stepFrame(1.0 / 60);
}

struct PressCase {
    const char* name;
    std::function<void(App&)> setUp;
    std::vector<MouseEvent> events;  // one frame
    std::function<void(App&)> check;
};

} // namespace

// A click acts where the button went down and a drag where it was let go,
// whatever the pointer did later in the same frame.
TEST_F(FrameInput, PressesActWhereTheyWentDownWithinTheFrame)
{
    const PressCase cases[] = {
        {"menu: pressed on nothing, moved onto CUSTOMISATION",
         [](App&) {}, {moveTo(300, 300), kDown, moveTo(200, 500)},
         [](App& app) { EXPECT_EQ(app.screen(), Screen::Menu); }},
        {"menu: pressed on CUSTOMISATION, moved off it",
         [](App&) {}, {moveTo(200, 500), kDown, moveTo(300, 300)},
         [](App& app) { EXPECT_EQ(app.screen(), Screen::Garage); }},
        {"removal: pressed on ANNULER, moved onto RETIRER",
         [](App& app) {
             app.openShowroom(false);
             app.showroom().pending_removal = 0;
         },
         {moveTo(400, 430), kDown, moveTo(800, 430)},
         [](App& app) {
             EXPECT_TRUE(app.inventory().owns(0));
             EXPECT_EQ(app.showroom().pending_removal, -1);  // ANNULER took it
         }},
        {"slider: pressed under the final drive, moved onto it",
         [](App& app) { app.openTransmission(); }, {moveTo(700, 625), kDown, moveTo(900, 580)},
         [](App& app) { EXPECT_DOUBLE_EQ(app.transmissionCopy().final_drive, 3.9); }},
        {"slider: dragged and let go within the frame, pointer moved on after",
         [](App& app) { app.openTransmission(); },
         {moveTo(700, 580), kDown, moveTo(350 + 809 * 0.75f, 580), kUp, moveTo(1150, 580)},
         [](App& app) { EXPECT_DOUBLE_EQ(app.transmissionCopy().final_drive, 5.0); }},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        LaunchOptions options;
        options.dataDir = folder.str();
        App app(std::move(options));
        app.loadPlayerData();
        ASSERT_TRUE(app.inventory().owns(0));
        c.setUp(app);
        app.input().beginFrame();
        app.stepFrame(1.0 / 60);
        app.input().beginFrame();
        for (const MouseEvent& e : c.events) {
            if (e.kind == MouseEvent::Move) app.input().mouseMoved(e.x, e.y);
            else app.input().mouseButton(true, e.kind == MouseEvent::Down);
        }
        app.stepFrame(1.0 / 60);
        c.check(app);
    }
}

// A press that opens another screen, still held, acts on nothing there; and
// a press made before the player could see a new screen is void.
TEST_F(FrameInput, APressNeverActsOnAScreenItDidNotBeginOn)
{
    App app = makeApp();
    app.loadPlayerData();
    app.setScreen(Screen::Garage);
    app.garageMenu().page = 7;  // PERFORMANCE: "TENUE DE ROUTE" is its third row
    mouseFrame(app, {moveTo(100, 470), kDown});  // the row lies over the gauge to come
    ASSERT_EQ(app.screen(), Screen::Suspension);
    for (float x : {100.0f, 200.0f, 400.0f}) mouseFrame(app, {moveTo(x, 470)});  // held over the gauge
    mouseFrame(app, {moveTo(630, 667), kUp});  // let go over "ENREGISTRER"
    EXPECT_DOUBLE_EQ(app.suspensionCopy().wheelie_tune, 1.0);
    EXPECT_DOUBLE_EQ(app.activeBuild().wheelie_tune, 1.0);
    EXPECT_TRUE(app.statusLine().empty());  // nothing saved
    mouseFrame(app, {moveTo(371, 470), kDown});  // a press of its own moves it
    EXPECT_DOUBLE_EQ(app.suspensionCopy().wheelie_tune, 0.5);
    mouseFrame(app, {kUp});

    // A screen a deferred action opens after the frame is drawn: a press on
    // the very next frame was made on the picture before it.
    app.setScreen(Screen::Garage);
    app.deferredAction().place([&app] { app.openSuspension(); });
    mouseFrame(app, {moveTo(371, 470)});
    ASSERT_EQ(app.screen(), Screen::Suspension);
    mouseFrame(app, {kDown});
    EXPECT_DOUBLE_EQ(app.suspensionCopy().wheelie_tune, 1.0);
    mouseFrame(app, {kUp});
    mouseFrame(app, {kDown});
    EXPECT_DOUBLE_EQ(app.suspensionCopy().wheelie_tune, 0.5);
}

// The garage's gearbox list reaches the transmission screen through a tab;
// taking the road from there leaves no lock of that list behind (B and K went
// dead on every screen afterwards).
TEST_F(FrameInput, TheRoadFromTheGaragesTransmissionTabKeepsBAndK)
{
    App app = makeApp();
    app.loadPlayerData();
    app.setScreen(Screen::Garage);
    app.openCustomizationGroup(8, -1);  // "BOÎTES ET EMBRAYAGES", as its garage row opens it
    ASSERT_TRUE(app.customization().opened_from_garage);
    mouseFrame(app, {moveTo(780, 127), kDown});  // the "RÉGLAGES" tab
    mouseFrame(app, {kUp});
    ASSERT_EQ(app.screen(), Screen::Transmission);
    mouseFrame(app, {moveTo(1100, 674), kDown});  // "PRENDRE LA ROUTE"
    mouseFrame(app, {kUp});
    ASSERT_EQ(app.screen(), Screen::FreeDrive);
    const bool lights = app.activeBuild().headlights;
    korvane::test::press(app, Key::K);
    EXPECT_NE(app.activeBuild().headlights, lights);
    app.setScreen(Screen::Menu);  // the pause layer's "RETOUR AU MENU" (drawn only in a window)
    korvane::test::press(app, Key::B);
    EXPECT_EQ(app.screen(), Screen::Showroom);
}
