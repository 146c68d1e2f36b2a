// Rims and legacy rims. A rim is read from its catalogue name (spoke count,
// style words, finish in brackets) and class, then drawn as a small height
// field: lip, face and hub are raised, windows are open (the brake and tyre
// show through), and every pixel is lit from the top left with hard steps of
// the finish's five-colour ramp, which gives crisp bevels on every spoke.
#include "render/art_pieces_rims.h"
#include "render/art_pieces_canvas.h"
#include "render/car_art.h"
#include "render/cosmetic_catalogue.h"
#include "render/piece_tables.h"

#include <array>
#include <string>
#include <vector>

namespace korvane::art {
namespace {

using namespace pc;

// Side of the square working canvas in pixels; the height field, the material map and both pixel
// loops cover kSize × kSize cells.
constexpr int kSize = 62;
// Wheel centre in pixel coordinates. Pixel x has its centre at x + 0.5, so the centre falls on the
// corner shared by pixels 30 and 31. That is why the two-pixel caps straddle 30..31.
constexpr double kCentre = 31.0;

// Five shades from darkest to brightest. The lighting pass rounds a brightness level to an index
// 0..4 into this array.
struct FinishRamp {
    std::uint32_t c[5];  // outline, dark, mid, light, highlight
};

// The table is indexed by the enumeration's underlying value, so its rows must stay in the same
// order as RimFinish, one row per enumerator.
const FinishRamp& finishRamp(RimFinish f) {
    static const std::array<FinishRamp, 20> ramps{{
        {{0x4E545C, 0x868D95, 0xC3C8CE, 0xE2E6EA, 0xFFFFFF}},  // Silver
        {{0x33383F, 0x5E646C, 0x8D939B, 0xB8BEC6, 0xE8ECF0}},  // HyperSilver
        {{0x0A0B0D, 0x17181B, 0x26282C, 0x3E4147, 0x6C7079}},  // Black
        {{0x4E3A10, 0x8E6E20, 0xC6A23A, 0xE4C766, 0xFFF1B8}},  // Gold
        {{0x35200E, 0x63431F, 0x946632, 0xBA8A52, 0xE2BE8A}},  // Bronze
        {{0x7C8086, 0xB6BAC0, 0xE4E5E7, 0xF4F4F5, 0xFFFFFF}},  // White
        {{0x1A1D21, 0x33373C, 0x51565D, 0x767C84, 0xA8AEB6}},  // Gunmetal
        {{0x262C34, 0x66707C, 0xAEB8C4, 0xE2E9F0, 0xFFFFFF}},  // Chrome
        {{0x3C3B37, 0x7E7C74, 0xBEBCB4, 0xE6E4DE, 0xFFFFFF}},  // Polished
        {{0x4A0A0E, 0x84141C, 0xB8222C, 0xDC4A52, 0xF59A9E}},  // Red
        {{0x2A0E44, 0x4C1F78, 0x7032A8, 0x9A5CCE, 0xC9A2EA}},  // Purple
        {{0x6A2448, 0xB0487C, 0xE070A8, 0xF09CC4, 0xFFD2E6}},  // Pink
        {{0x0E2258, 0x1E3E96, 0x2E5ECC, 0x5C88E4, 0xA4C0F4}},  // Blue
        {{0x5C4608, 0xA07E10, 0xE0B81E, 0xF2D45A, 0xFFF0A8}},  // Yellow
        {{0x08090A, 0x141518, 0x222428, 0x34373C, 0x50545B}},  // Carbon
        {{0x08090A, 0x16181C, 0x272A30, 0x454A52, 0x8A9099}},  // CarbonGloss
        {{0x3E1C0C, 0x6E3618, 0xA65A30, 0xCC8454, 0xEEB894}},  // Copper
        {{0x7A8A96, 0xB0BEC8, 0xDCE6EE, 0xEEF4F8, 0xFFFFFF}},  // Frost
        {{0x2C5A76, 0x5E96B8, 0x9CCAE6, 0xC6E4F4, 0xF2FAFF}},  // Ice
        {{0x2C2F33, 0x4C5056, 0x6E737A, 0x8F949B, 0xB4B9C0}},  // Steel
    }};
    return ramps[std::size_t(f)];
}

// Lower-cases ASCII letters only; other bytes, including multi-byte UTF-8 sequences, are copied
// unchanged, so name matching is case-blind only for plain letters.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Plain substring test, so a word also matches inside a longer word. In the shape chain below, the
// first branch whose word occurs wins.
bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// Finish named in brackets; nullopt-like false when none.
bool finishFromWord(const std::string& w, RimFinish& out) {
    // Each entry is a bracket word and the finish it selects. The whole word must match exactly,
    // so "dark silver" selects nothing and returns false.
    struct Word {
        const char* text;
        RimFinish finish;
    };
    static const Word words[] = {
        {"gunmetal", RimFinish::Gunmetal}, {"silver", RimFinish::Silver}, {"black", RimFinish::Black},
        {"gold", RimFinish::Gold},         {"bronze", RimFinish::Bronze}, {"white", RimFinish::White},
        {"chrome", RimFinish::Chrome},     {"polished", RimFinish::Polished}, {"red", RimFinish::Red},
        {"purple", RimFinish::Purple},     {"pink", RimFinish::Pink},     {"blue", RimFinish::Blue},
        {"yellow", RimFinish::Yellow},     {"carbon", RimFinish::Carbon}, {"gloss", RimFinish::CarbonGloss},
        {"copper", RimFinish::Copper},     {"frost", RimFinish::Frost},   {"ice", RimFinish::Ice},
    };
    // On a miss `out` is left untouched, so callers can preload a default and call this only to
    // override it.
    for (const Word& x : words)
        if (w == x.text) {
            out = x.finish;
            return true;
        }
    return false;
}

// Returns the count for the first listed word found anywhere in the name, in table order. It
// returns 0 when none is found, and the caller then treats 0 as "pick a count".
int numberWord(const std::string& s) {
    struct N {
        const char* text;
        int n;
    };
    static const N words[] = {{"100-spoke", 40}, {"72-spoke", 30}, {"twenty", 20}, {"fifteen", 15}, {"twelve", 12},
                              {"ten", 10},       {"nine", 9},       {"eight", 8},     {"seven", 7},    {"six", 6},
                              {"five", 5},       {"four", 4},       {"500", 5},       {"style 5", 5},  {"style 32", 10},
                              {"mono-six", 6}};
    for (const N& x : words)
        if (has(s, x.text)) return x.n;
    return 0;
}

// Per-class defaults. The face radius is drawn from radius_min..radius_max in whole pixels; the
// lip width is in pixels, and the finish is the starting colour.
struct ClassLook {
    double radius_min, radius_max;
    double lip;
    RimFinish finish;
};

// Class 2 and any unlisted class share the default branch.
ClassLook classLook(int rimClass) {
    switch (rimClass) {
    case 1: return {14.0, 15.0, 2.0, RimFinish::Gunmetal};  // off-road: small rims in tall tyres
    case 3: return {15.0, 16.0, 2.0, RimFinish::Chrome};    // muscle
    case 4: return {14.0, 16.0, 1.5, RimFinish::Polished};  // drag
    case 5: return {18.0, 19.0, 1.5, RimFinish::Chrome};    // luxury
    case 6: return {18.0, 19.0, 1.5, RimFinish::HyperSilver};  // hyper
    default: return {16.0, 18.0, 1.5, RimFinish::Silver};   // tuner
    }
}

// Splits "Name (Colour) — variante Keldoravine" into the design name and finish word.
void splitName(std::string_view name, std::string& base, std::string& colour) {
    // Everything after the dash sequence is dropped first, so a bracket that appears only in that
    // tail is never read as the colour.
    std::string s = lower(name);
    const std::size_t dash = s.find(" \xE2\x80\x94");
    if (dash != std::string::npos) s = s.substr(0, dash);
    const std::size_t open = s.find(" (");
    if (open != std::string::npos) {
        const std::size_t close = s.find(')', open);
        // Takes the text between " (" and ")". With no closing bracket it takes the rest of the
        // string, e.g. "mesh (gold" gives colour "gold".
        colour = s.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        base = s.substr(0, open);
    } else {
        base = s;
        colour.clear();
    }
}

// Builds a design from the lower-cased base name, the rim class and the finishes already claimed
// by same-named rims. Name words decide shape, count, lip and finish. Where words say nothing,
// stable picks keyed on the base name fill the gaps. The order of the later overrides decides
// which rule wins.
RimDesign designFromName(std::string_view name, int rimClass, const std::vector<RimFinish>& siblingFinishes) {
    std::string base, colour;
    splitName(name, base, colour);
    // The seed comes from the base name only, so colour variants of one design are given the same
    // seed and therefore the same shape picks.
    const std::uint32_t seed = nameSeed(base.data(), base.size());
    // Returns a value in 0..n-1. Each salt gives an independent choice from the same seed, so
    // adding a new pick with a fresh salt leaves the existing picks alone.
    const auto pick = [&](int salt, int n) { return int(hash3(seed, std::uint32_t(salt), 77u) % std::uint32_t(n)); };
    const ClassLook look = classLook(rimClass);

    RimDesign d{};
    // Whole-pixel radius inside the class range. For the default class (16..18), pick(1, 3) yields
    // 0, 1 or 2, giving 16, 17 or 18.
    d.face_radius = look.radius_min + pick(1, int(look.radius_max - look.radius_min) + 1);
    d.lip = look.lip;
    d.hub_radius = 3.5;
    // Five dish depths from 0.4 to 1.4 in steps of 0.25. renderRim sinks the face toward the hub
    // by this amount.
    d.concave = 0.4 + 0.25 * pick(2, 5);
    // Class 1 gets six lug nuts, every other class five. Later rules can set the count to 0.
    d.lugs = rimClass == 1 ? 6 : 5;
    d.cap = RimCap::Logo;
    static constexpr std::uint32_t badges[] = {0xC8202A, 0x2A5ED0, 0x1A1B1E, 0xD0A83A, 0xE8E8E8};
    // Colour of the two-by-two logo badge at the centre. The Logo cap reads it; other caps do not.
    d.badge = badges[pick(10, 5)];
    d.twist = 0.0;
    d.spoke_width = 2.4;

    // Shape: words in the name first, then a pick that suits the class.
    int n = numberWord(base);
    // Shape words are tested in this order, and the first hit wins. Specific words must come
    // before general ones: "y-spoke" and "star" sit above the catch-all "spoke", and "dog dish"
    // and "smoothie" above "steel".
    if (has(base, "wire") || has(base, "lace") || has(base, "spoke (") || has(base, "100-spoke") ||
        has(base, "72-spoke")) {
        d.face = RimFace::Wire;
        // Wire faces with no count word start from 24; the Wire case below then clamps this to 18.
        if (!n) n = 24;
    } else if (has(base, "spinner")) {
        d.face = RimFace::Spokes;
        d.cap = RimCap::Spinner;
    } else if (has(base, "honeycomb") || has(base, "lattice")) {
        d.face = RimFace::Lattice;
    } else if (has(base, "basketweave") || has(base, "mesh")) {
        d.face = RimFace::Mesh;
    } else if (has(base, "turbofan") || has(base, "turbine")) {
        d.face = RimFace::Turbofan;
    } else if (has(base, "dog dish")) {
        d.face = RimFace::Steelie;
        d.cap = RimCap::DogDish;
    } else if (has(base, "smoothie") || has(base, "moon")) {
        d.face = RimFace::Steelie;
        d.cap = RimCap::Moon;
    } else if (has(base, "steel")) {
        d.face = RimFace::Steelie;
        d.cap = RimCap::Dome;
    } else if (has(base, "telephone dial")) {
        d.face = RimFace::Dial;
    } else if (has(base, "disc") || has(base, "aero") || has(base, "monolith") || has(base, "floating cap") ||
               has(base, "floater")) {
        d.face = RimFace::Disc;
    } else if (has(base, "y-spoke")) {
        d.face = RimFace::YSpoke;
    } else if (has(base, "split") || has(base, "twin")) {
        d.face = RimFace::Split;
    } else if (has(base, "star")) {
        d.face = RimFace::Star;
    } else if (has(base, "daisy") || has(base, "petal")) {
        d.face = RimFace::Daisy;
    } else if (has(base, "teardrop")) {
        d.face = RimFace::Teardrop;
    } else if (has(base, "snowflake")) {
        d.face = RimFace::Snowflake;
    } else if (has(base, "propeller") || has(base, "pinwheel") || has(base, "spiral") || has(base, "typhoon") ||
               has(base, "storm") || has(base, "vortex") || has(base, "zephyr") || has(base, "tempesta") ||
               has(base, "shuriken") || has(base, "karussell")) {
        d.face = RimFace::Curved;
    } else if (has(base, "sawblade")) {
        d.face = RimFace::Sawblade;
    } else if (has(base, "slot")) {
        d.face = RimFace::SlotMag;
    } else if (has(base, "cross")) {
        d.face = RimFace::Cross;
    } else if (has(base, "fin") || has(base, "blade") || has(base, "katana") || has(base, "razor")) {
        d.face = RimFace::Blade;
    } else if (has(base, "circuit") || has(base, "hex")) {
        d.face = RimFace::Split;
    } else if (has(base, "spoke") || has(base, "racing") || has(base, "mag")) {
        d.face = RimFace::Spokes;
    } else {
        // When no shape word matches, the face is drawn from the class's list. Faces listed twice,
        // such as Spokes and Split in the tuner list, are twice as likely.
        static const RimFace tuner[] = {RimFace::Spokes, RimFace::Split, RimFace::YSpoke, RimFace::Mesh,
                                        RimFace::Curved, RimFace::Blade, RimFace::Star,   RimFace::Cross,
                                        RimFace::Spokes, RimFace::Split};
        static const RimFace offroad[] = {RimFace::Spokes, RimFace::Steelie, RimFace::Star, RimFace::Spokes};
        static const RimFace muscle[] = {RimFace::SlotMag, RimFace::Star, RimFace::Spokes, RimFace::Mesh};
        static const RimFace drag[] = {RimFace::Spokes, RimFace::Star, RimFace::Split, RimFace::Spokes};
        static const RimFace luxury[] = {RimFace::Split, RimFace::Spokes, RimFace::Mesh, RimFace::Turbofan,
                                         RimFace::Cross};
        static const RimFace hyper[] = {RimFace::YSpoke, RimFace::Split, RimFace::Curved, RimFace::Turbofan,
                                        RimFace::Blade,  RimFace::Disc,  RimFace::Spokes};
        switch (rimClass) {
        case 1: d.face = offroad[pick(3, 4)]; break;
        case 3: d.face = muscle[pick(3, 4)]; break;
        case 4: d.face = drag[pick(3, 4)]; break;
        case 5: d.face = luxury[pick(3, 5)]; break;
        case 6: d.face = hyper[pick(3, 7)]; break;
        default: d.face = tuner[pick(3, 10)]; break;
        }
    }

    // Spoke counts and widths per face.
    static const int counts[] = {5, 6, 7, 8, 9, 10, 5, 6};
    // Only used when neither a number word nor the Wire default set a count. Five and six appear
    // twice in the list, so they are the likeliest.
    if (!n) n = counts[pick(4, 8)];
    // Each face fixes or bounds its own count and width. For example, Spokes with n = 7 gets width
    // 2.4; Mesh with n = 5 is raised to 8.
    switch (d.face) {
    case RimFace::Spokes: d.spoke_width = n <= 6 ? 3.2 : n <= 8 ? 2.4 : 1.8; break;
    case RimFace::Split: d.spoke_width = 1.4; n = std::min(n, 10); break;
    case RimFace::YSpoke: d.spoke_width = 2.4; n = std::min(n, 7); break;
    case RimFace::Star: d.spoke_width = 3.0; n = std::min(n, 7); break;
    case RimFace::Mesh: n = std::max(n, 8); d.spoke_width = 1.3; d.twist = 0.55; break;
    case RimFace::Cross: n = std::max(n, 7); d.spoke_width = 1.5; d.twist = 0.5; break;
    // The count word is ignored here: the blade count is 14, 18 or 22.
    case RimFace::Turbofan: n = 14 + pick(5, 3) * 4; d.spoke_width = 1.3; d.twist = 0.7; break;
    case RimFace::Curved: d.spoke_width = 2.4; d.twist = (pick(6, 2) ? 0.9 : -0.9); n = std::min(n, 8); break;
    case RimFace::Blade: d.spoke_width = 1.6; d.twist = 0.3; n = std::max(n, 6); break;
    case RimFace::Disc: n = 5 + pick(7, 4); break;
    case RimFace::Steelie: n = 8; d.concave = 0.3; break;
    // The count is kept within 12..18 laced pairs. A "72-spoke" name (count 30) therefore draws 18
    // per family.
    case RimFace::Wire: d.spoke_width = 0.8; d.twist = 0.75; n = std::clamp(n, 12, 18); break;
    case RimFace::Lattice: n = 7; break;
    case RimFace::Snowflake: n = 6; d.spoke_width = 2.2; break;
    case RimFace::Daisy: n = std::max(n, 8); break;
    case RimFace::Teardrop: n = std::max(n, 7); break;
    case RimFace::SlotMag: n = 5; break;
    case RimFace::Sawblade: n = std::max(n, 9); break;
    case RimFace::Dial: n = 6; break;
    }
    // Final count used by faceMetal as the angular period and by the wire lacing pass.
    d.spokes = n;

    // Dishes, lips and bead rings.
    if (has(base, "dish") || has(base, "stepped lip") || has(base, "step lip") || has(base, "three-piece") ||
        has(base, "kaido") || has(base, "bosozoku") || has(base, "stance")) {
        // Dish-type names widen the lip to 3.5, or 4.5 for "deep" and "bosozoku". The face radius
        // is raised to at least 17 so the face keeps room inside the wider lip.
        d.lip = has(base, "deep") || has(base, "bosozoku") ? 4.5 : 3.5;
        d.face_radius = std::max(d.face_radius, 17.0);
    } else if (rimClass == 2 && pick(8, 4) == 0) {
        d.lip = 2.5;
    }
    // Checked after the dish rule, so a beadlock name always ends with a 2.5 lip even when it also
    // names a dish.
    d.beadlock = has(base, "beadlock") || (rimClass == 1 && pick(9, 2) == 0);
    if (d.beadlock) d.lip = 2.5;
    // Comes after the dish minimum, so "runner" or "skinny" forces 14 even on a dish.
    if (has(base, "runner") || has(base, "skinny")) d.face_radius = 14.0;
    // Class 6 and centre-lock names swap the logo for the hex nut and drop the lug ring. The
    // floating-cap and wire rules that follow can still replace the cap.
    if (rimClass == 6 || has(base, "centre-lock")) {
        d.cap = RimCap::CentreLock;
        d.lugs = 0;
    }
    if (rimClass == 4) d.spoke_width = std::min(d.spoke_width, 2.0);
    // Only class 5 gets the floating cap; wire and spinner faces are excluded. rimOverlayIndex
    // reads this flag.
    d.floating_cap = rimClass == 5 && d.face != RimFace::Wire && d.cap != RimCap::Spinner;
    if (d.floating_cap) d.cap = RimCap::Dome;
    // Wire is decided last, so its cap (spinner for "knock-off", otherwise dome) wins over
    // centre-lock and floating cap, and it never shows lug nuts.
    if (d.face == RimFace::Wire) {
        d.cap = has(base, "knock-off") ? RimCap::Spinner : RimCap::Dome;
        d.lugs = 0;
    }

    // Finish: the bracket word, else the class's default (unless a sibling
    // colour already wears it, so the plain rim and its variants differ).
    RimFinish f = look.finish;
    // Class 1 draws its finish from the four listed and lets terrain words replace it. When
    // several words occur, the last test in this list wins.
    if (rimClass == 1) {
        // Off-road wheels come in the tough finishes.
        static constexpr RimFinish tough[] = {RimFinish::Gunmetal, RimFinish::Black, RimFinish::Bronze, RimFinish::Silver};
        f = tough[pick(11, 4)];
        if (has(base, "desert")) f = RimFinish::Bronze;
        if (has(base, "baja")) f = RimFinish::White;
        if (has(base, "crawler")) f = RimFinish::Black;
        if (has(base, "overland")) f = RimFinish::Gunmetal;
        if (has(base, "expedition")) f = RimFinish::Silver;
        if (d.face == RimFace::Spokes || d.face == RimFace::Star) d.spoke_width += 0.8;
    }
    // Steelie and wire faces override the class and off-road choices. Only a bracket word can
    // change them afterwards.
    if (d.face == RimFace::Steelie) f = has(base, "police") ? RimFinish::Black : RimFinish::Steel;
    if (d.face == RimFace::Wire) f = RimFinish::Chrome;
    // A recognised bracket word replaces `f` outright. Otherwise `f` is kept unless a sibling
    // already uses it.
    if (!finishFromWord(colour, f)) {
        static const RimFinish fallbacks[] = {RimFinish::Silver, RimFinish::HyperSilver, RimFinish::Chrome,
                                              RimFinish::Gunmetal, RimFinish::Polished};
        // Each pass tests the current `f` against the siblings and moves to the next fallback if
        // it is taken. For example, Silver taken and HyperSilver free: pass one sets Silver again,
        // pass two sets HyperSilver, pass three stops on it. When every earlier entry is taken,
        // Polished is kept without a test.
        for (RimFinish alt : fallbacks) {
            if (std::find(siblingFinishes.begin(), siblingFinishes.end(), f) == siblingFinishes.end()) break;
            f = alt;
        }
    }
    d.finish = f;
    d.lip_finish = f;
    // Wide lips take a polished lip ring unless the rim is chrome. The carbon and red-beadlock
    // rules come after and override it. A beadlock lip is 2.5, so the first rule never applies to
    // it.
    if (d.lip >= 3.5 && f != RimFinish::Chrome) d.lip_finish = RimFinish::Polished;
    if (f == RimFinish::Carbon || f == RimFinish::CarbonGloss) d.lip_finish = RimFinish::Black;
    if (d.beadlock && f == RimFinish::Red) d.lip_finish = RimFinish::Black;
    return d;
}

// Returns the first record drawn by this sprite index whose id is below 200000, or nullptr when
// there is none. Ids at or above 200000 are also skipped when siblings are gathered.
const RimRecord* mainRimOf(int index) {
    for (const RimRecord& r : rimRecords())
        if (r.sprite_index == index && r.id < 200000) return &r;
    return nullptr;
}

// ---- The height-field renderer -----------------------------------------------------

enum Mat : std::uint8_t { None = 0, Lip, Face, Hub, Bolt, Barrel };

// Working buffers for one render. h holds heights and m holds Mat codes, both row-major. A zero
// material means nothing is drawn there.
struct Field {
    std::array<double, kSize * kSize> h{};
    std::array<std::uint8_t, kSize * kSize> m{};
    double& height(int x, int y) { return h[std::size_t(y * kSize + x)]; }
    std::uint8_t& mat(int x, int y) { return m[std::size_t(y * kSize + x)]; }
    // Reads outside the grid return height 0, so the outermost pixels see a drop to zero when
    // their slope is taken.
    double hAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return 0.0;
        return h[std::size_t(y * kSize + x)];
    }
};

// Distance (px, signed) from the point to the nearest of n spokes whose angle
// at radius r is phase + twist·r/R + 2πk/n.
double spokeOffset(double r, double th, int n, double phase, double twist, double R, int* which = nullptr) {
    // The spokes are n rays, one every step radians. Twist adds twist·r/R to each ray's angle, so
    // at r = R a ray has turned by the full twist.
    const double step = 2 * kPi / n;
    const double a = th - phase - twist * r / R;
    // Index of the nearest spoke by rounding. For n = 5 (step 72°), an angle 100° past the phase
    // rounds to k = 1.
    const double k = std::round(a / step);
    if (which) *which = int(k);
    const double delta = wrapAngle(a - k * step);
    // Perpendicular pixel distance from the ray, with the sign showing the side. For example, 10°
    // off a ray at r = 10 gives about 1.74 px.
    return r * std::sin(delta);
}

// True when the face is solid metal at (r, th) for a face of radius F (the
// part inside the lip).
bool faceMetal(const RimDesign& d, double r, double th, double F, double* extra) {
    // The count is floored at 1 so spokeOffset never divides by zero.
    const int n = std::max(d.spokes, 1);
    const double t = r / F;  // 0 hub .. 1 lip
    *extra = 0.0;
    const double phase = -kPi / 2;
    switch (d.face) {
    case RimFace::Spokes: {
        // The spoke tapers from 1.25·w at the hub to 0.9·w at the face edge. For w = 3.2 the metal
        // test is 2.15 px at the hub and 1.59 px at the edge.
        const double w = d.spoke_width * (1.25 - 0.35 * t);
        return std::abs(spokeOffset(r, th, n, phase, 0, F)) < w / 2 + 0.15;
    }
    case RimFace::Split: {
        const double off = spokeOffset(r, th, n, phase, 0, F);
        // Inside t = 0.35 there is one thick spoke. Beyond it the spoke becomes two strands
        // centred g px either side of the ray, with g growing from 0.6 to 1.64 px at t = 1.
        const double g = t < 0.35 ? 0.0 : 0.6 + 1.6 * (t - 0.35);
        const double w = d.spoke_width;
        if (g == 0.0) return std::abs(off) < w + 0.3;
        return std::abs(std::abs(off) - g) < w / 2 + 0.2;
    }
    case RimFace::YSpoke: {
        const double off = spokeOffset(r, th, n, phase, 0, F);
        // The split starts at t = 0.5 but only shows once g exceeds 0.4·w. For w = 2.4 that is
        // 0.96 px, so the arms separate near t = 0.8.
        const double g = t < 0.5 ? 0.0 : 3.2 * (t - 0.5);
        const double w = d.spoke_width;
        if (g < w * 0.4) return std::abs(off) < w / 2 + 0.4;
        return std::abs(std::abs(off) - g) < w / 2 + 0.1;
    }
    case RimFace::Star: {
        // Very wide at the hub (1.9·w), narrowing to 0.6·w at the edge. The band past t = 0.9 is
        // solid, which joins the points into a ring.
        const double w = d.spoke_width * (1.9 - 1.3 * t);
        return std::abs(spokeOffset(r, th, n, phase, 0, F)) < w / 2 + 0.2 || t > 0.9;
    }
    case RimFace::Mesh: {
        // Two families of spokes twisted opposite ways cross each other. Their heights differ by
        // 0.3 depending on which family is nearer, so crossings get a shading step.
        const double a = std::abs(spokeOffset(r, th, n, phase, d.twist, F));
        const double b = std::abs(spokeOffset(r, th, n, phase, -d.twist, F));
        *extra = (a < b) ? 0.15 : -0.15;
        return a < d.spoke_width / 2 + 0.2 || b < d.spoke_width / 2 + 0.2 || t > 0.93;
    }
    case RimFace::Cross: {
        const double straight = std::abs(spokeOffset(r, th, n, phase, 0, F));
        // Straight spokes inside t = 0.55, then two opposite-twisted families beyond, closed by a
        // solid outer ring past 0.94.
        if (t < 0.55) return straight < d.spoke_width * 0.9 + 0.3;
        const double a = std::abs(spokeOffset(r, th, n, phase, d.twist, F));
        const double b = std::abs(spokeOffset(r, th, n, phase, -d.twist, F));
        return a < d.spoke_width / 2 + 0.2 || b < d.spoke_width / 2 + 0.2 || t > 0.94;
    }
    case RimFace::Turbofan: {
        const double a = spokeOffset(r, th, n, phase, d.twist, F);
        *extra = a * 0.25;  // blades lean like vanes
        // A solid inner disc below t = 0.42 and a solid outer ring above 0.93. Between them the
        // signed offset tilts each blade's height across its width.
        return std::abs(a) < d.spoke_width / 2 + 0.25 || t < 0.42 || t > 0.93;
    }
    case RimFace::Curved: {
        const double w = d.spoke_width * (1.3 - 0.4 * t);
        return std::abs(spokeOffset(r, th, n, phase, d.twist, F)) < w / 2 + 0.2;
    }
    case RimFace::Blade: {
        const double a = spokeOffset(r, th, n, phase, d.twist, F);
        *extra = a > 0 ? 0.3 : -0.3;
        return std::abs(a) < d.spoke_width / 2 + 0.3 + 0.5 * (1 - t);
    }
    case RimFace::Disc: {
        // Solid face with n short slots around the middle.
        const double mid = 0.66;
        // The slots only exist in the band 0.54..0.78. Half a step of phase puts them midway
        // between the spoke angles, and each is 2.8 px wide.
        if (std::abs(t - mid) < 0.12) {
            const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
            return std::abs(a) > 1.4;
        }
        *extra = -0.2 * t;
        return true;
    }
    case RimFace::Steelie: {
        // Round vent holes 2 px wide in the band 0.52..0.72, placed between the spoke angles; the
        // count is 8 for generated designs.
        if (std::abs(t - 0.62) < 0.1) {
            const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
            return std::abs(a) > 1.0;
        }
        *extra = (t > 0.45 && t < 0.52) ? 0.5 : 0.0;  // pressed ridge
        return true;
    }
    case RimFace::Wire:
        // Hub barrel and rim only: the spokes are laced on afterwards as lines.
        return t > 0.95 || t < 0.3;
    case RimFace::Lattice: {
        // Hexagon cells in a polar grid.
        const double rows = 2.0;
        // Maps t 0.3..0.92 onto two rows of cells; outside that band the face is solid.
        const double rr = (t - 0.3) / 0.62 * rows;
        if (rr < 0 || rr >= rows) return true;
        const int row = int(rr);
        // Row 0 holds n cells and row 1 holds n + 5. Odd rows shift by half a cell so the holes
        // stagger. u and v are positions within a cell from 0 to 1.
        const double cells = n + row * 5.0;
        double u = (th + kPi) / (2 * kPi) * cells + (row % 2) * 0.5;
        u -= std::floor(u);
        const double v = rr - row;
        const double du = std::abs(u - 0.5) * 2, dv = std::abs(v - 0.5) * 2;
        // A cell is open where its weighted distance from the centre is small enough. The dv limit
        // flattens the top and bottom of each opening.
        return !(du * 0.6 + dv * 0.55 < 0.62 && dv < 0.78);
    }
    case RimFace::Snowflake: {
        int k = 0;
        const double off = spokeOffset(r, th, n, phase, 0, F, &k);
        if (std::abs(off) < d.spoke_width / 2 + 0.2) return true;
        // Branches at mid radius.
        if (t > 0.5 && t < 0.85) {
            // Side branches leave each spoke between t = 0.5 and 0.85, moving 0.9 px sideways per
            // px outward, with a 1.6 px wide stroke.
            const double along = (t - 0.5) * F;
            if (std::abs(std::abs(off) - along * 0.9) < 0.8) return true;
        }
        return t > 0.92;
    }
    case RimFace::Daisy: {
        // Petal holes: ellipses centred at 0.62 between spokes.
        const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
        // Elliptical hole between spokes: half-width 0.17·F px across and 0.24 in t along the
        // radius.
        const double u = a / (F * 0.17), v = (t - 0.62) / 0.24;
        return u * u + v * v > 1.0;
    }
    case RimFace::Teardrop: {
        const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
        const double v = (t - 0.66) / 0.24;
        // The hole's half-width scale runs from 0.15 near the hub end to 1.0 at the outer end, so
        // each hole is narrow inward and round outward.
        const double width = F * 0.16 * std::clamp(0.55 + 0.5 * v, 0.15, 1.0);
        return !(std::abs(v) < 1.0 && std::abs(a) < width * std::sqrt(std::max(0.0, 1 - v * v)) + 0.2);
    }
    case RimFace::SlotMag: {
        const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
        const double v = (t - 0.63) / 0.22;
        // Long slot between spokes spanning t 0.41..0.85, 3.2 px wide.
        if (std::abs(v) < 1.0 && std::abs(a) < 1.6) return false;
        // small round holes next to each slot
        const double b = spokeOffset(r, th, n, phase, 0, F);
        // A second, small hole sits on each spoke angle at t 0.47..0.63.
        const double hv = (t - 0.55) / 0.08;
        return !(std::abs(hv) < 1.0 && std::abs(b) < 0.9);
    }
    case RimFace::Sawblade: {
        const double step = 2 * kPi / n;
        double u = (th + kPi) / step;
        u -= std::floor(u);
        // s runs 0..1 across t 0.35..0.9. Each sector is cut from u = 0.12 to 0.12 + 0.7·s, so the
        // cut widens outward into a hooked tooth.
        const double s = (t - 0.35) / 0.55;
        if (s < 0 || s > 1) return true;
        return !(u > 0.12 && u < 0.12 + 0.7 * s);
    }
    case RimFace::Dial: {
        const double a = spokeOffset(r, th, n, phase + kPi / n, 0, F);
        // v is the radial distance in px from the ring at 0.62·F. With a also in px, the hole is a
        // circle of radius 0.16·F between the spoke angles.
        const double v = (t - 0.62) * F;
        return a * a + v * v > (F * 0.16) * (F * 0.16);
    }
    }
    return true;
}

// Fills the height field ring by ring (lip, hub, then face or barrel), shades every filled pixel
// from its neighbours' heights, laces wire spokes, and finally paints the cap over the centre.
// Pixels left at material None are never written.
void renderRim(Image& canvas, const RimDesign& d) {
    Field f;
    const double R = d.face_radius;
    const double lipIn = R - d.lip;
    // The face occupies the disc inside the lip; faceMetal measures t against this radius.
    const double F = lipIn;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double r = std::hypot(dx, dy);
            const double th = std::atan2(dy, dx);
            if (r > R) continue;
            if (r > lipIn) {
                // s is 0 at the outer edge and 1 at the inner edge. The lip is floored at 0.5 so a
                // zero lip cannot divide by zero.
                const double s = (R - r) / std::max(d.lip, 0.5);
                f.mat(x, y) = Lip;
                // A half sine gives a rounded bead, 3.0 at both edges and 3.9 at mid-width. It
                // stands above the face so the lip's edges catch light.
                f.height(x, y) = 3.0 + 0.9 * std::sin(kPi * std::clamp(s, 0.0, 1.0));
                if (d.beadlock) {
                    // Bolts around the bead ring.
                    const double step = 2 * kPi / 18;
                    // Arc-length distance in px to the nearest of 18 bolt angles. A bolt needs to
                    // be within 0.6 px of that angle and within 0.7 px of the lip's mid-circle.
                    const double a = wrapAngle(th - std::round(th / step) * step) * r;
                    if (std::abs(a) < 0.6 && std::abs(r - (R - d.lip / 2)) < 0.7) {
                        f.mat(x, y) = Bolt;
                        f.height(x, y) += 0.8;
                    }
                }
                continue;
            }
            // The hub covers hub_radius + 0.2 and is tested before the face, so no face pattern
            // can open a hole there. Its height rises from 2.6 at its rim to 3.4 at the centre.
            if (r < d.hub_radius + 0.2) {
                f.mat(x, y) = Hub;
                f.height(x, y) = 2.6 + 0.8 * (1 - r / (d.hub_radius + 0.2));
                continue;
            }
            double extra = 0.0;
            if (faceMetal(d, r, th, F, &extra)) {
                f.mat(x, y) = Face;
                // The face is lowest at the hub and reaches 2.0 at the lip. For example, concave
                // 0.9 at r = F/2 gives 1.55 before any extra.
                f.height(x, y) = 2.0 - d.concave * (1.0 - r / F) + extra;
                // Lug nuts on a ring around the hub.
                if (d.lugs > 0 && r < d.hub_radius + 3.2) {
                    const double off = spokeOffset(r, th, d.lugs, -kPi / 2, 0, F);
                    // Lugs sit on a ring at hub_radius + 1.7 (5.2 px for a 3.5 hub), one per lug
                    // angle, 1.5 px square. They are only placed where the face is already metal.
                    const double along = std::abs(r - (d.hub_radius + 1.7));
                    if (std::abs(off) < 0.75 && along < 0.75) {
                        f.mat(x, y) = Bolt;
                        f.height(x, y) += 0.7;
                    }
                }
            } else if (r > lipIn - 1.0 && d.lip >= 3.0) {
                // This only happens where the face pattern is open and the lip is at least 3.0
                // wide, in the last pixel inside the lip. All other open face pixels stay
                // unwritten.
                f.mat(x, y) = Barrel;  // the inner barrel of a dish shows at the lip step
                f.height(x, y) = 0.6;
            }
        }

