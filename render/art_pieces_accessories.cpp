// Seats (32 x 32, pivot (16, 16)), roof items (120 x 90, pivot (60, 45):
// the point that sits on the roof) and front accessories (24 x 24, pivot
// (12, 13): the point on the front bumper). Cars face right, so seats lean
// back to the left and bumper accessories stick out to the right.
#include "render/art_pieces_canvas.h"
#include "render/car_art.h"

#include <array>
#include <vector>

namespace korvane::art {
namespace {

using namespace pc;

// Gives every opaque pixel that touches transparency the outline colour.
void outline(Image& img, Color c) {
    // Edge tests read this snapshot rather than img, so pixels recoloured earlier in the pass
    // never change the result for their neighbours; only the shape as it was on entry decides what
    // counts as an edge.
    Image copy = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Transparent pixels are skipped, so the outline is painted over the shape's own
            // border pixels and never makes the silhouette larger.
            if (get(copy, x, y).a == 0) continue;
            // Only the four direct neighbours are tested, so a pixel that meets transparency only
            // at a diagonal keeps its colour.
            if (get(copy, x - 1, y).a == 0 || get(copy, x + 1, y).a == 0 || get(copy, x, y - 1).a == 0 ||
                get(copy, x, y + 1).a == 0)
                put(img, x, y, c);
        }
}

// A shaded box: highlight on top, shadow at the bottom, dark outline.
void box(Image& img, int x, int y, int w, int h, Color mid, bool outlined = true) {
    // The shading works row by row. For h = 2, row 0 gets the highlight and row 1 the shadow. For
    // h = 3, row 1 keeps mid because the soft second highlight needs h > 3.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color c = mid;
            if (j == 0) c = mix(mid, kWhite, 0.45);
            else if (j == 1 && h > 3) c = mix(mid, kWhite, 0.2);
            else if (j == h - 1) c = scale(mid, 0.6);
            // The outline overrides the shading on the left, right and bottom edges. The top row
            // stays highlighted, apart from its two corners.
            if (outlined && (i == 0 || i == w - 1 || j == h - 1)) c = scale(mid, 0.4);
            // The top corners use 0.5, a little lighter than the 0.4 sides, which softens the
            // box's upper edge.
            if (outlined && j == 0 && (i == 0 || i == w - 1)) c = scale(mid, 0.5);
            put(img, x + i, y + j, c);
        }
}

// Roof-rack feet and bars: every rack item stands on these.
void rackBase(Image& img, int x0, int x1, Color bar = hex(0x2A2C30)) {
    // The bar covers rows 40–41 and x0..x1-1. The feet fill rows 42–44, ending just above the
    // pivot row 45 that sits on the roof. Example rackBase(32, 88): bar 32..87, feet 35..37 and
    // 82..84, each 3 px in from its end.
    box(img, x0, 40, x1 - x0, 2, bar, false);
    for (int x : {x0 + 3, x1 - 6}) box(img, x, 42, 3, 3, scale(bar, 0.8));
}

// ---- Seats ----------------------------------------------------------------------------------

enum class SeatShape { Bucket, Reclining, Shell, Halo, Pan, Vintage, Low };
// Carbon and Kevlar give the same checker in seatFabric. drawSeatImpl only treats them differently
// for shell seats.
enum class SeatPattern { None, Carbon, Kevlar, Suede, Stitch };

// The colours are packed integers that are turned into Color through hex. A zero shell marks a
// slot with no seat.
struct SeatLook {
    SeatShape shape;
    std::uint32_t shell;
    std::uint32_t fabric;
    std::uint32_t accent;
    SeatPattern pattern;
    bool harness;
};

