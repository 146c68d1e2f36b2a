// Liveries: full 220 x 70 patterns laid over the paint. The compositor keeps
// them only on painted body pixels and multiplies them by the panel's shade
// (about 1.3 on a mid panel), so colours here are authored as they should
// look and divided by that factor when written. Designs keep to the body
// band (rows ~14..66): side stripes at the beltline, graphics on the doors
// between the wheels (x ~75..150), numbers in roundels, patterns all over.
#include "render/art_pieces_canvas.h"
#include "render/car_art.h"
#include "render/cosmetic_catalogue.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvane::art {
namespace {

using namespace pc;

// Canvas size in pixels. All drawing here goes through paint, which clips to these bounds, so
// shapes may run off the edges (for example rectangles given kW or kH as width or height) without
// harm.
constexpr int kW = 220, kH = 70;
// Most placements are offsets from these rows: the default twin stripes start at kBelt + 4 = row
// 40, and random scatters spread over the kSill - kTop = 49 rows between roof line and sill.
constexpr int kTop = 12, kBelt = 36, kSill = 61;  // roof line, beltline, sill
// Most door lettering is centred on column kDoorX; beastHead places its outlines around (kDoorX,
// kDoorY - 2) = (102, 45).
constexpr int kDoorX = 102, kDoorY = 47;          // centre of the door graphics

// Writes a colour as it should look on a mid-shade panel.
void paint(Image& img, int x, int y, Color c, int alpha = 255) {
    // Every painter in this file ends up here, so this one check clips all shapes to the 220 x 70
    // canvas and drops fully transparent writes.
    if (x < 0 || y < 0 || x >= kW || y >= kH || alpha <= 0) return;
    // Undoes the compositor's shade factor: a channel authored as 214 is written near 165, so
    // after the multiply by about 1.3 it shows as roughly 214 again on a mid panel.
    const double k = 1.0 / 1.3;
    // Alpha above 255 is clamped here, so callers may pass computed alphas such as (n - 0.55) *
    // 900 without bounding them first.
    const Color src{channel(c.r * k), channel(c.g * k), channel(c.b * k), std::uint8_t(std::clamp(alpha, 0, 255))};
    // Opaque writes replace the pixel and weaker ones go through blend, so translucent layers
    // build up in the order they are drawn.
    if (alpha >= 255) put(img, x, y, src);
    else blend(img, x, y, src);
}

// Covers columns x..x+w-1 and rows y..y+h-1; a zero or negative w or h paints nothing.
void paintRect(Image& img, int x, int y, int w, int h, Color c, int alpha = 255) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) paint(img, i, j, c, alpha);
}

// Scans the bounding box padded by one pixel and fills pixels whose centre lies within r, so a
// very small radius may hit a single pixel or none.
void paintCircle(Image& img, double cx, double cy, double r, Color c, int alpha = 255) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) paint(img, x, y, c, alpha);
}

// Fills pixels whose centre distance lies between r0 and r1 inclusive; with r1 - r0 = 1 the ring
// is about one pixel thick.
void paintRing(Image& img, double cx, double cy, double r0, double r1, Color c) {
    for (int y = int(cy - r1 - 1); y <= int(cy + r1 + 1); ++y)
        for (int x = int(cx - r1 - 1); x <= int(cx + r1 + 1); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d >= r0 && d <= r1) paint(img, x, y, c);
        }
}

// Sub-pixel vertex in canvas coordinates, used by the polygon painters and the shape builders.
struct Pt {
    double x, y;
};

// Even-odd scanline fill at pixel centres.
void paintPolygon(Image& img, const std::vector<Pt>& p, Color c, int alpha = 255) {
    // Fewer than three vertices cannot enclose an area, so nothing is drawn.
    if (p.size() < 3) return;
    double minY = p[0].y, maxY = p[0].y;
    for (const Pt& q : p) {
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    std::vector<double> xs;
    // Rows run from the floor of the lowest vertex to the ceiling of the highest, and each row is
    // sampled at its pixel centre y + 0.5.
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Pt& a = p[i];
            const Pt& b = p[(i + 1) % p.size()];
            // The half-open test (<= at one end, > at the other) counts a vertex shared by two
            // edges only once and skips horizontal edges, which would otherwise divide by zero
            // below.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        // Once sorted, crossings pair up as enter and leave, which gives the even-odd rule: where
        // a self-crossing outline overlaps itself the overlap stays unfilled.
        std::sort(xs.begin(), xs.end());
        // Fills pixels whose centre lies inside [xs[i], xs[i+1]]: a span from 10.2 to 13.7 gives
        // ceil(9.7) = 10 through floor(13.2) = 13, so pixels 10..13. An unpaired last crossing is
        // ignored.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x) paint(img, x, y, c, alpha);
    }
}

// Stamps discs of diameter width along the segment, so strokes have round ends and a thickness of
// about width.
void paintLine(Image& img, double x0, double y0, double x1, double y1, double width, Color c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two stamps per pixel of length keep the stroke free of gaps; the max with 1 means even a
    // zero-length line gets stamped.
    const int steps = std::max(1, int(len * 2));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        paintCircle(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, c);
    }
}

// ---- 3 x 5 pixel font for numbers and short words ------------------------------------------

std::uint16_t glyph(char ch) {
    // Rows top to bottom, 3 bits each (bit 2 = left column).
    auto g = [](int a, int b, int c, int d, int e) { return std::uint16_t(a << 12 | b << 9 | c << 6 | d << 3 | e); };
    // Each glyph packs five rows of three bits, top row in bits 12..14. paintText reads bit (4 -
    // row) * 3 + (2 - col), so row 0, column 0 is bit 14.
    switch (ch) {
    case '0': return g(7, 5, 5, 5, 7);
    case '1': return g(2, 6, 2, 2, 7);
    case '2': return g(7, 1, 7, 4, 7);
    case '3': return g(7, 1, 3, 1, 7);
    case '4': return g(5, 5, 7, 1, 1);
    case '5': return g(7, 4, 7, 1, 7);
    case '6': return g(7, 4, 7, 5, 7);
    case '7': return g(7, 1, 2, 2, 2);
    case '8': return g(7, 5, 7, 5, 7);
    case '9': return g(7, 5, 7, 1, 7);
    case 'A': return g(2, 5, 7, 5, 5);
    case 'B': return g(6, 5, 6, 5, 6);
    case 'C': return g(3, 4, 4, 4, 3);
    case 'D': return g(6, 5, 5, 5, 6);
    case 'E': return g(7, 4, 6, 4, 7);
    case 'F': return g(7, 4, 6, 4, 4);
    case 'G': return g(3, 4, 5, 5, 3);
    case 'H': return g(5, 5, 7, 5, 5);
    case 'I': return g(7, 2, 2, 2, 7);
    case 'J': return g(1, 1, 1, 5, 2);
    case 'K': return g(5, 5, 6, 5, 5);
    case 'L': return g(4, 4, 4, 4, 7);
    case 'M': return g(5, 7, 7, 5, 5);
    case 'N': return g(6, 5, 5, 5, 5);
    case 'O': return g(2, 5, 5, 5, 2);
    case 'P': return g(6, 5, 6, 4, 4);
    case 'Q': return g(2, 5, 5, 6, 3);
    case 'R': return g(6, 5, 6, 5, 5);
    case 'S': return g(3, 4, 2, 1, 6);
    case 'T': return g(7, 2, 2, 2, 2);
    case 'U': return g(5, 5, 5, 5, 7);
    case 'V': return g(5, 5, 5, 5, 2);
    case 'W': return g(5, 5, 7, 7, 5);
    case 'X': return g(5, 5, 2, 5, 5);
    case 'Y': return g(5, 5, 2, 2, 2);
    case 'Z': return g(7, 1, 2, 4, 7);
    case '-': return g(0, 0, 7, 0, 0);
    case '!': return g(2, 2, 2, 0, 2);
    case '.': return g(0, 0, 0, 0, 2);
    case '+': return g(0, 2, 7, 2, 0);
    // Characters with no glyph, such as space or lowercase letters, come back blank, but paintText
    // still advances past them, so they act as spaces.
    default: return 0;
    }
}

// Each character takes 3 columns plus a 1-column gap at the given scale, minus the trailing gap:
// "14" at scale 3 is 2 * 12 - 3 = 21 pixels wide. An empty string yields -scale.
int textWidth(std::string_view s, int scale) { return int(s.size()) * 4 * scale - scale; }

// Each set bit becomes a scale x scale block with the glyph's top-left at (x, y), so text is 5 *
// scale rows tall.
void paintText(Image& img, int x, int y, std::string_view s, int scale, Color c) {
    for (char ch : s) {
        const std::uint16_t bits = glyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits >> ((4 - row) * 3 + (2 - col)) & 1) paintRect(img, x + col * scale, y + row * scale, scale, scale, c);
        // The advance matches textWidth's 4 * scale per character, so text centred by textWidth
        // lines up with what is actually drawn.
        x += 4 * scale;
    }
}

void paintTextCentred(Image& img, int cx, int y, std::string_view s, int scale, Color c) {
    // The start column is found by integer halving: a 21-pixel width around 102 starts at 92 and
    // ends at 112.
    paintText(img, cx - textWidth(s, scale) / 2, y, s, scale, c);
}

// Text with a one-pixel outline (reads on any paint).
void paintTextOutlined(Image& img, int cx, int y, std::string_view s, int scale, Color c, Color outline) {
    // The start column is computed once so that the eight shifted copies and the final fill all
    // share it.
    const int x0 = cx - textWidth(s, scale) / 2;
    // The outline is eight copies shifted one pixel in each direction, drawn first so the main
    // text lands on top; the outline stays one pixel wide at any scale.
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            if (ox || oy) paintText(img, x0 + ox, y + oy, s, scale, outline);
    paintText(img, x0, y, s, scale, c);
}

// ---- Colours -------------------------------------------------------------------------------

constexpr Color kWhiteL{250, 250, 248, 255};
// The L suffix marks colours authored as they should look; paint divides them by 1.3 when writing.
// Their channel sums also choose the ink colour for stickers.
constexpr Color kBlackL{14, 14, 16, 255};
constexpr Color kRedL{214, 28, 36, 255};
constexpr Color kBlueL{28, 76, 200, 255};
constexpr Color kYellowL{246, 206, 26, 255};
constexpr Color kOrangeL{244, 120, 24, 255};
constexpr Color kGreenL{30, 150, 64, 255};
constexpr Color kGoldL{212, 170, 60, 255};
constexpr Color kPurpleL{120, 50, 180, 255};
constexpr Color kPinkL{240, 100, 170, 255};
constexpr Color kCyanL{40, 200, 220, 255};
constexpr Color kGreyL{120, 124, 130, 255};

// Builds a colour from a packed literal through hex; the result still goes through paint, so these
// literals are also authored as they should look.
Color rgbL(std::uint32_t v) { return hex(v); }

// ---- Families ------------------------------------------------------------------------------

// Twin stripes along the side at the beltline.
void twinStripes(Image& img, Color c, int y = kBelt + 4, int w = 4, int gap = 2) {
    // With the defaults the stripes cover rows 40..43 and 46..49, two 4-row bands with a 2-row
    // gap; callers may pass a different y and w.
    paintRect(img, 0, y, kW, w, c);
    paintRect(img, 0, y + w + gap, kW, w, c);
}

// Dithered full-width fade whose strength t runs from 1 at one end of the car to 0 at the other;
// fromRear puts full strength at column 0, and start moves the point where it reaches zero.
void fadeBand(Image& img, Color c, bool fromRear, double start = 0.0) {
    for (int x = 0; x < kW; ++x) {
        double t = fromRear ? 1.0 - double(x) / kW : double(x) / kW;
        // Remaps t so the band is gone before start: with start = 0.2 and fromRear false, columns
        // up to x = 44 get t = 0 and stay unpainted.
        t = std::clamp((t - start) / (1.0 - start), 0.0, 1.0);
        // Dithered fade: an ordered 4x4 pattern keeps it crisp.
        for (int y = 0; y < kH; ++y) {
            static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            // Threshold from the 4x4 table, always between 0 and 1; a pixel is painted when the
            // scaled strength passes it, so the share of painted pixels follows t.
            const double th = (bayer[y % 4][x % 4] + 0.5) / 16.0;
            // The 1.15 gain makes the band solid before its end: from t of about 0.85 upward, t *
            // 1.15 beats every threshold.
            if (t * 1.15 > th) paint(img, x, y, c);
        }
    }
}

// Overwrites every pixel, going from top to bottom between rows y0 and y1 and holding the end
// colours outside that range; the defaults span rows 12..61.
void verticalGradient(Image& img, Color top, Color bottom, int y0 = kTop, int y1 = kSill) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < kH; ++y) {
        const double t = std::clamp(double(y - y0) / (y1 - y0), 0.0, 1.0);
        for (int x = 0; x < kW; ++x) {
            const double th = (bayer[y % 4][x % 4] + 0.5) / 16.0;
            // Rounds t to steps of 1/6 with a per-pixel offset so the band edges interleave: at
            // kBelt, t = 24/49 = 0.49 and t * 6 = 2.94, so a pixel gets step 2 or 3 by its
            // threshold, which is mix 1/3 or 1/2.
            const double q = std::floor(t * 6 + th) / 6.0;  // six bands, dithered edges
            paint(img, x, y, mix(top, bottom, std::clamp(q, 0.0, 1.0)));
        }
    }
}

// Fills the whole canvas by sorting fractal noise into the colour list, in list order; cell goes
// to fbm as its size parameter and seed picks the noise field.
void camo(Image& img, std::initializer_list<Color> colours, double cell, std::uint32_t seed, bool digital) {
    // The initializer list is copied into a vector so the colours can be indexed.
    const std::vector<Color> cs(colours);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double nx = x, ny = y;
            // Digital camo takes one noise sample per 3 x 3 block, which gives square pixels.
            if (digital) {
                nx = std::floor(x / 3.0) * 3;
                ny = std::floor(y / 3.0) * 3;
            }
            // y is stretched by 1.4 before sampling, so the blobs come out wider than they are
            // tall.
            const double n = fbm(nx, ny * 1.4, cell, seed);
            // Stretches the noise by 1.1 and shifts it down so both end colours get a share: with
            // four colours, n = 0.5 gives 2.2 - 0.2 = 2, and n = 0.2 gives 0.68, which is index 0.
            // Anything out of range clamps to the first or last colour.
            const int idx = std::clamp(int(n * cs.size() * 1.1 - 0.05 * cs.size()), 0, int(cs.size()) - 1);
            paint(img, x, y, cs[std::size_t(idx)]);
        }
}

