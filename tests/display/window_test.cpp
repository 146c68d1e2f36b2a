// Window modes and monitor queries on the test's Xvfb (one 1920 × 1080
// monitor, no window manager).
#include "display_support.h"

#include <SDL.h>

#include <algorithm>

using namespace korvane;
using namespace korvane::test;

namespace {

class WindowTest : public DisplayTest {
protected:
    // Lets the X server apply pending requests.
    void settle()
    {
        // Five polls with 20 ms pauses, about 100 ms in all; nothing waits for an acknowledgment
        // from the server, so the later checks count on this being long enough.
        for (int i = 0; i < 5; ++i) {
            window->pollEvents();
            SDL_Delay(20);
        }
    }
};

} // namespace

TEST_F(WindowTest, OpensWithTitleSizeAndContext)
{
    // The fixture opens a 320 × 240 decorated window with this title; framebuffer width equal to
    // window width means no scaling.
    EXPECT_EQ(window->title(), "korvane test");
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->height(), 240);
    EXPECT_EQ(window->framebufferWidth(), 320);
    EXPECT_TRUE(window->decorated());
    EXPECT_FALSE(window->fullscreen());
    EXPECT_FALSE(window->borderless());
    // The title is set and read back to check the round trip.
    window->setTitle("Korvane | Vornick Native");
    EXPECT_EQ(window->title(), "Korvane | Vornick Native");
}

TEST_F(WindowTest, MonitorAndVideoModes)
{
    // The bounds are the whole Xvfb screen; the usable area is only checked to lie within it.
    EXPECT_EQ(window->monitorBounds(), (IntRect{0, 0, 1920, 1080}));
    const IntRect usable = window->monitorUsableArea();
    EXPECT_GT(usable.width, 0);
    EXPECT_LE(usable.width, 1920);
    const auto modes = window->videoModes();
    ASSERT_FALSE(modes.empty());
    // The list must include the 1920 × 1080 mode at 24 or more bits, which is what the server was
    // started with.
    EXPECT_TRUE(std::any_of(modes.begin(), modes.end(), [](const VideoMode& m) {
        return m.width == 1920 && m.height == 1080 && m.bitsPerPixel >= 24;
    }));
    const FrameBorders frame = window->frameBorders();
    EXPECT_EQ(frame.top + frame.left + frame.bottom + frame.right, 0);  // no window manager
}

TEST_F(WindowTest, WindowedBorderlessFullscreenWindowed)
{
    window->setSize(960, 540);
    window->setPosition(100, 50);
    settle();
    // position() gives x, y, width and height in one rectangle.
    EXPECT_EQ(window->position(), (IntRect{100, 50, 960, 540}));

    window->enterBorderless();
    settle();
    EXPECT_TRUE(window->borderless());
    EXPECT_FALSE(window->decorated());
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(window->position(), (IntRect{0, 0, 1920, 1080}));

    window->leaveBorderless();
    // enterFullscreen reports whether a mode was found.
    ASSERT_TRUE(window->enterFullscreen(1280, 720));
    settle();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_FALSE(window->borderless());
    // Xvfb offers one mode: the closest at least 1280 × 720 is the monitor's own.
    EXPECT_EQ(window->width(), 1920);
    EXPECT_EQ(window->height(), 1080);

    window->leaveFullscreen();
    // After leaving fullscreen, decoration, size and position are all set again explicitly before
    // the checks.
    window->setDecorated(true);
    window->setSize(960, 540);
    window->setPosition(480, 270);
    settle();
    EXPECT_FALSE(window->fullscreen());
    EXPECT_FALSE(window->borderless());
    EXPECT_TRUE(window->decorated());
    EXPECT_EQ(window->width(), 960);
    EXPECT_EQ(window->height(), 540);
}

TEST_F(WindowTest, MinimumSizeHolds)
{
    window->setMinimumSize(800, 450);
    window->setSize(400, 300);
    settle();
    // The minimum size wins over the smaller request, so 400 × 300 comes out as 800 × 450.
    EXPECT_EQ(window->width(), 800);
    EXPECT_EQ(window->height(), 450);
}

TEST_F(WindowTest, FullscreenLargerThanAnyModeIsRefused)
{
    // 7680 × 4320 is larger than any mode Xvfb offers, so the request is refused and the window
    // stays out of fullscreen.
    EXPECT_FALSE(window->enterFullscreen(7680, 4320));
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, VsyncRequestIsRecordedEvenWhenRefused)
{
    // Only the request is checked, because with software GL the driver may refuse the swap
    // interval.
    window->setVsync(true);
    EXPECT_TRUE(window->vsyncRequested());
    window->setVsync(false);
    EXPECT_FALSE(window->vsyncRequested());
}

TEST_F(WindowTest, QuitEventRequestsClose)
{
    EXPECT_FALSE(window->closeRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    // The quit event is pushed into SDL's queue; pollEvents drains it and sets the close flag.
    SDL_PushEvent(&e);
    window->pollEvents();
    EXPECT_TRUE(window->closeRequested());
}

TEST_F(WindowTest, TargetFrameRateSetsFramePeriod)
{
    window->clock().setTargetFps(50);
    // Three frames give the clock measured periods; at 50 fps each frame lasts 1 / 50 = 0.02 s.
    for (int i = 0; i < 3; ++i) window->endFrame();
    // The wait never ends early: a 50 fps frame lasts at least 20 ms.
    EXPECT_GE(window->clock().frameTime(), 0.02);
    EXPECT_GT(window->clock().fps(), 0);
    EXPECT_LE(window->clock().fps(), 50);
    // A target of 0 is accepted and read back as 0.
    window->clock().setTargetFps(0);
    EXPECT_EQ(window->clock().targetFps(), 0);
}
