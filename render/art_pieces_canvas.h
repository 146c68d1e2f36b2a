/*
 * Draws into an RGBA Image stored row-major at four bytes per pixel. put and get ignore
 * coordinates outside the image, so shapes may run off the canvas. Every shape routine goes
 * through blend, which composites over what is already there. put writes raw, so it can also erase
 * a pixel with kTransparent. The noise helpers all derive from hash3, so the same coordinates and
 * seed always give the same value.
 */
#pragma once
// Small pixel-art toolkit shared by the piece drawers: crisp fills, lines,
// circles, colour ramps and deterministic noise. Everything works on whole
// pixels with hard edges, so the pieces stay sharp when scaled.
#include "platform/os_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace korvane::art::pc {

inline constexpr double kPi = 3.14159265358979323846;

// Unpacks 0xRRGGBB, so hex(0x336699) gives r 0x33, g 0x66, b 0x99; an alpha of 300 is clamped to
// 255.
inline Color hex(std::uint32_t rgb, int a = 255) {
    return {std::uint8_t((rgb >> 16) & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb & 0xFF),
            std::uint8_t(std::clamp(a, 0, 255))};
}

// Angle folded into -pi..pi.
inline double wrapAngle(double a) { return std::remainder(a, 2.0 * kPi); }

// Rounds to nearest, then clamps: -3.2 gives 0 and 255.6 gives 255.
inline std::uint8_t channel(double v) { return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255)); }

inline Color withAlpha(Color c, int a) { return {c.r, c.g, c.b, std::uint8_t(std::clamp(a, 0, 255))}; }

// Multiplies the colour (k < 1 darker, k > 1 lighter), alpha kept.
inline Color scale(Color c, double k) { return {channel(c.r * k), channel(c.g * k), channel(c.b * k), c.a}; }

// t = 0 gives a, t = 1 gives b (alpha too).
inline Color mix(Color a, Color b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t),
            channel(a.a + (b.a - a.a) * t)};
}

// No blending: all four bytes are overwritten. The offset is computed in size_t rather than int.
inline void put(Image& img, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Outside the image it answers kTransparent instead of reading memory.
inline Color get(const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return kTransparent;
    const std::uint8_t* p = &img.pixels[(std::size_t(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Straight-alpha "over".
inline void blend(Image& img, int x, int y, Color c) {
    // A zero-alpha source changes nothing, and an opaque source replaces the pixel without any
    // arithmetic.
    if (c.a == 0) return;
    if (c.a == 255) {
        put(img, x, y, c);
        return;
    }
    const Color d = get(img, x, y);
    const double sa = c.a / 255.0, da = d.a / 255.0;
    // Example: alpha 128 over an opaque pixel gives sa ≈ 0.502 and oa = 0.502 + 1 × 0.498 = 1, so
    // the result is opaque and each channel is about half source, half destination.
    const double oa = sa + da * (1.0 - sa);
    if (oa <= 0.0) return;
    auto ch = [&](double s, double dd) { return channel((s * sa + dd * da * (1.0 - sa)) / oa); };
    put(img, x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), channel(oa * 255.0)});
}

// Covers columns x..x+w-1 and rows y..y+h-1; a w or h of zero or less draws nothing.
inline void fillRect(Image& img, int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) blend(img, i, j, c);
}

// Both ends are drawn, whichever order they are given in.
inline void hline(Image& img, int x0, int x1, int y, Color c) {
    if (x1 < x0) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) blend(img, x, y, c);
}

inline void vline(Image& img, int x, int y0, int y1, Color c) {
    if (y1 < y0) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) blend(img, x, y, c);
}

// Bresenham line, both ends included.
inline void line(Image& img, int x0, int y0, int x1, int y1, Color c) {
    // dy is kept negative so that a single err tracks both axes. Tracing (0,0) to (3,1): dx 3, dy
    // -1 and err 2 give pixels (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(img, x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Thickness is added downwards in whole rows, so a steep line comes out thinner than t across; t ≤
// 0 draws nothing.
inline void thickLine(Image& img, int x0, int y0, int x1, int y1, int t, Color c) {
    for (int o = 0; o < t; ++o) line(img, x0, y0 + o, x1, y1 + o, c);
}

// Every pixel whose centre lies inside the ellipse centred on (cx, cy).
inline void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    // The bounding box is widened to whole pixels, then each pixel centre is tested. For centre
    // (2,2) with r 1, only pixels 1 and 2 on each axis pass, giving a 2×2 block.
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) blend(img, x, y, c);
        }
}

