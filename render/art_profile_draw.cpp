// Bodies drawn from their side profiles (art_profiles.h): the rows are read
// into canvas pixels, filled into body and glass, and shaded after the
// car's own lines: light on what faces up, the shoulder catching the light,
// the flank darkening towards its own sill, panel gaps, trim and lamps where
// the row puts them.
#include "render/art_body_internal.h"

#include "vehicle/model_dimensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace korvane::art::body {

namespace {

// Non-key colours of the profile drawing: see-through screens, the cabin.
constexpr Color kGlass{14, 18, 27, 178};
// Used for the top two rows of each window, with a higher alpha than kGlass so the glass looks
// deepest under the roof.
constexpr Color kGlassDeep{8, 10, 16, 196};
constexpr Color kGlassStreak{32, 36, 39, 150};
// An open car's screen gets alpha 96 against 178 for closed glass, so the body behind shows
// through more.
constexpr Color kScreen{26, 32, 38, 96};
constexpr Color kScreenStreak{36, 38, 39, 140};

// Canvas place of a point in millimetres of the real car.
struct Mapper {
    // Millimetres measured from the rear axle (negative toward the rear bumper); xR, frontX and xF
    // are the canvas columns of the rear bumper, the front wheel and the front bumper, and column
    // 62 is taken as the rear wheel.
    double rearOh, wheelbase, frontOh;
    float xR, frontX, xF;
    BodyScale scale;
    float x(double mm) const {
        // Without a wheelbase, one straight map from -rearOh..frontOh onto xR..xF; otherwise three
        // linear pieces. Example: rearOh 900, xR 40, mm -450 gives 62 - 0.5 * 22 = 51.
        if (wheelbase <= 0) return float(xR + (mm + rearOh) / (rearOh + frontOh) * (xF - xR));
        if (mm < 0) return float(62.0 + mm / rearOh * (62.0 - xR));
        if (mm <= wheelbase) return float(62.0 + mm / wheelbase * (frontX - 62.0));
        return float(frontX + (mm - wheelbase) / frontOh * (xF - frontX));
    }
    float y(double mm) const { return rowAtHeight(scale, mm); }
    // Lengths scale by pixels per metre; 400 mm at 40 px/m is 16 pixels.
    float r(double mm) const { return float(mm / 1000.0 * scale.px_per_m); }
};

// Both the dimensions and the body extent are looked up with the same model and content source, so
// the three x pieces meet at the same columns the rest of the body uses.
Mapper mapperFor(int model, int contentSource) {
    const ModelDimensions& d = modelDimensions(contentSource, model);
    const BodyExtent e = bodyExtent(contentSource, model);
    return Mapper{d.rearOverhangMm(), d.wheelbaseMm(), d.frontOverhangMm(), float(e.rear_bumper_x),
                  e.front_wheel_x, float(e.front_bumper_x), bodyScale(contentSource, model)};
}

// Succeeds only if strtof consumes the whole text, so "12a" and "" fail; the copy gives strtof the
// terminating null a string_view lacks. v may be written even on failure.
bool parseNumber(std::string_view s, float& v) {
    if (s.empty()) return false;
    std::string t(s);
    char* end = nullptr;
    v = std::strtof(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

// Trims spaces from each part and drops empty parts, so "a,,b" gives {a, b} and repeated
// separators act as one.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t at = s.find(sep, start);
        const std::size_t end = at == std::string_view::npos ? s.size() : at;
        std::string_view part = s.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) out.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// "x,z[,r] x,z ..." in millimetres; false with a message on a bad point.
bool parsePoints(std::string_view text, const Mapper& m, ProfilePath& out, std::string& error) {
    // Each space-separated word is one point of two or three comma-separated numbers; a missing
    // radius stays 0.
    for (std::string_view word : split(text, ' ')) {
        const auto parts = split(word, ',');
        float x = 0, z = 0, r = 0;
        if (parts.size() < 2 || parts.size() > 3 || !parseNumber(parts[0], x) || !parseNumber(parts[1], z) ||
            (parts.size() == 3 && !parseNumber(parts[2], r))) {
            error = "bad point '" + std::string(word) + "'";
            return false;
        }
        // Points are stored already mapped, so every ProfilePath holds canvas columns, rows and a
        // radius in pixels.
        out.push_back({m.x(x), m.y(z), m.r(r)});
    }
    return true;
}

// Leaves s untouched when the word is not one of the four styles.
bool archStyle(std::string_view w, ArchStyle& s) {
    if (w == "round") s = ArchStyle::Round;
    else if (w == "flat") s = ArchStyle::Flat;
    else if (w == "flared") s = ArchStyle::Flared;
    else if (w == "skirted") s = ArchStyle::Skirted;
    else return false;
    return true;
}

struct P2 {
    float x, y;
};

// A closed path with each corner of radius r replaced by a curve.
std::vector<P2> rounded(const ProfilePath& pts) {
    // Each corner becomes either its own point or seven points of a quadratic curve, so the output
    // is longer than the input whenever any corner is rounded.
    std::vector<P2> out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ProfilePoint& a = pts[(i + n - 1) % n];
        const ProfilePoint& b = pts[i];
        const ProfilePoint& c = pts[(i + 1) % n];
        const float la = std::hypot(b.x - a.x, b.y - a.y);
        const float lc = std::hypot(c.x - b.x, c.y - b.y);
        // The radius is held to half of each neighbouring edge so two rounded corners on one edge
        // never overlap; r 5 with edges 4 and 10 gives 2.
        const float rr = std::min({b.r, la * 0.5f, lc * 0.5f});
        // Tiny radii stay sharp, and a zero-length edge would divide by zero below.
        if (rr < 0.3f || la < 1e-3f || lc < 1e-3f) {
            out.push_back({b.x, b.y});
            continue;
        }
        // p0 and p1 sit rr back along the incoming and outgoing edges; the corner itself is the
        // curve's control point, so the curve is tangent to both edges.
        const P2 p0{b.x + (a.x - b.x) / la * rr, b.y + (a.y - b.y) / la * rr};
        const P2 p1{b.x + (c.x - b.x) / lc * rr, b.y + (c.y - b.y) / lc * rr};
        for (int s = 0; s <= 6; ++s) {
            const float t = s / 6.0f, u = 1.0f - t;
            out.push_back({u * u * p0.x + 2 * u * t * b.x + t * t * p1.x, u * u * p0.y + 2 * u * t * b.y + t * t * p1.y});
        }
    }
    return out;
}

// Pixels whose centres lie inside a closed path (even-odd).
Mask fill(const ProfilePath& path) {
    Mask m;
    // Fewer than three points enclose nothing, giving an empty mask.
    if (path.size() < 3) return m;
    const std::vector<P2> poly = rounded(path);
    for (int y = 0; y < kCanvasH; ++y) {
        const float yc = y + 0.5f;
        std::vector<float> xs;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const P2& a = poly[i];
            const P2& b = poly[(i + 1) % poly.size()];
            // An edge counts only when it straddles the row centre, taking a vertex on the line as
            // below it; this counts shared vertices once and skips horizontal edges, which would
            // divide by zero.
            if ((a.y <= yc) == (b.y <= yc)) continue;
            xs.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings pair off in sorted order, first to second inside, so nested shapes leave
        // holes.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = std::max(0, int(std::ceil(xs[i] - 0.5f))); x < kCanvasW && x + 0.5f < xs[i + 1]; ++x) m.set(x, y);
    }
    return m;
}

// Pixels along an open path.
template <typename F>
void walk(const ProfilePath& path, F f) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const ProfilePoint& a = path[i];
        const ProfilePoint& b = path[i + 1];
        // Two samples per pixel along the longer axis leave no gaps; f can see the same pixel
        // several times, corners included. A segment 3 pixels long takes 6 steps, 7 samples.
        const int steps = std::max(1, int(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) * 2)));
        for (int s = 0; s <= steps; ++s) {
            const float t = float(s) / steps;
            f(int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)));
        }
    }
    // A one-point path still marks its pixel; an empty path marks nothing.
    if (path.size() == 1) f(int(std::floor(path[0].x)), int(std::floor(path[0].y)));
}

