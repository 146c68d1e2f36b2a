// Pieces fitted to a body: rear wings (one drawing per wing kind, placed at
// each body's boot), the roll cage behind the windows, and the head- and
// taillight layers.
#include "render/art_body_internal.h"
#include "render/car_art.h"

#include <algorithm>
#include <cmath>

namespace korvane::art::body {

namespace {

// ---- Wings ----------------------------------------------------------------
// Each wing is drawn on its own small grid whose origin (0, 0) is the foot of
// the stands; x grows towards the front of the car, y downwards.
constexpr int kWingW = 44;
// The grid is 44 columns wide, but paintWing scans kWingH + 20 rows. Parts that reach below the
// origin are therefore still painted, such as the Chassis-Mount Wing legs at y = 14, which sit on
// grid row 40.
constexpr int kWingH = 30;
// With the origin at column 16, wing x values from -16 to 27 fit inside the grid. Every shape
// below stays within -15..20.
constexpr int kWingOX = 16;  // origin column in the grid
// With the origin at row 26, shapes can rise 26 rows above the stand feet. The tallest, the
// Bosozoku plate, tops out at y = -24.
constexpr int kWingOY = 26;  // origin row in the grid

// Holds one wing in origin-relative coordinates. Every write is shifted by kWingOX/kWingOY into
// grid space, so shapes can be written with negative offsets.
struct WingGrid {
    Mask panel;   // painted parts
    Mask stands;  // black parts
    // Both ranges are inclusive, so fill(m, 2, 2, -3, -1) sets one column three rows high. A range
    // with its start above its end sets nothing.
    void fill(Mask& m, int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) m.set(x + kWingOX, y + kWingOY);
    }
    void plane(int x0, int x1, int y0, int y1) { fill(panel, x0, x1, y0, y1); }
    void black(int x0, int x1, int y0, int y1) { fill(stands, x0, x1, y0, y1); }
    // Samples the segment n + 1 times, with n twice the longer axis extent plus one, so no cell is
    // skipped. For example, (2,-1) to (5,-13) gives n = 25 and 26 samples. A zero-length line
    // still has n = 1 and sets just its end point.
    void line(Mask& m, float x0, float y0, float x1, float y1) {
        const int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) * 2 + 1;
        for (int i = 0; i <= n; ++i) {
            const float t = float(i) / n;
            m.set(int(std::lround(x0 + (x1 - x0) * t)) + kWingOX, int(std::lround(y0 + (y1 - y0) * t)) + kWingOY);
        }
    }
};

