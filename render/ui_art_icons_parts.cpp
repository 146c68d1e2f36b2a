// Picker-card pictures that show what the part is. Each table row names the
// part rows that use the sub-index (see vehicle/part_rows_*.cpp); the
// drawing follows the real part: an inline engine seen from its side, a V
// engine from its front, a turbocharger as big as its compressor, a roots,
// twin-screw or centrifugal supercharger by its case, a spring, coilover,
// air bag or drag shock, a cone filter, airbox, carbon housing or stacks.
// Shapes are kept bold: the cards show them about 52 pixels high.
#include "render/ui_art_icons_parts.h"

#include "render/sprite_tables.h"
#include "render/ui_art_paint.h"

#include <array>
#include <cmath>

namespace korvane::uiart {

namespace {

const Color kAlu = rgba(196, 200, 208);
const Color kAluDark = rgba(128, 134, 146);
const Color kSteel = rgba(150, 154, 162);
const Color kBlack = rgba(34, 35, 40);
const Color kRubber = rgba(24, 24, 28);
const Color kRust = rgba(128, 86, 64);
const Color kCarbon = rgba(46, 48, 54);
const Color kCarbonLight = rgba(74, 76, 84);

// A horizontal band shaded like a cylinder lying along x (light on top).
void cylinderH(Image& img, double x, double y, double w, double h, Color c)
{
    for (int j = 0; j < int(h); ++j) {
        const double t = (j + 0.5) / h;
        Color col = shade(c, 0.55 + 0.7 * std::sin(t * M_PI) * (1.0 - 0.35 * t));
        if (t > 0.18 && t < 0.28) col = mix(col, rgba(255, 255, 255), 0.5);
        rect(img, int(x), int(y) + j, int(w), 1, col);
    }
}

// A vertical cylinder shaded left to right (light from the left).
void cylinderV(Image& img, double x, double y, double w, double h, Color c)
{
    for (int i = 0; i < int(w); ++i) {
        const double t = (i + 0.5) / w;
        Color col = shade(c, 0.55 + 0.7 * std::sin(t * M_PI) * (1.0 - 0.35 * t));
        if (t > 0.2 && t < 0.3) col = mix(col, rgba(255, 255, 255), 0.5);
        rect(img, int(x) + i, int(y), 1, int(h), col);
    }
}

void carbonFill(Image& img, int x, int y, int w, int h)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) put(img, x + i, y + j, ((i / 2 + j / 2) % 2) ? kCarbon : kCarbonLight);
}

void pulley(Image& img, double cx, double cy, double r)
{
    disc(img, cx, cy, r, kBlack);
    disc(img, cx, cy, r * 0.72, kAluDark);
    disc(img, cx, cy, r * 0.3, kAlu);
}

// ---- Engines -------------------------------------------------------------------

enum class Layout { Inline, Vee };
enum class Top { Plenum, Itb, Blower, BigBlower, Carb, ScLid, Trumpets };

struct EngineArt {
    Layout layout;
    int cylinders;
    double litres;
    Color cover;
    Color trim;
    Top top;
    int turbos;  // 0, 1 or 2
};

// By sub-index: 0 the car's own or a catalogue engine, 1..16 the swap
// engine families (SR20, 2JZ, K20, RB25, RB26, 1JZ, VR38, LS, FR9, F1X, Hemi,
// Hemi 24K, LSX, LT5, Spoon, 2AR).
const std::array<EngineArt, 17> kEngines{{
    {Layout::Inline, 4, 1.8, rgba(120, 124, 132), rgba(170, 174, 182), Top::Plenum, 0},  // factory engine
    {Layout::Inline, 4, 2.0, rgba(200, 36, 40), kBlack, Top::Plenum, 1},                 // SR20DET
    {Layout::Inline, 6, 3.0, rgba(70, 72, 80), rgba(196, 40, 44), Top::Plenum, 1},       // 2JZ-GTE
    {Layout::Inline, 4, 2.0, rgba(206, 30, 36), rgba(40, 40, 46), Top::Plenum, 0},       // K20
    {Layout::Inline, 6, 2.5, rgba(54, 56, 64), kAlu, Top::Plenum, 1},                    // RB25DET
    {Layout::Inline, 6, 2.6, rgba(196, 34, 40), kAlu, Top::Itb, 2},                      // RB26DETT
    {Layout::Inline, 6, 2.5, rgba(92, 100, 120), kAlu, Top::Plenum, 2},                  // 1JZ-GTE
    {Layout::Vee, 6, 3.8, rgba(40, 42, 48), rgba(180, 40, 44), Top::Plenum, 2},          // VR38DETT
    {Layout::Vee, 8, 5.7, rgba(44, 46, 52), kSteel, Top::Plenum, 0},                     // LS
    {Layout::Vee, 8, 5.8, rgba(30, 80, 170), kAlu, Top::Plenum, 0},                      // FR9
    {Layout::Vee, 12, 4.5, rgba(190, 30, 36), kCarbonLight, Top::Trumpets, 0},           // F1X
    {Layout::Vee, 8, 6.2, rgba(226, 110, 30), kBlack, Top::Blower, 0},                   // Hemi (supercharged)
    {Layout::Vee, 8, 6.2, rgba(226, 110, 30), kAlu, Top::BigBlower, 0},                  // Hemi 24K
    {Layout::Vee, 8, 7.4, rgba(176, 180, 190), rgba(200, 40, 40), Top::Carb, 0},         // LSX
    {Layout::Vee, 8, 6.2, rgba(40, 42, 48), rgba(200, 160, 40), Top::ScLid, 0},          // LT5
    {Layout::Inline, 4, 2.0, rgba(236, 196, 30), rgba(40, 90, 190), Top::Itb, 0},        // Spoon
    {Layout::Inline, 4, 2.5, rgba(150, 154, 164), kBlack, Top::Plenum, 0},               // 2AR
}};

