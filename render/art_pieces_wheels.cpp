// Tyres, brakes, rim shines and overlays and lug nuts, all on the wheel
// canvas (62 x 62, centre (31, 31), drawn for a wheel radius of 25). Tyres
// and rims turn with the wheel, so their shading is baked from a fixed light
// in the top left; brakes and shines are drawn unrotated.
#include "render/art_pieces_canvas.h"
#include "render/art_pieces_rims.h"
#include "render/car_art.h"
#include "render/piece_tables.h"
#include "sim/effects.h"
#include "vehicle/wheel_geometry.h"

#include <array>

namespace korvane::art {
namespace {

using namespace pc;

constexpr double kCentre = 31.0;
constexpr double kLightAngle = -3.0 * kPi / 4.0;  // top left

// ---- Tyres ------------------------------------------------------------------------------

enum class Tread { Road, SemiSlick, Slick, DragRadial, AllTerrain, Eco, Classic, Stretched };
enum class Letters { None, Grey, White, Raised };

struct TyreLook {
    Tread tread;
    Letters letters;
    double inner;  // rim seat radius: where the tyre meets the rim
};

// Tyre style i is the art of tyre part 10000 + i (0 is the stock tyre).
constexpr std::array<TyreLook, kTyreStyleCount> kTyres{{
    {Tread::Road, Letters::None, 17.5},         // 0 stock
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 1 Toyo Proxes R888R
    {Tread::Road, Letters::Grey, 18.0},         // 2 Michelin Pilot Sport 4S
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 3 Pirelli P Zero Trofeo R
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 4 Bridgestone Potenza RE-71RS
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 5 Yokohama Advan A052
    {Tread::DragRadial, Letters::Grey, 17.0},   // 6 Nitto NT555R
    {Tread::DragRadial, Letters::White, 16.5},  // 7 Mickey Thompson ET Street R
    {Tread::Slick, Letters::Grey, 18.0},        // 8 Hoosier A7
    {Tread::Slick, Letters::None, 17.0},        // 9..16 Burn Slicks (coloured band)
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::None, 17.0},
    {Tread::Slick, Letters::White, 16.0},       // 17 Hoosier Drag Slick
    {Tread::Road, Letters::Grey, 17.5},         // 18 Achilles ATR Sport 2
    {Tread::Road, Letters::Grey, 18.5},         // 19 Goodyear Eagle F1 Supercar 3R
    {Tread::Road, Letters::Grey, 18.0},         // 20 Continental ExtremeContact Sport
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 21 Falken Azenis RT660
    {Tread::Road, Letters::Grey, 18.0},         // 22 Kumho Ecsta V730
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 23 Federal 595 RS-RR
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 24 Nankang CR-S
    {Tread::Eco, Letters::Grey, 17.5},          // 25 Linglong Green-Max
    {Tread::Road, Letters::Grey, 18.0},         // 26 BFGoodrich g-Force Rival S
    {Tread::DragRadial, Letters::White, 16.5},  // 27 Mickey Thompson Pro Drag Radial
    {Tread::Slick, Letters::White, 15.5},       // 28 M&H Racemaster Slick
    {Tread::SemiSlick, Letters::Grey, 18.0},    // 29 Hankook Ventus R-S4
    {Tread::Stretched, Letters::Grey, 19.5},    // 30 Valino Pergea 08RS
    {Tread::Road, Letters::Raised, 17.0},       // 31 Cooper Cobra Radial G/T
    {Tread::Road, Letters::Raised, 17.0},       // 32 BFGoodrich Radial T/A
    {Tread::Classic, Letters::None, 16.5},      // 33 Pirelli Cinturato CN36
    {Tread::Classic, Letters::Grey, 16.5},      // 34 Michelin XWX
    {Tread::Classic, Letters::None, 16.5},      // 35 Vredestein Sprint Classic
    {Tread::AllTerrain, Letters::Raised, 15.5}, // 36 BFGoodrich All-Terrain T/A KO2
    {Tread::AllTerrain, Letters::Grey, 15.5},   // 37 Yokohama Geolandar A/T G015
    {Tread::SemiSlick, Letters::Grey, 18.5},    // 38 Michelin Pilot Sport Cup 2 R
    {Tread::Slick, Letters::White, 15.5},       // 39 Goodyear Eagle Dragway
}};

// Tyre styles whose KELDORAVINE part is a "variante" get their own art (a pale
// pinstripe on the sidewall); rows carried under the main name share it.
bool keldoravineTyre(int style) {
    static constexpr int styles[] = {2, 3, 5, 6, 8, 11, 13, 17, 18, 20, 22, 24, 26, 28, 31, 33};
    for (int s : styles)
        if (s == style) return true;
    return false;
}

const std::uint32_t kRubber[5] = {0x0E0F11, 0x18191C, 0x222428, 0x2F3237, 0x43474E};

bool drawTyreImpl(Image& canvas, int style, int contentSource) {
    if (style < 0 || style >= kTyreStyleCount) return false;
    const TyreLook& look = kTyres[std::size_t(style)];
    const int width = tyreSpriteWidth(style);
    // Odd widths sit half a pixel left so the art is exactly `width` wide.
    const double c = (width % 2) ? kCentre - 0.5 : kCentre;
    const double ro = width / 2.0;
    const double ri = std::min(look.inner, ro - 4.0);
    const double treadDepth = look.tread == Tread::AllTerrain ? 3.0 : look.tread == Tread::Stretched ? 1.5 : 2.0;
    const SmokeColour smoke = tyreSmokeColour(style);
    const bool burn = style >= 9 && style <= 16;
    const Color band{smoke.r, smoke.g, smoke.b, 255};
    const std::uint32_t seed = 1000u + std::uint32_t(style);

    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 62; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double r = std::hypot(dx, dy);
            if (r > ro || r < ri - 0.5) continue;
            const double th = std::atan2(dy, dx);
            const double facing = std::cos(th - kLightAngle);  // 1 toward the light
            // Off-road tread blocks: notches cut into the outer edge.
            if (look.tread == Tread::AllTerrain && r > ro - 1.2) {
                const int block = int(std::floor((th + kPi) / (2 * kPi) * 40.0));
                if (block % 2) continue;
            }
            int idx;
            if (r > ro - treadDepth) {
                // Tread shoulder: a little lighter on the lit side, a dark rim at the very edge.
                idx = 2 + (facing > 0.45 ? 1 : facing < -0.45 ? -1 : 0);
                if (r > ro - 0.8) idx -= 1;
                if (look.tread == Tread::Slick || look.tread == Tread::DragRadial) idx += (facing > 0.75) ? 1 : 0;
                if (look.tread == Tread::AllTerrain && r < ro - 1.2) {
                    const int block = int(std::floor((th + kPi) / (2 * kPi) * 40.0 + 0.5));
                    if (block % 3 == 0) idx = 1;
                }
            } else {
                // Sidewall: a rounded bulge, lit on its upper-left flank.
                const double s = (r - ri) / std::max(ro - treadDepth - ri, 1.0);
                const double bulge = std::sin(kPi * std::clamp(s, 0.0, 1.0));
                idx = 2;
                if (facing * bulge > 0.55) idx = 3;
                if (facing * bulge < -0.5) idx = 1;
                if (r < ri + 0.8) idx = 0;  // bead seat
                            }
            Color col = hex(kRubber[std::clamp(idx, 0, 4)]);
            if (look.tread == Tread::Classic && r <= ro - treadDepth) {
                const double s = (r - ri) / std::max(ro - treadDepth - ri, 1.0);
                if (s > 0.5 && s < 0.86) col = facing < -0.5 ? hex(0xB8B4A8) : hex(0xE6E2D6);  // whitewall, clear of any rim
            }
            put(canvas, x, y, col);
        }

