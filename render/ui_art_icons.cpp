// Picture art of the picker cards (part icons), the six group cards, the
// nitrous bottles of the HUD and the smoke, flame and spark sprites.
// Icons share one light: from the top left, a 1-texel dark outline, and a
// family colour that shifts with the index so neighbouring cards differ.
#include "render/ui_art.h"
#include "render/ui_art_icons_parts.h"
#include "render/ui_art_paint.h"

#include <array>
#include <cmath>
#include <string>

namespace korvane {
using namespace uiart;
namespace {

// Paints procedural pixel art into Image buffers: picker-card part icons, six group-card icons,
// nitrous bottles, and smoke, flame and spark sprites. The helpers in the anonymous namespace each
// paint one object with the paint primitives in back-to-front order, so later shapes cover earlier
// ones. The public entry points drawNitrousBottle, drawPartIcon and drawGroupIcon create or take a
// canvas, dispatch to those helpers, and call outline as their last drawing step, because outline
// needs the finished opaque shape. The effect sprites build alpha texel by texel with bayer
// dithering instead of stacking shapes.
constexpr Color kOutline{14, 16, 22, 255};
constexpr Color kSteelIcon{150, 154, 162, 255};

// Twelve well-separated hues for the per-index colour shifts.
Color hue(int i)
{
    static constexpr std::array<Color, 12> hues = {{{220, 50, 60, 255}, {40, 120, 230, 255}, {250, 190, 40, 255},
                                                    {60, 190, 110, 255}, {150, 70, 210, 255}, {240, 120, 40, 255},
                                                    {40, 200, 210, 255}, {230, 70, 170, 255}, {150, 160, 170, 255},
                                                    {92, 96, 110, 255}, {200, 200, 60, 255}, {120, 200, 255, 255}}};
    // The double modulo maps any int, including negatives, into 0..11: i = -1 gives -1 % 12 = -1,
    // then (-1 + 12) % 12 = 11.
    return hues[std::size_t(((i % 12) + 12) % 12)];
}

// Adds a 1-texel dark outline around everything opaque (pixel-art sticker).
void outline(Image& img)
{
    // Neighbours are read from this unchanged copy so outline texels written in this pass never
    // count as opaque; reading img directly would let the opaque outline spread right and down
    // across the whole image.
    Image src = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Only fully transparent texels can become outline; partly transparent ones are left
            // as they are.
            if (src.pixel(x, y).a > 0) continue;
            bool edge = false;
            for (int d = 0; d < 4 && !edge; ++d) {
                // d = 0..3 picks the right, left, lower and upper neighbour; diagonals are not
                // checked, so a texel touching a shape only at a corner stays transparent.
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                // Neighbours at alpha 128 or below do not trigger the outline, so faint dithered
                // texels get no dark rim.
                edge = src.pixel(nx, ny).a > 128;
            }
            if (edge) put(img, x, y, kOutline);
        }
}

// Cylinder shading left to right: dark edge, light, highlight, dark edge.
void cylinderV(Image& img, double x, double y, double w, double h, Color c)
{
    // One 1-texel column is drawn per whole unit of w; the fractional part of w is dropped.
    for (int i = 0; i < int(w); ++i) {
        const double t = (i + 0.5) / w;
        // t is the column centre as a fraction of the width. The sine peaks mid-width and (1 -
        // 0.4t) tilts the light toward the left: t near 0 or 1 gives about 0.55, and t = 0.5 gives
        // 0.55 + 0.75 * 0.8 = 1.15 as the factor passed to shade.
        const double l = 0.55 + 0.75 * std::sin(t * M_PI) * (1.0 - 0.4 * t);
        Color col = shade(c, l);
        // A narrow stripe left of centre is whitened for the highlight; with w = 36 only columns
        // 8, 9 and 10 have t inside 0.22..0.3.
        if (t > 0.22 && t < 0.3) col = mix(col, kWhite, 0.55);
        rect(img, int(x) + i, int(y), 1, int(h), col);
    }
}

// ---- Nitrous bottle ---------------------------------------------------------
void bottle(Image& img, double cx, double top, double bw, double bh, Color body, const std::string& label)
{
    // x is the left edge of the body; cx is the centre, top the top of the valve, and bw and bh
    // the width and full height.
    const double x = cx - bw / 2;
    // valve and hand wheel
    cylinderV(img, cx - bw * 0.12, top, bw * 0.24, bh * 0.1, rgba(200, 204, 212));
    // The hand wheel is kept at least 2 texels thick; with bh = 40, bh * 0.04 = 1.6 would
    // otherwise truncate to 1.
    rect(img, int(cx - bw * 0.32), int(top - bh * 0.03), int(bw * 0.64), int(std::max(2.0, bh * 0.04)), rgba(30, 30, 34));
    rect(img, int(cx + bw * 0.12), int(top + bh * 0.04), int(bw * 0.28), int(std::max(2.0, bh * 0.035)), rgba(190, 194, 200));
    // shoulder and body
    ellipse(img, cx, top + bh * 0.2, bw / 2, bh * 0.1, shade(body, 0.9));
    // The body starts at the shoulder ellipse's centre, so it covers the lower half of the ellipse
    // and leaves only the domed top showing.
    cylinderV(img, x, top + bh * 0.2, bw, bh * 0.76, body);
    ellipse(img, cx, top + bh * 0.96, bw / 2, bh * 0.04, shade(body, 0.6));
    // label band
    const double ly = top + bh * 0.45;
    rect(img, int(x), int(ly), int(bw), int(bh * 0.2), rgba(236, 236, 240));
    rect(img, int(x), int(ly), int(bw), 1, rgba(255, 255, 255));
    if (!label.empty()) {
        // The label uses scale 2 only when it fits inside the band with 6 texels to spare;
        // otherwise it falls back to scale 1.
        const int s = textWidth(label, 2) <= bw - 6 ? 2 : 1;
        const int tw = textWidth(label, s);
        // The text is centred horizontally and raised 5 texels per scale step from the band's
        // middle. Bodies whose channel sum exceeds 500 get dark text (shade 0.3), all others light
        // (0.8): the silver body sums to 606 and gets dark text, while the gold body sums to 442
        // and gets light text.
        text(img, int(cx - tw / 2.0), int(ly + bh * 0.1 - 5 * s), label, s, shade(body, body.r + body.g + body.b > 500 ? 0.3 : 0.8));
    }
    // shoulder highlight
    for (int k = 0; k < int(bh * 0.12); ++k) put(img, int(x + bw * 0.25), int(top + bh * 0.22 + k), withAlpha(kWhite, 200));
}

// ---- Part pictures ------------------------------------------------------------
void engineIcon(Image& img, double cx, double cy, double s, int index)
{
    // The cylinder count comes from a 17-entry table indexed by index % 17; index 6, used by the
    // group card, gives 8 cylinders.
    const int cyl = std::array<int, 17>{4, 4, 4, 6, 6, 6, 8, 8, 8, 10, 12, 4, 6, 8, 6, 8, 12}[std::size_t(index % 17)];
    const Color cover = hue(index);
    // The block widens with the cylinder count, from 0.70 s at 4 cylinders to 0.86 s at 12, while
    // its height stays at 0.5 s.
    const double w = s * (0.62 + 0.02 * cyl), h = s * 0.5;
    const double x = cx - w / 2, y = cy - h / 2;
    // exhaust headers sweeping down behind the block
    for (int k = 0; k < 3; ++k)
        line(img, x + w * (0.62 + 0.1 * k), y + h * 0.5, x + w + s * 0.06, y + h * (0.8 + 0.08 * k), rgba(150, 110, 84), 3);
    // block, shaded top to bottom, with its oil pan
    vgrad(img, int(x), int(y + h * 0.3), int(w), int(h * 0.6), rgba(150, 154, 162), rgba(96, 100, 108), 4);
    // A light strip on the block's top edge and the darker lower gradient follow the shared
    // top-left light.
    rect(img, int(x), int(y + h * 0.3), int(w), 2, rgba(190, 194, 202));
    rect(img, int(x + w * 0.08), int(y + h * 0.9), int(w * 0.84), int(h * 0.12), rgba(60, 62, 70));
    for (int b = 0; b < 4; ++b) rect(img, int(x + w * (0.15 + 0.2 * b)), int(y + h * 0.55), 3, 3, rgba(70, 72, 80));
    // valve cover with the cylinder bumps
    rect(img, int(x + w * 0.06), int(y), int(w * 0.88), int(h * 0.3), cover);
    // A light top edge and a dark bottom edge give the valve cover the same top-down shading as
    // the block.
    rect(img, int(x + w * 0.06), int(y), int(w * 0.88), 2, mix(cover, kWhite, 0.5));
    rect(img, int(x + w * 0.06), int(y + h * 0.3) - 2, int(w * 0.88), 2, shade(cover, 0.55));
    // Engines with more than 6 cylinders show one bump per pair, with a floor of 2: 4 gives 4, 6
    // gives 6, 8 gives 4, 10 gives 5 and 12 gives 6.
    const int bumps = std::max(2, cyl / (cyl > 6 ? 2 : 1));
    for (int b = 0; b < bumps; ++b) {
        // The bumps split 80% of the width evenly, and each is drawn 2 texels narrower than its
        // slot to leave a gap.
        const double bx = x + w * 0.1 + b * (w * 0.8 / bumps);
        rect(img, int(bx), int(y + h * 0.12), int(w * 0.8 / bumps) - 2, 2, shade(cover, 0.6));
    }
    // pulley and belt
    disc(img, x - s * 0.02, y + h * 0.62, s * 0.11, rgba(40, 40, 46));
    disc(img, x - s * 0.02, y + h * 0.62, s * 0.07, rgba(190, 194, 200));
    // intake runners on top
    for (int r = 0; r < std::min(cyl, 6); ++r)
        rect(img, int(x + w * 0.15 + r * w * 0.12), int(y - h * 0.18), int(w * 0.06), int(h * 0.2), rgba(160, 164, 172));
    rect(img, int(x + w * 0.1), int(y - h * 0.24), int(w * 0.8), int(h * 0.08), rgba(190, 194, 200));
}

// top is the upper end, len the length and r the coil's half-width. The rod, the lower damper body
// and the upper perch come first, so the coils cross over them.
void springIcon(Image& img, double cx, double top, double len, double r, Color spring)
{
    // damper body through the spring
    cylinderV(img, cx - r * 0.35, top, r * 0.7, len, rgba(170, 176, 186));
    cylinderV(img, cx - r * 0.5, top + len * 0.55, r, len * 0.45, rgba(60, 62, 70));
    rect(img, int(cx - r * 1.2), int(top + len * 0.1), int(r * 2.4), int(std::max(2.0, r * 0.25)), rgba(190, 194, 200));
    const int coils = 7;
    // The coils fill the band from 14% to 82% of len. Each coil is two strokes: a front one in the
    // spring colour and a darker back one that returns.
    const double y0 = top + len * 0.14, y1 = top + len * 0.82;
    for (int c = 0; c < coils; ++c) {
        const double a = y0 + (y1 - y0) * c / coils;
        const double b = a + (y1 - y0) / coils;
        // The coil stroke is never thinner than 2 texels; the group card's r = 9 gives int(2.88) =
        // 2.
        line(img, cx - r, a, cx + r, (a + b) / 2, spring, std::max(2, int(r * 0.32)));
        line(img, cx + r, (a + b) / 2, cx - r, b, shade(spring, 0.6), std::max(2, int(r * 0.32)));
    }
    // The lower perch is drawn after the coils so it covers their ends.
    rect(img, int(cx - r * 1.2), int(y1), int(r * 2.4), int(std::max(2.0, r * 0.25)), rgba(190, 194, 200));
    disc(img, cx, top + len, r * 0.4, rgba(120, 124, 132));
    ring(img, cx, top + len, r * 0.4, 2, rgba(40, 40, 46));
}

void turboIcon(Image& img, double cx, double cy, double s, Color housing)
{
    // compressor snail
    disc(img, cx, cy, s * 0.3, shade(housing, 0.9));
    // The housing disc is shifted up and left over a darker disc, leaving a shaded crescent on the
    // lower right.
    disc(img, cx - s * 0.02, cy - s * 0.02, s * 0.26, housing);
    ring(img, cx, cy, s * 0.3, 2, shade(housing, 0.55));
    disc(img, cx, cy, s * 0.13, rgba(30, 30, 36));
    // Eight blades 45 degrees apart, of radius 0.12 s, stay inside the 0.13 s dark hub.
    for (int b = 0; b < 8; ++b) {
        const double a = b * M_PI / 4;
        line(img, cx, cy, cx + std::cos(a) * s * 0.12, cy + std::sin(a) * s * 0.12, rgba(200, 204, 212));
    }
    disc(img, cx, cy, s * 0.03, rgba(230, 230, 236));
    // outlet pipe and the hot side
    rect(img, int(cx + s * 0.05), int(cy - s * 0.36), int(s * 0.22), int(s * 0.16), shade(housing, 0.85));
    rect(img, int(cx + s * 0.05), int(cy - s * 0.36), int(s * 0.22), 2, mix(housing, kWhite, 0.5));
    // The hot side is drawn after the compressor, so it overlaps its lower left edge.
    disc(img, cx - s * 0.3, cy + s * 0.1, s * 0.18, rgba(110, 84, 70));
    disc(img, cx - s * 0.3, cy + s * 0.1, s * 0.1, rgba(60, 44, 40));
    // sheen
    for (int k = 0; k < int(s * 0.12); ++k) put(img, int(cx - s * 0.16 + k), int(cy - s * 0.2 - k * 0.4), withAlpha(kWhite, 160));
}

void ecuIcon(Image& img, double cx, double cy, double s, Color label)
{
    const double w = s * 0.64, h = s * 0.44;
    const double x = cx - w / 2, y = cy - h / 2;
    rect(img, int(x), int(y), int(w), int(h), rgba(60, 66, 76));
    rect(img, int(x), int(y), int(w), 2, rgba(120, 128, 140));
    // The green board is inset 4 texels on every side, leaving the casing visible as a frame.
    rect(img, int(x + 4), int(y + 4), int(w - 8), int(h - 8), rgba(24, 90, 60));
    for (int k = 0; k < 6; ++k) {
        // Six traces are spaced over the board with 8-texel margins. Each runs right to 0.45 w,
        // then angles in to the chip's left edge at mid-height, where the chip drawn next covers
        // the meeting point.
        const double ly = y + 8 + k * (h - 16) / 6;
        line(img, x + 6, ly, x + w * 0.45, ly, rgba(200, 180, 90));
        line(img, x + w * 0.45, ly, x + w * 0.55, y + h / 2, rgba(200, 180, 90));
    }
    rect(img, int(x + w * 0.52), int(y + h * 0.3), int(w * 0.26), int(h * 0.4), rgba(20, 20, 24));
    for (int p = 0; p < 5; ++p) rect(img, int(x + w * 0.54 + p * w * 0.05), int(y + h * 0.26), 2, 3, rgba(200, 204, 212));
    // The connector starts at x + w, so it sticks out past the box's right side.
    rect(img, int(x + w), int(y + h * 0.25), int(s * 0.08), int(h * 0.5), rgba(30, 30, 34));
    // The label colour appears only as a small strip in the lower left corner.
    rect(img, int(x + 4), int(y + h - 10), int(w * 0.3), 5, label);
}

void intercoolerIcon(Image& img, double cx, double cy, double s, int index)
{
    // The core width varies with index % 8, from 0.5 s to 0.64 s; the end tanks sit just outside
    // it on both sides.
    const double w = s * (0.5 + 0.02 * (index % 8)), h = s * 0.4;
    const double x = cx - w / 2, y = cy - h / 2;
    rect(img, int(x - s * 0.06), int(y - 3), int(s * 0.06), int(h + 6), rgba(170, 176, 186));
    rect(img, int(x + w), int(y - 3), int(s * 0.06), int(h + 6), rgba(170, 176, 186));
    rect(img, int(x), int(y), int(w), int(h), rgba(60, 64, 72));
    // The fins are 1-texel light rows every 3 texels down the core.
    for (int f = int(y) + 2; f < int(y + h); f += 3) rect(img, int(x), f, int(w), 1, rgba(150, 156, 168));
    // Odd indices take the per-index hue for their pipes, even ones plain silver.
    const Color pipe = index % 2 ? hue(index) : rgba(200, 204, 212);
    rect(img, int(x - s * 0.16), int(y + 4), int(s * 0.12), int(s * 0.08), pipe);
    rect(img, int(x + w + s * 0.04), int(y + h - s * 0.12), int(s * 0.12), int(s * 0.08), pipe);
}

void pistonIcon(Image& img, double cx, double cy, double s, Color coat)
{
    const double w = s * 0.36, h = s * 0.3;
    // The crown sits entirely above cy and the rod hangs below it, so cy marks the crown's lower
    // edge.
    cylinderV(img, cx - w / 2, cy - h, w, h, coat);
    // Three ring grooves, 4 texels apart, start 4 texels below the crown top.
    for (int r = 0; r < 3; ++r) rect(img, int(cx - w / 2), int(cy - h + 4 + r * 4), int(w), 1, shade(coat, 0.45));
    rect(img, int(cx - w / 2), int(cy - h), int(w), 2, rgba(240, 240, 244));
    // connecting rod
    quad(img, cx - s * 0.05, cy, cx + s * 0.05, cy, cx + s * 0.08, cy + s * 0.28, cx - s * 0.08, cy + s * 0.28, rgba(170, 174, 182));
    disc(img, cx, cy + s * 0.32, s * 0.1, rgba(150, 154, 162));
    disc(img, cx, cy + s * 0.32, s * 0.05, rgba(40, 40, 46));
    // The pin disc is drawn after the crown and grooves so it stays on top.
    disc(img, cx, cy - h * 0.35, s * 0.04, rgba(120, 124, 132));
}

void wheelIcon(Image& img, double cx, double cy, double r)
{
    disc(img, cx, cy, r, rgba(28, 28, 32));
    ring(img, cx, cy, r * 0.96, 2, rgba(64, 64, 72));
    disc(img, cx, cy, r * 0.62, rgba(190, 196, 206));
    disc(img, cx, cy, r * 0.5, rgba(60, 64, 72));
    for (int k = 0; k < 5; ++k) {
        // Five spokes 72 degrees apart; the -pi/2 offset puts the first spoke straight up, since y
        // grows downward.
        const double a = k * 2 * M_PI / 5 - M_PI / 2;
        line(img, cx, cy, cx + std::cos(a) * r * 0.58, cy + std::sin(a) * r * 0.58, rgba(210, 216, 226), std::max(2, int(r * 0.16)));
    }
    disc(img, cx, cy, r * 0.14, rgba(230, 232, 238));
}

void exhaustGroupIcon(Image& img, double cx, double cy, double s)
{
    rect(img, int(cx - s * 0.4), int(cy - s * 0.06), int(s * 0.5), int(s * 0.12), rgba(170, 176, 186));
    cylinderV(img, cx + s * 0.08, cy - s * 0.16, s * 0.3, s * 0.32, rgba(210, 214, 222));
    disc(img, cx + s * 0.38, cy, s * 0.13, rgba(20, 20, 24));
    ring(img, cx + s * 0.38, cy, s * 0.15, 2, rgba(230, 232, 238));
}

void wrenchIcon(Image& img, double cx, double cy, double s)
{
    // The handle runs diagonally from lower left to upper right, and the open jaw sits at its
    // upper end.
    line(img, cx - s * 0.32, cy + s * 0.26, cx + s * 0.26, cy - s * 0.26, rgba(190, 196, 206), std::max(3, int(s * 0.1)));
    disc(img, cx + s * 0.3, cy - s * 0.3, s * 0.13, rgba(190, 196, 206));
    disc(img, cx + s * 0.33, cy - s * 0.33, s * 0.06, rgba(60, 64, 72));
    // gear behind
    for (int t = 0; t < 8; ++t) {
        const double a = t * M_PI / 4;
        // Eight tooth discs 45 degrees apart sit on the gear's circle; the wide ring drawn next
        // joins them into one gear.
        disc(img, cx - s * 0.1 + std::cos(a) * s * 0.26, cy - s * 0.04 + std::sin(a) * s * 0.26, s * 0.06, rgba(75, 230, 190));
    }
    ring(img, cx - s * 0.1, cy - s * 0.04, s * 0.26, s * 0.09, rgba(75, 230, 190));
}

// ---- The common table: one picture per kind of part ---------------------------
// Drawn on the 120 x 90 canvas; cx, cy its centre, s its height.

void fuelIcon(Image& img, double cx, double cy, double s)
{
    // A red jerrycan with its spout, and a drop of fuel.
    const double w = s * 0.62, h = s * 0.78;
    // The can is shifted left by 0.08 s to leave room on the right for the spout and the drop.
    const double x = cx - w / 2 - s * 0.08, y = cy - h / 2 + s * 0.04;
    vgrad(img, int(x), int(y), int(w), int(h), rgba(226, 46, 40), rgba(150, 24, 24), 6);
    // the X pressed into its side
    line(img, x + w * 0.18, y + h * 0.3, x + w * 0.82, y + h * 0.88, shade(rgba(226, 46, 40), 0.7), 3);
    line(img, x + w * 0.82, y + h * 0.3, x + w * 0.18, y + h * 0.88, shade(rgba(226, 46, 40), 0.7), 3);
    // the handle on top
    frame(img, int(x + w * 0.12), int(y - s * 0.12), int(w * 0.46), int(s * 0.13), rgba(180, 30, 30), 3);
    // the spout
    line(img, x + w * 0.86, y + s * 0.02, x + w + s * 0.14, y - s * 0.14, rgba(190, 196, 206), 4);
    disc(img, x + w + s * 0.15, y - s * 0.15, s * 0.035, rgba(60, 62, 70));
    // the drop
    disc(img, cx + s * 0.44, cy + s * 0.16, s * 0.08, rgba(250, 200, 40));
    // The triangle's tip rises above the disc and its base sits at cy + 0.13 s, inside the disc
    // whose top is at cy + 0.08 s, so together they make one drop shape.
    const double dx[3] = {cx + s * 0.37, cx + s * 0.51, cx + s * 0.44};
    const double dy[3] = {cy + s * 0.13, cy + s * 0.13, cy - s * 0.02};
    polygon(img, dx, dy, 3, rgba(250, 200, 40));
}

void batteryIcon(Image& img, double cx, double cy, double s)
{
    // A battery pack: the case, its two terminals and the charge bars.
    const double w = s * 1.0, h = s * 0.56;
    const double x = cx - w / 2, y = cy - h / 2 + s * 0.06;
    rect(img, int(x), int(y), int(w), int(h), rgba(40, 44, 52));
    rect(img, int(x), int(y), int(w), 2, rgba(110, 116, 128));
    // Four bars span from 0.08 w to 0.92 w; the first three are lit and the fourth is dark,
    // showing a partial charge.
    for (int k = 0; k < 4; ++k)
        rect(img, int(x + w * 0.08 + k * w * 0.22), int(y + h * 0.2), int(w * 0.18), int(h * 0.6),
             k < 3 ? rgba(70, 220, 120) : rgba(40, 80, 60));
    rect(img, int(x + w * 0.16), int(y - s * 0.1), int(s * 0.12), int(s * 0.1), rgba(200, 60, 50));
    rect(img, int(x + w * 0.72), int(y - s * 0.1), int(s * 0.12), int(s * 0.1), rgba(70, 72, 80));
    // The plus and minus signs at scale 2 sit above their terminals.
    text(img, int(x + w * 0.16), int(y - s * 0.24), "+", 2, rgba(230, 70, 60));
    text(img, int(x + w * 0.74), int(y - s * 0.24), "-", 2, rgba(220, 222, 228));
}

void inverterIcon(Image& img, double cx, double cy, double s)
{
    // The electric system: a controller box with its heat-sink fins and the
    // orange cables leaving it.
    const double w = s * 0.8, h = s * 0.52;
    const double x = cx - w / 2, y = cy - h / 2;
    rect(img, int(x), int(y), int(w), int(h), rgba(70, 74, 86));
    rect(img, int(x), int(y), int(w), 2, rgba(140, 146, 160));
    // Seven 3-texel fins, 0.12 w apart, stand on top of the box.
    for (int f = 0; f < 7; ++f) rect(img, int(x + w * 0.08 + f * w * 0.12), int(y - s * 0.12), 3, int(s * 0.12), kSteelIcon);
    rect(img, int(x + w * 0.2), int(y + h * 0.25), int(w * 0.6), int(h * 0.5), rgba(24, 28, 36));
    // These six points trace a lightning bolt on the dark panel.
    const double bx[6] = {cx - s * 0.02, cx + s * 0.08, cx + s * 0.01, cx + s * 0.06, cx - s * 0.07, cx - s * 0.01};
    const double by[6] = {cy - s * 0.14, cy - s * 0.14, cy - s * 0.02, cy - s * 0.02, cy + s * 0.16, cy + s * 0.0};
    polygon(img, bx, by, 6, rgba(250, 210, 40));
    // Two orange cables leave the right edge, one angling up and one down.
    for (int k = 0; k < 2; ++k)
        line(img, x + w, y + h * (0.35 + 0.3 * k), x + w + s * 0.2, y + h * (0.2 + 0.6 * k), rgba(240, 120, 30), 4);
}

void electricMotorIcon(Image& img, double cx, double cy, double s)
{
    // A motor seen from the side: a finned drum, its end bell and shaft.
    const double w = s * 0.74, h = s * 0.6;
    // The drum is shifted left by 0.06 s to make room for the end bell and shaft on the right.
    const double x = cx - w / 2 - s * 0.06, y = cy - h / 2;
    vgrad(img, int(x), int(y), int(w), int(h), rgba(96, 104, 120), rgba(52, 56, 66), 6);
    for (int f = 0; f < 6; ++f) rect(img, int(x), int(y + h * (0.12 + 0.14 * f)), int(w), 2, rgba(140, 148, 164));
    rect(img, int(x + w), int(y + h * 0.1), int(s * 0.1), int(h * 0.8), rgba(170, 176, 188));
    cylinderV(img, x + w + s * 0.1, cy - s * 0.06, s * 0.18, s * 0.12, rgba(210, 214, 222));
    rect(img, int(x + w + s * 0.1), int(cy - s * 0.06), int(s * 0.18), int(s * 0.12), rgba(210, 214, 222));
    rect(img, int(x - s * 0.06), int(y + h * 0.1), int(s * 0.06), int(h * 0.8), rgba(150, 156, 168));
    line(img, x + w * 0.3, y, x + w * 0.2, y - s * 0.14, rgba(240, 120, 30), 4);
    line(img, x + w * 0.5, y, x + w * 0.5, y - s * 0.14, rgba(240, 120, 30), 4);
}

void overboostIcon(Image& img, double cx, double cy, double s)
{
    // A power gauge pushed past its red zone, with a lightning bolt.
    disc(img, cx, cy + s * 0.1, s * 0.4, rgba(30, 32, 40));
    ring(img, cx, cy + s * 0.1, s * 0.4, 3, rgba(170, 176, 188));
    for (int k = 0; k <= 8; ++k) {
        // The angle runs from pi to 2pi, which is the upper half of the dial because screen y
        // grows downward. k = 0..8 gives 9 ticks 22.5 degrees apart, and the last three, on the
        // right, are red.
        const double a = M_PI * (1.0 + k / 8.0);
        const Color tick = k >= 6 ? rgba(236, 60, 50) : rgba(220, 222, 228);
        line(img, cx + std::cos(a) * s * 0.3, cy + s * 0.1 + std::sin(a) * s * 0.3, cx + std::cos(a) * s * 0.37,
             cy + s * 0.1 + std::sin(a) * s * 0.37, tick, 2);
    }
    // At 1.92 pi the needle lies between the last two red ticks (1.875 pi and 2 pi).
    const double needle = M_PI * 1.92;
    line(img, cx, cy + s * 0.1, cx + std::cos(needle) * s * 0.34, cy + s * 0.1 + std::sin(needle) * s * 0.34,
         rgba(250, 140, 30), 3);
    disc(img, cx, cy + s * 0.1, s * 0.05, rgba(220, 222, 228));
    // The bolt polygon sits to the upper left of the dial.
    const double bx[6] = {cx - s * 0.52, cx - s * 0.38, cx - s * 0.46, cx - s * 0.36, cx - s * 0.56, cx - s * 0.47};
    const double by[6] = {cy - s * 0.42, cy - s * 0.42, cy - s * 0.2, cy - s * 0.2, cy + s * 0.16, cy - s * 0.1};
    polygon(img, bx, by, 6, rgba(250, 210, 40));
}

void gearboxIcon(Image& img, double cx, double cy, double s)
{
    // A gearbox case with two gears showing through and the shifter on top.
    const double w = s * 0.9, h = s * 0.44;
    const double x = cx - w / 2, y = cy - h / 2 + s * 0.16;
    // The case tapers from full height at the left to 70% at the right: its top edge drops 0.15 h
    // and its bottom edge rises 0.15 h.
    quad(img, x, y, x + w, y + h * 0.15, x + w, y + h * 0.85, x, y + h, rgba(150, 156, 168));
    rect(img, int(x), int(y), int(w * 0.2), int(h), rgba(120, 126, 138));  // bell housing flange
    for (int g = 0; g < 2; ++g) {
        // The second gear sits 0.3 w further right and is smaller, with r = 0.15 s and then 0.11
        // s.
        const double gx = x + w * (0.42 + 0.3 * g), gy = y + h * 0.5, r = s * (0.15 - 0.04 * g);
        // Ten tooth discs 36 degrees apart are drawn first; the gear body disc drawn next covers
        // their inner halves.
        for (int t = 0; t < 10; ++t) {
            const double a = t * M_PI / 5;
            disc(img, gx + std::cos(a) * r, gy + std::sin(a) * r, s * 0.035, rgba(210, 214, 222));
        }
        disc(img, gx, gy, r * 0.95, rgba(190, 196, 206));
        disc(img, gx, gy, r * 0.35, rgba(60, 64, 72));
    }
    // the lever and its knob with the H pattern
    line(img, cx + s * 0.02, y, cx - s * 0.06, y - s * 0.3, rgba(60, 62, 70), 4);
    disc(img, cx - s * 0.07, y - s * 0.34, s * 0.1, rgba(30, 30, 36));
    // Two vertical strokes and the crossbar below form the H shift pattern on the knob.
    line(img, cx - s * 0.12, y - s * 0.38, cx - s * 0.12, y - s * 0.3, rgba(236, 236, 240), 1);
    line(img, cx - s * 0.02, y - s * 0.38, cx - s * 0.02, y - s * 0.3, rgba(236, 236, 240), 1);
    line(img, cx - s * 0.12, y - s * 0.34, cx - s * 0.02, y - s * 0.34, rgba(236, 236, 240), 1);
}

void clutchIcon(Image& img, double cx, double cy, double s)
{
    // A clutch disc: friction ring, damper springs round the splined hub.
    disc(img, cx, cy, s * 0.44, rgba(70, 56, 48));
    ring(img, cx, cy, s * 0.44, 2, rgba(36, 30, 26));
    // Twelve radial grooves cross the friction band between 0.3 s and 0.43 s.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        line(img, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3, cx + std::cos(a) * s * 0.43,
             cy + std::sin(a) * s * 0.43, rgba(110, 90, 76), 1);
    }
    disc(img, cx, cy, s * 0.29, rgba(180, 186, 196));
    for (int k = 0; k < 6; ++k) {
        // Six damper springs 60 degrees apart are rotated 0.3 rad off the axes; each is an
        // axis-aligned rectangle centred on its point.
        const double a = k * M_PI / 3 + 0.3;
        const double sx = cx + std::cos(a) * s * 0.18, sy = cy + std::sin(a) * s * 0.18;
        rect(img, int(sx - s * 0.05), int(sy - s * 0.03), int(s * 0.1), int(s * 0.06), rgba(60, 110, 200));
    }
    disc(img, cx, cy, s * 0.09, rgba(60, 64, 72));
    disc(img, cx, cy, s * 0.04, rgba(20, 20, 24));
}

