// The car bodies: a side-view generator that turns one shape row (see
// art_body_models.cpp) into the silhouette, glasshouse, shading, panel lines
// and details of a body, fitted to the model's wheels.
#include "render/art_body_internal.h"
#include "render/car_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane::art::body {

namespace {

// Eleven shades reached through key(), which clamps its index to 0..10. paintSolid draws outlines
// with index 1 and fills the body with indices 3 to 10 according to depth and height, and
// isKeyColour tests a pixel against the whole table.
constexpr std::array<Color, 11> kKeyPalette{{
    {0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00, 0xFF},
    {0x05, 0x14, 0x47, 0xFF},
    {0x07, 0x1C, 0x63, 0xFF},
    {0x0A, 0x23, 0x76, 0xFF},
    {0x0D, 0x32, 0xAC, 0xFF},
    {0x22, 0x4F, 0xDF, 0xFF},
    {0x3D, 0x66, 0xE2, 0xFF},
    {0x5B, 0x7C, 0xE7, 0xFF},
    {0x79, 0x93, 0xEC, 0xFF},
    {0xB7, 0xC5, 0xF4, 0xFF},
}};

// The fixed chrome, fabric and lens colours the detail passes paint over the key shades;
// isTrimColour tests a pixel against exactly these eight.
constexpr std::array<Color, 8> kTrim{{kChromeLight, kChromeMid, kChromeDark, kFabric, kFabricLight, kLensClear,
                                       kLensRed, kLensAmber}};

// Window glass: dark and translucent so tint applies and the cabin shows.
constexpr Color kGlass{14, 18, 27, 178};
// Used for the top two rows of each pane, so every window gets a darker head under its frame.
constexpr Color kGlassDeep{8, 10, 16, 196};
// Used on thin diagonal bands across a pane, below its first row only.
constexpr Color kGlassStreak{32, 36, 39, 150};
// An open car's windscreen is seen edge-on: thin and see-through.
constexpr Color kScreen{26, 32, 38, 96};
// An open car's screen takes this colour on every fifth row, starting at row 1, and kScreen on the
// rest.
constexpr Color kScreenStreak{36, 38, 39, 140};

// A control point of an outline. r is how far roundPath may cut back from this corner; the first
// and last points are always kept sharp, so their r is never read.
struct PathPoint {
    float x;
    float y;
    float r;  // corner radius
};

// A plain sampled point of a rounded outline, with no radius.
struct P2 {
    float x;
    float y;
};

// Polyline with each inner corner replaced by a quadratic curve of radius r.
std::vector<P2> roundPath(const std::vector<PathPoint>& pts) {
    // The output starts and ends on the first and last control points; only the inner corners are
    // replaced.
    std::vector<P2> out;
    // No points give an empty path, which sampleProfile turns into all sentinel columns.
    if (pts.empty()) return out;
    out.push_back({pts.front().x, pts.front().y});
    // Walks only the inner points: each corner b is rounded using its neighbours a and c.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const PathPoint& a = pts[i - 1];
        const PathPoint& b = pts[i];
        const PathPoint& c = pts[i + 1];
        const float la = std::hypot(b.x - a.x, b.y - a.y);
        const float lc = std::hypot(c.x - b.x, c.y - b.y);
        // The cut is clipped to half of each adjacent segment, so two neighbouring curves never
        // overlap. Example: r = 6 with segments of 8 and 20 gives rr = 4.
        const float rr = std::min({b.r, la * 0.5f, lc * 0.5f});
        // Very small cuts keep the sharp corner. So do near-zero segments, which would otherwise
        // divide by zero in the two lines below.
        if (rr < 0.3f || la < 1e-3f || lc < 1e-3f) {
            out.push_back({b.x, b.y});
            continue;
        }
        // p0 lies rr back along the incoming segment and p1 lies rr forward along the outgoing
        // one.
        const P2 p0{b.x + (a.x - b.x) / la * rr, b.y + (a.y - b.y) / la * rr};
        const P2 p1{b.x + (c.x - b.x) / lc * rr, b.y + (c.y - b.y) / lc * rr};
        // Seven samples, t = 0 to 1, of a quadratic Bézier curve with the corner b as its control
        // point. The curve starts on p0 and ends on p1, tangent to both segments, so the outline
        // stays smooth.
        for (int s = 0; s <= 6; ++s) {
            const float t = s / 6.0f;
            const float u = 1.0f - t;
            out.push_back({u * u * p0.x + 2 * u * t * b.x + t * t * p1.x, u * u * p0.y + 2 * u * t * b.y + t * t * p1.y});
        }
    }
    // The last point is kept as given.
    out.push_back({pts.back().x, pts.back().y});
    return out;
}

// Column profile: the smallest (top) or largest (bottom) y of the path over
// each column centre.
void sampleProfile(const std::vector<P2>& path, float* out, bool top) {
    // For each column centre, every path segment that spans it is intersected. The top profile
    // keeps the smallest y (highest, since rows grow downward) and the bottom profile keeps the
    // largest.
    for (int col = 0; col < kCanvasW; ++col) {
        const float xc = col + 0.5f;
        // 999 and -999 mark a column that no segment covers; later code treats a top of 900 or
        // more as empty.
        float v = top ? 999.0f : -999.0f;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const P2& a = path[i];
            const P2& b = path[i + 1];
            // Vertical segments are skipped to avoid dividing by zero; the segments on either side
            // still cover their column.
            if (std::fabs(b.x - a.x) < 1e-4f) continue;
            const float lo = std::min(a.x, b.x);
            const float hi = std::max(a.x, b.x);
            if (xc < lo || xc > hi) continue;
            // Linear interpolation along the segment. Example: a = (10, 20), b = (20, 30), xc =
            // 12.5 gives y = 22.5.
            const float y = a.y + (xc - a.x) / (b.x - a.x) * (b.y - a.y);
            v = top ? std::min(v, y) : std::max(v, y);
        }
        out[col] = v;
    }
}