    // Sidewall marks: the brand and size lettering, as small blocks of pixels
    // on two arcs (top and bottom), so the tyre reads as lettered when it turns.
    const double mid = (ri + ro - treadDepth) / 2.0;
    if (burn) {
        // Coloured band: the smoke colour itself on most of the ring.
        for (int y = 0; y < 62; ++y)
            for (int x = 0; x < 62; ++x) {
                const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                const double r = std::hypot(dx, dy);
                if (std::abs(r - mid) > 1.6) continue;
                const double facing = std::cos(std::atan2(dy, dx) - kLightAngle);
                Color col = band;
                if (facing < -0.7) col = scale(band, 0.72);
                if (facing > 0.8 && std::abs(r - mid) < 0.6) col = mix(band, kWhite, 0.45);
                put(canvas, x, y, col);
            }
    } else if (look.letters != Letters::None) {
        const Color ink = look.letters == Letters::Grey ? hex(0x6A6E76)
                          : look.letters == Letters::White ? hex(0xD8DADE)
                                                           : hex(0xF2F2EE);
        const int glyphs = 16;
        for (int arc = 0; arc < 2; ++arc) {
            const double start = arc == 0 ? -kPi * 0.78 : kPi * 0.22;
            for (int g = 0; g < glyphs; ++g) {
                const std::uint32_t bits = hash3(seed, std::uint32_t(arc * 64 + g), 5u);
                if (g == 5 || g == 11) continue;  // word gaps
                const double a = start + (kPi * 0.56) * g / glyphs;
                for (int k = 0; k < 3; ++k) {
                    if (!((bits >> k) & 1u) && k != 1) continue;
                    const double rr = mid - 1.0 + k;
                    const int px = int(std::floor(c + rr * std::cos(a)));
                    const int py = int(std::floor(c + rr * std::sin(a)));
                    put(canvas, px, py, look.letters == Letters::Raised && k == 0 ? scale(ink, 0.8) : ink);
                }
            }
        }
    }
    if (contentSource == 2 && keldoravineTyre(style)) {
        const Color stripe = burn ? hex(0xF4F6F8) : hex(0x8EC3DE);
        ring(canvas, c, c, ro - treadDepth - 1.2, ro - treadDepth - 0.4, stripe);
    }
    return true;
}