// True when a pixel centre lies inside either wheel opening; extra widens the radius, which the
// shading uses to find the ring just outside the opening.
bool inArchOf(const Geometry& g, const ParsedProfile& p, float xc, float yc, float extra) {
    if (g.def.wheelR <= 0) return false;
    const float r = p.archR + extra;
    for (int i = 0; i < 2; ++i) {
        const float wx = i == 0 ? g.def.rearX : g.def.frontX;
        const ArchStyle s = i == 0 ? p.rear : p.front;
        // dy grows upward, since canvas rows run down.
        const float dx = std::fabs(xc - wx), dy = g.def.wheelY - yc;
        if (s == ArchStyle::Flat) {
            // Below the wheel centre the opening is straight-sided; above it a fourth-power curve
            // squarer than a circle and 0.92 as tall. With r 14, a point 10 across and 10 up
            // scores 0.26 + 0.36 < 1 and is inside, though it lies outside the circle.
            const float ux = dx / r, uy = dy / (r * 0.92f);
            if (yc > g.def.wheelY ? ux < 1.0f : ux * ux * ux * ux + uy * uy * uy * uy < 1.0f) return true;
        } else if (s == ArchStyle::Skirted) {
            // The skirt covers the top of the wheel; the opening starts
            // a little above the wheel centre.
            if (std::hypot(dx, dy) < r && yc > g.def.wheelY - r * 0.35f) return true;
        } else if (std::hypot(dx, dy) < r) {
            // Round and flared arches are both the plain circle here.
            return true;
        }
    }
    return false;
}