// A sine across x, bent by a slow sine and by noise, marks stripes wherever it exceeds 0.55; with
// fillBase false the other pixels keep the paint.
void tigerStripes(Image& img, Color base, Color stripe, std::uint32_t seed, bool fillBase) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // A base frequency of 0.32 repeats a stripe about every 20 columns; the 9 * sin term
            // bends the stripes with y and the 20 * fbm term roughens them.
            const double w = std::sin((x + 9 * std::sin(y * 0.13 + x * 0.02) + 20 * fbm(x, y, 18, seed)) * 0.32);
            // sin stays above 0.55 for roughly a third of each period, so stripes are about 6 of
            // every 20 columns.
            if (w > 0.55) paint(img, x, y, stripe);
            else if (fillBase) paint(img, x, y, base);
        }
}

// Scatters int(density * 120) spots (144 at density 1.2) across rows kTop..kSill.
void spots(Image& img, Color ring, Color inner, std::uint32_t seed, double density, bool leopard) {
    for (int i = 0; i < int(density * 120); ++i) {
        // Second keys 1, 2 and 3 give each spot separate draws for x, y and radius.
        const double cx = rand01(i, 1, seed) * kW, cy = kTop + rand01(i, 2, seed) * (kSill - kTop);
        const double r = 2.2 + rand01(i, 3, seed) * 2.5;
        if (leopard) {
            for (int k = 0; k < 5; ++k) {
                // Five rosette dots 1.25 rad apart cover about 5 rad, which leaves an opening, and
                // a per-spot draw rotates them; the 0.8 factor flattens the ring.
                const double a = k * 1.25 + rand01(i, 4, seed);
                paintCircle(img, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.8, 1.2, ring);
            }
            // The filled centre has 0.55 of the ring radius.
            paintCircle(img, cx, cy, r * 0.55, inner);
        } else {
            paintCircle(img, cx, cy, r, ring);
        }
    }
}

// Flames licking back from the front wheel arch along the side.
void flames(Image& img, Color outer, Color mid, Color core, std::uint32_t seed, int tongues = 7, double reach = 1.0) {
    // Three passes draw the outer, mid and core colours, each smaller and starting further back,
    // so each later layer sits inside the one before.
    for (int layer = 0; layer < 3; ++layer) {
        const Color c = layer == 0 ? outer : layer == 1 ? mid : core;
        // Each layer cuts length and thickness by 28%: 1.0, 0.72, 0.44.
        const double shrink = 1.0 - layer * 0.28;
        for (int t = 0; t < tongues; ++t) {
            // Tongue centres are spread evenly from kBelt + 2 (row 38) to kSill - 4 (row 57); with
            // 7 tongues the step is 19/6, about 3.2 rows.
            const double yc = kBelt + 2 + t * (kSill - kBelt - 6) / double(tongues - 1);
            // Length is 60 to 130 pixels times reach and the layer shrink; key 7 gives a tongue
            // the same draw on every layer, so the layers stay lined up.
            const double len = (60 + 70 * rand01(t, 7, seed)) * reach * shrink;
            // Each layer starts 4 pixels further back (205, 201, 197), which leaves a rim of the
            // previous colour at the front.
            const double startX = 205 - layer * 4;
            const double h = (3.4 + 1.4 * rand01(t, 8, seed)) * shrink;
            std::vector<Pt> poly;
            const int n = 16;
            // Top edge from the front to the tip: the half-thickness h * (1 - s) tapers to zero,
            // the wobble bends both edges together, and - s * s * 6 lifts the tip by up to 6 rows.
            for (int i = 0; i <= n; ++i) {
                const double s = double(i) / n;
                const double x = startX - len * s;
                const double wob = std::sin(s * 6.0 + t) * 1.5;
                poly.push_back({x, yc - h * (1 - s) - wob - s * s * 6});
            }
            // The bottom edge is walked back from the tip to the front so the outline closes into
            // one polygon.
            for (int i = n; i >= 0; --i) {
                const double s = double(i) / n;
                const double x = startX - len * s;
                const double wob = std::sin(s * 6.0 + t) * 1.5;
                poly.push_back({x, yc + h * (1 - s) - wob - s * s * 6});
            }
            paintPolygon(img, poly, c);
        }
        // Body of the flame at the front.
        paintRect(img, 190 + layer * 6, kBelt, kW, kSill - kBelt, c);
    }
}

// Checkerboard of size-pixel cells counted from (x0, y0), so the first cell is always b; the end
// bounds are exclusive.
void checks(Image& img, int x0, int y0, int x1, int y1, int size, Color a, Color b) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) paint(img, x, y, (((x - x0) / size + (y - y0) / size) % 2) ? a : b);
}

// 3-pixel cells alternate between horizontal and vertical strands like a checkerboard, and the
// middle pixel of each run of three gets the highlight colour.
void weave(Image& img, Color a, Color b, Color hi, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int cx = (x / 3) % 2, cy = (y / 3) % 2;
            // Cells where the x and y cell parities match carry horizontal strands in a; the rest
            // carry vertical strands in b.
            const bool horiz = cx == cy;
            const int along = horiz ? x % 3 : y % 3;
            paint(img, x, y, along == 1 ? hi : horiz ? a : b);
        }
}

// A disc with a number centred on it; r >= 10 uses scale-3 digits and smaller discs use scale 2.
void roundel(Image& img, int cx, int cy, int r, std::string_view number, Color disc, Color ink) {
    paintCircle(img, cx, cy, r, disc);
    const int scale = r >= 10 ? 3 : 2;
    // Raises the text by half its height (5 * scale / 2): with r = 9 and scale 2 the digits fill
    // rows cy - 5 .. cy + 4. The +1 shifts them one column right.
    paintTextCentred(img, cx + 1, cy - (5 * scale) / 2, number, scale, ink);
}

// A scale-3 number on a 20-row plate that is 3 pixels wider than the text on each side; "14" gives
// a 27-pixel plate.
void numberPanel(Image& img, int cx, int cy, std::string_view number, Color panel, Color ink) {
    const int w = textWidth(number, 3) + 6;
    paintRect(img, cx - w / 2, cy - 10, w, 20, panel);
    // Text starts 3 rows below the top of the plate and, being 15 rows tall, ends 2 rows above its
    // bottom.
    paintTextCentred(img, cx, cy - 7, number, 3, ink);
}

// Small sponsor decal: a coloured rectangle with a word.
void decal(Image& img, int x, int y, std::string_view word, Color bg, Color ink) {
    // The box is the text width plus 2-pixel margins: "FUEL 98" (7 characters) makes 27 + 4 = 31
    // columns by 9 rows, with the 5-row text starting 2 pixels in.
    const int w = textWidth(word, 1) + 4;
    paintRect(img, x, y, w, 9, bg);
    paintText(img, x + 2, y + 2, word, 1, ink);
}

// 2 * points vertices alternate between radius r and r * inner, starting straight up, and the
// result is filled by paintPolygon.
void starShape(Image& img, double cx, double cy, double r, Color c, int points = 5, double inner = 0.45) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        // -π/2 points the first tip up (negative y), and each step turns π / points, half a tip
        // apart.
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = (i % 2) ? r * inner : r;
        p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    paintPolygon(img, p, c);
}

// Two lobes above the centre plus a downward triangle reaching 1.1 * s below cy; all three share
// one colour, so the overlaps don't show.
void heart(Image& img, double cx, double cy, double s, Color c) {
    paintCircle(img, cx - s * 0.5, cy - s * 0.2, s * 0.55, c);
    paintCircle(img, cx + s * 0.5, cy - s * 0.2, s * 0.55, c);
    paintPolygon(img, {{cx - s * 1.05, cy}, {cx + s * 1.05, cy}, {cx, cy + s * 1.1}}, c);
}

// A fixed seven-vertex zigzag, 20 * s tall, hanging down from (x, y) with its tip at the lower
// left.
void bolt(Image& img, double x, double y, double s, Color c) {
    paintPolygon(img,
                 {{x, y}, {x + 8 * s, y}, {x + 4 * s, y + 7 * s}, {x + 9 * s, y + 7 * s}, {x - 2 * s, y + 20 * s},
                  {x + 2 * s, y + 10 * s}, {x - 3 * s, y + 10 * s}},
                 c);
}

// Petals are discs of 0.45 r placed 0.6 r out at equal angles; the centre disc is painted last,
// over their inner ends.
void flower(Image& img, double cx, double cy, double r, int petals, Color petal, Color centre) {
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * kPi / petals;
        paintCircle(img, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.45, petal);
    }
    paintCircle(img, cx, cy, r * 0.3, centre);
}

// Builds a lens along the local x axis from the base (0, 0) to the tip (len, 0), widest at the
// middle with 0.3 * len on each side.
void leaf(Image& img, double cx, double cy, double len, double angle, Color c) {
    std::vector<Pt> p;
    for (int i = 0; i <= 10; ++i) {
        const double s = i / 10.0;
        const double w = std::sin(s * kPi) * len * 0.3;
        p.push_back({s * len, -w});
    }
    // The bottom edge runs from the tip back to the base so the two edges form one closed outline.
    for (int i = 10; i >= 0; --i) {
        const double s = i / 10.0;
        const double w = std::sin(s * kPi) * len * 0.3;
        p.push_back({s * len, w});
    }
    // Rotates every vertex by angle about the base, then moves the base to (cx, cy); angle 0
    // points the leaf toward +x.
    for (Pt& q : p) {
        const double x = q.x * std::cos(angle) - q.y * std::sin(angle);
        const double y = q.x * std::sin(angle) + q.y * std::cos(angle);
        q = {cx + x, cy + y};
    }
    paintPolygon(img, p, c);
}

// A swoosh: a band that sweeps from low at the front to high at the rear.
void swoosh(Image& img, Color c, double thickness, double rise, double y0, double x0 = 0, double x1 = kW) {
    // Paints one column per x, with its top at y0 - rise * (1 - s)^2, where s is the fraction of
    // the way from x0 to x1.
    for (int x = int(x0); x < int(x1); ++x) {
        const double s = (x - x0) / (x1 - x0);
        // At x0 the top of the band is rise rows above y0, easing down to y0 at x1: with rise 14
        // and y0 40 across the full width, x = 0 gives 26 and x = 110 gives 36.5, floored to 36.
        const double yc = y0 - rise * (1 - s) * (1 - s);
        // thickness is cut to whole rows.
        paintRect(img, x, int(std::floor(yc)), 1, int(thickness), c);
    }
}

// Cranium disc above cy and a jaw block below it, then the dark eyes, nose and three tooth lines
// are painted over the bone, so the order of calls matters.
void skull(Image& img, double cx, double cy, double s, Color bone, Color dark) {
    paintCircle(img, cx, cy - s * 0.6, s * 1.1, bone);
    paintRect(img, int(cx - s * 0.6), int(cy), int(s * 1.2) + 1, int(s * 0.9), bone);
    paintCircle(img, cx - s * 0.45, cy - s * 0.45, s * 0.32, dark);
    paintCircle(img, cx + s * 0.45, cy - s * 0.45, s * 0.32, dark);
    paintPolygon(img, {{cx, cy - s * 0.1}, {cx - s * 0.15, cy + s * 0.2}, {cx + s * 0.15, cy + s * 0.2}}, dark);
    for (int i = -1; i <= 1; ++i) paintRect(img, int(cx + i * s * 0.35), int(cy + s * 0.45), 1, int(s * 0.4) + 1, dark);
}

// Three concentric rings at 0.35, 0.57 and 0.79 of r, each 1.6 thick, the outer one in the foam
// colour; then a full-width water band from half a radius below the centre down to kSill + 1
// covers the lower part of the rings.
void waveCurl(Image& img, double cx, double cy, double r, Color c, Color foam) {
    for (int i = 0; i < 3; ++i) paintRing(img, cx, cy, r * (0.35 + i * 0.22), r * (0.35 + i * 0.22) + 1.6, i == 2 ? foam : c);
    paintRect(img, 0, int(cy + r * 0.5), kW, kSill - int(cy + r * 0.5) + 2, c);
    // Foam dots every 6 columns sit on the top edge of the water band.
    for (int x = 0; x < kW; x += 6) paintCircle(img, x, cy + r * 0.5, 2.2, foam);
}