// Indexed directly by kind. Entries 0, 7 and 8 have a zero shell, so drawSeat draws nothing for
// them and returns false.
constexpr std::array<SeatLook, 27> kSeats{{
    {SeatShape::Bucket, 0, 0, 0, SeatPattern::None, false},                            // 0 none
    {SeatShape::Bucket, 0x2A2C30, 0x3A3D44, 0xC8202A, SeatPattern::None, true},        // 1 Sport Bucket
    {SeatShape::Reclining, 0x2A2C30, 0x4A4E56, 0x8A8E96, SeatPattern::Stitch, false},  // 2 Reclining Sport
    {SeatShape::Bucket, 0x1E1F22, 0xA0161E, 0x1E1F22, SeatPattern::None, true},        // 3 Pride Racing (red)
    {SeatShape::Reclining, 0x2A2C30, 0x3A3D44, 0xC8C8C8, SeatPattern::Stitch, false},  // 4 Pride Comfort
    {SeatShape::Bucket, 0x1A1B1E, 0x2A2C30, 0x2A5ED0, SeatPattern::None, true},        // 5 Pride Zeta
    {SeatShape::Bucket, 0x1E1F22, 0x2A2C30, 0xC8202A, SeatPattern::Suede, true},       // 6 Pride Gias
    {SeatShape::Bucket, 0, 0, 0, SeatPattern::None, false},                            // 7 (no seat)
    {SeatShape::Bucket, 0, 0, 0, SeatPattern::None, false},                            // 8 (no seat)
    {SeatShape::Bucket, 0x3A3D44, 0x1A1B1E, 0xF0C818, SeatPattern::None, true},        // 9 Fixed-Back Bucket
    {SeatShape::Shell, 0x22242A, 0x1A1B1E, 0x5A5E66, SeatPattern::Carbon, true},       // 10 Carbon Shell
    {SeatShape::Shell, 0xC8A030, 0x1A1B1E, 0x2A2C30, SeatPattern::Kevlar, true},       // 11 Kevlar Shell
    {SeatShape::Bucket, 0x1A1B1E, 0x1E3A8A, 0xF0C818, SeatPattern::None, true},        // 12 Rally Bucket
    {SeatShape::Bucket, 0x1E1F22, 0x1E3A8A, 0x1E1F22, SeatPattern::None, true},        // 13 Pride Racing (blue)
    {SeatShape::Bucket, 0x1E1F22, 0x2A2C30, 0xF07A18, SeatPattern::Suede, true},       // 14 Drift Bucket
    {SeatShape::Vintage, 0x4A2A14, 0x7A4422, 0xC8A070, SeatPattern::Stitch, false},    // 15 Vintage Bucket
    {SeatShape::Low, 0x1A1B1E, 0x2A2C30, 0xC8202A, SeatPattern::None, true},           // 16 Lowmax
    {SeatShape::Halo, 0x4A4E56, 0x2A2C30, 0xC8C8C8, SeatPattern::None, true},          // 17 Track Seat
    {SeatShape::Bucket, 0x2A2C30, 0x5A5E66, 0x3A3D44, SeatPattern::Suede, false},      // 18 Suede Sport
    {SeatShape::Reclining, 0x5A3A22, 0xB8845A, 0x7A5232, SeatPattern::Stitch, false},  // 19 Leather Sport
    {SeatShape::Bucket, 0x1E1F22, 0x2A2C30, 0x2A5ED0, SeatPattern::Suede, true},       // 20 Alcantara Bucket
    {SeatShape::Bucket, 0x1E1F22, 0x2A2C30, 0xC8202A, SeatPattern::None, true},        // 21 Pride Racing (black)
    {SeatShape::Halo, 0x22242A, 0x1A1B1E, 0xC8202A, SeatPattern::Carbon, true},        // 22 Halo Seat
    {SeatShape::Bucket, 0x1A1B1E, 0x1A1B1E, 0xC8202A, SeatPattern::None, true},        // 23 Evo Bucket
    {SeatShape::Reclining, 0x3A3D44, 0x5A5E66, 0x8A8E96, SeatPattern::None, false},    // 24 Touring Bucket
    {SeatShape::Pan, 0xA8ACB2, 0x1A1B1E, 0x6A6E74, SeatPattern::None, true},           // 25 Drag Pan Seat
    {SeatShape::Shell, 0x3A3D44, 0x1A1B1E, 0xF07A18, SeatPattern::None, true},         // 26 Racing Shell
}};

// Picks the fabric colour for one pixel from its coordinates, so the pattern stays tied to the
// canvas grid whatever shape it covers.
Color seatFabric(const SeatLook& s, int x, int y) {
    const Color base = hex(s.fabric);
    switch (s.pattern) {
    case SeatPattern::Carbon:
    // 2 x 2 checker. At (0,0), 0/2 + 0/2 = 0 gives the darker 0.8 tone; at (2,0), 1 + 0 = 1 gives
    // the base colour.
    case SeatPattern::Kevlar: return ((x / 2 + y / 2) % 2) ? base : scale(base, 0.8);
    // Pixels where rand01 with seed 9 is above 0.7 are lifted 10% toward white, which speckles the
    // surface.
    case SeatPattern::Suede: return rand01(x, y, 9u) > 0.7 ? mix(base, kWhite, 0.1) : base;
    // Every fourth row, from y = 0, is darkened to 75% to suggest seams.
    case SeatPattern::Stitch: return (y % 4 == 0) ? scale(base, 0.75) : base;
    case SeatPattern::None: break;
    }
    return base;
}