// ---- Brakes -------------------------------------------------------------------------------

enum class Disc { Plain, Drilled, Slotted, DrilledSlotted, Wave, CarbonCeramic, Floating, Drum };

struct BrakeLook {
    Disc disc;
    std::uint32_t caliper;  // 0: no caliper (drums)
    double radius;          // disc radius
    int pistons;            // caliper length
};

constexpr std::array<BrakeLook, 24> kBrakes{{
    {Disc::Plain, 0x5A5E66, 12.0, 1},            // 0 (nothing fitted; kept for the table)
    {Disc::Drilled, 0x3A3D42, 13.0, 2},          // 1 Drilled Discs
    {Disc::Slotted, 0x3A3D42, 13.0, 2},          // 2 Slotted Discs
    {Disc::DrilledSlotted, 0xB8BCC2, 13.5, 2},   // 3 Drilled and Slotted
    {Disc::Wave, 0x3A3D42, 13.5, 2},             // 4 Wave Discs
    {Disc::CarbonCeramic, 0xE8C21A, 15.0, 3},    // 5 Carbon Ceramic, yellow calipers
    {Disc::Drilled, 0xA87A3C, 14.0, 2},          // 6 bronze calipers
    {Disc::Slotted, 0xEEEEEA, 14.0, 2},          // 7 white calipers
    {Disc::Drilled, 0x7A36B8, 14.0, 2},          // 8 purple calipers
    {Disc::Slotted, 0x22B8B0, 14.0, 2},          // 9 turquoise calipers
    {Disc::DrilledSlotted, 0xD0202A, 15.5, 3},   // 10 Big Brake Kit (Red)
    {Disc::DrilledSlotted, 0xF0C818, 15.5, 3},   // 11 Big Brake Kit (Yellow)
    {Disc::DrilledSlotted, 0x2456D0, 15.5, 3},   // 12 Big Brake Kit (Blue)
    {Disc::DrilledSlotted, 0x1E2024, 15.5, 3},   // 13 Big Brake Kit (Black)
    {Disc::DrilledSlotted, 0xD0A83A, 15.5, 3},   // 14 Big Brake Kit (Gold)
    {Disc::DrilledSlotted, 0xF07A18, 15.5, 3},   // 15 Big Brake Kit (Orange)
    {Disc::DrilledSlotted, 0x2AA048, 15.5, 3},   // 16 Big Brake Kit (Green)
    {Disc::Slotted, 0xC81E28, 16.0, 4},          // 17 Six-Piston (Red)
    {Disc::Slotted, 0xC4C8CE, 16.0, 4},          // 18 Six-Piston (Silver)
    {Disc::Floating, 0x1A1B1E, 16.5, 5},         // 19 Eight-Piston (Black)
    {Disc::Floating, 0xC41E26, 15.5, 3},         // 20 Two-Piece Floating
    {Disc::Slotted, 0x2E62C8, 13.0, 2},          // 21 Rally Brakes
    {Disc::Drilled, 0x9AA0A8, 11.0, 1},          // 22 Drag Brakes, small and light
    {Disc::Drum, 0, 14.5, 0},                    // 23 Vintage Drums
}};

