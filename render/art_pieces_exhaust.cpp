// Exhaust tips on the 140 x 71 tip canvas. Every tip is built around the
// outlets of its ExhaustStyle row, so flames leave exactly from the drawn
// mouths: rear tips run forward (right) from their mouth under the body,
// side pipes lie along the sill, stacks rise from the sill, bonnet pots
// stand on their pivot.
#include "render/art_pieces_canvas.h"
#include "render/car_art.h"
#include "render/piece_tables.h"

#include <array>

namespace korvane::art {
namespace {

using namespace pc;

enum class Metal { Steel, Polished, Chrome, BurntTi, BlueTi, Black, Carbon };

struct MetalRamp {
    std::uint32_t c[5];  // outline, dark, mid, light, highlight
};

MetalRamp metalRamp(Metal m) {
    switch (m) {
    case Metal::Steel: return {{0x24272B, 0x4A4E54, 0x6E737A, 0x8E939A, 0xB0B5BC}};
    case Metal::Polished: return {{0x2E3034, 0x6A6E74, 0xA4A8AE, 0xD2D6DA, 0xFFFFFF}};
    case Metal::Chrome: return {{0x22282E, 0x5C6672, 0xA8B2BE, 0xDCE4EC, 0xFFFFFF}};
    case Metal::BurntTi: return {{0x2A2040, 0x5A4A9A, 0x8A7AC8, 0xD8B860, 0xFFF0C0}};
    case Metal::BlueTi: return {{0x14203A, 0x2C4A8A, 0x4A74C0, 0x8AAEE4, 0xD8E8FF}};
    case Metal::Black: return {{0x08090A, 0x151619, 0x222428, 0x34373C, 0x5A5E66}};
    case Metal::Carbon: return {{0x08090A, 0x141518, 0x22242A, 0x383B42, 0x60646C}};
    }
    return {{0, 0, 0, 0, 0}};
}

enum class Tip { Round, Rolled, Slash, Oval, DoubleWall, Can, Canon, Straight };

struct TipLook {
    Tip tip;
    Metal metal;
    int diameter;  // odd, px
    int length;    // visible length behind the mouth
};

Color rampAt(const MetalRamp& r, int i) { return hex(r.c[std::clamp(i, 0, 4)]); }

// A horizontal pipe with its mouth facing left at column x0, centred on row cy.
void rearPipe(Image& img, int x0, int cy, const TipLook& t) {
    const MetalRamp ramp = metalRamp(t.metal);
    const int half = t.diameter / 2;
    // A short stub: the mouth stands just behind the bumper and the pipe
    // disappears under the valance a few pixels on.
    const int len = std::min(t.length, 6);
    const MetalRamp steel = metalRamp(Metal::Steel);
    for (int x = x0 + len; x < x0 + len + 3; ++x)
        for (int dy = -1; dy <= 1; ++dy) put(img, x, cy + dy, rampAt(steel, 2 - dy));
    for (int x = x0; x < x0 + len; ++x) {
        for (int dy = -half; dy <= half; ++dy) {
            int idx;
            if (std::abs(dy) == half) idx = 0;                 // outline
            else if (dy == -half + 1) idx = 4;                 // top highlight
            else if (dy < 0) idx = 3;
            else if (dy == half - 1) idx = 1;
            else idx = 2;
            if (t.metal == Metal::BurntTi) {
                // Heat colours: gold near the mouth, blue and violet further in.
                const double s = double(x - x0) / std::max(len - 1, 1);
                const MetalRamp heat = s < 0.35 ? metalRamp(Metal::Polished)
                                       : s < 0.7 ? MetalRamp{{0x3A2A10, 0x8A6A2A, 0xC8A050, 0xE8CC80, 0xFFF2C8}}
                                                 : metalRamp(Metal::BurntTi);
                put(img, x, cy + dy, rampAt(heat, idx));
                continue;
            }
            if (t.metal == Metal::Carbon && idx >= 1 && idx <= 3 && x > x0 + 1)
                idx += ((x / 2 + (cy + dy) / 2) % 2) ? 0 : -1;
            put(img, x, cy + dy, rampAt(ramp, idx));
        }
        if (t.tip == Tip::Can && x > x0 + 1 && x < x0 + len - 1 && (x - x0) % 4 == 0)
            for (int dy = -half + 1; dy < half; ++dy) put(img, x, cy + dy, rampAt(ramp, 1));  // welded bands
    }
    // The mouth: the open end seen slightly from behind, dark inside with a lit rim.
    const int inner = std::max(half - 1, 1);
    for (int dy = -half; dy <= half; ++dy) {
        const bool rim = std::abs(dy) >= inner;
        put(img, x0, cy + dy, rim ? rampAt(ramp, dy < 0 ? 4 : 2) : hex(0x0A0A0C));
        if (t.tip == Tip::DoubleWall || t.tip == Tip::Canon)
            put(img, x0 + 1, cy + dy, rim ? rampAt(ramp, 3) : hex(0x141416));
    }
    if (t.tip == Tip::Slash) {
        // Slash cut: the bottom of the tip is cut back.
        for (int dy = 1; dy <= half; ++dy)
            for (int k = 0; k < dy; ++k) put(img, x0 + k, cy + dy, kTransparent);
        for (int dy = 0; dy <= half; ++dy) put(img, x0 + dy, cy + dy, rampAt(ramp, 4));
    }
    if (t.tip == Tip::Rolled) put(img, x0 + 1, cy - half, rampAt(ramp, 4));
    if (t.tip == Tip::Oval) {
        // Oval tips are taller than they are deep: round off the corners.
        put(img, x0, cy - half, kTransparent);
        put(img, x0, cy + half, kTransparent);
    }
}

// A straight run of pipe between two points, 'thick' px across, lit from above.
void pipeRun(Image& img, double x0, double y0, double x1, double y1, int thick, const MetalRamp& ramp) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, int(len * 3));
    const double nx = -(y1 - y0) / std::max(len, 1e-6), ny = (x1 - x0) / std::max(len, 1e-6);
    const double half = thick / 2.0;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
        for (int k = 0; k < thick * 3; ++k) {
            const double o = -half + (k + 0.5) / 3.0;
            const int px = int(std::floor(cx + nx * o)), py = int(std::floor(cy + ny * o));
            const double s = (o + half) / thick;  // 0 .. 1 across the pipe
            // Light from the upper left: the side facing up-left is brighter.
            const double lit = (nx * -0.7 + ny * -0.7) * (s < 0.5 ? 1 : -1);
            int idx = 2;
            if (s < 0.18 || s > 0.82) idx = 0;
            else if (lit > 0.2) idx = s < 0.5 ? 4 : 3;
            else if (lit < -0.2) idx = 1;
            else idx = 3;
            put(img, px, py, rampAt(ramp, idx));
        }
    }
}