// Only the first feature of a kind is found; later ones of that kind are still drawn by the paint
// loop.
const ProfileFeature* feature(const ParsedProfile& p, std::string_view kind) {
    for (const ProfileFeature& f : p.features)
        if (f.kind == kind) return &f;
    return nullptr;
}

// -1 marks an empty column; lastRow does the same from the bottom.
int firstRow(const Mask& m, int x) {
    for (int y = 0; y < kCanvasH; ++y)
        if (m.at(x, y)) return y;
    return -1;
}

int lastRow(const Mask& m, int x) {
    for (int y = kCanvasH - 1; y >= 0; --y)
        if (m.at(x, y)) return y;
    return -1;
}

// Row of the shoulder line at a column (the glass foot without one).
float shoulderAt(const Geometry& g, float x) {
    // Assumes g.def.profile is set.
    const ParsedProfile& p = *g.def.profile;
    const ProfileFeature* f = feature(p, "shoulder");
    if (!f || f->points.empty()) return g.beltY;
    const ProfilePath& s = f->points;
    if (x <= s.front().x) return s.front().y;
    if (x >= s.back().x) return s.back().y;
    // Interpolates within the first segment whose x-span holds x; points (10, 20) and (30, 24)
    // give row 22 at x 20. The 1e-3 guards a vertical segment.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (x >= s[i].x && x <= s[i + 1].x)
            return s[i].y + (x - s[i].x) / std::max(1e-3f, s[i + 1].x - s[i].x) * (s[i + 1].y - s[i].y);
    return g.beltY;
}

} // namespace

Mask fillProfilePath(const ProfilePath& path) { return fill(path); }

bool inProfileArch(const Geometry& g, float xc, float yc, float extra) {
    return inArchOf(g, *g.def.profile, xc, yc, extra);
}