float dist(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// Tests one feature bit of the model row.
bool has(const Geometry& g, std::uint32_t f) { return (g.def.row.features & f) != 0; }

// Reports whether a point falls inside either wheel's arch cut-out. extra grows the arch radius,
// which lets callers test rings around the opening.
bool inArchImpl(const Geometry& g, float xc, float yc, float extra) {
    // A body without wheels has no arches.
    if (g.def.wheelR <= 0) return false;
    const float r = g.archR + extra;
    for (float wx : {g.def.rearX, g.def.frontX}) {
        // Square arches are a superellipse (fourth powers) above the wheel centre, squashed to
        // 0.92 of its width, and a straight band below it. Example: r = 15.5, a point 10 px from
        // the centre and 8 px above it gives 0.645⁴ + 0.561⁴ ≈ 0.27 < 1, so the point is inside.
        if (has(g, kSquareArch)) {
            const float dx = std::fabs(xc - wx) / r;
            const float dy = (g.def.wheelY - yc) / (r * 0.92f);
            if (yc > g.def.wheelY) {
                if (dx < 1.0f) return true;
            } else if (dx * dx * dx * dx + dy * dy * dy * dy < 1.0f) {
                return true;
            }
        } else if (dist(xc, yc, wx, g.def.wheelY) < r) {
            return true;
        }
    }
    return false;
}

// Rear pillar width per shape, in pixels. makeGeometry adds an era offset and the thick-pillar
// signature to it, then uses it as how far back the roof is sampled when the top of the side glass
// is set.
float cPillar(Shape s) {
    switch (s) {
    case Shape::Hatch: return 6.0f;
    case Shape::Saloon: return 5.0f;
    case Shape::Estate: return 4.0f;
    case Shape::Coupe: return 8.0f;
    case Shape::Fastback: return 6.0f;
    case Shape::Mid: return 7.0f;
    case Shape::Pickup: return 3.0f;
    case Shape::Van: return 4.0f;
    case Shape::Suv: return 4.0f;
    default: return 6.0f;
    }
}

// Topmost solid row of column x, or -1 for an empty column. Most callers wrap it in std::max(0, …)
// to turn the empty case into row 0.
int firstSolidRow(const Mask& m, int x) {
    for (int y = 0; y < kCanvasH; ++y)
        if (m.at(x, y)) return y;
    return -1;
}

// Where the pieces go on a shaped body: wing mount, lamps, the stock
// bumpers the kit masks take and the bonnet exhaust column.
void placePieces(Geometry& g) {
    // Reads only the finished masks and stations, so it must run after the solid and glass masks
    // are filled.
    const ModelRow& r = g.def.row;
    const bool wheels = g.def.wheelR > 0;
    const bool truck = r.shape == Shape::Pickup || r.shape == Shape::Suv;
    const float sill = g.sillY;
    // Where pieces go.
    const bool hatchTail = r.shape == Shape::Hatch || r.shape == Shape::Estate || r.shape == Shape::Suv ||
                           r.shape == Shape::Van;
    // Hatch-type tails mount the wing 2 px ahead of the deck front; other tails mount it 6 px in
    // from the rear end.
    g.wingX = hatchTail ? int(g.xDeckF) + 2 : g.xR + 6;
    if (r.shape == Shape::Van || r.shape == Shape::Suv) g.wingX = g.xR + 3;
    // The mount row is the top of the body in the mount column; an empty column is clamped to row
    // 0.
    g.wingY = std::max(0, firstSolidRow(g.solid, g.wingX));
    // When that row is above row 25, the mount moves down to row 25 and forward to 2 px past the
    // first solid pixel found in that row, scanning from the rear.
    if (g.wingY < 25) {
        // Tall tails: mount lower down the tailgate so every wing fits the canvas.
        g.wingY = 25;
        for (int x = 0; x < kCanvasW; ++x)
            if (g.solid.at(x, g.wingY)) {
                g.wingX = x + 2;
                break;
            }
    }
    // The tail lamps sit on the body, not on a factory wing over it.
    const int tailTop = std::max(0, firstSolidRow(g.solid, g.xR + 2));
    // Estates, SUVs and vans with a factory wing get a solid lip on the roof's rear edge. Glass is
    // cleared before solid is set, which keeps every pixel in at most one of the two masks.
    if (has(g, kBodyWing) && hatchTail && r.shape != Shape::Hatch) {
        // Tall tails carry their factory wing off the roof's rear edge;
        // hatchbacks stand theirs on the tailgate like a boot wing.
        const int y0 = int(g.roofY) + 1;
        // The lip spans from 12 px behind to 2 px ahead of the roof's rear end and is two rows
        // deep; the rearmost three columns, up to xRoofR - 10, take a third row.
        for (int x = int(g.xRoofR) - 12; x <= int(g.xRoofR) + 2; ++x)
            for (int y = y0; y <= y0 + 1 + (x < int(g.xRoofR) - 9 ? 1 : 0); ++y) {
                g.glass.set(x, y, false);
                g.solid.set(x, y);
            }
    } else if (has(g, kBodyWing)) {
        // A fixed factory wing: plane on two stands.
        const int px0 = g.wingX - 5, px1 = g.wingX + (r.shape == Shape::Hatch ? 8 : 14);
        // The plane sits 4 rows (hatch-type tails) or 6 rows above the mount row.
        int py = g.wingY - (hatchTail ? 4 : 6);
        if (r.shape == Shape::Hatch) {
            // Clear of the sloping tailgate: above its highest point under the plane.
            for (int x = px0; x <= px1; ++x) {
                const int t = firstSolidRow(g.solid, x);
                if (t >= 0) py = std::min(py, t - 3);
            }
            py = std::max(py, 1);
        }
        // The wing stands in front of the tailgate glass.
        for (int x = px0; x <= px1; ++x)
            for (int y = py; y <= py + 1; ++y) {
                g.glass.set(x, y, false);
                g.solid.set(x, y);
            }
        // Two stands, one at the mount and one 9 px ahead of it but at least one column inside the
        // plane's front end. Each grows down from just under the plane and stops at the first
        // solid pixel.
        for (int sx : {g.wingX, std::min(px1 - 1, g.wingX + 9)})
            for (int y = py + 2; y < std::max(g.wingY + 1, firstSolidRow(g.solid, sx) + 1); ++y) {
                if (g.solid.at(sx, y)) break;
                g.glass.set(sx, y, false);
                g.solid.set(sx, y);
            }
    }

    // Lights and bumpers.
    const bool modern = r.era >= Era::Noughties;
    const bool facelift = has(g, kFacelift);
    // Headlamp width by era: 13, 10 or 8 px. A facelift makes it 3 px wider and one row shorter,
    // and vans always use a 4 × 4 lamp.
    int hw = modern ? 13 : (r.era == Era::Nineties ? 10 : 8);
    int hh = modern ? 4 : 4;
    if (facelift) {
        hw += 3;
        hh -= 1;
    }
    if (r.shape == Shape::Van) {
        hw = 4;
        hh = 4;
    }
    g.headX1 = g.xF - 1;
    g.headX0 = g.xF - hw;
    // The headlamp top is one row under the body's top, measured 3 px behind the nose.
    g.headY0 = std::max(0, firstSolidRow(g.solid, g.xF - 3)) + 1;
    g.headY1 = g.headY0 + hh;
    // Pickups, SUVs and vans get one more headlamp row.
    if (r.shape == Shape::Pickup || r.shape == Shape::Suv || r.shape == Shape::Van) g.headY1 += 1;
    // Tail lamps are 4 px wide on hatch-type tails, and 10 or 7 px by era on the others.
    const int tw = hatchTail ? 4 : (modern ? 10 : 7);
    g.tailX0 = g.xR;
    g.tailX1 = g.xR + tw;
    g.tailY0 = tailTop + (hatchTail ? 0 : 1);
    g.tailY1 = g.tailY0 + (hatchTail ? 7 : 4);
    // A hatch's tail lamp spans 5 rows above to 3 rows below the deck line, which replaces the
    // mask-based height set above.
    if (r.shape == Shape::Hatch) {
        g.tailY0 = int(g.deckY) - 5;
        g.tailY1 = int(g.deckY) + 3;
    }
    // A pickup's lamp sits below the bed rail, 1 to 8 rows under the deck line.
    if (r.shape == Shape::Pickup) {
        g.tailY0 = int(g.deckY) + 1;
        g.tailY1 = int(g.deckY) + 8;
    }
    // The stock bumpers end where the wheel arches begin: a kit never
    // takes an arch or the quarter panel with it.
    g.maskFrontX = wheels ? int(std::ceil(g.def.frontX + g.archR)) + 3 : g.xF - 14;
    // The bumper area starts at least 2 rows under the headlamp; on trucks it also starts no
    // higher than 13 rows above the sill.
    g.maskFrontY = std::max(g.headY1 + 2, truck ? int(sill) - 13 : 0);
    // The rear bumper area mirrors the front one: 4 px behind the rear arch's trailing edge, or 12
    // px in from the tail without wheels.
    g.maskRearX = wheels ? int(std::floor(g.def.rearX - g.archR)) - 4 : g.xR + 12;
    g.maskRearY = std::max(g.tailY1 + 2, truck ? int(sill) - 12 : 0);
    // A van's front bumper area is always 8 rows below the nose line, whatever the headlamp
    // height.
    if (r.shape == Shape::Van) g.maskFrontY = int(g.noseY) + 8;

    // Bonnet exhaust column: behind the front axle, on the bonnet.
    g.hoodX = wheels ? int(g.def.frontX) - 10 : g.xF - 16;
    // It is pushed to at least 4 px ahead of the cowl and then held 8 px clear of the nose. The
    // nose limit is applied last, so it wins when the two conflict.
    g.hoodX = std::max(g.hoodX, int(g.xCowl) + 4);
    g.hoodX = std::min(g.hoodX, g.xF - 8);
}

// Builds the full geometry of a shape-row body: stations, the sampled top and bottom profiles, the
// solid, glass and cabin masks, and finally the piece positions.
Geometry makeGeometry(const BodyDef& def) {
    // Profile-defined bodies use their own builder.
    if (def.profile) return profileGeometry(def);
    Geometry g;
    g.def = def;
    const ModelRow& r = g.def.row;
    const bool wheels = g.def.wheelR > 0;
    g.xR = g.def.xR;
    g.xF = g.def.xF;
    // Older cars leave more air between tyre and arch; modern ones fill it.
    if (!wheels) g.archR = 0;
    else if (has(g, kSquareArch)) g.archR = 15.5f;
    else if (r.shape == Shape::Pickup || r.shape == Shape::Suv) g.archR = 15.0f;
    else if (r.era <= Era::Seventies) g.archR = 15.0f;
    else if (r.era >= Era::Noughties) g.archR = 14.0f;
    else g.archR = 14.5f;

    g.roofY = g.def.roofY;
    g.beltY = r.belt;
    g.hoodY = r.hood;
    g.noseY = r.nose;
    g.deckY = r.deck;
    g.sillY = r.sill;
    // Only roadsters are open; that choice drives the windscreen, cabin and glass colours later
    // on.
    g.open = r.shape == Shape::Roadster;

    // The stations along the body, kept in order front to back.
    const float length = float(g.xF - g.xR);
    // A station is a percentage of the body length, measured from the rear. Example: xR = 20, xF =
    // 180 and 25 % give x = 60.
    auto station = [&](int percent) { return float(g.xR) + length * float(percent) / 100.0f; };
    // Each station is forced behind the one ahead of it. The cowl stays at least 8 px behind the
    // nose (3 for vans), the roof front 2 px behind the cowl, and the roof rear 4 px behind the
    // roof front.
    g.xCowl = std::min(station(r.cowl), float(g.xF - (r.shape == Shape::Van ? 3 : 8)));
    g.xRoofF = std::min(station(r.roofF), g.xCowl - 2);
    g.xRoofR = std::min(station(r.roofR), g.xRoofF - 4);
    // The deck front is clamped between the tail + 1 and 2 px behind the roof's rear end; the
    // std::max keeps the clamp's upper bound from falling below its lower bound on very short
    // roofs.
    g.xDeckF = std::clamp(station(r.deckF), float(g.xR + 1), std::max(float(g.xR + 1), g.xRoofR - 2));

    const float xR = static_cast<float>(g.xR);
    const float xFf = static_cast<float>(g.xF);
    // The boot lid front is raised by bootRise rows above the deck, since smaller y is higher on
    // the canvas.
    const float deckF = static_cast<float>(r.deck - r.bootRise);
    std::vector<PathPoint> topPts;
    // Each case lists the top outline from the tail to the nose, with corner radii, for roundPath
    // to smooth.
    switch (r.shape) {
    case Shape::Pickup:
        topPts = {{xR, r.deck + 3.0f, 0}, {xR + 1, float(r.deck), 1}, {g.xRoofR - 1, float(r.deck), 0},
                  {g.xRoofR, g.roofY + 2.0f, 0}, {g.xRoofR + 1, g.roofY, 2}, {g.xRoofF, g.roofY, 3},
                  {g.xCowl, float(r.hood), 3}, {xFf - 2 - r.noseSet, float(r.nose), 2},
                  {xFf, r.nose + 4.0f + r.noseSet, 0}};
        // A cowl within 12 px of the nose means a cab-forward pickup; its roof runs almost to the
        // nose, which then drops straight down.
        if (g.xCowl > xFf - 12) {  // cab-forward (pickup made from a van)
            topPts = {{xR, r.deck + 3.0f, 0}, {xR + 1, float(r.deck), 1}, {g.xRoofR - 1, float(r.deck), 0},
                      {g.xRoofR, g.roofY + 2.0f, 0}, {g.xRoofR + 1, g.roofY, 2}, {xFf - 6, g.roofY, 4},
                      {xFf - 2, float(r.belt - 1), 2}, {xFf, float(r.nose), 2}, {xFf, r.nose + 4.0f, 0}};
        }
        break;
    case Shape::Van:
        // Early vans wear a big rounded face.
        topPts = {{xR, g.roofY + 5.0f, 0}, {xR + 2, g.roofY, 4}, {g.xRoofF, g.roofY, r.era <= Era::Sixties ? 11.0f : 5.0f},
                  {xFf - 2, float(r.belt - 1), 2}, {xFf, float(r.nose), 2}, {xFf, r.nose + 4.0f, 0}};
        break;
    case Shape::Roadster: {
        // The roadster's door top is the higher of the belt line and the boot front.
        const float door = std::min(float(r.belt), deckF);
        topPts = {{xR, r.deck + 3.0f + r.tailSet, 0}, {xR + 1.5f + r.tailSet, float(r.deck), 2},
                  {g.xDeckF, deckF, 3}, {g.xRoofR, door, 2}, {g.xCowl - 2, float(r.belt), 2},
                  {g.xCowl + 3, float(r.hood), 3}, {xFf - 2 - r.noseSet, float(r.nose), has(g, kWedge) ? 1.0f : 3.0f},
                  {xFf, r.nose + 4.0f + r.noseSet, 0}};
        break;
    }
    case Shape::Pod:
        topPts = {{xR, r.deck + 2.0f, 0}, {xR + 3, r.deck - 6.0f, 5}, {g.xRoofR, g.roofY, 8},
                  {g.xRoofF, g.roofY, 8}, {g.xCowl, float(r.hood), 6}, {xFf - 3, float(r.nose), 4},
                  {xFf, r.nose + 4.0f, 0}};
        break;
    default: {
        const float rearCorner = r.shape == Shape::Hatch || r.shape == Shape::Estate ? 2.5f : 3.0f;
        // The round signature rounds the roof corners more: 9 and 8 px in place of 6 and 4.
        const bool round = (g.def.sig & kSigRound) != 0;
        const float roofCornerR = round ? 9.0f : (r.shape == Shape::Estate || r.shape == Shape::Suv ? 3.0f : 6.0f);
        // A crowned roof: its ends sit lower than its middle.
        const float crown = float(r.crown);
        topPts = {{xR, r.deck + 3.0f + r.tailSet, 0}, {xR + 1.5f + r.tailSet, float(r.deck), 2},
                  {g.xDeckF, deckF, rearCorner}, {g.xRoofR, g.roofY + crown, roofCornerR}};
        // A crowned roof lowers both ends by crown rows and adds a middle point whose radius is
        // half the roof length, so the two roundings meet in one arch.
        if (crown > 0)
            topPts.push_back({(g.xRoofR + g.xRoofF) * 0.5f, g.roofY, (g.xRoofF - g.xRoofR) * 0.5f});
        topPts.insert(topPts.end(), {{g.xRoofF, g.roofY + crown, round ? 8.0f : 4.0f}, {g.xCowl, float(r.hood), 3},
                                     {xFf - 2 - r.noseSet, float(r.nose), has(g, kWedge) ? 1.0f : 3.0f},
                                     {xFf, r.nose + 4.0f + r.noseSet, 0}});
        break;
    }
    }
    const bool truck = r.shape == Shape::Pickup || r.shape == Shape::Suv;
    const float sill = r.sill;
    // The chin sits 1 row below the sill (2 with a splitter), and 2 rows higher on trucks.
    const float chin = sill + (has(g, kSplitter) ? 2.0f : 1.0f) - (truck ? 2.0f : 0.0f);
    // The rear underside sits above the sill by 1 row (3 on trucks) plus the rake, so raked bodies
    // lift at the tail.
    const float rearLow = sill - (truck ? 3.0f : 1.0f) - r.rake;
    const float lf = r.chinLift, lr = r.tailLift;
    // The underside runs tail to nose with kicked-up ends; chinLift and tailLift lengthen and
    // raise those kicks.
    std::vector<PathPoint> botPts{
        {xR, rearLow - 4 - lr, 0}, {xR + 3 + lr, rearLow, 2}, {xFf - 5 - lf, chin, 3}, {xFf, chin - 5 - lf, 0}};
    // A pod has a flat underside that curves up 6 rows at each end.
    if (r.shape == Shape::Pod) botPts = {{xR, sill - 6, 0}, {xR + 8, sill, 5}, {xFf - 8, sill, 5}, {xFf, sill - 6, 0}};
    sampleProfile(roundPath(topPts), g.top, true);
    sampleProfile(roundPath(botPts), g.bottom, false);
    // Columns outside the body get the empty sentinels, whatever the rounded outlines reached.
    for (int x = 0; x < kCanvasW; ++x) {
        if (x < g.xR || x >= g.xF) {
            g.top[x] = 999;
            g.bottom[x] = -999;
        }
    }

    // Shape features that change the silhouette.
    auto raise = [&](float x0, float x1, auto height) {
        for (int x = std::max(0, int(x0)); x <= std::min(kCanvasW - 1, int(x1)); ++x)
            if (g.top[x] < 900) g.top[x] -= height(x + 0.5f);
    };
    // Ducktail: a full 2.2 rows for the last 3 px of the tail, fading to zero at 9 px. Example: at
    // xR + 6 the factor is 3 / 6 = 0.5, giving 1.1 rows.
    if (has(g, kDucktail)) raise(xR, xR + 9, [&](float x) { return 2.2f * std::clamp((xR + 9 - x) / 6.0f, 0.0f, 1.0f); });
    if (has(g, kFins)) raise(xR, xR + 34, [&](float x) { return 4.0f * std::clamp((xR + 34 - x) / 30.0f, 0.0f, 1.0f); });
    // The scoop ramps up to 2 rows over its first 4 px and ends at the cowl + 13, or 14 px behind
    // the nose if that comes first.
    if (has(g, kHoodScoop) && r.shape != Shape::Mid) {
        const float s0 = g.xCowl + 3, s1 = std::min(g.xCowl + 13, xFf - 14);
        raise(s0, s1, [&](float x) { return 2.0f * std::clamp((x - s0) / 4.0f, 0.0f, 1.0f); });
    }
    // The bulge rises fast (t × 6) and fades slowly ((1 − t) × 2.5), with a flat 1.6-row plateau
    // between. Example: t = 0.1 gives min(0.6, 2.25) × 1.6 ≈ 0.96 rows.
    if ((g.def.sig & kSigBulge) && r.shape != Shape::Mid) {
        // Power bulge: rises behind the cowl and fades out before the nose.
        const float s0 = g.xCowl + 2, s1 = xFf - 10;
        raise(s0, s1, [&](float x) {
            const float t = (x - s0) / std::max(1.0f, s1 - s0);
            return 1.6f * std::clamp(std::min(t * 6.0f, (1.0f - t) * 2.5f), 0.0f, 1.0f);
        });
    }
    if (g.def.sig & kSigFrogEye) {
        // Wing crest rising towards the lamp, then a short drop to the bumper.
        const float peak = xFf - 6;
        raise(g.xCowl + 4, xFf - 2, [&](float x) {
            // Ahead of the peak the crest drops from 2.6 rows to zero over 5 px; behind the peak
            // it ramps up from the cowl + 4.
            if (x > peak) return 2.6f * std::clamp(1.0f - (x - peak) / 5.0f, 0.0f, 1.0f);
            return 2.6f * std::clamp((x - (g.xCowl + 4)) / std::max(1.0f, peak - g.xCowl - 4), 0.0f, 1.0f);
        });
    }
    if (has(g, kRoofScoop)) {
        const float s0 = g.xRoofR + 3, s1 = g.xRoofR + 12;
        raise(s0, s1, [&](float x) { return 2.0f * std::clamp((x - s0) / 4.0f, 0.0f, 1.0f); });
    }
    // A headrest hump on open cars with hoops: a parabola 4.5 rows high at c − 3 that reaches zero
    // 6.5 px to either side.
    if (has(g, kHoops) && g.open) {
        const float c = g.xRoofR + 2;
        raise(c - 10, c + 3, [&](float x) {
            const float d = std::fabs(x - (c - 3)) / 6.5f;  // faired headrest hump
            return d < 1.0f ? 4.5f * (1.0f - d * d) : 0.0f;
        });
    }

    // Belt line: later cars rise towards the tail.
    const float slope = r.era >= Era::Noughties ? 0.035f : (r.era == Era::Nineties ? 0.02f : 0.0f);
    const bool four = has(g, kFourDoor);
    // The B-pillar position: on a pickup cab it is 20 % (50 % for four doors) along the roof, on
    // other four-doors 2 px ahead of the roof's middle, and on other two-doors 32 % along the
    // roof.
    if (r.shape == Shape::Pickup) g.xB = g.xRoofR + (g.xRoofF - g.xRoofR) * (four ? 0.5f : 0.2f);
    else if (four) g.xB = (g.xRoofF + g.xRoofR) * 0.5f + 2.0f;
    else g.xB = g.xRoofR + (g.xRoofF - g.xRoofR) * 0.32f;
    g.beltSlope = slope;

    // Solid and glass.
    // Pillars thicken with the decades: slim posts on the old cars, the
    // broad rear pillars of the modern ones.
    const float a = r.era <= Era::Seventies ? 2.0f : (r.era == Era::Modern ? 4.0f : 3.0f);
    const float eraC = r.era <= Era::Sixties ? -1.0f : (r.era >= Era::Noughties ? 2.0f : 0.0f);
    // The rear pillar width never goes below 2 px, even with the negative sixties offset.
    const float c = std::max(2.0f, cPillar(r.shape) + eraC + ((g.def.sig & kSigThickC) ? 6.0f : 0.0f));
    // The side glass starts 2 rows below the sampled roof line, which leaves the roof's edge.
    const float rt = 2.0f;
    // The one-pixel quarter post below sits 4 px past the arch's edge, measured from kRefX.
    const float quarterX = kRefX + g.archR + 4.0f;
    // Side glass ends at the rear pillar; only estates and vans carry it to the tail.
    float rearGlass = 0.0f;
    switch (r.shape) {
    // A mid-engined car's side window tapers back along the engine cover.
    case Shape::Mid: rearGlass = g.xDeckF + (g.xRoofR - g.xDeckF) * 0.5f; break;
    // Notchbacks carry their quarter glass back under the rear pillar.
    case Shape::Coupe: rearGlass = g.xRoofR - (g.xRoofR - g.xDeckF) * 0.45f; break;
    case Shape::Saloon: rearGlass = g.xRoofR - (g.xRoofR - g.xDeckF) * 0.35f; break;
    case Shape::Fastback: rearGlass = g.xDeckF + (g.xRoofR - g.xDeckF) * 0.45f; break;
    case Shape::Hatch: rearGlass = g.xDeckF + (g.xRoofR - g.xDeckF) * ((g.def.sig & kSigThickC) ? 0.8f : 0.4f); break;
    default: break;
    }
    // Fills every pixel strictly inside the top and bottom profiles, outside the arches, as either
    // glass or solid, never both.
    for (int x = g.xR; x < g.xF; ++x) {
        const float xc = x + 0.5f;
        for (int y = 0; y < kCanvasH; ++y) {
            const float yc = y + 0.5f;
            if (!(yc > g.top[x] && yc < g.bottom[x])) continue;
            if (inArch(g, xc, yc)) continue;
            bool glass = false;
            if (!g.open && r.shape != Shape::Pod) {
                // The glass top is the lower of the roof points a px ahead and c px behind, plus
                // rt. Near a sloping screen or tail, one of those points lands lower on the
                // outline, so a pillar of body colour is left.
                const float gt = std::max(g.topAt(xc + a), g.topAt(xc - c)) + rt;
                // Glass also needs to be above the belt, behind the cowl, ahead of the rear limit,
                // and more than 1.3 px from the B-pillar centre, which leaves a pillar about 3 px
                // wide.
                glass = yc > gt && yc < g.beltAt(xc) && xc < g.xCowl && xc > std::max(g.xDeckF, rearGlass) &&
                        std::fabs(xc - g.xB) > 1.3f;
                // Four-door saloons and estates get a one-pixel quarter post, but only when it
                // falls at least 8 px behind the B-pillar.
                if (glass && four && (r.shape == Shape::Saloon || r.shape == Shape::Estate) &&
                    std::fabs(xc - quarterX) < 1.0f && quarterX < g.xB - 8)
                    glass = false;
                // A pickup has no glass over its bed.
                if (glass && r.shape == Shape::Pickup && xc < g.xRoofR + 2) glass = false;
            // Window bays: fewer, wider panes on the early split-screen vans.
            if (glass && r.shape == Shape::Van) {
                const float bay = r.era <= Era::Sixties ? 27.0f : 22.0f;
                if (std::fmod(g.xCowl - xc, bay) > bay - 2.5f) glass = false;
            }
            }
            // A pod's canopy replaces the side-glass rules: glass from 2 rows under its top to the
            // belt, between 6 px behind the roof's rear end and 2 px past the cowl.
            if (r.shape == Shape::Pod) {
                // bubble canopy
                const float gt = g.top[x] + 2.0f;
                glass = yc > gt && yc < g.beltY && xc > g.xRoofR - 6 && xc < g.xCowl + 2;
            }
            if (glass) g.glass.set(x, y);
            else g.solid.set(x, y);
        }
    }
    if ((g.def.sig & kSigKink) && !g.open) {
        // The rear side window's foot kinks forward into the pillar.
        int top = -1;
        // Finds the topmost and bottommost glass rows behind the B-pillar.
        for (int y = 0; y < kCanvasH && top < 0; ++y)
            for (int x = 0; x < int(g.xB); ++x)
                if (g.glass.at(x, y)) {
                    top = y;
                    break;
                }
        int bottom = -1;
        for (int y = kCanvasH - 1; y >= 0 && bottom < 0; --y)
            for (int x = 0; x < int(g.xB); ++x)
                if (g.glass.at(x, y)) {
                    bottom = y;
                    break;
                }
        // Only panes at least 8 rows tall are kinked; shorter ones would be eaten by the 6-row
        // notch.
        if (top >= 0 && bottom - top >= 8) {
            for (int y = bottom - 5; y <= bottom; ++y) {
                // k runs from 1 on the top kinked row to 6 on the bottom one, so the notch widens
                // towards the sill.
                const int k = y - (bottom - 6);  // 1..6 pixels, widest at the sill
                int x0 = -1;
                for (int x = 0; x < int(g.xB) && x0 < 0; ++x)
                    if (g.glass.at(x, y)) x0 = x;
                if (x0 < 0) continue;
                // Turns k + 1 pixels at the pane's rear edge into body, stopping 4 px short of the
                // B-pillar.
                for (int x = x0; x < x0 + k + 1 && x < int(g.xB) - 4; ++x) {
                    g.glass.set(x, y, false);
                    g.solid.set(x, y);
                }
            }
        }
    }
    if (g.open) {
        // Windscreen: a painted frame (pillar and header) with pale glass
        // behind it, so it reads as a screen and not a dark slab.
        // The pillar is two pixels, the header runs back over the glass,
        // and the curved screen shows as a band of glass behind the pillar.
        const float x0 = g.xCowl - 1, y0 = g.beltY, x1 = g.xRoofF + 2, y1 = g.roofY;
        // Walks from the roof row down to the belt row.
        for (int y = int(y1); y <= int(y0); ++y) {
            const float t = (y + 0.5f - y1) / (y0 - y1);
            // The screen's front edge moves from xRoofF + 2 at the top to xCowl − 1 at the belt,
            // so the screen leans back as it rises.
            const int fx = int(x1 + (x0 - x1) * t);
            const bool header = y <= int(y1) + 1;
            // The 2 px pillar is solid, the two header rows are solid across all 8 columns, and
            // the rest becomes glass wherever no body is already set.
            for (int x = fx - 7; x <= fx; ++x) {
                if (x >= fx - 1 || (header && x >= fx - 7)) g.solid.set(x, y);
                else if (!g.solid.at(x, y)) g.glass.set(x, y);
            }
        }
        // The cabin over the door tops: seat backs with headrests ahead of
        // the hood well, and the rim of the steering wheel under the screen.
        const int belt = int(g.beltY);
        const int seatX = int(g.xRoofR) + 6;
        // Two seats 9 px apart, each a 3 × 5 block with a two-row headrest directly on top of it.
        for (int k = 0; k < 2; ++k) {
            const int sx = seatX + k * 9;
            // A seat is dropped if it would reach within 9 px of the cowl, where the steering
            // wheel goes.
            if (sx + 3 >= int(g.xCowl) - 9) break;
            for (int y = belt - 5; y < belt; ++y)
                for (int x = sx; x < sx + 3; ++x) g.cabin.set(x, y);
            for (int x = sx; x < sx + 3; ++x) g.cabin.set(x, belt - 7), g.cabin.set(x, belt - 6);
        }
        // The steering wheel rim: a short column with a one-pixel step, topped by two pixels.
        const int wx = int(g.xCowl) - 9;
        for (int y = belt - 4; y < belt; ++y) g.cabin.set(wx + (y < belt - 2 ? 1 : 0), y);
        g.cabin.set(wx + 1, belt - 5);
        g.cabin.set(wx + 2, belt - 5);
        // Cabin pixels under body or glass are cleared, so the cabin only shows where nothing else
        // is drawn.
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x)
                if (g.solid.at(x, y) || g.glass.at(x, y)) g.cabin.set(x, y, false);
    }
    // Mirror at the front corner of the side glass.
    if (r.shape != Shape::Pod && r.era >= Era::Seventies) {
        const int mx = int(g.xCowl) - 7;
        const int my = int(g.beltY) - 4;
        for (int y = my; y < my + 3; ++y)
            for (int x = mx + (y == my ? 1 : 0); x < mx + 4; ++x) {
                g.glass.set(x, y, false);
                g.solid.set(x, y);
            }
    }
    // Roof spoiler lip over the tailgate.
    if (has(g, kRoofSpoiler) && !g.open) {
        for (int x = int(g.xRoofR) - 6; x <= int(g.xRoofR) + 1; ++x)
            for (int y = int(g.roofY); y <= int(g.roofY) + 1; ++y) {
                g.glass.set(x, y, false);
                g.solid.set(x, y);
            }
    }

    // Runs last because it reads the finished solid mask.
    placePieces(g);
    return g;
}

} // namespace