bool drawBrakeImpl(Image& canvas, int kind) {
    if (kind < 1 || kind >= int(kBrakes.size())) return false;
    const BrakeLook& b = kBrakes[std::size_t(kind)];
    const double R = b.radius;
    const bool carbon = b.disc == Disc::CarbonCeramic;
    // Kept darker than any rim finish so spokes read clearly in front of the disc.
    const std::uint32_t iron[5] = {0x2A2D32, 0x3E4248, 0x52565D, 0x686D74, 0x868B92};
    const std::uint32_t ccm[5] = {0x1C1D20, 0x2A2B2F, 0x36383C, 0x46484D, 0x5C5F66};
    const std::uint32_t hat[5] = {0x2C2E33, 0x43464C, 0x5A5E65, 0x767A82, 0x9094A0};
    const std::uint32_t* ringCol = carbon ? ccm : iron;

    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 62; ++x) {
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double r = std::hypot(dx, dy);
            const double th = std::atan2(dy, dx);
            double edge = R;
            if (b.disc == Disc::Wave) edge = R - 0.6 + 0.8 * std::cos(th * 9);
            if (r > edge) continue;
            const double facing = std::cos(th - kLightAngle);
            if (b.disc == Disc::Drum) {
                // Finned drum: radial fins on the outer half, a domed centre.
                int idx = 2;
                if (r > R * 0.55) {
                    const int fin = int(std::floor((th + kPi) / (2 * kPi) * 24.0));
                    idx = (fin % 2) ? 1 : 3;
                    if (r > R - 1.0) idx = 1;
                } else {
                    idx = facing > 0.3 ? 3 : facing < -0.3 ? 1 : 2;
                }
                put(canvas, x, y, hex(iron[idx]));
                continue;
            }
            const double hatR = b.disc == Disc::Floating ? 7.0 : 6.0;
            if (r < hatR) {
                int idx = 2 + (facing > 0.4 ? 1 : facing < -0.4 ? -1 : 0);
                if (r > hatR - 0.9) idx = 0;
                put(canvas, x, y, hex(hat[std::clamp(idx, 0, 4)]));
                continue;
            }
            // Friction ring, with fine concentric machining marks.
            int idx = 2 + ((int(r * 1.5) % 3) == 0 ? 1 : 0);
            if (facing > 0.6) idx += 1;
            if (facing < -0.6) idx -= 1;
            if (r > edge - 0.8) idx = 1;
            if (b.disc == Disc::Floating && std::abs(r - hatR - 0.8) < 0.6) {
                // Floating bobbins joining hat and ring.
                const int bob = int(std::floor((th + kPi) / (2 * kPi) * 10.0 + 0.5));
                if (std::abs((th + kPi) / (2 * kPi) * 10.0 - bob) < 0.18) idx = 4;
            }
            Color col = hex(ringCol[std::clamp(idx, 0, 4)]);
            if (carbon && rand01(x, y, 55u) > 0.8) col = hex(0x52545A);
            // Cross-drilled holes on three staggered radii.
            if (b.disc == Disc::Drilled || b.disc == Disc::DrilledSlotted || b.disc == Disc::Floating) {
                for (int row = 0; row < 3; ++row) {
                    const double hr = hatR + 1.6 + row * (R - hatR - 2.6) / 2.0;
                    const int n = b.disc == Disc::DrilledSlotted ? 8 : 12;
                    const double a0 = row * kPi / n / 1.5;
                    const double step = 2 * kPi / n;
                    const double k = std::round((th - a0) / step);
                    const double ang = a0 + k * step;
                    const double hx = kCentre + hr * std::cos(ang), hy = kCentre + hr * std::sin(ang);
                    if (std::hypot(x + 0.5 - hx, y + 0.5 - hy) < 0.75) col = hex(0x141518);
                }
            }
            if (b.disc == Disc::Slotted || b.disc == Disc::DrilledSlotted || b.disc == Disc::Wave) {
                // Curved slots sweeping across the friction ring.
                const int n = 6;
                const double t = (r - hatR) / (R - hatR);
                const double a = th - 0.9 * t;
                const double step = 2 * kPi / n;
                const double off = a - std::round(a / step) * step;
                if (std::abs(off * r) < 0.55 && t > 0.25 && t < 0.85) col = hex(0x1E2024);
            }
            put(canvas, x, y, col);
        }

    if (b.caliper != 0) {
        // Caliper at the rear of the disc (left), curved to the disc's edge.
        const Color body = hex(b.caliper);
        const Color light = mix(body, kWhite, 0.4), dark = scale(body, 0.55), outline = scale(body, 0.3);
        const double span = 0.32 + 0.09 * b.pistons;  // radians each side
        const double r0 = R - 5.5 - 0.3 * b.pistons, r1 = R + 0.5;
        const double centreAngle = kPi * 1.05;
        for (int y = 0; y < 62; ++y)
            for (int x = 0; x < 62; ++x) {
                const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
                const double r = std::hypot(dx, dy);
                if (r < r0 || r > r1) continue;
                const double da = wrapAngle(std::atan2(dy, dx) - centreAngle);
                if (std::abs(da) > span) continue;
                Color col = body;
                const double inset = std::min({r - r0, r1 - r, (span - std::abs(da)) * r});
                if (inset < 0.9) col = outline;
                else if (inset < 1.9 && (da < 0 || r > r1 - 2)) col = light;  // upper edge catches the light
                else if (inset < 1.9) col = dark;
                put(canvas, x, y, col);
            }
        // The brand plate: a short light line along the caliper.
        const double rm = (r0 + r1) / 2.0;
        const Color plate = (b.caliper == 0x1E2024 || b.caliper == 0x1A1B1E) ? hex(0xC8202A) : hex(0xF6F6F6);
        for (int i = -2; i <= 2; ++i) {
            const double a = centreAngle + i * 0.09;
            put(canvas, int(std::floor(kCentre + rm * std::cos(a))), int(std::floor(kCentre + rm * std::sin(a))),
                plate);
        }
    }
    return true;
}