void turboAt(Image& img, double cx, double cy, double r)
{
    disc(img, cx + r * 0.55, cy + r * 0.2, r * 0.8, kRust);  // turbine side
    disc(img, cx, cy, r, kAluDark);
    disc(img, cx - r * 0.08, cy - r * 0.08, r * 0.88, kAlu);
    disc(img, cx, cy, r * 0.45, kBlack);
    for (int b = 0; b < 6; ++b) {
        const double a = b * M_PI / 3;
        line(img, cx, cy, cx + std::cos(a) * r * 0.4, cy + std::sin(a) * r * 0.4, kSteel);
    }
}

void inlineEngine(Image& img, double s, const EngineArt& e)
{
    const double len = s * (0.30 + 0.075 * e.cylinders) * (0.9 + 0.05 * e.litres);
    const double x = s * 0.5 - len / 2 + s * 0.04, base = s * 0.78;
    const double blockH = s * 0.26, headH = s * 0.08, coverH = s * 0.11;
    // block, head and oil pan
    vgrad(img, int(x), int(base - blockH), int(len), int(blockH), rgba(150, 154, 162), rgba(92, 96, 104), 5);
    rect(img, int(x + len * 0.08), int(base), int(len * 0.84), int(s * 0.07), kBlack);
    rect(img, int(x - 2), int(base - blockH - headH), int(len + 4), int(headH), kAluDark);
    // cam cover with a bump per cylinder and the coil packs
    const double cy = base - blockH - headH - coverH;
    cylinderH(img, x, cy, len, coverH, e.cover);
    for (int c = 0; c < e.cylinders; ++c) {
        const double px = x + len * (c + 0.5) / e.cylinders;
        rect(img, int(px - s * 0.025), int(cy + coverH * 0.25), int(s * 0.05), int(coverH * 0.5), e.trim);
    }
    // timing cover and pulleys at the front (left)
    rect(img, int(x - s * 0.07), int(cy), int(s * 0.07), int(base - cy), kBlack);
    pulley(img, x - s * 0.05, base - blockH * 0.25, s * 0.08);
    pulley(img, x - s * 0.03, cy + coverH * 0.6, s * 0.05);
    // intake on top
    const double topY = cy;
    switch (e.top) {
    case Top::Itb:
        for (int c = 0; c < e.cylinders; ++c) {
            const double px = x + len * (c + 0.5) / e.cylinders;
            cylinderV(img, px - s * 0.035, topY - s * 0.16, s * 0.07, s * 0.16, kAlu);
            ellipse(img, px, topY - s * 0.16, s * 0.045, s * 0.018, kBlack);
        }
        break;
    default: {
        const double pw = len * 0.7, ph = s * 0.09;
        for (int c = 0; c < e.cylinders; ++c) {
            const double px = x + len * (c + 0.5) / e.cylinders;
            rect(img, int(px - s * 0.02), int(topY - s * 0.06), int(s * 0.04), int(s * 0.06), kAluDark);
        }
        cylinderH(img, x + len * 0.15, topY - s * 0.06 - ph, pw, ph, mix(kAlu, e.trim, 0.25));
        disc(img, x + len * 0.15 + pw, topY - s * 0.06 - ph / 2, ph * 0.55, kBlack);  // throttle body
        break;
    }
    }
    // turbochargers on the exhaust side (right)
    for (int t = 0; t < e.turbos; ++t)
        turboAt(img, x + len * (e.turbos == 2 ? 0.35 + 0.45 * t : 0.8), base - blockH * 0.45, s * (e.turbos == 2 ? 0.09 : 0.12));
}

void veeEngine(Image& img, double s, const EngineArt& e)
{
    const double w = s * (0.36 + 0.04 * e.litres) * (e.cylinders >= 12 ? 1.1 : 1.0);
    const double cx = s * 0.5, base = s * 0.86;
    const double blockH = s * 0.24;
    // block and sump
    quad(img, cx - w * 0.28, base, cx + w * 0.28, base, cx + w * 0.36, base - blockH, cx - w * 0.36, base - blockH,
         rgba(128, 132, 140));
    rect(img, int(cx - w * 0.22), int(base), int(w * 0.44), int(s * 0.06), kBlack);
    // the two banks leaning out, each with its cam cover
    for (int side : {-1, 1}) {
        // Bank leaning out at 45 degrees; its cam cover continues it.
        const double bx = cx + side * w * 0.38, by = base - blockH;
        const double ix = cx + side * w * 0.1, iy = by;
        const double lean = s * 0.13;
        const double tx = bx + side * lean, ty = by - lean, jx = ix + side * lean, jy = iy - lean;
        quad(img, ix, iy, bx, by, tx, ty, jx, jy, kAluDark);
        const double c = s * 0.08;
        quad(img, jx, jy, tx, ty, tx + side * c, ty - c, jx + side * c, jy - c, e.cover);
        line(img, jx + side * c * 0.5, jy - c * 0.5, tx + side * c * 0.5, ty - c * 0.5, e.trim, 2);
        line(img, jx + side * c, jy - c, tx + side * c, ty - c, mix(e.cover, rgba(255, 255, 255), 0.45), 1);
    }
    // crank pulley and belt in front
    pulley(img, cx, base - blockH * 0.35, s * 0.09);
    const double valley = base - blockH - s * 0.1;
    switch (e.top) {
    case Top::Plenum:
        cylinderH(img, cx - w * 0.17, valley - s * 0.1, w * 0.34, s * 0.12, mix(kAlu, e.trim, 0.3));
        disc(img, cx, valley - s * 0.04, s * 0.05, kBlack);
        break;
    case Top::Trumpets:
        for (int k = 0; k < 6; ++k) {
            const double px = cx - w * 0.2 + w * 0.4 * k / 5.0;
            cylinderV(img, px - s * 0.022, valley - s * 0.2, s * 0.044, s * 0.2, kAlu);
            ellipse(img, px, valley - s * 0.2, s * 0.03, s * 0.012, kBlack);
        }
        break;
    case Top::Blower:
    case Top::BigBlower: {
        const bool big = e.top == Top::BigBlower;
        const double bw = w * (big ? 0.42 : 0.34), bh = s * (big ? 0.2 : 0.15);
        rect(img, int(cx - bw / 2), int(valley - bh), int(bw), int(bh), kAlu);
        for (int f = 1; f < 6; ++f) rect(img, int(cx - bw / 2 + bw * f / 6), int(valley - bh + 3), 1, int(bh - 6), kAluDark);
        pulley(img, cx, valley - bh * 0.45, s * 0.06);
        if (big) {  // hat scoop on the drag blower
            quad(img, cx - bw * 0.35, valley - bh, cx + bw * 0.35, valley - bh, cx + bw * 0.25, valley - bh - s * 0.14,
                 cx - bw * 0.25, valley - bh - s * 0.14, kBlack);
            rect(img, int(cx - bw * 0.25), int(valley - bh - s * 0.14), int(bw * 0.5), 2, e.trim);
        } else {
            rect(img, int(cx - bw * 0.3), int(valley - bh - s * 0.05), int(bw * 0.6), int(s * 0.05), kBlack);
        }
        break;
    }
    case Top::Carb:
        rect(img, int(cx - w * 0.12), int(valley - s * 0.08), int(w * 0.24), int(s * 0.08), kAluDark);
        ellipse(img, cx, valley - s * 0.13, w * 0.3, s * 0.06, kAlu);
        ellipse(img, cx, valley - s * 0.15, w * 0.22, s * 0.035, e.trim);
        break;
    case Top::ScLid:
        quad(img, cx - w * 0.3, valley, cx + w * 0.3, valley, cx + w * 0.25, valley - s * 0.13, cx - w * 0.25,
             valley - s * 0.13, e.cover);
        rect(img, int(cx - w * 0.18), int(valley - s * 0.1), int(w * 0.36), 3, e.trim);
        break;
    case Top::Itb: break;
    }
    for (int t = 0; t < e.turbos; ++t) turboAt(img, cx + (t ? 1 : -1) * w * 0.5, base - blockH * 0.3, s * 0.09);
}

