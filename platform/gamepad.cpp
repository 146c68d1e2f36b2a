/*
 * Turns SDL game-controller events into key holds on Input. handleEvent opens pads and tracks them
 * by joystick instance id, then routes buttons and axes through set. set remembers, per pad and
 * per control, whether that control is held and forwards only changes to Input::padKeyEvent. Each
 * control therefore adds at most one hold, so Input's per-key count falls back to zero once every
 * control holding a key lets go, removal included.
 */
#include "platform/gamepad.h"

#include <SDL.h>

#include <algorithm>

namespace korvane {

// Linear search of kPadBindings; a control absent from the table maps to Escape.
Key padKey(PadControl control)
{
    for (const PadBinding& b : kPadBindings)
        if (b.control == control) return b.key;
    return Key::Escape;
}

// ready_ records whether the init succeeded, so the destructor quits the subsystem only when it
// was started here.
Gamepads::Gamepads() { ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

Gamepads::~Gamepads()
{
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepads::Pad* Gamepads::find(int instance)
{
    for (Pad& pad : pads_)
        if (pad.instance == instance) return &pad;
    return nullptr;
}

void Gamepads::set(Pad& pad, PadControl control, bool down, Input& input)
{
    bool& held = pad.held[std::size_t(control)];
    // Repeated events with an unchanged state stop here, so Input never counts a second hold for a
    // control already down.
    if (held == down) return;
    held = down;
    input.padKeyEvent(int(padKey(control)), down);
}

void Gamepads::axis(Pad& pad, int axis, int value, Input& input)
{
    // Hysteresis per direction: a released control presses once travel reaches press, and a held
    // one lets go only below release. With the stick thresholds, travel 12000 presses nothing from
    // rest but keeps an already held direction down.
    const auto direction = [&](PadControl control, int travel, int press, int release) {
        const bool held = pad.held[std::size_t(control)];
        if (!held && travel >= press) set(pad, control, true, input);
        else if (held && travel < release) set(pad, control, false, input);
    };
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        // Negating the value turns leftward travel into positive travel, so one axis feeds two
        // opposite directions and at most one of them can reach its press threshold.
        direction(PadControl::StickLeft, -value, kStickPress, kStickRelease);
        direction(PadControl::StickRight, value, kStickPress, kStickRelease);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // positive is down
        direction(PadControl::StickUp, -value, kStickPress, kStickRelease);
        direction(PadControl::StickDown, value, kStickPress, kStickRelease);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        direction(PadControl::LeftTrigger, value, kTriggerPress, kTriggerRelease);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        direction(PadControl::RightTrigger, value, kTriggerPress, kTriggerRelease);
        break;
    default: break;
    }
}

bool Gamepads::handleEvent(const SDL_Event& e, Input& input)
{
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // For an added event, which is a device index; the pad is then tracked by its joystick
        // instance id, which the removed, button and axis events carry.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) return true;
        const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (find(instance)) {
            SDL_GameControllerClose(controller);  // announced twice: keep the first
        } else {
            pads_.push_back(Pad{controller, instance, {}});
        }
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        Pad* pad = find(e.cdevice.which);
        if (!pad) return true;
        // A pad pulled out with a trigger held must not leave the car
        // accelerating: everything it held lets go.
        for (int c = 0; c < kPadControlCount; ++c) set(*pad, PadControl(c), false, input);
        SDL_GameControllerClose(pad->controller);
        // Erases by the index derived from the pointer; pad dangles afterwards, so the case
        // returns at once.
        pads_.erase(pads_.begin() + (pad - pads_.data()));
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* pad = find(e.cbutton.which);
        if (!pad) return true;
        static constexpr struct {
            int button;
            PadControl control;
        } kButtons[] = {
            {SDL_CONTROLLER_BUTTON_A, PadControl::A},
            {SDL_CONTROLLER_BUTTON_B, PadControl::B},
            {SDL_CONTROLLER_BUTTON_X, PadControl::X},
            {SDL_CONTROLLER_BUTTON_Y, PadControl::Y},
            {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back},
            {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
            {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickPress},
            {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickPress},
            {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftBumper},
            {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightBumper},
            {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DpadUp},
            {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DpadDown},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DpadLeft},
            {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DpadRight},
        };
        // A button that is not in the table matches nothing and is ignored.
        for (const auto& b : kButtons)
            if (b.button == e.cbutton.button) set(*pad, b.control, e.type == SDL_CONTROLLERBUTTONDOWN, input);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (Pad* pad = find(e.caxis.which)) axis(*pad, e.caxis.axis, e.caxis.value, input);
        return true;
    }
    // Non-controller events are left to the caller.
    default: return false;
    }
}

} // namespace korvane