// Dispatches to the profile or shape-row arch test, so callers need not know which kind of body
// they hold.
bool inArch(const Geometry& g, float xc, float yc, float extra) {
    if (g.def.profile) return inProfileArch(g, xc, yc, extra);
    return inArchImpl(g, xc, yc, extra);
}

// Lets other files re-place the pieces after they change a geometry's masks.
void placePiecesOf(Geometry& g) { placePieces(g); }

// Reads the top profile at the column containing x, clamped to the canvas. Example: topAt(−3)
// reads column 0.
float Geometry::topAt(float x) const {
    const int i = std::clamp(static_cast<int>(std::floor(x)), 0, kCanvasW - 1);
    return top[i];
}

// A straight belt through the B-pillar point. With a positive slope it is higher (smaller y)
// towards the tail.
float Geometry::beltAt(float x) const { return beltY + (x - xB) * beltSlope; }

Geometry buildGeometry(int model, int contentSource) {
    // The generator draws many pieces of one body in a row; keep the last.
    thread_local int lastModel = -1;
    thread_local int lastSource = -1;
    thread_local Geometry last;
    // Any source other than 1 or 2 is treated as 0, so different unknown sources share one cache
    // entry.
    const int cs = (contentSource == 1 || contentSource == 2) ? contentSource : 0;
    // Models are clamped to 0..190. Example: 250 builds model 190.
    model = std::clamp(model, 0, 190);
    // Rebuilds only when the model or source changes; otherwise it returns the copy of the last
    // geometry.
    if (model != lastModel || cs != lastSource) {
        last = makeGeometry(bodyDef(model, cs));
        lastModel = model;
        lastSource = cs;
    }
    return last;
}