// Stops at the first problem and returns what it has with p.error set; callers treat any error as
// no profile.
ParsedProfile parseProfile(const SideProfile& row, int model, int contentSource) {
    ParsedProfile p;
    const Mapper m = mapperFor(model, contentSource);
    std::string& err = p.error;
    if (!row.outline || !parsePoints(row.outline, m, p.outline, err)) {
        // A null outline leaves err empty, while parsePoints has already written its own message
        // for a bad point.
        if (err.empty()) err = "no outline";
        return p;
    }
    if (p.outline.size() < 6) {
        err = "outline has fewer than six points";
        return p;
    }
    if (row.glass)
        for (std::string_view pane : split(row.glass, '|')) {
            ProfilePath path;
            if (!parsePoints(pane, m, path, err)) return p;
            if (path.size() < 3) {
                err = "window with fewer than three points";
                return p;
            }
            p.glass.push_back(std::move(path));
        }
    // A null arch text becomes empty, giving zero words and the error below.
    const auto arches = split(row.arch ? row.arch : "", ' ');
    if (arches.size() != 2 || !archStyle(arches[0], p.front) || !archStyle(arches[1], p.rear)) {
        err = "arch must name the front and rear styles";
        return p;
    }
    if (row.arch_mm < 250 || row.arch_mm > 520) {
        err = "arch_mm outside 250..520";
        return p;
    }
    // The arch clears the drawn wheel (12.5 pixels whatever the tyre).
    p.archR = std::max(m.r(row.arch_mm), 13.5f);
    // Each ';' clause is a kind word then its arguments.
    for (std::string_view clause : split(row.features ? row.features : "", ';')) {
        const std::size_t space = clause.find(' ');
        ProfileFeature f;
        f.kind = std::string(clause.substr(0, space));
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : clause.substr(space + 1);
        static constexpr std::array<std::string_view, 17> kPaths{"shoulder", "seam",  "crease", "chrome", "trim",
                                                                 "black",    "slats", "solid",  "cabin",  "screen",
                                                                 "head",     "tail",  "lens",   "amber",  "handle",
                                                                 "glint",    "mirror"};
        // Popup takes two lengths mapped to columns, kept in x; bumper takes two heights mapped to
        // rows, kept in y, front first, then rear.
        if (f.kind == "popup" || f.kind == "bumper") {
            const auto words = split(rest, ' ');
            float a = 0, b = 0;
            if (words.size() != 2 || !parseNumber(words[0], a) || !parseNumber(words[1], b)) {
                err = "'" + f.kind + "' takes two numbers";
                return p;
            }
            f.points = f.kind == "popup" ? ProfilePath{{m.x(a), 0, 0}, {m.x(b), 0, 0}}
                                         : ProfilePath{{0, m.y(a), 0}, {0, m.y(b), 0}};
        } else if (std::find(kPaths.begin(), kPaths.end(), f.kind) != kPaths.end()) {
            if (!parsePoints(rest, m, f.points, err)) return p;
            // Single marks need one point, filled areas three, lines two.
            const std::size_t least = f.kind == "handle" || f.kind == "glint" || f.kind == "mirror" ? 1
                                      : (f.kind == "black" || f.kind == "slats" || f.kind == "solid" ||
                                         f.kind == "cabin" || f.kind == "screen" || f.kind == "head" ||
                                         f.kind == "tail" || f.kind == "lens" || f.kind == "amber")
                                          ? 3
                                          : 2;
            if (f.points.size() < least) {
                err = "'" + f.kind + "' needs at least " + std::to_string(least) + " points";
                return p;
            }
        } else {
            err = "unknown feature '" + f.kind + "'";
            return p;
        }
        p.features.push_back(std::move(f));
    }
    // A short or missing cue rejects an otherwise parsed profile, since callers only use profiles
    // with no error.
    if (!row.cue || std::string_view(row.cue).size() < 12) err = "no cue line";
    return p;
}

// Built once on first call; each model has a main slot 0 and an Other slot 1.
const ParsedProfile* parsedProfile(int model, int contentSource) {
    // Parsed once per drawing: the copies that draw the main body share one.
    static const auto table = [] {
        std::array<std::array<ParsedProfile, 2>, 191> t{};
        std::array<std::array<bool, 2>, 191> has{};
        // A later row for the same model and body overwrites an earlier one.
        for (auto range : {profilesFrom000(), profilesFrom048(), profilesFrom096(), profilesFrom144()})
            for (const SideProfile& row : range) {
                if (row.model < 0 || row.model > 190) continue;
                const int b = row.body == ProfileBody::Other ? 1 : 0;
                // The slot index doubles as the content source the points are mapped with.
                t[std::size_t(row.model)][std::size_t(b)] = parseProfile(row, row.model, b);
                has[std::size_t(row.model)][std::size_t(b)] = true;
            }
        return std::pair{std::move(t), has};
    }();
    const SideProfile* row = sideProfile(model, contentSource);
    if (!row) return nullptr;
    const int b = row->body == ProfileBody::Other ? 1 : 0;
    if (!table.second[std::size_t(model)][std::size_t(b)]) return nullptr;
    const ParsedProfile& p = table.first[std::size_t(model)][std::size_t(b)];
    // Profiles that failed to parse are hidden as if absent.
    return p.error.empty() ? &p : nullptr;
}

