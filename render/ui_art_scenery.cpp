// Free-drive scenery: the sky and three strips per set. Strips are built
// from functions periodic in their width (whole sine cycles, features placed
// modulo the width) so the last column runs on into the first and the strip
// tiles without a seam. The screen tints them, so they are painted light:
// far strips pale, the near strip fairly bright.
#include "render/ui_art.h"
#include "render/ui_art_paint.h"

#include <cmath>

namespace korvane {
using namespace uiart;
namespace {

constexpr double kTau = 6.283185307179586;

// Periodic ridge: a few whole sine cycles over the width.
double ridge(double x, int w, int seed, double amp)
{
    double v = 0;
    const int cycles[] = {1, 2, 3, 5, 8, 13};
    for (int k = 0; k < 6; ++k) {
        const double ph = hash01(k, seed, 31) * kTau;
        v += std::sin(kTau * cycles[k] * x / w + ph) * amp / (1 + k * 0.9);
    }
    return v;
}

// Free drive shows the sky's rows 143 to about 215 between its title band
// and the hills; clouds stay whole inside that band: bases at yMin..yMax,
// at most 100 texels long and so about 26 texels tall.
void clouds(Image& img, int seed, Color lit, Color shadow, int count, int yMin, int yMax)
{
    for (int c = 0; c < count; ++c) {
        const double len = 50 + hash01(c, seed, 3) * 50;
        // Inside the picture's sides too: the sky is shown full width.
        const double cx = len * 0.7 + hash01(c, seed, 1) * (img.width - len * 1.4);
        const double cy = yMin + hash01(c, seed, 2) * (yMax - yMin);
        // Billows along a flat base, tallest near the middle.
        const int lobes = 5 + int(hash01(c, seed, 5) * 3);
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < lobes; ++k) {
                const double t = (k + 0.5) / lobes;
                const double px = cx + (t - 0.5) * len * 0.85;
                const double bump = std::sin(t * 3.14159);
                const double r = len * (0.07 + 0.09 * bump + 0.04 * hash01(c * 7 + k, seed, 4));
                const double py = cy - r * 0.55;
                if (pass == 0) ellipse(img, px, py + r * 0.18, r * 1.25, r * 0.8, shadow);
                else ellipse(img, px - r * 0.12, py - r * 0.08, r * 1.05, r * 0.62, lit);
            }
        rect(img, int(cx - len * 0.45), int(cy - 1), int(len * 0.9), 2, withAlpha(shadow, 190));
    }
}

} // namespace

Image drawSkyArt(bool keldoravine)
{
    Image img = blankImage(1024, 420, kBlack);
    if (!keldoravine) {
        // Late afternoon going gold at the horizon.
        vgrad(img, 0, 0, 1024, 260, rgba(46, 78, 150), rgba(232, 150, 112), 16);
        vgrad(img, 0, 260, 1024, 160, rgba(232, 150, 112), rgba(255, 214, 150), 8);
        // low sun setting behind the far hills once drawn on screen
        glow(img, 760, 192, 200, 90, rgba(255, 200, 120), 0.55);
        disc(img, 760, 192, 26, rgba(255, 236, 180));
        disc(img, 760, 192, 21, rgba(255, 248, 220));
        clouds(img, 3, rgba(255, 214, 196), rgba(196, 120, 128), 9, 176, 196);
    } else {
        // Violet night over the mountains, an aurora and a large moon.
        vgrad(img, 0, 0, 1024, 300, rgba(10, 8, 30), rgba(70, 34, 96), 16);
        vgrad(img, 0, 300, 1024, 120, rgba(70, 34, 96), rgba(150, 70, 140), 8);
        for (int k = 0; k < 420; ++k) {
            const int x = int(hash01(k, 5, 9) * 1024), y = int(hash01(k, 6, 9) * 300);
            put(img, x, y, withAlpha(kWhite, 100 + int(hash01(k, 7, 9) * 155)));
        }
        for (int x = 0; x < 1024; ++x) {
            const double top = 150 + 12 * std::sin(x * 0.011) + 8 * std::sin(x * 0.037 + 1.0);
            const double len = 60 + 30 * std::sin(x * 0.023 + 2.0);
            for (int y = int(top); y < int(top + len); ++y) {
                const double t = (y - top) / len;
                const double s = (1 - t) * (0.5 + 0.5 * std::sin(x * 0.09)) * 0.55;
                const double q = std::floor(s * 5 + bayer(x, y)) / 5;
                addLight(img, x, y, t < 0.5 ? rgba(90, 255, 190) : rgba(120, 140, 255), q * 0.6);
            }
        }
        glow(img, 240, 182, 90, 70, rgba(200, 190, 255), 0.4);
        disc(img, 240, 182, 28, rgba(236, 232, 250));
        disc(img, 232, 176, 7, rgba(206, 200, 226));
        disc(img, 250, 192, 5, rgba(206, 200, 226));
        clouds(img, 8, rgba(120, 80, 150), rgba(60, 36, 90), 6, 176, 196);
    }
    return img;
}