bool drawSeatImpl(Image& img, int kind, int contentSource) {
    // The range is checked before kSeats is indexed. Kind 0 and any kind past the table return
    // false with the canvas untouched.
    if (kind < 1 || kind >= int(kSeats.size())) return false;
    // Taken by value, so the accent override below changes only this drawing and not the constexpr
    // table.
    SeatLook s = kSeats[std::size_t(kind)];
    if (s.shell == 0) return false;
    // The ORIGINAL seats are trimmed in white where the others use their accent.
    if (contentSource == 1 && s.accent != s.shell) s.accent = 0xE8E8E4;
    const Color shell = hex(s.shell);
    const Color accent = hex(s.accent);
    // Shell and Halo seats paint the back and cushion in the shell colour. Every other shape uses
    // the fabric colour.
    const bool shellSeat = s.shape == SeatShape::Shell || s.shape == SeatShape::Halo;
    // This is the y of the backrest top, so a larger value gives a shorter back: 9 for Low and
    // Pan, 7 for Vintage, 3 otherwise.
    const double top = s.shape == SeatShape::Low || s.shape == SeatShape::Pan ? 9 : s.shape == SeatShape::Vintage ? 7 : 3;
    // This is how far the upper backrest is shifted left: 4 px for recliners, 2 px for every other
    // shape.
    const double lean = s.shape == SeatShape::Reclining ? 4 : 2;

    // Backrest.
    const P2 back[] = {{10, 26}, {17.5, 25}, {15.5 - lean, top + 2}, {13 - lean, top}, {8 - lean, top + 1}};
    // A Kevlar shell seat's back always uses the fixed colour that the Kevlar weave in the loop
    // below also uses. Other shell seats use their shell colour.
    fillPolygon(img, back, shellSeat ? (s.pattern == SeatPattern::Kevlar ? hex(0xC8A030) : shell) : hex(s.fabric));
    // Cushion.
    const P2 cushion[] = {{10, 21}, {25, 21.5}, {26.5, 24}, {25.5, 26.5}, {10, 27}};
    // The cushion overlaps the foot of the backrest, so the two fills join without a gap.
    fillPolygon(img, cushion, shellSeat ? shell : hex(s.fabric));
    // Rails.
    box(img, 12, 27, 13, 2, hex(0x1A1B1E), false);
    // Two single-pixel feet under the rail, at x = 13 and x = 22.
    for (int x : {13, 22}) put(img, x, 29, hex(0x3A3D44));

    // Fabric insert on shells, patterns and the bolster highlight.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // This loop recolours every opaque pixel on the 32 x 32 canvas, rails included.
            // Details that must keep their own colour are drawn after it.
            const Color c = get(img, x, y);
            if (c.a == 0) continue;
            if (shellSeat) {
                if (s.pattern == SeatPattern::Carbon || s.pattern == SeatPattern::Kevlar) {
                    const Color base = s.pattern == SeatPattern::Kevlar ? hex(0xC8A030) : shell;
                    // Uses the same checker as seatFabric with a 0.78 dark tone. Shell seats
                    // without Carbon or Kevlar keep the flat fill.
                    put(img, x, y, ((x / 2 + y / 2) % 2) ? base : scale(base, 0.78));
                }
            } else {
                // Non-shell seats are repainted pixel by pixel with their fabric pattern.
                put(img, x, y, seatFabric(s, x, y));
            }
        }
    // Side bolster along the front edge of the backrest and the cushion's front.
    for (int y = int(top) + 2; y < 24; ++y) {
        // t runs from 0 at y = top to 1 at y = 25, and xe follows the backrest's front edge from x
        // = 15.5 - lean down to 17.5. Example with top 3 and lean 2: at y = 5, t = 2/22 ≈ 0.09, so
        // xe = floor(13.5 + 4 × 0.09) = 13. The highlight goes at x = 12 and the accent at x = 11.
        const double t = (y - top) / (25.0 - top);
        const int xe = int(std::floor(15.5 - lean + (17.5 - (15.5 - lean)) * t));
        put(img, xe - 1, y, mix(shellSeat ? shell : hex(s.fabric), kWhite, 0.3));
        put(img, xe - 2, y, accent);
    }
    // A highlight strip along the cushion's top at row 21. It is based on the fabric colour even
    // on shell seats.
    for (int x = 20; x < 26; ++x) put(img, x, 21, mix(hex(s.fabric), kWhite, 0.25));
    // Two accent pixels mark the front edge of the cushion.
    put(img, 25, 22, accent);
    put(img, 25, 23, accent);

    // Headrest: a separate pad on recliners, harness slots on buckets.
    if (s.shape == SeatShape::Reclining || s.shape == SeatShape::Vintage) {
        // The pad fills rows top-4 to top-1, directly above the backrest, and sits lean px further
        // left.
        box(img, int(9 - lean), int(top) - 4, 6, 4, hex(s.fabric));
        // Two posts at row top join the pad to the backrest.
        put(img, int(11 - lean), int(top), hex(0x3A3D44));
        put(img, int(12 - lean), int(top), hex(0x3A3D44));
    } else if (s.harness) {
        // A dark 3 x 2 slot three rows below the backrest top. The strap below starts two rows
        // under it and drifts right by lean × (y - top) / 22.
        box(img, int(11 - lean), int(top) + 3, 3, 2, hex(0x08090A), false);
        // Harness straps over the cushion and back.
        for (int y = int(top) + 5; y < 22; ++y) put(img, int(13.5 - lean + (y - top) * lean / 22.0), y, accent);
    }
    // Drawn after the pattern loop, so the wings keep box's shading instead of the seat's pattern.
    if (s.shape == SeatShape::Halo) {
        // Head surround wings reaching forward.
        box(img, int(12 - lean), int(top), 7, 6, shell);
        put(img, int(17 - lean), int(top) + 2, accent);
    }
    // The holes sit at x = 11, every 4 rows from top + 3. With top 9 they fall on rows 12, 16 and
    // 20.
    if (s.shape == SeatShape::Pan) {
        // Bare aluminium pan with lightening holes.
        for (int y = int(top) + 3; y < 24; y += 4) put(img, 11, y, hex(0x2A2C30));
    }
    // Runs last so it traces the finished silhouette, headrest and wings included.
    outline(img, scale(shell, shellSeat ? 0.5 : 0.45));
    return true;
}

// ---- Roof items -------------------------------------------------------------------------------

void board(Image& img, int x0, int x1, int y, int thick, Color c, Color stripe) {
    // Covers x0..x1 inclusive. The taper divides by x1 - x0, so x1 must be greater than x0.
    for (int x = x0; x <= x1; ++x) {
        const double t = double(x - x0) / (x1 - x0);
        // The taper reaches full thickness once a pixel is 1/8 of the length from either end. For
        // board(8, 112, …, 3): x = 8 gives taper 0, so h = 1; x = 14 gives taper ≈ 0.46, so h = 1;
        // from x = 21 on, h = 3.
        const double taper = std::min(1.0, std::min(t, 1 - t) * 8);  // rounded nose and tail
        const int h = std::max(1, int(std::lround(thick * taper)));
        // The rows are centred on y: h = 3 covers y-1..y+1. The first row is highlighted and the
        // last shaded; a one-row board gets only the highlight.
        for (int j = 0; j < h; ++j) put(img, x, y - h / 2 + j, j == 0 ? mix(c, kWhite, 0.35) : j == h - 1 ? scale(c, 0.6) : c);
        // The stripe needs the full three rows. A stripe with zero alpha, as passed for the ski
        // boards, turns it off.
        if (h >= 3 && stripe.a) put(img, x, y, stripe);
    }
}

