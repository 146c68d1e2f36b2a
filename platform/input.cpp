/*
 * Keeps the per-frame key and mouse state declared in input.h, fed by window and pad events. Each
 * key is held from two sources, a keyboard flag and a pad hold count, merged in updateDown, which
 * alone makes press edges. beginFrame clears edges, text and wheel before each frame's events
 * arrive.
 */
#include "platform/input.h"

#include "platform/os_font_atlas.h"

#include <SDL.h>

namespace korvane {

// Key values are SDL scancodes, so an event's scancode indexes the arrays directly, and kKeyCount
// matching SDL_NUM_SCANCODES covers every scancode.
static_assert(int(Key::A) == SDL_SCANCODE_A && int(Key::Z) == SDL_SCANCODE_Z);
static_assert(int(Key::Num1) == SDL_SCANCODE_1 && int(Key::Num0) == SDL_SCANCODE_0);
static_assert(int(Key::Enter) == SDL_SCANCODE_RETURN && int(Key::Escape) == SDL_SCANCODE_ESCAPE);
static_assert(int(Key::Backspace) == SDL_SCANCODE_BACKSPACE && int(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(int(Key::Slash) == SDL_SCANCODE_SLASH && int(Key::Grave) == SDL_SCANCODE_GRAVE);
static_assert(int(Key::F1) == SDL_SCANCODE_F1 && int(Key::F12) == SDL_SCANCODE_F12);
static_assert(int(Key::Delete) == SDL_SCANCODE_DELETE && int(Key::PageDown) == SDL_SCANCODE_PAGEDOWN);
static_assert(int(Key::Right) == SDL_SCANCODE_RIGHT && int(Key::Up) == SDL_SCANCODE_UP);
static_assert(int(Key::KeypadEnter) == SDL_SCANCODE_KP_ENTER);
static_assert(int(Key::LeftControl) == SDL_SCANCODE_LCTRL && int(Key::RightSuper) == SDL_SCANCODE_RGUI);
static_assert(kKeyCount == SDL_NUM_SCANCODES);

void Input::beginFrame()
{
    pressed_.fill(false);
    repeated_.fill(false);
    pressedWithControl_.fill(false);
    pressedWithAlt_.fill(false);
    typed_.clear();
    leftPressed_ = false;
    leftReleased_ = false;
    wheel_ = 0;
}

void Input::keyEvent(int scancode, bool down, bool autoRepeat)
{
    // Scancode 0 is SDL's unknown key and is rejected along with out-of-range ones.
    if (scancode <= 0 || scancode >= kKeyCount) return;
    padInUse_ = false;
    // An auto-repeat sets the repeat flag but bypasses updateDown, so it never makes a second
    // press edge.
    if (down && autoRepeat) {
        repeated_[scancode] = true;
        keyboardDown_[scancode] = true;
        down_[scancode] = true;
        return;
    }
    keyboardDown_[scancode] = down;
    updateDown(scancode);
}

void Input::padKeyEvent(int scancode, bool down)
{
    if (scancode <= 0 || scancode >= kKeyCount) return;
    padInUse_ = true;
    std::uint8_t& holds = padHolds_[scancode];
    // Saturates at 255 holds; a release with no holds left is ignored.
    if (down && holds < 255) ++holds;
    else if (!down && holds > 0) --holds;
    updateDown(scancode);
}

void Input::updateDown(int scancode)
{
    const bool down = keyboardDown_[scancode] || padHolds_[scancode] > 0;
    // Modifiers are captured only on the up-to-down change: Control then Q gives controlPressed(Q)
    // for the whole frame, even if Control goes up first.
    if (down && !down_[scancode]) {
        pressed_[scancode] = true;
        pressedWithControl_[scancode] = controlDown();
        pressedWithAlt_[scancode] = altDown();
    }
    down_[scancode] = down;
}

void Input::textEvent(const std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size();) typed_.push_back(static_cast<char32_t>(nextCodePoint(utf8, i)));
}

void Input::mouseMoved(float x, float y)
{
    // Only real movement counts as mouse use, so an event at the same spot keeps pad hints.
    if (x != mouse_.x || y != mouse_.y) padInUse_ = false;
    mouse_ = Vec2{x, y};
}

void Input::mouseButton(bool left, bool down)
{
    if (!left) return;
    padInUse_ = false;
    if (down && !leftDown_) {
        // Only the frame's first press sets pressAt_, so a second click in the same frame keeps
        // the first position.
        if (!leftPressed_) pressAt_ = mouse_;
        leftPressed_ = true;
    }
    if (!down && leftDown_) {
        leftReleased_ = true;
        releaseAt_ = mouse_;
    }
    leftDown_ = down;
}

void Input::wheelMoved(float steps) { wheel_ += steps; }

void Input::releaseAll()
{
    down_.fill(false);
    keyboardDown_.fill(false);
    padHolds_.fill(0);
    // A held button gets a release edge at the pointer, so a drag in progress ends; this frame's
    // press and repeat edges are kept.
    if (leftDown_) {
        leftReleased_ = true;
        releaseAt_ = mouse_;
    }
    leftDown_ = false;
}

} // namespace korvane