Image drawStripArt(bool keldoravine, int layer, int w, int h)
{
    Image img = blankImage(w, h, kTransparent);
    if (layer == 0) {
        // Far: two ranges of hills or peaks, pale and hazy.
        const Color back = keldoravine ? rgba(200, 190, 235) : rgba(210, 220, 236);
        const Color front = keldoravine ? rgba(150, 130, 200) : rgba(160, 178, 206);
        const Color snow = rgba(250, 250, 255);
        for (int x = 0; x < w; ++x) {
            double r1 = h * 0.45 + ridge(x, w, 1, h * 0.14);
            if (keldoravine) {
                // Pointed peaks, a whole number of them across the width.
                constexpr int kPeaks = 5;
                const double u = double(x) * kPeaks / w;
                const int peak = int(u) % kPeaks;
                const double local = u - std::floor(u);
                const double height = 0.6 + 0.4 * hash01(peak, 3, 17);
                r1 = h * 0.98 - h * 0.95 * height * (1 - std::abs(2 * local - 1)) + ridge(x, w, 11, h * 0.03);
            }
            const double r2 = h * 0.62 + ridge(x, w, keldoravine ? 12 : 2, h * 0.14);
            for (int y = std::max(0, int(r1)); y < h; ++y) {
                Color c = back;
                if (keldoravine && y < h * 0.42 + 4 * std::sin(x * kTau * 7 / w)) c = snow;
                put(img, x, y, c);
            }
            for (int y = std::max(0, int(r2)); y < h; ++y)
                put(img, x, y, mix(front, back, bayer(x, y) < 0.2 ? 0.3 : 0.0));
        }
        // haze band at the foot
        for (int y = h - 16; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (bayer(x, y) < (y - (h - 16)) / 16.0) put(img, x, y, back);
        return img;
    }
    if (layer == 1) {
        // Middle: a city block (VORNICK) or a pine forest with lit cabins
        // (KELDORAVINE); trees always span the wrap point.
        const int base = h;
        auto treeLine = [&](int x) { return h * 0.62 + ridge(x, w, keldoravine ? 22 : 21, h * 0.06); };
        for (int x = 0; x < w; ++x)
            for (int y = int(treeLine(x)); y < h; ++y) put(img, x, y, keldoravine ? rgba(120, 150, 190) : rgba(150, 190, 160));
        if (!keldoravine) {
            int x = 40;
            int k = 0;
            while (x < w - 80) {
                const int bw = 34 + int(hash01(k, 3, 40) * 50);
                const int bh = int(h * (0.35 + 0.55 * hash01(k, 4, 40)));
                const Color body = mix(rgba(196, 206, 222), rgba(150, 164, 190), hash01(k, 5, 40));
                rect(img, x, base - bh, bw, bh, body);
                rect(img, x, base - bh, bw, 3, rgba(230, 236, 244));
                rect(img, x + bw - 4, base - bh, 4, bh, shade(body, 0.8));
                for (int wy = base - bh + 8; wy < base - 10; wy += 10)
                    for (int wx = x + 5; wx < x + bw - 8; wx += 8)
                        rect(img, wx, wy, 4, 5, hash01(wx, wy, 41) < 0.3 ? rgba(255, 236, 170) : shade(body, 0.72));
                if (hash01(k, 6, 40) < 0.3) rect(img, x + bw / 2, base - bh - 14, 2, 14, shade(body, 0.7));
                x += bw + 4 + int(hash01(k, 7, 40) * 30);
                ++k;
            }
            // rounded tree crowns in front of the block
            for (int t = 0; t < w; t += 23) {
                const double cx = t + 10 * hash01(t, 1, 42);
                const double cy = treeLine(int(cx)) - 4;
                const double r = 10 + 6 * hash01(t, 2, 42);
                for (int dx = -1; dx <= 1; ++dx) disc(img, cx + dx * w, cy, r, rgba(120, 170, 130));
            }
        } else {
            for (int t = 0; t < w; t += 9) {
                const double cx = t + 5 * hash01(t, 1, 43);
                const double th = 30 + 40 * hash01(t, 2, 43);
                const double by = treeLine(int(cx)) + 10;
                for (int dx = -1; dx <= 1; ++dx) {
                    const double px = cx + dx * w;
                    const double xs[] = {px, px + th * 0.28, px - th * 0.28};
                    const double ys[] = {by - th, by, by};
                    polygon(img, xs, ys, 3, rgba(96, 126, 172));
                    rect(img, int(px), int(by - th), 1, int(th * 0.4), rgba(236, 240, 255));
                }
            }
            for (int c = 0; c < 6; ++c) {
                const int cx = 80 + c * (w - 160) / 6;
                const int cy = int(treeLine(cx)) + 6;
                rect(img, cx, cy - 18, 30, 18, rgba(90, 70, 100));
                quad(img, cx - 4, cy - 18, cx + 34, cy - 18, cx + 24, cy - 30, cx + 6, cy - 30, rgba(236, 236, 250));
                rect(img, cx + 6, cy - 12, 6, 6, rgba(255, 210, 120));
                rect(img, cx + 18, cy - 12, 6, 6, rgba(255, 210, 120));
            }
        }
        return img;
    }
    // Near: a roadside barrier of rails and posts, grass at its foot.
    const int posts = std::max(1, w / 70);
    for (int x = 0; x < w; ++x) {
        const double g = h - 10 + 3 * std::sin(kTau * 9 * x / w) + 2 * std::sin(kTau * 23 * x / w);
        for (int y = int(g); y < h; ++y) put(img, x, y, rgba(140, 200, 140));
        if (x > 4 && x < w - 5 && hash01(x, 1, 51) < 0.35) {
            const int tuft = 3 + int(hash01(x, 2, 51) * 6);
            for (int y = int(g) - tuft; y < int(g); ++y) put(img, x, y, rgba(170, 226, 160));
        }
    }
    for (int p = 0; p < posts; ++p) {
        const int px = p * w / posts + 8;
        rect(img, px, 10, 5, h - 14, rgba(200, 204, 210));
        rect(img, px, 10, 1, h - 14, rgba(250, 250, 250));
        rect(img, px + 4, 10, 1, h - 14, rgba(130, 136, 146));
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 12; y < 20; ++y) put(img, x, y, y == 12 ? rgba(255, 255, 255) : y < 16 ? rgba(226, 230, 236) : rgba(176, 182, 194));
        put(img, x, 20, rgba(110, 116, 128));
    }
    for (int p = 0; p < posts; ++p) rect(img, p * w / posts + 30, 14, 6, 4, rgba(255, 120, 90));  // reflectors
    return img;
}

} // namespace korvane