// Builds the shape for wingKind 1..27, the same range drawWing accepts. Any other kind falls to
// default and returns an empty grid that paints nothing.
WingGrid wingShape(int kind) {
    WingGrid w;
    // A stand is a one-column black post from row top down to row -1, ending just above the origin
    // row.
    auto stand = [&](int x, int top) { w.black(x, x, top, -1); };
    switch (kind) {
    case 1:  // Lip Spoiler
        w.plane(-1, 7, -1, -1);
        w.plane(-2, 3, -2, -2);
        break;
    case 2:  // Ducktail
        // The column height grows with distance behind x = 10. At x = -4, (10 + 4) / 4 = 3 extra
        // rows give a span of -4..-1, while x = 10 gets only row -1.
        for (int x = -4; x <= 10; ++x) w.plane(x, x, -1 - std::max(0, (10 - x) / 4), -1);
        break;
    case 3:  // Duckbill
        w.plane(-6, 8, -2, -1);
        w.plane(-7, -4, -3, -3);
        break;
    case 4:  // Whale Tail
        // Same ramp keyed on x = 8. For x > 8 the quotient goes negative, for example (8 - 12) / 4
        // = -1, and std::max clamps it to 0, keeping a single row.
        for (int x = -6; x <= 12; ++x) w.plane(x, x, -1 - std::max(0, (8 - x) / 4), -1);
        // A black upright lip and its top bar at the rear of the tail.
        w.black(-7, -6, -6, -2);
        w.black(-6, 0, -6, -6);
        break;
    case 5:  // Bootlid Spoiler
        w.plane(-3, 11, -4, -3);
        stand(0, -2);
        stand(8, -2);
        break;
    case 6:  // Hatch Spoiler
        w.plane(-6, 6, -2, -1);
        w.plane(-7, -3, -3, -3);
        break;
    case 7:  // Roof Spoiler
        w.plane(-8, 2, -1, 0);
        break;
    case 8:  // GT Wing (Low)
        w.plane(-6, 16, -7, -5);
        w.black(-7, -6, -10, -3);
        w.black(16, 17, -10, -3);
        stand(0, -4);
        stand(10, -4);
        break;
    case 9:  // GT Wing (High)
        w.plane(-6, 16, -13, -11);
        w.black(-7, -6, -16, -9);
        w.black(16, 17, -16, -9);
        stand(0, -10);
        stand(10, -10);
        break;
    case 10:  // Swan Neck Wing
        w.plane(-6, 16, -11, -9);
        w.black(-7, -6, -14, -8);
        w.black(16, 17, -14, -8);
        w.line(w.stands, 2, -1, 5, -13);
        w.line(w.stands, 10, -1, 13, -13);
        w.black(4, 6, -13, -13);
        w.black(12, 14, -13, -13);
        break;
    case 11:  // Chassis-Mount Wing
        w.plane(-14, 8, -13, -11);
        w.black(-15, -14, -16, -9);
        w.black(8, 9, -16, -9);
        // These two legs run from under the plane down to y = 14, well past the origin. They use
        // grid rows that exist only because of the extra 20 rows paintWing scans.
        w.black(-10, -10, -10, 14);
        w.black(-4, -4, -10, 14);
        break;
    case 12:  // Time Attack Wing
        w.plane(-10, 18, -15, -12);
        w.plane(-8, 14, -17, -16);
        w.black(-12, -10, -20, -9);
        w.black(18, 20, -20, -9);
        stand(0, -11);
        stand(1, -11);
        stand(11, -11);
        stand(12, -11);
        break;
    case 13:  // Twin Plane Wing
        w.plane(-6, 16, -12, -11);
        w.plane(-4, 14, -8, -7);
        w.black(-7, -6, -14, -6);
        w.black(16, 17, -14, -6);
        stand(0, -6);
        stand(10, -6);
        break;
    case 14:  // Drag Wing
        w.plane(-6, 14, -16, -13);
        w.black(-8, -6, -22, -11);
        w.black(14, 16, -22, -11);
        stand(-1, -12);
        stand(10, -12);
        break;
    case 15:  // Wickerbill Spoiler
        w.plane(-3, 9, -2, -1);
        w.black(-4, -4, -4, -1);
        break;
    case 16:  // Rally Wing
        w.plane(-6, 14, -6, -4);
        w.black(-7, -6, -9, -2);
        w.black(14, 15, -9, -2);
        stand(1, -3);
        stand(9, -3);
        break;
    case 17:  // Carbon Blade
        w.black(-6, 16, -8, -8);
        // The painted strip is written straight into panel one row above the black blade. That
        // gives the same effect as plane().
        w.fill(w.panel, -5, 15, -9, -9);
        stand(0, -7);
        stand(10, -7);
        break;
    case 18:  // Pedestal Wing
        w.plane(-4, 14, -6, -5);
        stand(-1, -4);
        stand(5, -4);
        stand(11, -4);
        break;
    case 19:  // Hoop Spoiler
        w.plane(-2, 14, -7, -6);
        w.plane(-2, -1, -5, -1);
        w.plane(13, 14, -5, -1);
        break;
    case 20:  // Tea Tray
        w.plane(-8, 10, -4, -2);
        w.black(-9, -8, -5, -2);
        w.black(-8, 4, -5, -5);
        break;
    case 21:  // Muscle Spoiler
        w.plane(-4, 10, -3, -2);
        w.plane(-4, -3, -4, -4);
        w.plane(9, 10, -4, -4);
        break;
    case 22:  // Daytona Wing
        w.plane(-6, 12, -20, -18);
        w.plane(-5, -3, -17, -1);
        w.plane(9, 11, -17, -1);
        break;
    case 23:  // Bosozoku Wing
        // Nineteen 3x2 steps climb rearward one column and one row at a time. At i = 0 a step
        // covers x 10..12 and y -4..-3, and at i = 18 it covers x -8..-6 and y -22..-21. The plate
        // below then caps the top.
        for (int i = 0; i <= 18; ++i) w.plane(10 - i, 12 - i, -4 - i, -3 - i);
        w.plane(-10, -4, -24, -22);
        stand(8, -5);
        w.line(w.stands, 2, -1, 0, -12);
        break;
    case 24:  // Active Aero Wing
        w.plane(-4, 14, -6, -5);
        w.line(w.stands, 1, -1, 3, -4);
        w.line(w.stands, 9, -1, 7, -4);
        break;
    case 25:  // Endurance Wing
        w.plane(-10, 18, -12, -10);
        w.black(-12, -10, -18, -7);
        w.black(18, 20, -18, -7);
        w.line(w.stands, 2, -1, 4, -13);
        w.line(w.stands, 12, -1, 14, -13);
        break;
    case 26:  // Dual Element Wing
        w.plane(-6, 16, -10, -9);
        w.plane(-8, 4, -13, -12);
        w.black(-9, -8, -15, -7);
        w.black(16, 17, -12, -7);
        stand(0, -8);
        stand(10, -8);
        break;
    case 27:  // Gurney Flap Spoiler
        w.plane(-3, 11, -3, -2);
        w.black(-4, -4, -5, -2);
        w.black(-4, 2, -1, -1);
        break;
    default:
        break;
    }
    return w;
}

