#pragma once
// Drives a headless App the way a player would: clicks, keys and typed text,
// one frame each, in layout units.
#include "app/app.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace korvane::test {

inline constexpr double kFrame = 1.0 / 60;

// An App on dataDir without a window, with the player's data loaded as
// start-up loads it.
inline std::unique_ptr<App> headlessApp(const std::string& dataDir, bool smokeTest = false)
{
    LaunchOptions options;
    options.dataDir = dataDir;
    options.smokeTest = smokeTest;
    auto app = std::make_unique<App>(std::move(options));
    app->loadPlayerData();
    return app;
}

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

// A key pressed and released within one frame, with modifiers held down
// around it for the whole frame (they are let go after it).
inline void press(App& app, Key key, std::initializer_list<Key> modifiers = {})
{
    app.input().beginFrame();
    for (Key m : modifiers) app.input().keyEvent(int(m), true, false);
    app.input().keyEvent(int(key), true, false);
    app.input().keyEvent(int(key), false, false);
    app.stepFrame(kFrame);
    for (Key m : modifiers) app.input().keyEvent(int(m), false, false);
}

inline void press(App& app, Key key, Key modifier) { press(app, key, {modifier}); }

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
