#pragma once
// Shared between the body art files: the per-model shape rows and the
// geometry built from them. Not part of the game's interface.
#include "platform/os_image.h"
#include "render/art_profiles.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::art::body {

inline constexpr int kCanvasW = 220;
inline constexpr int kCanvasH = 70;
inline constexpr int kRefX = 62;
inline constexpr int kRefY = 58;

enum class Shape : std::uint8_t {
    Hatch,     // tailgate from the roof down to the bumper
    Saloon,    // three boxes, boot lid
    Estate,    // roof runs to the tail
    Coupe,     // two doors, shorter cabin
    Fastback,  // long rear window into a short deck
    Mid,       // cab-forward mid-engine supercar
    Roadster,  // open two-seater (no roof)
    Pickup,    // cab and open bed
    Van,       // one box, no bonnet
    Suv,       // upright off-roader
    Pod,       // model without wheels
};

enum class Era : std::uint8_t { Fifties, Sixties, Seventies, Eighties, Nineties, Noughties, Modern };

// Body features, one bit each.
enum Feature : std::uint32_t {
    kFourDoor = 1u << 0,
    kPopups = 1u << 1,        // pop-up headlights
    kHoodScoop = 1u << 2,
    kSideIntake = 1u << 3,    // mid-engine intake ahead of the rear wheel
    kDucktail = 1u << 4,
    kFins = 1u << 5,          // tail fins (fifties)
    kFlares = 1u << 6,        // flared arches
    kChrome = 1u << 7,        // chrome bumpers and trim
    kRubber = 1u << 8,        // black rubber bumpers (eighties)
    kSquareArch = 1u << 9,
    kSoftTop = 1u << 10,      // folded hood behind the cockpit
    kHoops = 1u << 11,        // roll hoops behind the seats
    kTarga = 1u << 12,        // removable black roof panel
    kLouvres = 1u << 13,      // rear window louvres
    kFenderVent = 1u << 14,   // vent behind the front wheel
    kSplitter = 1u << 15,     // front splitter in the stock bumper
    kMudFlaps = 1u << 16,
    kRoofScoop = 1u << 17,
    kRoundLights = 1u << 18,  // round lamps drawn into the body
    kSpareWheel = 1u << 19,   // spare wheel on the tail
    kQuarterWindow = 1u << 20,
    kSideSteps = 1u << 21,    // running boards
    kBullBar = 1u << 22,
    kVinylRoof = 1u << 23,    // black vinyl roof (seventies)
    kWideBody = 1u << 24,     // bolted-on wide arches
    kBodyWing = 1u << 25,     // fixed wing that is part of the body
    kRoofSpoiler = 1u << 26,  // small spoiler at the roof's rear edge
    kCreaseLow = 1u << 27,    // sharp lower character line
    kWedge = 1u << 28,        // sharp wedge nose (eighties supercars)
    kBedCover = 1u << 29,     // closed tonneau / bed hidden (crew cab)
    kHardTop = 1u << 30,      // removable hard top on a roadster
    kFacelift = 1u << 31,     // later bumpers and lamps
};

// One reviewable row per body: its style, era and side-view lines. The
// bumpers, the front wheel and the roof height come from the model's real
// dimensions (vehicle/model_dimensions.cpp); the rows here place the lines
// between them. Heights are canvas rows (0 top, wheel centre 58, ground
// 70.5); the four stations along the car are percent of its length from the
// rear bumper.
struct ModelRow {
    Shape shape;
    Era era;
    std::int8_t belt;      // window sill row at the centre pillar
    std::int8_t hood;      // bonnet row at the windscreen base
    std::int8_t nose;      // bonnet row at the front edge
    std::int8_t deck;      // tail top row (boot lid rear edge, bed rail, hatch base)
    std::int8_t sill;      // lower body row between the wheels
    std::uint8_t deckF;    // rear window (or tailgate) foot
    std::uint8_t roofR;    // rear end of the roof
    std::uint8_t roofF;    // front end of the roof
    std::uint8_t cowl;     // windscreen base
    std::int8_t bootRise;  // rise of the boot lid / tailgate foot above deck
    std::int8_t crown;     // how far the roof's ends drop below its middle
    std::int8_t noseSet;   // how far the top of the front face sits behind the bumper
    std::int8_t tailSet;   // the same at the tail
    std::int8_t chinLift;  // how far the front bumper's lower corner is cut up
    std::int8_t tailLift;  // the same under the rear bumper
    std::int8_t rake;      // how much higher the lower line ends at the tail than at the nose
    std::uint32_t features;
};