// Builds a geometry directly from a definition, bypassing the cache.
Geometry geometryOf(const BodyDef& def) { return makeGeometry(def); }

// Out-of-range indices are clamped. Example: key(12) returns entry 10.
Color key(int index) { return kKeyPalette[static_cast<std::size_t>(std::clamp(index, 0, 10))]; }

bool isKeyColour(Color c) {
    return std::find(kKeyPalette.begin(), kKeyPalette.end(), c) != kKeyPalette.end();
}

bool isTrimColour(Color c) { return std::find(kTrim.begin(), kTrim.end(), c) != kTrim.end(); }

// A canvas of the wrong size, or one that is not valid, is replaced with a blank transparent one;
// a canvas of the right size keeps what is already drawn on it.
void ensureCanvas(Image& canvas) {
    if (canvas.width != kCanvasW || canvas.height != kCanvasH || !canvas.valid())
        canvas = blankImage(kCanvasW, kCanvasH, kTransparent);
}

// Shades a solid mask in key colours column by column: an outline, then bands by depth below the
// top and by height between belt and sill.
void paintSolid(Image& img, const Mask& solid, const Geometry& g) {
    if (g.def.profile) {
        paintProfileSolid(img, solid, g);
        return;
    }
    for (int x = 0; x < kCanvasW; ++x) {
        // run counts solid pixels down from the last gap, so d measures depth below the nearest
        // outline above.
        int run = 0;  // solid pixels since the last gap above
        for (int y = 0; y < kCanvasH; ++y) {
            if (!solid.at(x, y)) {
                run = 0;
                continue;
            }
            ++run;
            // A pixel with any of its four neighbours outside the mask is drawn as outline,
            // key(1).
            const bool edge = !solid.at(x - 1, y) || !solid.at(x + 1, y) || !solid.at(x, y - 1) || !solid.at(x, y + 1);
            if (edge) {
                img.setPixel(x, y, key(1));
                continue;
            }
            // Counts up to 3 solid pixels below, to darken the rows just above the lower outline.
            int below = 0;
            while (solid.at(x, y + below + 1) && below < 3) ++below;
            const int d = run - 1;  // rows below the outline
            int shade;
            const float belt = g.beltAt(x + 0.5f);
            // Above the belt, the first rows below the outline are brightest (10), then 9, then 8.
            if (y < belt - 0.5f) {
                shade = d <= 1 ? 10 : (d == 2 ? 9 : 8);
            } else {
                // Below the belt the shade steps darker as t goes from belt to sill, with the span
                // held at 4 rows or more. Example: belt 30 and sill 50 at y = 40 give t = 0.5, so
                // shade 6.
                const float t = (y - belt) / std::max(4.0f, g.sillY - belt);
                if (d <= 1) shade = 9;
                else if (d == 2) shade = 8;
                else if (t < 0.3f) shade = 7;
                else if (t < 0.62f) shade = 6;
                else if (t < 0.86f) shade = 5;
                else shade = 4;
            }
            // The pixel with one solid pixel below it (the outline) is capped at shade 3, and the
            // one above that at shade 5, which gives the lower edge a shadow.
            if (below == 1) shade = std::min(shade, 3);
            else if (below == 2) shade = std::min(shade, 5);
            img.setPixel(x, y, key(shade));
        }
    }
}

