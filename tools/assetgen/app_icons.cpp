/*
 * Draws the window icon's design at each desktop icon size and writes it as PNG files into a
 * hicolor directory tree. sampleDesign returns the colour of the topmost layer at one point of a
 * 32-unit square. drawAppIcon maps each pixel into that square, takes 4 × 4 samples and averages
 * them into an anti-aliased pixel. writeAppIcons renders, encodes and writes one file per size,
 * stopping at the first size it cannot write.
 */
#include "tools/assetgen/app_icons.h"

#include "tools/assetgen/png_write.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace korvane::assetgen {

namespace {

// The window icon's palette (app/app_icon.cpp).
constexpr Color kTile{10, 15, 23, 255};
constexpr Color kBody{75, 230, 190, 255};
constexpr Color kGlass{153, 173, 190, 255};
constexpr Color kTyre{4, 4, 7, 255};
constexpr Color kHub{230, 222, 176, 255};

// Half-open rectangle: x0 and y0 are inside, x1 and y1 are not.
struct Box {
    double x0, y0, x1, y1;
};

// The design in the window icon's 32-unit square, back to front.
Color sampleDesign(double x, double y)
{
    const auto inBox = [&](Box b) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; };
    const auto inDisc = [&](double cx, double cy, double r) { return std::hypot(x - cx, y - cy) <= r; };
    Color c{0, 0, 0, 0};
    // Distance outside the inner square 4..28, so the tile is the 0..32 square with corners
    // rounded at radius 4. At (1,1), dx = dy = 3, and hypot 4.24 > 4 leaves that corner
    // transparent.
    const double dx = std::max(0.0, std::max(4.0 - x, x - 28.0));
    const double dy = std::max(0.0, std::max(4.0 - y, y - 28.0));
    if (std::hypot(dx, dy) <= 4.0) c = kTile;
    if (inBox({4, 15, 28, 22}) || inBox({10, 10, 22, 15})) c = kBody;
    if (inBox({12, 11, 15, 15}) || inBox({17, 11, 21, 15})) c = kGlass;
    // Hubs are tested after tyres, so a hub overrides its tyre.
    for (double cx : {10.5, 22.5}) {
        if (inDisc(cx, 22.5, 3.6)) c = kTyre;
        if (inDisc(cx, 22.5, 1.4)) c = kHub;
    }
    return c;
}

} // namespace

Image drawAppIcon(int size)
{
    Image image = blankImage(size, size, Color{0, 0, 0, 0});
    // 4 × 4 samples per pixel, colours averaged with their alpha.
    constexpr int kSamples = 4;
    // At size 16 a pixel covers 2 design units; at 256 it covers 0.125.
    const double unit = 32.0 / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color c = sampleDesign((px + (sx + 0.5) / kSamples) * unit, (py + (sy + 0.5) / kSamples) * unit);
                    // Each colour is weighted by its alpha, so transparent samples lower the
                    // coverage but never darken the colour.
                    const double w = c.a / 255.0;
                    r += c.r * w, g += c.g * w, b += c.b * w, a += w;
                }
            }
            // A pixel with no covered sample keeps the blank image's transparent value.
            if (a <= 0) continue;
            const auto byte = [](double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
            // Alpha is the share of covered samples: 8 opaque samples out of 16 give 127.5, which
            // rounds to 128.
            image.setPixel(px, py, Color{byte(r / a), byte(g / a), byte(b / a), byte(255.0 * a / (kSamples * kSamples))});
        }
    }
    return image;
}

bool writeAppIcons(const std::string& folder, const std::string& name)
{
    for (int size : kAppIconSizes) {
        const std::string dims = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path path = std::filesystem::path(folder) / "hicolor" / dims / "apps" / (name + ".png");
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        const std::vector<std::uint8_t> bytes = encodePng(drawAppIcon(size));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // This catches both a directory that could not be created and a failed write. Files
        // already written for smaller sizes remain on disk.
        if (ec || !out) {
            std::cerr << "assetgen: cannot write " << path.string() << '\n';
            return false;
        }
    }
    return true;
}

} // namespace korvane::assetgen
