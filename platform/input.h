#pragma once
// Keyboard and mouse state for one frame. Keys are physical positions named
// after the US layout (USB usage ids, as SDL scancodes), so Key::Z is the key
// labelled W on an AZERTY board.
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

enum class Key : int {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    Enter = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44, Minus = 45, Equals = 46,
    LeftBracket = 47, RightBracket = 48, Backslash = 49, Semicolon = 51, Apostrophe = 52, Grave = 53,
    Comma = 54, Period = 55, Slash = 56,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home = 74, PageUp = 75, Delete = 76, End = 77, PageDown = 78,
    Right = 79, Left = 80, Down = 81, Up = 82,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift = 225, LeftAlt = 226, LeftSuper = 227,
    RightControl = 228, RightShift = 229, RightAlt = 230, RightSuper = 231,
};

inline constexpr int kKeyCount = 512;

class Input {
public:
    // Clears this frame's edges, typed text and wheel; held state stays.
    void beginFrame();

    // Event feed (the window translates its events into these).
    void keyEvent(int scancode, bool down, bool autoRepeat);
    // A game-pad control holding or letting go of the key it stands for
    // (platform/gamepad.h). Holds are counted per key, so the d-pad and the
    // stick (or a keyboard key) holding the same key release it only when
    // the last of them lets go.
    void padKeyEvent(int scancode, bool down);
    void textEvent(const std::string& utf8);
    void mouseMoved(float x, float y);
    void mouseButton(bool left, bool down);
    void wheelMoved(float steps);
    // Focus lost: release everything so no key stays stuck down.
    void releaseAll();
    // The last key or mouse event came from a game pad: hints show pad
    // buttons and the focus of menus shows at once.
    bool padInUse() const { return padInUse_; }

    bool keyPressed(Key key) const { return pressed_[index(key)]; }
    bool keyDown(Key key) const { return down_[index(key)]; }
    bool keyRepeated(Key key) const { return repeated_[index(key)]; }
    // Pressed this frame, or auto-repeated while held (text editing keys).
    bool keyPressedOrRepeated(Key key) const { return keyPressed(key) || keyRepeated(key); }
    bool controlDown() const { return keyDown(Key::LeftControl) || keyDown(Key::RightControl); }
    bool altDown() const { return keyDown(Key::LeftAlt) || keyDown(Key::RightAlt); }
    // Chords are read with the modifiers held at the moment the key went
    // down, so Ctrl+Q pressed and released within one frame still counts
    // even when Control is already up by the time the frame reads it.
    bool controlPressed(Key key) const { return pressed_[index(key)] && pressedWithControl_[index(key)]; }
    bool altPressed(Key key) const { return pressed_[index(key)] && pressedWithAlt_[index(key)]; }
    // Pressed without Control: a plain key, not part of a Control chord.
    bool plainPressed(Key key) const { return pressed_[index(key)] && !pressedWithControl_[index(key)]; }

    const std::vector<char32_t>& typedText() const { return typed_; }
    Vec2 mousePosition() const { return mouse_; }
    bool mousePressed() const { return leftPressed_; }
    bool mouseDown() const { return leftDown_; }
    bool mouseReleased() const { return leftReleased_; }
    // Where the left button went down: this frame's first press, else the
    // last one. A click acts where it was pressed, wherever the pointer has
    // moved by the end of the frame.
    Vec2 mousePressPosition() const { return pressAt_; }
    // Where a drag stands: the pointer while the button is held, else where
    // it was let go, so a drag ended within a frame stops at its release.
    Vec2 mouseDragPosition() const { return leftDown_ || !leftReleased_ ? mouse_ : releaseAt_; }
    float wheelSteps() const { return wheel_; }

private:
    static int index(Key key) { return static_cast<int>(key); }
    // down_ from the keyboard's and the pad's holds, with the press edge.
    void updateDown(int scancode);

    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> keyboardDown_{};
    std::array<std::uint8_t, kKeyCount> padHolds_{};
    bool padInUse_ = false;
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> repeated_{};
    std::array<bool, kKeyCount> pressedWithControl_{};
    std::array<bool, kKeyCount> pressedWithAlt_{};
    std::vector<char32_t> typed_;
    Vec2 mouse_;
    bool leftDown_ = false;
    bool leftPressed_ = false;
    bool leftReleased_ = false;
    Vec2 pressAt_;
    Vec2 releaseAt_;
    float wheel_ = 0;
};

} // namespace korvane