void brakeIcon(Image& img, double cx, double cy, double s)
{
    // A drilled disc with its caliper clamped over the top.
    disc(img, cx, cy, s * 0.44, rgba(150, 154, 164));
    ring(img, cx, cy, s * 0.44, 2, rgba(100, 104, 112));
    // Twelve drilled holes sit on a circle of radius 0.33 s, inside the outer rim.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        disc(img, cx + std::cos(a) * s * 0.33, cy + std::sin(a) * s * 0.33, s * 0.025, rgba(60, 62, 70));
    }
    disc(img, cx, cy, s * 0.2, rgba(110, 114, 124));
    // Five lug holes, 72 degrees apart, sit on the hub.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        disc(img, cx + std::cos(a) * s * 0.11, cy + std::sin(a) * s * 0.11, s * 0.025, rgba(40, 40, 46));
    }
    // The caliper is a trapezoid, wider at the top, spanning y from cy - 0.48 s to cy - 0.22 s, so
    // it clamps over the disc's top edge at cy - 0.44 s.
    const double px[4] = {cx - s * 0.3, cx + s * 0.3, cx + s * 0.22, cx - s * 0.22};
    const double py[4] = {cy - s * 0.48, cy - s * 0.48, cy - s * 0.22, cy - s * 0.22};
    polygon(img, px, py, 4, rgba(214, 36, 40));
    rect(img, int(cx - s * 0.26), int(cy - s * 0.47), int(s * 0.52), 2, rgba(250, 120, 110));
}

