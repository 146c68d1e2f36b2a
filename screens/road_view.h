#pragma once
// Where free drive shows its world on the 1280 × 720 layout, and the drawing
// -only motion of the player's body.
//
// The world keeps the units the effects and the car drawing work in: 48 per
// metre along the road, cars at scale 1.25, the player's body canvas at x 360.
// A zoom and an offset take the world to the screen, so more road (and more
// traffic) shows without touching those units or the particle state.
#include "render/ui_tables.h"
#include "sim/drive.h"
#include "vehicle/wheel_geometry.h"

namespace korvane {

inline constexpr double kWorldUnitsPerMetre = 48.0;
inline constexpr double kPlayerWorldX = 360.0;
inline constexpr double kCarWorldScale = 1.25;

struct RoadView {
    double zoom;             // screen units per world unit
    double player_screen_x;  // where world x 360 lands
    double lane0_top_y;      // screen y of the top edge of lane 0
    double lane_height;      // screen units per lane
    bool tyres_on_lanes;     // cars placed by their wheels; else by the canvas top
};

// The road as it was first drawn: 1:1, body canvases at lane × 96 + 269.
inline constexpr RoadView kClassicRoadView{1.0, 360.0, 327.0, 96.0, false};
// Zoomed out so cars are drawn at one layout unit per art pixel and 26 m of
// road show ahead of the player; the three lanes fill the road between the
// verges and all of the bottom lane lies above the HUD panels (y 578).
// The lanes are those of the road tile, which is drawn at one texel per unit.
inline constexpr RoadView kRoadView{0.8, 260.0, double(kRoadTileTopY + kRoadTileLaneTop),
                                    double(kRoadTileLaneHeight), true};
static_assert(kRoadTilePeriod - 24 * kWorldUnitsPerMetre * kRoadView.zoom < 1e-9 &&
                  24 * kWorldUnitsPerMetre * kRoadView.zoom - kRoadTilePeriod < 1e-9,
              "the road tile is 24 m of road");

double screenX(const RoadView& view, double worldX);
double screenY(const RoadView& view, double worldY);
double worldX(const RoadView& view, double screenX);
double worldY(const RoadView& view, double screenY);
// Screen units the road has scrolled after distance metres.
double roadScroll(const RoadView& view, double distance);
// Screen y of the centre line of a lane position (0 = top lane).
double laneCentreY(const RoadView& view, double lanePosition);
// World y of a body canvas's top so the tyres of a car with these wheels
// touch the centre line of its lane, on a whole screen pixel.
double carWorldY(const RoadView& view, double lanePosition, const WheelGeometry& wheels);
// World x of a traffic car drawn on a whole screen pixel.
double trafficWorldX(const RoadView& view, double carX, double playerDistance);
// Whether a car whose body canvas starts at world x shows on the screen.
bool carOnScreen(const RoadView& view, double worldX);

// Drawing-only posture of the player's body: a pitch and squat that follow
// the longitudinal acceleration through a spring, and a one-pixel bob with
// the road. The simulation's own pitch and heave come on top of it.
struct BodyMotion {
    double last_speed_mps = 0.0;
    bool has_speed = false;
    double accel_mps2 = 0.0;  // smoothed
    double pitch_rad = 0.0;   // nose up positive
    double pitch_rate = 0.0;
    double squat_px = 0.0;  // body lowered, art pixels
};

inline constexpr double kMaxBodyMotionPitch = 0.035;  // about 2 degrees
inline constexpr double kMaxBodySquatPx = 1.6;

// One frame; nothing moves when dt is not above 0.
void updateBodyMotion(BodyMotion& motion, const DriveState& state, double dt);
// The road bob in art pixels (0 or 1): its rate grows with speed, none at rest.
double roadBob(double distance, double speed);

// Surface speed of each wheel's tread in m/s, from the drive state alone:
// locked wheels stand, spinning driven wheels run ahead of the road.
struct WheelSpeeds {
    double rear = 0.0;
    double front = 0.0;
};
WheelSpeeds wheelSpeeds(const DriveState& state, const DrivetrainSpec& spec);
// Degrees a wheel of this radius turns in one 60 Hz frame, capped at the
// spoke symmetry a blur needs to hide.
double wheelBlurSweep(double surfaceSpeed, double radius);

// What App::drawCar adds to a free-drive car: body pitch and lowering in
// art pixels (a squat minus the bob) on top of the simulation's posture, and
// the degrees each wheel's blur spans.
struct CarMotionLook {
    double extra_pitch_rad = 0.0;
    double lower_px = 0.0;
    double rear_blur_deg = 0.0;
    double front_blur_deg = 0.0;
};

// Speed lines: 0 below about 100 km/h, rising to 1 by 220 km/h.
double speedCue(double speed);

} // namespace korvane
