#pragma once
// The CPU side of drawing a car: a build becomes one 225 × 138 RGBA image
// (body, kit, paint, livery, glass, interior, lights, wing, roof item and
// front accessory), plus the geometry the GPU side needs every frame: the
// exhaust outlets and the body posture with the wheel placement.
#include "platform/os_image.h"
#include "render/sprite_tables.h"
#include "storage/vehicle_build.h"

#include <array>
#include <map>
#include <string>

namespace korvane {

struct DriveState;
struct DrivetrainSpec;
struct WheelGeometry;

inline constexpr int kCarCanvasW = 225;
inline constexpr int kCarCanvasH = 138;
inline constexpr int kBodyCanvasW = 220;
inline constexpr int kBodyCanvasH = 70;
// Where the body canvas sits in the car canvas.
inline constexpr int kBodyInCarX = 3;
inline constexpr int kBodyInCarY = 66;
// The reference point (rear wheel centre) on the body canvas.
inline constexpr int kReferenceX = 62;
inline constexpr int kReferenceY = 58;

// Cache key: car, content_source, roll_cage, headlights, cosmetic_0..15 joined with ':'.
std::string buildText(const VehicleBuild& build);

// Content source whose sprite copy draws an item or part: its own when 0 or
// more, otherwise the build's.
int artSourceOf(int artSource, const VehicleBuild& build);
// Art source of the item in a slot (the build's source when the slot is empty).
int slotArtSource(const VehicleBuild& build, int slot);
// Art source of the part equipped in a part slot (the build's source for a stock part).
int partArtSource(const VehicleBuild& build, PartSlot slot);

// The piece slot's kind when non-zero, else the full kit's (slot 4).
int frontKitKind(const VehicleBuild& build);
int rearKitKind(const VehicleBuild& build);
int sideKitKind(const VehicleBuild& build);

Image composeCar(const std::map<int, Image>& pageImages, const VehicleBuild& build);
// Paint key match, livery shading and glass tint on a 220 × 70 image in place.
void paintBody(const std::map<int, Image>& pageImages, Image& image, const VehicleBuild& build, bool withLivery,
               bool withGlassTint);
// Tints the light sprite (bulb colour, tint kind) and blends it over image at (0, 0).
void drawLightLayer(const std::map<int, Image>& pageImages, Image& image, const VehicleBuild& build,
                    const SpriteRecord& sprite, int tintKind, bool headlight);

// Erases the stock bumper (piece 0 front, 1 rear) where the mask's alpha is above 128.
void eraseWithKitMask(const std::map<int, Image>& pageImages, Image& body, int contentSource, int model, int piece);
// Body of the model with the front kit of kind k fitted as the compositor fits it.
Image bodyWithFrontKit(const std::map<int, Image>& pageImages, int contentSource, int model, int kitKind);

// Straight-alpha "over" of src onto dst with src's top-left at (x, y), unscaled.
void blendOver(Image& dst, const Image& src, int x, int y);

struct ExhaustOutlet {
    double x = 0.0;  // body-canvas pixels, base included
    double y = 0.0;
    double dir_x = -1.0;  // unit direction the flames leave in
    double dir_y = 0.0;
};

struct ExhaustOutlets {
    double base_x = 0.0;  // top-left of the tip canvas, body-canvas pixels
    double base_y = 0.0;
    int style = 0;  // clamped to 0..50
    int count = 0;  // the style's outlet count
    bool over_body = false;
    std::array<ExhaustOutlet, 3> outlet{{{0, 0, -1, 0}, {0, 0, -1, 0}, {0, 0, -1, 0}}};
};

ExhaustOutlets exhaustOutlets(const VehicleBuild& build, int style, double heightOffset);
// Without a build: front kit 0 and the given content source.
ExhaustOutlets exhaustOutletsFor(int contentSource, int model, int frontKit, int style, double heightOffset);

// Body tilt and lift of a car drawn from a DriveState (all zero without one).
struct CarPosture {
    bool posed = false;
    double theta = 0.0;  // pitch, radians, nose up positive
    double z = 0.0;      // heave, metres
    double front_lift = 0.0;
    double rear_lift = 0.0;
    double ppm = 1.0;  // art pixels per metre
    double px = 0.0;   // pivot on the body canvas
    double py = 0.0;
};
CarPosture carPosture(const WheelGeometry& wheels, const DriveState* state, const DrivetrainSpec& spec);

struct WheelPlacement {
    double ax = 0.0;  // body point of the wheel (well backdrop), body-canvas pixels
    double ay = 0.0;
    double cx = 0.0;  // wheel centre
    double cy = 0.0;
};
WheelPlacement placeWheel(const CarPosture& posture, const WheelGeometry& wheels, double wheelX, bool front,
                          double heightOffset);

} // namespace korvane