// ---- Suspensions ----------------------------------------------------------------

enum class Susp { Stock, Springs, Coilover, Reservoir, AirBag, Drag };

struct SuspensionArt {
    Susp kind;
    Color body;    // damper body / bag
    Color spring;
    int coils;
};

// By sub-index (drop index): 0 stock; 1 Eibach Pro-Kit and short springs;
// 2 H&R springs; 3 Bilstein B14; 4 Tein Flex Z; 5 BC Racing; 6 KW Variant 3;
// 7 HKS Hipermax; 8 Öhlins; 9 Cusco; 10 Fortune Auto; 11 Stance;
// 12 Moton Clubsport (remote reservoir); 13 Air Lift 3P; 14 AccuAir;
// 15 drag springs; 16 Koni Drag Race; 17..23 further track coilovers.
const std::array<SuspensionArt, 24> kSuspensions{{
    {Susp::Stock, rgba(60, 62, 70), kBlack, 5},
    {Susp::Springs, kBlack, rgba(214, 40, 46), 6},
    {Susp::Springs, kBlack, rgba(46, 90, 200), 7},
    {Susp::Coilover, rgba(236, 196, 30), kSteel, 7},
    {Susp::Coilover, rgba(40, 120, 220), rgba(220, 40, 46), 7},
    {Susp::Coilover, rgba(200, 30, 40), kBlack, 8},
    {Susp::Coilover, rgba(160, 170, 184), rgba(140, 70, 200), 7},
    {Susp::Coilover, rgba(60, 60, 200), rgba(220, 60, 160), 7},
    {Susp::Coilover, rgba(220, 170, 40), rgba(240, 210, 40), 8},
    {Susp::Coilover, rgba(230, 180, 40), rgba(40, 110, 220), 7},
    {Susp::Coilover, kBlack, rgba(220, 40, 46), 8},
    {Susp::Coilover, rgba(60, 62, 70), rgba(40, 160, 230), 9},
    {Susp::Reservoir, rgba(40, 100, 200), kBlack, 8},
    {Susp::AirBag, kRubber, kSteel, 0},
    {Susp::AirBag, kRubber, rgba(230, 40, 46), 0},
    {Susp::Springs, kBlack, rgba(236, 196, 30), 5},
    {Susp::Drag, rgba(214, 40, 46), rgba(236, 196, 30), 4},
    {Susp::Coilover, rgba(40, 160, 90), kSteel, 7},
    {Susp::Reservoir, rgba(200, 60, 30), rgba(236, 236, 240), 8},
    {Susp::Coilover, rgba(236, 236, 240), rgba(40, 40, 46), 6},
    {Susp::Coilover, rgba(250, 130, 30), kBlack, 8},
    {Susp::Reservoir, rgba(220, 170, 40), rgba(40, 120, 220), 7},
    {Susp::Drag, rgba(40, 110, 220), kSteel, 4},
    {Susp::Coilover, rgba(150, 60, 200), rgba(236, 196, 30), 9},
}};

void coil(Image& img, double cx, double y0, double y1, double r, int coils, Color c)
{
    // The back strands first, thin and dark; the front strands over them,
    // with a gap between turns so the coils read as a spring.
    const double step = (y1 - y0) / coils;
    const int t = std::max(2, int(r * 0.2));
    for (int k = 0; k < coils; ++k) {
        const double a = y0 + step * k, b = a + step;
        line(img, cx + r, (a + b) / 2, cx - r, b, shade(c, 0.45), std::max(1, t - 1));
    }
    for (int k = 0; k < coils; ++k) {
        const double a = y0 + step * k, b = a + step;
        line(img, cx - r, a, cx + r, (a + b) / 2, c, t);
        line(img, cx - r, a, cx + r * 0.2, a + step * 0.3, mix(c, rgba(255, 255, 255), 0.35), 1);
    }
}

