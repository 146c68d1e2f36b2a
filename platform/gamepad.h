#pragma once
// Game pads through SDL's game-controller API, played as the keyboard: each
// pad control holds the key the game already reads, so every screen takes a
// pad without code of its own. Pads may come and go while the game runs.
#include "platform/input.h"

#include <array>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace korvane {

enum class PadControl : int {
    A, B, X, Y, Back, Start, LeftStickPress, RightStickPress, LeftBumper, RightBumper,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    StickLeft, StickRight, StickUp, StickDown,  // the left stick, as four directions
    LeftTrigger, RightTrigger,
};
inline constexpr int kPadControlCount = 20;

struct PadBinding {
    PadControl control;
    Key key;
};

// A confirms (Enter), B and Start go back or pause (Escape); the d-pad and
// the left stick are the arrows (menus, lists, lanes); the right trigger
// accelerates and the left one brakes (Z and S, which also rev the garage
// engine); the bumpers change gear (C down, E up); X is nitrous (N), Y the
// handbrake (Space), Back the gearbox mode (T), the stick presses neutral
// (V) and the horn (H).
inline constexpr std::array<PadBinding, kPadControlCount> kPadBindings{{
    {PadControl::A, Key::Enter},
    {PadControl::B, Key::Escape},
    {PadControl::X, Key::N},
    {PadControl::Y, Key::Space},
    {PadControl::Back, Key::T},
    {PadControl::Start, Key::Escape},
    {PadControl::LeftStickPress, Key::V},
    {PadControl::RightStickPress, Key::H},
    {PadControl::LeftBumper, Key::C},
    {PadControl::RightBumper, Key::E},
    {PadControl::DpadUp, Key::Up},
    {PadControl::DpadDown, Key::Down},
    {PadControl::DpadLeft, Key::Left},
    {PadControl::DpadRight, Key::Right},
    {PadControl::StickLeft, Key::Left},
    {PadControl::StickRight, Key::Right},
    {PadControl::StickUp, Key::Up},
    {PadControl::StickDown, Key::Down},
    {PadControl::LeftTrigger, Key::S},
    {PadControl::RightTrigger, Key::Z},
}};

Key padKey(PadControl control);

// Stick and trigger travel (0..32767) where a direction or trigger goes
// down, and where it lets go again: the gap keeps a resting stick near the
// threshold from chattering.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 10000;
inline constexpr int kTriggerPress = 8000;
inline constexpr int kTriggerRelease = 4000;

class Gamepads {
public:
    // Starts SDL's game-controller subsystem; pads already plugged in are
    // announced as "added" events like later ones. Without the subsystem
    // the game simply has no pad.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a controller event (device added or removed, button, axis) and
    // feeds its keys into input; false for any other event.
    bool handleEvent(const SDL_Event& event, Input& input);
    int connected() const { return int(pads_.size()); }

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int instance = -1;
        std::array<bool, kPadControlCount> held{};
    };
    void set(Pad& pad, PadControl control, bool down, Input& input);
    void axis(Pad& pad, int axis, int value, Input& input);
    Pad* find(int instance);

    bool ready_ = false;
    std::vector<Pad> pads_;
};

} // namespace korvane