// Per-model signature lines that set one car apart from its body-style
// siblings (kept out of ModelRow so the shape table stays one line a car).
enum Signature : std::uint8_t {
    kSigKink = 1u << 0,      // rear side window kinks forward at its foot
    kSigBulge = 1u << 1,     // power bulge down the bonnet
    kSigLongHood = 1u << 2,  // cabin stays back on a long-nosed car
    kSigThickC = 1u << 3,    // broad rear pillar parallel to the tailgate
    kSigRound = 1u << 4,     // rounded bubble roof (small classics)
    kSigFrogEye = 1u << 5,   // wings rise over the bonnet into upright lamps (911)
};

// How a mid-engined car breathes through its flank.
enum class Intake : std::uint8_t {
    Wedge,    // plain triangular duct ahead of the rear wheel
    Scoop,    // scalloped cove along the door ending in an opening
    Blade,    // contrasting vertical blade behind the door
    Strakes,  // horizontal strakes across a wide opening
    Naca,     // flush teardrop duct on the door
    Big,      // tall trapezoid intake high on the rear wing
};

// Lamp shapes seen from the side, per model (art_body_models.cpp).
enum class HeadLamp : std::uint8_t {
    Sealed,  // flat rectangular sealed beams (eighties)
    Twin,    // twin lamps side by side (BMW, Mercedes, quad-lamp muscle)
    Swept,   // swept-back composite lamp (nineties, noughties)
    Slim,    // slim lamp over an LED running-light strip (modern)
    Round,   // one round lamp on the wing (Mini, 911)
    Tall,    // upright truck lamp
};
enum class TailLamp : std::uint8_t {
    Block,  // rectangular cluster on the corner
    Tall,   // upright strip down the tail (Volvo estates, Mustang bars, trucks)
    Band,   // thin band across the tail (911, Challenger)
    Round,  // round lamps (Skyline GT-R, Corvette, Ferrari)
    Slim,   // slim LED strip wrapping the corner (modern)
};

// The row drawing (model, content source) and where its wheels are.
struct ParsedProfile;

struct BodyDef {
    ModelRow row;
    // The side profile the body is drawn from, or none (drawn from the row).
    const ParsedProfile* profile = nullptr;
    std::uint8_t sig = 0;
    Intake intake = Intake::Wedge;
    float rearX;   // wheel centres
    float frontX;
    float wheelY;
    float wheelR;
    int xR;        // rear bumper column (from the real dimensions)
    int xF;        // one past the front bumper
    float roofY;   // roof row (from the real height, variants included)
    HeadLamp head = HeadLamp::Swept;
    TailLamp tail = TailLamp::Block;
    bool headlights;     // the model has head light layers
    bool taillights;
    bool kits;           // kit pieces exist
    bool wings;
    bool cage;
};

BodyDef bodyDef(int model, int contentSource);
// Models whose copy for this content source is drawn from its own row.
bool hasOwnArt(int model, int contentSource);

// Per-pixel solid/empty map of the canvas.
struct Mask {
    std::bitset<kCanvasW * kCanvasH> bits;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < kCanvasW && y < kCanvasH && bits[std::size_t(y * kCanvasW + x)];
    }
    void set(int x, int y, bool v = true) {
        if (x >= 0 && y >= 0 && x < kCanvasW && y < kCanvasH) bits[std::size_t(y * kCanvasW + x)] = v;
    }
};

