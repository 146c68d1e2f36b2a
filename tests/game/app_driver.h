#pragma once
// Drives a headless App the way a player would: clicks, keys and typed text,
// one frame each, in layout units.
#include "app/app.h"

#include <string>

namespace korvane::test {

inline constexpr double kFrame = 1.0 / 60;

// Press on one frame (the scene acts on it), release on the next.
inline void click(App& app, float x, float y)
{
    app.input().beginFrame();
    app.input().mouseMoved(x, y);
    app.input().mouseButton(true, true);
    app.stepFrame(kFrame);
    app.input().beginFrame();
    app.input().mouseButton(true, false);
    app.stepFrame(kFrame);
}

// A key pressed and released within one frame, with an optional modifier
// held around it.
inline void press(App& app, Key key, Key modifier = Key::F12)
{
    const bool chord = modifier != Key::F12;
    app.input().beginFrame();
    if (chord) app.input().keyEvent(int(modifier), true, false);
    app.input().keyEvent(int(key), true, false);
    app.input().keyEvent(int(key), false, false);
    if (chord) app.input().keyEvent(int(modifier), false, false);
    app.stepFrame(kFrame);
}

inline void typeText(App& app, const std::string& utf8)
{
    app.input().beginFrame();
    app.input().textEvent(utf8);
    app.stepFrame(kFrame);
}

// An empty frame: the deferred action of the previous one has run already;
// this lets layers react to time.
inline void idle(App& app)
{
    app.input().beginFrame();
    app.stepFrame(kFrame);
}

} // namespace korvane::test
