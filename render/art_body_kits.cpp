// Body kit pieces and the masks of the stock bumpers they replace. Every
// piece starts from the stock bumper of its body (so it covers what the mask
// erased) and adds the kit's own shapes: lips, splitters, canards, flares,
// diffusers, skirts, mud flaps or the wheelie bar.
#include "render/art_body_internal.h"
#include "render/car_art.h"

#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane::art::body {

namespace {

// Kit kinds that have a front, rear or side piece; kitPieceExists looks these up. Kind 2 is in
// none of them, and kinds 4 and 8 have front and side pieces but no rear piece.
constexpr std::array<int, 11> kFrontKinds{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::array<int, 9> kRearKinds{1, 3, 5, 6, 7, 9, 10, 11, 12};
constexpr std::array<int, 7> kSideKinds{1, 3, 4, 6, 7, 8, 12};

template <std::size_t N>
bool listed(const std::array<int, N>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Distance from a point to the centre of the wheel at column wx; both wheels share the row
// def.wheelY.
float wheelDist(const Geometry& g, float xc, float yc, float wx) { return std::hypot(xc - wx, yc - g.def.wheelY); }

// Keeps every piece out of the wheels.
void clearWheels(const Geometry& g, Mask& m) {
    // A body with no wheel radius has nothing to clear. Otherwise a pixel is dropped when its
    // centre lies closer than archR - 0.6 to either wheel centre, so pieces stop just short of the
    // arch cut.
    if (g.def.wheelR <= 0) return;
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (m.at(x, y) && (wheelDist(g, x + 0.5f, y + 0.5f, g.def.rearX) < g.archR - 0.6f ||
                               wheelDist(g, x + 0.5f, y + 0.5f, g.def.frontX) < g.archR - 0.6f))
                m.set(x, y, false);
}

// Bottom-most set row of a column, or -1 for an empty column; callers check for -1 or for a
// positive row before using it.
int lowestRow(const Mask& m, int x) {
    for (int y = kCanvasH - 1; y >= 0; --y)
        if (m.at(x, y)) return y;
    return -1;
}

// Stock bumper shape inside a region.
Mask stockPart(const Geometry& g, bool front) {
    Mask m;
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            // Both regions are inclusive corners of the canvas: forward of maskFrontX or behind
            // maskRearX, and at or below the matching mask row. They are cut from the painted
            // body, so a kit piece covers the same pixels the stock mask erases.
            const bool in = front ? (x >= g.maskFrontX && y >= g.maskFrontY) : (x <= g.maskRearX && y >= g.maskRearY);
            if (in && g.solid.at(x, y)) m.set(x, y);
        }
    return m;
}

// Grows the lower edge of a part down by n rows between two columns.
void deepen(Mask& m, int x0, int x1, int n) {
    // Only columns that already hold pixels grow, so a piece never gains new columns here.
    // Example: lowest row 60 with n = 2 sets rows 61 and 62. Near the bottom, the clamp makes the
    // extra rows fall on the last row again.
    for (int x = x0; x <= x1; ++x) {
        const int b = lowestRow(m, x);
        if (b < 0) continue;
        for (int k = 1; k <= n; ++k) m.set(x, std::min(b + k, kCanvasH - 1));
    }
}

// Arc of a fender flare around one wheel, above the wheel centre line.
void flare(const Geometry& g, Mask& m, float wx, float width) {
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            const float d = wheelDist(g, x + 0.5f, y + 0.5f, wx);
            // Fills a ring from just inside the arch cut (archR - 0.5) out to archR + width. Only
            // rows whose centre is above wheelY + 4 are kept, so the flare hugs the top of the
            // wheel. Example: archR 14.5 and width 3.5 give a band 14 to 18 px from the wheel
            // centre.
            if (d >= g.archR - 0.5f && d < g.archR + width && y + 0.5f < g.def.wheelY + 4) m.set(x, y);
        }
}

// A canard: a swept plane off the bumper corner, thick at its root.
void canard(Mask& m, int xF, int y, int len) {
    for (int i = 0; i < len; ++i) {
        const int x = std::min(xF + i, kCanvasW - 1);
        // Since i < len, (i * 2) / len is only 0 or 1, so the plane rises by one row about halfway
        // along. Example: len 5 gives a rise of 0 for i = 0..2 and 1 for i = 3..4. Every pixel
        // except the last two gets a second row below it, which makes the root thicker than the
        // tip.
        const int yy = y - (i * 2) / std::max(1, len);
        m.set(x, yy);
        if (i < len - 2) m.set(x, yy + 1);
    }
}

void frontShape(const Geometry& g, int kind, Mask& m) {
    const int x0 = g.maskFrontX;
    const int xF = g.xF;
    // The lowest row is measured near the bumper face before any case deepens the mask, so
    // splitter rows such as by + 2 sit a fixed distance below the stock bumper's bottom edge.
    const int by = lowestRow(m, xF - 6);
    switch (kind) {
    case 1:  // Street: a fuller bumper with a small lip
        deepen(m, x0 + 4, xF - 2, 1);
        break;
    case 3:  // Rocketbunny: low bumper, splitter, canards, riveted overfender
    case 6:  // Pandem: the same idea, wider
        deepen(m, x0 + 3, xF - 1, kind == 6 ? 3 : 2);
        for (int x = x0 + 8; x <= xF + (kind == 6 ? 5 : 4); ++x) m.set(x, by + (kind == 6 ? 3 : 2));
        canard(m, xF - 1, g.maskFrontY + 4, kind == 6 ? 6 : 5);
        flare(g, m, g.def.frontX, kind == 6 ? 5.0f : 3.5f);
        break;
    case 4:  // Varis: deep aggressive lip and double canards
        deepen(m, x0 + 2, xF - 1, 3);
        for (int k : {3, 7}) canard(m, xF - 1, g.maskFrontY + k, k == 3 ? 5 : 6);
        break;
    case 5:  // Vertex: lip and a vented bonnet panel
        deepen(m, x0 + 4, xF - 1, 2);
        // The thickened band follows the top of the painted body in g.solid, not the kit mask. It
        // takes three rows centred on that top row. Columns whose top is row 0, or that have no
        // body at all, are skipped by the t > 0 test.
        for (int x = g.hoodX - 9; x <= g.hoodX - 1; ++x) {
            int t = -1;
            for (int y = 0; y < kCanvasH; ++y)
                if (g.solid.at(x, y)) {
                    t = y;
                    break;
                }
            if (t > 0) {
                m.set(x, t - 1);
                m.set(x, t);
                m.set(x, t + 1);
            }
        }
        break;
    case 7: {  // Silhouette: long wedge nose and a boxed front wing
        deepen(m, x0 + 2, xF - 1, 4);
        const int top = g.maskFrontY;
        // A wedge ahead of the bumper. Each column further forward starts one row lower, from
        // maskFrontY down to four rows below the stock bottom, which slopes the nose downward.
        for (int x = xF; x <= std::min(xF + 5, kCanvasW - 1); ++x)
            for (int y = top + (x - xF); y <= std::min(by + 4, kCanvasH - 1); ++y) m.set(x, y);
        flare(g, m, g.def.frontX, 3.0f);
        break;
    }
    case 8:  // Aero: smooth deeper lip
        deepen(m, x0 + 5, xF - 2, 2);
        break;
    case 9:  // Touring: flat splitter reaching forward, dive planes
        deepen(m, x0 + 3, xF - 1, 1);
        for (int x = x0 + 6; x <= std::min(xF + 5, kCanvasW - 1); ++x) m.set(x, by + 2);
        canard(m, xF - 1, g.maskFrontY + 2, 4);
        break;
    case 10: {  // Rally: raised bumper for ground clearance
        // Removes the two bottom rows of every non-empty column past x0 + 3, which lifts the
        // bumper's lower edge instead of deepening it.
        for (int x = 0; x < kCanvasW; ++x) {
            const int b = lowestRow(m, x);
            if (b > 0 && x > x0 + 3) {
                m.set(x, b, false);
                m.set(x, b - 1, false);
            }
        }
        break;
    }
    case 11: {  // Pro Mod: one-piece drag nose
        deepen(m, x0 + 2, xF - 1, 3);
        for (int x = xF; x <= std::min(xF + 3, kCanvasW - 1); ++x)
            for (int y = g.maskFrontY + 2 + (x - xF); y <= std::min(by + 3, kCanvasH - 1); ++y) m.set(x, y);
        break;
    }
    case 12:  // GT Widebody: big intake, splitter, wide front arches
        deepen(m, x0 + 2, xF - 1, 3);
        for (int x = x0 + 6; x <= std::min(xF + 4, kCanvasW - 1); ++x) m.set(x, by + 3);
        flare(g, m, g.def.frontX, 4.5f);
        break;
    default:
        break;
    }
}

// Mirrors frontShape at the tail, using the stock rear region. Kinds 10 and 11 keep the stock
// bumper shape here; their extras are drawn in drawKitPiece.
void rearShape(const Geometry& g, int kind, Mask& m) {
    const int xR = g.xR;
    const int x1 = g.maskRearX;
    switch (kind) {
    case 1:
        deepen(m, xR + 2, x1 - 4, 1);
        break;
    case 3:
    case 6:
        deepen(m, xR + 1, x1 - 2, kind == 6 ? 3 : 2);
        flare(g, m, g.def.rearX, kind == 6 ? 5.0f : 3.5f);
        break;
    case 5:
    case 9:
        deepen(m, xR + 1, x1 - 3, 2);
        break;
    case 7: {
        deepen(m, xR, x1 - 2, 3);
        const int top = g.maskRearY - 2;
        const int by = lowestRow(m, xR + 3);
        // The bottom is measured after deepening. The wedge behind the bumper starts half a row
        // lower for each column further back, so its upper edge slopes down toward the tail.
        for (int x = std::max(0, xR - 4); x < xR; ++x)
            for (int y = top + (xR - x) / 2; y <= by; ++y) m.set(x, y);
        flare(g, m, g.def.rearX, 3.0f);
        break;
    }
    case 10:
        break;
    case 11:
        break;
    case 12:
        deepen(m, xR + 1, x1 - 2, 3);
        flare(g, m, g.def.rearX, 4.5f);
        break;
    default:
        break;
    }
}

Mask sideShape(const Geometry& g, int kind) {
    Mask m;
    if (g.def.wheelR <= 0) return m;
    // The skirt runs between the two arches and starts one pixel inside each arch edge. The inArch
    // test below trims it back to the arch curve.
    const int x0 = int(g.def.rearX + g.archR) - 1;
    const int x1 = int(g.def.frontX - g.archR) + 1;
    const int s = int(g.sillY);
    int top = s - 3, bot = s + 1;
    switch (kind) {
    case 3: bot = s + 2; break;
    case 4: top = s - 4; bot = s + 2; break;
    case 6: bot = s + 3; break;
    case 7: top = s - 6; bot = s + 3; break;
    case 8: top = s - 2; bot = s + 2; break;
    case 12: top = s - 4; bot = s + 2; break;
    default: break;
    }
    // Only the bottom is clamped to the canvas; the top rows stay above the sill for the sill
    // values these rows produce.
    bot = std::min(bot, kCanvasH - 1);
    for (int x = x0; x <= x1; ++x)
        for (int y = top; y <= bot; ++y) {
            // Tapered ends for the smooth skirts.
            if (kind == 8 && (x - x0 < bot - y || x1 - x < bot - y)) continue;
            if (!inArch(g, x + 0.5f, y + 0.5f, 0.5f)) m.set(x, y);
        }
    return m;
}

// Wheelie bar from under the tail to its contact point, with a small wheel.
void drawWheelieBar(Image& img, const Geometry& g, int model, int contentSource) {
    // The contact point comes from the vehicle's wheelie bar geometry. Content source 1 selects
    // the second table and every other source selects the first. The small wheel's centre sits 3
    // rows above that point.
    const WheelieBarGeometry& bar = wheelieBarGeometry(contentSource == 1 ? 1 : 0, model);
    const float wx = float(bar.bar_x), wy = float(bar.bar_y) - 3.0f;
    const float sx = float(g.xR) + 8.0f, sy = g.sillY - 3.0f;
    // Draws two rails as 81 evenly spaced samples from under the tail to the wheel. The upper rail
    // starts 3 rows higher and ends 1 row higher than the lower one, so the two rails converge
    // toward the wheel. Only the lower rail gets a key(8) highlight row above it.
    for (int k = 0; k < 2; ++k) {
        const float oy = k == 0 ? 0.0f : -3.0f;
        const int steps = 80;
        for (int i = 0; i <= steps; ++i) {
            const float t = float(i) / steps;
            const int x = int(std::lround(sx + (wx + 1 - sx) * t));
            const int y = int(std::lround(sy + oy + (wy + (k == 0 ? 0.0f : -1.0f) - sy - oy) * t));
            img.setPixel(x, y, key(1));
            if (k == 0) img.setPixel(x, y - 1, key(8));
        }
    }
    // A 7x7 box around the wheel centre is filled as a disc of radius 3.5, with a key(0) hub
    // within 1.2 px of the centre.
    for (int y = int(wy) - 3; y <= int(wy) + 3; ++y)
        for (int x = int(wx) - 3; x <= int(wx) + 3; ++x) {
            const float d = std::hypot(x + 0.5f - (wx + 0.5f), y + 0.5f - (wy + 0.5f));
            if (d < 3.5f) img.setPixel(x, y, d < 1.2f ? key(0) : key(1));
        }
}

} // namespace

