#pragma once
// Side profiles: each car's own side view in millimetres, read off the real
// car, one reviewable row per body. The drawing (art_profile_draw.cpp) is
// the same for every car; the row says what is different. A model without a
// row is still drawn from its shape row (art_body_models.cpp).
//
// The rows live in four files by model number so they can be edited side by
// side: art_profiles_000.cpp (models 0-47), art_profiles_048.cpp (48-95),
// art_profiles_096.cpp (96-143), art_profiles_144.cpp (144-190).
//
// How to write a row
// -------------------
// Units and axes: millimetres. x runs forward from the centre of the rear
// wheel (the rear bumper is at minus the rear overhang, the front wheel at
// the wheelbase, the front bumper at wheelbase + front overhang: take them
// from vehicle/model_dimensions.cpp). z is the height above the road. The
// drawing maps x so the bumpers and wheels land on the car's own canvas
// places, and z at the body's one scale about its axle (the tyre radius of
// model_dimensions.cpp). A point is "x,z"; "x,z,r" rounds that corner with a
// radius of r millimetres. Points are separated by spaces.
//
// outline  The body's silhouette as one closed path, clockwise as seen with
//          the nose to the right: start at the foot of the rear bumper, go up
//          the tail, forward over deck, rear window, roof, windscreen, bonnet
//          and down the nose to the foot of the front bumper, then back along
//          the underside (chin, sill, rear valance). Every bump of the real
//          line belongs here: ducktails, fins, hips, bonnet bulges, a truck's
//          bed and cab, a factory wing drawn as part of the tail. An open car's
//          outline runs along its door tops; its windscreen and cabin are
//          features.
// glass    Window openings, each a closed path; openings are separated by
//          " | ". What lies between two openings is a pillar; keep them as
//          thick as the real ones (about 60-120 mm for A and B pillars, more
//          for a C pillar). Side glass only: the windscreen and rear window
//          seen edge-on are body lines, unless the car shows them in profile
//          (a fastback's flank glass, a split rear window over the spine).
// arch     "round", "flat" (flat-topped, trucks and off-roaders), "flared"
//          (a lip standing out around the arch) or "skirted" (rear wheel
//          half covered): the style of the front arch, then of the rear.
// arch_mm  Radius of the arch opening (tyre radius plus the air above the
//          tyre: about 30-50 mm on a modern car, 60-100 mm on old cars and
//          lifted trucks).
// features One feature a clause, separated by ';'. Words, then points:
//            shoulder p p ...   the body's shoulder or belt line, front and
//                               back; the shading lights the body above it
//                               and darkens below, so draw it where the
//                               real car's side turns under
//            seam p p ...       a panel gap (doors, bonnet, boot, fuel flap)
//            crease p p ...     a character line catching the light
//            chrome p p ...     a bright strip (trim, drip rail, bumper)
//            trim p p ...       a black strip (rubbing strip, window seal)
//            black p p p ...    a black area: grille, intake, vent, scoop
//                               mouth, a blacked-out pillar
//            slats p p p ...    an area of louvres or strakes, black with
//                               body-coloured bars every other row
//            solid p p p ...    an extra piece of body: a wing on stands, a
//                               mirror, a roll hoop, a hard-top's edge
//            cabin p p p ...    what shows of the cabin above the doors of
//                               an open car or through glass: seats,
//                               headrests, steering wheel (dark fabric)
//            screen p p p ...   an open car's windscreen: see-through glass
//                               with a frame along its edge
//            head p p p ...     the head lamp (the light layers light it)
//            tail p p p ...     the tail lamp
//            lens p p p ...     a clear lens drawn into the body (fog and
//                               corner lamps, round lamps of old cars)
//            amber p p p ...    an amber lens (side markers, indicators)
//            handle x,z         a door handle
//            popup x0 x1        pop-up lamp lids: seams on the bonnet
//            bumper zf zr       the top of the stock front and rear bumpers:
//                               a body kit replaces what lies below them
//                               beyond the wheel arches
// cue      The one thing that makes it that car, in a line.
//
// Looking at it: `build/tools/assetgen/korvane_profile_view OUT.png 187:1
// 146 ...` draws the named models (model or model:copy) at 3x side by side
// with their cue lines; the sheets in build/art-review/ show every car.
#include <cstdint>
#include <span>

namespace korvane::art {

// Which drawing of a model a row is for: the main body (every copy that
// draws the VORNICK body) or the other car that copies 1 and 2 draw for six
// models (vehicle/model_dimensions.cpp, otherBodyDimensions).
enum class ProfileBody : std::uint8_t { Main, Other };

struct SideProfile {
    int model;
    ProfileBody body;
    const char* car;       // the car, for the reader
    const char* outline;
    const char* glass;
    const char* arch;      // "front-style rear-style"
    int arch_mm;
    const char* features;
    const char* cue;
};

// The rows of each file, in model order.
std::span<const SideProfile> profilesFrom000();
std::span<const SideProfile> profilesFrom048();
std::span<const SideProfile> profilesFrom096();
std::span<const SideProfile> profilesFrom144();

// The row drawing this model in this copy, or none (the drawing then comes
// from the model's shape row). Variant copies with their own changes keep
// their shape rows.
const SideProfile* sideProfile(int model, int contentSource);

} // namespace korvane::art