    // The face ramp colours face, hub and bolts; the lip ramp colours lip and barrel.
    const FinishRamp& face = finishRamp(d.finish);
    const FinishRamp& lip = finishRamp(d.lip_finish);
    const bool carbon = d.finish == RimFinish::Carbon || d.finish == RimFinish::CarbonGloss;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t m = f.mat(x, y);
            if (m == None) continue;
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double r = std::hypot(dx, dy);
            // Light from the top left: slopes that rise away from the light are lit.
            const double g = (f.hAt(x + 1, y) - f.hAt(x - 1, y)) + (f.hAt(x, y + 1) - f.hAt(x, y - 1));
            // Level 2 is the mid shade. For example, heights rising by 1 both rightward and
            // downward give g = 2, so the level is 3.1, which rounds to index 3. The clamp keeps
            // steep edges from leaving the ramp.
            double level = 2.0 + std::clamp(g * 0.55, -2.0, 2.0);
            // Adds a tilt of up to about 1.02 across the lip: brighter on the top-left half, where
            // dx + dy is negative, and darker opposite.
            if (m == Lip) level += -0.72 * (dx + dy) / std::max(r, 1.0);
            if (m == Hub) level = 2.6 - 0.5 * (dx + dy) / std::max(r, 1.0);  // a gentle dome, no hard terminator
            if (m == Lip && r > R - 0.8) level -= 0.6;  // the lip's outer edge meets the tyre
            if (m == Barrel) level = 0.6;
            // Bolts ignore slope and take one of two bright shades depending on which half they
            // lie in.
            if (m == Bolt) level = (dx + dy < 0) ? 4.0 : 3.0;
            int idx = int(std::lround(level));
            // Carbon faces darken alternate two-by-two cells by one step in the mid shades, which
            // gives a woven check. The clamp afterwards keeps the index valid.
            if (carbon && m == Face && idx >= 1 && idx <= 3) idx += ((x / 2 + y / 2) % 2) ? 0 : -1;
            idx = std::clamp(idx, 0, 4);
            const FinishRamp& ramp = (m == Lip || m == Barrel) ? lip : face;
            put(canvas, x, y, hex(ramp.c[idx]));
        }

    if (d.face == RimFace::Wire) {
        // Laced spokes: each runs from the hub barrel to the rim, tangent to
        // the hub, half of them crossing the other way.
        const int n = std::max(d.spokes, 8);
        // Family +1 starts half a step later and twists one way; family -1 twists the other, so
        // each spoke crosses spokes of the other family.
        for (int family = 1; family >= -1; family -= 2)
            for (int k = 0; k < n; ++k) {
                const double a0 = -kPi / 2 + 2 * kPi * (k + (family > 0 ? 0.5 : 0.0)) / n;
                const double a1 = a0 + family * d.twist;
                // The lines run from the hub barrel's edge (t = 0.3) to just inside the solid rim
                // ring (t > 0.95), matching the Wire case of faceMetal.
                const double r0 = F * 0.3, r1 = F * 0.96;
                const int x0 = int(std::floor(kCentre + r0 * std::cos(a0))), y0 = int(std::floor(kCentre + r0 * std::sin(a0)));
                const int x1 = int(std::floor(kCentre + r1 * std::cos(a1))), y1 = int(std::floor(kCentre + r1 * std::sin(a1)));
                const double mid = a0 + family * d.twist / 2;
                // A spoke counts as lit when its mid angle lies within 90° of the top-left
                // direction. Family +1 uses the brighter pair of shades.
                const bool lit = std::cos(mid - (-3 * kPi / 4)) > 0.0;
                line(canvas, x0, y0, x1, y1, hex(face.c[family > 0 ? (lit ? 4 : 3) : (lit ? 3 : 1)]));
            }
    }

    // Centre cap.
    const Color capBase = hex(face.c[2]);
    switch (d.cap) {
    case RimCap::Logo: {
        const Color badge = hex(d.badge);
        // The badge fills the two-by-two block around the centre corner: light top-left, dark
        // bottom-right.
        put(canvas, 30, 30, mix(badge, kWhite, 0.35));
        put(canvas, 31, 30, badge);
        put(canvas, 30, 31, badge);
        put(canvas, 31, 31, scale(badge, 0.7));
        break;
    }
    case RimCap::CentreLock: {
        // Big hex nut, always a bright contrasting colour on hypercars.
        const Color nut = d.finish == RimFinish::Black || d.finish == RimFinish::Carbon ||
                                  d.finish == RimFinish::CarbonGloss
                              ? hex(0xC8202A)
                              : hex(0x2A2C30);
        // A 6 × 6 block at 28..33 with its four corner pixels skipped. Pixels above the
        // anti-diagonal (cx + cy < 5) are lightened so the nut looks lit from the top left. The
        // nut takes one fixed colour on Black and carbon finishes and another otherwise.
        for (int y = 28; y < 34; ++y)
            for (int x = 28; x < 34; ++x) {
                const int cx = x - 28, cy = y - 28;
                if ((cx == 0 || cx == 5) && (cy == 0 || cy == 5)) continue;
                put(canvas, x, y, (cx + cy < 5) ? mix(nut, kWhite, 0.35) : nut);
            }
        put(canvas, 30, 30, hex(face.c[4]));
        put(canvas, 31, 31, hex(face.c[1]));
        break;
    }
    case RimCap::Spinner: {
        // Knock-off spinner: a three-eared wing nut over a domed hub.
        const FinishRamp& c = finishRamp(d.finish == RimFinish::Gold ? RimFinish::Gold : RimFinish::Chrome);
        // Pass 0 draws each ear slightly longer and wider in the outline shade; pass 1 draws the
        // blade on top, so a dark border stays visible. The three ears are 120° apart, the first
        // pointing up.
        for (int pass = 0; pass < 2; ++pass)
            for (int e = 0; e < 3; ++e) {
                const double a = -kPi / 2 + e * 2 * kPi / 3;
                const double grow = pass == 0 ? 1.0 : 0.0;  // dark rim first, then the blade
                const double r0 = 2.5, r1 = 9.0 + grow, w0 = 0.9 + grow * 0.3, w1 = 0.28 + grow * 0.12;
                const P2 ear[] = {{kCentre + r0 * std::cos(a - w0), kCentre + r0 * std::sin(a - w0)},
                                  {kCentre + r1 * std::cos(a - w1), kCentre + r1 * std::sin(a - w1)},
                                  {kCentre + r1 * std::cos(a + w1), kCentre + r1 * std::sin(a + w1)},
                                  {kCentre + r0 * std::cos(a + w0), kCentre + r0 * std::sin(a + w0)}};
                // On pass 1 an ear facing the top left takes the brightest shade, and the others
                // take the mid shade.
                const Color col = pass == 0 ? hex(c.c[0]) : hex(c.c[std::cos(a + 3 * kPi / 4) > 0 ? 4 : 2]);
                fillPolygon(canvas, ear, col);
            }
        fillCircle(canvas, kCentre, kCentre, 3.0, hex(c.c[0]));
        fillCircle(canvas, kCentre, kCentre, 2.4, hex(c.c[2]));
        put(canvas, 30, 30, hex(c.c[4]));
        break;
    }
    case RimCap::DogDish: {
        const FinishRamp& c = finishRamp(RimFinish::Chrome);
        // Dog dish and moon caps always use the chrome ramp, whatever the rim finish.
        fillCircle(canvas, 31, 31, 5.2, hex(c.c[1]));
        fillCircle(canvas, 31, 31, 4.6, hex(c.c[2]));
        fillCircle(canvas, 30.3, 30.3, 2.4, hex(c.c[3]));
        put(canvas, 29, 29, kWhite);
        break;
    }
    case RimCap::Moon: {
        const FinishRamp& c = finishRamp(RimFinish::Chrome);
        // The moon disc is sized from the face radius so it covers the face up to 2 px inside the
        // rim. A smaller offset disc and a white spot give the sheen, and a dark dot marks the
        // centre.
        fillCircle(canvas, 31, 31, R - 2.0, hex(c.c[1]));
        fillCircle(canvas, 31, 31, R - 2.8, hex(c.c[2]));
        fillCircle(canvas, 29.5, 29.5, R - 6.5, hex(c.c[3]));
        fillCircle(canvas, 27.5, 27.5, 1.8, kWhite);
        fillCircle(canvas, 31, 31, 1.6, hex(c.c[0]));
        break;
    }
    case RimCap::Dome:
        // Only two pixels are drawn; the hub shading from the height field supplies the dome.
        put(canvas, 30, 30, hex(face.c[4]));
        put(canvas, 31, 31, scale(capBase, 0.7));
        break;
    }
}

