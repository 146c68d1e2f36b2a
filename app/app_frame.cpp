/*
 * Computes how far the game advances each frame, fits the render surface into the window and the
 * layout space into that surface, and runs the single queued deferred action. canvasTransform
 * builds the scale and offset pairs that toLayout later undoes, so a window point such as the
 * mouse maps back to layout coordinates.
 */
#include "app/app_frame.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double frameStep(bool smokeTest, long long frame, double frameTime)
{
    // The bound is inclusive, so frames 0 to kSmokeLastSteppedFrame each advance 1/30 s and the
    // scene stops moving afterwards.
    if (smokeTest) return frame <= kSmokeLastSteppedFrame ? 1.0 / 30.0 : 0.0;
    // NaN counts as no time, like a negative reading.
    if (!(frameTime >= 0.0)) return 0.0;
    // A stall of half a second advances only 0.1 s.
    return std::min(frameTime, 0.1);
}

Vec2 CanvasTransform::toLayout(Vec2 p) const
{
    // Undoes the window fit first, then the layout placement.
    return Vec2{((p.x - windowOffset.x) / windowScale - layoutOffset.x) / layoutZoom,
                ((p.y - windowOffset.y) / windowScale - layoutOffset.y) / layoutZoom};
}

Rect CanvasTransform::targetInWindow(float surfaceWidth, float surfaceHeight) const
{
    return Rect{windowOffset.x, windowOffset.y, surfaceWidth * windowScale, surfaceHeight * windowScale};
}

CanvasTransform canvasTransform(float windowWidth, float windowHeight, float surfaceWidth, float surfaceHeight)
{
    CanvasTransform t;
    // A degenerate surface or a minimised window must not divide by zero.
    surfaceWidth = std::max(surfaceWidth, 1.0f);
    surfaceHeight = std::max(surfaceHeight, 1.0f);
    // Fits the whole surface while keeping its aspect: a 1920 × 1080 window and a 1280 × 720
    // surface give scale 1.5 and offset (0, 0).
    t.windowScale = std::min(windowWidth / surfaceWidth, windowHeight / surfaceHeight);
    // A zero-sized window gives a zero scale, which falls back to 1.
    if (!(t.windowScale > 0)) t.windowScale = 1;
    t.windowOffset = Vec2{(windowWidth - surfaceWidth * t.windowScale) / 2,
                          (windowHeight - surfaceHeight * t.windowScale) / 2};
    // A 1600 × 720 surface gives zoom 1 and a horizontal layout offset of 160.
    t.layoutZoom = std::min(surfaceWidth / kLayoutWidth, surfaceHeight / kLayoutHeight);
    t.layoutOffset = Vec2{(surfaceWidth - kLayoutWidth * t.layoutZoom) / 2,
                          (surfaceHeight - kLayoutHeight * t.layoutZoom) / 2};
    return t;
}

void DeferredAction::runPending()
{
    if (!action_) return;
    std::function<void()> action = std::move(action_);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    action_ = nullptr;
    action();
}

} // namespace korvane