// Everything the pieces need to know about one drawn body.
struct Geometry {
    BodyDef def;
    int xR = 0;  // rear bumper column
    int xF = 0;  // front bumper column
    float top[kCanvasW];     // top surface per column (NaN-free; 99 outside)
    float bottom[kCanvasW];  // lower surface per column
    float archR = 14.5f;     // arch cut radius
    float xCowl = 0, xRoofF = 0, xRoofR = 0, xDeckF = 0, xB = 0;
    float roofY = 0, beltY = 0, hoodY = 0, noseY = 0, deckY = 0, sillY = 0;
    float beltSlope = 0;
    bool open = false;       // no fixed roof
    Mask solid;              // painted body pixels (glass excluded)
    Mask glass;
    // Drawn from a side profile: its lamps, an open car's screen and cabin.
    Mask headLamp, tailLamp, screen, cabin;
    float beltAt(float x) const;
    float topAt(float x) const;
    // Stock bumper areas the kit masks erase.
    int maskFrontX = 0, maskFrontY = 0, maskRearX = 0, maskRearY = 0;
    // Where the lights sit.
    int headX0 = 0, headX1 = 0, headY0 = 0, headY1 = 0;
    int tailX0 = 0, tailX1 = 0, tailY0 = 0, tailY1 = 0;
    // Wing mount on the boot or tailgate.
    int wingX = 0, wingY = 0;
    // Hood anchor column.
    int hoodX = 0;
};

Geometry buildGeometry(int model, int contentSource);

// A side profile read into canvas pixels for one drawing of a model.
struct ProfilePoint {
    float x, y, r;  // canvas pixels; corner radius in pixels
};
using ProfilePath = std::vector<ProfilePoint>;
enum class ArchStyle : std::uint8_t { Round, Flat, Flared, Skirted };
struct ProfileFeature {
    std::string kind;
    ProfilePath points;  // canvas pixels (popup: x only; bumper: rows)
};
struct ParsedProfile {
    ProfilePath outline;
    std::vector<ProfilePath> glass;
    ArchStyle front = ArchStyle::Round, rear = ArchStyle::Round;
    float archR = 0;  // pixels
    std::vector<ProfileFeature> features;
    std::string error;  // why the row is not well formed; empty when it is
};
// Reads a row for the drawing of (model, contentSource); error says what is
// wrong with a malformed row.
ParsedProfile parseProfile(const SideProfile& row, int model, int contentSource);
// The parsed row of a model's drawing, or none.
const ParsedProfile* parsedProfile(int model, int contentSource);
// Geometry and painting of a body drawn from its profile.
Geometry profileGeometry(const BodyDef& def);
void paintProfileBody(Image& canvas, const Geometry& g);
// Shading of a profile body's solid (kit pieces use it too).
void paintProfileSolid(Image& img, const Mask& solid, const Geometry& g);
bool inProfileArch(const Geometry& g, float xc, float yc, float extra);
// Pixels whose centres lie inside a closed profile path (corners rounded).
Mask fillProfilePath(const ProfilePath& path);
// Wing mount, lamps, bumper masks and bonnet column of a shaped body.
void placePiecesOf(Geometry& g);
// The geometry of a body described by a row (the art tools try rows out).
Geometry geometryOf(const BodyDef& def);
// Paints a body from its geometry (what drawBody does for a model).
void paintBody(Image& canvas, const Geometry& g);
// Inside a wheel arch cut grown by extra pixels.
bool inArch(const Geometry& g, float xc, float yc, float extra = 0.0f);

// Key palette index 0..10 as a colour.
Color key(int index);
bool isKeyColour(Color c);
// Non-key colours the body art may use (chrome, lenses, fabric).
bool isTrimColour(Color c);

inline constexpr Color kChromeLight{222, 226, 230, 255};
inline constexpr Color kChromeMid{170, 176, 184, 255};
inline constexpr Color kChromeDark{108, 114, 124, 255};
inline constexpr Color kFabric{52, 52, 58, 255};
inline constexpr Color kFabricLight{78, 78, 86, 255};
inline constexpr Color kLensClear{214, 222, 228, 255};
inline constexpr Color kLensRed{196, 30, 36, 255};
inline constexpr Color kLensAmber{238, 148, 40, 255};

// Paints a solid shape in body shading: outline where it meets empty
// pixels, light from above, darker towards the sill.
void paintSolid(Image& img, const Mask& solid, const Geometry& g);

// Front piece solid of a kit kind (empty when none); used by the art and
// the bonnet anchors.
Mask frontKitSolid(const Geometry& g, int kitKind);
bool kitPieceExists(const Geometry& g, int kitKind, int piece);
Mask frontMaskOf(const Geometry& g);

void ensureCanvas(Image& canvas);

} // namespace korvane::art::body
