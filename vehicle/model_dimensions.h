#pragma once
// The real size of every body model (wheelbase, length, height, overhangs)
// and how those figures become the places on the 220 x 70 body canvas: the
// front wheel, the bumpers and the roof line. The wheel table, the wheelie
// bars and the body art all read their proportions from here.
#include "vehicle/vehicle_catalogue.h"

#include <array>
#include <string_view>

namespace korvane {

// Unit the figures of a row were published in.
enum class DimensionUnit { Millimetre, Inch };

// One body. Wheelbase, length and height are the published figures of the
// body named in the note; the front overhang (front bumper to front axle)
// is read off side-view drawings. Height is to the roof, or to the top of
// the windscreen of an open car.
struct ModelDimensions {
    DimensionUnit unit;
    double wheelbase;       // 0 for the body drawn without wheels
    double length;
    double height;
    double front_overhang;
    std::string_view note;  // body and generation the figures describe

    double toMm(double v) const { return unit == DimensionUnit::Inch ? v * 25.4 : v; }
    double wheelbaseMm() const { return toMm(wheelbase); }
    double lengthMm() const { return toMm(length); }
    double heightMm() const { return toMm(height); }
    double frontOverhangMm() const { return toMm(front_overhang); }
    double rearOverhangMm() const { return toMm(length - wheelbase - front_overhang); }
};

// A body whose ORIGINAL and KELDORAVINE copies are another car than the
// VORNICK one.
struct OtherBodyDimensions {
    int model;
    ModelDimensions dims;
};

// The 191 bodies of the VORNICK copy, by model number.
const std::array<ModelDimensions, kModelCount>& vornickDimensions();
// The six models drawn as another car in the ORIGINAL and KELDORAVINE copies.
const std::array<OtherBodyDimensions, 6>& otherBodyDimensions();
// The figures a content source draws for a model (clamped to 0..190):
// copies 1 and 2 read the other body where one exists.
const ModelDimensions& modelDimensions(int contentSource, int model);

// Where a body sits on the body canvas (pixels; rear wheel at x 62, wheel
// centres on row 58, ground at row 70.5).
struct BodyExtent {
    float front_wheel_x;  // 125..173.5, rising with the wheelbase; 62 without wheels
    int rear_bumper_x;    // first column of the body
    int front_bumper_x;   // one past its last column
    float roof_y;         // top of the roof (or windscreen) as a canvas row
};

BodyExtent bodyExtent(int contentSource, int model);

// The scales along the car, kept monotonic so a longer or longer-wheelbase
// car is never drawn shorter. One metre is about 39 pixels; the longest
// wheelbases and lengths are compressed to fit the canvas, the shortest
// wheelbases stretched to the bottom of the 125..173.5 range.
float frontWheelXForWheelbase(double wheelbaseMm);
float lengthPixelsFor(double lengthMm);

// Radius in millimetres of a tyre written as on its sidewall ("205/55R16",
// or bias-ply "6.70-15"); 0 when the text is not a tyre size.
double tyreRadiusMm(std::string_view size);
// The factory tyre of the body a content source draws for a model.
std::string_view modelTyreSize(int contentSource, int model);

// One scale both ways. The body is drawn at the pixels per metre its length
// gets on the canvas, up as along; heights are measured from the road and
// placed about the wheel centre (row 58), which stands the real tyre's
// radius above the road. Only a body whose roof would not fit the 57 rows
// above the wheel centre is pressed down, and only above the wheel centre
// and by what it needs.
inline constexpr double kRowsAboveAxle = 57.0;
struct BodyScale {
    float px_per_m;  // along and up
    float squeeze;   // 1, or less for a body too tall for the canvas
    float axle_mm;   // wheel centre above the road: the real tyre radius
};
BodyScale bodyScale(int contentSource, int model);
// Canvas row of a point zMm above the road.
float rowAtHeight(const BodyScale& s, double zMm);

} // namespace korvane
