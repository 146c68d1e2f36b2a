// The focus of buttons-only screens: arrows move it by where buttons are,
// Enter presses the focused one, the mouse takes over, and screens with
// keys of their own keep their arrows.
#include "app/app.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane;
using korvane::test::TempDir;

namespace {

class Focus : public testing::Test {
protected:
    Focus()
    {
        LaunchOptions options;
        options.dataDir = data.str();
        app = std::make_unique<App>(std::move(options));
        app->loadPlayerData();
        app->input().mouseMoved(640, 20);  // over no button
        frame({});
    }

    // One frame with these keys tapped (pressed and released).
    void frame(std::initializer_list<Key> keys)
    {
        app->input().beginFrame();
        for (Key k : keys) app->input().keyEvent(int(k), true, false);
        for (Key k : keys) app->input().keyEvent(int(k), false, false);
        app->stepFrame(1.0 / 60);
    }

    TempDir data;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(Focus, ArrowsWalkTheMenuAndEnterPressesTheFocusedButton)
{
    ASSERT_TRUE(app->focusRingActive());
    EXPECT_FALSE(app->focus().visible);
    frame({Key::Down});  // shows the focus on the first primary button, "MODE LIBRE"
    EXPECT_TRUE(app->focus().visible);
    EXPECT_EQ(app->focus().focused, 0);
    frame({Key::Down});  // "GARAGE"
    frame({Key::Down});  // "CUSTOMISATION"
    frame({Key::Down});  // "PARAMÈTRES"
    EXPECT_EQ(app->focus().focused, 3);
    frame({Key::Enter});
    EXPECT_TRUE(app->settingsOverlayOpen());
    // The layer has a focus of its own: walk it by place to "RETOUR".
    const Rect back{212, 598, 238, 49};
    frame({Key::Down});
    for (int step = 0; step < 20; ++step) {
        const FocusState& f = app->focus();
        ASSERT_GE(f.focused, 0);
        const Rect at = f.previous[std::size_t(f.focused)];
        const float dx = back.x - at.x, dy = back.y - at.y;
        if (dx == 0 && dy == 0) break;
        frame({std::abs(dy) >= std::abs(dx) ? (dy > 0 ? Key::Down : Key::Up) : (dx > 0 ? Key::Right : Key::Left)});
    }
    const Rect at = app->focus().previous[std::size_t(app->focus().focused)];
    ASSERT_EQ(at.x, back.x);
    ASSERT_EQ(at.y, back.y);
    frame({Key::Enter});
    EXPECT_FALSE(app->settingsOverlayOpen());
    EXPECT_EQ(app->screen(), Screen::Menu);
}

TEST_F(Focus, MovesByPlaceAndStopsAtTheEdges)
{
    frame({Key::Down});
    for (int i = 0; i < 6; ++i) frame({Key::Down});
    EXPECT_EQ(app->focus().focused, 4);  // "QUITTER", the lowest
    frame({Key::Right});
    EXPECT_EQ(app->focus().focused, 5);  // "SHOWROOM — TOUTES LES VOITURES", to its right
    frame({Key::Right});
    EXPECT_EQ(app->focus().focused, 5);
    frame({Key::Enter});
    EXPECT_EQ(app->screen(), Screen::Showroom);
}

TEST_F(Focus, EnterDoesNothingUntilTheFocusShowsAndAltEnterIsNotAPress)
{
    frame({Key::Enter});
    EXPECT_FALSE(app->settingsOverlayOpen());
    EXPECT_EQ(app->screen(), Screen::Menu);

    frame({Key::Down});
    app->input().beginFrame();
    app->input().keyEvent(int(Key::LeftAlt), true, false);
    app->input().keyEvent(int(Key::Enter), true, false);
    app->stepFrame(1.0 / 60);
    // Alt+Enter asked for the display change; "MODE LIBRE" was not pressed.
    EXPECT_TRUE(app->settingsOverlayOpen());
    EXPECT_NE(app->screen(), Screen::FreeDrive);
}

TEST_F(Focus, TheMouseTakesOver)
{
    frame({Key::Down});
    ASSERT_TRUE(app->focus().visible);
    app->input().mouseMoved(700, 30);
    frame({});
    EXPECT_FALSE(app->focus().visible);
    frame({Key::Enter});
    EXPECT_EQ(app->screen(), Screen::Menu);
    EXPECT_FALSE(app->settingsOverlayOpen());
}

TEST_F(Focus, ARunningDriveKeepsItsArrowsForTheLanes)
{
    app->addCarToGarage(20);
    app->startFreeDrive();
    ASSERT_EQ(app->screen(), Screen::FreeDrive);
    EXPECT_FALSE(app->focusRingActive());
    const int lane = app->freeDrive().target_lane;
    frame({Key::Left});
    EXPECT_EQ(app->freeDrive().target_lane, lane - 1);
    // Paused, the pause layer's buttons take the arrows (the layer itself is
    // played with a window: tests/display/gamepad_test.cpp).
    frame({Key::Escape});
    EXPECT_TRUE(app->freeDrivePaused());
    EXPECT_TRUE(app->focusRingActive());
    frame({Key::Left});
    EXPECT_EQ(app->freeDrive().target_lane, lane - 1);
}