// Needs def.profile set. Builds the solid, glass, screen, cabin and lamp masks, then measures body
// stations from them and rewrites the model row to match.
Geometry profileGeometry(const BodyDef& def) {
    Geometry g;
    g.def = def;
    const ParsedProfile& p = *def.profile;
    const bool wheels = def.wheelR > 0;
    g.xR = def.xR;
    g.xF = def.xF;
    g.archR = wheels ? p.archR : 0.0f;
    Mask body = fill(p.outline);
    // solid features widen body but not shell, so the top line measured below ignores them.
    const Mask shell = body;  // the car without its wings and extra pieces
    for (const ProfileFeature& f : p.features)
        if (f.kind == "solid") body.bits |= fill(f.points).bits;
    Mask glass;
    for (const ProfilePath& pane : p.glass) glass.bits |= fill(pane).bits;
    for (const ProfileFeature& f : p.features) {
        if (f.kind == "screen") {
            const Mask s = fill(f.points);
            g.screen.bits |= s.bits;
        } else if (f.kind == "cabin") {
            g.cabin.bits |= fill(f.points).bits;
        } else if (f.kind == "head") {
            g.headLamp.bits |= fill(f.points).bits;
        } else if (f.kind == "tail") {
            g.tailLamp.bits |= fill(f.points).bits;
        }
    }
    // A car is open exactly when it has a screen feature covering any pixel.
    g.open = g.screen.bits.any();
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            const float xc = x + 0.5f, yc = y + 0.5f;
            // Arch openings are cut from both glass and solid.
            if (inArchOf(g, p, xc, yc, 0.0f)) continue;
            // Glass outside the body outline is dropped.
            if (glass.at(x, y) && body.at(x, y)) g.glass.set(x, y);
            else if (body.at(x, y)) g.solid.set(x, y);
        }
    // The open car's screen: a frame round see-through glass.
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            if (!g.screen.at(x, y) || g.solid.at(x, y)) continue;
            // Screen pixels with a left, right or upper neighbour outside the screen become frame;
            // the lower edge is not checked, so the screen's base stays glass.
            const bool edge = !g.screen.at(x - 1, y) || !g.screen.at(x + 1, y) || !g.screen.at(x, y - 1);
            if (edge) g.solid.set(x, y);
            else g.glass.set(x, y);
        }
    // The cabin shows only where no body or glass is drawn; lamps only over solid body.
    g.cabin.bits &= ~(g.solid.bits | g.glass.bits);
    g.headLamp.bits &= g.solid.bits;
    g.tailLamp.bits &= g.solid.bits;

    // Stations the pieces read, measured off the drawing.
    Mask all = g.solid;
    // The top line uses solid within the outline plus glass.
    all.bits &= shell.bits;
    all.bits |= g.glass.bits;
    // 99 is a start value above any row; the roof is the highest top.
    g.roofY = 99;
    for (int x = 0; x < kCanvasW; ++x) {
        const int t = firstRow(all, x), b = lastRow(g.solid, x);
        // Empty columns get 999 and -999 so min and max comparisons skip them; bottom is one past
        // the last solid row.
        g.top[x] = t < 0 ? 999.0f : float(t);
        g.bottom[x] = b < 0 ? -999.0f : float(b + 1);
        if (t >= 0) g.roofY = std::min(g.roofY, float(t));
    }
    // The roof span is every column within 1.5 rows of the highest top; with roofY 10, columns
    // whose top is at most 11.5.
    g.xRoofR = 999, g.xRoofF = 0;
    for (int x = g.xR; x < g.xF; ++x)
        if (g.top[x] <= g.roofY + 1.5f) {
            g.xRoofR = std::min(g.xRoofR, float(x));
            g.xRoofF = std::max(g.xRoofF, float(x + 1));
        }
    float gx0 = 999, gx1 = -1, gy1 = -1;
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (g.glass.at(x, y)) {
                gx0 = std::min(gx0, float(x));
                gx1 = std::max(gx1, float(x + 1));
                gy1 = std::max(gy1, float(y + 1));
            }
    if (gx1 < 0) {  // no glass at all: the cabin sits over the middle
        gx0 = g.xRoofR;
        gx1 = g.xRoofF;
        gy1 = g.roofY + 10;
    }
    g.xDeckF = gx0;
    // The cowl sits at least two columns ahead of the roof's front end.
    g.xCowl = std::max(gx1, g.xRoofF + 2);
    std::vector<ProfilePath> panes = p.glass;
    // Panes ordered frontmost first by their first point.
    std::sort(panes.begin(), panes.end(), [](const ProfilePath& a, const ProfilePath& b) { return a[0].x > b[0].x; });
    g.xB = (gx0 + gx1) * 0.5f;
    if (panes.size() >= 2) {
        float rearOfFront = 999, frontOfSecond = -1;
        for (const ProfilePoint& q : panes[0]) rearOfFront = std::min(rearOfFront, q.x);
        for (const ProfilePoint& q : panes[1]) frontOfSecond = std::max(frontOfSecond, q.x);
        // The B pillar falls between the front pane's rearmost point and the second pane's
        // frontmost; 40 and 34 give 37.
        g.xB = (rearOfFront + frontOfSecond) * 0.5f;
    }
    g.beltY = gy1;
    g.beltSlope = 0;
    auto topOf = [&](float x) { return g.top[std::clamp(int(x), 0, kCanvasW - 1)]; };
    // Hood, nose and deck are read three columns in from the cowl and each bumper.
    g.hoodY = topOf(g.xCowl + 3);
    g.noseY = topOf(float(g.xF - 3));
    g.deckY = topOf(float(g.xR + 3));
    // The sill is read midway between the wheels, or mid-body without them.
    const int mid = wheels ? int((def.rearX + def.frontX) * 0.5f) : (g.xR + g.xF) / 2;
    g.sillY = g.bottom[std::clamp(mid, 0, kCanvasW - 1)];
    // The rows the pieces still read take the drawing's own values.
    ModelRow& r = g.def.row;
    r.belt = std::int8_t(std::lround(g.beltY));
    r.hood = std::int8_t(std::lround(g.hoodY));
    r.nose = std::int8_t(std::lround(g.noseY));
    r.deck = std::int8_t(std::lround(g.deckY));
    r.sill = std::int8_t(std::lround(g.sillY));
    // Only the popup, square-arch and four-door flags survive; the rest of the row's features are
    // cleared.
    std::uint32_t keep = 0;
    if (feature(p, "popup")) keep |= kPopups;
    if (p.front == ArchStyle::Flat) keep |= kSquareArch;
    r.features = keep | (r.features & kFourDoor);
    // Screen means roadster; otherwise a roadster row becomes a coupe and other shapes stay.
    r.shape = g.open ? Shape::Roadster : (r.shape == Shape::Roadster ? Shape::Coupe : r.shape);
    g.def.row = r;
    // Runs after the row is rewritten, so g carries the measured rows when it is called.
    placePiecesOf(g);
    if (const ProfileFeature* f = feature(p, "bumper")) {
        // The bumper feature's rows replace the mask rows, clamped to the canvas.
        g.maskFrontY = std::clamp(int(std::lround(f->points[0].y)), 0, kCanvasH - 1);
        g.maskRearY = std::clamp(int(std::lround(f->points[1].y)), 0, kCanvasH - 1);
    }
    auto box = [](const Mask& m, int& x0, int& x1, int& y0, int& y1) {
        // An empty mask leaves the box outputs as they were; x1 and y1 are inclusive.
        if (!m.bits.any()) return;
        x0 = kCanvasW, x1 = -1, y0 = kCanvasH, y1 = -1;
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x)
                if (m.at(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
    };
    box(g.headLamp, g.headX0, g.headX1, g.headY0, g.headY1);
    box(g.tailLamp, g.tailX0, g.tailX1, g.tailY0, g.tailY1);
    return g;
}