void suspension(Image& img, double s, const SuspensionArt& a)
{
    const double cx = s * 0.5;
    switch (a.kind) {
    case Susp::Springs: {
        // A spring alone: short, fat coils, no damper.
        const double r = s * 0.2;
        rect(img, int(cx - r - 2), int(s * 0.22), int(2 * r + 4), int(s * 0.04), kBlack);
        coil(img, cx, s * 0.26, s * 0.74, r, a.coils, a.spring);
        rect(img, int(cx - r - 2), int(s * 0.74), int(2 * r + 4), int(s * 0.04), kBlack);
        return;
    }
    case Susp::AirBag: {
        // Rubber bellows over a damper, with the air line.
        cylinderV(img, cx - s * 0.06, s * 0.5, s * 0.12, s * 0.36, kAlu);
        disc(img, cx, s * 0.88, s * 0.06, kSteel);
        rect(img, int(cx - s * 0.17), int(s * 0.12), int(s * 0.34), int(s * 0.05), kAluDark);
        for (int lobe = 0; lobe < 2; ++lobe)
            ellipse(img, cx, s * (0.26 + 0.16 * lobe), s * 0.2, s * 0.09, lobe ? shade(a.body, 1.3) : a.body);
        line(img, cx + s * 0.15, s * 0.14, cx + s * 0.38, s * 0.06, a.spring, 3);
        return;
    }
    case Susp::Drag: {
        // A long, slim drag shock with a short spring at its top.
        cylinderV(img, cx - s * 0.045, s * 0.08, s * 0.09, s * 0.84, a.body);
        coil(img, cx, s * 0.14, s * 0.38, s * 0.12, a.coils, a.spring);
        disc(img, cx, s * 0.92, s * 0.05, kSteel);
        return;
    }
    default: break;
    }
    // Strut or coilover: damper body, piston rod, spring, seats and mounts.
    const bool stock = a.kind == Susp::Stock;
    const double r = s * (stock ? 0.15 : 0.13);
    cylinderV(img, cx - s * 0.03, s * 0.08, s * 0.06, s * 0.4, kAlu);  // rod
    cylinderV(img, cx - s * 0.08, s * 0.44, s * 0.16, s * 0.42, a.body);
    rect(img, int(cx - r - 4), int(s * 0.16), int(2 * r + 8), int(s * 0.05), stock ? kSteel : kAluDark);
    coil(img, cx, s * 0.21, s * (stock ? 0.6 : 0.56), r, a.coils, a.spring);
    rect(img, int(cx - r - 3), int(s * (stock ? 0.6 : 0.56)), int(2 * r + 6), int(s * 0.05), stock ? kSteel : a.spring);
    if (!stock) rect(img, int(cx - s * 0.09), int(s * 0.62), int(s * 0.18), int(s * 0.04), a.spring);  // lock ring
    if (stock) {  // knuckle bracket of a MacPherson strut
        rect(img, int(cx + s * 0.06), int(s * 0.72), int(s * 0.14), int(s * 0.1), kSteel);
    } else {
        disc(img, cx, s * 0.9, s * 0.05, kSteel);
        ring(img, cx, s * 0.9, s * 0.05, 2, kBlack);
    }
    if (a.kind == Susp::Reservoir) {
        cylinderV(img, cx + s * 0.2, s * 0.46, s * 0.1, s * 0.3, a.body);
        line(img, cx + s * 0.08, s * 0.5, cx + s * 0.2, s * 0.5, kBlack, 3);
    }
}

// ---- Turbochargers and superchargers -------------------------------------------

enum class Blower { Turbo, Roots, TwinScrew, Centrifugal };

struct InductionArt {
    Blower kind;
    double size;  // compressor inducer relative to the canvas
    int count;    // turbos side by side (1, 2) or in pairs (4)
    Color housing;
};

// By sub-index: 0 PC T1 Street; 1 Garrett GT2560R; 2 Mitsubishi TD05H-16G;
// 3 IHI VF48; 4 Garrett GT2860RS (the twin-turbo kits); 5 Garrett GT3076R;
// 6 HKS GT-SS (the quad kits); 7 Precision 6266; 8 BorgWarner EFR 7163;
// 9 Garrett GTX3582R; 10 Tomei Arms M8280; 11 Holset HX40; 12 BorgWarner
// S366; 13 Precision 7675; 14 Garrett GT4294R; 15 Eaton M90 (roots);
// 16 Rotrex C38 (centrifugal); 17 Vortech V-3; 18 ProCharger D-1SC;
// 19 Whipple 2.9 L (twin-screw); 20 Kenne Bell 2.8 L; 21 Reddy T60AD;
// 22 Trust TD06-25G; 23 HKS GT3037S; 24 HKS T51R SPL; 25 Precision 8285;
// 26 Garrett GTX5533R.
const std::array<InductionArt, 27> kInduction{{
    {Blower::Turbo, 0.13, 1, kAlu},
    {Blower::Turbo, 0.14, 1, kAlu},
    {Blower::Turbo, 0.155, 1, rgba(210, 190, 150)},
    {Blower::Turbo, 0.16, 1, kAlu},
    {Blower::Turbo, 0.13, 2, kAlu},
    {Blower::Turbo, 0.18, 1, kAlu},
    {Blower::Turbo, 0.1, 4, rgba(170, 180, 210)},
    {Blower::Turbo, 0.2, 1, kAlu},
    {Blower::Turbo, 0.19, 1, rgba(110, 114, 124)},
    {Blower::Turbo, 0.22, 1, rgba(170, 176, 186)},
    {Blower::Turbo, 0.235, 1, rgba(180, 186, 196)},
    {Blower::Turbo, 0.24, 1, rgba(160, 160, 168)},
    {Blower::Turbo, 0.25, 1, rgba(120, 124, 134)},
    {Blower::Turbo, 0.26, 1, kAlu},
    {Blower::Turbo, 0.27, 1, kAlu},
    {Blower::Roots, 0.6, 1, rgba(40, 42, 48)},
    {Blower::Centrifugal, 0.16, 1, rgba(40, 40, 46)},
    {Blower::Centrifugal, 0.2, 1, kAlu},
    {Blower::Centrifugal, 0.24, 1, rgba(210, 214, 222)},
    {Blower::TwinScrew, 0.7, 1, rgba(220, 224, 232)},
    {Blower::TwinScrew, 0.66, 1, rgba(40, 42, 48)},
    {Blower::Turbo, 0.17, 1, rgba(200, 40, 46)},
    {Blower::Turbo, 0.185, 1, rgba(150, 156, 166)},
    {Blower::Turbo, 0.2, 1, rgba(120, 130, 170)},
    {Blower::Turbo, 0.29, 1, rgba(150, 150, 160)},
    {Blower::Turbo, 0.3, 1, kAlu},
    {Blower::Turbo, 0.32, 1, rgba(180, 186, 196)},
}};