// Places grid cell (x, y) at image (x - kWingOX + ox, y - kWingOY + oy), so the wing origin lands
// on (ox, oy). A stand cell wins over a panel cell at the same spot.
void paintWing(Image& img, const WingGrid& w, int ox, int oy) {
    for (int y = 0; y < kWingH + 20; ++y)
        for (int x = 0; x < kWingW; ++x) {
            const int cx = x - kWingOX + ox, cy = y - kWingOY + oy;
            if (w.stands.at(x, y)) {
                img.setPixel(cx, cy, key(1));
                continue;
            }
            if (!w.panel.at(x, y)) continue;
            // A panel cell missing any of its four neighbours counts as outline.
            const bool edge = !w.panel.at(x - 1, y) || !w.panel.at(x + 1, y) || !w.panel.at(x, y - 1) ||
                              !w.panel.at(x, y + 1);
            // Interior cells are shaded by their depth. A cell two rows below the top gets 10 and
            // three rows below gets 8; otherwise a cell with a gap two rows below gets 5, and the
            // rest get 7. In a 3-row plane, the top and bottom rows are outline, and the middle
            // row's interior is 10.
            int shade = 7;
            if (edge) shade = 1;
            else if (!w.panel.at(x, y - 2)) shade = 10;
            else if (!w.panel.at(x, y - 3)) shade = 8;
            else if (!w.panel.at(x, y + 2)) shade = 5;
            img.setPixel(cx, cy, key(shade));
        }
}

// ---- Lights -----------------------------------------------------------------
constexpr Color kLampOff{196, 204, 214, 255};
constexpr Color kLampOffDark{128, 138, 152, 255};
constexpr Color kLampOffShine{244, 247, 252, 255};
constexpr Color kLampOn{255, 249, 226, 255};
constexpr Color kLampCore{255, 255, 255, 255};
constexpr Color kGlow{255, 238, 176, 110};
constexpr Color kRaceLamp{255, 232, 150, 255};
constexpr Color kLed{226, 238, 255, 255};
constexpr Color kTail{200, 24, 30, 255};
constexpr Color kTailDark{120, 10, 16, 255};
constexpr Color kTailShine{255, 112, 100, 255};
constexpr Color kReverse{232, 232, 228, 255};
constexpr Color kIndicator{240, 150, 40, 255};
constexpr Color kPod{30, 30, 34, 255};

