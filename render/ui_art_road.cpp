// Free-drive road surface and smoke puffs. The road is one tile across its
// whole height (verges, kerbs, edge lines, three lanes), periodic over 24 m
// of road so it repeats without a seam, drawn at one texel per layout unit:
// asphalt grain and aggregate, tyre-polished tracks, repair patches with
// sealed edges, transverse joints and tar-sealed cracks, worn lane paint,
// red and white kerbs and gravel and grass verges. Two more copies are
// smeared along the road for speed.
#include "render/ui_art.h"
#include "render/ui_art_paint.h"
#include "render/ui_tables.h"

#include <algorithm>
#include <cmath>

namespace korvane {
using namespace uiart;
namespace {

constexpr int W = kRoadTileWidth;
constexpr int H = kRoadTileHeight;
// Rows of the tile.
constexpr int kUpperVergeEnd = 24;
constexpr int kUpperKerbEnd = 34;
constexpr int kUpperLine = 36;  // 4 rows
constexpr int kLaneTop = kRoadTileLaneTop;
constexpr int kLaneBottom = kLaneTop + 3 * kRoadTileLaneHeight;
constexpr int kLowerLine = kLaneBottom + 2;  // 4 rows
constexpr int kLowerKerb = kLaneBottom + 8;
constexpr int kLowerKerbEnd = kLowerKerb + 10;
constexpr int kDashLength = 115;  // 3 m of the 12 m paint cycle
constexpr int kKerbBlocks = 20;

int wrap(int x) { return ((x % W) + W) % W; }

// Value noise periodic across the tile: cells wrap at the tile's width.
double noise(int x, int y, int cells, int cellH, int seed)
{
    const double fx = double(wrap(x)) * cells / W;
    const int x0 = int(fx);
    const double tx = fx - x0;
    const double fy = double(y) / cellH;
    const int y0 = int(std::floor(fy));
    const double ty = fy - y0;
    auto at = [&](int cx, int cy) { return hash01(((cx % cells) + cells) % cells, cy, seed); };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

void putWrapped(Image& img, int x, int y, Color c) { put(img, wrap(x), y, c); }

Color asphalt(int x, int y)
{
    // Coarse tone, fine grain, and light and dark aggregate.
    const double coarse = noise(x, y, 58, 14, 3) - 0.5;
    const double grain = hash01(wrap(x), y, 7) - 0.5;
    int v = int(std::lround(coarse * 7 + grain * 9));
    const double speck = hash01(wrap(x), y, 11);
    if (speck < 0.035) v += 16;
    else if (speck < 0.06) v -= 11;
    // Stones a little bigger than a texel: a speck's right neighbour too.
    if (hash01(wrap(x - 1), y, 11) < 0.012) v += 12;
    return rgba(50 + v, 54 + v, 63 + v);
}

void paintAsphalt(Image& img, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < W; ++x) put(img, x, y, asphalt(x, y));
}

// Tyres polish two tracks in each lane and drip oil between them.
void paintTracks(Image& img)
{
    for (int lane = 0; lane < 3; ++lane) {
        const int centre = kLaneTop + lane * kRoadTileLaneHeight + kRoadTileLaneHeight / 2;
        for (int y = centre - 24; y < centre + 24; ++y) {
            const int d = std::min(std::abs(y - (centre - 14)), std::abs(y - (centre + 14)));
            const double track = d < 5 ? 0.9 : d < 7 ? 0.95 : 1.0;
            const bool oil = std::abs(y - centre) < 3;
            for (int x = 0; x < W; ++x) {
                Color c = img.pixel(x, y);
                double f = track;
                if (oil && noise(x, y, 40, 3, 19) > 0.55) f *= 0.88;
                if (f < 1.0) put(img, x, y, shade(c, f));
            }
        }
    }
}

// Repairs: newer (darker, finer) or older (greyer) asphalt with rounded
// corners, their cut edges sealed by a thin tar line on some sides.
void paintPatches(Image& img)
{
    for (int p = 0; p < 7; ++p) {
        const int x0 = int(hash01(p, 1, 23) * W);
        const int w = 40 + int(hash01(p, 2, 23) * 150);
        const int lane = int(hash01(p, 3, 23) * 3);
        const int h = 12 + int(hash01(p, 4, 23) * 40);
        const int y0 = kLaneTop + lane * kRoadTileLaneHeight + 4 + int(hash01(p, 5, 23) * (kRoadTileLaneHeight - 8 - h));
        const bool fresh = hash01(p, 6, 23) < 0.55;
        const bool sealTop = hash01(p, 7, 23) < 0.6, sealLeft = hash01(p, 8, 23) < 0.7;
        const int corner = 3 + int(hash01(p, 9, 23) * 4);
        for (int y = y0; y < y0 + h; ++y)
            for (int dx = 0; dx < w; ++dx) {
                const int x = x0 + dx;
                // Rounded corners; the cut edges wander a texel.
                const int cx = std::max({corner - dx, dx - (w - 1 - corner), 0});
                const int cy = std::max({corner - (y - y0), (y - y0) - (h - 1 - corner), 0});
                if (cx * cx + cy * cy > corner * corner) continue;
                const int jitterL = int(hash01(p, y, 29) * 2), jitterR = int(hash01(p, y, 31) * 2);
                if (dx < jitterL || dx >= w - jitterR) continue;
                const Color base = asphalt(x + 300, y + 17);
                Color c = fresh ? mix(shade(base, 0.9), rgba(44, 47, 55), 0.35) : mix(base, rgba(84, 86, 92), 0.22);
                const bool left = dx == jitterL, right = dx == w - jitterR - 1;
                const bool top = y == y0, bottom = y == y0 + h - 1;
                if ((left && sealLeft) || (right && !sealLeft) || (top && sealTop) || (bottom && !sealTop))
                    c = rgba(34, 35, 41);
                putWrapped(img, x, y, c);
            }
    }
}

// Transverse joints across the carriageway and tar-sealed cracks.
void paintSeams(Image& img)
{
    for (int j = 0; j < 2; ++j) {
        const int x0 = 210 + j * 461;
        for (int y = kUpperKerbEnd; y < kLowerKerb; ++y) {
            // Worn smooth in places: the joint fades in and out.
            if (noise(x0, y, 1, 9, 83 + j) < 0.45) continue;
            const int x = x0 + int(std::lround(std::sin(y * 0.05 + j) * 1.5));
            putWrapped(img, x, y, shade(img.pixel(wrap(x), y), 0.78));
            putWrapped(img, x - 1, y, shade(img.pixel(wrap(x - 1), y), 1.08));
        }
    }
    for (int c = 0; c < 9; ++c) {
        double x = hash01(c, 1, 37) * W;
        double y = kLaneTop + 6 + hash01(c, 2, 37) * (kLaneBottom - kLaneTop - 12);
        const int len = 20 + int(hash01(c, 3, 37) * 70);
        const bool sealed = hash01(c, 4, 37) < 0.5;
        double dir = (hash01(c, 5, 37) - 0.5) * 1.2;
        for (int k = 0; k < len; ++k) {
            dir += (hash01(c, k, 41) - 0.5) * 0.5;
            dir = std::clamp(dir, -1.2, 1.2);
            x += std::cos(dir);
            y += std::sin(dir) * 0.6;
            const int ix = int(x), iy = int(y);
            if (iy <= kLaneTop || iy >= kLaneBottom - 1) break;
            if (sealed) {
                putWrapped(img, ix, iy, rgba(20, 20, 24));
                putWrapped(img, ix, iy + 1, rgba(24, 24, 28));
                if (k % 3 == 0) putWrapped(img, ix, iy - 1, rgba(74, 76, 84));  // tar gloss
            } else {
                putWrapped(img, ix, iy, rgba(31, 33, 39));
            }
        }
    }
}

// Paint worn by tyres: thin at the ends, bald in spots, never pure white.
void paintLine(Image& img, int x0, int length, int row, Color paint, double wear, bool ends)
{
    for (int dx = 0; dx < length; ++dx) {
        const int x = x0 + dx;
        const double end = ends ? std::min(dx, length - 1 - dx) / 10.0 : 1.0;
        for (int y = row; y < row + 4; ++y) {
            const double edgeWear = (y == row || y == row + 3) ? 0.12 : 0.0;
            const double bald = noise(x, y, 90, 2, 43);
            const double holes = wear + edgeWear + (end < 1 ? (1 - end) * 0.5 : 0.0);
            if (hash01(wrap(x), y, 47) < holes || bald < wear * 0.6) {
                putWrapped(img, x, y, mix(img.pixel(wrap(x), y), paint, 0.25));
                continue;
            }
            const double tone = 0.9 + 0.1 * noise(x, y, 30, 4, 53);
            putWrapped(img, x, y, shade(paint, tone));
        }
    }
}

void paintKerb(Image& img, int top, bool upper)
{
    for (int b = 0; b < kKerbBlocks; ++b) {
        const int x0 = b * W / kKerbBlocks, x1 = (b + 1) * W / kKerbBlocks;
        const Color face = b % 2 ? rgba(222, 222, 214) : rgba(186, 50, 46);
        for (int y = top; y < top + 10; ++y)
            for (int x = x0; x < x1; ++x) {
                Color c = face;
                const int row = y - top;
                // The upper kerb faces us under its top; the lower one shows its top.
                if (upper ? row < 2 : row > 7) c = shade(face, 1.12);
                if (upper ? row > 7 : row < 2) c = shade(face, 0.62);
                if (x == x0) c = rgba(40, 40, 44);
                const double grime = hash01(x, y, 59);
                if (grime < 0.16) c = shade(c, 0.8 + 0.1 * grime);
                if (noise(x, y, 70, 5, 61) > 0.72) c = mix(c, rgba(96, 92, 86), 0.35);
                put(img, x, y, c);
            }
    }
}

void paintVerge(Image& img, int top, int bottom, bool gravelAtBottom, int seed)
{
    for (int y = top; y < bottom; ++y) {
        const int fromRoad = gravelAtBottom ? bottom - 1 - y : y - top;
        for (int x = 0; x < W; ++x) {
            const double n = noise(x, y, 80, 6, seed) - 0.5;
            const double g = hash01(x, y, seed + 1);
            const bool gravel = fromRoad < 5 + int(noise(x, 0, 60, 1, seed + 2) * 4);
            Color c;
            if (gravel) {
                c = rgba(118 + int(n * 30), 112 + int(n * 28), 98 + int(n * 24));
                if (g < 0.2) c = shade(c, 0.75);
                if (g > 0.9) c = shade(c, 1.2);
            } else {
                c = rgba(70 + int(n * 30), 104 + int(n * 34), 60 + int(n * 20));
                if (g < 0.12) c = rgba(96, 134, 76);
                if (g > 0.985) c = hash01(x, y, seed + 3) < 0.5 ? rgba(236, 220, 110) : rgba(230, 232, 236);  // flowers
            }
            put(img, x, y, c);
        }
    }
    // Tufts leaning along the road.
    for (int t = 0; t < W; t += 5) {
        const int x = t + int(hash01(t, 1, seed + 4) * 4);
        if (hash01(t, 2, seed + 4) < 0.45) continue;
        const int h = 2 + int(hash01(t, 3, seed + 4) * 4);
        const int base = gravelAtBottom ? top + 2 + int(hash01(t, 5, seed + 4) * (bottom - top - 12)) : top + 6 + int(hash01(t, 5, seed + 4) * (bottom - top - 16));
        for (int k = 0; k < h; ++k) put(img, wrap(x + (k > 2 ? 1 : 0)), base - k, rgba(112, 150, 84));
    }
}

Image sharpTile()
{
    Image img = blankImage(W, H, rgba(0, 0, 0));
    paintVerge(img, 0, kUpperVergeEnd, true, 71);
    paintKerb(img, kUpperVergeEnd, true);
    paintAsphalt(img, kUpperKerbEnd, kLowerKerb);
    paintTracks(img);
    paintPatches(img);
    paintSeams(img);
    const Color edge = rgba(226, 218, 172);
    paintLine(img, 0, W, kUpperLine, edge, 0.05, false);
    paintLine(img, 0, W, kLowerLine, edge, 0.05, false);
    const Color dash = rgba(210, 212, 206);
    for (int boundary = 1; boundary < 3; ++boundary) {
        const int row = kLaneTop + boundary * kRoadTileLaneHeight - 2;
        for (int d = 0; d < 2; ++d) paintLine(img, d * W / 2, kDashLength, row, dash, 0.16, true);
    }
    paintKerb(img, kLowerKerb, false);
    paintVerge(img, kLowerKerbEnd, H, false, 73);
    // The kerbs cast a short shadow onto the road.
    for (int x = 0; x < W; ++x) {
        put(img, x, kUpperKerbEnd, shade(img.pixel(x, kUpperKerbEnd), 0.6));
        put(img, x, kUpperKerbEnd + 1, shade(img.pixel(x, kUpperKerbEnd + 1), 0.8));
    }
    return img;
}

// Box blur along the road, wrapping round the tile.
Image smeared(const Image& src, int radius)
{
    if (radius <= 0) return src;
    Image out = src;
    const int n = 2 * radius + 1;
    for (int y = 0; y < H; ++y)
        for (int ch = 0; ch < 3; ++ch) {
            int sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += src.pixels[(std::size_t(y) * W + wrap(k)) * 4 + ch];
            for (int x = 0; x < W; ++x) {
                out.pixels[(std::size_t(y) * W + x) * 4 + ch] = std::uint8_t((sum + n / 2) / n);
                sum += src.pixels[(std::size_t(y) * W + wrap(x + radius + 1)) * 4 + ch];
                sum -= src.pixels[(std::size_t(y) * W + wrap(x - radius)) * 4 + ch];
            }
        }
    return out;
}

} // namespace

Image drawRoadTileArt(int blurLevel)
{
    static constexpr int kRadius[kRoadBlurLevels] = {0, 4, 11};
    return smeared(sharpTile(), kRadius[std::clamp(blurLevel, 0, kRoadBlurLevels - 1)]);
}

Image drawCloudPuffArt(int variant)
{
    constexpr int S = kCloudPuffSize;
    Image img = blankImage(S, S, kTransparent);
    // Lobes of a billow filling most of the square, so the quad drawn for
    // a puff is mostly smoke; the second variant leans the other way.
    const double lobes[2][6][3] = {
        {{24, 26, 17}, {11, 29, 11}, {37, 29, 11}, {17, 14, 11}, {32, 15, 11}, {24, 37, 11}},
        {{24, 26, 17}, {36, 30, 11}, {12, 28, 11}, {30, 13, 11}, {15, 16, 11}, {24, 37, 11}},
    };
    const int v = std::clamp(variant, 0, 1);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            double d = 0;
            double lit = 0;
            for (const auto& l : lobes[v]) {
                const double dx = x + 0.5 - l[0], dy = y + 0.5 - l[1];
                const double k = 1 - std::sqrt(dx * dx + dy * dy) / l[2];
                if (k > d) {
                    d = k;
                    lit = -(dx + dy) / (l[2] * 1.6);  // light from the upper left of each lobe
                }
            }
            if (d <= 0) continue;
            const double a = std::min(1.0, d * 1.7);
            const double q = std::floor(a * 6 + bayer(x, y) * 0.95) / 6;
            if (q <= 0) continue;
            const double shadeTone = std::clamp(0.8 + 0.2 * lit + 0.1 * (1 - double(y) / S), 0.7, 1.0);
            const int g = int(255 * shadeTone);
            put(img, x, y, rgba(g, g, std::min(255, g + 6), int(q * 230)));
        }
    return img;
}

} // namespace korvane