// ---- Legacy rims: the older catalogue, authored row by row ----------------------------

struct LegacyRow {
    // One row per legacy id, looked up by position. Radius and lip are in pixels; spokes is the
    // count handed to faceMetal.
    RimFace face;
    RimFinish finish;
    int spokes;
    double radius;
    double lip;
    RimCap cap;
};

// Ids 8..28, 36 and 42 are the ones a build can name; id 8 is the default rim.
constexpr std::array<LegacyRow, kLegacyRimCount> kLegacyRims{{
    {RimFace::Steelie, RimFinish::Steel, 8, 15, 1.5, RimCap::Dome},        // 0 plain steel
    {RimFace::Steelie, RimFinish::Black, 8, 15, 1.5, RimCap::Dome},        // 1 black steel
    {RimFace::Steelie, RimFinish::White, 8, 15, 1.5, RimCap::DogDish},     // 2 white steel, dog dish
    {RimFace::Spokes, RimFinish::Silver, 4, 15, 1.5, RimCap::Logo},        // 3 four spoke
    {RimFace::Spokes, RimFinish::Silver, 3, 15, 1.5, RimCap::Logo},        // 4 three spoke
    {RimFace::Disc, RimFinish::Silver, 6, 15, 1.5, RimCap::Logo},          // 5 hubcap
    {RimFace::Dial, RimFinish::Silver, 6, 15, 1.5, RimCap::Dome},          // 6 dial
    {RimFace::SlotMag, RimFinish::Chrome, 5, 15, 1.5, RimCap::Dome},       // 7 slot mag
    {RimFace::Spokes, RimFinish::Silver, 5, 16, 1.5, RimCap::Logo},        // 8 default five spoke
    {RimFace::Spokes, RimFinish::Black, 5, 16, 1.5, RimCap::Logo},         // 9
    {RimFace::Spokes, RimFinish::Gunmetal, 6, 16, 1.5, RimCap::Logo},      // 10
    {RimFace::Split, RimFinish::Silver, 5, 16, 1.5, RimCap::Logo},         // 11
    {RimFace::Mesh, RimFinish::Silver, 10, 16, 2.0, RimCap::Logo},         // 12
    {RimFace::Mesh, RimFinish::Gold, 10, 16, 2.0, RimCap::Logo},           // 13
    {RimFace::Star, RimFinish::Silver, 5, 16, 1.5, RimCap::Logo},          // 14
    {RimFace::Turbofan, RimFinish::White, 16, 16, 1.5, RimCap::Dome},      // 15
    {RimFace::Spokes, RimFinish::White, 6, 16, 1.5, RimCap::Logo},         // 16
    {RimFace::Split, RimFinish::Bronze, 6, 17, 1.5, RimCap::Logo},         // 17
    {RimFace::Spokes, RimFinish::Bronze, 10, 17, 1.5, RimCap::Logo},       // 18
    {RimFace::Curved, RimFinish::Silver, 5, 17, 1.5, RimCap::Logo},        // 19
    {RimFace::YSpoke, RimFinish::Gunmetal, 5, 17, 1.5, RimCap::Logo},      // 20
    {RimFace::Spokes, RimFinish::Chrome, 5, 16, 3.5, RimCap::Logo},        // 21 dish
    {RimFace::Split, RimFinish::Chrome, 6, 17, 3.5, RimCap::Logo},         // 22 dish
    {RimFace::Daisy, RimFinish::Silver, 8, 16, 1.5, RimCap::Dome},         // 23
    {RimFace::Teardrop, RimFinish::Silver, 8, 16, 1.5, RimCap::Dome},      // 24
    {RimFace::Disc, RimFinish::White, 5, 16, 1.5, RimCap::Dome},           // 25 aero
    {RimFace::Steelie, RimFinish::Chrome, 8, 16, 1.5, RimCap::Moon},       // 26 moon disc
    {RimFace::Wire, RimFinish::Chrome, 24, 16, 1.5, RimCap::Spinner},      // 27 wire
    {RimFace::Star, RimFinish::Polished, 5, 15, 1.5, RimCap::Dome},        // 28 drag star
    {RimFace::Spokes, RimFinish::Red, 6, 16, 1.5, RimCap::Logo},           // 29
    {RimFace::Spokes, RimFinish::Yellow, 6, 16, 1.5, RimCap::Logo},        // 30
    {RimFace::Blade, RimFinish::Silver, 7, 17, 1.5, RimCap::Logo},         // 31
    {RimFace::Lattice, RimFinish::Gold, 7, 16, 1.5, RimCap::Logo},         // 32
    {RimFace::Sawblade, RimFinish::Gunmetal, 9, 16, 1.5, RimCap::Logo},    // 33
    {RimFace::Snowflake, RimFinish::Silver, 6, 16, 1.5, RimCap::Logo},     // 34
    {RimFace::Cross, RimFinish::Silver, 8, 17, 2.0, RimCap::Logo},         // 35
    {RimFace::Spokes, RimFinish::Silver, 7, 17, 1.5, RimCap::Logo},        // 36
    {RimFace::Turbofan, RimFinish::Silver, 20, 17, 1.5, RimCap::Dome},     // 37
    {RimFace::Mesh, RimFinish::Black, 12, 17, 2.0, RimCap::Logo},          // 38
    {RimFace::Curved, RimFinish::Black, 6, 17, 1.5, RimCap::Logo},         // 39
    {RimFace::Split, RimFinish::HyperSilver, 7, 18, 1.5, RimCap::Logo},    // 40
    {RimFace::YSpoke, RimFinish::Silver, 5, 18, 1.5, RimCap::CentreLock},  // 41
    {RimFace::Spokes, RimFinish::Gunmetal, 10, 17, 2.5, RimCap::Logo},     // 42
}};

} // namespace

