/*
 * Opens an SDL window with an OpenGL 3.3 core context, refuses video drivers that would show
 * nothing, and wraps window geometry, fullscreen and borderless switching, vsync, monitor queries
 * and screenshots. pollEvents drains the SDL queue, offers each event to the gamepads first and
 * routes the rest into the input state. endFrame swaps, advances the clock and then polls, so the
 * events it gathers become the input of the next frame. windowedGeometry_ holds the last windowed
 * position and size: it is saved before entering borderless or fullscreen and restored when
 * leaving them.
 */
#include "platform/window.h"

#include "platform/gamepad.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#ifdef KORVANE_SANITIZED
#include <dlfcn.h>
#include <link.h>
#endif

namespace korvane {
namespace {

#ifdef KORVANE_SANITIZED
// Mesa's DRI driver keeps some GLSL compiler state for the whole process,
// reachable from its own globals, and is unloaded when SDL closes the display.
// LeakSanitizer then sees those blocks as leaks from an unknown module, which
// no suppression can name. Pinned in memory (RTLD_NODELETE on the copy already
// loaded), its globals still hold them at exit: not a leak.
int pinDriDriver(dl_phdr_info* info, std::size_t, void*)
{
    const char* name = info->dlpi_name;
    // Only a module whose path contains both "/dri/" and "_dri.so" is pinned; RTLD_NOLOAD makes
    // dlopen touch a copy that is already loaded and never load a new one.
    if (name && std::strstr(name, "/dri/") && std::strstr(name, "_dri.so"))
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Returning 0 keeps dl_iterate_phdr walking through every loaded module.
    return 0;
}
#endif

} // namespace

Window::Window(const WindowConfig& config)
{
    // Library chatter limited to warnings.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(kWindowOpenError);
    // With no display SDL falls back to drivers that show nothing; a game
    // running invisibly is worse than saying the window could not open.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // An offscreen or dummy driver is accepted only when SDL_VIDEODRIVER names that exact driver,
    // so a deliberate headless run (SDL_VIDEODRIVER=dummy) still opens.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(wanted && std::strcmp(wanted, driver) == 0)) {
        // A constructor that throws gets no destructor call, so the subsystem init is undone here
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(kWindowOpenError);
    }
    // These attributes must be set before SDL_CreateWindow, because SDL picks the window's pixel
    // format when it creates it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // epoxy_gl_version reports the version times ten, so 33 means 3.3; on failure whatever was
    // created is released in reverse order.
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0 || epoxy_gl_version() < 33) {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(kWindowOpenError);
    }
#ifdef KORVANE_SANITIZED
    dl_iterate_phdr(pinDriDriver, nullptr);
#endif
    // Setting the swap interval needs a current context, so it has to come after
    // SDL_GL_MakeCurrent.
    setVsync(false);
    SDL_StartTextInput();
    int mx = 0;
    int my = 0;
    // Seeds the pointer position so input has a real value before the first motion event arrives.
    SDL_GetMouseState(&mx, &my);
    input_.mouseMoved(float(mx), float(my));
    // Leaving fullscreen or borderless restores windowedGeometry_, so it starts as the initial
    // geometry.
    windowedGeometry_ = position();
    gamepads_ = std::make_unique<Gamepads>();
}

Window::~Window()
{
    // Teardown runs in reverse order of creation: gamepads first, then the context before its
    // window, and the subsystems last.
    gamepads_.reset();
    SDL_StopTextInput();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const
{
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const
{
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int Window::framebufferWidth() const
{
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::framebufferHeight() const
{
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void Window::setSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void Window::setMinimumSize(int width, int height) { SDL_SetWindowMinimumSize(window_, width, height); }

IntRect Window::position() const
{
    IntRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.width, &r.height);
    return r;
}

void Window::setPosition(int x, int y) { SDL_SetWindowPosition(window_, x, y); }

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

std::string Window::title() const { return SDL_GetWindowTitle(window_); }

void Window::setDecorated(bool decorated) { SDL_SetWindowBordered(window_, decorated ? SDL_TRUE : SDL_FALSE); }

bool Window::decorated() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_BORDERLESS) == 0; }

void Window::enterBorderless()
{
    if (borderless_) return;
    // Fullscreen is left first so that the geometry saved next is the windowed one, not the
    // fullscreen one.
    if (fullscreen()) leaveFullscreen();
    windowedGeometry_ = position();
    const IntRect monitor = monitorBounds();
    setDecorated(false);
    SDL_SetWindowPosition(window_, monitor.x, monitor.y);
    SDL_SetWindowSize(window_, monitor.width, monitor.height);
    borderless_ = true;
}

void Window::leaveBorderless()
{
    if (!borderless_) return;
    borderless_ = false;
    setDecorated(true);
    SDL_SetWindowSize(window_, windowedGeometry_.width, windowedGeometry_.height);
    SDL_SetWindowPosition(window_, windowedGeometry_.x, windowedGeometry_.y);
}

bool Window::enterFullscreen(int width, int height)
{
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest{};
    // SDL may pick a different mode from the one asked for (1000×700 might become 1024×768); the
    // window is then sized from closest, not from the request.
    if (!SDL_GetClosestDisplayMode(currentMonitor(), &wanted, &closest)) return false;
    // Geometry is saved only when the window is plainly windowed, so a mode change while
    // fullscreen or borderless keeps the original windowed geometry.
    if (!fullscreen() && !borderless_) windowedGeometry_ = position();
    if (SDL_SetWindowDisplayMode(window_, &closest) != 0) return false;
    // Without a window manager nobody resizes a fullscreen window: cover the
    // monitor ourselves first, as a window manager would.
    const IntRect monitor = monitorBounds();
    SDL_SetWindowPosition(window_, monitor.x, monitor.y);
    SDL_SetWindowSize(window_, closest.w, closest.h);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowSize(window_, windowedGeometry_.width, windowedGeometry_.height);
        SDL_SetWindowPosition(window_, windowedGeometry_.x, windowedGeometry_.y);
        return false;
    }
    // Reports the flag SDL actually set rather than assuming success.
    return fullscreen();
}

void Window::leaveFullscreen()
{
    if (!fullscreen()) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowedGeometry_.width, windowedGeometry_.height);
    SDL_SetWindowPosition(window_, windowedGeometry_.x, windowedGeometry_.y);
}