namespace {

// Sets a painted detail pixel only on the body's own inner pixels.
void detail(Image& img, const Geometry& g, int x, int y, int shade) {
    // A detail pixel never lands outside the body or on its outline, so details cannot break the
    // silhouette.
    if (!g.solid.at(x, y)) return;
    if (img.pixel(x, y) == key(1)) return;
    img.setPixel(x, y, key(shade));
}

// Inclusive at both ends, like hline.
void vline(Image& img, const Geometry& g, int x, int y0, int y1, int shade) {
    for (int y = y0; y <= y1; ++y) detail(img, g, x, y, shade);
}

void hline(Image& img, const Geometry& g, int x0, int x1, int y, int shade) {
    for (int x = x0; x <= x1; ++x) detail(img, g, x, y, shade);
}

// Bottommost solid row of column x, or -1 for an empty column.
int bottomRow(const Geometry& g, int x) {
    for (int y = kCanvasH - 1; y >= 0; --y)
        if (g.solid.at(x, y)) return y;
    return -1;
}

// Paints only rows 0 to 48.
void drawGlass(Image& img, const Geometry& g) {
    for (int y = 0; y < kCanvasH && y < 49; ++y) {
        for (int x = 0; x < kCanvasW; ++x) {
            if (!g.glass.at(x, y)) continue;
            Color c = kGlass;
            // The top two rows of each pane are deeper.
            if (!g.glass.at(x, y - 1) || !g.glass.at(x, y - 2)) c = kGlassDeep;
            // Thin diagonal streaks: a pixel is a streak when (5x + 4y) mod 47 is below 4 and it
            // is not on the pane's top row.
            const int band = (x * 5 + y * 4) % 47;
            if (band < 4 && g.glass.at(x, y - 1)) c = kGlassStreak;
            // Open cars replace every glass colour with the screen colours.
            if (g.open) c = (y % 5 == 1) ? kScreenStreak : kScreen;
            img.setPixel(x, y, c);
        }
    }
}

// Classic cars frame their windows in bright metal.
void drawWindowTrim(Image& img, const Geometry& g) {
    // Only chrome-trimmed cars get bright frames.
    if (!has(g, kChrome)) return;
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            // Only outline pixels of the body that touch glass on one of their four sides are
            // recoloured.
            if (!g.solid.at(x, y) || img.pixel(x, y) != key(1)) continue;
            const bool byGlass = g.glass.at(x - 1, y) || g.glass.at(x + 1, y) || g.glass.at(x, y - 1) || g.glass.at(x, y + 1);
            if (!byGlass) continue;
            // Keep the car's own outline where the frame meets the sky.
            const bool outer = !g.solid.at(x, y - 1) && !g.glass.at(x, y - 1);
            if (outer) continue;
            // Frame pixels with glass above them take the mid chrome, the others the light chrome.
            img.setPixel(x, y, g.glass.at(x, y - 1) ? kChromeMid : kChromeLight);
        }
}