// Resolves a main rim index to a design. It picks the record to draw, may swap in an alternate
// name, gathers the finishes used by same-named colour variants, and builds the design from the
// name and the rim class.
RimDesign rimDesignFor(int rimIndex, int contentSource) {
    const RimRecord* main = mainRimOf(rimIndex);
    // An index with no main record falls back to legacy id 8.
    if (!main) return legacyRimDesign(8);
    std::string_view name = main->name;
    // The KELDORAVINE copy draws its own colour of a rim where its rim row says so.
    if (contentSource == 2)
        for (const RimRecord& r : rimRecords())
            if (r.art_source == 2 && r.sprite_index == rimIndex && r.name != main->name) name = r.name;
    // The name may have been replaced above. For source 2, the last matching record with
    // art_source 2 and a different name is used, and base and colour come from that name.
    std::string base, colour;
    splitName(name, base, colour);
    // Finishes named in brackets by every record below id 200000 with the same base. The current
    // rim is included when it has a bracket word, but then its own word sets the finish and the
    // list is not consulted.
    std::vector<RimFinish> siblings;
    for (const RimRecord& r : rimRecords()) {
        if (r.id >= 200000) continue;
        std::string b2, c2;
        splitName(r.name, b2, c2);
        RimFinish f;
        if (b2 == base && finishFromWord(c2, f)) siblings.push_back(f);
    }
    return designFromName(name, rimClassOf(main->number), siblings);
}