// Open end of a pipe pointing up: a dark ellipse ringed with light.
void upMouth(Image& img, int xLeft, int width, int yTop, const MetalRamp& ramp) {
    for (int x = xLeft; x < xLeft + width; ++x) {
        put(img, x, yTop, rampAt(ramp, x == xLeft ? 3 : 4));
        if (x > xLeft && x < xLeft + width - 1) put(img, x, yTop + 1, hex(0x0A0A0C));
    }
}

void verticalPipe(Image& img, int xLeft, int width, int yTop, int yBottom, const MetalRamp& ramp) {
    for (int y = yTop; y <= yBottom; ++y)
        for (int x = xLeft; x < xLeft + width; ++x) {
            const int i = x - xLeft;
            int idx = 2;
            if (i == 0 || i == width - 1) idx = 0;
            else if (i == 1) idx = 4;
            else if (i == 2 && width > 4) idx = 3;
            else if (i == width - 2) idx = 1;
            put(img, x, y, rampAt(ramp, idx));
        }
}

// A side pipe along the sill: mouth at the left end, header bend at the right.
void sidePipe(Image& img, int x0, int cy, int length, int dia, Metal metal, bool shield, bool slots) {
    const MetalRamp ramp = metalRamp(metal);
    const int half = dia / 2;
    for (int x = x0; x < x0 + length; ++x)
        for (int dy = -half; dy <= half; ++dy) {
            int idx = 2;
            if (std::abs(dy) == half) idx = 0;
            else if (dy == -half + 1) idx = 4;
            else if (dy < 0) idx = 3;
            else if (dy == half - 1) idx = 1;
            put(img, x, cy + dy, rampAt(ramp, idx));
        }
    // Header bend rising into the body at the front end.
    pipeRun(img, x0 + length - 2, cy, x0 + length + 3, cy - 6, dia - 1, ramp);
    if (shield) {
        // Perforated heat shield over the middle of the pipe.
        const MetalRamp s = metalRamp(Metal::Polished);
        const int a = x0 + 5, b = x0 + length - 6;
        for (int x = a; x <= b; ++x)
            for (int dy = -half - 1; dy <= half - 1; ++dy) {
                int idx = dy == -half - 1 ? 4 : dy == half - 1 ? 1 : 3;
                if (x == a || x == b) idx = 0;
                if (slots && dy == 0 && (x - a) % 3 == 1) idx = 0;
                if (!slots && dy != -half - 1 && dy != half - 1 && (x + dy) % 3 == 0) idx = 1;
                put(img, x, cy + dy, rampAt(s, idx));
            }
    }
    for (int dy = -half; dy <= half; ++dy)
        put(img, x0, cy + dy, std::abs(dy) >= half - 0 ? rampAt(ramp, dy < 0 ? 4 : 1) : hex(0x0A0A0C));
    put(img, x0 + 1, cy - half, rampAt(ramp, 4));
}