// Dark housing of radius 3.5, a lens of radius 2.6 inside it, and a white glint up and to the left
// of the centre.
void lamp(Image& img, int cx, int cy, Color lens) {
    fillCircle(img, cx, cy, 3.5, hex(0x1A1B1E));
    fillCircle(img, cx, cy, 2.6, lens);
    put(img, cx - 1, cy - 2, kWhite);
}

// Each row string ends at its terminating NUL. 'X' sets a pixel and any other character leaves the
// canvas as it is, so glyph gaps show the colour underneath.
void textOn(Image& img, int x, int y, const char* rows[], int nRows, Color c) {
    for (int j = 0; j < nRows; ++j)
        for (int i = 0; rows[j][i]; ++i)
            if (rows[j][i] == 'X') put(img, x + i, y + j, c);
}

bool drawRoofImpl(Image& img, int kind, int contentSource) {
    // Every kind from 1 to 34 has its own case below.
    if (kind < 1 || kind > 34) return false;
    // Only cases 3 and 31 look at this flag.
    const bool keld = contentSource == 2;
    switch (kind) {
    // The top rails sit on rows 36–37 with studs at rows 38–39, resting on the bar at row 40.
    case 1:  // roof rack: rails with cross bars
        rackBase(img, 30, 90);
        box(img, 28, 36, 64, 2, hex(0x3A3D44));
        for (int x = 32; x < 90; x += 9) box(img, x, 38, 2, 2, hex(0x2A2C30), false);
        return true;
    case 2:  // roof box
        rackBase(img, 32, 88);
        {
            // The box's underside lies on row 40, level with the rack bar.
            const P2 shape[] = {{30, 40}, {34, 30}, {44, 27}, {84, 27}, {92, 31}, {94, 40}};
            fillPolygon(img, shape, hex(0x22242A));
            hline(img, 40, 86, 28, hex(0x5A5E66));
            hline(img, 32, 92, 35, hex(0x3A3D44));
            // outline works on the whole canvas, so the rack feet and bar drawn before it get this
            // edge colour too.
            outline(img, hex(0x0C0D0F));
        }
        return true;
    case 3:  // skis (cross-country skis on the KELDORAVINE copy: long and thin)
        rackBase(img, 32, 88);
        if (keld) {
            // With thickness 1, board's h is always 1, so each ski is a one-pixel line. Each one
            // is 2 rows higher and 2 px shorter at both ends than the one before.
            for (int k = 0; k < 3; ++k) board(img, 18 + k * 2, 104 - k * 2, 37 - k * 2, 1, k % 2 ? hex(0xE8E8E4) : hex(0x2A5ED0), kTransparent);
            box(img, 40, 32, 2, 8, hex(0x5A5E66), false);
            box(img, 80, 32, 2, 8, hex(0x5A5E66), false);
        } else {
            for (int k = 0; k < 4; ++k) {
                const Color c = k % 2 ? hex(0xC8202A) : hex(0xF0F0F0);
                // Thickness 2 gives rows y-1 and y. At x1 the taper is 0, so the end is a single
                // pixel on row y.
                board(img, 24 + k, 96 - k, 37 - k * 2, 2, c, kTransparent);
                // This pixel sits one row above that end pixel, which makes the tip look turned
                // up.
                put(img, 96 - k, 36 - k * 2, c);  // tips turned up
            }
            // Two vertical clamps hold the skis to the rack.
            box(img, 44, 30, 3, 10, hex(0x2A2C30), false);
            box(img, 74, 30, 3, 10, hex(0x2A2C30), false);
        }
        return true;
    case 4:  // bike rack with a bicycle
        rackBase(img, 32, 88);
        box(img, 36, 38, 48, 2, hex(0x3A3D44), false);
        // Wheel rims are rings between radius 7 and 8.2, centred 32 px apart.
        ring(img, 44, 27, 7, 8.2, hex(0x1A1B1E));
        ring(img, 76, 27, 7, 8.2, hex(0x1A1B1E));
        // Red frame lines join the two wheel centres through (56,27), (52,17) and (66,17).
        for (auto [a, b, c, d] : std::array<std::array<int, 4>, 5>{{{44, 27, 56, 27}, {56, 27, 66, 17}, {56, 27, 52, 17}, {52, 17, 66, 17}, {66, 17, 76, 27}}})
            line(img, a, b, c, d, hex(0xC8202A));
        // Short dark lines at (52,17) and (66,17), the second with a horizontal bar at row 13.
        line(img, 52, 17, 50, 14, hex(0x1A1B1E));
        line(img, 66, 17, 68, 13, hex(0x1A1B1E));
        hline(img, 66, 71, 13, hex(0x1A1B1E));
        return true;
    case 5:  // surfboard, long
        rackBase(img, 34, 86);
        // The board spans x 8..112, almost the full 120 px width.
        board(img, 8, 112, 37, 3, hex(0xF6E6B0), hex(0x2A8AD0));
        return true;
    case 6:  // kayak
        rackBase(img, 34, 86);
        {
            // A six-point hull pointed at x = 10 and x = 112 on row 35. Rows 31–39 cover the span
            // between x = 30 and x = 90.
            const P2 hull[] = {{10, 35}, {30, 31}, {90, 31}, {112, 35}, {90, 39}, {30, 39}};
            fillPolygon(img, hull, hex(0xF07A18));
            // The cockpit rim is one row above the hull top. The highlight goes on the hull's top
            // row.
            hline(img, 52, 66, 30, hex(0x1A1B1E));
            hline(img, 30, 90, 31, hex(0xF8A85A));
            // Outlines the whole canvas, rack included.
            outline(img, hex(0x7A3A0A));
        }
        return true;
    case 7:  // snowboards
        rackBase(img, 34, 86);
        // The two boards are stacked 4 rows apart, and the upper one is shorter at both ends.
        board(img, 26, 94, 37, 3, hex(0x2A2C30), hex(0x40C8E0));
        board(img, 30, 90, 33, 3, hex(0xE8E8E4), hex(0xE02A80));
        return true;
    case 8:  // LED light bar
        rackBase(img, 36, 84);
        box(img, 34, 33, 52, 6, hex(0x1A1B1E));
        // One three-pixel LED every 4 px across the bar.
        for (int x = 36; x < 84; x += 4) {
            put(img, x, 35, hex(0xF0F6FF));
            put(img, x + 1, 35, hex(0xC8D8F0));
            put(img, x, 36, hex(0xA8B8D0));
        }
        return true;
    case 9:  // rally light pod: four round lamps
        rackBase(img, 36, 84);
        box(img, 38, 36, 44, 3, hex(0x1A1B1E), false);
        // Lamp centres at x = 43, 54, 65 and 76 on row 31. The 3.5 px housings reach down to about
        // row 34, just above the mount at row 36.
        for (int i = 0; i < 4; ++i) lamp(img, 43 + i * 11, 31, hex(0xF6EEC0));
        return true;
    case 10:  // taxi sign
        // Signs, beacons and antennas use no rack. Their own base ends on row 44.
        box(img, 48, 42, 24, 3, hex(0x1A1B1E), false);
        box(img, 46, 32, 28, 10, hex(0xF0C818));
        {
            // Five glyph rows, each 13 px wide. Placed at (54,34), they cover x 54..66 inside the
            // sign's x 46..73.
            const char* t[] = {"XXX.XXX.X.X.X", ".X..X.X.X.X.X", ".X..XXX..X..X", ".X..X.X.X.X.X", ".X..X.X.X.X.X"};
            textOn(img, 54, 34, t, 5, hex(0x1A1B1E));
        }
        return true;
    case 11:  // pizza sign: a slice
        box(img, 50, 42, 20, 3, hex(0x1A1B1E), false);
        {
            const P2 slice[] = {{44, 22}, {76, 22}, {60, 42}};
            // The slice points down to (60,42) and meets its base there. Its crust is the two rows
            // 22–23.
            fillPolygon(img, slice, hex(0xF0C050));
            hline(img, 44, 76, 22, hex(0xC8782A));
            hline(img, 45, 75, 23, hex(0xC8782A));
            for (auto [x, y] : std::array<std::array<int, 2>, 5>{{{54, 27}, {64, 27}, {59, 32}, {62, 36}, {51, 25}}}) fillCircle(img, x, y, 1.8, hex(0xC8202A));
            outline(img, hex(0x6A3A10));
        }
        return true;
    case 12:  // police light bar: red and blue
        box(img, 40, 41, 40, 4, hex(0x1A1B1E), false);
        box(img, 38, 35, 44, 6, hex(0x2A2C30));
        // Two 18 px lamps with a 4 px gap between them at x 58..61. Each has one white glint.
        box(img, 40, 36, 18, 4, hex(0xE02A2A));
        box(img, 62, 36, 18, 4, hex(0x2A6AE8));
        put(img, 44, 36, kWhite);
        put(img, 66, 36, kWhite);
        return true;
    case 13:  // amber beacon
        box(img, 54, 41, 12, 4, hex(0x1A1B1E));
        {
            const P2 dome[] = {{55, 41}, {56, 34}, {58, 32}, {62, 32}, {64, 34}, {65, 41}};
            fillPolygon(img, dome, hex(0xF0A020));
            // A single highlight column on the left of the dome.
            vline(img, 57, 34, 40, hex(0xFFE0A0));
            outline(img, hex(0x8A5008));
        }
        return true;
    case 14:  // learner sign: red L on white
        box(img, 52, 41, 16, 4, hex(0x1A1B1E), false);
        box(img, 50, 30, 20, 12, hex(0xF4F4F0));
        // A 3 x 8 upright and a 7 x 2 foot meet at x = 57, forming an L.
        box(img, 57, 32, 3, 8, hex(0xD02020), false);
        box(img, 57, 38, 7, 2, hex(0xD02020), false);
        return true;
    case 15:  // roof scoop, open to the front
        {
            // The scoop sits directly on pivot row 45. Its open right end is filled dark at x
            // 76..79.
            const P2 scoop[] = {{40, 45}, {44, 38}, {74, 36}, {80, 36}, {80, 45}};
            fillPolygon(img, scoop, hex(0x22242A));
            box(img, 76, 37, 4, 7, hex(0x08090A), false);
            hline(img, 46, 78, 37, hex(0x5A5E66));
            outline(img, hex(0x0C0D0F));
        }
        return true;
    case 16:  // spare tyre lying on a rack, seen edge on
        rackBase(img, 36, 84);
        box(img, 42, 32, 36, 8, hex(0x1E2024));
        // Tread marks every 3 px along row 34.
        for (int x = 44; x < 76; x += 3) put(img, x, 34, hex(0x3A3D44));
        box(img, 54, 31, 12, 1, hex(0x8A8E96), false);
        return true;
    case 17:  // roof tent, folded
        rackBase(img, 32, 88);
        box(img, 30, 30, 60, 10, hex(0x3A4A2A));
        box(img, 30, 28, 60, 3, hex(0x2A2C30));
        // A pale strip on the tent's right end.
        box(img, 86, 31, 3, 8, hex(0xC8C8C8), false);
        return true;
    case 18:  // ladder rack
        rackBase(img, 30, 90);
        // The two rails reach well beyond the rack, x 14..106. Rungs every 6 px join rows 34 and
        // 38.
        hline(img, 14, 106, 34, hex(0xB8BCC2));
        hline(img, 14, 106, 38, hex(0xB8BCC2));
        for (int x = 16; x < 106; x += 6) vline(img, x, 34, 38, hex(0x8A8E96));
        return true;
    case 19:  // luggage bundle under straps
        rackBase(img, 32, 88);
        box(img, 36, 30, 20, 10, hex(0x6A4422));
        box(img, 54, 26, 16, 14, hex(0x2A4A7A));
        box(img, 68, 32, 18, 8, hex(0x8A2A2A));
        // Straps drop from row 24 to the rack bar at row 40, across all three bags.
        for (int x : {46, 62, 78}) vline(img, x, 24, 40, hex(0xF0C818));
        return true;
    case 20:  // Christmas tree tied on
        rackBase(img, 32, 88);
        {
            const P2 tree[] = {{24, 37}, {40, 30}, {50, 32}, {62, 27}, {76, 31}, {90, 29}, {96, 36}, {90, 39}, {30, 40}};
            fillPolygon(img, tree, hex(0x1E6A2A));
            // x % 3 moves each dot between rows 33 and 35, so the lighter specks don't line up.
            for (int x = 28; x < 94; x += 5) put(img, x, 33 + (x % 3), hex(0x2E8A3A));
            // The trunk sticks out to the right of the polygon's tip at x = 96.
            box(img, 96, 35, 8, 3, hex(0x6A3A1A), false);
            for (int x : {48, 72}) vline(img, x, 27, 40, hex(0xC8202A));
        }
        return true;
    case 21:  // mattress
        rackBase(img, 32, 88);
        box(img, 22, 33, 76, 7, hex(0xE8E4DA));
        // Button marks every 8 px along the middle row.
        for (int x = 26; x < 96; x += 8) put(img, x, 36, hex(0xA8A49A));
        return true;
    case 22:  // CB antenna: a tall whip
        box(img, 70, 42, 5, 3, hex(0x1A1B1E));
        // The whip runs from the base at (72,42) to (60,4) and has a red tip pixel just above it.
        line(img, 72, 42, 60, 4, hex(0x3A3D44));
        put(img, 60, 3, hex(0xC8202A));
        return true;
    case 23:  // shark fin antenna
        {
            // The fin rises from pivot row 45 with no separate base.
            const P2 fin[] = {{50, 45}, {58, 38}, {62, 36}, {64, 45}};
            fillPolygon(img, fin, hex(0x1A1B1E));
            line(img, 58, 38, 62, 36, hex(0x5A5E66));
        }
        return true;
    case 24:  // vortex generators along the roof's rear edge
        // Eight vanes start 5 px apart at x = 26..61. Each is a 4 x 4 triangle standing on row 45.
        for (int i = 0; i < 8; ++i) {
            const int x = 26 + i * 5;
            const P2 vane[] = {{double(x), 45}, {x + 3.0, 41}, {x + 4.0, 45}};
            fillPolygon(img, vane, hex(0x22242A));
        }
        return true;
    case 25:  // basket rack with cargo
        rackBase(img, 32, 88);
        box(img, 30, 32, 60, 2, hex(0x2A2C30), false);
        // Basket uprights every 4 px from x = 30 to x = 90 inclusive, between the top rail and the
        // rack bar.
        for (int x = 30; x <= 90; x += 4) vline(img, x, 32, 40, hex(0x2A2C30));
        box(img, 40, 26, 14, 6, hex(0x3A5A3A));
        box(img, 58, 28, 20, 4, hex(0x6A4422));
        return true;
    case 26:  // jerry cans
        rackBase(img, 32, 88);
        for (int i = 0; i < 3; ++i) {
            // The middle can uses the other body colour. Every can, the middle one included, gets
            // the same dark diagonal.
            box(img, 38 + i * 15, 28, 12, 12, i == 1 ? hex(0x2A6A2A) : hex(0xC8302A));
            box(img, 42 + i * 15, 26, 4, 2, hex(0x1A1B1E), false);
            line(img, 40 + i * 15, 30, 48 + i * 15, 38, scale(hex(0xC8302A), 0.7));
        }
        return true;
    case 27:  // loudspeakers: two horns
        rackBase(img, 36, 84);
        for (int i = 0; i < 2; ++i) {
            // The two horns start 24 px apart and open toward the right. The driver box sits
            // behind the narrow end.
            const int x = 44 + i * 24;
            const P2 horn[] = {{double(x), 34}, {x + 14.0, 28}, {x + 14.0, 40}, {double(x), 38}};
            fillPolygon(img, horn, hex(0xD8DADE));
            vline(img, x + 14, 28, 40, hex(0x8A8E96));
            box(img, x - 4, 33, 5, 6, hex(0x3A3D44));
        }
        return true;
    case 28:  // camera rig on an arm
        box(img, 54, 41, 12, 4, hex(0x1A1B1E));
        line(img, 60, 41, 76, 28, hex(0x3A3D44));
        // Two lines one pixel apart give the arm a thickness of two.
        line(img, 61, 41, 77, 28, hex(0x3A3D44));
        box(img, 74, 22, 14, 8, hex(0x22242A));
        // The lens is on the right, the side the car faces.
        fillCircle(img, 89, 26, 3, hex(0x1A1B1E));
        put(img, 89, 25, hex(0x5A8AE8));
        put(img, 76, 23, hex(0xE02A2A));
        return true;
    case 29:  // satellite dish
        box(img, 54, 41, 12, 4, hex(0x3A3D44));
        {
            const P2 dish[] = {{50, 38}, {52, 26}, {58, 20}, {62, 21}, {60, 30}, {56, 38}};
            fillPolygon(img, dish, hex(0xE8E8E4));
            line(img, 56, 30, 66, 26, hex(0x5A5E66));
            put(img, 66, 26, hex(0x1A1B1E));
            vline(img, 58, 36, 41, hex(0x5A5E66));
            // Outline drawn last, around the whole dish and its base.
            outline(img, hex(0x8A8E96));
        }
        return true;
    case 30:  // traffic cone
        {
            box(img, 50, 42, 20, 3, hex(0xE05A10));
            // The cone's base row 42 lies on top of the 3-row base plate.
            const P2 cone[] = {{53, 42}, {58, 22}, {62, 22}, {67, 42}};
            fillPolygon(img, cone, hex(0xF07A18));
            box(img, 56, 29, 8, 3, hex(0xF4F4F0), false);
            box(img, 55, 35, 10, 3, hex(0xF4F4F0), false);
            outline(img, hex(0x8A3A08));
        }
        return true;
    case 31:  // bull horns (reindeer antlers on the KELDORAVINE copy)
        box(img, 54, 40, 12, 5, hex(0x5A3A22));
        if (keld) {
            // side is -1 and then +1, mirroring each horn or antler about x = 60.
            for (int side = -1; side <= 1; side += 2) {
                const int bx = 60 + side * 3;
                line(img, bx, 40, bx + side * 8, 22, hex(0x8A6A4A));
                line(img, bx + side * 1, 40, bx + side * 9, 22, hex(0x6A4A2A));
                line(img, bx + side * 4, 32, bx + side * 14, 28, hex(0x8A6A4A));
                line(img, bx + side * 6, 26, bx + side * 14, 16, hex(0x8A6A4A));
                line(img, bx + side * 8, 22, bx + side * 4, 14, hex(0x8A6A4A));
            }
        } else {
            for (int side = -1; side <= 1; side += 2)
                for (int i = 0; i < 24; ++i) {
                    const double t = i / 24.0;
                    // As t goes from 0 to 23/24, x moves out from 60±4 to 60±28.9 and y rises by a
                    // sine bump plus a lift. At i = 23 on the right side this gives x = 88 and y =
                    // 27.
                    const int x = int(60 + side * (4 + t * 26)), y = int(40 - std::sin(t * kPi * 0.8) * 10 - t * 6);
                    // The radius tapers from 2.2 to about 0.76, and the last five steps (i =
                    // 19..23) form dark tips.
                    fillCircle(img, x, y, 2.2 - t * 1.5, i > 18 ? hex(0x1A1B1E) : hex(0xE8E0C8));
                }
        }
        return true;
    case 32:  // sofa, strapped down
        rackBase(img, 32, 88);
        box(img, 32, 30, 56, 10, hex(0x8A2A3A));
        box(img, 28, 26, 8, 14, hex(0x7A2230));
        box(img, 84, 26, 8, 14, hex(0x7A2230));
        box(img, 36, 22, 48, 8, hex(0x7A2230));
        // Two straps run over the sofa's back and seat down to the bar.
        for (int x : {46, 74}) vline(img, x, 20, 40, hex(0x1A1B1E));
        return true;
    case 33:  // wooden crates
        rackBase(img, 32, 88);
        for (int i = 0; i < 3; ++i) {
            // The middle crate is 4 px taller and starts 4 px higher, so all three bottoms end on
            // row 39.
            const int x = 34 + i * 18, y = i == 1 ? 24 : 28, h = i == 1 ? 16 : 12;
            box(img, x, y, 16, h, hex(0xB8864A));
            line(img, x + 1, y + 1, x + 14, y + h - 2, hex(0x7A5428));
            hline(img, x + 1, x + 14, y + h / 2, hex(0x8A6030));
        }
        return true;
    case 34:  // cargo net over a load
        rackBase(img, 32, 88);
        {
            const P2 load[] = {{34, 40}, {40, 28}, {80, 28}, {86, 40}};
            fillPolygon(img, load, hex(0x4A5A6A));
            // The two diagonal loops lean opposite ways, 4 px apart, which draws a diamond net
            // over the load.
            for (int x = 34; x < 88; x += 4) line(img, x, 40, x + 6, 28, hex(0xE8C818));
            for (int x = 40; x < 92; x += 4) line(img, x, 40, x - 6, 28, hex(0xE8C818));
            hline(img, 40, 80, 28, hex(0xE8C818));
        }
        return true;
    default: return false;
    }
}