RimDesign legacyRimDesign(int rimId) {
    // Out-of-range ids are clamped to the first or last row, so this never reads outside the
    // table.
    const LegacyRow& row = kLegacyRims[std::size_t(std::clamp(rimId, 0, kLegacyRimCount - 1))];
    RimDesign d{};
    d.face = row.face;
    d.finish = row.finish;
    // A lip of 3.0 or more gets a polished ring; the two dish rows (lip 3.5) take this path.
    d.lip_finish = row.lip >= 3.0 ? RimFinish::Polished : row.finish;
    d.spokes = row.spokes;
    // Wide spokes for five or fewer, thinner otherwise. Split, mesh, cross and wire then override
    // the width.
    d.spoke_width = row.spokes <= 5 ? 3.0 : 2.2;
    if (row.face == RimFace::Split || row.face == RimFace::Mesh || row.face == RimFace::Cross) d.spoke_width = 1.4;
    if (row.face == RimFace::Wire) d.spoke_width = 0.8;
    d.twist = row.face == RimFace::Mesh ? 0.55 : row.face == RimFace::Curved ? 0.9
              : row.face == RimFace::Turbofan ? 0.7 : row.face == RimFace::Wire ? 0.9
              : row.face == RimFace::Blade ? 0.45 : row.face == RimFace::Cross ? 0.5 : 0.0;
    d.face_radius = row.radius;
    d.lip = row.lip;
    d.hub_radius = 3.5;
    d.concave = 0.5;
    // Centre-lock and wire rows have no lugs. Other rows get 4 on even ids and 5 on odd ones, so
    // the default id 8 shows four.
    d.lugs = row.cap == RimCap::CentreLock || row.face == RimFace::Wire ? 0 : 4 + (rimId % 2);
    d.cap = row.cap;
    d.badge = 0xC8202A;
    return d;
}