void differentialIcon(Image& img, double cx, double cy, double s)
{
    // The pumpkin of a rear axle with its two tubes and the pinion flange.
    rect(img, int(cx - s * 0.66), int(cy - s * 0.06), int(s * 1.32), int(s * 0.12), rgba(110, 116, 128));
    rect(img, int(cx - s * 0.66), int(cy - s * 0.06), int(s * 1.32), 2, rgba(170, 176, 188));
    disc(img, cx, cy, s * 0.34, rgba(140, 146, 158));
    disc(img, cx, cy, s * 0.26, rgba(170, 176, 188));
    for (int k = 0; k < 10; ++k) {
        const double a = k * M_PI / 5;
        disc(img, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3, s * 0.025, rgba(70, 74, 84));
    }
    disc(img, cx, cy, s * 0.1, rgba(90, 96, 108));
    // The pinion flange hangs below the housing.
    rect(img, int(cx - s * 0.07), int(cy + s * 0.3), int(s * 0.14), int(s * 0.16), rgba(150, 156, 168));
    for (int side : {-1, 1}) disc(img, cx + side * s * 0.66, cy, s * 0.12, rgba(90, 96, 108));
}

void commonPartIcon(Image& img, int index)
{
    const double cx = img.width / 2.0, cy = img.height / 2.0;
    // s is the smaller canvas side; on the 120 x 90 canvas that is 90.
    const double s = std::min(img.width, img.height);
    // The index is cast straight to the enum. Any value without a case, including out-of-range
    // ones, falls to the wrench drawn at 1.05 s.
    switch (static_cast<CommonPartIcon>(index)) {
    case CommonPartIcon::Fuel: fuelIcon(img, cx, cy, s); break;
    case CommonPartIcon::Battery: batteryIcon(img, cx, cy, s); break;
    case CommonPartIcon::ElectricSystem: inverterIcon(img, cx, cy, s); break;
    case CommonPartIcon::ElectricMotor: electricMotorIcon(img, cx, cy, s); break;
    case CommonPartIcon::Overboost: overboostIcon(img, cx, cy, s); break;
    case CommonPartIcon::Gearbox: gearboxIcon(img, cx, cy, s); break;
    case CommonPartIcon::Clutch: clutchIcon(img, cx, cy, s); break;
    case CommonPartIcon::Brakes: brakeIcon(img, cx, cy, s); break;
    case CommonPartIcon::Differential: differentialIcon(img, cx, cy, s); break;
    case CommonPartIcon::Tool:
    default: wrenchIcon(img, cx, cy, s * 1.05); break;
    }
}

} // namespace