// Animal silhouettes on the door, drawn from unit outlines scaled by k and
// lit by a light detail colour so they read at 1x.
void beastHead(Image& img, int kind, Color c, Color eye, double k = 1.0) {
    // Outlines are given around (102, 45), and P maps them with k, so at k = 1.6 a listed offset
    // of 10 lands 16 pixels away.
    const double cx = kDoorX, cy = kDoorY - 2;
    auto P = [&](double x, double y) { return Pt{cx + x * k, cy + y * k}; };
    // Turns a listed outline into canvas points and fills it, so each case can write its vertices
    // as plain pairs.
    auto poly = [&](std::initializer_list<std::pair<double, double>> pts, Color col) {
        std::vector<Pt> v;
        for (auto [x, y] : pts) v.push_back(P(x, y));
        paintPolygon(img, v, col);
    };
    switch (kind) {
    case 0:  // eagle: spread wings, head turned forward
        poly({{-38, -8}, {-6, 2}, {0, -4}, {6, 2}, {38, -8}, {26, 4}, {8, 10}, {0, 16}, {-8, 10}, {-26, 4}}, c);
        // Four small, lighter triangles stepped 6 across and 2 down mark the feathers on the left
        // wing.
        for (int i = 0; i < 4; ++i) poly({{-34.0 + i * 6, -6.0 + i * 2}, {-30.0 + i * 6, -2.0 + i * 2}, {-38.0 + i * 6, -4.0 + i * 2}}, mix(c, kWhiteL, 0.3));
        paintCircle(img, cx, cy - 6 * k, 4 * k, c);
        poly({{3, -7}, {8, -5}, {3, -4}}, kYellowL);
        // Eyes are single pixels at any k.
        paint(img, int(cx + 1 * k), int(cy - 8 * k), eye);
        break;
    case 1:  // wolf head howling at the sky
        poly({{-8, 12}, {-9, 2}, {-7, -6}, {-5, -13}, {-3, -6}, {0, -8}, {3, -15}, {4, -7}, {8, -9}, {14, -16}, {14, -12},
              {9, -5}, {11, -2}, {6, -1}, {5, 4}, {3, 12}},
             c);
        poly({{-4, -9}, {-5, -12}, {-3, -7}}, mix(c, kWhiteL, 0.35));
        poly({{5, -4}, {9, -6}, {10, -3}, {6, -2}}, mix(c, kWhiteL, 0.25));
        paint(img, int(cx + 3 * k), int(cy - 7 * k), eye);
        paint(img, int(cx + 4 * k), int(cy - 7 * k), eye);
        break;
    case 2:  // bull head with horns and a nose ring
        poly({{-6, -6}, {6, -6}, {7, 0}, {5, 10}, {-5, 10}, {-7, 0}}, c);
        poly({{-6, -5}, {-13, -7}, {-17, -13}, {-16, -16}, {-13, -11}, {-7, -9}}, kWhiteL);
        poly({{6, -5}, {13, -7}, {17, -13}, {16, -16}, {13, -11}, {7, -9}}, kWhiteL);
        poly({{-7, -4}, {-11, -1}, {-7, 0}}, c);
        poly({{7, -4}, {11, -1}, {7, 0}}, c);
        paintCircle(img, cx - 3 * k, cy - 1 * k, 1.1 * k, eye);
        paintCircle(img, cx + 3 * k, cy - 1 * k, 1.1 * k, eye);
        paintRing(img, cx, cy + 10 * k, 1.6 * k, 2.4 * k, kGoldL);
        break;
    case 3:  // scorpion seen from above, tail raised over its back
        paintCircle(img, cx, cy + 6 * k, 4.5 * k, c);
        paintCircle(img, cx - 6 * k, cy + 7 * k, 3.2 * k, c);
        // Seven shrinking discs climb and curve back (y offset 4 - 2.6 i + 0.22 i^2) to form the
        // raised tail, and the stinger triangle follows at its end.
        for (int i = 0; i < 7; ++i) paintCircle(img, cx + (5 + i * 2.3) * k, cy + (4 - i * 2.6 + i * i * 0.22) * k, (2.0 - i * 0.1) * k, c);
        poly({{20, -7}, {15, -12}, {18, -3}}, c);
        // side = -1 and +1 mirror the claw and the four legs above and below the body.
        for (int side = -1; side <= 1; side += 2) {
            paintLine(img, cx - 9 * k, cy + (7 + side * 1) * k, cx - 16 * k, cy + (7 + side * 5) * k, 1.4 * k, c);
            poly({{-16, 7.0 + side * 5}, {-21, 5.0 + side * 7}, {-19, 7.0 + side * 4}, {-22, 9.0 + side * 6}}, c);
            for (int i = -1; i <= 2; ++i) paintLine(img, cx + i * 2.4 * k, cy + (6 + side * 4) * k, cx + i * 3.5 * k, cy + (6 + side * 9) * k, 0.9 * k, c);
        }
        paint(img, int(cx - 8 * k), int(cy + 6 * k), eye);
        break;
    default:  // cobra: raised hood with its spectacle mark, body coiling back
        // Forty overlapping discs trace the body back from the hood in a gentle sine before the
        // hood is painted over their front end.
        for (int i = 0; i < 40; ++i) paintCircle(img, cx - 2 * k - i * 1.5 * k, cy + (12 + std::sin(i * 0.35) * 3) * k, 2.2 * k, c);
        poly({{-2, 16}, {-9, 2}, {-8, -8}, {-3, -13}, {3, -13}, {8, -8}, {9, 2}, {2, 16}}, c);
        paintRing(img, cx - 2 * k, cy - 2 * k, 1.2 * k, 2.2 * k, mix(c, kWhiteL, 0.5));
        paintRing(img, cx + 2 * k, cy - 2 * k, 1.2 * k, 2.2 * k, mix(c, kWhiteL, 0.5));
        poly({{-3, -13}, {0, -17}, {3, -13}}, c);
        paint(img, int(cx - 1.5 * k), int(cy - 14 * k), eye);
        paint(img, int(cx + 1.5 * k), int(cy - 14 * k), eye);
        // The tongue's width of 0.8 is not scaled by k.
        paintLine(img, cx, cy - 17 * k, cx + 1 * k, cy - 20 * k, 0.8, kRedL);
        break;
    }
}

// ---- The livery table ------------------------------------------------------------------------

struct Variant {
    // Feeds every random draw in drawKind; drawLivery derives it from the kind and changes it when
    // alt is set.
    std::uint32_t seed;
    bool alt;  // the KELDORAVINE redraw: other seed, colours and placement
};

// Picks b for the redrawn variant and a otherwise, so one case can hold both colour schemes.
Color alt(const Variant& v, Color a, Color b) { return v.alt ? b : a; }

// An optional full-body fill, a 6-row band at rows kBelt + 13 .. kBelt + 18 (solid, or 3-pixel
// checks of band and bandInk), and a scale-2 word on the door.
void serviceLivery(Image& img, Color body, Color band, Color ink, std::string_view word, Color bandInk,
                   bool checksBand = false) {
    // A body colour with zero alpha skips the fill and keeps the car's own paint.
    if (body.a) paintRect(img, 0, 0, kW, kH, body);
    if (checksBand) checks(img, 0, kBelt + 13, kW, kBelt + 19, 3, band, bandInk);
    else paintRect(img, 0, kBelt + 13, kW, 6, band);
    paintTextCentred(img, kDoorX, kBelt + 1, word, 2, ink);
}

