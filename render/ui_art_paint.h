/*
 * Every helper works on one Image whose pixels are four bytes per texel in row order. put writes a
 * texel outright, blend composites over it, and addLight brightens its colour without touching
 * alpha. The shapes scan their bounding box and test pixel centres, then pass each pixel to blend
 * or addLight, so all of them clip through those three checks. Gradients, glow and cone step their
 * values against the bayer threshold so the shading stays in flat dithered bands. ensurePage keeps
 * the pages map growing without losing what was already painted.
 */
#pragma once
// Small pixel-art painting kit shared by the interface art files: flat and
// dithered fills, discs, lines, polygons, glows and text from the pixel font.
// Everything works on straight-alpha RGBA images and clips at the edges.
#include "platform/os_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>

namespace korvane::uiart {

inline Color rgba(int r, int g, int b, int a = 255)
{
    // Each channel is clamped before narrowing. For example, rgba(300, -5, 10) gives 255, 0, 10,
    // 255.
    auto c8 = [](int v) { return std::uint8_t(std::clamp(v, 0, 255)); };
    return Color{c8(r), c8(g), c8(b), c8(a)};
}

inline Color mix(Color a, Color b, double t)
{
    // t is clamped to 0..1 and each channel rounded. For example, halfway between 0 and 255 gives
    // lround(127.5) = 128.
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return rgba(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

inline Color shade(Color c, double f)
{
    // Channels are truncated and clamped (a factor above 1 saturates at 255), and alpha is kept.
    return rgba(int(c.r * f), int(c.g * f), int(c.b * f), c.a);
}

inline Color withAlpha(Color c, int a) { return rgba(c.r, c.g, c.b, a); }

// Deterministic noise 0..1 for (x, y, seed).
inline double hash01(int x, int y, int seed)
{
    // Unsigned arithmetic wraps, so any int input, negative included, is defined. The low 24 bits
    // become a value in [0, 1).
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Ordered 4x4 threshold in (0, 1).
inline double bayer(int x, int y)
{
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half-texel offset puts thresholds between 1/32 and 31/32, so 0 never passes a comparison
    // and 1 always does.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

inline void put(Image& img, int x, int y, Color c)
{
    // Out-of-image writes are ignored. Alpha is overwritten along with colour.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Straight-alpha "over".
inline void blend(Image& img, int x, int y, Color c)
{
    if (c.a == 0 || x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + x) * 4];
    // An opaque source or an empty destination is a plain copy, which also avoids dividing by a
    // zero output alpha.
    if (c.a == 255 || p[3] == 0) {
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        return;
    }
    // For example, 50% white over opaque black gives oa 1 and a colour of 128.
    const double sa = c.a / 255.0, da = p[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    for (int i = 0; i < 3; ++i) {
        const double s = (&c.r)[i], d = p[i];
        p[i] = std::uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa));
    }
    p[3] = std::uint8_t(std::lround(oa * 255));
}

// Adds light: colour scaled by strength 0..1, clamped.
inline void addLight(Image& img, int x, int y, Color c, double strength)
{
    // Only red, green and blue are raised, each capped at 255; alpha is left as it is.
    if (strength <= 0 || x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + x) * 4];
    for (int i = 0; i < 3; ++i) p[i] = std::uint8_t(std::min(255.0, p[i] + (&c.r)[i] * strength));
}

inline void rect(Image& img, int x, int y, int w, int h, Color c)
{
    // The loops are clipped to the image first, so a rectangle far outside costs nothing.
    for (int j = std::max(0, y); j < std::min(img.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.width, x + w); ++i) blend(img, i, j, c);
}

inline void frame(Image& img, int x, int y, int w, int h, Color c, int t = 1)
{
    // Top and bottom span the full width, and the sides cover only the rows between, so corners
    // are not blended twice.
    rect(img, x, y, w, t, c);
    rect(img, x, y + h - t, w, t, c);
    rect(img, x, y + t, t, h - 2 * t, c);
    rect(img, x + w - t, y + t, t, h - 2 * t, c);
}

// Vertical gradient in dithered bands (the pixel-art way).
inline void vgrad(Image& img, int x, int y, int w, int h, Color top, Color bottom, int bands = 12)
{
    for (int j = 0; j < h; ++j) {
        // t runs from 0 on the top row to 1 on the bottom. A pixel moves up one band where its
        // fraction beyond the band exceeds the bayer threshold. For example, 12 bands over 13 rows
        // puts row 6 exactly on band 6 with no dither.
        const double t = h > 1 ? double(j) / (h - 1) : 0.0;
        const double tb = t * bands;
        const int b0 = int(tb);
        for (int i = 0; i < w; ++i) {
            const int b = (tb - b0) > bayer(x + i, y + j) ? b0 + 1 : b0;
            blend(img, x + i, y + j, mix(top, bottom, double(b) / bands));
        }
    }
}

inline void hgrad(Image& img, int x, int y, int w, int h, Color left, Color right, int bands = 10)
{
    for (int i = 0; i < w; ++i) {
        // The same banding as vgrad, with t taken across columns instead.
        const double t = w > 1 ? double(i) / (w - 1) : 0.0;
        const double tb = t * bands;
        const int b0 = int(tb);
        for (int j = 0; j < h; ++j) {
            const int b = (tb - b0) > bayer(x + i, y + j) ? b0 + 1 : b0;
            blend(img, x + i, y + j, mix(left, right, double(b) / bands));
        }
    }
}

inline void disc(Image& img, double cx, double cy, double r, Color c)
{
    for (int j = int(std::floor(cy - r)); j <= int(std::ceil(cy + r)); ++j)
        for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i) {
            // A pixel is inside when its centre lies within the radius.
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) blend(img, i, j, c);
        }
}

inline void ellipse(Image& img, double cx, double cy, double rx, double ry, Color c)
{
    for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); ++j)
        for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) blend(img, i, j, c);
        }
}