// Piece 0 is front, 1 is rear, 2 is side. A side piece also needs wheels, because sideShape spans
// the gap between them. Bodies without kits have no pieces at all.
bool kitPieceExists(const Geometry& g, int kitKind, int piece) {
    if (!g.def.kits) return false;
    switch (piece) {
    case 0: return listed(kFrontKinds, kitKind);
    case 1: return listed(kRearKinds, kitKind);
    case 2: return listed(kSideKinds, kitKind) && g.def.wheelR > 0;
    default: return false;
    }
}

// The same mask feeds the painted front piece and the bonnet anchors, so changing the shape here
// moves both.
Mask frontKitSolid(const Geometry& g, int kitKind) {
    Mask m;
    if (!kitPieceExists(g, kitKind, 0)) return m;
    m = stockPart(g, true);
    frontShape(g, kitKind, m);
    clearWheels(g, m);
    return m;
}

} // namespace korvane::art::body

namespace korvane::art {

using namespace body;

// Rebuilds the geometry on every call. It returns false and leaves the canvas untouched when the
// piece does not exist; otherwise it paints the piece's solid and then detail pixels on top of it.
bool drawKitPiece(Image& canvas, int model, int contentSource, int kitKind, int piece) {
    const Geometry g = buildGeometry(model, contentSource);
    if (!kitPieceExists(g, kitKind, piece)) return false;
    ensureCanvas(canvas);
    if (piece == 0) {
        const Mask m = frontKitSolid(g, kitKind);
        paintSolid(canvas, m, g);
        // Unlike frontShape, this measures the lowest row after the kit shape is applied, so the
        // black line below is placed relative to the finished piece.
        const int by = lowestRow(m, g.xF - 6);
        auto black = [&](int x, int y) {
            if (m.at(x, y)) canvas.setPixel(x, y, key(1));
        };
        // Openings and carbon parts.
        if (kitKind == 3 || kitKind == 4 || kitKind == 6 || kitKind == 12 || kitKind == 7) {
            // Opening block is six columns wide just behind the nose, starting three rows below
            // maskFrontY. It is five rows tall for kind 12 and three rows for the others, and is
            // clipped to the piece by black().
            const int h = kitKind == 12 ? 5 : 3;
            for (int y = g.maskFrontY + 3; y < g.maskFrontY + 3 + h; ++y)
                for (int x = g.xF - 7; x <= g.xF - 2; ++x) black(x, y);
        }
        // Row offset from the bottom: kind 3 gives 3 - 1 = 2, kind 9 gives 2, and kinds 6 and 12
        // give 3.
        if (kitKind == 3 || kitKind == 6 || kitKind == 9 || kitKind == 12)
            for (int x = 0; x < kCanvasW; ++x) black(x, by + (kitKind == 9 ? 2 : 3) - (kitKind == 3 ? 1 : 0));
        if (kitKind == 3 || kitKind == 6) {
            // Five rivets at evenly spaced angles from 0.15π to 0.85π around the top of the arch,
            // just outside the cut: 1.8 px out for kind 3 and 2.5 px out for kind 6. Points off
            // the piece are skipped.
            for (int i = 0; i < 5; ++i) {
                const float ang = 3.14159f * (0.15f + 0.7f * i / 4.0f);
                const float rr = g.archR + (kitKind == 6 ? 2.5f : 1.8f);
                const int x = int(g.def.frontX - std::cos(ang) * rr);
                const int y = int(g.def.wheelY - std::sin(ang) * rr);
                if (m.at(x, y)) canvas.setPixel(x, y, key(0));
            }
        }
        // Slot columns run every third pixel from 8 left to 8 right of the wheel centre. Each slot
        // is the part of the ring 1.2 to 3.6 px outside the arch that lies above wheelY - 7 and on
        // the piece.
        if (kitKind == 6 || kitKind == 12) {
            // Vented overfender: slots across the top of the arch.
            for (int x = int(g.def.frontX) - 8; x <= int(g.def.frontX) + 8; x += 3)
                for (int y = 0; y < int(g.def.wheelY) - 7; ++y) {
                    const float d = wheelDist(g, x + 0.5f, y + 0.5f, g.def.frontX);
                    if (d > g.archR + 1.2f && d < g.archR + 3.6f && m.at(x, y)) canvas.setPixel(x, y, key(1));
                }
        }
        if (kitKind == 5) {
            // Louvred vent in the bonnet panel.
            for (int x = g.hoodX - 8; x <= g.hoodX - 2; x += 2) {
                int t = -1;
                for (int y = 0; y < kCanvasH; ++y)
                    if (m.at(x, y)) {
                        t = y;
                        break;
                    }
                // The vent mark goes on the row just under the piece's top, in every other column,
                // and only where that row is still part of the piece.
                if (t >= 0 && m.at(x, t + 1)) canvas.setPixel(x, t + 1, key(2));
            }
        }
        if (kitKind == 10) {
            // Skid plate and a pair of spot lamps.
            for (int x = g.maskFrontX + 6; x <= g.xF; ++x) {
                // The skid plate is drawn one row under the piece's lowest row, so it lies outside
                // the mask. The spot lamps at the nose are also drawn without checking the mask.
                const int b = lowestRow(m, x);
                if (b > 0) canvas.setPixel(x, b + 1, kChromeMid);
            }
            for (int y = g.maskFrontY + 2; y <= g.maskFrontY + 4; ++y) {
                canvas.setPixel(g.xF, y, kLensAmber);
                canvas.setPixel(g.xF + 1, y, kChromeLight);
            }
        }
        return true;
    }
    if (piece == 1) {
        Mask m = stockPart(g, false);
        rearShape(g, kitKind, m);
        clearWheels(g, m);
        paintSolid(canvas, m, g);
        const int xR = g.xR;
        if (kitKind == 3 || kitKind == 5 || kitKind == 6 || kitKind == 7 || kitKind == 9 || kitKind == 12) {
            // Diffuser strakes.
            for (int x = xR + 2; x < g.maskRearX - 4; x += 3) {
                // Each strake is the piece's bottom three rows in every third column; rows outside
                // the mask are skipped.
                const int b = lowestRow(m, x);
                for (int y = b - 2; y <= b; ++y)
                    if (m.at(x, y)) canvas.setPixel(x, y, key(1));
            }
        }
        if (kitKind == 10) {
            // A two-column strip just behind the rear arch, running from two rows above the wheel
            // centre down to row 67.
            for (int y = int(g.def.wheelY) - 2; y <= 67; ++y) {
                const int x = int(g.def.rearX - g.archR) - 1;
                canvas.setPixel(x, y, key(1));
                canvas.setPixel(x + 1, y, key(2));
            }
        }
        if (kitKind == 11) drawWheelieBar(canvas, g, model, contentSource);
        if (kitKind == 6 || kitKind == 12) {
            // The rear overfender is vented like the front one.
            for (int x = int(g.def.rearX) - 8; x <= int(g.def.rearX) + 8; x += 3)
                for (int y = 0; y < int(g.def.wheelY) - 7; ++y) {
                    const float d = wheelDist(g, x + 0.5f, y + 0.5f, g.def.rearX);
                    if (d > g.archR + 1.2f && d < g.archR + 3.6f && m.at(x, y)) canvas.setPixel(x, y, key(1));
                }
        }
        if (kitKind == 3 || kitKind == 6) {
            for (int i = 0; i < 5; ++i) {
                const float ang = 3.14159f * (0.15f + 0.7f * i / 4.0f);
                const float rr = g.archR + (kitKind == 6 ? 2.5f : 1.8f);
                const int x = int(g.def.rearX - std::cos(ang) * rr);
                const int y = int(g.def.wheelY - std::sin(ang) * rr);
                if (m.at(x, y)) canvas.setPixel(x, y, key(0));
            }
        }
        return true;
    }
    Mask m = sideShape(g, kitKind);
    paintSolid(canvas, m, g);
    // These columns sit 3 px further inside each arch than the skirt's own span from sideShape, so
    // the marks stay clear of the arch ends.
    const int x0 = int(g.def.rearX + g.archR) + 2;
    const int x1 = int(g.def.frontX - g.archR) - 2;
    const int s = int(g.sillY);
    if (kitKind == 4) {
        for (int y = s - 3; y <= s + 1; ++y) canvas.setPixel(x0 + 3, y, key(1));
    }
    // Slots go in every other column across the eight columns that end two short of x1, on the
    // three rows ending at the sill. They are clipped to the skirt.
    if (kitKind == 12 || kitKind == 7) {
        for (int x = x1 - 10; x < x1 - 2; x += 2)
            for (int y = s - 2; y <= s; ++y)
                if (m.at(x, y)) canvas.setPixel(x, y, key(1));
    }
    if (kitKind == 3) {
        for (int x = x0 + 2; x < x1; x += 6)
            if (m.at(x, s)) canvas.setPixel(x, s, key(0));
    }
    return true;
}

// Returns false without drawing for a body without kits, or for any piece other than front or
// rear. Masked pixels are marked in opaque white.
bool drawKitMask(Image& canvas, int model, int contentSource, int piece) {
    const Geometry g = buildGeometry(model, contentSource);
    if (!g.def.kits || (piece != 0 && piece != 1)) return false;
    ensureCanvas(canvas);
    constexpr Color kMark{255, 255, 255, 255};
    if (piece == 0) {
        const Mask m = frontMaskOf(g);
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x)
                if (m.at(x, y)) canvas.setPixel(x, y, kMark);
        return true;
    }
    // The rear mask takes the stock rear region and grows it one column rearward and one row down.
    // A pixel is marked when it, its right neighbour or the pixel above it is body, so the erased
    // area also covers the bumper's edge.
    for (int y = g.maskRearY; y < kCanvasH; ++y)
        for (int x = 0; x <= g.maskRearX; ++x)
            if (g.solid.at(x, y) || g.solid.at(x + 1, y) || g.solid.at(x, y - 1)) canvas.setPixel(x, y, kMark);
    return true;
}

} // namespace korvane::art
