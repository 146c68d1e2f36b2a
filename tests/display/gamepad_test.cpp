// Game pads, played through SDL's virtual joystick: controls become the
// game's keys, pads come and go, and a pad alone gets from the menu onto the
// road, drives, pauses and comes back.
#include "app/app.h"
#include "app/ui_font.h"
#include "display_support.h"
#include "platform/gamepad.h"
#include "platform/os_font_atlas.h"
#include "screens/hud.h"
#include "temp_dir.h"

#include <SDL.h>

#include <set>

using namespace korvane;
using namespace korvane::test;

namespace {

// A virtual pad with every standard button and axis, attached for the
// lifetime of the object. Its triggers rest fully released.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Manette de test";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
        if (joystick_) {
            axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
            axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        }
    }
    ~VirtualPad() { detach(); }
    bool ready() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(value)); }
    void detach()
    {
        if (joystick_) SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (index_ >= 0) {
            // The index may have moved while other devices came and went.
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        }
        index_ = -1;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class Gamepad : public DisplayTest {
protected:
    // One frame of events, as the game loop polls them.
    void poll() { window->pollEvents(); }
};

} // namespace

TEST(PadBindings, EveryControlHasOneKeyAsDocumented)
{
    std::set<PadControl> seen;
    for (const PadBinding& b : kPadBindings) EXPECT_TRUE(seen.insert(b.control).second) << int(b.control);
    EXPECT_EQ(int(seen.size()), kPadControlCount);
    const struct {
        PadControl control;
        Key key;
    } documented[] = {
        {PadControl::A, Key::Enter},          {PadControl::B, Key::Escape},        {PadControl::Start, Key::Escape},
        {PadControl::RightTrigger, Key::Z},   {PadControl::LeftTrigger, Key::S},   {PadControl::RightBumper, Key::E},
        {PadControl::LeftBumper, Key::C},     {PadControl::X, Key::N},             {PadControl::Y, Key::Space},
        {PadControl::DpadLeft, Key::Left},    {PadControl::StickRight, Key::Right}, {PadControl::DpadUp, Key::Up},
    };
    for (const auto& d : documented) EXPECT_EQ(padKey(d.control), d.key) << int(d.control);
}

TEST(PadInput, HoldsAreCountedPerKeyAndMixWithTheKeyboard)
{
    Input in;
    in.beginFrame();
    in.padKeyEvent(int(Key::Left), true);  // d-pad
    EXPECT_TRUE(in.keyPressed(Key::Left));
    EXPECT_TRUE(in.padInUse());
    in.beginFrame();
    in.padKeyEvent(int(Key::Left), true);  // the stick as well: no second press
    EXPECT_FALSE(in.keyPressed(Key::Left));
    in.padKeyEvent(int(Key::Left), false);
    EXPECT_TRUE(in.keyDown(Key::Left));  // the stick still holds it
    in.keyEvent(int(Key::Left), true, false);
    EXPECT_FALSE(in.padInUse());
    in.padKeyEvent(int(Key::Left), false);
    EXPECT_TRUE(in.keyDown(Key::Left));  // the keyboard still holds it
    in.keyEvent(int(Key::Left), false, false);
    EXPECT_FALSE(in.keyDown(Key::Left));
    in.padKeyEvent(int(Key::Left), false);  // more releases than holds: harmless
    in.beginFrame();
    in.padKeyEvent(int(Key::Left), true);
    EXPECT_TRUE(in.keyPressed(Key::Left));
}