// Returns the topmost set row in column x, or -1 when the column is empty. Callers test for -1
// before indexing from it.
int firstRow(const Mask& m, int x) {
    for (int y = 0; y < kCanvasH; ++y)
        if (m.at(x, y)) return y;
    return -1;
}

// Paints kGlow on each pixel outside the lamp mask that touches a lamp pixel in one of four
// directions, replacing whatever was drawn there.
void glowAround(Image& img, const Mask& lamp) {
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (!lamp.at(x, y) && (lamp.at(x - 1, y) || lamp.at(x + 1, y) || lamp.at(x, y - 1) || lamp.at(x, y + 1)))
                img.setPixel(x, y, kGlow);
}

// Draws a 3x3 lamp with a kLampCore centre and records all nine pixels in lamp, so glowAround
// rings the whole block.
void roundLamp(Image& img, Mask& lamp, int cx, int cy, Color c) {
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) {
            img.setPixel(x, y, (x == cx && y == cy) ? kLampCore : c);
            lamp.set(x, y);
        }
}

// Variant 1 is lit and the other accepted variants are unlit. Variants 2 and 4 draw fixed race and
// LED shapes. Otherwise the profile's own lamp mask is used unless the body has pop-ups, then the
// pop-up pods, then a generic shape chosen by g.def.head.
bool headlights(Image& img, const Geometry& g, int variant) {
    const bool on = variant == 1;
    Mask lamp;
    if (variant == 2) {
        // Twin round race lamps in the silhouette nose.
        const int y = g.maskFrontY - 3;
        roundLamp(img, lamp, g.xF - 2, y, kRaceLamp);
        // The second race lamp sits five columns behind the first and one row higher.
        roundLamp(img, lamp, g.xF - 7, y - 1, kRaceLamp);
        glowAround(img, lamp);
        return true;
    }
    if (variant == 4) {
        // Slim LED strip of the widebody nose.
        for (int x = g.xF - 14; x <= g.xF - 1; ++x) {
            // The strip follows the body's top edge two rows down, skipping empty columns. The
            // front five columns, xF-5..xF-1, gain a second core row below.
            const int t = firstRow(g.solid, x);
            if (t < 0) continue;
            img.setPixel(x, t + 2, kLed);
            lamp.set(x, t + 2);
            if (x > g.xF - 6) {
                img.setPixel(x, t + 3, kLampCore);
                lamp.set(x, t + 3);
            }
        }
        glowAround(img, lamp);
        return true;
    }
    // This branch is skipped for pop-up bodies even when a lamp mask exists, so their covers are
    // drawn instead.
    if (g.headLamp.bits.any() && (g.def.row.features & kPopups) == 0) {
        // The profile's own lamp shape: lens, a shine along its top edge.
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x) {
                if (!g.headLamp.at(x, y)) continue;
                const bool top = !g.headLamp.at(x, y - 1);
                const bool rim = !g.headLamp.at(x - 1, y) || !g.headLamp.at(x + 1, y) || !g.headLamp.at(x, y + 1);
                // When lit, the top row and the two columns nearest headX1 are core white. When
                // unlit, the top row is shine, the rim is dark, and the interior is dithered dark
                // on every third diagonal.
                Color c = on ? (top || x >= g.headX1 - 1 ? kLampCore : kLampOn)
                             : (top ? kLampOffShine : (rim ? kLampOffDark : ((x + y) % 3 == 0 ? kLampOffDark : kLampOff)));
                img.setPixel(x, y, c);
                lamp.set(x, y);
            }
        if (on) glowAround(img, lamp);
        return true;
    }
    // Pop-up bodies: closed covers show only the two-pixel side marker. Raised lamps are drawn as
    // pods sitting four rows above the body top.
    if ((g.def.row.features & kPopups) != 0) {
        if (!on) {
            // Closed covers: only the side marker shows.
            const int y = g.maskFrontY - 2;
            img.setPixel(g.xF - 2, y, kIndicator);
            img.setPixel(g.xF - 3, y, kIndicator);
            return true;
        }
        const int x0 = g.xF - 17, x1 = g.xF - 8;
        for (int x = x0; x <= x1; ++x) {
            const int t = firstRow(g.solid, x);
            // Each pod column has a dark top row, pod black below it, and lit lens pixels in the
            // front two columns x1-1..x1.
            for (int y = t - 4; y < t; ++y) img.setPixel(x, y, x >= x1 - 1 ? kLampOn : (y == t - 4 ? kLampOffDark : kPod));
        }
        // Only the column just ahead of the pods, x1 + 1, is marked and then glowed, so the halo
        // appears solely in front of the raised lamps.
        for (int y = firstRow(g.solid, x1) - 4; y < firstRow(g.solid, x1); ++y) lamp.set(x1 + 1, y);
        for (int y = 0; y < kCanvasH; ++y)
            if (lamp.at(x1 + 1, y)) img.setPixel(x1 + 1, y, kGlow);
        return true;
    }
    // hw counts columns inclusively, while hh is the plain row difference headY1 - headY0 with no
    // +1. Both are used below as the sizes for the Tall, Swept and LED-strip layouts.
    const int hw = g.headX1 - g.headX0 + 1;
    const int hh = g.headY1 - g.headY0;
    // One lamp pixel at column x, k rows under the body's top there.
    auto lit = [&](int x, int k, bool edge) {
        const int t = firstRow(g.solid, x);
        if (t < 0) return;
        const int y = t + k;
        if (!g.solid.at(x, y)) return;
        Color c;
        if (on) c = (k == 1 || x >= g.xF - 3) ? kLampCore : kLampOn;
        else c = k == 1 ? kLampOffShine : (edge ? kLampOffDark : ((x + k) % 3 == 0 ? kLampOffDark : kLampOff));
        img.setPixel(x, y, c);
        lamp.set(x, y);
    };
    switch (g.def.head) {
    case HeadLamp::Sealed:
        // A flat rectangle with a dark bezel under it.
        for (int x = g.xF - 8; x <= g.xF - 1; ++x) {
            // Eight columns by three rows, with the rearmost column drawn as the edge, and a
            // one-row pod bezel at row 4 where body remains.
            for (int k = 1; k <= 3; ++k) lit(x, k, x == g.xF - 8);
            const int t = firstRow(g.solid, x);
            if (t >= 0 && g.solid.at(x, t + 4)) img.setPixel(x, t + 4, kPod);
        }
        break;
    case HeadLamp::Twin:
        // Two lamps side by side, a pillar of body between them.
        for (int x = g.xF - 9; x <= g.xF - 1; ++x) {
            // Skipping xF-5 leaves lamps at xF-9..xF-6 and xF-4..xF-1. Each lamp's rearmost column
            // is its edge.
            if (x == g.xF - 5) continue;
            for (int k = 1; k <= 3; ++k) lit(x, k, x == g.xF - 9 || x == g.xF - 4);
        }
        break;
    case HeadLamp::Round:
        // Keeps the cells of the 5x5 square with dx² + dy² <= 5, which is 21 cells with the
        // corners cut. The 12 cells at distance squared 4 or 5 form the rim, and k spans rows
        // 1..5.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dx * dx + dy * dy <= 5) lit(g.xF - 4 + dx, 3 + dy, dx * dx + dy * dy >= 4);
        break;
    case HeadLamp::Tall:
        for (int x = g.xF - 4; x <= g.xF - 1; ++x)
            for (int k = 1; k <= hh + 2; ++k) lit(x, k, x == g.xF - 4);
        break;
    case HeadLamp::Slim:
        // A long, low lamp swept back along the wing.
        for (int x = g.headX0 - 2; x <= g.headX1; ++x) {
            const int i = x - (g.headX0 - 2);
            lit(x, 1, false);
            if (i > 3) lit(x, 2, false);
        }
        break;
    case HeadLamp::Swept:
        for (int x = g.headX0; x <= g.headX1; ++x) {
            const int i = x - g.headX0;
            // The row count ramps from 1 to hh across the first third of the width. For hw = 12
            // and hh = 4, rows go 1, 2, 3, 4 and stay at 4. The max(1, ...) guards keep the
            // divisor at 1 or more and the row count at 1 or more, even when hw < 3 or hh = 0.
            const int rows = std::max(1, std::min(hh, 1 + i * hh / std::max(1, hw / 3)));
            for (int k = 1; k <= rows; ++k) lit(x, k, false);
        }
        break;
    }
    // The strip sits at row t + hh + 1 and skips pixels already in the lamp mask or off the body.
    // It is added to the mask so a lit lamp's glow surrounds it.
    if (g.def.row.era >= Era::Noughties) {
        // LED running-light strip under the lamp.
        for (int x = g.headX0 + 3; x <= g.headX1 - 1; ++x) {
            const int t = firstRow(g.solid, x);
            const int y = t + hh + 1;
            if (t < 0 || !g.solid.at(x, y) || lamp.at(x, y)) continue;
            img.setPixel(x, y, on ? kLampCore : kLed);
            lamp.set(x, y);
        }
    }
    // Corner lamps go on the row just below headY1 in the front three columns, only where body is
    // present. They are not added to the mask, so they get no glow.
    if (g.def.row.era < Era::Nineties) {
        // Separate amber corner lamp below the headlamp.
        for (int x = g.xF - 3; x <= g.xF - 1; ++x) {
            const int y = g.headY1 + 1;
            if (g.solid.at(x, y)) img.setPixel(x, y, kIndicator);
        }
    }
    if (on) glowAround(img, lamp);
    return true;
}