inline void ring(Image& img, double cx, double cy, double r, double t, Color c)
{
    for (int j = int(std::floor(cy - r)); j <= int(std::ceil(cy + r)); ++j)
        for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i) {
            const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
            // Pixels whose centre distance lies between r - t and r form the ring, so t is the
            // thickness inward from the outer edge.
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d <= r && d >= r - t) blend(img, i, j, c);
        }
}

// Thick line with square pen.
inline void line(Image& img, double x0, double y0, double x1, double y1, Color c, int t = 1)
{
    const double len = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // The step count is the longest axis span, so each step moves at most one pixel. Repeated
    // positions are skipped so a translucent pen is not blended twice on one spot.
    const int n = std::max(1, int(std::ceil(len)));
    int last_x = -99999, last_y = -99999;
    for (int k = 0; k <= n; ++k) {
        const double f = double(k) / n;
        const int x = int(std::floor(x0 + (x1 - x0) * f)), y = int(std::floor(y0 + (y1 - y0) * f));
        if (x == last_x && y == last_y) continue;
        last_x = x, last_y = y;
        // The pen is offset by t/2: t 3 covers -1..1, while t 2 covers -1..0.
        for (int j = 0; j < t; ++j)
            for (int i = 0; i < t; ++i) blend(img, x + i - t / 2, y + j - t / 2, c);
    }
}