// Every case returns true and default returns false; within a case the calls paint in order, so
// later ones cover earlier ones.
bool drawKind(Image& img, int kind, const Variant& v) {
    const std::uint32_t s = v.seed;
    switch (kind) {
    // Weathering
    case 2:  // Rust
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Adds 0.12 below row 45 (kSill - 16) so the lower body rusts more.
                const double n = fbm(x, y, 14, s) + (y > kSill - 16 ? 0.12 : 0.0);
                // Above 0.74 the darkest rust and from 0.62 to 0.74 the mid tone; between 0.57 and
                // 0.62 only pixels whose rand01 draw passes 0.5 get speckled.
                if (n > 0.62) paint(img, x, y, n > 0.74 ? rgbL(0x5A2A12) : rgbL(0x9A4A1E));
                else if (n > 0.57 && rand01(x, y, s) > 0.5) paint(img, x, y, rgbL(0xC0662A));
            }
        return true;
    // Cases 3 to 7 differ only in palette and cell size; case 8 passes digital = true for 3 x 3
    // blocks with a smaller cell.
    case 3: camo(img, {rgbL(0x1E3A5A), rgbL(0x3A6A8E), rgbL(0x8EB4CC), rgbL(0x12243A)}, 16, s, false); return true;
    case 4: camo(img, {rgbL(0x2E4020), rgbL(0x56682E), rgbL(0x8A7A48), rgbL(0x1A1C14)}, 16, s, false); return true;
    case 5: camo(img, {rgbL(0xC8A878), rgbL(0xA07848), rgbL(0xE2CCA0), rgbL(0x6A5030)}, 18, s, false); return true;
    case 6: camo(img, {rgbL(0x4A4E54), rgbL(0x8A8E94), rgbL(0xC8CCD0), rgbL(0x22252A)}, 14, s, false); return true;
    case 7: camo(img, {rgbL(0xF2F4F6), rgbL(0xC4CAD0), rgbL(0x8E969E), rgbL(0xFFFFFF)}, 18, s, false); return true;
    case 8: camo(img, {rgbL(0x3A4A2A), rgbL(0x6A7A44), rgbL(0xA0A070), rgbL(0x1E2218)}, 10, s, true); return true;
    // Stripes
    case 9: twinStripes(img, alt(v, kWhiteL, rgbL(0xE8EEF4)), v.alt ? kBelt + 10 : kBelt + 4); return true;
    // The alternate moves both stripes six rows lower and thins them to 3 rows.
    case 10: twinStripes(img, kBlackL, v.alt ? kBelt + 10 : kBelt + 4, v.alt ? 3 : 4); return true;
    case 11: twinStripes(img, kRedL); return true;
    case 12:
        if (v.alt) {  // Blason du Keldor: a crest on the door over a dark band
            paintRect(img, 0, kBelt + 6, kW, 12, rgbL(0x1A2A4A));
            // A gold shield, then a smaller dark copy inside it that leaves a 3-pixel gold rim;
            // the 8-point star sits on the dark field.
            paintPolygon(img, {{kDoorX - 12.0, kBelt - 4.0}, {kDoorX + 12.0, kBelt - 4.0}, {kDoorX + 12.0, kBelt + 10.0},
                               {double(kDoorX), kBelt + 22.0}, {kDoorX - 12.0, kBelt + 10.0}},
                         kGoldL);
            paintPolygon(img, {{kDoorX - 9.0, kBelt - 1.0}, {kDoorX + 9.0, kBelt - 1.0}, {kDoorX + 9.0, kBelt + 9.0},
                               {double(kDoorX), kBelt + 18.0}, {kDoorX - 9.0, kBelt + 9.0}},
                         rgbL(0x1A2A4A));
            starShape(img, kDoorX, kBelt + 6, 5, kGoldL, 8, 0.5);
            return true;
        }
        twinStripes(img, kBlueL);
        return true;
    // Cases 13 to 15 are thin beltline lines; case 15 stacks 1-row white and red lines with one
    // row between them.
    case 13: paintRect(img, 0, kBelt + 2, kW, 3, kWhiteL); return true;
    case 14: paintRect(img, 0, kBelt + 2, kW, 3, kBlackL); return true;
    case 15:
        paintRect(img, 0, kBelt + 1, kW, 1, kWhiteL);
        paintRect(img, 0, kBelt + 3, kW, 1, kRedL);
        return true;
    // Flames
    case 16: flames(img, alt(v, kRedL, rgbL(0xB01018)), kOrangeL, kYellowL, s); return true;
    case 17: flames(img, alt(v, rgbL(0x1A3AB0), rgbL(0x2A1A90)), rgbL(0x3A8AF0), rgbL(0xB0E8FF), s); return true;
    case 18: flames(img, kOrangeL, kYellowL, rgbL(0xFFF6C0), s); return true;
    // Tribal
    case 19:
    case 20: {
        // Cases 19 and 20 share their shapes and differ only in colour.
        const Color c = kind == 19 ? kBlackL : kWhiteL;
        // Seven overlapping blades every 18 columns from x = 70 (76 for the alternate); the last
        // vertex drops 6 rows on odd blades, so the lower edge alternates.
        for (int i = 0; i < 7; ++i) {
            const double x = 70 + i * 18 + (v.alt ? 6 : 0);
            paintPolygon(img, {{x, kBelt + 4.0}, {x + 22, kBelt + 8.0}, {x + 36, kBelt + 2.0}, {x + 26, kBelt + 12.0},
                               {x + 6, kBelt + 16.0 + (i % 2) * 6}},
                         c);
        }
        return true;
    }
    // Checks
    case 21: checks(img, 0, 0, v.alt ? 90 : 70, kH, v.alt ? 4 : 5, kBlackL, kWhiteL); return true;
    // Sill band over rows 49..60 in 4-pixel checks.
    case 22: checks(img, 0, kSill - 12, kW, kSill, 4, kBlackL, kWhiteL); return true;
    // Carbon
    case 23: weave(img, rgbL(0x1C1D20), rgbL(0x2C2E33), rgbL(0x45484F), v.alt ? 160 : 150, 0, kW, kBelt + 7); return true;
    // Carbon over the top rows 0..23 only.
    case 24: weave(img, rgbL(0x1C1D20), rgbL(0x2C2E33), rgbL(0x45484F), 0, 0, kW, kTop + 12); return true;
    // Two-tone
    case 25: paintRect(img, 0, v.alt ? kBelt + 12 : kBelt + 6, kW, kH, kBlackL); return true;
    case 26:
        if (v.alt) {  // Brume des fjords: mountains in a blue-grey mist
            verticalGradient(img, rgbL(0xC8D4DE), rgbL(0x3E5468));
            // Six peaks every 44 columns starting at -10 overlap; even peaks reach kBelt - 2 and
            // odd ones sit six rows lower. Each white cap triangle shares its peak's apex.
            for (int i = 0; i < 6; ++i) {
                const double x = i * 44 - 10;
                paintPolygon(img, {{x, kSill + 2.0}, {x + 26, kBelt - 2.0 + (i % 2) * 6}, {x + 52, kSill + 2.0}},
                             rgbL(0x2A3A4C));
                paintPolygon(img, {{x + 20, kBelt + 4.0 + (i % 2) * 6}, {x + 26, kBelt - 2.0 + (i % 2) * 6},
                                   {x + 32, kBelt + 4.0 + (i % 2) * 6}},
                             kWhiteL);
            }
            return true;
        }
        // Non-alternate: white upper body down to row kBelt + 5, with the paint showing below.
        paintRect(img, 0, 0, kW, kBelt + 6, kWhiteL);
        return true;
    case 27:  // Panda
        paintRect(img, 0, 0, kW, kBelt + 4, kWhiteL);
        paintRect(img, 0, kBelt + 4, kW, kH, kBlackL);
        // The alternate also blacks out the upper front, columns 160..219.
        if (v.alt) paintRect(img, 160, 0, 60, kBelt + 4, kBlackL);
        return true;
    // Fades
    case 28: fadeBand(img, alt(v, kRedL, rgbL(0x8A0E2A)), true); return true;
    // The fade cases all run fadeBand from the rear; cases 28 to 30 take a darker colour for the
    // alternate.
    case 29: fadeBand(img, alt(v, kBlueL, rgbL(0x0E3A6A)), true); return true;
    case 30: fadeBand(img, alt(v, kPurpleL, rgbL(0x4A1E8A)), true); return true;
    case 31: fadeBand(img, kOrangeL, true); return true;
    // Paint effects
    case 32:  // Splatter
        // Sixty blobs cycle through three colours by i % 3, each with four 1-pixel droplets within
        // ±8 columns and ±5 rows.
        for (int i = 0; i < 60; ++i) {
            const Color c = (i % 3 == 0) ? kPinkL : (i % 3 == 1) ? kCyanL : kYellowL;
            const double cx = rand01(i, 1, s) * kW, cy = kTop + rand01(i, 2, s) * (kSill - kTop);
            paintCircle(img, cx, cy, 1.5 + rand01(i, 3, s) * 4, c);
            for (int k = 0; k < 4; ++k)
                paintCircle(img, cx + (rand01(i, 10 + k, s) - 0.5) * 16, cy + (rand01(i, 20 + k, s) - 0.5) * 10, 1, c);
        }
        return true;
    case 33:  // Paint drips from the roof line
        for (int x = 0; x < kW; ++x) {
            // One length per group of 3 columns (x / 3), so drips are 3 wide; cubing the draw
            // favours short drips: a draw of 0.5 gives 6 + 22 * 0.125 = 8.75.
            const double len = 6 + 22 * std::pow(rand01(x / 3, 1, s), 3.0);
            const Color c = v.alt ? kCyanL : kPinkL;
            // Fills from row 0 down to kTop + 8 + int(len), stopping at kH; with len 8.75 that is
            // rows 0..27.
            for (int y = 0; y < kTop + 8 + int(len) && y < kH; ++y) paint(img, x, y, c);
            // Every other group ends in a round drop centred on its middle column.
            if ((x / 3) % 2 == 0) paintCircle(img, x / 3 * 3 + 1.5, kTop + 8 + len, 1.6, c);
        }
        return true;
    // Animal prints
    case 34: paintRect(img, 0, 0, kW, kH, rgbL(0xD8A850)); spots(img, rgbL(0x2A1A0A), rgbL(0x8A5A20), s, 1.2, true); return true;
    // Leopard fills a base first; cases 35 and 36 let tigerStripes paint both the base and the
    // stripes.
    case 35: tigerStripes(img, kWhiteL, kBlackL, s, true); return true;
    case 36: tigerStripes(img, rgbL(0xE8801E), kBlackL, s, true); return true;
    case 37:  // Snakeskin: scales
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Scales are 6 x 4 cells with every other 4-row band shifted 3 columns; edge
                // pixels form the outlines, and the insides take one of two fills depending on
                // whether the noise passes 0.5.
                const int cx = (x + (y / 4 % 2) * 3) % 6, cy = y % 4;
                const bool edge = cx == 0 || cy == 0;
                paint(img, x, y, edge ? rgbL(0x2A3A1A) : (fbm(x, y, 12, s) > 0.5 ? rgbL(0x8AA04A) : rgbL(0x5A7030)));
            }
        return true;
    // Patterns
    case 38:  // Houndstooth
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int u = x % 8, w = y % 8;
                // Within each 8-pixel tile the top-left 4 x 4 is solid, the bottom-right quarter
                // is filled below its diagonal, and a narrow sliver at u < 2 in the bottom-left
                // joins them.
                const bool on = (u < 4 && w < 4) || (u >= 4 && w >= 4 && (u - 4) < (w - 4)) || (u < 4 && w >= 4 && u > w - 4 - 1 && u < 2);
                paint(img, x, y, on ? alt(v, kBlackL, rgbL(0x1A2A5A)) : kWhiteL);
            }
        return true;
    case 39:
        // Dot rows every 9 from kTop; rows with odd y / 9 shift 5 columns so the dots interleave.
        // kTop = 12 gives 12 / 9 = 1, so the first row is the shifted one.
        for (int y = kTop; y < kSill + 6; y += 9)
            for (int x = (y / 9 % 2) * 5; x < kW; x += 10) paintCircle(img, x, y, 2.5, alt(v, kWhiteL, kYellowL));
        return true;
    case 40:
        // Heart rows every 12 rows from row 16, with rows of odd y / 12 shifted 8 columns.
        for (int y = kTop + 4; y < kSill; y += 12)
            for (int x = (y / 12 % 2) * 8; x < kW; x += 16) heart(img, x, y, 3.2, kPinkL);
        return true;
    case 41:
        for (int i = 0; i < 40; ++i)
            starShape(img, rand01(i, 1, s) * kW, kTop + rand01(i, 2, s) * (kSill - kTop), 2.5 + rand01(i, 3, s) * 3,
                      alt(v, kWhiteL, kGoldL));
        return true;
    // The alternate moves the bolt 20 columns forward; a 2-row line runs below it at kBelt + 10.
    case 42: bolt(img, kDoorX - 4 + (v.alt ? 20 : 0), kBelt - 2, 1.4, kYellowL); paintRect(img, 0, kBelt + 10, kW, 2, kYellowL); return true;
    case 43:  // Sakura
        for (int i = 0; i < 26; ++i)
            flower(img, 60 + rand01(i, 1, s) * 150, kTop + 6 + rand01(i, 2, s) * 40, 3 + rand01(i, 3, s) * 2, 5, rgbL(0xF6B8D0), rgbL(0xD0507A));
        // The branch is drawn after the blossoms, so it crosses over them.
        paintLine(img, 60, kSill - 4, 200, kTop + 10, 2, rgbL(0x4A2A1A));
        return true;
    case 44:  // Koi: two fish swimming along the doors
        for (int f = 0; f < 2; ++f) {
            // The second fish sits 56 columns forward and 6 rows lower.
            const double cx = 80 + f * 56, cy = kBelt + 10 + f * 6;
            paintPolygon(img, {{cx - 18, cy}, {cx - 8, cy - 6}, {cx + 10, cy - 4}, {cx + 16, cy}, {cx + 10, cy + 4},
                               {cx - 8, cy + 6}},
                         kWhiteL);
            // The tail fan is on the forward end; the eye pixel is at cx - 14, near the other end.
            paintPolygon(img, {{cx + 14, cy}, {cx + 24, cy - 7}, {cx + 22, cy}, {cx + 24, cy + 7}}, kOrangeL);
            paintCircle(img, cx - 4, cy - 1, 3.5, kOrangeL);
            paintCircle(img, cx + 6, cy + 1, 2.5, kRedL);
            paint(img, int(cx - 14), int(cy - 2), kBlackL);
        }
        return true;
    case 45:  // Dragon: a scaled body winding along the side
        for (int i = 0; i < 120; ++i) {
            // 120 discs 1.4 columns apart from x = 30 follow a sine of amplitude 9; the alternate
            // shifts its phase by 1.5.
            const double x = 30 + i * 1.4, y = kBelt + 10 + std::sin(i * 0.09 + (v.alt ? 1.5 : 0)) * 9;
            // The radius tapers from 3.2 to about 1.4 along the body.
            paintCircle(img, x, y, 3.2 - i * 0.015, alt(v, kGreenL, rgbL(0x1A5A8A)));
            // Every sixth disc gets a small red spine triangle above it.
            if (i % 6 == 0) paintPolygon(img, {{x, y - 3}, {x + 3, y - 7}, {x + 4, y - 3}}, kRedL);
        }
        // The head disc sits at x = 200, just past the last body disc at about 196.6, at the
        // unshifted sine height of step 119.
        paintCircle(img, 200, kBelt + 10 + std::sin(119 * 0.09) * 9, 5, alt(v, kGreenL, rgbL(0x1A5A8A)));
        return true;
    case 46:  // Phoenix: wings of flame over the doors
        for (int i = 0; i < 9; ++i) {
            // Nine feathers fan out 0.18 rad apart from -0.9; each is a thin triangle from the
            // shared root at (kDoorX, kBelt + 12) out to about 40 by 26 pixels.
            const double a = -0.9 + i * 0.18;
            paintPolygon(img, {{double(kDoorX), kBelt + 12.0}, {kDoorX + std::cos(a - kPi / 2) * -40, kBelt + 12 + std::sin(a - kPi / 2) * 26},
                               {kDoorX + std::cos(a - kPi / 2 + 0.12) * -34, kBelt + 12 + std::sin(a - kPi / 2 + 0.12) * 22}},
                         i % 2 ? alt(v, kOrangeL, kCyanL) : alt(v, kRedL, kBlueL));
        }
        paintCircle(img, kDoorX, kBelt + 12, 4, alt(v, kYellowL, kWhiteL));
        return true;
    case 47: skull(img, kDoorX, kBelt + 12, v.alt ? 11 : 10, kWhiteL, kBlackL); return true;
    case 48:
        skull(img, kDoorX, kBelt + 10, 7, kWhiteL, kBlackL);
        // Four flowers 17 columns apart, the last two pushed 8 further to clear the skull,
        // alternating between rows kBelt + 20 and kBelt + 10.
        for (int i = 0; i < 4; ++i) flower(img, kDoorX - 26 + i * 17 + (i > 1 ? 8 : 0), kBelt + 20 - (i % 2) * 10, 4.5, 6, kRedL, rgbL(0x7A0A10));
        return true;
    case 49:  // Rising Sun: rays from behind the rear wheel
        // Sixteen sectors of π/8 around (40, 60); odd ones are skipped, so eight rays each π/16
        // wide alternate with gaps. The reach of 260 carries every ray past the canvas edge.
        for (int i = 0; i < 16; ++i) {
            const double a0 = -kPi + i * kPi / 8, a1 = a0 + kPi / 16;
            if (i % 2) continue;
            paintPolygon(img, {{40.0, 60.0}, {40 + std::cos(a0) * 260, 60 + std::sin(a0) * 260}, {40 + std::cos(a1) * 260, 60 + std::sin(a1) * 260}}, kRedL);
        }
        // The sun disc covers the point where the rays meet.
        paintCircle(img, 40, 60, 14, kRedL);
        return true;
    // The alternate moves the wave 30 columns forward.
    case 50: waveCurl(img, kDoorX - 20 + (v.alt ? 30 : 0), kBelt + 10, 16, kBlueL, kWhiteL); return true;
    case 51:
        for (int i = 0; i < 9; ++i)
            flower(img, 40 + i * 20 + (i % 2) * 6, kBelt + 8 + (i % 3) * 7, 6, 5, i % 2 ? kRedL : kPinkL, kYellowL);
        return true;
    case 52:  // Palm trees against a sunset band
        // Sunset band over rows kSill - 14 .. kSill - 1.
        paintRect(img, 0, kSill - 14, kW, 14, kOrangeL);
        for (int i = 0; i < 4; ++i) {
            // Four palms every 46 columns; each trunk leans 5 columns forward as it rises.
            const double x = 40 + i * 46 + (v.alt ? 20 : 0);
            paintLine(img, x, kSill, x + 5, kBelt + 4, 2, kBlackL);
            // Six fronds from the crown at angles starting at -π - 0.3, in steps of π/5.
            for (int k = 0; k < 6; ++k) leaf(img, x + 5, kBelt + 4, 12, -kPi + k * kPi / 5 - 0.3, kBlackL);
        }
        return true;
    case 53: {
        const Color cs[3] = {kYellowL, kOrangeL, kRedL};
        // Three 3-row swooshes stacked 4 rows apart, each sweeping up 14 rows toward the rear.
        for (int i = 0; i < 3; ++i) swoosh(img, cs[i], 3, 14, kBelt + 4 + i * 4);
        return true;
    }
    case 54: {
        const Color cs[5] = {kRedL, kOrangeL, kYellowL, kGreenL, kBlueL};
        // Five 2-row bands packed with no gaps; the alternate flattens the sweep from 16 to 6
        // rows.
        for (int i = 0; i < 5; ++i) swoosh(img, cs[i], 2, v.alt ? 6 : 16, kBelt + 2 + i * 2);
        return true;
    }
    case 55:  // Hockey stick
        // The shaft is 4 rows tall and runs from x = 40 to the front edge.
        paintRect(img, 40, kBelt + 12, 180, 4, kWhiteL);
        // The blade slants up and back from the rear end of the shaft to row kBelt - 4.
        paintPolygon(img, {{40.0, kBelt + 16.0}, {28.0, kBelt - 4.0}, {34.0, kBelt - 4.0}, {46.0, kBelt + 12.0}}, kWhiteL);
        return true;
    case 56:  // Le Mans stripe: one wide band with thin borders
        // A 10-row band with a 1-row line two rows below it; the alternate moves both down six
        // rows.
        paintRect(img, 0, v.alt ? kBelt + 8 : kBelt + 2, kW, 10, kWhiteL);
        paintRect(img, 0, (v.alt ? kBelt + 8 : kBelt + 2) + 12, kW, 1, kWhiteL);
        return true;
    // Racing
    case 57:  // Rallycross: angular blocks and a number
        // The yellow block slants from the sill up to kBelt + 4, its front edge leaning from x 120
        // to 150; the black block over its top rows ends further back.
        paintPolygon(img, {{0.0, kSill + 2.0}, {120.0, kSill + 2.0}, {150.0, kBelt + 4.0}, {0.0, kBelt + 4.0}}, kYellowL);
        paintPolygon(img, {{0.0, kBelt + 10.0}, {110.0, kBelt + 10.0}, {125.0, kBelt + 4.0}, {0.0, kBelt + 4.0}}, kBlackL);
        // r = 9 gives scale-2 digits.
        roundel(img, kDoorX, kBelt + 16, 9, "27", kWhiteL, kBlackL);
        return true;
    case 58:  // Rally Works: blue body band with red and white pinstripes
        // The band covers rows kBelt + 6 .. + 17; the red and white pinstripes sit one row clear
        // of it, above and below.
        paintRect(img, 0, kBelt + 6, kW, 12, alt(v, kBlueL, rgbL(0x0A3A2A)));
        paintRect(img, 0, kBelt + 4, kW, 1, kRedL);
        paintRect(img, 0, kBelt + 19, kW, 1, kWhiteL);
        // Scale-1 word on the band, outlined so it reads on either alternate colour.
        paintTextOutlined(img, kDoorX, kBelt + 9, "WORKS", 1, kWhiteL, kBlackL);
        return true;
    case 59: numberPanel(img, kDoorX, kBelt + 12, "14", kWhiteL, kBlackL); return true;
    case 60:  // Police: black and white panels
        if (v.alt) {  // Gendarmerie blue with a white band
            // Alternate: a full-body fill, a 6-row white band, and outlined scale-1 lettering
            // above it.
            paintRect(img, 0, 0, kW, kH, rgbL(0x1A2A6A));
            paintRect(img, 0, kBelt + 8, kW, 6, kWhiteL);
            paintTextOutlined(img, kDoorX, kBelt, "GENDARMERIE", 1, kWhiteL, rgbL(0x1A2A6A));
            return true;
        }
        paintRect(img, 0, 0, kW, kH, kBlackL);
        // White door panel over columns 70..159 from kBelt - 4 to kSill + 1; the word is centred
        // 12 columns forward of kDoorX, at column 114, about the panel's middle.
        paintRect(img, 70, kBelt - 4, 90, kSill - kBelt + 6, kWhiteL);
        paintTextCentred(img, kDoorX + 12, kBelt + 6, "POLICE", 2, kBlackL);
        return true;
    case 61:
        paintRect(img, 0, 0, kW, kH, kWhiteL);
        // Blue and yellow bands with one row between them, below the lettering.
        paintRect(img, 0, kBelt + 14, kW, 4, kBlueL);
        paintRect(img, 0, kBelt + 19, kW, 2, kYellowL);
        paintTextCentred(img, kDoorX, kBelt + 4, "PATROL", 2, kBlueL);
        return true;
    // Taxi keeps the checked band unless it is the alternate, which draws the band solid black.
    case 62: serviceLivery(img, kYellowL, kBlackL, kBlackL, "TAXI", kWhiteL, !v.alt); return true;
    case 63:
        paintRect(img, 0, 0, kW, kH, kYellowL);
        // Two rows of 4-pixel checks.
        checks(img, 0, kBelt + 6, kW, kBelt + 14, 4, kBlackL, kWhiteL);
        paintTextOutlined(img, kDoorX, kBelt - 2, "CHECKER", 1, kBlackL, kYellowL);
        return true;
    case 64:  // Ambulance: battenburg check band
        paintRect(img, 0, 0, kW, kH, kWhiteL);
        // Two rows of 5-pixel cells in green (blue for the alternate) and yellow.
        checks(img, 0, kBelt + 6, kW, kBelt + 16, 5, alt(v, kGreenL, kBlueL), kYellowL);
        paintTextCentred(img, kDoorX, kBelt - 4, "AMBULANCE", 1, kRedL);
        // The two red bars cross at (kDoorX, kBelt + 23), forming a plus under the check band.
        paintRect(img, kDoorX - 1, kBelt + 19, 3, 9, kRedL);
        paintRect(img, kDoorX - 4, kBelt + 22, 9, 3, kRedL);
        return true;
    case 65:
        paintRect(img, 0, 0, kW, kH, kRedL);
        paintRect(img, 0, kBelt + 10, kW, 3, kWhiteL);
        // Both words are scale 1 in gold, centred on the door above the white band.
        paintTextCentred(img, kDoorX, kBelt + 1, v.alt ? "POMPIERS" : "FIRE CHIEF", 1, kGoldL);
        return true;
    case 66:
        paintRect(img, 0, kBelt + 4, kW, 18, alt(v, kRedL, kGreenL));
        paintCircle(img, kDoorX - 24, kBelt + 13, 7, kYellowL);
        // Five dots at angles 1.3 rad apart, 4 pixels from the disc centre.
        for (int i = 0; i < 5; ++i) paintCircle(img, kDoorX - 24 + std::cos(i * 1.3) * 4, kBelt + 13 + std::sin(i * 1.3) * 4, 1.2, kRedL);
        // Scale-2 word 10 columns forward of the door centre, clear of the disc.
        paintTextCentred(img, kDoorX + 10, kBelt + 10, "PIZZA", 2, kWhiteL);
        return true;
    case 67:
        paintRect(img, 0, kBelt + 6, kW, 10, alt(v, kOrangeL, kYellowL));
        paintTextCentred(img, kDoorX, kBelt + 8, v.alt ? "COURSIER" : "EXPRESS", 1, alt(v, kWhiteL, kBlackL));
        // Three 2-pixel dashes after the word.
        for (int i = 0; i < 3; ++i) paintRect(img, kDoorX + 20 + i * 4, kBelt + 10, 2, 1, kWhiteL);
        return true;
    case 68:
        paintRect(img, 0, 0, kW, kH, kYellowL);
        // Hazard band of 3-pixel black and yellow checks over rows kSill - 10 .. kSill - 5.
        checks(img, 0, kSill - 10, kW, kSill - 4, 3, kBlackL, kYellowL);
        paintTextCentred(img, kDoorX, kBelt + 6, v.alt ? "DEPANNAGE" : "24H TOW", 2, kBlackL);
        return true;
    case 69:
        paintRect(img, 0, kBelt + 6, kW, 8, kBlueL);
        // A 16 x 12 box above the band, with a scale-2 letter 3 rows below its top.
        paintRect(img, kDoorX - 8, kBelt - 8, 16, 12, alt(v, kRedL, kBlueL));
        paintTextCentred(img, kDoorX, kBelt - 5, v.alt ? "A" : "L", 2, kWhiteL);
        return true;
    case 70:
        paintRect(img, 0, 0, kW, kH, rgbL(0x2A2C30));
        // A 4-row yellow stripe below the scale-1 word.
        paintRect(img, 0, kBelt + 8, kW, 4, kYellowL);
        paintTextCentred(img, kDoorX, kBelt, "SECURITY", 1, kYellowL);
        return true;
    case 71:
    case 72: {
        const Color c = kind == 71 ? kRedL : kBlueL;
        // A wide coloured sweep with a thin black sweep two rows above it; both use the same rise,
        // so they run parallel.
        swoosh(img, c, 10, 18, kBelt + 10);
        swoosh(img, kBlackL, 2, 18, kBelt + 8);
        // The alternate moves the word 20 columns forward.
        paintTextOutlined(img, kDoorX + (v.alt ? 20 : 0), kBelt + 2, "DRIFT", 2, kWhiteL, kBlackL);
        return true;
    }
    case 73:
        paintRect(img, 0, kBelt + 4, kW, 3, kWhiteL);
        paintTextOutlined(img, kDoorX, kBelt + 10, "TOUGE", 2, kWhiteL, kBlackL);
        return true;
    case 74:
        paintRect(img, 0, 0, kW, kH, rgbL(0x101830));
        // Stars only within the top 40 rows.
        for (int i = 0; i < 40; ++i) paint(img, int(rand01(i, 1, s) * kW), int(rand01(i, 2, s) * 40), kWhiteL);
        paintRect(img, 0, kBelt + 10, kW, 2, kPurpleL);
        paintTextCentred(img, kDoorX, kBelt + 1, "MIDNIGHT", 1, kPurpleL);
        return true;
    case 75:
        if (v.alt) {  // Nuit polaire: deep night, stars and a green aurora ribbon
            paintRect(img, 0, 0, kW, kH, rgbL(0x0A1430));
            // Stars fall within rows 0 .. kSill - 1.
            for (int i = 0; i < 70; ++i) paint(img, int(rand01(i, 1, s) * kW), int(rand01(i, 2, s) * kSill), kWhiteL);
            for (int x = 0; x < kW; ++x) {
                // The ribbon's top follows two sines; the eight rows under it blend from the green
                // toward the background by k / 8, so its lower edge fades out.
                const double y = kBelt - 6 + std::sin(x * 0.05) * 6 + std::sin(x * 0.13) * 2;
                for (int k = 0; k < 8; ++k) paint(img, x, int(y) + k, mix(rgbL(0x40F0A0), rgbL(0x0A1430), k / 8.0));
            }
            return true;
        }
        paintRect(img, 0, kBelt + 6, kW, 6, kBlueL);
        paintTextCentred(img, kDoorX, kBelt + 14, "WANGAN", 2, kBlueL);
        return true;
    case 76:
        // Black from kBelt + 4 through kSill + 3, with five 12 x 4 yellow dashes every 30 columns.
        paintRect(img, 0, kBelt + 4, kW, kSill - kBelt, kBlackL);
        for (int i = 0; i < 5; ++i) paintRect(img, 40 + i * 30, kBelt + 8, 12, 4, kYellowL);
        return true;
    case 77:
        // A wedge 14 rows deep at the rear, narrowing to 6 at the front.
        paintPolygon(img, {{0.0, kBelt + 2.0}, {kW + 0.0, kBelt + 2.0}, {kW + 0.0, kBelt + 8.0}, {0.0, kBelt + 16.0}}, kCyanL);
        // The plate spans kBelt + 8 .. kBelt + 27 and overlaps the lower edge of the wedge.
        numberPanel(img, kDoorX, kBelt + 18, v.alt ? "07" : "01", kBlackL, kCyanL);
        return true;
    case 78:
        paintRect(img, 0, kBelt + 2, kW, 4, kGreenL);
        // A green digit on a white disc, below the green stripe.
        roundel(img, kDoorX, kBelt + 16, 9, v.alt ? "9" : "3", kWhiteL, kGreenL);
        return true;
    case 79:  // Endurance 24h
        paintRect(img, 0, kBelt + 4, kW, 16, kBlackL);
        paintRect(img, 0, kBelt + 6, kW, 2, kYellowL);
        // "24H" makes the plate 39 columns wide; the alternate "24" makes it 27.
        numberPanel(img, kDoorX, kBelt + 14, v.alt ? "24" : "24H", kYellowL, kBlackL);
        return true;
    case 80:
        // The alternate swaps the colour of the sweep.
        swoosh(img, alt(v, kOrangeL, kCyanL), 6, 10, kBelt + 12);
        paintTextOutlined(img, kDoorX, kBelt + 2, "DRAG", 2, kWhiteL, kBlackL);
        return true;
    case 81:
        // Six parallel bars 25 columns apart, each leaning forward from the sill up to kBelt + 2.
        for (int i = 0; i < 6; ++i) paintPolygon(img, {{50.0 + i * 25, kSill + 0.0}, {62.0 + i * 25, kBelt + 2.0}, {70.0 + i * 25, kBelt + 2.0}, {58.0 + i * 25, kSill + 0.0}}, kRedL);
        paintTextOutlined(img, kDoorX, kBelt - 4, "OUTLAW", 1, kWhiteL, kBlackL);
        return true;
    case 82:
        paintRect(img, 0, kBelt + 2, kW, 2, kWhiteL);
        paintRect(img, 0, kBelt + 6, kW, 2, kRedL);
        paintTextOutlined(img, kDoorX, kBelt + 12, "PRO STOCK", 1, kWhiteL, kBlackL);
        return true;
    case 83:  // Gasser: scallops and lettering
        // Four triangles point back from column 200, each reaching 10 columns further back and
        // sitting 5 rows lower than the one before.
        for (int i = 0; i < 4; ++i) paintPolygon(img, {{200.0, kBelt + 4.0 + i * 5}, {120.0 - i * 10, kBelt + 6.0 + i * 5}, {200.0, kBelt + 8.0 + i * 5}}, alt(v, kYellowL, kCyanL));
        paintTextOutlined(img, kDoorX - 4, kBelt + 14, "GASSER", 1, kWhiteL, kRedL);
        return true;
    case 84:  // Hot rod scallops
        for (int i = 0; i < 5; ++i)
            paintPolygon(img, {{215.0, kBelt + 2.0 + i * 4}, {90.0 + i * 12, kBelt + 4.0 + i * 4 + i * i * 0.5}, {215.0, kBelt + 5.0 + i * 4}}, kWhiteL);
        return true;
    case 85:  // Lowrider flake: dense metallic sparkles
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // One draw per pixel decides both whether it sparkles (above 0.9) and its colour
                // (white above 0.97).
                const double r = rand01(x, y, s);
                if (r > 0.9) paint(img, x, y, r > 0.97 ? kWhiteL : alt(v, kGoldL, kCyanL), 200);
            }
        return true;
    case 86:  // Lowrider lace
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double a = std::sin(x * 0.5) * std::sin(y * 0.5) + std::sin((x + y) * 0.25);
                // Keeps only pixels near the zero line of the combined sines, and only below row
                // kBelt - 6.
                if (std::abs(a) < 0.18 && y > kBelt - 6) paint(img, x, y, kWhiteL, 210);
            }
        return true;
    case 87:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (rand01(x, y, s + 3) > 0.82) paint(img, x, y, mix(kWhiteL, kGoldL, rand01(x, y, s)), 150);
        return true;
    case 88: fadeBand(img, rgbL(0xF0F0FF), false, 0.2); return true;
    case 89:
    case 90:  // Iridescent / holographic: hue bands that shift along the car
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // h runs over [0, 6) as a hue position; kind 90 steps 0.04 per column against
                // 0.015, so its bands are narrower, and the alternate shifts the hue by half a
                // cycle.
                const double h = std::fmod((x * (kind == 90 ? 0.04 : 0.015) + y * 0.03 + (v.alt ? 0.5 : 0)) * 6.0, 6.0);
                const int seg = int(h);
                const double f = h - seg;
                const double q = 1 - f;
                double r = 0, g = 0, b = 0;
                // In each sextant one channel ramps while the others hold: at x = 50, y = 0, kind
                // 89, h = 4.5 gives seg 4 and f = 0.5, so r = 0.5, g = 0, b = 1.
                switch (seg) {
                case 0: r = 1; g = f; break;
                case 1: r = q; g = 1; break;
                case 2: g = 1; b = f; break;
                case 3: g = q; b = 1; break;
                case 4: r = f; b = 1; break;
                default: r = 1; b = q; break;
                }
                // Channels are lifted to 120..255 for a pale sheen, then blended at alpha 220 for
                // kind 90 and 150 for kind 89.
                paint(img, x, y, Color{channel(120 + r * 135), channel(120 + g * 135), channel(120 + b * 135), 255}, kind == 90 ? 220 : 150);
            }
        return true;
    case 91: tigerStripes(img, rgbL(0x5A6A30), rgbL(0x1E2414), s, true); return true;
    case 92: camo(img, {rgbL(0xF0A0C8), rgbL(0xD0608E), rgbL(0xFAD8E8), rgbL(0x8A2A5A)}, 16, s, false); return true;
    case 93: camo(img, {rgbL(0x2A5AA8), rgbL(0x6A9AD8), rgbL(0xB8D4F0), rgbL(0x12305A)}, 16, s, false); return true;
    case 94:  // Geometric: big angled panels
        // Three parallelograms leaning forward from the sill; the first rises to kBelt - 6, the
        // others stop lower.
        paintPolygon(img, {{60.0, kSill + 2.0}, {110.0, kBelt - 6.0}, {150.0, kBelt - 6.0}, {100.0, kSill + 2.0}}, alt(v, kBlackL, rgbL(0x1A3A5A)));
        paintPolygon(img, {{120.0, kSill + 2.0}, {160.0, kBelt + 4.0}, {180.0, kBelt + 4.0}, {140.0, kSill + 2.0}}, kWhiteL);
        paintPolygon(img, {{20.0, kSill + 2.0}, {50.0, kBelt + 8.0}, {62.0, kBelt + 8.0}, {32.0, kSill + 2.0}}, kRedL);
        return true;
    case 95:  // Hexagons
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Columns are 7 wide; odd columns shift their rows by half a 6-row cell, which
                // staggers the grid into hex-like cells.
                const double u = x / 7.0, w = y / 6.0 + ((int(u) % 2) ? 0.5 : 0);
                const double fu = u - std::floor(u), fw = w - std::floor(w);
                // Lines where the position within a cell is below 0.15 in x or 0.17 in y, about
                // one pixel per cell side.
                if (fu < 0.15 || fw < 0.17) paint(img, x, y, alt(v, kBlackL, kWhiteL));
            }
        return true;
    case 96:
        for (int i = 0; i < 18; ++i) {
            // Eighteen triangles every 13 columns at three heights by i % 3, overlapping at alpha
            // 220.
            const double x = i * 13.0, y = kBelt + (i % 3) * 6.0;
            paintPolygon(img, {{x, y + 16}, {x + 8, y}, {x + 16, y + 16}}, i % 2 ? kCyanL : kPinkL, 220);
        }
        return true;
    case 97:  // Circuit board traces
        for (int i = 0; i < 36; ++i) {
            int x = int(rand01(i, 1, s) * kW), y = kTop + int(rand01(i, 2, s) * (kSill - kTop));
            const Color c = alt(v, kGreenL, kCyanL);
            for (int k = 0; k < 4; ++k) {
                const int len = 6 + int(rand01(i, 3 + k, s) * 14);
                // Even steps run horizontally for len pixels and odd steps run diagonally up or
                // down for len / 2; the pad disc marks where the trace ends.
                if (k % 2 == 0) { paintRect(img, x, y, len, 1, c); x += len; }
                else { const int d = rand01(i, 9 + k, s) > 0.5 ? 1 : -1; for (int j = 0; j < len / 2; ++j) paint(img, x + j, y + d * j, c); x += len / 2; y += d * (len / 2); }
            }
            paintCircle(img, x, y, 1.5, c);
        }
        return true;
    case 98:  // Glitch: shifted bars
        for (int i = 0; i < 26; ++i) {
            // Bars start anywhere in the body band and may run past the front edge, where paint
            // clips them.
            const int y = kTop + int(rand01(i, 1, s) * (kSill - kTop)), x = int(rand01(i, 2, s) * kW);
            paintRect(img, x, y, 10 + int(rand01(i, 3, s) * 50), 1 + int(rand01(i, 4, s) * 3), i % 3 == 0 ? kCyanL : i % 3 == 1 ? kPinkL : kWhiteL);
        }
        return true;
    case 99:  // Barcode on the rear quarter
        // 48 candidate bars, each drawn when its own draw passes 0.45; the alternate moves the
        // code from column 24 to 150.
        for (int x = 0; x < 48; ++x)
            if (rand01(x, 0, s) > 0.45) paintRect(img, (v.alt ? 150 : 24) + x, kBelt + 4, 1, 14, kBlackL);
        // The number starts two columns in from the bars, below them.
        paintText(img, v.alt ? 152 : 26, kBelt + 20, "0451-77", 1, kBlackL);
        return true;
    case 100:
    case 101: {  // Graffiti: fat bubble letters with drop shadow
        const std::string_view word = kind == 100 ? "KRVN" : "WILD";
        // A shadow copy offset by (2, 2) goes first and the coloured copy on top; scale 4 makes
        // letters 20 rows tall.
        paintTextCentred(img, kDoorX + 2, kBelt + 4, word, 4, kBlackL);
        paintTextCentred(img, kDoorX, kBelt + 2, word, 4, kind == 100 ? kPinkL : kCyanL);
        // Twelve yellow flecks within 40 columns of the door centre.
        for (int i = 0; i < 12; ++i) paintCircle(img, kDoorX - 40 + rand01(i, 1, s) * 80, kBelt + rand01(i, 2, s) * 26, 1.3, kYellowL);
        return true;
    }
    case 102:  // Comic pop: halftone and a burst
        for (int y = kTop; y < kSill; y += 4)
            for (int x = 0; x < kW; x += 4) paintCircle(img, x + (y / 4 % 2) * 2, y, 0.9 + x / 220.0, kRedL);
        // A 12-point burst behind the scale-2 word.
        starShape(img, kDoorX, kBelt + 10, 16, alt(v, kYellowL, kCyanL), 12, 0.65);
        paintTextCentred(img, kDoorX, kBelt + 5, v.alt ? "BAM!" : "POW!", 2, kRedL);
        return true;
    case 103:  // Manga panels
        for (int i = 0; i < 4; ++i) {
            const int x = 50 + i * 34;
            paintRect(img, x, kBelt - 4, 30, 26, kWhiteL);
            paintRect(img, x, kBelt - 4, 30, 1, kBlackL);
            paintRect(img, x, kBelt + 21, 30, 1, kBlackL);
            paintRect(img, x, kBelt - 4, 1, 26, kBlackL);
            // Six speed lines fan up from each panel's centre toward its top.
            for (int k = 0; k < 6; ++k) paintLine(img, x + 15, kBelt + 9, x + 2 + k * 5, kBelt - 2, 1, kBlackL);
        }
        return true;
    case 104:
    case 105: {  // Itasha: a big character portrait on the doors
        // Kind 104 takes pink or cyan hair depending on the alternate; kind 105 uses grey.
        const Color hair = kind == 104 ? alt(v, kPinkL, kCyanL) : kGreyL;
        if (kind == 104) {
            // A hair disc, a face disc shifted 2 right and 2 down over it, the eyes, then the
            // fringe block across the top.
            paintCircle(img, kDoorX, kBelt + 10, 14, hair);
            paintCircle(img, kDoorX + 2, kBelt + 12, 10, rgbL(0xF8DCC8));
            paintCircle(img, kDoorX - 2, kBelt + 11, 2, kBlueL);
            paintCircle(img, kDoorX + 6, kBelt + 11, 2, kBlueL);
            paintRect(img, kDoorX - 12, kBelt - 2, 26, 6, hair);
            // Six hearts every 16 columns, alternating above and below the head.
            for (int i = 0; i < 6; ++i) heart(img, kDoorX - 40 + i * 16, kBelt - 4 + (i % 2) * 30, 2.5, kPinkL);
        } else {
            // Kind 105: a tall five-point silhouette with a red band, a yellow spike on top and a
            // block on either side.
            paintPolygon(img, {{kDoorX - 14.0, kBelt + 24.0}, {kDoorX - 12.0, kBelt - 4.0}, {kDoorX + 0.0, kBelt - 12.0},
                               {kDoorX + 12.0, kBelt - 4.0}, {kDoorX + 14.0, kBelt + 24.0}},
                         hair);
            paintRect(img, kDoorX - 8, kBelt + 2, 16, 3, kRedL);
            paintPolygon(img, {{kDoorX - 2.0, kBelt - 12.0}, {kDoorX + 0.0, kBelt - 24.0}, {kDoorX + 2.0, kBelt - 12.0}}, kYellowL);
            paintRect(img, kDoorX - 30, kBelt + 8, 12, 14, hair);
            paintRect(img, kDoorX + 18, kBelt + 8, 12, 14, hair);
        }
        return true;
    }
    // Scale-3 lettering, 15 rows tall, with a white one-pixel outline.
    case 106: paintTextOutlined(img, kDoorX, kBelt + 2, v.alt ? "RUNE" : "KAZE", 3, kBlackL, kWhiteL); return true;
    case 107:
        // Eight strokes every 20 columns slant forward and up over a 2-row base line.
        for (int i = 0; i < 8; ++i) paintLine(img, 40 + i * 20, kBelt + 14, 54 + i * 20, kBelt + 2, 2, kWhiteL);
        paintRect(img, 30, kBelt + 16, 170, 2, kWhiteL);
        return true;
    case 108:
        for (int i = 0; i < 6; ++i) {
            const double x = 60 + i * 18;
            // Six chevrons 18 columns apart, each a six-vertex shape pointing forward.
            paintPolygon(img, {{x, kBelt + 4.0}, {x + 10, kBelt + 12.0}, {x, kBelt + 20.0}, {x + 6, kBelt + 20.0}, {x + 16, kBelt + 12.0}, {x + 6, kBelt + 4.0}}, kYellowL);
        }
        return true;
    case 109:
        for (int i = 0; i < 9; ++i) {
            const int y = kBelt + 2 + i * 3;
            // Nine lines three rows apart, each with a random start (40..80) and length (60..160).
            paintRect(img, int(40 + rand01(i, 1, s) * 40), y, int(60 + rand01(i, 2, s) * 100), 1, alt(v, kWhiteL, kCyanL));
        }
        return true;
    case 110:  // Shark mouth at the nose
        // The mouth triangle has its point at column 160 and opens to the front edge over rows
        // kBelt + 2 .. kBelt + 30.
        paintPolygon(img, {{160.0, kBelt + 14.0}, {220.0, kBelt + 2.0}, {220.0, kBelt + 30.0}}, alt(v, rgbL(0x8A1018), rgbL(0x1A1A2A)));
        // Eight upper teeth hang down and eight lower teeth point up, 7 columns apart, spreading
        // as the mouth opens toward the front.
        for (int i = 0; i < 8; ++i) {
            const double x = 168 + i * 7;
            paintPolygon(img, {{x, kBelt + 14.0 - i * 1.5}, {x + 3, kBelt + 19.0 - i * 1.2}, {x + 6, kBelt + 14.0 - i * 1.6}}, kWhiteL);
            paintPolygon(img, {{x, kBelt + 14.0 + i * 1.9}, {x + 3, kBelt + 9.0 + i * 1.6}, {x + 6, kBelt + 14.0 + i * 2.0}}, kWhiteL);
        }
        // An eye disc with a 1-pixel highlight up and to the right.
        paintCircle(img, 160, kBelt + 2, 3, kBlackL);
        paintCircle(img, 161, kBelt + 1, 1, kWhiteL);
        return true;
    case 111:
        // Four slim quads 6 columns apart.
        for (int i = 0; i < 4; ++i) paintPolygon(img, {{150.0 + i * 6, kBelt + 2.0}, {146.0 + i * 6, kBelt + 12.0}, {149.0 + i * 6, kBelt + 22.0}, {151.0 + i * 6, kBelt + 12.0}}, kBlackL);
        return true;
    case 112: beastHead(img, 0, alt(v, kBlackL, rgbL(0x5A3A1A)), kWhiteL); return true;
    case 113: beastHead(img, 1, alt(v, kBlackL, kGreyL), kYellowL, 1.6); return true;
    case 114: beastHead(img, 2, kBlackL, kRedL, 1.6); return true;
    case 115: beastHead(img, 3, alt(v, kBlackL, rgbL(0x6A2A1A)), kRedL, 1.6); return true;
    case 116: beastHead(img, 4, alt(v, kBlackL, kGreenL), kYellowL, 1.6); return true;
    case 117:  // Spider web from the rear corner
        for (int i = 0; i < 9; ++i) {
            // Nine threads fan out from (10, kBelt - 10) at angles i * π/16 once turned by +π/2,
            // from pointing forward to pointing down; lengths of 120 by 60 make the fan
            // elliptical.
            const double a = -kPi / 2 + i * kPi / 16;
            paintLine(img, 10, kBelt - 10, 10 + std::cos(a + kPi / 2) * 120, kBelt - 10 + std::sin(a + kPi / 2) * 60, 1, alt(v, kWhiteL, kBlackL));
        }
        // Six circles of radius 12 to 72, under a pixel thick, cross the threads.
        for (int k = 1; k < 7; ++k) paintRing(img, 10, kBelt - 10, k * 12, k * 12 + 0.9, alt(v, kWhiteL, kBlackL));
        return true;
    case 118:
        for (int x = 0; x < kW; ++x) {
            // Two 1-pixel rows offset by opposite sine terms weave a stitched line, with a slanted
            // tick every 14 columns.
            paint(img, x, kBelt + 10 + int(std::sin(x * 0.8) * 1.2), kGreyL);
            paint(img, x, kBelt + 11 - int(std::sin(x * 0.8) * 1.2), kBlackL);
            if (x % 14 == 0) paintLine(img, x - 2, kBelt + 7, x + 2, kBelt + 14, 1, kBlackL);
        }
        return true;
    // Flags
    case 119: {  // Union Jack over the whole side
        // Layers go field, white diagonals, red diagonals, white cross, red cross, so each
        // narrower red band sits on a wider white border.
        paintRect(img, 0, 0, kW, kH, kBlueL);
        paintLine(img, 0, kTop, kW, kSill, 8, kWhiteL);
        paintLine(img, 0, kSill, kW, kTop, 8, kWhiteL);
        paintLine(img, 0, kTop, kW, kSill, 3, kRedL);
        paintLine(img, 0, kSill, kW, kTop, 3, kRedL);
        paintRect(img, kDoorX - 10, 0, 20, kH, kWhiteL);
        paintRect(img, 0, kBelt + 4, kW, 14, kWhiteL);
        paintRect(img, kDoorX - 5, 0, 10, kH, kRedL);
        paintRect(img, 0, kBelt + 8, kW, 6, kRedL);
        return true;
    }
    case 120:
        // Seven 2-row stripes every 4 rows, alternating red and white from kBelt - 4, with the
        // paint showing in the gaps.
        for (int i = 0; i < 7; ++i) paintRect(img, 0, kBelt - 4 + i * 4, kW, 2, i % 2 ? kWhiteL : kRedL);
        // The canton covers columns 0..69 from kTop down to kBelt + 7.
        paintRect(img, 0, kTop, 70, kBelt - kTop + 8, kBlueL);
        // Twelve stars in three rows of four, with every other row shifted 8 columns.
        for (int i = 0; i < 12; ++i) starShape(img, 10 + (i % 4) * 16 + (i / 4 % 2) * 8, kTop + 6 + (i / 4) * 8, 2.5, kWhiteL);
        return true;
    case 121: {
        const Color a = v.alt ? kRedL : kBlueL, b = v.alt ? kBlueL : kRedL;
        // Three vertical bands of 73 + 74 + 73 = 220 columns; the alternate swaps the outer
        // colours.
        paintRect(img, 0, 0, 73, kH, a);
        paintRect(img, 73, 0, 74, kH, kWhiteL);
        paintRect(img, 147, 0, 73, kH, b);
        return true;
    }
    // Three 3-row bands over rows kBelt + 4 .. kBelt + 12.
    case 122: paintRect(img, 0, kBelt + 4, kW, 3, kGreenL); paintRect(img, 0, kBelt + 7, kW, 3, kWhiteL); paintRect(img, 0, kBelt + 10, kW, 3, kRedL); return true;
    case 123: paintRect(img, 0, kBelt + 4, kW, 3, kBlackL); paintRect(img, 0, kBelt + 7, kW, 3, kRedL); paintRect(img, 0, kBelt + 10, kW, 3, kGoldL); return true;
    case 124:
        // A 52 x 32 white field around the door with a red disc of radius 11 centred on it.
        paintRect(img, kDoorX - 26, kBelt - 6, 52, 32, kWhiteL);
        paintCircle(img, kDoorX, kBelt + 10, 11, kRedL);
        return true;
    case 125:
        // A 64 x 40 red field with a white cross, a 6 x 28 upright and a 28 x 6 bar crossing near
        // (kDoorX, kBelt + 10).
        paintRect(img, 70, kBelt - 10, 64, 40, kRedL);
        paintRect(img, kDoorX - 3, kBelt - 4, 6, 28, kWhiteL);
        paintRect(img, kDoorX - 14, kBelt + 7, 28, 6, kWhiteL);
        return true;
    case 126: {
        const Color bg = v.alt ? kBlueL : kRedL, cross = v.alt ? kYellowL : kWhiteL;
        paintRect(img, 0, 0, kW, kH, bg);
        // The upright at columns 80..91 sits rearward of the door centre, with a 10-row bar
        // through it.
        paintRect(img, 80, 0, 12, kH, cross);
        paintRect(img, 0, kBelt + 6, kW, 10, cross);
        return true;
    }
    case 127: {  // Maple leaf on the door between red bands
        paintRect(img, 0, 0, 60, kH, kRedL);
        paintRect(img, 60, 0, 100, kH, kWhiteL);
        paintRect(img, 160, 0, 60, kH, kRedL);
        const double cx = kDoorX + 8, cy = kBelt + 10;
        // A fifteen-vertex leaf centred 8 columns forward of the door, with a stem running from cy
        // + 6 to cy + 14.
        paintPolygon(img, {{cx, cy - 16}, {cx + 4, cy - 8}, {cx + 10, cy - 10}, {cx + 8, cy}, {cx + 14, cy - 2}, {cx + 10, cy + 6},
                           {cx + 2, cy + 6}, {cx + 2, cy + 14}, {cx - 2, cy + 14}, {cx - 2, cy + 6}, {cx - 10, cy + 6},
                           {cx - 14, cy - 2}, {cx - 8, cy}, {cx - 10, cy - 10}, {cx - 4, cy - 8}},
                     kRedL);
        return true;
    }
    case 128: paintRect(img, 0, 0, kW, kH, rgbL(0x0E6A3A)); paintRect(img, 0, kBelt + 6, kW, 6, kGoldL); return true;
    // Six 2-row stripes every 5 rows, starting with blue.
    case 129: for (int i = 0; i < 6; ++i) paintRect(img, 0, kBelt - 2 + i * 5, kW, 2, i % 2 ? kWhiteL : kBlueL); return true;
    case 130:  // Powder blue with an orange stripe
        paintRect(img, 0, 0, kW, kH, rgbL(0x8CC4EA));
        // A band 12 rows deep that rises four rows from rear to front.
        paintPolygon(img, {{0.0, kBelt + 6.0}, {kW + 0.0, kBelt + 2.0}, {kW + 0.0, kBelt + 14.0}, {0.0, kBelt + 18.0}}, kOrangeL);
        return true;
    case 131:
        if (v.alt) {  // Runes anciennes: a band of carved runes
            paintRect(img, 0, kBelt + 4, kW, 14, rgbL(0x2A2418));
            for (int i = 0; i < 24; ++i) {
                const int x = 6 + i * 9;
                const std::uint32_t b = hash3(std::uint32_t(i), 7u, s);
                // Each rune has a 10-row stem; the four low bits of its hash add up to four branch
                // strokes, so glyphs range from a bare stem to four branches.
                paintRect(img, x + 2, kBelt + 6, 1, 10, kGoldL);
                if (b & 1) paintLine(img, x + 2, kBelt + 6, x + 5, kBelt + 9, 1, kGoldL);
                if (b & 2) paintLine(img, x + 2, kBelt + 11, x + 5, kBelt + 8, 1, kGoldL);
                if (b & 4) paintLine(img, x + 2, kBelt + 12, x + 5, kBelt + 15, 1, kGoldL);
                if (b & 8) paintLine(img, x - 1, kBelt + 9, x + 2, kBelt + 6, 1, kGoldL);
            }
            return true;
        }
        paintRect(img, 0, kBelt + 1, kW, 24, kWhiteL);
        // Non-alternate: three red chevrons 14 columns apart on a white band.
        for (int i = 0; i < 3; ++i) paintPolygon(img, {{120.0 - i * 14, kBelt + 2.0}, {132.0 - i * 14, kBelt + 12.0}, {120.0 - i * 14, kBelt + 22.0}, {126.0 - i * 14, kBelt + 22.0}, {138.0 - i * 14, kBelt + 12.0}, {126.0 - i * 14, kBelt + 2.0}}, kRedL);
        return true;
    case 132:
        paintRect(img, 0, 0, kW, kH, kBlackL);
        paintRect(img, 0, kBelt + 2, kW, 1, kGoldL);
        // Thin gold lines frame the lettering above and below.
        paintRect(img, 0, kSill - 6, kW, 1, kGoldL);
        paintTextCentred(img, kDoorX, kBelt + 8, "GOLD", 2, kGoldL);
        return true;
    case 133:
        paintRect(img, 0, 0, kW, kH, kWhiteL);
        paintRect(img, 0, kBelt + 6, kW, 3, kBlueL);
        // Three 3-row stripes with two rows between each.
        paintRect(img, 0, kBelt + 11, kW, 3, rgbL(0x5AA8E8));
        paintRect(img, 0, kBelt + 16, kW, 3, kRedL);
        return true;
    // Sponsors
    case 134:
        // A green band with a yellow line two rows into it, and scale-1 lettering.
        paintRect(img, 0, kBelt + 4, kW, 14, kGreenL);
        paintRect(img, 0, kBelt + 6, kW, 2, kYellowL);
        paintTextCentred(img, kDoorX, kBelt + 10, "PETROLINA", 1, kYellowL);
        return true;
    case 135:
        // Two 6-row bands with a decal just below them.
        paintRect(img, 0, kBelt + 4, kW, 6, kRedL);
        paintRect(img, 0, kBelt + 10, kW, 6, kYellowL);
        decal(img, kDoorX - 14, kBelt + 18, "FUEL 98", kWhiteL, kRedL);
        return true;
    case 136:
        paintRect(img, 0, 0, kW, kH, rgbL(0x1A1A24));
        for (int i = 0; i < 3; ++i) paintPolygon(img, {{60.0 + i * 40, kSill + 0.0}, {80.0 + i * 40, kBelt - 6.0}, {86.0 + i * 40, kBelt - 6.0}, {66.0 + i * 40, kSill + 0.0}}, rgbL(0x90F020));
        paintTextOutlined(img, kDoorX, kBelt + 8, "VOLT", 2, rgbL(0x90F020), kBlackL);
        return true;
    case 137:
        paintRect(img, 0, kBelt + 6, kW, 10, kBlackL);
        paintTextCentred(img, kDoorX, kBelt + 8, "GRIPMAX TYRES", 1, kYellowL);
        return true;
    case 138:
    case 139:
    case 140:
    case 141: {  // Stickers: decals scattered (bomb: covering everything)
        // Sticker counts: kind 138 places 9, kind 139 places 90, kind 140 places 12, and kind 141
        // places 16.
        const int count = kind == 139 ? 90 : kind == 138 ? 9 : kind == 140 ? 12 : 16;
        static const std::string_view words[] = {"RACE", "TURBO", "JDM", "GT", "NOS", "SPEED", "V8", "HKS", "RS", "EVO", "DRIFT", "PRO"};
        static const Color bgs[] = {kRedL, kBlueL, kYellowL, kWhiteL, kBlackL, kGreenL, kPinkL, kOrangeL};
        for (int i = 0; i < count; ++i) {
            // Kind 139 spreads over nearly the whole side; the others stay within columns 30..179
            // and rows kBelt - 4 .. kBelt + 17.
            const int x = kind == 139 ? int(rand01(i, 1, s) * 210) : 30 + int(rand01(i, 1, s) * 150);
            const int y = kind == 139 ? kTop - 4 + int(rand01(i, 2, s) * 56) : kBelt - 4 + int(rand01(i, 2, s) * 22);
            // Background and word come from two hashes of the index with different keys (3 and 4),
            // taken modulo the 8 colours and the 12 words.
            const Color bg = bgs[hash3(std::uint32_t(i), 3u, s) % 8];
            // Ink is chosen from the authored channel sum: yellow, 246 + 206 + 26 = 478, passes
            // 400 and gets black ink; red, 278, gets white.
            const Color ink = (bg.r + bg.g + bg.b > 400) ? kBlackL : kWhiteL;
            // Kind 141 draws blank strips with a one-row line inset 2 pixels instead of words.
            if (kind == 141) {
                const int w = 14 + int(rand01(i, 3, s) * 10);
                paintRect(img, x, y, w, 5, bg);
                paintRect(img, x + 2, y + 2, w - 4, 1, ink);
            } else {
                decal(img, x, y, words[hash3(std::uint32_t(i), 4u, s) % 12], bg, ink);
            }
        }
        return true;
    }
    // Radius 11 selects scale-3 digits.
    case 142: roundel(img, kDoorX, kBelt + 12, 11, "7", kWhiteL, kBlackL); return true;
    case 143:
        // A black disc 2 pixels larger gives the roundel a border.
        paintCircle(img, kDoorX, kBelt + 12, 12, kBlackL);
        roundel(img, kDoorX, kBelt + 12, 10, "88", kWhiteL, kRedL);
        return true;
    case 144:  // Barn find: dust over rust
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Rust where the noise exceeds 0.6; elsewhere dust falls below a threshold that
                // drops from 0.56 at row 0 to about 0.35 at the bottom, so dust is heavier up top.
                // Rust is tested first and wins.
                const double n = fbm(x, y, 10, s);
                if (n > 0.6) paint(img, x, y, rgbL(0x8A4A22));
                else if (n < 0.35 + (kH - y) * 0.003) paint(img, x, y, rgbL(0xB8A88A), 150);
            }
        return true;
    case 145:  // Patina: faded, chalky patches
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double n = fbm(x, y, 20, s);
                // Alpha (n - 0.55) * 900 rises from 0 at 0.55 to full at about 0.83; higher values
                // are clamped in paint.
                if (n > 0.55) paint(img, x, y, rgbL(0xC8C0B0), int((n - 0.55) * 900));
                // Low noise gives darker patches; this test and the one above can never both pass.
                if (n < 0.25) paint(img, x, y, rgbL(0x7A4A2A), 200);
            }
        return true;
    case 146:
        for (int i = 0; i < 7; ++i) {
            // Seven grey four-sided patches around the belt line.
            const double cx = 20 + rand01(i, 1, s) * 180, cy = kBelt + rand01(i, 2, s) * 20;
            paintPolygon(img, {{cx - 12, cy - 6}, {cx + 10, cy - 8}, {cx + 14, cy + 6}, {cx - 8, cy + 9}}, rgbL(0x8E9296));
        }
        return true;
    case 147:  // Scratches: bright key lines with a dark primer edge
        for (int i = 0; i < 40; ++i) {
            const double x = rand01(i, 1, s) * kW, y = kTop + rand01(i, 2, s) * 50;
            const double x1 = x + 6 + rand01(i, 3, s) * 16, y1 = y + (rand01(i, 4, s) - 0.5) * 4;
            // The dark line, one row lower, goes first and the bright line over it, leaving the
            // dark edge showing below.
            paintLine(img, x, y + 1, x1, y1 + 1, 1, rgbL(0x3A3D42));
            paintLine(img, x, y, x1, y1, 1, rgbL(0xE8E8E8));
        }
        return true;
    case 148:  // Mud splash on the lower body behind each wheel
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // lower is 0 at row 43 (kSill - 18), 1 at row 61 and 1.44 at the bottom row; rows
                // above 43 are skipped.
                const double lower = (y - (kSill - 18)) / 18.0;
                if (lower <= 0) continue;
                const double n = fbm(x, y, 7, s);
                // Mud covers pixels whose noise is below 0.9 * lower, with the darker shade below
                // 0.5 * lower, so the cover thickens downward.
                if (n < lower * 0.9) paint(img, x, y, n < lower * 0.5 ? rgbL(0x4A3420) : rgbL(0x6E5434));
            }
        return true;
    case 149:  // Dust: thicker toward the sills
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (rand01(x, y, s) < (y - kBelt) / 60.0) paint(img, x, y, rgbL(0xC8B490), 180);
        return true;
    case 150:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (fbm(x, y, 6, s) < (y - kBelt + 6) / 34.0) paint(img, x, y, rgbL(0xF4F2EC), 220);
        return true;
    case 151:  // Woodie panels with frames
        // Grain fills columns 20..199 between kBelt and kSill - 3; the nested sines bend the grain
        // lines.
        for (int y = kBelt; y < kSill - 2; ++y)
            for (int x = 20; x < 200; ++x) {
                const double g = std::sin(y * 1.6 + 3 * std::sin(x * 0.05 + y * 0.2));
                paint(img, x, y, g > 0.4 ? rgbL(0x6A3A18) : rgbL(0x9A5A28));
            }
        // Frame rails run over the top of the panel and near its bottom; the alternate uses the
        // second shade.
        paintRect(img, 20, kBelt, 180, 2, alt(v, rgbL(0xE0C89A), rgbL(0xC8A870)));
        paintRect(img, 20, kSill - 4, 180, 2, alt(v, rgbL(0xE0C89A), rgbL(0xC8A870)));
        return true;
    case 152:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) paint(img, x, y, ((x + y) % 3 == 0) ? rgbL(0x5A7AB0) : rgbL(0x2A4A80));
        paintRect(img, 0, kBelt + 2, kW, 1, kOrangeL);
        return true;
    case 153:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // An 18-pixel tartan repeat: a 6-pixel band every third cell in each direction,
                // with crossings black and single bands half dark.
                const bool a = (x / 6) % 3 == 0, b = (y / 6) % 3 == 0;
                Color c = alt(v, kRedL, rgbL(0x1A4A2A));
                if (a && b) c = kBlackL;
                else if (a || b) c = mix(c, kBlackL, 0.5);
                // A thin yellow thread runs at offset 2 through the middle third of each repeat,
                // in both directions, over everything else.
                if ((x % 6 == 2 && (y / 6) % 3 == 1) || (y % 6 == 2 && (x / 6) % 3 == 1)) c = kYellowL;
                paint(img, x, y, c);
            }
        return true;
    case 154:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // u and w are triangle waves with a 20-pixel period, so u + w < 1 marks a lattice
                // of diamonds.
                const double u = std::abs(std::fmod(x / 10.0, 2.0) - 1.0), w = std::abs(std::fmod(y / 10.0, 2.0) - 1.0);
                const bool diamond = u + w < 1.0;
                // Diagonal lines every 20 pixels in both directions; the +200 keeps x - y positive
                // before the modulo.
                const bool line = std::abs((x + y) % 20 - 10) == 0 || std::abs((x - y + 200) % 20 - 10) == 0;
                paint(img, x, y, line ? kWhiteL : diamond ? rgbL(0x2A3A8A) : rgbL(0x8A2A3A));
            }
        return true;
    case 155:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Noise bends a slow sine across x into veins: above 0.92 the darkest, 0.8 to 0.92
                // a mid tone, and the light base otherwise.
                const double n = std::sin(x * 0.05 + fbm(x, y, 16, s) * 9.0);
                paint(img, x, y, n > 0.92 ? rgbL(0x7A7E84) : n > 0.8 ? rgbL(0xB8BCC2) : rgbL(0xF2F2F0));
            }
        return true;
    case 156:
        paintRect(img, 0, 0, kW, kH, rgbL(0xEAE6DE));
        for (int i = 0; i < 260; ++i) {
            // 260 chips in five colours, picked by hash, over the light base.
            static const Color chips[] = {kRedL, kBlueL, kYellowL, kBlackL, kGreenL};
            paintCircle(img, rand01(i, 1, s) * kW, rand01(i, 2, s) * kH, 0.8 + rand01(i, 3, s) * 1.2, chips[hash3(std::uint32_t(i), 1u, s) % 5]);
        }
        return true;
    case 157: weave(img, rgbL(0x1C1D20), rgbL(0x2C2E33), alt(v, rgbL(0x4A4E56), rgbL(0x3A4A6A)), 0, 0, kW, kH); return true;
    case 158: weave(img, rgbL(0xB08A28), rgbL(0xD0A838), rgbL(0xF0D070), 0, 0, kW, kH); return true;
    case 159:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) paint(img, x, y, rand01(0, y, s) > 0.5 ? rgbL(0xC8CCD2) : rgbL(0xAEB2B8));
        return true;
    case 160:
        for (int y = kTop; y < kSill; y += 6)
            for (int x = 0; x < kW; x += 6) {
                // Every 6 pixels over the body band, a light dot with a grey pixel diagonally
                // below and right; full-height seams follow every 30 columns.
                paint(img, x, y, kWhiteL);
                paint(img, x + 1, y + 1, kGreyL);
            }
        for (int x = 0; x < kW; x += 30) paintRect(img, x, 0, 1, kH, kGreyL);
        return true;
    case 161:
        camo(img, {rgbL(0x4A5A2A), rgbL(0x5E6E34), rgbL(0x3A4A22)}, 20, s, false);
        // Stencil text and star share one pale colour over a three-tone camo.
        paintTextCentred(img, kDoorX, kBelt + 6, v.alt ? "K-17" : "US-42", 2, rgbL(0xE8E4D0));
        starShape(img, kDoorX - 34, kBelt + 10, 6, rgbL(0xE8E4D0));
        return true;
    case 162:
        paintRect(img, 0, 0, kW, kH, rgbL(0xD4B888));
        paintRect(img, 0, kBelt + 8, kW, 4, rgbL(0x6A4A2A));
        paintTextCentred(img, kDoorX, kBelt + 16, "PATROL", 1, rgbL(0x4A3420));
        return true;
    case 163:  // Safari rally
        paintRect(img, 0, 0, kW, kH, kWhiteL);
        swoosh(img, alt(v, kRedL, kOrangeL), 4, 10, kBelt + 10);
        swoosh(img, alt(v, kGreenL, kBlueL), 4, 10, kBelt + 15);
        // Radius 8 gives scale-2 digits.
        roundel(img, kDoorX - 10, kBelt + 4, 8, v.alt ? "12" : "5", kWhiteL, kBlackL);
        return true;
    case 164:
        for (int y = kTop + 2; y < kSill; y += 10)
            for (int x = (y / 10 % 2) * 9; x < kW; x += 18) {
                // A 7 x 6 bitmap stamped every 18 columns on rows 10 apart from kTop + 2, with
                // rows of odd y / 10 shifted 9 columns.
                static const char* rows[] = {".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."};
                for (int j = 0; j < 6; ++j)
                    for (int i = 0; i < 7; ++i)
                        if (rows[j][i] == 'X') paint(img, x + i, y + j, kRedL);
            }
        return true;
    case 165:  // 8-bit: invaders
        for (int k = 0; k < 6; ++k) {
            // An 11 x 8 bitmap drawn at 2 x 2 pixels per cell; six copies 26 columns apart, every
            // other one 8 rows lower and in the other colour.
            static const char* rows[] = {"..X.....X..", "...X...X...", "..XXXXXXX..", ".XX.XXX.XX.", "XXXXXXXXXXX", "X.XXXXXXX.X", "X.X.....X.X", "...XX.XX..."};
            const int x0 = 40 + k * 26, y0 = kBelt + (k % 2) * 8;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 11; ++i)
                    if (rows[j][i] == 'X') paintRect(img, x0 + i * 2, y0 + j * 2, 2, 2, k % 2 ? kGreenL : kCyanL);
        }
        return true;
    case 166:  // Retro wave: sun and stripes
        paintCircle(img, 60, kBelt + 8, 18, kOrangeL);
        // Five dark bars across the lower half of the sun, every 4 rows, growing 1, 1, 2, 2, 3
        // rows thick.
        for (int i = 0; i < 5; ++i) paintRect(img, 40, kBelt + 10 + i * 4, 40, 1 + i / 2, rgbL(0x2A1040));
        // The swooshes run only from column 80 to the front.
        swoosh(img, kPinkL, 3, 8, kBelt + 14, 80, kW);
        swoosh(img, kCyanL, 3, 8, kBelt + 19, 80, kW);
        return true;
    case 167:  // Synthwave grid
        paintRect(img, 0, kBelt + 4, kW, kH, rgbL(0x1A0830));
        // Horizontal lines every 4 rows below kBelt + 4, over the dark ground.
        for (int y = kBelt + 4; y < kH; y += 4) paintRect(img, 0, y, kW, 1, kPinkL);
        // Fifty lines whose tops are 4 apart and bottoms 12 apart, centred on the door, fan out
        // like a floor going back into the distance.
        for (int i = -20; i < 30; ++i) paintLine(img, kDoorX + i * 4, kBelt + 4, kDoorX + i * 12, kH, 1, kPinkL);
        return true;
    case 168: verticalGradient(img, rgbL(0xF08AD0), rgbL(0x5AD8F0)); return true;
    case 169:
    case 170: {  // Galaxy / nebula
        paintRect(img, 0, 0, kW, kH, rgbL(0x0A0A20));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double n = fbm(x, y, 22, s);
                // Alpha grows with the noise above 0.55 and reaches full at about 0.975; kind 169
                // is purple or blue depending on the alternate, kind 170 pink.
                if (n > 0.55) paint(img, x, y, kind == 169 ? alt(v, kPurpleL, kBlueL) : kPinkL, int((n - 0.55) * 600));
                // Kind 170 adds cyan where the noise is low, up to alpha 150 at n = 0.
                if (n < 0.3 && kind == 170) paint(img, x, y, kCyanL, int((0.3 - n) * 500));
            }
        // Ninety white star pixels over everything.
        for (int i = 0; i < 90; ++i) paint(img, int(rand01(i, 1, s) * kW), int(rand01(i, 2, s) * kH), kWhiteL);
        return true;
    }
    case 171:
        for (int x = 0; x < kW; ++x)
            for (int k = 0; k < 16; ++k) {
                // A sixteen-row ribbon following a sine; the alternate shifts its phase by 2.
                const double y = kTop + 10 + std::sin(x * 0.04 + (v.alt ? 2 : 0)) * 8 + k;
                // The colour drifts to purple and alpha drops by 12 per row, from 255 down to 75.
                paint(img, x, int(y), mix(kGreenL, kPurpleL, k / 16.0), 255 - k * 12);
            }
        return true;
    case 172:  // Lava: glowing cracks
        paintRect(img, 0, 0, kW, kH, rgbL(0x1A0E0A));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Cracks follow where the noise crosses 0.5: yellow within 0.03, orange within
                // 0.07, red within 0.1.
                const double n = std::abs(fbm(x, y, 14, s) - 0.5);
                if (n < 0.03) paint(img, x, y, kYellowL);
                else if (n < 0.07) paint(img, x, y, kOrangeL);
                else if (n < 0.1) paint(img, x, y, kRedL);
            }
        return true;
    case 173:  // Ice: frosted facets
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Sampling at x + 0.6 y slants the facets.
                const double n = fbm(x + y * 0.6, y, 10, s);
                paint(img, x, y, n > 0.6 ? kWhiteL : n > 0.45 ? rgbL(0xBCE6F6) : rgbL(0x8CC8E8), v.alt ? 230 : 200);
            }
        return true;
    case 174:
        for (int i = 0; i < 70; ++i) {
            // Seventy translucent droplets, each with a white highlight pixel above and behind its
            // centre.
            const double x = rand01(i, 1, s) * kW, y = rand01(i, 2, s) * kH, r = 1 + rand01(i, 3, s) * 2.5;
            paintCircle(img, x, y, r, rgbL(0xA8D8F0), 170);
            paint(img, int(x - r / 2), int(y - r / 2), kWhiteL);
        }
        return true;
    case 175:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Noise stretched along x, fading by 1 - x / 300 from full strength at the rear to
                // about 0.27 at the front.
                const double n = fbm(x * 0.7, y, 16, s) * (1.0 - x / 300.0);
                // Alpha grows from 0 at 0.45 and is full at about 0.81.
                if (n > 0.45) paint(img, x, y, kGreyL, int((n - 0.45) * 700));
            }
        return true;
    // Nine tongues at 1.5 reach give more and longer flames than cases 16 to 18.
    case 176: flames(img, kRedL, kOrangeL, kYellowL, s, 9, 1.5); return true;
    case 177:
    case 178:  // Storm / thunder: bolts across a dark band
        paintRect(img, 0, kBelt + 2, kW, 20, kind == 177 ? rgbL(0x2A2A44) : rgbL(0x1A1A2A));
        // Kind 177 draws four cyan bolts 45 columns apart from x = 40; kind 178 draws two yellow
        // ones starting 40 columns further forward.
        for (int i = 0; i < (kind == 177 ? 4 : 2); ++i) bolt(img, 40 + i * 45 + (kind == 178 ? 40 : 0), kBelt, 1.0, kind == 177 ? kCyanL : kYellowL);
        return true;
    case 179:
        paintRect(img, 0, 0, kW, kH, rgbL(0x1A1440));
        // The same blossom scatter as the sakura case, on a dark ground with white centres and a
        // moon disc.
        for (int i = 0; i < 26; ++i) flower(img, 40 + rand01(i, 1, s) * 170, kTop + 6 + rand01(i, 2, s) * 40, 3 + rand01(i, 3, s) * 2, 5, rgbL(0xF6B8D0), rgbL(0xF0F0F0));
        paintCircle(img, 40, kTop + 12, 6, rgbL(0xF8F4D8));
        return true;
    case 180:
        for (int i = 0; i < 16; ++i) {
            const double x = 30 + rand01(i, 1, s) * 170, y = kTop + 8 + rand01(i, 2, s) * 38, a = rand01(i, 3, s) * 6;
            const Color c = i % 3 == 0 ? kOrangeL : i % 3 == 1 ? kRedL : kYellowL;
            // Three leaves fanned 0.9 rad apart, the side ones 2 pixels shorter, with a darker
            // stem pointing back from where they meet.
            for (int k = -1; k <= 1; ++k) leaf(img, x, y, 9 - std::abs(k) * 2, a + k * 0.9, c);
            paintLine(img, x, y, x - std::cos(a) * 4, y - std::sin(a) * 4, 1, scale(c, 0.6));
        }
        return true;
    case 181:
        for (int i = 0; i < 10; ++i) {
            const int x = 30 + i * 18;
            // Ten 1-pixel stalks every 18 columns, with a darker node pixel every 10 rows.
            for (int y = kTop; y < kSill; ++y) paint(img, x, y, (y % 10 == 0) ? rgbL(0x2A5A1A) : kGreenL);
            leaf(img, x, kBelt + (i % 3) * 6, 10, -0.4, rgbL(0x3A8A2A));
        }
        return true;
    case 182:
        for (int f = 0; f < 4; ++f) {
            const double x0 = 40 + f * 42;
            paintLine(img, x0, kSill, x0 + 20, kBelt - 4, 1, rgbL(0x2A7A2A));
            // Eight pairs of leaflets up each frond, shrinking from 7 to 3.5; one leaflet of each
            // pair points up and back, the other slightly down and forward.
            for (int k = 0; k < 8; ++k) {
                const double t = k / 8.0;
                leaf(img, x0 + 20 * t, kSill - (kSill - kBelt + 4) * t, 7 - k * 0.5, -kPi / 2 - 0.9, rgbL(0x3A9A3A));
                leaf(img, x0 + 20 * t, kSill - (kSill - kBelt + 4) * t, 7 - k * 0.5, 0.2, rgbL(0x3A9A3A));
            }
        }
        return true;
    case 183:
        // The vine line is drawn first, then the leaves, red discs and dark rings on top of it.
        paintLine(img, 30, kBelt + 16, 200, kBelt + 12, 1.5, rgbL(0x2A6A2A));
        for (int i = 0; i < 8; ++i) {
            const double x = 40 + i * 22, y = kBelt + 8 + (i % 2) * 8;
            leaf(img, x + 5, y + 6, 9, 0.5, kGreenL);
            leaf(img, x - 5, y + 6, 8, 2.6, kGreenL);
            paintCircle(img, x, y, 7, kRedL);
            paintRing(img, x, y, 4, 5, rgbL(0x8A0A14));
            paintRing(img, x - 1, y - 1, 1.5, 2.5, rgbL(0x8A0A14));
        }
        return true;
    case 184:
        for (int i = 0; i < 6; ++i) {
            const double x = 40 + i * 28, y = kBelt + 6 + (i % 2) * 9;
            // Each stem runs from its flower to just below the sill; the flower is drawn last,
            // over the stem's top.
            paintLine(img, x, y, x + 2, kSill + 2, 2, rgbL(0x2A6A2A));
            leaf(img, x + 1, y + 12, 8, 0.4, kGreenL);
            flower(img, x, y, 10, 12, kYellowL, rgbL(0x5A3A1A));
        }
        return true;
    case 185:
        for (int i = 0; i < 12; ++i) {
            const double x = 30 + rand01(i, 1, s) * 170, y = kTop + 6 + rand01(i, 2, s) * 40;
            const Color c = i % 3 == 0 ? kBlueL : i % 3 == 1 ? kOrangeL : kPurpleL;
            // Four triangular wings meet at the centre, two upper and two lower, followed by white
            // spots and a black body.
            paintPolygon(img, {{x, y}, {x - 9, y - 8}, {x - 10, y + 1}}, c);
            paintPolygon(img, {{x, y}, {x + 9, y - 8}, {x + 10, y + 1}}, c);
            paintPolygon(img, {{x, y}, {x - 6, y + 7}, {x - 1, y + 1}}, c);
            paintPolygon(img, {{x, y}, {x + 6, y + 7}, {x + 1, y + 1}}, c);
            paintCircle(img, x - 5, y - 3, 1.5, kWhiteL);
            paintCircle(img, x + 5, y - 3, 1.5, kWhiteL);
            paintRect(img, int(x), int(y) - 4, 1, 10, kBlackL);
        }
        return true;
    case 186: {  // Dragonfly
        const double cx = kDoorX + (v.alt ? 30 : 0), cy = kBelt + 8;
        for (int k = 0; k < 2; ++k) {
            // Two wing pairs, one pointing up and one down, at two spreads.
            leaf(img, cx + 4, cy, 26, -kPi / 2 - 0.3 - k * 0.5, rgbL(0xA8D8F0));
            leaf(img, cx + 4, cy + 2, 22, kPi / 2 + 0.3 + k * 0.5, rgbL(0xA8D8F0));
        }
        paintRect(img, int(cx - 34), int(cy), 46, 3, alt(v, kBlueL, kGreenL));
        // Segment marks every 4 columns along the body.
        for (int x = int(cx - 34); x < int(cx + 8); x += 4) paint(img, x, int(cy) + 1, kBlackL);
        paintCircle(img, cx + 14, cy + 1, 3.5, alt(v, kBlueL, kGreenL));
        return true;
    }
    default: return false;
    }
}

} // namespace

// Draws livery kind onto the canvas and returns false for kinds outside 2..186 or ones drawKind
// does not handle. The starting seed depends only on the kind, so each kind has its own fixed
// seed.
bool drawLivery(Image& canvas, int kind, int contentSource) {
    if (kind < 2 || kind > 186) return false;
    Variant v{0x51EDu + std::uint32_t(kind) * 7919u, false};
    // The KELDORAVINE copy redraws the kinds it renamed (own designs or
    // "variante Keldoravine"); kinds it carries under the same name are equal.
    if (contentSource == 2) {
        // Looks the kind up in both id ranges, 601000 + kind and 101000 + kind.
        const CosmeticItem* own = itemById(601000 + kind);
        const CosmeticItem* main = itemById(101000 + kind);
        // Redraws when the source-2 item exists and the other item is missing or has a different
        // name; a matching name keeps the standard drawing.
        if (own && (!main || own->name != main->name)) {
            v.alt = true;
            // The XOR gives the redraw its own seed, so its random placements differ from the
            // standard variant.
            v.seed ^= 0xC0FFEEu;
        }
    }
    return drawKind(canvas, kind, v);
}

} // namespace korvane::art