void turbo(Image& img, double cx, double cy, double r, Color housing)
{
    // Turbine housing (heat-darkened) and its flange behind, the compressor
    // snail in front with its outlet, the inducer and blades facing us.
    disc(img, cx + r * 0.7, cy + r * 0.45, r * 0.85, kRust);
    disc(img, cx + r * 0.7, cy + r * 0.45, r * 0.45, shade(kRust, 0.6));
    rect(img, int(cx + r * 0.2), int(cy - r * 1.35), int(r * 0.7), int(r * 0.6), shade(housing, 0.85));
    disc(img, cx, cy, r * 1.1, shade(housing, 0.7));
    disc(img, cx - r * 0.08, cy - r * 0.08, r * 1.0, housing);
    disc(img, cx, cy, r * 0.62, kBlack);
    for (int b = 0; b < 8; ++b) {
        const double a = b * M_PI / 4;
        line(img, cx + std::cos(a) * r * 0.12, cy + std::sin(a) * r * 0.12, cx + std::cos(a + 0.5) * r * 0.55,
             cy + std::sin(a + 0.5) * r * 0.55, kAlu, std::max(1, int(r * 0.08)));
    }
    disc(img, cx, cy, r * 0.1, rgba(236, 236, 240));
    ring(img, cx, cy, r * 0.62, std::max(1.0, r * 0.08), shade(housing, 0.5));
}

void induction(Image& img, double s, const InductionArt& a)
{
    const double cx = s * 0.48, cy = s * 0.52;
    switch (a.kind) {
    case Blower::Turbo: {
        const double r = s * a.size;
        if (a.count == 1) {
            turbo(img, cx - r * 0.2, cy, r, a.housing);
        } else if (a.count == 2) {
            turbo(img, cx - s * 0.2, cy, r, a.housing);
            turbo(img, cx + s * 0.14, cy, r, a.housing);
        } else {
            for (int k = 0; k < 4; ++k) turbo(img, cx - s * 0.18 + (k % 2) * s * 0.3, cy - s * 0.15 + (k / 2) * s * 0.3, r, a.housing);
        }
        break;
    }
    case Blower::Roots: {
        // Ribbed case with a snout and drive pulley, inlet on top.
        const double w = s * a.size, h = s * 0.32, x = cx - w / 2, y = cy - h / 2;
        rect(img, int(x), int(y), int(w), int(h), a.housing);
        for (int f = 1; f < 7; ++f) rect(img, int(x + w * f / 7), int(y + 3), 2, int(h - 6), shade(a.housing, 1.8));
        rect(img, int(x + w * 0.25), int(y - s * 0.08), int(w * 0.5), int(s * 0.08), kAlu);
        rect(img, int(x - s * 0.1), int(y + h * 0.3), int(s * 0.1), int(h * 0.4), kAluDark);
        pulley(img, x - s * 0.12, cy, s * 0.1);
        break;
    }
    case Blower::TwinScrew: {
        // Long case with the two screw rotors showing through the inlet.
        const double w = s * a.size, h = s * 0.3, x = cx - w / 2, y = cy - h / 2;
        cylinderH(img, x, y, w, h, a.housing);
        rect(img, int(x + w * 0.6), int(y - s * 0.1), int(w * 0.32), int(s * 0.12), shade(a.housing, 0.8));
        for (int k = 0; k < 6; ++k)
            line(img, x + w * (0.62 + 0.05 * k), y - s * 0.09, x + w * (0.6 + 0.05 * k), y + s * 0.01, kBlack, 2);
        pulley(img, x - s * 0.08, cy, s * 0.11);
        line(img, x - s * 0.08, cy, x + w * 0.1, cy, kAluDark, 3);
        break;
    }
    case Blower::Centrifugal: {
        // A polished volute driven by a belt pulley on its gearcase.
        const double r = s * a.size;
        disc(img, cx + r * 0.9, cy + r * 0.2, r * 0.75, kAluDark);  // gearcase
        pulley(img, cx + r * 1.5, cy + r * 0.45, r * 0.5);
        rect(img, int(cx - r * 0.2), int(cy - r * 1.5), int(r * 0.8), int(r * 0.7), a.housing);
        disc(img, cx, cy, r * 1.1, shade(a.housing, 0.75));
        disc(img, cx - r * 0.08, cy - r * 0.08, r, a.housing);
        disc(img, cx, cy, r * 0.55, kBlack);
        disc(img, cx, cy, r * 0.18, kAlu);
        break;
    }
    }
}

// ---- Intakes ------------------------------------------------------------------

enum class Intake { Airbox, Cone, ShortRam, Mushroom, ClosedBox, Carbon, DualCone, RamAir, Itb, Manifold, HiRam, Stacks, Panel };

struct IntakeArt {
    Intake kind;
    Color main;
    Color pipe;
};