// Sorts a design into a shine family by finish first. Finishes without a case fall through to
// geometry and cap tests, where the first test that matches decides. Carbon returns -1, meaning no
// shine.
int rimShineFamily(const RimDesign& d) {
    switch (d.finish) {
    case RimFinish::Carbon: return -1;
    case RimFinish::Chrome:
    // Chrome and polished: wire and mesh faces form family 8, dishes family 5, all else family 0.
    case RimFinish::Polished: return d.face == RimFace::Wire || d.face == RimFace::Mesh ? 8 : d.lip >= 3.5 ? 5 : 0;
    case RimFinish::Gold:
    case RimFinish::Bronze:
    case RimFinish::Copper: return 3;
    case RimFinish::Black:
    case RimFinish::Gunmetal:
    case RimFinish::Steel: return 4;
    case RimFinish::CarbonGloss: return 7;
    default: break;
    }
    if (d.face == RimFace::Disc || d.face == RimFace::Steelie) return 6;
    if (d.lip >= 3.5) return 5;
    if (d.cap == RimCap::CentreLock) return 7;
    if (d.finish == RimFinish::Silver || d.finish == RimFinish::HyperSilver || d.finish == RimFinish::Frost)
        return 2;
    return 1;
}

int rimShineIndex(const RimDesign& d) {
    const int family = rimShineFamily(d);
    if (family < 0) return 0;
    // Each family owns six slots, for radius 14..19. Family 8 stops at 18, so its last slot is
    // never returned.
    const int maxRadius = family == 8 ? 18 : 19;
    const int radius = std::clamp(int(std::lround(d.face_radius)), 14, maxRadius);
    // Slot 0 is returned only for carbon. For example, family 2 at radius 17 gives 1 + 12 + 3 =
    // 16.
    return 1 + 6 * family + (radius - 14);
}