// Details that date a car: drip rails over the side glass and a vent window
// in the front door up to the seventies, a black rubbing strip along the
// eighties' flanks, and the black intakes and diffuser of the modern cars.
void drawEraDetails(Image& img, const Geometry& g) {
    const ModelRow& r = g.def.row;
    // Pods and vans get none of these details.
    if (r.shape == Shape::Pod || r.shape == Shape::Van) return;
    const bool chrome = has(g, kChrome);
    if (!g.open && r.era <= Era::Seventies) {
        // Drip rail: one row above the glass, under the roof's edge.
        for (int x = 0; x < kCanvasW; ++x) {
            int top = -1;
            // The drip rail sits 2 rows above the first glass row in each column, and only on
            // inner body pixels.
            for (int y = 0; y < 49 && top < 0; ++y)
                if (g.glass.at(x, y)) top = y;
            if (top < 2 || !g.solid.at(x, top - 2) || img.pixel(x, top - 2) == key(1)) continue;
            img.setPixel(x, top - 2, chrome ? kChromeMid : key(3));
        }
        if (r.era <= Era::Sixties && r.shape != Shape::Pickup && r.shape != Shape::Suv) {
            // Vent window: a bright post a few pixels behind the windscreen.
            int front = -1;
            // The frontmost glass column 3 rows above the belt is taken as the front edge of the
            // side glass.
            const int y0 = int(g.beltY) - 3;
            for (int x = kCanvasW - 1; x >= 0 && front < 0; --x)
                if (g.glass.at(x, y0)) front = x;
            // The vent post is drawn 6 px behind that edge, on every glass pixel in that column.
            if (front > 0)
                for (int y = 0; y < 49; ++y)
                    if (g.glass.at(front - 6, y)) img.setPixel(front - 6, y, chrome ? kChromeLight : key(1));
        }
    }
    // The rubbing strip is two rows starting one row below the front bumper area's top, drawn
    // between the arches.
    if (has(g, kRubber) && g.def.wheelR > 0) {
        // Rubbing strip between the arches at bumper height.
        const int y = g.maskFrontY + 1;
        for (int x = int(kRefX + g.archR + 2); x < int(g.def.frontX - g.archR - 2); ++x)
            for (int k = 0; k < 2; ++k)
                if (g.solid.at(x, y + k) && img.pixel(x, y + k) != key(1)) img.setPixel(x, y + k, k ? kFabric : kFabricLight);
    }
    if (r.era == Era::Modern && r.shape != Shape::Pickup) {
        // Black lower intake in the nose and a finned diffuser under the tail.
        for (int x = g.xF - 9; x <= g.xF - 2; ++x) {
            const int b = bottomRow(g, x);
            for (int k = 2; k <= 3; ++k) detail(img, g, x, b - k, 1);
        }
        for (int x = g.xR + 2; x <= g.xR + 12; ++x) {
            const int b = bottomRow(g, x);
            detail(img, g, x, b - 1, 1);
            if (x % 3 == 0) detail(img, g, x, b - 2, 1);
        }
    }
}

// Later cars black out the pillar between their side windows, so the
// glasshouse reads as one flush band.
void drawBlackPillars(Image& img, const Geometry& g) {
    // Only cars from the noughties on, without chrome and with a roof.
    if (g.def.row.era < Era::Noughties || has(g, kChrome) || g.open) return;
    for (int y = 0; y < 49; ++y)
        for (int x = int(g.xB) - 2; x <= int(g.xB) + 2; ++x) {
            if (!g.solid.at(x, y)) continue;
            bool left = false, right = false;
            // A solid pixel within 2 px of the B-pillar turns black only if glass lies within 3 px
            // on both sides, so the pillar blends into the glasshouse.
            for (int k = 1; k <= 3; ++k) {
                left = left || g.glass.at(x - k, y);
                right = right || g.glass.at(x + k, y);
            }
            if (left && right) img.setPixel(x, y, key(1));
        }
}

// Arch shading, and for flared or wide bodies the flare bands and rivets.
void drawArches(Image& img, const Geometry& g) {
    if (g.def.wheelR <= 0) return;
    const bool flares = has(g, kFlares) || has(g, kWideBody);
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            if (!g.solid.at(x, y)) continue;
            const float xc = x + 0.5f, yc = y + 0.5f;
            // A 1.6 px ring around each opening is shaded dark, as the inside of the arch.
            if (inArch(g, xc, yc, 1.6f)) {
                detail(img, g, x, y, 3);
                continue;
            }
            // Wheel-arch lip catching the light.
            if (!flares && yc < g.def.wheelY - 3 && inArch(g, xc, yc, 2.6f)) {
                detail(img, g, x, y, 8);
                continue;
            }
            // Flared arches get a light band and a dark band further out, pushed 1.5 px wider on
            // wide bodies.
            if (flares && yc < g.def.wheelY + 2) {
                const float w = has(g, kWideBody) ? 1.5f : 0.0f;
                if (inArch(g, xc, yc, 2.8f + w) && !inArch(g, xc, yc, 1.6f + w)) detail(img, g, x, y, 9);
                else if (inArch(g, xc, yc, 3.9f + w) && !inArch(g, xc, yc, 2.8f + w)) detail(img, g, x, y, 4);
            }
        }
    // Seven rivets on each arch, at angles from 0.1π to 0.9π and radius archR + 2.2. Example: i =
    // 0 gives cos ≈ 0.95, so the first rivet sits near the arch's rear foot, just above the wheel
    // centre.
    if (has(g, kWideBody)) {
        for (float wx : {g.def.rearX, g.def.frontX})
            for (int i = 0; i < 7; ++i) {
                const float ang = 3.14159f * (0.1f + 0.8f * i / 6.0f);
                const int x = int(wx - std::cos(ang) * (g.archR + 2.2f));
                const int y = int(g.def.wheelY - std::sin(ang) * (g.archR + 2.2f));
                detail(img, g, x, y, 0);
            }
    }
}

void drawDoors(Image& img, const Geometry& g) {
    const ModelRow& r = g.def.row;
    if (r.shape == Shape::Pod) return;
    const int belt = int(std::lround(g.beltY));
    const bool four = has(g, kFourDoor);
    const float frontArchRear = g.def.frontX - g.archR - 2;
    // The front door line sits 1 px past the cowl but stays 2 px behind the front arch.
    int front = int(std::min(g.xCowl + 1, frontArchRear));
    int rearEdge;
    // Vans use fixed offsets from the nose for their two lines.
    if (r.shape == Shape::Van) {
        front = g.xF - 22;
        rearEdge = g.xF - 48;
    } else {
        // The rear line sits on the B-pillar, 1 px behind it on two-doors.
        rearEdge = int(g.xB) + (four ? 0 : 1);
    }
    // Each door line is a dark column with a light column beside it. It starts one row under the
    // belt and stops 2 rows above the body's lower edge, or where it would enter the arch margin.
    auto doorLine = [&](int x) {
        const int y0 = int(g.beltAt(x + 0.5f)) + 1;
        for (int y = y0; y < kCanvasH; ++y) {
            if (!g.solid.at(x, y + 2)) break;
            if (inArch(g, x + 0.5f, y + 0.5f, 2.0f)) break;
            detail(img, g, x, y, 2);
            detail(img, g, x + 1, y, 8);
        }
    };
    doorLine(front);
    doorLine(rearEdge);
    // A handle is four pixels three rows under the belt, with a light pixel beneath each one;
    // outline pixels are skipped.
    auto handle = [&](int x) {
        const int y = int(g.beltAt(x + 0.5f)) + 3;
        const bool chrome = has(g, kChrome);
        for (int i = 0; i < 4; ++i) {
            if (!g.solid.at(x + i, y) || img.pixel(x + i, y) == key(1)) continue;
            img.setPixel(x + i, y, chrome ? kChromeLight : key(1));
            detail(img, g, x + i, y + 1, 9);
        }
    };
    if (r.shape != Shape::Van) handle(rearEdge + 3);
    if (four && r.shape != Shape::Pickup) {
        // On four-doors the rear door's rear line sits 90 % of the way from the B-pillar back to
        // the roof's rear end, but at least 3 px past the rear arch.
        const int rr = std::max(int(kRefX + g.archR + 3), int(g.xB) - int((g.xB - g.xRoofR) * 0.9f));
        // It is drawn only when it leaves at least 12 px of door behind the B-pillar.
        if (rr < rearEdge - 12) {
            doorLine(rr);
            handle(rr + 3);
        }
    } else if (four && r.shape == Shape::Pickup) {
        const int rr = int(g.xRoofR) + 2;
        doorLine(rr);
        handle(rr + 3);
    }
    (void)belt;
}