inline void fillCircle(Image& img, double cx, double cy, double r, Color c) { fillEllipse(img, cx, cy, r, r, c); }

// Ring between two radii (pixel centres), centred on (cx, cy).
inline void ring(Image& img, double cx, double cy, double r0, double r1, Color c) {
    // Both radii are inclusive; an r0 above r1 draws nothing.
    for (int y = int(std::floor(cy - r1)); y <= int(std::ceil(cy + r1)); ++y)
        for (int x = int(std::floor(cx - r1)); x <= int(std::ceil(cx + r1)); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d >= r0 && d <= r1) blend(img, x, y, c);
        }
}

struct P2 {
    double x, y;
};

// Even-odd scanline fill at pixel centres.
template <typename Points>
void fillPolygon(Image& img, const Points& p, Color c) {
    // std::size accepts both plain arrays and containers; each element must bind to const P2&.
    const std::size_t n = std::size(p);
    if (n < 3) return;
    double minY = 1e9, maxY = -1e9;
    for (const P2& q : p) {
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    double xs[64];
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        int count = 0;
        // At most 64 crossings are kept per row. The half-open test counts a vertex lying on the
        // scanline once, not twice.
        for (std::size_t i = 0; i < n && count < 64; ++i) {
            const P2& a = p[i];
            const P2& b = p[(i + 1) % n];
            // An edge passes the test only if a.y differs from b.y, so the division never divides
            // by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs[count++] = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
        }
        std::sort(xs, xs + count);
        // Fills the pixels whose centres lie between each sorted pair. For crossings 1.2 and 4.0
        // that is x from ceil(0.7) = 1 to floor(3.5) = 3.
        for (int i = 0; i + 1 < count; i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x) blend(img, x, y, c);
    }
}

// Unsigned multiplication wraps modulo 2^32, which the mixing relies on.
inline std::uint32_t hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// 0..1 from integer coordinates and a seed.
inline double rand01(int x, int y, std::uint32_t seed) {
    // Keeps the low 24 bits and divides by 2^24, so the result lies in [0,1) and never reaches 1.
    return (hash3(std::uint32_t(x), std::uint32_t(y), seed) & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise 0..1 with the given cell size in pixels.
inline double valueNoise(double x, double y, double cell, std::uint32_t seed) {
    // cell must be nonzero. Example: cell 8 and x 12 give fx 1.5, ix 1, tx 0.5 and a smoothstep
    // weight sx of 0.5.
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = rand01(ix, iy, seed), b = rand01(ix + 1, iy, seed);
    const double c = rand01(ix, iy + 1, seed), d = rand01(ix + 1, iy + 1, seed);
    // Interpolates the top pair and the bottom pair by sx, then blends those two results by sy.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Two octaves of value noise, 0..1.
inline double fbm(double x, double y, double cell, std::uint32_t seed) {
    // The weights sum to 1, so the result stays in 0..1. The seed offset makes the finer octave
    // read its own lattice values.
    return 0.65 * valueNoise(x, y, cell, seed) + 0.35 * valueNoise(x, y, cell / 2.5, seed + 17);
}

// FNV-1a of a text: stable seeds from names.
inline std::uint32_t nameSeed(const char* s, std::size_t n) {
    std::uint32_t h = 2166136261u;
    // Reads exactly n bytes, so s needs no terminator; n 0 returns the starting constant.
    for (std::size_t i = 0; i < n; ++i) h = (h ^ std::uint8_t(s[i])) * 16777619u;
    return h;
}

// A five-step ramp (dark outline .. highlight) around a base colour.
struct Ramp5 {
    Color c[5];
    // Out-of-range indices give the end steps.
    Color at(int i) const { return c[std::clamp(i, 0, 4)]; }
};

// Example: base (100,50,200) with the defaults gives (38,19,76), (74,37,148), the base itself,
// (138,101,214) and (185,163,230).
inline Ramp5 rampAround(Color base, double darkest = 0.38, double highlight = 0.55) {
    // white carries base.a, so the mixed steps keep the base alpha.
    const Color white{255, 255, 255, base.a};
    return {{scale(base, darkest), scale(base, (1.0 + darkest) / 2.0 + 0.05), base, mix(base, white, highlight * 0.45),
             mix(base, white, highlight)}};
}

} // namespace korvane::art::pc