Image drawNitrousBottle(int style)
{
    static constexpr std::array<Color, 8> bodies = {{{40, 110, 230, 255}, {220, 40, 50, 255}, {36, 36, 42, 255},
                                                     {196, 200, 210, 255}, {140, 60, 210, 255}, {40, 180, 90, 255},
                                                     {222, 170, 50, 255}, {236, 236, 242, 255}}};
    static const char* const labels[8] = {"NOS", "N2O", "NOS", "N2O", "NOS", "ZEX", "NX", "NOS"};
    Image img = blankImage(124, 124, kTransparent);
    // The style wraps into 0..7: -3 gives 5 and 11 gives 3.
    const int s = ((style % 8) + 8) % 8;
    // Styles 6 and 7 draw two 36-wide bottles centred at 42 and 84, a pair centred on x = 63. The
    // other styles draw one bottle at x = 62 whose width of 44, 46 or 48 follows s % 3.
    if (s == 6 || s == 7) {  // twin-bottle kits
        bottle(img, 42, 14, 36, 100, bodies[std::size_t(s)], labels[s]);
        bottle(img, 84, 14, 36, 100, bodies[std::size_t(s)], labels[s]);
    } else {
        bottle(img, 62, 10, 44 + 2 * (s % 3), 106, bodies[std::size_t(s)], labels[s]);
    }
    // One outline pass after both bottles rings the pair together.
    outline(img);
    return img;
}