TEST_F(Gamepad, ButtonsSticksAndTriggersBecomeKeysAndPadsComeAndGo)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.ready()) << SDL_GetError();
    poll();
    ASSERT_EQ(window->gamepadCount(), 1);
    Input& in = window->input();

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    poll();
    EXPECT_TRUE(in.keyPressed(Key::Enter));
    EXPECT_TRUE(in.padInUse());
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    poll();
    EXPECT_FALSE(in.keyDown(Key::Enter));

    // The stick goes down past its threshold, and lets go only well below it.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    poll();
    EXPECT_TRUE(in.keyPressed(Key::Left));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -12000);
    poll();
    EXPECT_TRUE(in.keyDown(Key::Left));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    poll();
    EXPECT_FALSE(in.keyDown(Key::Left));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    poll();
    EXPECT_TRUE(in.keyDown(Key::Down));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);

    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pad.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    poll();
    EXPECT_TRUE(in.keyDown(Key::Z));
    EXPECT_TRUE(in.keyPressed(Key::C));

    // Pulled out with the trigger held: nothing stays held.
    pad.detach();
    poll();
    EXPECT_EQ(window->gamepadCount(), 0);
    EXPECT_FALSE(in.keyDown(Key::Z));
    EXPECT_FALSE(in.keyDown(Key::C));

    VirtualPad again;
    ASSERT_TRUE(again.ready());
    poll();
    EXPECT_EQ(window->gamepadCount(), 1);
    again.button(SDL_CONTROLLER_BUTTON_START, true);
    poll();
    EXPECT_TRUE(in.keyPressed(Key::Escape));
}

TEST(GamepadPlay, APadAloneGoesFromTheMenuToTheRoadAndBack)
{
    TempDir dir;
    LaunchOptions o = testLaunchOptions(dir.str("data"));
    App app(std::move(o));
    app.initialise();
    app.addCarToGarage(20);
    ASSERT_TRUE(app.activeCarOwned());
    VirtualPad pad;
    ASSERT_TRUE(pad.ready()) << SDL_GetError();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            app.window()->pollEvents();
            app.stepFrame(1.0 / 60);
            app.window()->present();
        }
    };
    const auto tap = [&](SDL_GameControllerButton b) {
        pad.button(b, true);
        frames(2);
        pad.button(b, false);
        frames(2);
    };
    frames(3);
    ASSERT_EQ(app.window()->gamepadCount(), 1);
    ASSERT_EQ(app.screen(), Screen::Menu);

    // The menu shows its focus on "MODE LIBRE" as soon as the pad is used; A
    // presses it.
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(app.focus().visible);
    EXPECT_EQ(app.focus().focused, 0);
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(app.screen(), Screen::FreeDrive);

    // Right trigger: the car speeds up; the bumpers change gear; the stick
    // changes lane.
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frames(90);
    EXPECT_GT(app.freeDrive().state.speed_mps, 3.0);
    EXPECT_TRUE(app.driveInput().throttle);
    EXPECT_TRUE(app.input().padInUse());
    EXPECT_STREQ(hudControlHints(app.input().padInUse()).keys, hudControlHints(true).keys);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    frames(2);
    EXPECT_TRUE(app.driveInput().brake);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    const int lane = app.freeDrive().target_lane;
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    frames(2);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    frames(2);
    EXPECT_NE(app.freeDrive().target_lane, lane);
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);
    frames(2);
    EXPECT_TRUE(app.driveInput().handbrake);
    pad.button(SDL_CONTROLLER_BUTTON_Y, false);

    // Start pauses; down twice reaches "RETOUR AU MENU", A goes back.
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(app.freeDrivePaused());
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(app.screen(), Screen::Menu);
    EXPECT_FALSE(app.freeDrivePaused());
}

TEST(GamepadPlay, PadHintsFitTheHudPanel)
{
    const auto bytes = readBinaryFile(kAssets + "/ui.ttf");
    ASSERT_TRUE(bytes);
    const auto font = buildFontAtlas(*bytes, kUiFontBaseSize, kUiFontCodePoints);
    ASSERT_TRUE(font);
    for (bool pad : {false, true}) {
        // Both lines start at x 344 inside the middle panel, which ends at 883.
        const HudControlHints hints = hudControlHints(pad);
        EXPECT_LE(344 + font->measure(hints.keys, 17, 0), 883 - 8) << hints.keys;
        EXPECT_LE(344 + font->measure(hints.more, 14, 0), 883 - 8) << hints.more;
    }
    EXPECT_STRNE(hudControlHints(true).keys, hudControlHints(false).keys);
}