// By sub-index: 0 stock airbox; 1 K&N Typhoon; 2 AEM cold air; 3 Injen SP;
// 4 HKS Racing Suction; 5 aFe Momentum GT; 6 BMC CDA; 7 Mishimoto;
// 8 Eventuri; 9 Armaspeed; 10 Spectre dual cone; 11 Airaid MXP; 12 GruppeM
// ram air; 13 Jenvey ITB stacks; 14 Edelbrock Pro-Flo XT; 15 Holley Hi-Ram;
// 16 Hilborn stacks; 17 cone filters; 18 carbon airboxes; 19..21 further
// panel, dual and carbon kits.
const std::array<IntakeArt, 22> kIntakes{{
    {Intake::Airbox, kBlack, kBlack},
    {Intake::Cone, rgba(210, 40, 46), kAlu},
    {Intake::Cone, rgba(40, 100, 210), rgba(40, 40, 46)},
    {Intake::ShortRam, rgba(210, 40, 46), kAlu},
    {Intake::Mushroom, rgba(210, 40, 46), kAlu},
    {Intake::ClosedBox, rgba(40, 40, 46), rgba(60, 60, 70)},
    {Intake::Carbon, rgba(200, 40, 40), kCarbon},
    {Intake::Cone, rgba(60, 60, 68), rgba(40, 110, 220)},
    {Intake::Carbon, rgba(40, 40, 46), kCarbon},
    {Intake::ClosedBox, kCarbon, kCarbon},
    {Intake::DualCone, rgba(40, 40, 46), kAlu},
    {Intake::ClosedBox, rgba(200, 36, 40), kBlack},
    {Intake::RamAir, kCarbon, rgba(200, 40, 40)},
    {Intake::Itb, kAlu, kAluDark},
    {Intake::Manifold, kAlu, kAluDark},
    {Intake::HiRam, kAlu, rgba(200, 40, 40)},
    {Intake::Stacks, kAlu, kAluDark},
    {Intake::Cone, rgba(236, 140, 30), kAlu},
    {Intake::Carbon, rgba(236, 140, 30), kCarbon},
    {Intake::Panel, rgba(210, 40, 46), kBlack},
    {Intake::DualCone, rgba(210, 40, 46), rgba(40, 40, 46)},
    {Intake::RamAir, kCarbon, kAlu},
}};

void pleatedCone(Image& img, double x0, double cy, double len, double r0, double r1, Color c)
{
    for (int i = 0; i < int(len); ++i) {
        const double t = double(i) / len;
        const double r = r0 + (r1 - r0) * t;
        rect(img, int(x0 + i), int(cy - r), 1, int(2 * r), (i / 3) % 2 ? c : shade(c, 0.65));
    }
    ellipse(img, x0, cy, std::max(2.0, len * 0.06), r0, kAlu);  // end cap
}

