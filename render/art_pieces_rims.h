#pragma once
// What a rim looks like, read from its catalogue name and class, so the rim
// art, its shine and the overlay-pair table agree.
#include <cstdint>
#include <string_view>

namespace korvane::art {

enum class RimFace : int {
    Spokes,      // straight spokes
    Split,       // paired spokes
    YSpoke,      // spokes that fork toward the lip
    Star,        // spokes tapering from a wide hub
    Mesh,        // crossing spokes
    Cross,       // spokes crossing near the lip only
    Turbofan,    // many curved blades
    Curved,      // few swept spokes
    Blade,       // thin angled blades
    Disc,        // solid aero face with slots
    Steelie,     // pressed steel wheel
    Wire,        // laced wire spokes
    Lattice,     // hexagon holes
    Snowflake,   // spokes with side branches
    Daisy,       // petal-shaped holes
    Teardrop,    // teardrop holes
    SlotMag,     // classic slotted mag
    Sawblade,    // triangular windows
    Dial,        // disc with round holes
};

enum class RimFinish : int {
    Silver, HyperSilver, Black, Gold, Bronze, White, Gunmetal, Chrome, Polished, Red, Purple, Pink, Blue,
    Yellow, Carbon, CarbonGloss, Copper, Frost, Ice, Steel,
};

enum class RimCap : int { Dome, Logo, CentreLock, Spinner, DogDish, Moon };

struct RimDesign {
    RimFace face;
    RimFinish finish;
    RimFinish lip_finish;
    int spokes;
    double spoke_width;  // px at mid radius
    double twist;        // radians of sweep from hub to lip
    double face_radius;  // 14..19
    double lip;          // px of lip ring
    double hub_radius;
    double concave;      // how far the face dips toward the hub
    int lugs;            // 0 for a centre lock
    RimCap cap;
    bool beadlock;
    bool floating_cap;   // luxury centre caps that stay upright (overlay)
    std::uint32_t badge; // colour of the centre badge, 0xRRGGBB
};

// Design of rim sprite index 0..520 as drawn for content source copy cs.
RimDesign rimDesignFor(int rimIndex, int contentSource);
// Design of legacy rim id 0..42.
RimDesign legacyRimDesign(int rimId);

// Shine family 0..8 of a design, or -1 for finishes that take no shine.
int rimShineFamily(const RimDesign& d);
// Shine index 1..53 for a design, 0 for none; overlay index 0..3.
int rimShineIndex(const RimDesign& d);
int rimOverlayIndex(const RimDesign& d);

} // namespace korvane::art
