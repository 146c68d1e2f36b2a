// Backdrops behind the menu and the customization screen, and the sky and
// scenery strips of free drive. Side-on rooms whose floor line (y 292) sits
// where the car preview stands; the part shown on screen is the source
// window (about x 228-869, y 20-450); the rest is bleed for wide windows.
#include "render/ui_art.h"
#include "render/ui_art_paint.h"
#include "render/ui_tables.h"

#include <array>
#include <cmath>
#include <string>

namespace korvane {
using namespace uiart;
namespace {

// Floor line shared by every scene: props are placed so their bottom edge sits on this row,
// floorBase and reflect start here, and everything above it is wall or outdoors.
constexpr int kFloor = 292;

// Colours for one look. Scene painters read only these fields, so the same layouts are reused in
// three moods. The fields are filled in declaration order by the braced lists in palette(), so
// adding or reordering a colour shifts every value after it.
struct ScenePalette {
    Color wall_hi, wall_lo;
    Color floor_hi, floor_lo;
    Color trim;     // dark structure
    Color metal;    // steel, chrome
    Color accent;   // main neon
    Color accent2;  // second neon
    Color lamp;     // white-warm light
    Color sky_hi, sky_lo;
    Color paint;    // display car / tool chest colour
    bool alpine = false;  // mountains and snow outside instead of a city
};

// 0 VORNICK: slate and teal with amber lamps, dusk outside.
// 1 interface sheet: warm brick and daylight, orange and blue signs.
// 2 KELDORAVINE: violet night, magenta neon, icy cyan, snow-blue outside.
ScenePalette palette(int set)
{
    // Each list gives twelve colours in field order (wall_hi through paint); alpine is left at its
    // default false except in set 2. Any set other than 1 or 2 falls to the default look.
    switch (set) {
    case 1:
        return {rgba(150, 118, 96), rgba(98, 74, 62), rgba(118, 112, 106), rgba(60, 56, 54), rgba(40, 32, 30),
                rgba(190, 184, 172), rgba(255, 146, 62), rgba(96, 196, 255), rgba(255, 246, 222),
                rgba(118, 176, 232), rgba(252, 222, 172), rgba(58, 120, 200)};
    case 2: {
        ScenePalette k{rgba(86, 60, 118), rgba(40, 28, 64), rgba(70, 54, 96), rgba(22, 16, 36), rgba(18, 12, 30),
                rgba(170, 160, 200), rgba(255, 72, 186), rgba(112, 224, 255), rgba(255, 214, 160),
                rgba(18, 12, 46), rgba(130, 60, 150), rgba(120, 230, 255)};
        // alpine switches windowPane, showroom and nightStreet from a city skyline to mountains,
        // and in nightStreet also lowers the houses and signs.
        k.alpine = true;
        return k;
    }
    default:
        return {rgba(84, 100, 122), rgba(44, 54, 70), rgba(72, 80, 94), rgba(28, 32, 40), rgba(20, 24, 32),
                rgba(160, 172, 188), rgba(75, 230, 190), rgba(255, 178, 74), rgba(255, 240, 206),
                rgba(44, 62, 120), rgba(244, 146, 92), rgba(214, 54, 50)};
    }
}

// ---- Room shell --------------------------------------------------------------
void panelWall(Image& img, const ScenePalette& p, int y0, int y1, int seam)
{
    // Wall gradient first, then a seam every `seam` pixels starting at seam/2: a dark 2 px groove
    // followed by a 1 px highlight to its right.
    vgrad(img, 0, y0, img.width, y1 - y0, p.wall_hi, p.wall_lo, 10);
    // Example: seam 96 puts grooves at x 48, 144, 240 and so on.
    for (int x = seam / 2; x < img.width; x += seam) {
        rect(img, x, y0, 2, y1 - y0, shade(p.wall_lo, 0.7));
        rect(img, x + 2, y0, 1, y1 - y0, withAlpha(p.wall_hi, 90));
    }
    // grime near the floor
    for (int y = y1 - 40; y < y1; ++y)
        for (int x = 0; x < img.width; ++x)
            if (hash01(x / 2, y / 2, 7) < (y - (y1 - 40)) / 80.0) blend(img, x, y, withAlpha(p.trim, 70));
}

void brickWall(Image& img, const ScenePalette& p, int y0, int y1)
{
    // Bricks are 28 x 12 with 2 px mortar. Odd rows are offset by 14 px so the joints stagger, and
    // the row loop starts x at -off so the first half brick still covers the left edge.
    vgrad(img, 0, y0, img.width, y1 - y0, p.wall_hi, p.wall_lo, 10);
    const Color mortar = withAlpha(shade(p.wall_lo, 0.55), 200);
    for (int row = 0, y = y0; y < y1; ++row, y += 12) {
        rect(img, 0, y, img.width, 2, mortar);
        const int off = (row & 1) ? 14 : 0;
        for (int x = -off; x < img.width; x += 28) {
            rect(img, x, y + 2, 2, 10, mortar);
            // Keyed on the brick's x and row, so the same bricks come out darker or lighter on
            // every render. About a quarter are darkened, a few are lightened, the rest keep the
            // gradient.
            const double n = hash01(x, row, 3);
            if (n < 0.25) rect(img, x + 2, y + 2, 26, 10, withAlpha(shade(p.wall_lo, 0.8), 70));
            else if (n > 0.85) rect(img, x + 2, y + 2, 26, 10, withAlpha(p.wall_hi, 50));
            rect(img, x + 2, y + 2, 26, 1, withAlpha(p.wall_hi, 60));
        }
    }
}

void skirting(Image& img, const ScenePalette& p, int y)
{
    // 14 px band whose bottom edge is the row y, with a thin metal cap on top.
    rect(img, 0, y - 14, img.width, 14, shade(p.wall_lo, 0.6));
    rect(img, 0, y - 14, img.width, 2, withAlpha(p.metal, 120));
}

void floorBase(Image& img, const ScenePalette& p, int vanishX)
{
    // Fills from the floor line to the bottom of the image. Props standing on the floor are drawn
    // before this, so their floor-level rows must not extend below kFloor or they get painted
    // over.
    vgrad(img, 0, kFloor, img.width, img.height - kFloor, p.floor_hi, p.floor_lo, 10);
    const Color joint = withAlpha(shade(p.floor_lo, 0.6), 170);
    // Plank joints fan out from vanishX: each starts i*34 px from it at the floor line and ends
    // 2.6 times as far away at the bottom. Example with vanishX 470 and i = 1: from x 504 at the
    // floor to about 558 at the bottom.
    for (int i = -30; i <= 30; ++i) {
        const double xt = vanishX + i * 34.0;
        const double xb = vanishX + i * 34.0 * 2.6;
        line(img, xt, kFloor, xb, img.height, joint);
    }
    // Cross joints get farther apart lower down, to fake perspective. Starting at row 296 with gap
    // 5, lines fall at 296, 301, 308.25, about 318.8, and so on, the gap growing by 1.45 each
    // step.
    double gap = 5;
    for (double y = kFloor + 4; y < img.height; y += gap, gap *= 1.45) rect(img, 0, int(y), img.width, 1, joint);
}

// Glossy floor: the room mirrored under the floor line, fading.
void reflect(Image& img, int depth, double strength, bool ripple)
{
    // Row d below the floor copies row kFloor-1-d above it, so call this after everything above
    // the floor is drawn and after the floor base, or the mirror shows missing detail. It never
    // writes above the floor, so it never reads its own output.
    for (int d = 0; d < depth; ++d) {
        const int y = kFloor + d;
        const int sy = kFloor - 1 - d;
        // Stops when the source row runs off the top or the target runs off the bottom, so a depth
        // larger than the image is harmless.
        if (sy < 0 || y >= img.height) break;
        // Opacity fades linearly to zero at `depth`. Example: depth 70, strength 0.22 gives alpha
        // about 56 at d 0 and about 28 at d 35.
        const double a = strength * (1.0 - double(d) / depth);
        // With ripple, each row is offset sideways by sin(d*0.9)*1.5 rounded, so by -2 to 2 px.
        // The clamp keeps the shifted column inside the image at the edges.
        const int shift = ripple ? int(std::lround(std::sin(d * 0.9) * 1.5)) : 0;
        for (int x = 0; x < img.width; ++x) {
            const Color c = img.pixel(std::clamp(x + shift, 0, img.width - 1), sy);
            // wet asphalt: the mirror breaks into horizontal streaks
            if (ripple && (d % 5 == 4 || hash01(x / 24, d / 2, 11) < 0.18)) continue;
            // blend lays the mirrored colour over the floor rather than replacing it, so floor
            // joints and the road gradient still show through.
            blend(img, x, y, withAlpha(c, int(a * 255)));
        }
    }
}

void ceiling(Image& img, const ScenePalette& p, int h)
{
    // Dark band across the top, with a brighter beam every 120 px and a lighter cap on each beam's
    // lower end.
    vgrad(img, 0, 0, img.width, h, shade(p.trim, 0.6), p.trim, 4);
    for (int x = 10; x < img.width; x += 120) {
        rect(img, x, 0, 10, h, shade(p.trim, 1.4));
        rect(img, x, h - 6, 10, 6, shade(p.trim, 1.8));
    }
    rect(img, 0, h - 3, img.width, 3, shade(p.wall_lo, 0.5));
}

void tube(Image& img, int x, int y, int w, Color light)
{
    // Dark housing 6 px wider and taller than the light strip, then the coloured strip, a white 1
    // px core, and a wide soft glow centred just under it.
    rect(img, x - 3, y - 4, w + 6, 6, rgba(30, 32, 38));
    rect(img, x, y + 2, w, 3, light);
    rect(img, x, y + 2, w, 1, kWhite);
    glow(img, x + w / 2.0, y + 4, w * 0.9, 60, light, 0.35);
}

void spot(Image& img, int x, int y, Color light, int reach, double strength)
{
    // Small housing, then a light cone from just under it reaching `reach` px down. In the
    // showroom, y 56 plus reach 236 ends exactly on the floor line.
    rect(img, x - 6, y - 2, 12, 8, rgba(24, 26, 30));
    rect(img, x - 4, y + 6, 8, 2, light);
    cone(img, x, y + 8, 5, reach * 0.45, y + reach, light, strength);
}

// ---- Props -------------------------------------------------------------------
void carSilhouette(Image& img, double x, double base, double len, Color body, Color glass, bool wheels)
{
    // Side view whose height is 0.28 of its length. The ten outline points run from the nose
    // across the roof to the tail and back along the sill. Example: len 130 gives h 36.4, so the
    // roof is at base-36.4 and the sill at base-4.4.
    const double h = len * 0.28;
    const double xs[] = {x, x + len * 0.04, x + len * 0.22, x + len * 0.36, x + len * 0.66, x + len * 0.8, x + len * 0.98, x + len,
                         x + len * 0.99, x + len * 0.02};
    const double ys[] = {base - h * 0.45, base - h * 0.62, base - h * 0.66, base - h, base - h, base - h * 0.66, base - h * 0.58,
                         base - h * 0.35, base - h * 0.12, base - h * 0.12};
    polygon(img, xs, ys, 10, body);
    // Window trapezoid inside the roof line, narrower at the top.
    quad(img, x + len * 0.39, base - h * 0.93, x + len * 0.64, base - h * 0.93, x + len * 0.76, base - h * 0.68, x + len * 0.3,
         base - h * 0.68, glass);
    rect(img, int(x + len * 0.05), int(base - h * 0.5), int(len * 0.9), 1, withAlpha(kWhite, 60));
    if (wheels) {
        // Wheels at 20% and 80% of the length, centred on the sill line: tyre radius 0.3h, rim
        // 0.17h, hub 0.06h.
        for (double wx : {x + len * 0.2, x + len * 0.8}) {
            disc(img, wx, base - h * 0.12, h * 0.3, rgba(14, 14, 18));
            disc(img, wx, base - h * 0.12, h * 0.17, rgba(150, 155, 165));
            disc(img, wx, base - h * 0.12, h * 0.06, rgba(60, 62, 70));
        }
    }
}

void wrench(Image& img, int x, int y, int len, Color c)
{
    // Shaft `len` tall under a 9 x 7 head, then a small lower jaw below the shaft, plus a
    // highlight along its left edge.
    rect(img, x, y + 5, 3, len, c);
    rect(img, x - 3, y, 9, 7, c);
    rect(img, x, y, 3, 3, rgba(0, 0, 0, 0));
    put(img, x + 1, y + 1, rgba(0, 0, 0, 0));
    rect(img, x - 2, y + len + 3, 7, 6, c);
    rect(img, x, y + len + 5, 3, 2, shade(c, 0.4));
    rect(img, x, y + 5, 1, len, withAlpha(kWhite, 90));
}

void pegboard(Image& img, const ScenePalette& p, int x, int y, int w, int h, int seed)
{
    // Framed board tinted between the wall colour and a fixed tan, with a hole every 8 px.
    rect(img, x - 3, y - 3, w + 6, h + 6, shade(p.trim, 1.2));
    rect(img, x, y, w, h, mix(p.wall_hi, rgba(170, 140, 100), 0.55));
    for (int j = y + 4; j < y + h; j += 8)
        for (int i = x + 4; i < x + w; i += 8) put(img, i, j, shade(p.wall_lo, 0.7));
    int cx = x + 8;
    int k = 0;
    // Tools are laid left to right until fewer than 14 px remain. Each one's kind and tint come
    // from hash01(k, seed, …), so a given seed always gives the same board. Each branch advances
    // cx by that tool's own width.
    while (cx < x + w - 14) {
        const double r = hash01(k, seed, 5);
        const Color steel = mix(p.metal, kWhite, 0.2 * hash01(k, seed, 9));
        if (r < 0.45) {
            // Wrench length runs 24 to about 50 since r < 0.45, and it is capped at h-26 so it
            // stays on the board. Example: r 0.3 gives 42.
            const int len = 24 + int(r * 60);
            wrench(img, cx, y + 10, std::min(len, h - 26), steel);
            cx += 11;
        } else if (r < 0.65) {  // screwdriver
            // Handles alternate between accent2 and paint by the tool index.
            const Color handle = k % 2 ? p.accent2 : p.paint;
            rect(img, cx, y + 10, 6, 16, handle);
            rect(img, cx + 1, y + 10, 1, 16, withAlpha(kWhite, 110));
            rect(img, cx + 2, y + 26, 2, 22, steel);
            cx += 12;
        } else if (r < 0.82) {  // hammer
            rect(img, cx + 4, y + 16, 3, 36, rgba(150, 100, 60));
            rect(img, cx - 2, y + 10, 16, 8, steel);
            rect(img, cx - 2, y + 10, 16, 2, withAlpha(kWhite, 120));
            cx += 20;
        } else {  // pliers
            line(img, cx, y + 12, cx + 6, y + 30, steel, 2);
            line(img, cx + 8, y + 12, cx + 2, y + 30, steel, 2);
            line(img, cx + 2, y + 30, cx, y + 48, p.paint, 3);
            line(img, cx + 6, y + 30, cx + 9, y + 48, p.paint, 3);
            cx += 16;
        }
        ++k;
    }
}

void toolChest(Image& img, const ScenePalette& p, int x, int w, int h, Color body)
{
    // Standing on the floor: the top is at kFloor-h and the last 6 px are left for the castors
    // drawn below.
    const int y = kFloor - h;
    rect(img, x, y, w, h - 6, body);
    rect(img, x, y, w, 3, mix(body, kWhite, 0.5));
    rect(img, x + w - 3, y, 3, h - 6, shade(body, 0.6));
    // A drawer line every 13 px down to 14 px above the floor, each with a metal pull. Example: h
    // 74 puts the top at 218 and the drawer lines at 226, 239, 252 and 265.
    for (int d = y + 8; d < kFloor - 14; d += 13) {
        rect(img, x + 3, d, w - 6, 1, shade(body, 0.45));
        rect(img, x + w / 2 - 10, d + 4, 20, 2, p.metal);
    }
    for (int wx : {x + 5, x + w - 11}) rect(img, wx, kFloor - 6, 6, 6, rgba(20, 20, 24));
}

void tyreStack(Image& img, int x, int count, int w)
{
    for (int i = 0; i < count; ++i) {
        // Each tyre is 15 px tall; tyre i sits on top of tyre i-1, so count 4 reaches 60 px above
        // the floor.
        const int y = kFloor - (i + 1) * 15;
        rect(img, x + 2, y, w - 4, 15, rgba(24, 24, 28));
        rect(img, x, y + 2, w, 11, rgba(24, 24, 28));
        rect(img, x + 2, y + 1, w - 4, 2, rgba(70, 72, 80));
        for (int t = x + 4; t < x + w - 4; t += 5) rect(img, t, y + 5, 2, 6, rgba(40, 40, 46));
        rect(img, x + 2, y + 13, w - 4, 1, rgba(8, 8, 10));
    }
}

void drum(Image& img, int x, Color c)
{
    // Fixed 34 x 52 barrel standing on the floor: a horizontal shade across it, a highlight
    // stripe, three hoops and a bung on the lid.
    const int w = 34, h = 52;
    const int y = kFloor - h;
    hgrad(img, x, y, w, h, shade(c, 0.7), shade(c, 1.15), 6);
    rect(img, x + w / 2 - 3, y, 4, h, withAlpha(kWhite, 50));
    for (int r : {y + 2, y + h / 3, y + 2 * h / 3}) rect(img, x, r, w, 2, shade(c, 0.5));
    rect(img, x + 6, y - 2, 7, 3, shade(c, 0.5));
}

void lift(Image& img, const ScenePalette& p, int x, int w, int raise)
{
    const Color post = mix(p.accent2, rgba(60, 60, 60), 0.2);
    // Two 16 px posts at the outer edges, each 196 tall with a foot plate and a row of latch
    // slots.
    for (int px : {x, x + w - 16}) {
        rect(img, px, kFloor - 196, 16, 196, post);
        rect(img, px + 2, kFloor - 196, 3, 196, withAlpha(kWhite, 80));
        rect(img, px + 12, kFloor - 196, 4, 196, shade(post, 0.6));
        rect(img, px - 6, kFloor - 6, 28, 6, shade(p.trim, 1.5));
        for (int y = kFloor - 190; y < kFloor - 10; y += 18) rect(img, px + 6, y, 4, 8, shade(post, 0.45));
    }
    // raise is the height of the arms above the floor. The car is drawn with its sill on the arm,
    // so a larger raise lifts the car. Example: raise 128 puts the arm at y 164.
    const int armY = kFloor - raise;
    rect(img, x + 14, armY, w - 28, 6, shade(p.metal, 0.7));
    rect(img, x + 14, armY, w - 28, 1, withAlpha(kWhite, 90));
    carSilhouette(img, x + 12, armY, w - 24, shade(p.wall_lo, 0.55), shade(p.accent, 0.35), true);
    // Crossbeam joining the post tops, drawn last so it overlaps the posts.
    rect(img, x + 4, kFloor - 200, w - 8, 6, shade(p.trim, 1.6));
}

void poster(Image& img, const ScenePalette& p, int x, int y, int w, int h, int seed, const std::string& caption)
{
    // Drop shadow offset 3 px, cream sheet, a picture area that leaves 18 px at the bottom for the
    // caption, and a car standing on that caption band.
    rect(img, x + 3, y + 3, w, h, withAlpha(rgba(0, 0, 0), 90));
    rect(img, x, y, w, h, rgba(232, 226, 210));
    // Odd seeds use accent and even seeds accent2, so two neighbouring posters with seeds set and
    // set+1 differ.
    const Color a = seed % 2 ? p.accent : p.accent2;
    vgrad(img, x + 3, y + 3, w - 6, h - 18, shade(a, 0.35), a, 5);
    carSilhouette(img, x + 6, y + h - 22, w - 12, shade(p.paint, 0.9), rgba(30, 30, 40), true);
    text(img, x + 4, y + h - 13, caption, 1, rgba(30, 30, 36));
}

// Snowy peaks and falling snow seen through glass (the KELDORAVINE set).
void mountains(Image& img, int x, int y, int w, int h, int seed)
{
    // Peaks repeat every 96 px: local is the position within the current peak, and 1-|2*local-1|
    // is a tent that is 0 at the edges and 1 in the middle.
    constexpr int kPeak = 96;
    for (int i = 0; i < w; ++i) {
        // Two ranges of pointed peaks, the nearer darker, snow on the tops.
        for (int range = 0; range < 2; ++range) {
            // The seed and a per-range offset slide the peaks so the two ranges and different
            // windows don't line up.
            const int u = i + seed * 37 + range * 45;
            const double local = double(u % kPeak) / kPeak;
            // Peak height is a fraction of h: 0.4 to 0.65 for range 0 and 0.25 to 0.5 for range 1,
            // fixed per peak by hashing the peak index u/kPeak.
            const double height = (range ? 0.25 : 0.4) + 0.25 * hash01(u / kPeak, seed + range, 63);
            // Range 0 rests on 85% of h and range 1 on 95%, and range 1 is painted afterwards in
            // the darker colour, so it sits in front. Example: h 100, range 0, peak centre, zero
            // hash gives top = y+45.
            const double top = y + h * (range ? 0.95 : 0.85) - h * height * (1 - std::abs(2 * local - 1));
            // The max keeps tall peaks from painting above the pane.
            for (int j = std::max(y, int(top)); j < y + h; ++j) {
                const double depth = j - top;
                Color c = range ? rgba(84, 64, 120) : rgba(128, 106, 166);
                // Pixels above this row are snow: from 52% of h for range 0 and 62% for range 1,
                // jittered by up to 6 px in 3-px column groups.
                const double snowLine = y + h * (range ? 0.62 : 0.52) + 6 * hash01(i / 3, range, 65);
                if (j < snowLine) c = range ? rgba(206, 200, 236) : rgba(240, 240, 252);
                else if (local < 0.5 && depth < 30) c = shade(c, 0.85);  // shaded flank
                put(img, x + i, j, c);
            }
        }
        // Tree band along the bottom, 8 to 18 px tall, its height following a sine across the
        // columns.
        const double pine = y + h - 8 - 10 * std::abs(std::sin(i * 0.7 + seed));
        for (int j = int(pine); j < y + h; ++j) put(img, x + i, j, rgba(36, 26, 56));
    }
    // Snowflakes scattered at hashed positions, one per 240 px² of the area.
    for (int k = 0; k < w * h / 240; ++k)
        put(img, x + int(hash01(k, seed, 61) * w), y + int(hash01(k, seed, 62) * h), rgba(255, 255, 255, 200));
}

void windowPane(Image& img, const ScenePalette& p, int x, int y, int w, int h, int seed, bool night)
{
    // The sky gradient always fills the pane. Then either mountains or a city skyline is painted
    // over it, depending on the palette.
    vgrad(img, x, y, w, h, p.sky_hi, p.sky_lo, 8);
    if (p.alpine) {
        mountains(img, x, y, w, h, seed);
    } else
    // skyline outside
    for (int bx = x; bx < x + w; bx += 14) {
        // Blocks are 13 px wide on a 14 px pitch, rising 12 px to about 57% of the pane height. At
        // night, window dots light on roughly 30% of a 4 x 5 grid.
        const int bh = 12 + int(hash01(bx, seed, 2) * h * 0.45);
        rect(img, bx, y + h - bh, 13, bh, mix(p.sky_hi, p.trim, 0.6));
        if (night)
            for (int wy = y + h - bh + 3; wy < y + h - 2; wy += 5)
                for (int wx = bx + 2; wx < bx + 11; wx += 4)
                    if (hash01(wx, wy, seed) < 0.3) put(img, wx, wy, p.lamp);
    }
    // A 4 px frame outside the pane, then mullions at each third of the width and a transom at
    // half height. Example: w 130 gives mullions at x+43 and x+86.
    frame(img, x - 4, y - 4, w + 8, h + 8, shade(p.trim, 1.3), 4);
    for (int mx = x + w / 3; mx < x + w - 4; mx += w / 3) rect(img, mx - 1, y, 3, h, shade(p.trim, 1.3));
    rect(img, x, y + h / 2, w, 3, shade(p.trim, 1.3));
    // glass sheen
    for (int k = 0; k < h; ++k) put(img, x + 6 + k / 2, y + h - k, withAlpha(kWhite, 50));
}

void shelf(Image& img, const ScenePalette& p, int x, int y, int w, int levels, int seed)
{
    for (int l = 0; l < levels; ++l) {
        // Each level is 40 px tall, with the plank 34 px down; boxes are stood on the plank.
        const int sy = y + l * 40;
        rect(img, x, sy + 34, w, 4, p.metal);
        rect(img, x, sy + 34, w, 1, withAlpha(kWhite, 100));
        int bx = x + 3;
        int k = 0;
        while (bx < x + w - 10) {
            // Box size and colour are hashed from index, level and seed, 12 to 31 px each way. A
            // box that would overrun the right upright ends the level.
            const int bw = 12 + int(hash01(k, l + seed, 4) * 20);
            const int bh = 12 + int(hash01(k, l + seed, 6) * 20);
            if (bx + bw > x + w - 2) break;
            const double r = hash01(k, l + seed, 8);
            const Color c = r < 0.3 ? rgba(176, 130, 80) : r < 0.55 ? shade(p.accent2, 0.8) : r < 0.8 ? rgba(70, 80, 96) : shade(p.paint, 0.85);
            rect(img, bx, sy + 34 - bh, bw, bh, c);
            rect(img, bx, sy + 34 - bh, bw, 2, mix(c, kWhite, 0.35));
            rect(img, bx + bw - 2, sy + 34 - bh, 2, bh, shade(c, 0.65));
            bx += bw + 2;
            ++k;
        }
    }
    rect(img, x, y, 3, levels * 40, shade(p.metal, 0.6));
    rect(img, x + w - 3, y, 3, levels * 40, shade(p.metal, 0.6));
}

void hazard(Image& img, int x, int y, int w, int h)
{
    // Diagonal yellow and black bands 8 px wide, chosen by the parity of (i+j)/8.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) put(img, x + i, y + j, ((i + j) / 8) % 2 ? rgba(24, 24, 24) : rgba(236, 190, 40));
}

void signBoard(Image& img, const ScenePalette& p, int x, int y, const std::string& label, int scale, Color neon)
{
    // The board is sized to the text: 12 px padding on each side, and 12*scale+16 tall. Example:
    // scale 3 gives a height of 52.
    const int w = textWidth(label, scale) + 24;
    const int h = 12 * scale + 16;
    rect(img, x, y, w, h, rgba(12, 12, 16, 230));
    frame(img, x, y, w, h, shade(p.metal, 0.5), 2);
    neonText(img, x + 12, y + 6, label, scale, neon);
}

void monitor(Image& img, const ScenePalette& p, int x, int y, int w, int h, int seed)
{
    rect(img, x - 3, y - 3, w + 6, h + 6, rgba(20, 22, 26));
    rect(img, x, y, w, h, rgba(8, 18, 22));
    // Faint vertical grid lines every 8 px.
    for (int gx = x + 4; gx < x + w; gx += 8) rect(img, gx, y + 2, 1, h - 4, withAlpha(p.accent, 40));
    double prev = 0;
    // Two traces across the screen: a sine hump in accent joined by line segments, and a dotted
    // curve in accent2. prev carries the last y so each segment joins the one before it. The seed
    // only adds a small wobble to the first trace.
    for (int i = 0; i < w - 6; ++i) {
        const double t = double(i) / (w - 6);
        const double v = std::sin(t * 3.0) * (0.85 + 0.1 * std::sin(t * 17 + seed));
        const int yy = y + h - 4 - int(v * (h - 10));
        if (i > 0) line(img, x + 2 + i - 1, prev, x + 2 + i, yy, p.accent);
        prev = yy;
        // Rises from 0.3 to 0.65 of the usable height as t goes from 0 to 1.
        const double v2 = 0.3 + 0.55 * t - 0.2 * t * t;
        put(img, x + 2 + i, y + h - 4 - int(v2 * (h - 10)), p.accent2);
    }
    glow(img, x + w / 2.0, y + h / 2.0, w * 0.8, h * 0.9, p.accent, 0.18);
    rect(img, x + w / 2 - 3, y + h + 3, 6, 8, rgba(30, 32, 38));
}

void fan(Image& img, const ScenePalette& p, int cx, int cy, int r)
{
    // Stand from the hub down to the floor, then a 60 px base.
    rect(img, cx - 10, cy, 20, kFloor - cy, rgba(40, 42, 48));
    rect(img, cx - 30, kFloor - 8, 60, 8, rgba(34, 36, 40));
    disc(img, cx, cy, r + 6, rgba(30, 32, 36));
    disc(img, cx, cy, r, rgba(16, 18, 22));
    // Five triangular blades spaced 72° apart and turned by 0.3 rad; each runs from the hub to two
    // rim points 0.5 rad apart.
    for (int b = 0; b < 5; ++b) {
        const double a = b * 2 * M_PI / 5 + 0.3;
        const double xs[] = {double(cx), cx + std::cos(a) * r * 0.95, cx + std::cos(a + 0.5) * r * 0.9};
        const double ys[] = {double(cy), cy + std::sin(a) * r * 0.95, cy + std::sin(a + 0.5) * r * 0.9};
        polygon(img, xs, ys, 3, shade(p.metal, 0.75));
    }
    // Six concentric rings, evenly spaced from r inward, form the guard.
    for (int k = 0; k < 6; ++k) ring(img, cx, cy, r - k * (r / 6.0), 1.2, withAlpha(p.metal, 150));
    disc(img, cx, cy, r * 0.16, p.accent2);
}

void building(Image& img, const ScenePalette& p, int x, int top, int w, int seed, double lit, Color body)
{
    // A slab from top down to the floor line. The lit window grid stops 30 px above the floor,
    // leaving room for the shop fronts nightStreet draws.
    rect(img, x, top, w, kFloor - top, body);
    rect(img, x, top, w, 3, mix(body, kWhite, 0.15));
    rect(img, x + w - 4, top, 4, kFloor - top, shade(body, 0.7));
    for (int wy = top + 10; wy < kFloor - 30; wy += 16)
        for (int wx = x + 6; wx < x + w - 10; wx += 12) {
            const double r = hash01(wx, wy, seed);
            // lit splits windows by their hash: below lit/2 full lamp colour, below lit a
            // lamp/accent2 mix, else dark. Example: lit 0.35 gives about 17.5% bright and 17.5%
            // tinted.
            const Color c = r < lit * 0.5 ? p.lamp : r < lit ? mix(p.lamp, p.accent2, 0.5) : shade(body, 0.6);
            rect(img, wx, wy, 6, 8, c);
            if (r < lit) rect(img, wx, wy + 6, 6, 2, shade(c, 0.7));
        }
}

void streetLamp(Image& img, const ScenePalette& p, int x, int h)
{
    // A pole h tall with a 26 px arm to the right. The lamp head hangs at the arm's end, and its
    // cone reaches 10 px below the floor line onto the road.
    rect(img, x, kFloor - h, 4, h, rgba(30, 32, 38));
    rect(img, x, kFloor - h, 26, 4, rgba(30, 32, 38));
    rect(img, x + 18, kFloor - h + 4, 10, 3, p.lamp);
    cone(img, x + 23, kFloor - h + 6, 4, 60, kFloor + 10, p.lamp, 0.5);
    glow(img, x + 23, kFloor - h + 6, 30, 22, p.lamp, 0.5);
}

void shutter(Image& img, const ScenePalette& p, int x, int w, int h, int openH)
{
    const int y = kFloor - h;
    // The view through the open gap is painted first, as a night window pane filling the bottom
    // openH rows. The slats then cover everything from the top of the door down to that gap.
    windowPane(img, p, x, kFloor - openH, w, openH, 77, true);
    rect(img, x - 10, y - 10, w + 20, 10, shade(p.trim, 1.4));
    // Example: h 210 and openH 96 put the door top at 82 and slats every 6 px from 82 to 196.
    for (int sy = y; sy < kFloor - openH; sy += 6) {
        rect(img, x, sy, w, 6, mix(p.metal, p.wall_lo, 0.45));
        rect(img, x, sy, w, 1, withAlpha(kWhite, 70));
        rect(img, x, sy + 5, w, 1, shade(p.wall_lo, 0.5));
    }
    rect(img, x, kFloor - openH - 4, w, 4, shade(p.metal, 0.5));
    rect(img, x - 10, y, 10, h, shade(p.trim, 1.4));
    rect(img, x + w, y, 10, h, shade(p.trim, 1.4));
    // Light spill on the floor in front of the opening, in the lower sky colour.
    glow(img, x + w / 2.0, kFloor, w * 0.7, 40, p.sky_lo, 0.3);
}

void hoist(Image& img, const ScenePalette& p, int x)
{
    const Color c = p.paint;
    // Floor rail 90 px long, a mast 142 px tall, a boom angled out to the left, a chain and a hook
    // at its tip, and castors at both ends of the rail.
    rect(img, x, kFloor - 8, 90, 6, c);
    rect(img, x + 20, kFloor - 150, 8, 142, c);
    line(img, x + 24, kFloor - 146, x - 40, kFloor - 120, c, 6);
    rect(img, x - 44, kFloor - 120, 2, 40, rgba(40, 40, 40));
    rect(img, x - 50, kFloor - 82, 14, 8, p.metal);
    for (int wx : {x + 2, x + 82}) rect(img, wx, kFloor - 4, 6, 4, rgba(20, 20, 24));
}

void engineBlock(Image& img, const ScenePalette& p, int x, int y, int w)
{
    // Height follows width at 2:3. Example: w 44 gives h 29, with the coloured rocker cover on the
    // top quarter and four ribs below.
    const int h = w * 2 / 3;
    rect(img, x, y + h / 4, w, h * 3 / 4, shade(p.metal, 0.55));
    rect(img, x + w / 8, y, w * 3 / 4, h / 4 + 1, p.accent2);
    rect(img, x + w / 8, y, w * 3 / 4, 2, mix(p.accent2, kWhite, 0.5));
    for (int k = 0; k < 4; ++k) rect(img, x + w / 6 + k * w / 6, y + h / 4 + 4, 4, h / 2, shade(p.metal, 0.35));
    disc(img, x - 2, y + h * 0.6, h * 0.22, shade(p.metal, 0.8));
    ring(img, x - 2, y + h * 0.6, h * 0.22, 2, shade(p.metal, 0.4));
}

void workbench(Image& img, const ScenePalette& p, int x, int w)
{
    // Top 64 px above the floor, with legs reaching down to the floor line. The lamp tube hangs
    // 110 px above the bench top.
    const int top = kFloor - 64;
    rect(img, x, top, w, 8, rgba(140, 100, 64));
    rect(img, x, top, w, 2, rgba(190, 150, 104));
    for (int lx : {x + 4, x + w - 12}) rect(img, lx, top + 8, 8, 56, shade(p.metal, 0.55));
    rect(img, x + 8, top + 40, w - 16, 4, shade(p.metal, 0.45));
    // vice and a turbo on the bench
    rect(img, x + 12, top - 14, 22, 14, shade(p.metal, 0.7));
    rect(img, x + 8, top - 18, 30, 5, shade(p.metal, 0.9));
    disc(img, x + w - 50, top - 14, 13, shade(p.metal, 0.9));
    disc(img, x + w - 50, top - 14, 7, shade(p.metal, 0.5));
    rect(img, x + w - 38, top - 20, 16, 8, shade(p.metal, 0.8));
    tube(img, x + 20, top - 110, w - 40, p.lamp);
}

// ---- Scenes ------------------------------------------------------------------
void workshop(Image& img, const ScenePalette& p, int set)
{
    // Order matters: wall, ceiling and skirting first, then window and props, then the floor base
    // over everything below kFloor, then the reflection, which samples the finished room.
    panelWall(img, p, 0, kFloor, 96);
    ceiling(img, p, 40);
    skirting(img, p, kFloor);
    // The pane is a night view only for set 2. The seed changes per set so each set's skyline
    // differs.
    windowPane(img, p, 60, 90, 130, 90, set * 3 + 1, set == 2);
    tube(img, 250, 44, 120, p.lamp);
    tube(img, 560, 44, 120, p.lamp);
    tube(img, 820, 44, 90, p.lamp);
    pegboard(img, p, 240, 104, 170, 112, set + 1);
    signBoard(img, p, 440, 70, "ATELIER", 3, p.accent);
    shelf(img, p, 440, 150, 150, 1, set + 4);
    toolChest(img, p, 250, 78, 74, p.paint);
    toolChest(img, p, 330, 58, 56, shade(p.paint, 0.85));
    lift(img, p, 660, 200, 128);
    tyreStack(img, 600, 4, 46);
    tyreStack(img, 870, 6, 46);
    drum(img, 196, p.accent2);
    drum(img, 150, shade(p.paint, 0.9));
    floorBase(img, p, 470);
    // Hazard strip in front of the lift, 2 px below the floor line.
    hazard(img, 650, kFloor + 2, 220, 6);
    reflect(img, 70, 0.22, false);
    // oil stains
    ellipse(img, 520, kFloor + 40, 40, 6, withAlpha(rgba(10, 10, 14), 80));
    ellipse(img, 300, kFloor + 90, 30, 5, withAlpha(rgba(10, 10, 14), 70));
}

void showroom(Image& img, const ScenePalette& p, int set)
{
    // Facade band from y 56 to 20 px above the floor: gh = 292-20-56 = 216. The 20 px below it
    // becomes the plinth wall.
    vgrad(img, 0, 0, img.width, kFloor, shade(p.wall_lo, 0.8), p.wall_lo, 6);
    // glass facade onto the city
    const int gy = 56, gh = kFloor - 20 - gy;
    vgrad(img, 0, gy, img.width, gh, p.sky_hi, p.sky_lo, 10);
    if (p.alpine) mountains(img, 0, gy, img.width, gh, 5);
    else
    for (int bx = 0; bx < img.width; bx += 22) {
        // City blocks 20 wide on a 22 pitch, 30 to 150 px tall. Lit windows are hashed with
        // set+40, separate from the heights.
        const int bh = 30 + int(hash01(bx, set, 12) * 120);
        const Color body = mix(p.sky_hi, p.trim, 0.55);
        rect(img, bx, gy + gh - bh, 20, bh, body);
        for (int wy = gy + gh - bh + 4; wy < gy + gh - 3; wy += 6)
            for (int wx = bx + 2; wx < bx + 18; wx += 4)
                if (hash01(wx, wy, set + 40) < 0.35) put(img, wx, wy, mix(p.lamp, p.accent2, 0.3));
    }
    // Glass mullions every 110 px and a transom at half height. Sheen streaks repeat every 220 px.
    for (int mx = 0; mx < img.width; mx += 110) {
        rect(img, mx, gy, 8, gh, shade(p.trim, 1.6));
        rect(img, mx + 1, gy, 1, gh, withAlpha(p.metal, 140));
    }
    rect(img, 0, gy + gh / 2, img.width, 3, shade(p.trim, 1.6));
    for (int k = 0; k < gh; ++k)
        for (int s = 0; s < img.width; s += 220) put(img, s + 30 + k / 2, gy + gh - k, withAlpha(kWhite, 40));
    rect(img, 0, kFloor - 20, img.width, 20, shade(p.wall_lo, 0.7));
    rect(img, 0, kFloor - 20, img.width, 2, p.metal);
    ceiling(img, p, 56);
    // Spots every 140 px from x 120. Their reach ends at the floor line.
    for (int x = 120; x < img.width; x += 140) spot(img, x, 56, p.lamp, 236, 0.5);
    // pillars
    for (int x : {212, 712}) {
        hgrad(img, x, 56, 26, kFloor - 56, shade(p.metal, 0.7), shade(p.metal, 0.35), 5);
        rect(img, x + 5, 56, 2, kFloor - 56, withAlpha(kWhite, 120));
    }
    signBoard(img, p, 330, 70, "SHOWROOM", 3, p.accent);
    // The neon name depends on the set; any set other than 1 or 2 gets the default name.
    neonText(img, 620, 80, set == 2 ? "KELDORAVINE" : set == 1 ? "VENTE" : "VORNICK", 2, p.accent2);
    // display cars at the sides on plinths
    for (int side = 0; side < 2; ++side) {
        // Display cars stand on 150 px plinths at the far left and right, leaving the middle free.
        // The right car is in the paint colour; the left is a darkened accent2.
        const int px = side == 0 ? 60 : 760;
        rect(img, px - 10, kFloor - 10, 150, 10, shade(p.metal, 0.4));
        rect(img, px - 10, kFloor - 10, 150, 2, p.accent);
        carSilhouette(img, px, kFloor - 10, 130, side ? p.paint : mix(p.accent2, rgba(40, 40, 40), 0.3),
                      rgba(20, 24, 34), true);
    }
    floorBase(img, p, 470);
    // Turntable centred on x 470, the same vanishing point as the floor joints: a dark rim
    // ellipse, then a lighter face 8 px narrower.
    ellipse(img, 470, kFloor + 18, 230, 22, withAlpha(shade(p.metal, 0.35), 200));
    ellipse(img, 470, kFloor + 18, 222, 18, withAlpha(shade(p.floor_hi, 1.1), 220));
    for (int i = 0; i < 40; ++i) {
        // Forty accent dots round the full rim, π/20 apart.
        const double a = i * M_PI / 20;
        put(img, int(470 + std::cos(a) * 226), int(kFloor + 18 + std::sin(a) * 20), p.accent);
    }
    // A deep, strong mirror for a polished floor; the lamp glow over the turntable is added after
    // it, so it is not mirrored.
    reflect(img, 130, 0.45, false);
    glow(img, 470, kFloor + 18, 240, 40, p.lamp, 0.25);
}

void nightStreet(Image& img, const ScenePalette& p, int set)
{
    // Set 1 gets a fixed dusk gradient; the other sets derive the sky from their palette.
    const Color skyTop = set == 1 ? rgba(30, 40, 80) : shade(p.sky_hi, 0.8);
    const Color skyLow = set == 1 ? rgba(200, 110, 90) : mix(p.sky_lo, p.accent, 0.2);
    vgrad(img, 0, 0, img.width, kFloor, skyTop, skyLow, 14);
    // 140 stars hashed into the top 150 rows, with varying brightness.
    for (int k = 0; k < 140; ++k) {
        const int sx = int(hash01(k, 1, set) * img.width), sy = int(hash01(k, 2, set) * 150);
        put(img, sx, sy, withAlpha(kWhite, 120 + int(hash01(k, 3, set) * 135)));
    }
    for (int y = 50; y < 90; ++y)
        for (int x = 740; x < 780; ++x) {
            // Crescent moon: pixels inside radius 18 about (760,70) but outside radius 16 about
            // (752,64).
            const double a = std::hypot(x + 0.5 - 760, y + 0.5 - 70), b = std::hypot(x + 0.5 - 752, y + 0.5 - 64);
            if (a <= 18 && b > 16) put(img, x, y, rgba(240, 236, 220));
        }
    glow(img, 760, 70, 60, 50, rgba(200, 200, 230), 0.2);
    // far skyline, or the mountains above the KELDORAVINE village
    if (p.alpine) mountains(img, 0, 40, img.width, kFloor - 40, 9);
    else
    for (int bx = 0; bx < img.width; bx += 18) {
        // Far blocks every 18 px, 60 to 150 px tall, a darkened sky colour, with sparse square
        // lights.
        const int bh = 60 + int(hash01(bx, set, 21) * 90);
        rect(img, bx, kFloor - bh, 18, bh, mix(skyTop, rgba(0, 0, 0), 0.4));
        for (int wy = kFloor - bh + 4; wy < kFloor - 6; wy += 7)
            if (hash01(bx, wy, set) < 0.18) rect(img, bx + 4, wy, 3, 3, withAlpha(p.lamp, 160));
    }
    // near buildings with shops
    const int tops[] = {110, 70, 130, 90, 60, 120, 100};
    const int widths[] = {150, 120, 140, 130, 150, 120, 160};
    // Seven near buildings placed left to right from x -20 with 4 px gaps. Their widths total 970,
    // so the row ends at x 978.
    int x = -20;
    for (int b = 0; b < 7; ++b) {
        const Color body = mix(p.wall_lo, rgba(14, 14, 22), 0.35 + 0.1 * (b % 2));
        // The KELDORAVINE village: low chalets with snowy roofs, so the
        // mountains show above them.
        const int top = p.alpine ? tops[b] + 90 : tops[b];
        building(img, p, x, top, widths[b], b + set * 10, 0.35, body);
        if (p.alpine) {
            // Roof triangle rising 34 px above the house top and overhanging 6 px each side, with
            // two snow lines along its slopes.
            const double xs[] = {double(x - 6), double(x + widths[b] + 6), double(x + widths[b] / 2)};
            const double ys[] = {double(top + 2), double(top + 2), double(top - 34)};
            polygon(img, xs, ys, 3, shade(body, 0.8));
            line(img, x - 6, top + 1, x + widths[b] / 2, top - 35, rgba(236, 236, 252), 3);
            line(img, x + widths[b] / 2, top - 35, x + widths[b] + 6, top + 1, rgba(236, 236, 252), 3);
        }
        // shop front
        rect(img, x + 8, kFloor - 44, widths[b] - 20, 40, rgba(14, 14, 20));
        rect(img, x + 10, kFloor - 42, widths[b] - 24, 30, mix(p.lamp, b % 2 ? p.accent : p.accent2, 0.5));
        rect(img, x + 10, kFloor - 42, widths[b] - 24, 30, withAlpha(rgba(0, 0, 0), 90));
        for (int m = x + 10 + 28; m < x + widths[b] - 16; m += 28) rect(img, m, kFloor - 42, 2, 30, rgba(14, 14, 20));
        rect(img, x + widths[b] / 2 - 7, kFloor - 40, 14, 36, rgba(20, 18, 26));
        rect(img, x + 8, kFloor - 48, widths[b] - 20, 5, b % 2 ? p.accent2 : p.paint);
        x += widths[b] + 4;
    }
    // Indexed by set, so set must be 0, 1 or 2 when this scene is drawn.
    static const char* const kSigns[3][4] = {{"GARAGE", "24/24", "PNEUS", "BAR"},
                                           {"PIÈCES", "CAFÉ", "LAVAGE", "TAXI"},
                                           {"NUIT", "KELDO", "NÉON", "PRÉPA"}};
    const int sx[] = {150, 420, 610, 800};
    const int sy[] = {120, 100, 150, 110};
    for (int k = 0; k < 4; ++k) {
        const Color c = k % 2 ? p.accent2 : p.accent;
        const int s = k == 1 ? 3 : 2;
        // In the alpine look the signs move down 72 px to stay on the lowered houses. The sign at
        // index 1 is drawn larger.
        neonText(img, sx[k], sy[k] + (p.alpine ? 72 : 0), kSigns[set][k], s, c);
    }
    // vertical blade sign
    const int bladeY = p.alpine ? 130 : 60;
    rect(img, 560, bladeY, 22, 120, rgba(14, 12, 20));
    for (int k = 0; k < 5; ++k) {
        // One letter per 22 px down the blade, each passed as its own one-character string.
        const char letter[2] = {"MOTEL"[k], 0};
        neonText(img, 565, bladeY + 6 + k * 22, letter, 1, p.accent);
    }
    // pavement, kerb, wet road
    rect(img, 0, kFloor - 6, img.width, 10, rgba(60, 62, 72));
    rect(img, 0, kFloor - 6, img.width, 2, rgba(110, 112, 124));
    for (int lx : {90, 380, 700}) streetLamp(img, p, lx, 170);
    // Road gradient from just below the kerb, then a rippled reflection 180 rows deep. Lane dashes
    // and the parked car come after, so they are not mirrored.
    vgrad(img, 0, kFloor + 4, img.width, img.height - kFloor - 4, rgba(30, 30, 40), rgba(12, 12, 18), 8);
    reflect(img, 180, 0.5, true);
    for (int k = 0; k < img.width; k += 120) rect(img, k + 20, kFloor + 120, 60, 4, withAlpha(rgba(220, 210, 160), 120));
    // The parked car's sill is 2 px below the floor line, so it stands on the road rather than on
    // the pavement.
    carSilhouette(img, 820, kFloor + 2, 150, mix(p.paint, rgba(0, 0, 0), 0.4), rgba(30, 30, 50), true);
}

void dynoRoom(Image& img, const ScenePalette& p, int set)
{
    const ScenePalette q = p;
    panelWall(img, q, 0, kFloor, 64);
    // concrete blocks
    for (int y = 50; y < kFloor; y += 24)
        for (int x = ((y / 24) % 2) * 24; x < img.width; x += 48) rect(img, x, y, 1, 24, withAlpha(shade(p.wall_lo, 0.6), 120));
    for (int y = 50; y < kFloor; y += 24) rect(img, 0, y, img.width, 1, withAlpha(shade(p.wall_lo, 0.6), 120));
    ceiling(img, p, 48);
    tube(img, 300, 52, 140, p.lamp);
    tube(img, 560, 52, 140, p.lamp);
    // control desk with monitors (left)
    rect(img, 226, kFloor - 70, 130, 10, shade(p.metal, 0.5));
    rect(img, 236, kFloor - 60, 110, 60, shade(p.trim, 1.5));
    // The two desk monitors sit on the desk top at kFloor-70; the third is high on the wall.
    monitor(img, p, 240, kFloor - 70 - 62, 64, 48, set);
    monitor(img, p, 314, kFloor - 70 - 52, 40, 38, set + 5);
    monitor(img, p, 240, 70, 120, 70, set + 9);
    signBoard(img, p, 400, 64, "BANC", 3, p.accent);
    neonText(img, 560, 80, "DE PUISSANCE", 2, p.accent2);
    // extraction hose from the ceiling down to where the tailpipe will be
    for (int k = 0; k < 200; ++k) {
        const double t = k / 199.0;
        const double hx = 376 - t * 54 + std::sin(t * 3.1) * 14;
        const double hy = 48 + t * (kFloor - 40 - 48);
        disc(img, hx, hy, 8, (k / 4) % 2 ? rgba(40, 40, 46) : rgba(62, 62, 70));
    }
    rect(img, 312, kFloor - 46, 22, 14, rgba(70, 72, 80));
    // fire extinguisher, wall vent, cable reel
    rect(img, 560, kFloor - 64, 14, 34, rgba(200, 40, 40));
    rect(img, 562, kFloor - 64, 3, 34, rgba(240, 120, 110));
    rect(img, 562, kFloor - 72, 10, 8, rgba(40, 40, 44));
    rect(img, 600, 140, 90, 60, rgba(30, 32, 38));
    for (int vy = 146; vy < 196; vy += 6) rect(img, 604, vy, 82, 3, shade(p.metal, 0.6));
    disc(img, 700, kFloor - 40, 22, rgba(196, 150, 40));
    disc(img, 700, kFloor - 40, 12, rgba(40, 40, 44));
    rect(img, 690, kFloor - 18, 20, 18, rgba(60, 62, 70));
    // accent light strip along the foot of the wall
    rect(img, 0, kFloor - 3, img.width, 2, p.accent);
    glow(img, 470, kFloor - 2, 470, 16, p.accent, 0.25);
    // cooling fan (the car faces right)
    fan(img, p, 800, 196, 62);
    // safety stripes and the roller pit
    floorBase(img, p, 470);
    // The roller pit lies between two hazard strips, from 6 to 24 px below the floor. Its four
    // rollers come as two pairs, 42 px apart within a pair.
    hazard(img, 260, kFloor + 1, 420, 5);
    rect(img, 280, kFloor + 6, 380, 18, rgba(14, 14, 18));
    for (int rx : {330, 372, 560, 602}) {
        rect(img, rx, kFloor + 8, 36, 12, shade(p.metal, 0.8));
        rect(img, rx, kFloor + 8, 36, 2, withAlpha(kWhite, 150));
        for (int k = rx + 3; k < rx + 36; k += 6) rect(img, k, kFloor + 11, 2, 8, shade(p.metal, 0.5));
    }
    hazard(img, 260, kFloor + 24, 420, 5);
    // A weak reflection, so the pit and stripes stay readable.
    reflect(img, 60, 0.18, false);
    glow(img, 470, kFloor + 15, 200, 14, p.accent, 0.3);
}

void tuningBay(Image& img, const ScenePalette& p, int set)
{
    brickWall(img, p, 0, kFloor);
    ceiling(img, p, 36);
    skirting(img, p, kFloor);
    // Shutter 190 wide and 210 tall, open 96 px at the bottom.
    shutter(img, p, 240, 190, 210, 96);
    tube(img, 460, 40, 160, p.lamp);
    // Set 2 shows a longer label, so its underline is drawn 300 px long instead of 170.
    neonText(img, 470, 72, set == 2 ? "PRÉPA KELDO" : "PRÉPA", 3, p.accent2);
    rect(img, 462, 112, set == 2 ? 300 : 170, 3, p.accent);
    glow(img, 470 + 110, 113, 180, 12, p.accent, 0.35);
    // Poster seeds set and set+1 give the two posters different accents.
    poster(img, p, 480, 140, 70, 56, set, "R-SPEC");
    poster(img, p, 560, 150, 60, 48, set + 1, "TURBO");
    shelf(img, p, 650, 110, 200, 2, set + 20);
    workbench(img, p, 640, 210);
    // The engine sits on the workbench: the bench top is 64 px up, and 100 minus the engine's 29
    // px height leaves it 7 px clear above the vice level.
    engineBlock(img, p, 690, kFloor - 100, 44);
    hoist(img, p, 872);
    tyreStack(img, 440, 3, 42);
    drum(img, 180, p.accent);
    floorBase(img, p, 470);
    reflect(img, 60, 0.2, false);
}

} // namespace

Image drawBackdropScene(int set, int scene)
{
    // Each call builds a fresh black image of the fixed backdrop size, so scenes never share
    // pixels.
    Image img = blankImage(kBackdropW, kBackdropH, kBlack);
    const ScenePalette p = palette(set);
    // Scenes 0 to 3 pick a room by number; any other value gives the tuning bay. The set picks the
    // palette and is passed on for per-set text and seeds.
    switch (scene) {
    case 0: workshop(img, p, set); break;
    case 1: showroom(img, p, set); break;
    case 2: nightStreet(img, p, set); break;
    case 3: dynoRoom(img, p, set); break;
    default: tuningBay(img, p, set); break;
    }
    return img;
}

} // namespace korvane