void paintProfileSolid(Image& img, const Mask& solid, const Geometry& g) {
    const ParsedProfile& p = *g.def.profile;
    // 2 x 2 ordered dither: the flank's gradient without hard bands.
    static constexpr float kBayer[2][2] = {{0.125f, 0.625f}, {0.875f, 0.375f}};
    for (int x = 0; x < kCanvasW; ++x) {
        const float sh = shoulderAt(g, x + 0.5f);
        int bottom = -1;
        // Lowest solid row of the column, scanned from the bottom.
        for (int y = kCanvasH - 1; y >= 0 && bottom < 0; --y)
            if (solid.at(x, y)) bottom = y;
        // Counts solid rows since the last gap, so each separate run starts bright again.
        int run = 0;
        for (int y = 0; y < kCanvasH; ++y) {
            if (!solid.at(x, y)) {
                run = 0;
                continue;
            }
            ++run;
            const bool edge = !solid.at(x - 1, y) || !solid.at(x + 1, y) || !solid.at(x, y - 1) || !solid.at(x, y + 1);
            if (edge) {
                img.setPixel(x, y, key(1));
                continue;
            }
            int below = 0;
            while (solid.at(x, y + below + 1) && below < 3) ++below;
            const int d = run - 1;  // rows under an upper edge
            const float yc = y + 0.5f;
            int shade;
            if (yc < sh - 0.5f) {
                // What faces up takes the sky: brightest just under an edge.
                shade = d <= 1 ? 10 : (d == 2 ? 9 : 8);
            } else if (yc < sh + 0.5f) {
                shade = 10;
            } else if (yc < sh + 1.5f && bottom - sh > 6) {
                shade = 5;  // the flank turning under the shoulder
            } else {
                // v runs 0 under the shoulder to 1 at the bottom, value 7.7 to 4.1. With shoulder
                // 20, bottom 40, row centre 30.5: v 0.5, value 5.9, giving 5 or 6 by the dither
                // cell.
                const float v = std::clamp((yc - sh - 1.0f) / std::max(3.0f, bottom - sh - 1.0f), 0.0f, 1.0f);
                const float value = 7.7f - 3.6f * v;
                shade = std::clamp(int(std::floor(value + kBayer[y & 1][x & 1] - 0.5f)), 4, 8);
                if (d <= 1) shade = std::max(shade, 8);
            }
            if (below == 1) shade = std::min(shade, 3);
            else if (below == 2) shade = std::min(shade, 5);
            // Arch lips catch the light over the wheel and shade under it.
            if (g.def.wheelR > 0 && yc < g.def.wheelY + 2) {
                // Solid pixels within 1.3 of the opening form the lit lip, those within 2.4 a
                // shaded band, only above two rows under the wheel centre.
                if (inArchOf(g, p, x + 0.5f, yc, 1.3f)) shade = 9;
                else if (inArchOf(g, p, x + 0.5f, yc, 2.4f)) shade = std::min(shade, 5);
            }
            img.setPixel(x, y, key(shade));
        }
    }
}