// Variants 1 and 2 are fixed race layouts placed from xR and the mask or tail rows. Variant 0 uses
// the profile's lamp mask, then a shape chosen by g.def.tail. It falls back to the corner cluster
// when that shape drew nothing.
bool taillights(Image& img, const Geometry& g, int variant) {
    if (variant == 1) {
        Mask lamp;
        const int y = g.maskRearY - 2;
        // Two 3x3 lamps five columns apart, each with a single shine pixel at its centre.
        for (int cx : {g.xR - 2, g.xR + 3}) {
            for (int yy = y - 1; yy <= y + 1; ++yy)
                for (int x = cx - 1; x <= cx + 1; ++x) img.setPixel(x, yy, (x == cx && yy == y) ? kTailShine : kTail);
        }
        return true;
    }
    if (variant == 2) {
        const int y = g.tailY0 + 1;
        // An 18-column strip whose first three columns are shine, with a dark underline beneath
        // the first five columns.
        for (int x = g.xR - 1; x <= g.xR + 16; ++x) {
            img.setPixel(x, y, x < g.xR + 2 ? kTailShine : kTail);
            if (x < g.xR + 5) img.setPixel(x, y + 1, kTailDark);
        }
        return true;
    }
    if (g.tailLamp.bits.any()) {
        // The profile's own lamp shape.
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x) {
                if (!g.tailLamp.at(x, y)) continue;
                const bool top = !g.tailLamp.at(x, y - 1);
                // Only the right and lower neighbours are checked for the rim, so just those sides
                // darken while the top row gets shine.
                const bool rim = !g.tailLamp.at(x + 1, y) || !g.tailLamp.at(x, y + 1);
                img.setPixel(x, y, top ? kTailShine : (rim ? kTailDark : kTail));
            }
        return true;
    }
    // A lamp pixel: only on the body, and only where body lies under it.
    int drawn = 0;
    // Counts drawn pixels so the fallback below can tell whether the shape landed on any body.
    auto put = [&](int x, int y, Color c) {
        if (!g.solid.at(x, y) || !g.solid.at(x, y + 1)) return;
        img.setPixel(x, y, c);
        ++drawn;
    };
    // Gives the leftmost body column in row y. A row whose body starts beyond xR + 12 counts as
    // having no tail there and returns -1.
    auto edgeAt = [&](int y) {
        for (int x = 0; x < kCanvasW; ++x)
            if (g.solid.at(x, y)) return x <= g.xR + 12 ? x : -1;
        return -1;
    };
    switch (g.def.tail) {
    case TailLamp::Tall:
        // An upright strip down the tail.
        for (int y = g.tailY0 - 2; y <= g.tailY1 + 3; ++y) {
            const int xl = edgeAt(y);
            if (xl < 0) continue;
            for (int x = xl; x <= xl + 2; ++x)
                put(x, y, y == g.tailY0 - 2 ? kTailShine : (x == xl + 2 ? kTailDark : kTail));
        }
        break;
    case TailLamp::Band:
        for (int y = g.tailY0; y <= g.tailY0 + 1; ++y) {
            const int xl = edgeAt(y);
            if (xl < 0) continue;
            for (int x = xl; x <= xl + 13; ++x) put(x, y, y == g.tailY0 ? kTailShine : kTail);
        }
        break;
    case TailLamp::Round: {
        const int cy = g.tailY0 + 2;
        const int xl = edgeAt(cy);
        if (xl < 0) break;
        for (int cx : {xl + 2, xl + 8})
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 5)
                        put(cx + dx, cy + dy, dx * dx + dy * dy >= 4 ? kTailDark : (dy < 0 && dx < 0 ? kTailShine : kTail));
        break;
    }
    case TailLamp::Slim:
        for (int y = g.tailY0; y <= g.tailY0 + 1; ++y) {
            const int xl = edgeAt(y);
            if (xl < 0) continue;
            // The top row runs ten columns, xl..xl+9, and the second row runs seven columns,
            // xl..xl+6, tapering the lamp.
            for (int x = xl; x <= xl + 9 - (y - g.tailY0) * 3; ++x) put(x, y, y == g.tailY0 ? kTailShine : kTail);
        }
        break;
    // Block draws nothing, so drawn stays 0 and the corner cluster below is always used for it.
    case TailLamp::Block: break;
    }
    // A shape that found no body to sit on falls back to the corner cluster.
    if (drawn > 0) return true;
    // The cluster spans w + 1 columns from each row's body edge, across rows tailY0..tailY1.
    const int w = g.tailX1 - g.tailX0;
    for (int y = g.tailY0; y <= g.tailY1; ++y) {
        int xl = -1;
        for (int x = 0; x < kCanvasW; ++x)
            if (g.solid.at(x, y)) {
                xl = x;
                break;
            }
        if (xl < 0 || xl > g.xR + 12) continue;
        for (int x = xl; x <= xl + w; ++x) {
            if (!g.solid.at(x, y) || !g.solid.at(x, y + 1)) continue;
            Color c = kTail;
            if (y == g.tailY0) c = kTailShine;
            else if (x == xl + w || y == g.tailY1) c = kTailDark;
            // The reverse lamp takes the two columns after the edge on the next-to-last row,
            // overriding the dark right column if w is small.
            if (y == g.tailY1 - 1 && x > xl && x <= xl + 2) c = kReverse;
            // Pre-Nineties bodies turn the bottom row, past the first two columns, amber instead
            // of dark.
            if (g.def.row.era < Era::Nineties && y == g.tailY1 && x > xl + 1) c = kIndicator;
            img.setPixel(x, y, c);
        }
    }
    return true;
}