// ---- Rim shines (additive, unrotated) --------------------------------------------------------

bool drawShineImpl(Image& canvas, int index, int copy) {
    if (index < 1 || index >= kRimShineCount) return false;
    const int family = (index - 1) / 6;
    const double R = 14 + (index - 1) % 6;
    const Color tint = copy == 0 ? Color{255, 255, 255, 255} : Color{232, 242, 255, 255};
    auto glow = [&](int x, int y, int alpha) {
        const Color old = get(canvas, x, y);
        if (old.a >= alpha) return;
        put(canvas, x, y, withAlpha(tint, alpha));
    };
    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 62; ++x) {
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double r = std::hypot(dx, dy);
            if (r > R) continue;
            const double th = std::atan2(dy, dx);
            const double toLight = std::abs(std::remainder(th - kLightAngle, 2 * kPi));  // 0 at top left
            const double away = std::abs(std::remainder(th - kLightAngle - kPi, 2 * kPi));
            switch (family) {
            case 0:  // chrome: bright arc on the lip, faint one opposite
                if (r > R - 2.2 && r < R - 0.6 && toLight < 0.55) glow(x, y, toLight < 0.25 ? 190 : 120);
                if (r > R - 1.8 && r < R - 0.8 && away < 0.35) glow(x, y, 60);
                break;
            case 1:  // gloss paint: a narrow arc
                if (r > R - 1.9 && r < R - 0.9 && toLight < 0.45) glow(x, y, 110);
                break;
            case 2:  // silver: arc plus a soft bloom on the face
                if (r > R - 2.0 && r < R - 0.8 && toLight < 0.5) glow(x, y, 100);
                if (r < R * 0.7 && r > R * 0.35 && toLight < 0.6) glow(x, y, 28);
                break;
            case 3:  // gold, bronze, copper: warm arc
                if (r > R - 2.0 && r < R - 0.8 && toLight < 0.5) {
                    glow(x, y, 120);
                    const Color warm{255, 226, 160, get(canvas, x, y).a};
                    put(canvas, x, y, warm);
                }
                break;
            case 4:  // satin and dark: a dim arc
                if (r > R - 1.9 && r < R - 0.9 && toLight < 0.4) glow(x, y, 55);
                break;
            case 5:  // dish lip: wide crescent
                if (r > R - 3.2 && r < R - 0.6 && toLight < 0.95) glow(x, y, toLight < 0.4 ? 160 : 90);
                break;
            case 6:  // discs and steel wheels: a broad soft sheen on the upper-left face
                if (r > R * 0.42 && r < R * 0.8 && toLight < 0.7) glow(x, y, toLight < 0.35 ? 50 : 30);
                if (r > R - 1.9 && r < R - 0.9 && toLight < 0.45) glow(x, y, 90);
                break;
            case 7:  // hyper: arc and a four-point star glint
                if (r > R - 2.0 && r < R - 0.8 && toLight < 0.4) glow(x, y, 130);
                break;
            default:  // wire and mesh: scattered sparkles
                if (r > R * 0.3 && toLight < 1.2 && rand01(x, y, std::uint32_t(index)) > 0.86) glow(x, y, 150);
                if (r > R - 1.8 && r < R - 0.8 && toLight < 0.4) glow(x, y, 120);
                break;
            }
        }
    if (family == 7 || family == 0) {
        const int sx = int(std::floor(kCentre + (R - 1.4) * std::cos(kLightAngle)));
        const int sy = int(std::floor(kCentre + (R - 1.4) * std::sin(kLightAngle)));
        for (int i = -2; i <= 2; ++i) {
            glow(sx + i, sy, std::abs(i) == 2 ? 90 : 200);
            glow(sx, sy + i, std::abs(i) == 2 ? 90 : 200);
        }
        glow(sx, sy, 255);
    }
    return true;
}

