#pragma once
// The game's one window with its OpenGL 3.3 core context, its display modes
// and monitor queries, its input and its frame pacing.
#include "platform/input.h"
#include "platform/os_frame_clock.h"
#include "platform/os_image.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace korvane {

class Gamepads;

inline constexpr const char* kWindowOpenError = "Impossible d'ouvrir une fenêtre OpenGL 3.3.";

struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const IntRect&) const = default;
};

struct VideoMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    int bitsPerPixel = 0;
    bool operator==(const VideoMode&) const = default;
};

// Thickness of the window manager's frame around the client area.
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct WindowConfig {
    std::string title;
    int width = 960;
    int height = 540;
    bool resizable = true;
};

class Window {
public:
    // Opens the window and makes its context current. Throws
    // std::runtime_error(kWindowOpenError) when no 3.3 core context can be had.
    explicit Window(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Logical size (the window's client area in window coordinates).
    int width() const;
    int height() const;
    // Drawable size in pixels (equal to the logical size without DPI scaling).
    int framebufferWidth() const;
    int framebufferHeight() const;
    void setSize(int width, int height);
    void setMinimumSize(int width, int height);
    IntRect position() const;  // x, y of the client area; width, height as above
    void setPosition(int x, int y);
    void setTitle(const std::string& title);
    std::string title() const;
    void setDecorated(bool decorated);
    bool decorated() const;

    // Borderless: undecorated and covering the current monitor. Leaving it
    // puts back the windowed size and position it replaced.
    void enterBorderless();
    void leaveBorderless();
    bool borderless() const { return borderless_; }

    // Exclusive fullscreen on the current monitor with the monitor's closest
    // video mode at least width × height. False when the monitor offers none
    // or the switch is refused; the window then stays as it was.
    bool enterFullscreen(int width, int height);
    void leaveFullscreen();
    bool fullscreen() const;

    // The request is recorded even when the driver cannot honour it.
    void setVsync(bool on);
    bool vsyncRequested() const { return vsync_; }
    // Whether the driver presents with vertical sync now (its swap interval).
    bool vsyncActive() const;
    // The driver refused the last swap-interval request (it offers no swap
    // control, as on a virtual X server).
    bool vsyncRefused() const { return vsyncRefused_; }

    bool closeRequested() const { return closeRequested_; }
    void requestClose() { closeRequested_ = true; }

    int currentMonitor() const;
    IntRect monitorBounds() const;
    // The monitor minus panels and docks.
    IntRect monitorUsableArea() const;
    // The frame of the decorated window (the last one seen while the window
    // is undecorated or fullscreen); zero without a window manager.
    FrameBorders frameBorders() const;
    // Every mode of the current monitor, as the system lists them.
    std::vector<VideoMode> videoModes() const;

    Input& input() { return input_; }
    const Input& input() const { return input_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }

    // Clears the frame's input edges and reads every pending event, game
    // pads' included (they arrive as keys, platform/gamepad.h).
    void pollEvents();
    // Game pads plugged in right now.
    int gamepadCount() const;
    // Shows the back buffer; nothing else.
    void present();
    // Presents, waits for the target frame rate, then polls events.
    void endFrame();

    // The default framebuffer's back buffer as drawn so far, top row first.
    Image screenshot() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Input input_;
    std::unique_ptr<Gamepads> gamepads_;
    FrameClock clock_;
    bool vsync_ = false;
    bool vsyncRefused_ = false;
    bool borderless_ = false;
    bool closeRequested_ = false;
    IntRect windowedGeometry_;
    mutable FrameBorders lastFrame_;
};

} // namespace korvane