// ---- Front accessories ---------------------------------------------------------------------------

bool drawFrontImpl(Image& img, int kind, int contentSource) {
    // Drawn at the body's own scale: the pivot (12, 13) sits on the nose a
    // little above the sill, so each piece hangs just ahead of the bumper.
    if (kind < 1 || kind > 11) return false;
    // The bracket and hole colours are shared by every hook and strap kind.
    const Color bracket = hex(0x3A3D44), bracketLight = hex(0x5A5E66), hole = hex(0x0C0D0F);
    // Kinds 1–6 are coloured hooks or straps, and colours is indexed by kind - 1.
    if (kind <= 6) {
        static constexpr std::uint32_t colours[6] = {0xD02020, 0xF0C818, 0x2A6AE8, 0x1A1B1E, 0xF07A18, 0x2AA048};
        const Color c = hex(colours[kind - 1]);
        const Color light = mix(c, kWhite, 0.35), dark = scale(c, 0.6);
        // The mounting bracket out of the bumper.
        hline(img, 11, 14, 13, bracketLight);
        hline(img, 11, 14, 14, bracket);
        // Kinds 5 and 6 draw a strap loop, and kinds 1–4 draw a hook.
        const bool strap = kind == 5 || kind == 6;
        if (strap) {
            // A fabric strap hanging in a loop from the bracket.
            for (int y = 13; y <= 18; ++y) {
                put(img, 15, y, y == 13 ? light : c);
                put(img, 18, y, dark);
            }
            hline(img, 15, 18, 13, light);
            hline(img, 15, 18, 19, dark);
            // Row 14 of the inner columns stays coloured. Rows 15–18 at x 16..17 are cleared,
            // opening a 2 x 4 hole in the loop.
            for (int y = 14; y <= 18; ++y)
                for (int x = 16; x <= 17; ++x) put(img, x, y, y == 14 ? c : kTransparent);
            // This pixel sits inside the cleared hole.
            if (contentSource == 2) put(img, 16, 16, hex(0x2A2C30));  // the Keldoravine strap's stitched tag
            return true;
        }
        // A hook: a flat arm forward with an eye at its end.
        const int arm = kind == 3 ? 6 : 3;
        hline(img, 15, 14 + arm, 13, light);
        hline(img, 15, 14 + arm, 14, c);
        const int ex = 15 + arm;
        // Kind 2's eye sits one row higher, at row 14, in line with the arm's lower row. The other
        // kinds use row 15.
        const int ey = kind == 2 ? 14 : 15;
        for (int y = ey - 2; y <= ey + 2; ++y)
            for (int x = ex - 1; x <= ex + 2; ++x) {
                const bool edge = y == ey - 2 || y == ey + 2 || x == ex - 1 || x == ex + 2;
                // A 4 x 5 eye: its border is light above row ey and dark from ey down, with a hole
                // colour inside. Its left column overlaps the arm's last pixel.
                put(img, x, y, edge ? (y < ey ? light : dark) : hole);
            }
        // Clearing two opposite corners rounds the eye.
        put(img, ex - 1, ey - 2, kTransparent);
        put(img, ex + 2, ey + 2, kTransparent);
        return true;
    }
    // Oil coolers: a thin finned core low in front of the bumper, its
    // braided lines running back into the bumper.
    const Color fin = hex(0x3A3D44), core = hex(0x16171A), frame = hex(0x6A6E76);
    // Each cooler is a 3 px column: frame, a core that alternates fin and core colour by row
    // parity, then frame. A single frame pixel caps the top.
    auto cooler = [&](int x, int y, int h) {
        for (int j = y; j < y + h; ++j) {
            put(img, x, j, frame);
            put(img, x + 1, j, (j % 2) ? core : fin);
            put(img, x + 2, j, frame);
        }
        put(img, x + 1, y - 1, frame);
    };
    switch (kind) {
    case 7: cooler(14, 12, 5); break;
    case 8: cooler(14, 10, 8); break;
    // Two 4-row cores on rows 9–12 and 14–17, with the cap of the lower one on row 13.
    case 9:
        cooler(14, 9, 4);
        cooler(14, 14, 4);
        break;
    case 10: cooler(15, 13, 5); break;
    // Only kind 11 reaches here after the range check. Its core covers rows 11–16, and the
    // fittings sit on that core's top and bottom rows.
    default:
        cooler(14, 11, 6);
        put(img, 15, 11, hex(0xC8202A));  // anodised fittings
        put(img, 15, 16, hex(0xC8202A));
        break;
    }
    // Braided lines: dotted steel, or blue on the kind with anodised fittings.
    const Color braid = kind == 11 ? hex(0x2A6AE8) : hex(0x8A8E96);
    // The lines cover x 9..13 on rows 15 and 17, stopping just left of the cooler at x 14. The two
    // rows are shaded out of phase, which gives a braided look.
    for (int x = 9; x < 14; ++x) {
        put(img, x, 15, (x % 2) ? braid : scale(braid, 0.6));
        put(img, x, 17, (x % 2) ? scale(braid, 0.6) : braid);
    }
    return true;
}

} // namespace

// Returns false when the kind draws nothing, and leaves the canvas untouched in that case.
bool drawSeat(Image& canvas, int kind, int contentSource) { return drawSeatImpl(canvas, kind, contentSource); }

bool drawRoofItem(Image& canvas, int kind, int contentSource) { return drawRoofImpl(canvas, kind, contentSource); }

bool drawFrontAccessory(Image& canvas, int kind, int contentSource) {
    return drawFrontImpl(canvas, kind, contentSource);
}

} // namespace korvane::art