// ---- Rim overlays: floating centre caps that stay upright ------------------------------------

bool drawOverlayImpl(Image& canvas, int index, int copy) {
    if (index < 1 || index >= kRimOverlayCount) return false;
    const double c = 25.0;
    Color rimC, faceC, hiC, emblem;
    switch (index) {
    case 1: rimC = hex(0x4E565E); faceC = hex(0xC4CCD4); hiC = hex(0xF4F8FC); emblem = hex(0x1E2A48); break;
    case 2: rimC = hex(0x5E4412); faceC = hex(0xCCA640); hiC = hex(0xFFF0B4); emblem = hex(0x2A1E08); break;
    default: rimC = hex(0x0C0D0F); faceC = hex(0x26282C); hiC = hex(0x5A5E66); emblem = hex(0xC8202A); break;
    }
    fillCircle(canvas, c, c, 5.6, rimC);
    fillCircle(canvas, c, c, 4.8, faceC);
    fillCircle(canvas, c - 1.2, c - 1.2, 2.2, mix(faceC, hiC, 0.5));
    put(canvas, 22, 22, hiC);
    put(canvas, 23, 22, hiC);
    if (copy == 0) {
        // Winged "V" crest.
        const int pts[][2] = {{22, 24}, {23, 25}, {24, 26}, {25, 27}, {26, 26}, {27, 25}, {28, 24}, {24, 24}, {26, 24}};
        for (auto& p : pts) put(canvas, p[0], p[1], emblem);
    } else {
        // Crowned shield.
        const int pts[][2] = {{23, 23}, {25, 23}, {27, 23}, {23, 24}, {24, 24}, {25, 24}, {26, 24}, {27, 24},
                              {23, 25}, {27, 25}, {24, 26}, {26, 26}, {25, 27}};
        for (auto& p : pts) put(canvas, p[0], p[1], emblem);
    }
    return true;
}