// Draws over the canvas without clearing it and outlines the result. An unknown group returns
// false with nothing drawn or outlined.
bool drawPartIcon(Image& canvas, PartIconGroup group, int i)
{
    const double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
    const double s = std::min(canvas.width, canvas.height);
    switch (group) {
    case PartIconGroup::Engine: drawEnginePart(canvas, i); break;
    case PartIconGroup::Suspension: drawSuspensionPart(canvas, i); break;
    case PartIconGroup::Induction: drawInductionPart(canvas, i); break;
    case PartIconGroup::Ecu: ecuIcon(canvas, cx, cy, s * 0.95, hue(i)); break;
    case PartIconGroup::Nitrous: {
        const Image b = drawNitrousBottle(i);
        // The bottle image is copied 1:1 to the canvas origin.
        drawImage(canvas, b, {0, 0, 124, 124}, {0, 0, 124, 124});
        return true;  // already outlined
    }
    case PartIconGroup::Intake: drawIntakePart(canvas, i); break;
    case PartIconGroup::Intercooler: intercoolerIcon(canvas, cx, cy, s * 0.95, i); break;
    // Every third index gets silver pistons; the others get their hue mixed 30% toward dark grey.
    case PartIconGroup::Pistons: pistonIcon(canvas, cx, cy + s * 0.05, s * 0.95, i % 3 == 0 ? rgba(200, 204, 212) : mix(hue(i), rgba(60, 60, 66), 0.3)); break;
    case PartIconGroup::Common: commonPartIcon(canvas, i); break;
    default: return false;
    }
    outline(canvas);
    return true;
}