bool Window::fullscreen() const
{
    // SDL's desktop-fullscreen flag includes the fullscreen bit, so both exclusive and desktop
    // fullscreen count here.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == SDL_WINDOW_FULLSCREEN;
}

void Window::setVsync(bool on)
{
    vsync_ = on;
    // Refused by some drivers (Xvfb among them); the request still stands.
    vsyncRefused_ = SDL_GL_SetSwapInterval(on ? 1 : 0) != 0;
}

// Reads back the interval the driver really uses, which differs from vsync_ when the request was
// refused.
bool Window::vsyncActive() const { return SDL_GL_GetSwapInterval() != 0; }

// SDL returns -1 on error; that is clamped to monitor 0 so the display queries below still get a
// valid index.
int Window::currentMonitor() const { return std::max(0, SDL_GetWindowDisplayIndex(window_)); }

IntRect Window::monitorBounds() const
{
    SDL_Rect r{};
    SDL_GetDisplayBounds(currentMonitor(), &r);
    return IntRect{r.x, r.y, r.w, r.h};
}

IntRect Window::monitorUsableArea() const
{
    SDL_Rect r{};
    // When the usable area cannot be queried, the full monitor bounds are returned instead.
    if (SDL_GetDisplayUsableBounds(currentMonitor(), &r) != 0) return monitorBounds();
    return IntRect{r.x, r.y, r.w, r.h};
}

FrameBorders Window::frameBorders() const
{
    // An undecorated window has no frame to measure: answer with the frame it
    // had when it last was decorated.
    FrameBorders b;
    // Before any successful measurement this returns a default-constructed FrameBorders.
    if (decorated() && !fullscreen() && SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) == 0)
        lastFrame_ = b;
    return lastFrame_;
}

std::vector<VideoMode> Window::videoModes() const
{
    std::vector<VideoMode> modes;
    const int display = currentMonitor();
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m{};
        // A mode that fails to read is skipped, so the list can be shorter than count.
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        modes.push_back(VideoMode{m.w, m.h, m.refresh_rate, int(SDL_BITSPERPIXEL(m.format))});
    }
    return modes;
}

void Window::pollEvents()
{
    // Per-frame input state is reset before the queue is drained.
    input_.beginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Events the gamepads consume never reach the switch below.
        if (gamepads_ && gamepads_->handleEvent(e, input_)) continue;
        switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            // After focus is lost, key and button releases go to another window, so held input is
            // released here to avoid keys that stay stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input_.keyEvent(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            input_.textEvent(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            input_.mouseMoved(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position is updated first so the button event sees the pointer where the press
            // or release happened.
            input_.mouseMoved(float(e.button.x), float(e.button.y));
            input_.mouseButton(e.button.button == SDL_BUTTON_LEFT, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped direction is negated, so a positive value always means the same physical
            // motion whatever the system scroll setting; preciseY carries fractional steps.
            input_.wheelMoved(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        default:
            break;
        }
    }
}

int Window::gamepadCount() const { return gamepads_ ? gamepads_->connected() : 0; }

void Window::present() { SDL_GL_SwapWindow(window_); }

void Window::endFrame()
{
    // Swap, clock, then poll: this is the order that makes events belong to the next frame.
    SDL_GL_SwapWindow(window_);
    clock_.endFrame();
    pollEvents();
}

Image Window::screenshot() const
{
    const int w = framebufferWidth();
    const int h = framebufferHeight();
    Image image = blankImage(w, h, kBlack);
    if (!image.valid()) return image;
    // Reads the default framebuffer's back buffer, whose contents are undefined after a swap, so
    // this must run before present or endFrame.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // An alignment of 1 makes GL write rows packed at w·4 bytes, matching the image's stride.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL rows run bottom to top.
    const std::size_t stride = std::size_t(w) * 4;
    // Swaps row y with row h−1−y for the first h/2 rows; with h = 5, rows 0↔4 and 1↔3 swap and row
    // 2 stays in place.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(image.pixels.begin() + y * stride, image.pixels.begin() + (y + 1) * stride,
                         image.pixels.begin() + (h - 1 - y) * stride);
    // The window has no alpha to show: a screenshot is opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

} // namespace korvane
