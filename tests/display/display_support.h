#pragma once
// A window with its renderer and pixel helpers for the display tests.
#include "app/launch_options.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace korvane {

inline std::ostream& operator<<(std::ostream& os, const Color& c)
{
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

} // namespace korvane

namespace korvane::test {

class DisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Window>(WindowConfig{"korvane test", 320, 240, true});
        renderer = std::make_unique<Renderer>();
        renderer->beginWindow(window->framebufferWidth(), window->framebufferHeight(), window->width(),
                              window->height());
    }
    void TearDown() override
    {
        renderer.reset();
        window.reset();
    }

    // Finishes pending drawing and reads the target back, top row first.
    Image read(RenderTarget& target)
    {
        renderer->flush();
        return target.readPixels();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

inline Image solidImage(int w, int h, Color c) { return blankImage(w, h, c); }

// The asset folder the build generated beside the game.
inline const std::string kAssets = std::string(KORVANE_BUILD_DIR) + "/assets";

// The game as the window tests start it: safe mode (windowed 960 × 540),
// silent, on this data folder and the given assets.
inline LaunchOptions testLaunchOptions(const std::string& dataDir, const std::string& assets = kAssets)
{
    LaunchOptions o;
    o.dataDir = dataDir;
    o.assetsDir = assets;
    o.noAudio = true;
    o.safeMode = true;
    return o;
}

} // namespace korvane::test