// Groups 0 to 4 each map to a fixed picture with fixed sizes on a 64 x 64 canvas; any other value,
// 5 included, draws the exhaust.
Image drawGroupIcon(int group)
{
    Image img = blankImage(64, 64, kTransparent);
    switch (group) {
    case 0: engineIcon(img, 33, 36, 58, 6); break;
    case 1: wheelIcon(img, 32, 32, 28); break;
    // The empty label skips the text, leaving only the band.
    case 2: bottle(img, 32, 4, 24, 56, rgba(40, 110, 230), ""); break;
    case 3: turboIcon(img, 33, 34, 64, rgba(200, 204, 212)); break;
    case 4: springIcon(img, 32, 4, 50, 9, rgba(220, 50, 60)); break;
    default: exhaustGroupIcon(img, 32, 32, 60); break;
    }
    outline(img);
    return img;
}

// ---- Effects --------------------------------------------------------------------
Image drawSmokeArt(int variant)
{
    Image img = blankImage(20, 20, kTransparent);
    // Each variant is a cloud of four overlapping circles, given as centres and radii in texels.
    const double cxs[2][4] = {{8, 12, 10, 6}, {9, 13, 7, 11}};
    const double cys[2][4] = {{11, 10, 7, 9}, {10, 12, 8, 7}};
    const double rs[2][4] = {{6, 5.5, 5, 4}, {6.5, 5, 5, 4.5}};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            double d = 0;
            for (int k = 0; k < 4; ++k) {
                const double dx = x + 0.5 - cxs[variant][k], dy = y + 0.5 - cys[variant][k];
                // d is the largest 1 - distance / radius over the four circles, so it is positive
                // inside any circle and 1 at a centre.
                d = std::max(d, 1 - std::sqrt(dx * dx + dy * dy) / rs[variant][k]);
            }
            if (d <= 0) continue;
            // Coverage reaches full strength at d = 1 / 1.8 (about 0.56), so the cloud has a solid
            // core.
            const double a = std::min(1.0, d * 1.8);
            // Coverage is quantised to quarters, with the bayer value moving the threshold per
            // texel. For a = 0.6 the floor of 2.4 plus the offset gives 2 or 3, so q is 0.5 or
            // 0.75.
            const double q = std::floor(a * 4 + bayer(x, y) * 0.9) / 4;
            if (q <= 0) continue;
            const int g = variant ? 205 : 235;
            // Texels in the upper left are 20 levels brighter, matching the top-left light.
            const int lit = y < 9 && x < 11 ? 20 : 0;
            put(img, x, y, rgba(g + lit, g + lit, g + lit, int(q * 235)));
        }
    return img;
}

