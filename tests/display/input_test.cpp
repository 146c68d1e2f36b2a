// Scripted SDL events through the window's event pump.
#include "display_support.h"

#include <SDL.h>

#include <cstring>

using namespace korvane;
using namespace korvane::test;

namespace {

// InputTest builds SDL events by hand and pushes them onto SDL's queue. frame() then drains the
// queue through the window's pollEvents, so each check reads the input state as that one frame
// left it.
class InputTest : public DisplayTest {
protected:
    void key(SDL_Scancode code, bool down, bool repeat = false)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // The repeat flag marks a key-down as auto-repeat, which is what lets
        // AutoRepeatIsNotAPress tell keyRepeated apart from keyPressed.
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    void text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // strncpy copies one byte less than the buffer holds, and e{} has already zeroed the last
        // byte, so the text stays terminated even when utf8 is too long.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    void button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = which;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // One frame: the events pushed so far become this frame's input.
    const Input& frame()
    {
        // Events pushed since the last call become this frame's input; each test reads the
        // returned Input before calling frame() again.
        window->pollEvents();
        return window->input();
    }
};

} // namespace

TEST_F(InputTest, PressIsAnEdgeOfOneFrame)
{
    key(SDL_SCANCODE_W, true);
    const Input& first = frame();
    EXPECT_TRUE(first.keyPressed(Key::W));
    EXPECT_TRUE(first.keyDown(Key::W));
    EXPECT_FALSE(first.keyPressed(Key::Z));

    const Input& second = frame();
    EXPECT_FALSE(second.keyPressed(Key::W));
    EXPECT_TRUE(second.keyDown(Key::W));

    key(SDL_SCANCODE_W, false);
    const Input& third = frame();
    EXPECT_FALSE(third.keyDown(Key::W));
    EXPECT_FALSE(third.keyPressed(Key::W));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameStillCountsOnce)
{
    key(SDL_SCANCODE_F12, true);
    key(SDL_SCANCODE_F12, false);
    // A press and a release queued before one poll still give a press on that frame; the next
    // frame has none.
    EXPECT_TRUE(frame().keyPressed(Key::F12));
    EXPECT_FALSE(frame().keyPressed(Key::F12));
}

TEST_F(InputTest, AutoRepeatIsNotAPress)
{
    key(SDL_SCANCODE_BACKSPACE, true);
    EXPECT_TRUE(frame().keyPressedOrRepeated(Key::Backspace));
    // The third argument sets repeat, so this frame shows the key as repeated but not pressed, and
    // the frame after shows neither.
    key(SDL_SCANCODE_BACKSPACE, true, true);
    const Input& repeated = frame();
    EXPECT_FALSE(repeated.keyPressed(Key::Backspace));
    EXPECT_TRUE(repeated.keyRepeated(Key::Backspace));
    EXPECT_TRUE(repeated.keyPressedOrRepeated(Key::Backspace));
    EXPECT_FALSE(frame().keyRepeated(Key::Backspace));
}

TEST_F(InputTest, ControlQIsSeenTogether)
{
    key(SDL_SCANCODE_RCTRL, true);
    key(SDL_SCANCODE_Q, true);
    const Input& in = frame();
    EXPECT_TRUE(in.controlDown());
    EXPECT_TRUE(in.keyPressed(Key::Q));
    EXPECT_FALSE(in.altDown());
}

TEST_F(InputTest, TypedTextArrivesAsCodePoints)
{
    text("é");
    text("a€");
    const Input& in = frame();
    // Both text events of one frame join in order; "é" is two UTF-8 bytes and "€" three, each
    // giving one code point.
    EXPECT_EQ(in.typedText(), (std::vector<char32_t>{0xE9, 'a', 0x20AC}));
    EXPECT_TRUE(frame().typedText().empty());
}

TEST_F(InputTest, LeftButtonEdgePositionAndWheel)
{
    // Let the server's own enter and motion events for the new window pass.
    for (int i = 0; i < 5; ++i) {
        frame();
        SDL_Delay(20);
    }
    button(true, 40, 30);
    const Input& in = frame();
    EXPECT_TRUE(in.mousePressed());
    EXPECT_TRUE(in.mouseDown());
    EXPECT_EQ(in.mousePosition().x, 40);
    EXPECT_EQ(in.mousePosition().y, 30);
    EXPECT_FALSE(frame().mousePressed());
    EXPECT_TRUE(window->input().mouseDown());
    button(false, 41, 31);
    button(true, 41, 31, SDL_BUTTON_RIGHT);
    // Releasing left and pressing right in one frame leaves mouseDown false, so the right button
    // counts for neither mouseDown nor mousePressed.
    EXPECT_FALSE(frame().mouseDown());
    EXPECT_FALSE(window->input().mousePressed());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    SDL_PushEvent(&wheel);
    // The wheel's -2 is reported on one frame only; the next frame reads 0.
    EXPECT_EQ(frame().wheelSteps(), -2.0f);
    EXPECT_EQ(frame().wheelSteps(), 0.0f);
}

TEST_F(InputTest, FocusLossReleasesHeldKeys)
{
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(frame().keyDown(Key::Space));
    SDL_Event e{};
    // A focus-lost event with no key-up must still clear the held Space.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_FALSE(frame().keyDown(Key::Space));
}