// Layers in order: shaded body, glass, cabin, features, lamps; each later layer overwrites the
// earlier.
void paintProfileBody(Image& canvas, const Geometry& g) {
    ensureCanvas(canvas);
    const ParsedProfile& p = *g.def.profile;
    paintProfileSolid(canvas, g.solid, g);
    // Outline pixels, and any a trim line has since set to outline, refuse detail marks.
    auto body = [&](int x, int y) { return g.solid.at(x, y) && canvas.pixel(x, y) != key(1); };
    auto detail = [&](int x, int y, int shade) {
        if (body(x, y)) canvas.setPixel(x, y, key(shade));
    };
    // Glass: dark, deepest under the roof, a streak of sky; an open car's
    // screen pale and see-through.
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            if (!g.glass.at(x, y)) continue;
            Color c = kGlass;
            if (g.screen.at(x, y)) {
                c = (x + y) % 5 == 1 ? kScreenStreak : kScreen;
            } else {
                // The top two rows of a window take the deep colour; the streak below can override
                // it lower down.
                if (!g.glass.at(x, y - 1) || !g.glass.at(x, y - 2)) c = kGlassDeep;
                if ((x * 5 + y * 4) % 47 < 4 && g.glass.at(x, y - 1)) c = kGlassStreak;
            }
            canvas.setPixel(x, y, c);
        }
    // The cabin of an open car: seats and wheel over the door tops.
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            if (g.cabin.at(x, y)) canvas.setPixel(x, y, g.cabin.at(x, y - 1) ? kFabric : kFabricLight);
    for (const ProfileFeature& f : p.features) {
        const std::string& k = f.kind;
        if (k == "seam") {
            // Features paint in their listed order, so a later one covers an earlier.
            walk(f.points, [&](int x, int y) { detail(x, y, 2); });
        } else if (k == "crease") {
            walk(f.points, [&](int x, int y) {
                detail(x, y, 10);
                detail(x, y + 1, 4);
            });
        } else if (k == "chrome") {
            walk(f.points, [&](int x, int y) {
                // Chrome uses solid rather than body, so it can cover the outline.
                if (g.solid.at(x, y)) canvas.setPixel(x, y, (x + y) % 3 == 0 ? kChromeLight : kChromeMid);
            });
        } else if (k == "trim") {
            walk(f.points, [&](int x, int y) {
                if (g.solid.at(x, y)) canvas.setPixel(x, y, key(1));
            });
        } else if (k == "black" || k == "slats") {
            const Mask m = fill(f.points);
            for (int y = 0; y < kCanvasH; ++y)
                for (int x = 0; x < kCanvasW; ++x) {
                    if (!m.at(x, y) || !(g.solid.at(x, y) || g.glass.at(x, y))) continue;
                    const bool bar = k == "slats" && y % 2 == 0;
                    // Slats alternate bars on even rows with outline-dark gaps; bars are shade 3
                    // over glass and 7 over body.
                    canvas.setPixel(x, y, bar ? key(g.glass.at(x, y) ? 3 : 7) : key(1));
                }
        } else if (k == "lens" || k == "amber") {
            const Mask m = fill(f.points);
            for (int y = 0; y < kCanvasH; ++y)
                for (int x = 0; x < kCanvasW; ++x)
                    if (m.at(x, y) && g.solid.at(x, y))
                        canvas.setPixel(x, y, k == "amber" ? kLensAmber : (m.at(x, y - 1) ? kLensClear : kChromeLight));
        } else if (k == "handle") {
            const int x = int(f.points[0].x), y = int(f.points[0].y);
            for (int i = 0; i < 3; ++i) {
                if (body(x + i, y)) canvas.setPixel(x + i, y, kChromeMid);
                // A three-pixel chrome handle from its first point with a shade 3 shadow beneath.
                detail(x + i, y + 1, 3);
            }
        } else if (k == "mirror") {
            const int x = int(f.points[0].x), y = int(f.points[0].y);
            for (int yy = y; yy < y + 2; ++yy)
                for (int xx = x; xx < x + 3; ++xx) canvas.setPixel(xx, yy, yy == y ? key(8) : key(1));
        } else if (k == "glint") {
            for (const ProfilePoint& q : f.points) {
                detail(int(q.x), int(q.y), 0);
                detail(int(q.x) + 1, int(q.y), 0);
            }
        } else if (k == "popup") {
            for (const ProfilePoint& q : f.points) {
                const int t = firstRow(g.solid, int(q.x));
                // Only each point's column is used: a mark just under the body's top there.
                detail(int(q.x), t + 1, 2);
            }
        }
    }
    // A profile car's lamps drawn into the body: the light layers light them.
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            // Lamps are painted in only when the body has no separate head or tail lights.
            if (g.headLamp.at(x, y) && !g.def.headlights) canvas.setPixel(x, y, kLensClear);
            if (g.tailLamp.at(x, y) && !g.def.taillights) canvas.setPixel(x, y, kLensRed);
        }
}

} // namespace korvane::art::body

namespace korvane::art {

const SideProfile* sideProfile(int model, int contentSource) {
    model = std::clamp(model, 0, 190);
    // Any content source other than 1 or 2 is treated as 0.
    const int cs = (contentSource == 1 || contentSource == 2) ? contentSource : 0;
    // A different body is told apart by the address of its dimensions record, not by comparing
    // values.
    const bool other = cs != 0 && &modelDimensions(cs, model) != &modelDimensions(0, model);
    // A variant copy with its own changes keeps its shape row.
    if (cs != 0 && !other && body::hasOwnArt(model, cs)) return nullptr;
    const ProfileBody want = other ? ProfileBody::Other : ProfileBody::Main;
    for (auto range : {profilesFrom000(), profilesFrom048(), profilesFrom096(), profilesFrom144()})
        for (const SideProfile& row : range)
            if (row.model == model && row.body == want) return &row;
    return nullptr;
}

} // namespace korvane::art