Image drawFlameArt(int frame)
{
    static constexpr int sizes[5][2] = {{22, 18}, {27, 22}, {33, 26}, {39, 28}, {43, 29}};
    static constexpr double rootY[5] = {12.7, 15.5, 17.0, 17.5, 17.5};
    // Out-of-range frames are clamped to the nearest of the five sizes.
    const int f = std::clamp(frame, 0, 4);
    const int w = sizes[f][0], h = sizes[f][1];
    Image img = blankImage(w, h, kTransparent);
    const double ry = rootY[f];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The flame's root is at the right edge, so the image is drawn pointing left.
            const double t = 1.0 - (x + 0.5) / w;  // 0 at the root (right), 1 at the tip
            // The body rises as it trails away from the pipe; it swells just
            // past the root, tapers to the tip and licks along its length.
            const double centre = ry - t * (ry - h * 0.32);
            // room is the distance from the centre line to the nearer image edge, less 0.3 texel,
            // so the body stays inside the image.
            const double room = std::min(centre, h - centre) - 0.3;
            // swell starts at 0.62 at the root and reaches 1 by t = 0.25.
            const double swell = 0.62 + 0.38 * std::min(1.0, t / 0.25);
            // The half-height tapers to zero at the tip through the 0.65 power. The sine ripple
            // changes it by up to 14% along the body, and each frame shifts the ripple's phase by
            // 2.1.
            double half = room * std::pow(1 - t, 0.65) * swell * (0.86 + 0.14 * std::sin(t * 13 + f * 2.1));
            half = std::max(half, 0.0);
            // d is the distance from the centre line in units of the half-height, and the divisor
            // never drops below 0.5.
            const double d = std::abs(y + 0.5 - centre) / std::max(half, 0.5);
            // Texels outside the body, and columns thinner than 0.2 texel, stay transparent.
            if (d > 1 || half <= 0.2) continue;
            // heat falls off from the centre line and toward the tip; at the root's centre (t = 0,
            // d = 0) it is 1, which gives white.
            const double heat = (1 - d) * (1 - t * 0.75);
            // Four colour bands by heat: white above 0.5, pale cream above 0.28, tan above 0.12,
            // and a dusky rim below that.
            const Color c = heat > 0.5 ? rgba(255, 255, 255) : heat > 0.28 ? rgba(240, 232, 210) : heat > 0.12 ? rgba(205, 175, 140) : rgba(165, 120, 100);
            // Texels with heat above 0.12 are opaque. Below it alpha ramps up to 0.7, plus up to
            // 0.4 of dither, capped at 1: heat 0.06 gives 0.35 plus 0.4 times the bayer value.
            const int a = heat > 0.12 ? 255 : int(255 * std::min(1.0, heat / 0.12 * 0.7 + bayer(x, y) * 0.4));
            put(img, x, y, withAlpha(c, a));
        }
    return img;
}

Image drawSparkArt()
{
    // A 4 x 1 streak whose colour and alpha fall from opaque white at x = 0 to alpha 90 at x = 3.
    Image img = blankImage(4, 1, kTransparent);
    put(img, 0, 0, rgba(255, 255, 255, 255));
    put(img, 1, 0, rgba(255, 250, 230, 240));
    put(img, 2, 0, rgba(255, 230, 190, 170));
    put(img, 3, 0, rgba(255, 210, 150, 90));
    return img;
}

} // namespace korvane