int rimOverlayIndex(const RimDesign& d) {
    // Without a floating cap the result is 0. Otherwise gold and bronze give 2, black and gunmetal
    // 3, and every other finish 1.
    if (!d.floating_cap) return 0;
    if (d.finish == RimFinish::Gold || d.finish == RimFinish::Bronze) return 2;
    if (d.finish == RimFinish::Black || d.finish == RimFinish::Gunmetal) return 3;
    return 1;
}

namespace {

// The wheel canvas is drawn for a radius of 25 but the car shows it at
// 12.5: each 2 x 2 block (aligned on the centre at 31) takes one colour, the
// commonest of its four (the more opaque on a tie), so the rim has the body's
// pixel density and does not shimmer at road scale.
void toBodyDensity(Image& canvas) {
    // Starting at -1 pairs columns and rows as (-1,0), (1,2) and so on. Edge blocks keep only
    // their in-bounds pixels, so the first column and row form blocks of two or one.
    for (int by = -1; by < canvas.height; by += 2)
        for (int bx = -1; bx < canvas.width; bx += 2) {
            std::array<Color, 4> c{};
            int n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int x = bx + dx, y = by + dy;
                    // Only in-bounds pixels are collected, so n is 1, 2 or 4. The blocks do not
                    // overlap, which makes rewriting them in place independent of scan order.
                    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height) c[std::size_t(n++)] = canvas.pixel(x, y);
                }
            int best = 0, bestCount = 0;
            for (int i = 0; i < n; ++i) {
                int count = 0;
                for (int j = 0; j < n; ++j) count += c[std::size_t(j)] == c[std::size_t(i)];
                // A colour replaces the current best only if it is strictly more frequent, or
                // equally frequent and strictly more opaque. Otherwise the earlier one is kept.
                // For example, a two-pixel pair beats two single colours.
                if (count > bestCount || (count == bestCount && c[std::size_t(i)].a > c[std::size_t(best)].a)) {
                    best = i;
                    bestCount = count;
                }
            }
            // The whole block becomes the chosen colour, which halves the effective resolution in
            // both directions.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int x = bx + dx, y = by + dy;
                    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height) canvas.setPixel(x, y, c[std::size_t(best)]);
                }
        }
}

} // namespace

bool drawRim(Image& canvas, int rimIndex, int contentSource) {
    // Out-of-range indices return false with the canvas untouched. In range, the rim is rendered
    // at full size, then reduced to block density.
    if (rimIndex < 0 || rimIndex >= kMainRimCount) return false;
    renderRim(canvas, rimDesignFor(rimIndex, contentSource));
    toBodyDensity(canvas);
    return true;
}

bool drawLegacyRim(Image& canvas, int rimId) {
    // Same pipeline as drawRim, but the design comes from the legacy table row for this id.
    if (rimId < 0 || rimId >= kLegacyRimCount) return false;
    renderRim(canvas, legacyRimDesign(rimId));
    toBodyDensity(canvas);
    return true;
}

} // namespace korvane::art
