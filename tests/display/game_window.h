#pragma once
// The real game in a 1280 × 720 window with a 1280 × 720 render target, so
// window pixels and layout units coincide, driven through SDL events; plus
// the pixel comparisons the screen tests share.
#include "app/app.h"
#include "display_support.h"
#include "temp_dir.h"
#include "vehicle/vehicle_catalogue.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace korvane::test {

inline void pushKey(SDL_Scancode code, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// button: 0 move, 1 press, -1 release.
inline void pushMouse(float x, float y, int button)
{
    SDL_Event e{};
    if (button == 0) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(x);
        e.motion.y = int(y);
    } else {
        e.type = button > 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(x);
        e.button.y = int(y);
    }
    SDL_PushEvent(&e);
}

inline bool near(Color a, Color b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of area within tolerance of colour.
inline int countNear(const Image& image, Rect area, Color colour, int tolerance)
{
    int n = 0;
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x) n += near(image.pixel(x, y), colour, tolerance);
    return n;
}

// Pixels of area whose summed channel difference exceeds threshold.
inline int differing(const Image& a, const Image& b, Rect area, int threshold)
{
    int n = 0;
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold;
        }
    return n;
}

// The game started as the executable starts it (no sound), with the active
// car owned.
class GameWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeFile(dir.str("data/settings.ini"), "width=1280\nheight=720\nfps=0\nvsync=0\n");
        LaunchOptions o;
        o.dataDir = dir.str("data");
        o.assetsDir = kAssets;
        o.noAudio = true;
        app = std::make_unique<App>(std::move(o));
        app->initialise();
        if (!app->activeCarOwned()) app->addCarToGarage(catalogueIndexOf(app->activeBuild()));
        ASSERT_TRUE(app->activeCarOwned());
        ASSERT_EQ(app->window()->width(), 1280);
        // The window's own first events (focus, pointer entering) settle
        // before any scripted input.
        for (int i = 0; i < 3; ++i) {
            SDL_Delay(30);
            app->window()->pollEvents();
        }
    }

    // One frame as the loop runs it; the events pushed before it are its input.
    void frame(double dt = 1.0 / 60)
    {
        app->window()->pollEvents();
        app->controls(dt);
        app->drawFrame();
        app->finishFrame();
    }

    // Pressed on one frame, released on the next.
    void click(float x, float y, double dt = 1.0 / 60)
    {
        pushMouse(x, y, 0);
        pushMouse(x, y, 1);
        frame(dt);
        pushMouse(x, y, -1);
        frame(dt);
    }

    void tap(SDL_Scancode key)
    {
        pushKey(key, true);
        frame();
        pushKey(key, false);
        frame();
    }

    // The window as the last frame drew it, also saved for a look when
    // KORVANE_SHOT_DIR is set.
    Image shot(const char* name)
    {
        app->renderer()->flush();
        Image image = app->window()->screenshot();
        if (const char* folder = std::getenv("KORVANE_SHOT_DIR"))
            exportImagePng(image, (std::filesystem::path(folder) / name).string());
        return image;
    }

    TempDir dir;
    std::unique_ptr<App> app;
};

} // namespace korvane::test