void intake(Image& img, double s, const IntakeArt& a)
{
    const double cy = s * 0.5;
    switch (a.kind) {
    case Intake::Airbox:
        rect(img, int(s * 0.18), int(s * 0.32), int(s * 0.46), int(s * 0.36), a.main);
        rect(img, int(s * 0.18), int(s * 0.46), int(s * 0.46), 2, rgba(70, 70, 78));  // lid seam
        rect(img, int(s * 0.08), int(s * 0.38), int(s * 0.1), int(s * 0.12), a.main);   // snorkel
        cylinderH(img, s * 0.64, s * 0.42, s * 0.24, s * 0.13, rgba(50, 50, 56));
        break;
    case Intake::Cone:
    case Intake::ShortRam: {
        const bool shortRam = a.kind == Intake::ShortRam;
        pleatedCone(img, s * 0.1, cy, s * 0.32, s * 0.2, s * 0.12, a.main);
        const double pipeLen = shortRam ? s * 0.22 : s * 0.48;
        cylinderH(img, s * 0.42, cy - s * 0.09, pipeLen, s * 0.18, a.pipe);
        if (!shortRam) rect(img, int(s * 0.62), int(cy - s * 0.1), int(s * 0.06), int(s * 0.2), rgba(40, 110, 220));
        break;
    }
    case Intake::Mushroom:
        ellipse(img, s * 0.42, s * 0.4, s * 0.3, s * 0.18, a.main);
        for (int k = 0; k < 9; ++k) rect(img, int(s * (0.16 + 0.058 * k)), int(s * 0.3), 1, int(s * 0.18), shade(a.main, 0.6));
        ellipse(img, s * 0.42, s * 0.27, s * 0.24, s * 0.05, kAlu);
        cylinderV(img, s * 0.35, s * 0.52, s * 0.14, s * 0.34, a.pipe);
        break;
    case Intake::ClosedBox:
        rect(img, int(s * 0.14), int(s * 0.28), int(s * 0.48), int(s * 0.42), a.main);
        if (a.main.r == kCarbon.r) carbonFill(img, int(s * 0.14), int(s * 0.28), int(s * 0.48), int(s * 0.42));
        rect(img, int(s * 0.14), int(s * 0.28), int(s * 0.48), 3, shade(a.main, 1.6));
        cylinderH(img, s * 0.62, s * 0.42, s * 0.26, s * 0.16, a.pipe);
        break;
    case Intake::Carbon: {
        // A carbon housing tapering into the pipe, its filter end showing.
        const double xs[4] = {s * 0.12, s * 0.56, s * 0.68, s * 0.12};
        const double ys[4] = {s * 0.26, s * 0.4, s * 0.6, s * 0.74};
        polygon(img, xs, ys, 4, kCarbonLight);
        for (int y = int(s * 0.28); y < int(s * 0.72); ++y)
            for (int x = int(s * 0.14); x < int(s * 0.6); ++x)
                if (((x / 2 + y / 2) % 2) == 0 && img.pixel(x, y).a > 0) blend(img, x, y, withAlpha(kCarbon, 120));
        ellipse(img, s * 0.13, cy, s * 0.05, s * 0.24, a.main);
        cylinderH(img, s * 0.64, s * 0.43, s * 0.26, s * 0.14, kCarbon);
        break;
    }
    case Intake::DualCone:
        pleatedCone(img, s * 0.08, s * 0.34, s * 0.28, s * 0.14, s * 0.09, a.main);
        pleatedCone(img, s * 0.08, s * 0.66, s * 0.28, s * 0.14, s * 0.09, a.main);
        line(img, s * 0.36, s * 0.34, s * 0.56, s * 0.5, a.pipe, int(s * 0.1));
        line(img, s * 0.36, s * 0.66, s * 0.56, s * 0.5, a.pipe, int(s * 0.1));
        cylinderH(img, s * 0.54, s * 0.43, s * 0.34, s * 0.14, a.pipe);
        break;
    case Intake::RamAir:
        quad(img, s * 0.06, s * 0.3, s * 0.3, s * 0.34, s * 0.3, s * 0.66, s * 0.06, s * 0.7, a.pipe);  // scoop mouth
        rect(img, int(s * 0.3), int(s * 0.3), int(s * 0.34), int(s * 0.4), a.main);
        carbonFill(img, int(s * 0.3), int(s * 0.3), int(s * 0.34), int(s * 0.4));
        cylinderH(img, s * 0.64, s * 0.43, s * 0.24, s * 0.14, kCarbon);
        break;
    case Intake::Itb:
        rect(img, int(s * 0.12), int(s * 0.66), int(s * 0.76), int(s * 0.1), a.pipe);
        for (int k = 0; k < 4; ++k) {
            const double x = s * (0.2 + 0.2 * k);
            cylinderV(img, x - s * 0.06, s * 0.36, s * 0.12, s * 0.3, a.main);
            ellipse(img, x, s * 0.34, s * 0.09, s * 0.035, a.main);
            ellipse(img, x, s * 0.34, s * 0.06, s * 0.022, kBlack);
        }
        break;
    case Intake::Manifold:
        // The V8 spider manifold from above: a plenum and eight runners.
        for (int k = 0; k < 4; ++k)
            for (int side : {-1, 1})
                line(img, s * 0.5, s * (0.38 + 0.08 * k), s * (0.5 + 0.34 * side), s * (0.26 + 0.16 * k), a.main, int(s * 0.07));
        rect(img, int(s * 0.38), int(s * 0.3), int(s * 0.24), int(s * 0.42), shade(a.main, 0.85));
        disc(img, s * 0.5, s * 0.44, s * 0.08, kBlack);
        break;
    case Intake::HiRam:
        for (int k = 0; k < 4; ++k) rect(img, int(s * (0.18 + 0.17 * k)), int(s * 0.56), int(s * 0.1), int(s * 0.24), a.main);
        rect(img, int(s * 0.12), int(s * 0.24), int(s * 0.76), int(s * 0.34), a.main);
        rect(img, int(s * 0.12), int(s * 0.24), int(s * 0.76), 3, rgba(240, 240, 244));
        disc(img, s * 0.5, s * 0.38, s * 0.09, kBlack);
        rect(img, int(s * 0.42), int(s * 0.2), int(s * 0.16), int(s * 0.05), a.pipe);
        break;
    case Intake::Stacks:
        rect(img, int(s * 0.1), int(s * 0.76), int(s * 0.8), int(s * 0.08), a.pipe);
        for (int k = 0; k < 8; ++k) {
            const double x = s * (0.15 + 0.1 * k);
            cylinderV(img, x - s * 0.035, s * 0.16, s * 0.07, s * 0.6, a.main);
            ellipse(img, x, s * 0.16, s * 0.05, s * 0.02, kBlack);
        }
        break;
    case Intake::Panel:
        rect(img, int(s * 0.16), int(s * 0.34), int(s * 0.56), int(s * 0.32), kBlack);
        for (int k = 0; k < 10; ++k) rect(img, int(s * (0.2 + 0.05 * k)), int(s * 0.38), 2, int(s * 0.24), a.main);
        break;
    }
}

// ---- Engines the family table does not draw -------------------------------------

// A boxer seen from the front: the crankcase low in the middle, the two
// cylinder banks lying flat to either side with their heads at the ends.
void flatEngine(Image& img, double s)
{
    const double cx = s * 0.5, cy = s * 0.56;
    const Color cover = rgba(36, 92, 176);
    // crankcase and sump
    vgrad(img, int(cx - s * 0.16), int(cy - s * 0.14), int(s * 0.32), int(s * 0.3), rgba(160, 164, 172),
          rgba(100, 104, 112), 5);
    rect(img, int(cx - s * 0.12), int(cy + s * 0.16), int(s * 0.24), int(s * 0.06), kBlack);
    for (int side : {-1, 1}) {
        // the bank: finned barrels lying out sideways
        const double x0 = side < 0 ? cx - s * 0.42 : cx + s * 0.16;
        cylinderH(img, x0, cy - s * 0.1, s * 0.26, s * 0.2, kAluDark);
        for (int f = 0; f < 5; ++f) rect(img, int(x0 + s * 0.03 + f * s * 0.045), int(cy - s * 0.12), 2, int(s * 0.24), kSteel);
        // the head and its cam cover at the end of the bank
        const double hx = side < 0 ? cx - s * 0.48 : cx + s * 0.4;
        rect(img, int(hx), int(cy - s * 0.16), int(s * 0.08), int(s * 0.32), cover);
        rect(img, int(hx), int(cy - s * 0.16), int(s * 0.08), 2, mix(cover, rgba(255, 255, 255), 0.5));
        line(img, hx + s * 0.04, cy - s * 0.12, hx + s * 0.04, cy + s * 0.12, rgba(230, 230, 236), 1);
        // exhaust headers curling down under the bank
        line(img, hx + s * 0.04, cy + s * 0.16, cx + side * s * 0.08, cy + s * 0.3, kRust, 3);
    }
    // intake plenum over the crankcase and the crank pulley in front
    cylinderH(img, cx - s * 0.2, cy - s * 0.3, s * 0.4, s * 0.1, kAlu);
    rect(img, int(cx - s * 0.03), int(cy - s * 0.2), int(s * 0.06), int(s * 0.08), kAluDark);
    pulley(img, cx, cy + s * 0.02, s * 0.08);
}