// Filled convex or concave polygon (even-odd), blended.
inline void polygon(Image& img, const double* xs, const double* ys, int n, Color c)
{
    double y0 = ys[0], y1 = ys[0];
    for (int k = 1; k < n; ++k) y0 = std::min(y0, ys[k]), y1 = std::max(y1, ys[k]);
    // Rows are sampled at pixel centres. An edge counts when the centre row lies in its half-open
    // span, so a shared vertex is not counted twice. At most 16 crossings per row are kept.
    for (int j = std::max(0, int(std::floor(y0))); j <= std::min(img.height - 1, int(std::ceil(y1))); ++j) {
        const double sy = j + 0.5;
        double cross[16];
        int m = 0;
        for (int k = 0; k < n && m < 16; ++k) {
            const double ax = xs[k], ay = ys[k], bx = xs[(k + 1) % n], by = ys[(k + 1) % n];
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) cross[m++] = ax + (sy - ay) / (by - ay) * (bx - ax);
        }
        std::sort(cross, cross + m);
        // Sorted crossings pair off and fill pixels whose centres lie between each pair, which
        // gives the even-odd rule.
        for (int k = 0; k + 1 < m; k += 2)
            for (int i = std::max(0, int(std::ceil(cross[k] - 0.5))); i <= std::min(img.width - 1, int(std::floor(cross[k + 1] - 0.5))); ++i)
                blend(img, i, j, c);
    }
}

inline void quad(Image& img, double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, Color c)
{
    const double xs[4] = {ax, bx, cx, dx}, ys[4] = {ay, by, cy, dy};
    polygon(img, xs, ys, 4, c);
}

// Soft light pool, dithered so it stays pixel art.
inline void glow(Image& img, double cx, double cy, double rx, double ry, Color c, double strength)
{
    for (int j = int(cy - ry); j <= int(cy + ry); ++j)
        for (int i = int(cx - rx); i <= int(cx + rx); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d >= 1) continue;
            // The falloff (1-d)² is cut into sixths with the bayer dither, so the pool brightens
            // in a few pixel steps.
            const double f = (1 - d) * (1 - d) * strength;
            const double q = std::floor(f * 6 + bayer(i, j)) / 6;  // stepped falloff
            addLight(img, i, j, c, q);
        }
}

// Light cone from (x, y0) widening to (x ± w1) at y1, fading down.
inline void cone(Image& img, double x, double y0, double w0, double w1, double y1, Color c, double strength)
{
    for (int j = int(y0); j < int(y1); ++j) {
        // The half-width grows linearly from w0 to w1. Light fades to 30% at the bottom and toward
        // the sides within the outer third; it is quantised to fifths and halved.
        const double t = (j - y0) / (y1 - y0);
        const double hw = w0 + (w1 - w0) * t;
        for (int i = int(x - hw); i <= int(x + hw); ++i) {
            const double e = 1 - std::abs(i - x) / hw;
            const double f = strength * (1 - t * 0.7) * std::min(1.0, e * 3);
            const double q = std::floor(f * 5 + bayer(i, j)) / 5;
            addLight(img, i, j, c, q * 0.5);
        }
    }
}

// Makes sure a page exists and is at least w x h, keeping what it holds.
inline Image& ensurePage(std::map<int, Image>& pages, int id, int w, int h)
{
    // operator[] creates an empty, invalid image for a new id.
    Image& page = pages[id];
    if (page.valid() && page.width >= w && page.height >= h) return page;
    // The new size is the larger of the old and the requested one on each axis, and the old rows
    // are copied into the top-left.
    Image grown = blankImage(std::max(w, page.valid() ? page.width : 0), std::max(h, page.valid() ? page.height : 0), kTransparent);
    if (page.valid())
        for (int y = 0; y < page.height; ++y)
            std::copy_n(&page.pixels[std::size_t(y) * page.width * 4], std::size_t(page.width) * 4,
                        &grown.pixels[std::size_t(y) * grown.width * 4]);
    page = std::move(grown);
    // The reference points into the std::map node, which stays valid while other pages are added.
    return page;
}

// Text in the pixel font, each texel drawn as scale x scale pixels.
void text(Image& img, int x, int y, std::string_view utf8, int scale, Color c);
int textWidth(std::string_view utf8, int scale);
// Neon: glow halo, then the tube in colour and a white-hot core.
void neonText(Image& img, int x, int y, std::string_view utf8, int scale, Color c);

} // namespace korvane::uiart