void drawBumpers(Image& img, const Geometry& g) {
    const bool chrome = has(g, kChrome);
    const bool rubber = has(g, kRubber);
    const int fy = g.maskFrontY;
    const int ry = g.maskRearY;
    // Facelifted cars get a two-row black intake in the nose and a diffuser line under the tail.
    if (has(g, kFacelift)) {
        // Later bumpers: a wide black lower intake and a rear diffuser strip.
        for (int x = g.xF - 10; x <= g.xF - 2; ++x) {
            const int b = bottomRow(g, x);
            detail(img, g, x, b - 3, 1);
            detail(img, g, x, b - 2, 1);
        }
        for (int x = g.xR + 2; x <= g.xR + 12; ++x) detail(img, g, x, bottomRow(g, x) - 1, 1);
    }
    // Body-coloured bumpers only get seam lines and a grille, then the function returns.
    if (!chrome && !rubber) {
        // Panel seams where the bumpers meet the wings.
        for (int x = g.maskFrontX + 2; x < g.xF - 1; ++x) detail(img, g, x, fy, 3);
        for (int x = g.xR + 1; x <= g.maskRearX - 2; ++x) detail(img, g, x, ry, 3);
        // Grille opening and lower intake in the nose.
        for (int y = fy + 3; y <= fy + 5; ++y) {
            detail(img, g, g.xF - 2, y, 1);
            detail(img, g, g.xF - 3, y, 2);
        }
        return;
    }
    // Each bar is three rows. A pixel is painted if it or a horizontal neighbour is solid, so the
    // bar pokes one pixel past the body at each end.
    auto bar = [&](int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) {
            for (int k = 0; k < 3; ++k) {
                const int yy = y + k;
                const bool inside = g.solid.at(x, yy) || g.solid.at(x - 1, yy) || g.solid.at(x + 1, yy);
                if (!inside) continue;
                Color c;
                if (chrome) c = k == 0 ? kChromeLight : (k == 1 ? kChromeMid : kChromeDark);
                else c = k == 2 ? key(1) : (k == 0 ? key(3) : key(2));
                img.setPixel(x, yy, c);
            }
        }
    };
    // The front bar runs from 3 px inside the bumper area to the nose, and the rear bar from 1 px
    // behind the tail.
    bar(g.maskFrontX + 3, g.xF, fy + 1);
    bar(g.xR - 1, g.maskRearX - 3, ry + 1);
    if (chrome) {
        // Side trim strip.
        const int y = int(g.sillY) - 9;
        for (int x = int(kRefX + g.archR + 2); x < int(g.def.frontX - g.archR - 2); ++x)
            if (g.solid.at(x, y) && img.pixel(x, y) != key(1)) img.setPixel(x, y, kChromeMid);
    }
}

// Blackens a pixel only where the body is.
void dark(Image& img, const Geometry& g, int x, int y) {
    if (g.solid.at(x, y)) img.setPixel(x, y, key(1));
}

// The mid-engine flank intake in the style of the car.
void drawIntake(Image& img, const Geometry& g) {
    // Every intake style starts from the same point: 3 px past the arch and 5 rows under the belt.
    const int x0 = int(kRefX + g.archR) + 3;  // just ahead of the rear arch
    const int yb = int(g.beltAt(x0 + 0.5f)) + 5;
    const int sill = int(g.sillY);
    switch (g.def.intake) {
    case Intake::Wedge:
        // The wedge narrows forward: column 0 spans rows yb to yb + 8, and column 11 spans yb + 3
        // to yb + 6. Each column gets a light pixel above its top.
        for (int i = 0; i < 12; ++i)
            for (int y = yb + i / 3; y <= yb + 8 - i / 4; ++y) {
                if (!g.solid.at(x0 + i, y)) continue;
                dark(img, g, x0 + i, y);
                if (y == yb + i / 3) detail(img, g, x0 + i, y - 1, 9);
            }
        break;
    case Intake::Scoop: {
        // A shaded cove running back from the door into a deep opening.
        const int len = 26;
        // A 26 px cove whose top drops 2 rows and whose bottom rises 6 over its length. The first
        // 5 px take shade 2; after that, pixels darken with depth, down to shade 2, with light
        // lips above and below.
        for (int i = 0; i < len; ++i) {
            const int x = x0 + i;
            const float t = float(i) / len;
            const int yt = yb - 1 + int(t * 2.0f);
            const int yl = yb + 9 - int(t * 6.0f);
            for (int y = yt; y <= yl; ++y) detail(img, g, x, y, i < 5 ? 2 : 4 - std::min(2, (y - yt) / 3));
            detail(img, g, x, yt - 1, 10);
            detail(img, g, x, yl + 1, 9);
        }
        // The three columns at x0 are blackened over the cove's full height, forming its deep
        // opening.
        for (int y = yb - 1; y <= yb + 9; ++y)
            for (int x = x0; x < x0 + 3; ++x) dark(img, g, x, y);
        break;
    }
    case Intake::Blade: {
        // A contrasting blade from the sill up the flank, with its opening.
        for (int y = yb - 3; y <= sill - 3; ++y) {
            const int xs = x0 + 8 + (y - yb) / 4;
            for (int x = xs; x < xs + 5; ++x) {
                if (!g.solid.at(x, y) || img.pixel(x, y) == key(1)) continue;
                img.setPixel(x, y, x == xs ? kChromeLight : (x == xs + 4 ? kChromeDark : kChromeMid));
            }
            if (y > yb + 1 && y < yb + 9) dark(img, g, xs - 1, y), dark(img, g, xs - 2, y);
        }
        break;
    }
    case Intake::Strakes: {
        // A wide opening crossed by body-coloured strakes.
        for (int y = yb; y <= yb + 9; ++y)
            for (int x = x0 - 2 + (y - yb) / 3; x < x0 + 18; ++x) {
                if (!g.solid.at(x, y)) continue;
                if ((y - yb) % 3 == 1) detail(img, g, x, y, 8);
                else dark(img, g, x, y);
            }
        break;
    }
    case Intake::Naca: {
        // A flush duct: narrow at the front, widening towards the rear.
        const int nx = x0 + 18, ny = yb - 2;
        for (int i = 0; i < 18; ++i) {
            const int h = 1 + i / 4;
            for (int y = ny; y <= ny + h; ++y) {
                if (i > 13) dark(img, g, nx - i, y);
                else detail(img, g, nx - i, y, y == ny ? 2 : 3);
            }
            detail(img, g, nx - i, ny + h + 1, 9);
        }
        break;
    }
    case Intake::Big: {
        // A tall trapezoid high on the rear wing.
        for (int y = yb - 3; y <= yb + 10; ++y) {
            const int xa = x0 + (y - yb + 3) / 2;
            for (int x = xa; x < x0 + 16; ++x) {
                if (!g.solid.at(x, y)) continue;
                dark(img, g, x, y);
                if ((x + y) % 4 == 0 && y > yb - 2) detail(img, g, x, y, 2);
            }
            detail(img, g, xa - 1, y, 10);
        }
        break;
    }
    }
}