constexpr std::array<TipLook, 48> kRearTips{{
    {Tip::Round, Metal::Steel, 3, 6},        // 0 stock
    {Tip::Rolled, Metal::Polished, 5, 8},    // 1 Borla ATAK
    {Tip::Rolled, Metal::Polished, 5, 7},    // 2 MagnaFlow
    {Tip::Round, Metal::Steel, 3, 8},        // 3 Flowmaster Outlaw (twin)
    {Tip::Slash, Metal::Polished, 5, 9},     // 4 HKS Spec-L
    {Tip::Round, Metal::BurntTi, 5, 10},     // 5 Tomei Ti
    {Tip::DoubleWall, Metal::BurntTi, 3, 9}, // 6 Akrapovic (stacked)
    {Tip::Rolled, Metal::Chrome, 5, 7},      // 7 Invidia Q300
    {Tip::Can, Metal::Polished, 7, 12},      // 8 Apexi N1 can
    {Tip::DoubleWall, Metal::Polished, 5, 8},// 9 GReddy RS
    {Tip::Round, Metal::Polished, 3, 8},     // 10 Milltek (twin)
    {Tip::Round, Metal::Chrome, 3, 8},       // 11 Remus (twin)
    {Tip::Round, Metal::Carbon, 3, 9},       // 12 Capristo carbon (twin)
    {Tip::Round, Metal::BlueTi, 3, 9},       // 13 Armytrix (twin)
    {Tip::DoubleWall, Metal::Chrome, 5, 8},  // 14 Corsa Xtreme
    {Tip::Round, Metal::Polished, 3, 7},     // 15 Gibson split (twin)
    {Tip::Round, Metal::BurntTi, 5, 9},      // 16 Cobb titanium
    {Tip::Oval, Metal::Polished, 5, 10},     // 17 Fujitsubo Legalis R
    {Tip::Round, Metal::Polished, 5, 8},     // 18 Kakimoto
    {Tip::Round, Metal::BurntTi, 5, 10},     // 19 Nismo Weldina
    {Tip::Round, Metal::Polished, 3, 10},    // 20 Mugen twin loop
    {Tip::Can, Metal::Steel, 5, 12},         // 21 Spoon N1 can
    {Tip::Round, Metal::Black, 5, 8},        // 22 Scorpion black
    {Tip::Round, Metal::Chrome, 3, 9},       // 23 Eisenmann (twin)
    {Tip::DoubleWall, Metal::Polished, 3, 9},// 24 Billy Boat (twin)
    {Tip::Rolled, Metal::Polished, 5, 7},    // 25 Injen
    {Tip::Oval, Metal::Chrome, 5, 10},       // 26 Tanabe Medalion
    {Tip::Canon, Metal::Polished, 7, 14},    // 27 Yonaka canon
    {Tip::Round, Metal::BurntTi, 3, 10},     // 28 Blitz Nur-Spec (twin)
    {Tip::Slash, Metal::BurntTi, 5, 8},      // 29 Mishimoto
    {Tip::Round, Metal::Chrome, 3, 9},       // 30 Kooks (twin)
    {Tip::Straight, Metal::Steel, 7, 16},    // 31 4 inch drag pipe
    {Tip::Round, Metal::Chrome, 5, 0},       // 32 side (drawn apart)
    {Tip::Round, Metal::Polished, 3, 8},     // 33 Stainless Works (twin)
    {Tip::Round, Metal::Chrome, 3, 0},       // 34 stacks (drawn apart)
    {Tip::Round, Metal::Black, 3, 8},        // 35 Hooker Blackheart (twin)
    {Tip::DoubleWall, Metal::Chrome, 3, 10}, // 36 Tubi (twin)
    {Tip::Round, Metal::Chrome, 5, 0},       // 37 side
    {Tip::Round, Metal::Polished, 5, 0},     // 38 side
    {Tip::Round, Metal::Steel, 3, 0},        // 39 side
    {Tip::Round, Metal::Chrome, 5, 0},       // 40 side
    {Tip::Round, Metal::Chrome, 3, 0},       // 41 stacks
    {Tip::Round, Metal::BurntTi, 5, 12},     // 42 Inconel rear exit
    {Tip::Round, Metal::Steel, 5, 0},        // 43 rally dump (drawn apart)
    {Tip::Round, Metal::BurntTi, 3, 0},      // 44 side
    {Tip::Round, Metal::Steel, 5, 0},        // 45 side
    {Tip::Round, Metal::Chrome, 5, 0},       // 46 stack
    {Tip::Round, Metal::Chrome, 5, 0},       // 47 side
}};

