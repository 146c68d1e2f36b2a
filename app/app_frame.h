#pragma once
// Pure pieces of the frame loop: the frame step and the mapping from the
// window to the 1280 × 720 layout space. No window needed.
#include "platform/types.h"

#include <functional>

namespace korvane {

inline constexpr float kLayoutWidth = 1280.0f;
inline constexpr float kLayoutHeight = 720.0f;
inline constexpr int kSmokeLastSteppedFrame = 289;
// The script's last entry: it sets the quit flag, so frames 0 to 820 run.
inline constexpr int kSmokeLastFrame = 820;

// Seconds the game advances this frame: in the smoke test 1/30 up to frame
// 289 and 0 after; otherwise the measured frame time clamped to [0, 0.1].
double frameStep(bool smokeTest, long long frame, double frameTime);

// The render target scaled to fit the window (s, o) and the layout space
// placed in the render target (c, e).
struct CanvasTransform {
    float windowScale = 1;  // s
    Vec2 windowOffset;      // o
    float layoutZoom = 1;   // c
    Vec2 layoutOffset;      // e

    Vec2 toLayout(Vec2 windowPoint) const;
    Rect targetInWindow(float surfaceWidth, float surfaceHeight) const;
};

CanvasTransform canvasTransform(float windowWidth, float windowHeight, float surfaceWidth, float surfaceHeight);

// The one parameterless action a frame may queue; a later placement in the
// same frame replaces an earlier one.
class DeferredAction {
public:
    void place(std::function<void()> action) { action_ = std::move(action); }
    bool pending() const { return static_cast<bool>(action_); }
    // Moves the action out (leaving the slot empty), then runs it: an action
    // placed while it runs waits for the next frame.
    void runPending();
    void clear() { action_ = nullptr; }

private:
    std::function<void()> action_;
};

} // namespace korvane