// ---- Lug nuts (2 x 2) ----------------------------------------------------------------------

bool drawLugImpl(Image& canvas, int kind) {
    struct Nut {
        std::uint32_t hi, mid, lo;
    };
    static constexpr std::array<Nut, 11> nuts{{
        {0, 0, 0},
        {0x4A4D54, 0x202226, 0x0C0D0F},  // 1 black
        {0xFFFFFF, 0xB8C0C8, 0x5A626C},  // 2 chrome
        {0xFF6A6A, 0xD0202A, 0x6A0E12},  // 3 red
        {0x8AB0FF, 0x2A5ED0, 0x102A66},  // 4 blue
        {0xFFF0A0, 0xD2A83A, 0x6A4E12},  // 5 gold
        {0x8CF0A0, 0x2AA048, 0x0E4A1E},  // 6 green
        {0xD8A8FF, 0x7A36B8, 0x361456},  // 7 purple
        {0xFFFFFF, 0xE0E6EC, 0x7A828C},  // 8 spiked: long bright chrome points
        {0xE8C860, 0x6A5AC8, 0x2A3A8A},  // 9 burnt titanium: gold to blue-violet
        {0x3A3D42, 0x1A1B1E, 0xB8C0C8},  // 10 lug cover: black cap, chrome rim
    }};
    if (kind < 1 || kind > 10) return false;
    const Nut& n = nuts[std::size_t(kind)];
    put(canvas, 0, 0, hex(n.hi));
    put(canvas, 1, 0, hex(n.mid));
    put(canvas, 0, 1, hex(kind == 9 ? 0x9A6AA8 : n.mid));
    put(canvas, 1, 1, hex(n.lo));
    return true;
}

} // namespace

bool drawTyre(Image& canvas, int style, int contentSource) { return drawTyreImpl(canvas, style, contentSource); }

bool drawBrake(Image& canvas, int kind, int) { return drawBrakeImpl(canvas, kind); }

bool drawRimShine(Image& canvas, int shineIndex, int copy) { return drawShineImpl(canvas, shineIndex, copy); }

bool drawRimOverlay(Image& canvas, int overlayIndex, int copy) { return drawOverlayImpl(canvas, overlayIndex, copy); }

bool drawLugNut(Image& canvas, int kind, int) { return drawLugImpl(canvas, kind); }

} // namespace korvane::art