// KELDORAVINE tips of their own: black ceramic versions.
bool keldoravineTip(int style) { return style == 30 || style == 41 || style == 46; }

void drawStyle(Image& img, int style, int contentSource) {
    const ExhaustStyle& e = exhaustStyle(style);
    if (style >= kFirstBonnetExhaustStyle) {
        // Hood pots: flared trumpets on a dark base plate, each a lit and a
        // shaded side with its dark mouth on top, shadow between them.
        const MetalRamp metal = metalRamp(Metal::Polished);
        const int pivotY = int(e.pivot_y);
        const int n = e.outlets;
        const int left = int(std::floor(e.outlet[0].x)) - 2;
        const int right = int(std::floor(e.outlet[std::size_t(n - 1)].x)) + 1;
        for (int x = left - 1; x <= right + 1; ++x) {
            put(img, x, pivotY - 1, hex(0x1A1B1E));
            put(img, x, pivotY - 2, rampAt(metal, x == left - 1 ? 1 : 2));
        }
        for (int k = n - 1; k >= 0; --k) {
            const int cx = int(std::floor(e.outlet[std::size_t(k)].x));
            const int top = int(e.outlet[std::size_t(k)].y);
            for (int y = top + 2; y <= pivotY - 3; ++y) {
                put(img, cx - 1, y, rampAt(metal, 3));
                put(img, cx, y, rampAt(metal, 1));
                put(img, cx + 1, y, rampAt(metal, 0));
            }
            // The flare of the trumpet and its open mouth.
            for (int x = cx - 2; x <= cx + 1; ++x) put(img, x, top, rampAt(metal, x == cx - 2 ? 3 : 4));
            put(img, cx - 1, top + 1, hex(0x0A0A0C));
            put(img, cx, top + 1, hex(0x0A0A0C));
            put(img, cx - 2, top + 1, rampAt(metal, 1));
            put(img, cx + 1, top + 1, rampAt(metal, 0));
        }
        return;
    }
    const bool keld = contentSource == 2 && keldoravineTip(style);
    switch (style) {
    case 32: {  // Sidewinder: along the sill, turning down just ahead of the rear wheel
        const MetalRamp ramp = metalRamp(Metal::Chrome);
        sidePipe(img, 58, 60, 28, 5, Metal::Chrome, false, false);
        pipeRun(img, 60, 60, 55.5, 63.5, 4, ramp);
        for (int dy = -1; dy <= 1; ++dy) put(img, 55, 63 + dy, hex(0x0A0A0C));
        put(img, 54, 62, rampAt(ramp, 4));
        return;
    }
    case 37: sidePipe(img, 54, 61, 34, 5, Metal::Chrome, true, false); return;     // Hooker classic
    case 38: sidePipe(img, 56, 62, 12, 5, Metal::Polished, false, false); return;  // Le Mans side exit
    case 40: sidePipe(img, 53, 61, 36, 5, Metal::Chrome, true, true); return;      // Lakester, slotted shield
    case 47: sidePipe(img, 52, 62, 36, 5, Metal::Chrome, true, true); return;      // Cobra 427
    case 44: {  // GT1: two stacked short exits
        const TipLook t{Tip::Round, Metal::BurntTi, 3, 10};
        rearPipe(img, 57, 64, t);
        rearPipe(img, 57, 61, t);
        return;
    }
    case 45: {  // turbo dump out of the sill, down and back
        const MetalRamp ramp = metalRamp(Metal::Steel);
        pipeRun(img, 70, 58, 61, 63.5, 5, ramp);
        for (int dy = -1; dy <= 1; ++dy) put(img, 60, 63 + dy, hex(0x0A0A0C));
        put(img, 60, 61, rampAt(ramp, 4));
        return;
    }
    case 39: {  // Pro Stock: three header primaries dropping out of the sill
        const MetalRamp ramp = metalRamp(Metal::Polished);
        for (int k = 2; k >= 0; --k) {
            const double ox = e.outlet[std::size_t(k)].x, oy = e.outlet[std::size_t(k)].y;
            pipeRun(img, ox + 5, oy - 6, ox, oy, 3, ramp);
            put(img, int(std::floor(ox)), int(std::floor(oy)), hex(0x0A0A0C));
            put(img, int(std::floor(ox)) - 1, int(std::floor(oy)) - 1, rampAt(ramp, 4));
        }
        hline(img, 60, 78, 56, rampAt(ramp, 1));
        return;
    }
    case 34: {  // twin zoomie stacks standing over the rear wheel
        const MetalRamp ramp = metalRamp(Metal::Chrome);
        verticalPipe(img, 45, 3, 2, 62, ramp);
        upMouth(img, 45, 3, 2, ramp);
        verticalPipe(img, 40, 3, 6, 62, ramp);
        upMouth(img, 40, 3, 6, ramp);
        for (int y = 20; y <= 56; y += 12) hline(img, 42, 45, y, rampAt(ramp, 1));  // braces
        return;
    }
    case 41: {  // drag zoomies: two pipes swept back
        const MetalRamp ramp = metalRamp(keld ? Metal::Black : Metal::Chrome);
        pipeRun(img, 56, 62, 50.5, 19, 3, ramp);
        upMouth(img, 49, 3, 18, ramp);
        pipeRun(img, 50, 62, 44.5, 17, 3, ramp);
        upMouth(img, 43, 3, 16, ramp);
        return;
    }
    case 46: {  // rat rod stack with a slotted heat shield
        const MetalRamp ramp = metalRamp(keld ? Metal::Black : Metal::Chrome);
        verticalPipe(img, 43, 5, 4, 62, ramp);
        upMouth(img, 43, 5, 4, ramp);
        const MetalRamp shield = metalRamp(keld ? Metal::Steel : Metal::Polished);
        for (int y = 24; y <= 48; ++y)
            for (int x = 42; x <= 48; ++x) {
                int idx = x == 42 || x == 48 ? 0 : x == 43 ? 4 : 3;
                if ((y % 4 == 0) && x > 43 && x < 47) idx = 0;
                put(img, x, y, rampAt(shield, idx));
            }
        return;
    }
    case 43: {  // rally dump pipe, down and back
        const MetalRamp ramp = metalRamp(Metal::Steel);
        pipeRun(img, 58, 59, 45.5, 63.5, 5, ramp);
        for (int dy = -1; dy <= 1; ++dy) put(img, 44, 63 + dy, hex(0x0A0A0C));
        put(img, 44, 61, rampAt(ramp, 4));
        return;
    }
    default: break;
    }
    TipLook t = kRearTips[std::size_t(style)];
    if (keld) t.metal = Metal::Black;
    // Second outlet first: it sits behind the first.
    for (int k = e.outlets - 1; k >= 0; --k) {
        const ExhaustOutletPoint& o = e.outlet[std::size_t(k)];
        rearPipe(img, int(std::floor(o.x)), int(std::floor(o.y)), t);
    }
    if (style == 20) {
        // Mugen twin loop: the two pipes joined by a loop plate.
        const MetalRamp ramp = metalRamp(Metal::Polished);
        vline(img, int(std::floor(e.outlet[0].x)) + 4, 60, 64, rampAt(ramp, 4));
    }
}

} // namespace

bool drawExhaustTip(Image& canvas, int style, int contentSource) {
    if (style < 0 || style >= kExhaustStyleCount) return false;
    drawStyle(canvas, style, contentSource);
    return true;
}

} // namespace korvane::art