// A rotary: the oval housing cut away to show the triangular rotor on its
// eccentric shaft, with the intake and exhaust ports.
void rotaryEngine(Image& img, double s)
{
    const double cx = s * 0.5, cy = s * 0.5;
    ellipse(img, cx, cy, s * 0.42, s * 0.36, rgba(70, 74, 84));
    ellipse(img, cx, cy, s * 0.38, s * 0.32, kAlu);
    ellipse(img, cx, cy, s * 0.32, s * 0.27, rgba(48, 50, 58));  // the chamber
    // the rotor: a Reuleaux triangle turned a little
    const double r = s * 0.25;
    double xs[3], ys[3];
    for (int k = 0; k < 3; ++k) {
        const double a = -M_PI / 2 + 0.35 + k * 2 * M_PI / 3;
        xs[k] = cx + std::cos(a) * r;
        ys[k] = cy + std::sin(a) * r * 0.92;
    }
    polygon(img, xs, ys, 3, rgba(214, 218, 226));
    for (int k = 0; k < 3; ++k) {  // the bulging flanks
        const int j = (k + 1) % 3;
        const double mx = (xs[k] + xs[j]) / 2, my = (ys[k] + ys[j]) / 2;
        disc(img, mx + (mx - cx) * 0.08, my + (my - cy) * 0.08, s * 0.085, rgba(214, 218, 226));
        line(img, xs[k], ys[k], xs[j], ys[j], rgba(150, 154, 164), 1);
    }
    // apex seals and the eccentric shaft
    for (int k = 0; k < 3; ++k) disc(img, xs[k], ys[k], s * 0.025, rgba(200, 60, 40));
    disc(img, cx, cy, s * 0.09, kAluDark);
    disc(img, cx + s * 0.02, cy + s * 0.01, s * 0.04, kBlack);
    // ports: intake left, exhaust right
    rect(img, int(cx - s * 0.5), int(cy + s * 0.04), int(s * 0.12), int(s * 0.09), kAlu);
    rect(img, int(cx + s * 0.38), int(cy - s * 0.1), int(s * 0.12), int(s * 0.08), kRust);
    // the spark plugs on top
    for (int k = 0; k < 2; ++k) {
        rect(img, int(cx + s * (0.08 + 0.1 * k)), int(cy - s * 0.44), int(s * 0.04), int(s * 0.1), rgba(236, 236, 240));
        rect(img, int(cx + s * (0.08 + 0.1 * k)), int(cy - s * 0.48), int(s * 0.04), int(s * 0.04), kBlack);
    }
}

// An electric drive unit: a finned motor drum with its inverter on top and
// the orange high-voltage cables.
void electricEngine(Image& img, double s)
{
    const double cx = s * 0.5, cy = s * 0.6;
    // the drum, seen along its shaft
    disc(img, cx, cy, s * 0.3, rgba(70, 74, 84));
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        line(img, cx + std::cos(a) * s * 0.2, cy + std::sin(a) * s * 0.2, cx + std::cos(a) * s * 0.3,
             cy + std::sin(a) * s * 0.3, kSteel, 2);
    }
    disc(img, cx, cy, s * 0.2, kAlu);
    ring(img, cx, cy, s * 0.2, 2, kAluDark);
    disc(img, cx, cy, s * 0.08, kBlack);
    disc(img, cx, cy, s * 0.04, rgba(236, 236, 240));
    // the inverter box on top
    rect(img, int(cx - s * 0.26), int(cy - s * 0.46), int(s * 0.52), int(s * 0.16), rgba(44, 46, 54));
    rect(img, int(cx - s * 0.26), int(cy - s * 0.46), int(s * 0.52), 2, rgba(120, 124, 136));
    // the bolt on its lid
    const double bx[6] = {cx - s * 0.02, cx + s * 0.06, cx + s * 0.01, cx + s * 0.05, cx - s * 0.06, cx - s * 0.01};
    const double by[6] = {cy - s * 0.44, cy - s * 0.44, cy - s * 0.39, cy - s * 0.39, cy - s * 0.32, cy - s * 0.38};
    polygon(img, bx, by, 6, rgba(250, 210, 40));
    // high-voltage cables
    for (int side : {-1, 1}) {
        line(img, cx + side * s * 0.2, cy - s * 0.3, cx + side * s * 0.4, cy - s * 0.2, rgba(240, 120, 30), 4);
        line(img, cx + side * s * 0.4, cy - s * 0.2, cx + side * s * 0.42, cy + s * 0.1, rgba(240, 120, 30), 4);
    }
}

} // namespace

void drawEnginePart(Image& canvas, int subIndex)
{
    const double s = std::min(canvas.width, canvas.height);
    switch (subIndex) {
    case kFlatEngineIcon: flatEngine(canvas, s); return;
    case kRotaryEngineIcon: rotaryEngine(canvas, s); return;
    case kElectricEngineIcon: electricEngine(canvas, s); return;
    default: break;
    }
    const EngineArt& e = kEngines[std::size_t(std::clamp(subIndex, 0, int(kEngines.size()) - 1))];
    if (e.layout == Layout::Inline) inlineEngine(canvas, s, e);
    else veeEngine(canvas, s, e);
}

void drawSuspensionPart(Image& canvas, int subIndex)
{
    suspension(canvas, std::min(canvas.width, canvas.height),
               kSuspensions[std::size_t(std::clamp(subIndex, 0, int(kSuspensions.size()) - 1))]);
}

void drawInductionPart(Image& canvas, int subIndex)
{
    induction(canvas, std::min(canvas.width, canvas.height),
              kInduction[std::size_t(std::clamp(subIndex, 0, int(kInduction.size()) - 1))]);
}

void drawIntakePart(Image& canvas, int subIndex)
{
    intake(canvas, std::min(canvas.width, canvas.height),
           kIntakes[std::size_t(std::clamp(subIndex, 0, int(kIntakes.size()) - 1))]);
}

} // namespace korvane::uiart