void drawFeatures(Image& img, const Geometry& g) {
    const ModelRow& r = g.def.row;
    // Side crease catching the light.
    const int crease = int(g.sillY) - 6;
    const int cx0 = int(kRefX + g.archR + 1), cx1 = int(g.def.frontX - g.archR - 1);
    if (r.shape != Shape::Pod && g.def.wheelR > 0) {
        if (has(g, kCreaseLow)) {
            hline(img, g, cx0, cx1, crease - 1, 8);
            hline(img, g, cx0, cx1, crease, 3);
        } else {
            hline(img, g, cx0 + 2, cx1 - 2, crease + 2, 3);
        }
    }
    if (has(g, kSideIntake)) drawIntake(img, g);
    if (has(g, kFenderVent)) {
        // Three slanted slats, 2 px apart and 4 rows tall, each shifting 1 px forward every 2
        // rows, just behind the front arch.
        const int x0 = int(g.def.frontX - g.archR) - 7;
        const int y0 = int(g.beltAt(x0 + 0.5f)) + 6;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i) detail(img, g, x0 + k * 2 + i / 2, y0 + i, 1);
    }
    if (has(g, kHoodScoop) && r.shape != Shape::Mid) {
        // Marks the scoop's mouth at the same end point makeGeometry raised it to.
        const int s1 = int(std::min(g.xCowl + 13, float(g.xF - 14)));
        const int t = firstSolidRow(g.solid, s1 - 1);
        detail(img, g, s1 - 2, t + 1, 1);
        detail(img, g, s1 - 1, t + 1, 1);
    }
    if (has(g, kRoofScoop)) {
        const int s1 = int(g.xRoofR) + 12;
        const int t = firstSolidRow(g.solid, s1 - 1);
        detail(img, g, s1 - 1, t + 1, 1);
    }
    if (has(g, kPopups)) {
        // Panel gaps of the flip-up lamp covers.
        const int x0 = g.xF - 18, x1 = g.xF - 7;
        for (int x : {x0, x1}) {
            const int t = firstSolidRow(g.solid, x);
            vline(img, g, x, t + 1, t + 2, 2);
        }
    }
    if (has(g, kTarga) || has(g, kVinylRoof)) {
        // Targa tops are black from just past the B-pillar; vinyl roofs are fabric over the whole
        // roof. Both cover two rows under the roof line, above the belt − 2.
        const int x0 = has(g, kTarga) ? int(g.xB) + 3 : int(g.xRoofR) - 2;
        const int x1 = int(g.xRoofF) - 1;
        for (int x = x0; x <= x1; ++x) {
            const int t = firstSolidRow(g.solid, x);
            if (t < 0) continue;
            for (int y = t + 1; y <= t + 2; ++y)
                if (g.solid.at(x, y) && y < g.beltY - 2)
                    img.setPixel(x, y, has(g, kTarga) ? key(1) : (y == t + 1 ? kFabricLight : kFabric));
        }
    }
    if (has(g, kHardTop)) {
        // Seam where the removable top meets the body.
        for (int x = int(g.xRoofR) - 2; x <= int(g.xCowl) - 4; ++x) {
            // The hardtop seam follows the belt one row above it, from the roof's rear end to near
            // the cowl.
            const int y = int(g.beltAt(x + 0.5f)) - 1;
            if (g.solid.at(x, y) && img.pixel(x, y) != key(1)) img.setPixel(x, y, key(2));
        }
    }
    if (has(g, kLouvres)) {
        // Louvres black out every even row of the glass behind the B-pillar.
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < int(g.xB) - 4; ++x)
                if (g.glass.at(x, y) && y % 2 == 0) img.setPixel(x, y, key(1));
    }
    if (has(g, kMudFlaps) && g.def.wheelR > 0) {
        for (float wx : {g.def.rearX, g.def.frontX}) {
            const int x = int(wx - g.archR) - 1;
            // Mud flaps run from 2 rows above the wheel centre down to row 67, drawn with setPixel
            // even outside the body.
            for (int y = int(g.def.wheelY) - 2; y <= 67; ++y) {
                img.setPixel(x, y, key(1));
                img.setPixel(x + 1, y, key(2));
            }
        }
    }
    if (has(g, kSideSteps)) {
        // Side steps are two chrome rows just under the sill, between the arches.
        for (int x = cx0 + 1; x < cx1; ++x) {
            img.setPixel(x, int(g.sillY) + 1, kChromeMid);
            img.setPixel(x, int(g.sillY) + 2, kChromeDark);
        }
    }
    if (has(g, kSoftTop) && g.open) {
        // Folded hood behind the cockpit.
        const int x0 = int(g.xRoofR) - 5, x1 = int(g.xRoofR) + 6;
        for (int x = x0; x <= x1; ++x) {
            const int t = firstSolidRow(g.solid, x);
            // A hump 3 rows high at the middle of its 12 px span, losing a row every 3 px outward.
            // It is drawn above the body outline, with a light top row.
            const int h = 3 - std::abs(x - (x0 + x1) / 2) / 3;
            for (int y = t - h; y < t; ++y) img.setPixel(x, y, y == t - h ? kFabricLight : kFabric);
        }
    }
    if (has(g, kSpareWheel)) {
        // A spare wheel on the tail, 13 rows tall and 5 columns wide, centred 10 rows under the
        // deck and hanging 2 px past the tail.
        const int cx = g.xR - 2, cy = int(g.deckY) + 10;
        for (int y = cy - 6; y <= cy + 6; ++y)
            for (int x = cx - 3; x <= cx + 1; ++x) {
                const float d = std::fabs(y + 0.5f - (cy + 0.5f));
                if (d > 6) continue;
                // Its rear column is dark chrome, the rows within 2 of its centre mid chrome, and
                // the rest fabric.
                img.setPixel(x, y, x == cx + 1 ? kChromeDark : (std::fabs(d) < 2 ? kChromeMid : kFabric));
            }
    }
    if (has(g, kRoundLights) && r.shape != Shape::Pod) {
        // Round lamps set into the body, with chrome rims.
        const int x1 = g.xF - 1;
        const int t = firstSolidRow(g.solid, x1 - 1);
        // A five-row lamp with chrome rim pixels at its top and bottom, a light chrome ring behind
        // it and a dark one further back.
        for (int y = t + 1; y <= t + 5; ++y) {
            img.setPixel(x1, y, (y == t + 1 || y == t + 5) ? kChromeMid : kLensClear);
            img.setPixel(x1 - 1, y, kChromeLight);
            if (y > t + 1 && y < t + 5) img.setPixel(x1 - 2, y, kChromeDark);
        }
        // Models without their own tail lamps get a small red lamp on the tail, 2 rows under its
        // top.
        if (!g.def.taillights) {
            const int ty = firstSolidRow(g.solid, g.xR + 1) + 2;
            for (int y = ty; y <= ty + 3; ++y) {
                img.setPixel(g.xR, y, kLensRed);
                img.setPixel(g.xR + 1, y, y == ty ? kChromeLight : kLensRed);
            }
        }
    }
    // Gloss: a few white glints on the roof and bonnet.
    if (!g.open && r.shape != Shape::Pod) {
        // Roof glints sit 30 % of the way along the roof; the bonnet glint 6 px past the cowl is
        // drawn only when that is at least 10 px behind the nose.
        const int gx = int(g.xRoofR + (g.xRoofF - g.xRoofR) * 0.3f);
        const int t = firstSolidRow(g.solid, gx);
        for (int i = 0; i < 3; ++i) detail(img, g, gx + i, t + 1, 0);
    }
    const int bx = int(g.xCowl) + 6;
    if (bx < g.xF - 10) {
        const int t = firstSolidRow(g.solid, bx);
        for (int i = 0; i < 2; ++i) detail(img, g, bx + i, t + 1, 0);
    }
    if (r.shape == Shape::Pickup) {
        // Bed rail and tailgate seam.
        for (int x = g.xR + 2; x < int(g.xRoofR) - 1; ++x) detail(img, g, x, int(g.deckY) + 2, 3);
        vline(img, g, g.xR + 3, int(g.deckY) + 2, int(g.deckY) + 14, 2);
    }
    if (r.shape == Shape::Van) {
        // Split front: the V-shaped front panel line and the sliding door track.
        for (int x = int(g.xRoofR) + 10; x < g.xF - 24; ++x) detail(img, g, x, int(g.beltY) + 2, 3);
        for (int y = int(g.beltY) + 4; y < int(g.beltY) + 12; ++y) detail(img, g, g.xF - 5, y, 2);
    }
    if (r.shape == Shape::Pod) {
        // Lift skirt under the pod.
        for (int x = g.xR + 8; x < g.xF - 8; ++x) {
            const int b = bottomRow(g, x);
            if (b < 0) continue;
            img.setPixel(x, b + 1, key(1));
            img.setPixel(x, b + 2, x % 4 == 0 ? key(2) : key(1));
        }
        hline(img, g, g.xR + 6, g.xF - 6, int(g.sillY) - 6, 9);
    }
}

} // namespace

Mask frontMaskOf(const Geometry& g) {
    // Covers the body from the front bumper area's corner down and forward, grown by one pixel to
    // the right and downward so the kit mask also takes the outline.
    Mask m;
    for (int y = g.maskFrontY; y < kCanvasH; ++y)
        for (int x = g.maskFrontX; x < kCanvasW; ++x)
            if (g.solid.at(x, y) || g.solid.at(x - 1, y) || g.solid.at(x, y - 1)) m.set(x, y);
    return m;
}

} // namespace korvane::art::body

namespace korvane::art {

using namespace body;

// Always reports success; the geometry comes from the per-thread cache.
bool drawBody(Image& canvas, int model, int contentSource) {
    paintBody(canvas, buildGeometry(model, contentSource));
    return true;
}

} // namespace korvane::art

namespace korvane::art::body {

// The order matters. The cabin goes first so solid paint covers it, glass comes after shading, and
// the trim, pillar and detail passes need the outline from paintSolid to know which pixels to
// spare.
void paintBody(Image& canvas, const Geometry& g) {
    if (g.def.profile) {
        paintProfileBody(canvas, g);
        return;
    }
    // The profile path returns before this, so it sets up its own canvas.
    ensureCanvas(canvas);
    // An open car's cabin: fabric over the door tops, under everything else.
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (g.cabin.at(x, y)) canvas.setPixel(x, y, g.cabin.at(x, y - 1) ? kFabric : kFabricLight);
    paintSolid(canvas, g.solid, g);
    drawGlass(canvas, g);
    drawWindowTrim(canvas, g);
    drawBlackPillars(canvas, g);
    drawArches(canvas, g);
    drawEraDetails(canvas, g);
    drawDoors(canvas, g);
    drawBumpers(canvas, g);
    drawFeatures(canvas, g);
}

} // namespace korvane::art::body