// ---- Roll cage -------------------------------------------------------------
constexpr Color kTube{158, 164, 172, 255};
constexpr Color kTubeLight{214, 218, 224, 255};
constexpr Color kTubeDark{94, 98, 108, 255};

// Uses the same sampling as WingGrid::line. Each core pixel gets a light pixel to its left and a
// dark one down-right. A later sample's core overwrites those, and the checks stop shading from
// landing on tube already drawn.
void tube(Image& img, float x0, float y0, float x1, float y1) {
    const int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) * 2 + 1;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n;
        const int x = int(std::lround(x0 + (x1 - x0) * t));
        const int y = int(std::lround(y0 + (y1 - y0) * t));
        img.setPixel(x, y, kTube);
        if (img.pixel(x - 1, y) != kTube) img.setPixel(x - 1, y, kTubeLight);
        if (img.pixel(x + 1, y + 1) != kTube && img.pixel(x + 1, y + 1) != kTubeLight) img.setPixel(x + 1, y + 1, kTubeDark);
    }
}

} // namespace

} // namespace korvane::art::body

namespace korvane::art {

using namespace body;

// The kind is range-checked before any geometry is built. False means either an unknown kind or a
// body that takes no wing; on false the canvas is left untouched.
bool drawWing(Image& canvas, int model, int contentSource, int wingKind) {
    if (wingKind < 1 || wingKind > 27) return false;
    const Geometry g = buildGeometry(model, contentSource);
    if (!g.def.wings) return false;
    ensureCanvas(canvas);
    int oy = g.wingY;
    // Kinds 6 and 7 ignore wingX/wingY. They are placed one column past xRoofR, on the body top in
    // that column, clamped to row 1 or lower, which also covers an empty column's -1. The hatch
    // spoiler sits one row lower than the roof spoiler.
    if (wingKind == 6 || wingKind == 7) {
        // Hatch and roof spoilers sit on the roof's rear edge.
        const int x = int(g.xRoofR) + 1;
        paintWing(canvas, wingShape(wingKind), x, std::max(1, firstRow(g.solid, x)) + (wingKind == 7 ? 0 : 1));
        return true;
    }
    paintWing(canvas, wingShape(wingKind), g.wingX, oy);
    return true;
}

// The tubes are drawn in order, and each later tube overwrites earlier ones where they cross.
bool drawRollCage(Image& canvas, int model, int contentSource) {
    const Geometry g = buildGeometry(model, contentSource);
    if (!g.def.cage) return false;
    ensureCanvas(canvas);
    // The top rail runs three rows below the roof line.
    const float top = g.roofY + 3.0f;
    const float belt = g.beltY;
    // Open bodies get a hoop four columns behind xRoofR reaching up to roofY + 2, a six-column bar
    // off its top, a stay down to belt + 2, and a bar from near the cowl to the front roof point.
    if (g.open) {
        const float hx = g.xRoofR + 4;
        tube(canvas, hx, belt + 6, hx, g.roofY + 2);
        tube(canvas, hx + 6, g.roofY + 2, hx, g.roofY + 2);
        tube(canvas, hx, g.roofY + 2, hx - 8, belt + 2);
        tube(canvas, g.xCowl - 4, belt + 6, g.xRoofF + 3, g.roofY + 4);
        return true;
    }
    const float mx = g.xB - 4;
    tube(canvas, mx, belt + 10, mx, top);                    // main hoop
    tube(canvas, g.xCowl - 5, belt + 8, g.xRoofF - 1, top);  // A-pillar bar
    tube(canvas, mx, top, g.xRoofF - 1, top);                // roof bar
    // The rear stay ends at whichever is further along, xRoofR + 5 or xDeckF + 2.
    tube(canvas, mx, top, std::max(g.xRoofR + 5, g.xDeckF + 2), belt + 4);  // rear stay
    tube(canvas, mx, belt + 2, g.xCowl - 6, belt + 3);       // door bar
    return true;
}

bool drawHeadlights(Image& canvas, int model, int contentSource, int variant) {
    // Accepted variants are 0, 1, 2 and 4. Geometry is rebuilt on every call, and the canvas is
    // prepared only after the body proves to take headlights.
    if (variant < 0 || variant > 4 || variant == 3) return false;
    const Geometry g = buildGeometry(model, contentSource);
    if (!g.def.headlights) return false;
    ensureCanvas(canvas);
    return headlights(canvas, g, variant);
}

bool drawTaillights(Image& canvas, int model, int contentSource, int variant) {
    // Accepted variants are 0, 1 and 2. As with headlights, the canvas is prepared only once the
    // body is known to take taillights.
    if (variant < 0 || variant > 2) return false;
    const Geometry g = buildGeometry(model, contentSource);
    if (!g.def.taillights) return false;
    ensureCanvas(canvas);
    return taillights(canvas, g, variant);
}

} // namespace korvane::art
