#include "app/app_icon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr Color kTile{10, 15, 23, 255};
constexpr Color kBody{75, 230, 190, 255};
constexpr Color kGlass{153, 173, 190, 255};
constexpr Color kTyre{4, 4, 7, 255};
constexpr Color kHub{230, 222, 176, 255};

void fill(Image& img, int x0, int y0, int x1, int y1, Color c)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.setPixel(x, y, c);
}

void disc(Image& img, double cx, double cy, double r, Color c)
{
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) img.setPixel(x, y, c);
}

} // namespace

Image makeWindowIcon()
{
    Image img = blankImage(kIconSize, kIconSize, Color{0, 0, 0, 0});
    // Rounded tile: the square minus its four corners.
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const double dx = std::max(0.0, std::max(4.0 - x - 0.5, x + 0.5 - 28.0));
            const double dy = std::max(0.0, std::max(4.0 - y - 0.5, y + 0.5 - 28.0));
            if (std::hypot(dx, dy) <= 4.0) img.setPixel(x, y, kTile);
        }
    fill(img, 4, 15, 28, 22, kBody);    // lower body
    fill(img, 10, 10, 22, 15, kBody);   // cabin
    fill(img, 12, 11, 15, 15, kGlass);  // rear window
    fill(img, 17, 11, 21, 15, kGlass);  // front window
    disc(img, 10.5, 22.5, 3.6, kTyre);
    disc(img, 22.5, 22.5, 3.6, kTyre);
    disc(img, 10.5, 22.5, 1.4, kHub);
    disc(img, 22.5, 22.5, 1.4, kHub);
    return img;
}

void requestWindowClass()
{
    // SDL 2.26 names the X11 window class from this variable (never
    // overriding one the user set), newer versions from the application name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, kWindowClass);
}

void applyWindowIcon()
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    Image icon = makeWindowIcon();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // the window keeps the desktop's default icon
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace korvane
