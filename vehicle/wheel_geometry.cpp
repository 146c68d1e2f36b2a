#include "vehicle/wheel_geometry.h"

#include "vehicle/model_dimensions.h"

#include <algorithm>

namespace korvane {

namespace {

// Height of each model's wheelie-bar contact point: it follows the body's
// ride height by category (lower for the sports cars, higher for trucks).
constexpr std::array<std::int8_t, kModelCount> kBarHeights{
    65, 66, 66, 66, 66, 66, 66, 66, 65, 65, 66, 66, 66, 65, 66, 64, 64, 66, 64, 64,  // 0..19
    64, 64, 64, 66, 65, 63, 66, 64, 66, 65, 61, 64, 65, 64, 67, 65, 65, 66, 64, 67,  // 20..39
    66, 66, 65, 64, 64, 66, 64, 66, 66, 66, 64, 66, 63, 64, 66, 64, 66, 67, 64, 64,  // 40..59
    64, 66, 64, 66, 64, 64, 63, 65, 64, 65, 66, 64, 67, 61, 64, 64, 63, 64, 65, 64,  // 60..79
    63, 65, 64, 65, 64, 67, 65, 64, 66, 64, 63, 65, 65, 65, 66, 67, 64, 65, 64, 63,  // 80..99
    65, 66, 64, 65, 64, 61, 67, 65, 64, 64, 63, 66, 64, 66, 66, 64, 65, 65, 65, 61,  // 100..119
    64, 67, 64, 66, 66, 65, 66, 65, 65, 64, 64, 63, 64, 65, 63, 64, 64, 64, 67, 66,  // 120..139
    64, 67, 63, 64, 64, 66, 63, 67, 65, 66, 64, 66, 64, 66, 65, 64, 64, 66, 65, 64,  // 140..159
    64, 64, 64, 61, 66, 66, 65, 67, 66, 65, 65, 65, 66, 66, 66, 66, 66, 65, 63, 63,  // 160..179
    65, 67, 65, 66, 66, 66, 67, 67, 67, 63, 65,  // 180..190
};

// The ORIGINAL copies of these models carry another body with its own bar.
struct BarHeightOverride {
    int model;
    std::int8_t bar_y;
};
constexpr std::array<BarHeightOverride, 3> kOriginalBarHeights{{
    {63, 65},   // 1974 Volkswagen Golf
    {85, 67},   // 1999 Lamborghini Diablo VT
    {187, 67},  // 1988 Lamborghini Countach 5000 QV
}};

// Width in pixels of each tyre style's art on the texture pages (the wheel
// canvas draws a radius-25 wheel, so 50 is the stock size). Style i is the
// art of tyre part 10000 + i; drag and off-road tyres stand taller.
constexpr std::array<int, kTyreStyleCount> kTyreSpriteWidths{
    50,  // 0 stock tyre
    52,  // 1 Toyo Proxes R888R, track semi-slick
    51,  // 2 Michelin Pilot Sport 4S
    52,  // 3 Pirelli P Zero Trofeo R
    51,  // 4 Bridgestone Potenza RE-71RS
    51,  // 5 Yokohama Advan A052
    54,  // 6 Nitto NT555R, street drag radial
    55,  // 7 Mickey Thompson ET Street R
    52,  // 8 Hoosier A7
    54,  // 9 Burn Slicks, green
    54,  // 10 Burn Slicks, turquoise
    54,  // 11 Burn Slicks, violet
    54,  // 12 Burn Slicks, pink
    54,  // 13 Burn Slicks, red
    54,  // 14 Burn Slicks, orange
    54,  // 15 Burn Slicks, yellow
    54,  // 16 Burn Slicks, blue
    58,  // 17 Hoosier Drag Slick
    50,  // 18 Achilles ATR Sport 2
    52,  // 19 Goodyear Eagle F1 Supercar 3R
    50,  // 20 Continental ExtremeContact Sport
    51,  // 21 Falken Azenis RT660
    51,  // 22 Kumho Ecsta V730
    51,  // 23 Federal 595 RS-RR
    51,  // 24 Nankang CR-S
    49,  // 25 Linglong Green-Max, eco
    51,  // 26 BFGoodrich g-Force Rival S
    56,  // 27 Mickey Thompson Pro Drag Radial
    60,  // 28 M&H Racemaster Slick
    51,  // 29 Hankook Ventus R-S4
    49,  // 30 Valino Pergea 08RS, stretched drift
    53,  // 31 Cooper Cobra Radial G/T, raised letters
    53,  // 32 BFGoodrich Radial T/A, raised letters
    48,  // 33 Pirelli Cinturato CN36, classic
    49,  // 34 Michelin XWX, classic
    48,  // 35 Vredestein Sprint Classic
    58,  // 36 BFGoodrich All-Terrain T/A KO2
    57,  // 37 Yokohama Geolandar A/T G015
    52,  // 38 Michelin Pilot Sport Cup 2 R
    59,  // 39 Goodyear Eagle Dragway
};

// Wheels of one copy, from the real dimensions of its bodies. The rear
// wheel sits on the reference point (62, 58) and the radius is 12.5 for
// every wheeled body; the front wheel follows the wheelbase. The fifth value
// is the art's rear overhang behind its 4-pixel bumper face, clamped to 6..32.
std::array<WheelGeometry, kModelCount> wheelsOf(int contentSource) {
    std::array<WheelGeometry, kModelCount> table{};
    for (int m = 0; m < kModelCount; ++m) {
        const BodyExtent e = bodyExtent(contentSource, m);
        const bool wheels = modelDimensions(contentSource, m).wheelbase > 0;
        const float overhang = std::clamp(float(58 - e.rear_bumper_x), 6.0f, 32.0f);
        table[std::size_t(m)] = {62.0f, e.front_wheel_x, 58.0f, wheels ? 12.5f : 0.0f, overhang};
    }
    return table;
}

// Wheelie-bar contact points: 24 pixels behind the rear bumper (clamped to
// 3..31) at the model's bar height. Axles and radius repeat the wheel table.
// The ORIGINAL table follows its own bodies only where its wheels differ.
std::array<WheelieBarGeometry, kModelCount> barsOf(int contentSource) {
    std::array<WheelieBarGeometry, kModelCount> table{};
    const auto& vornick = wheelGeometryTable(0);
    const auto& own = wheelGeometryTable(contentSource);
    for (int m = 0; m < kModelCount; ++m) {
        const std::size_t i = std::size_t(m);
        const bool ownBody = own[i].front_wheel_x != vornick[i].front_wheel_x;
        const int source = ownBody ? contentSource : 0;
        const WheelGeometry& w = ownBody ? own[i] : vornick[i];
        std::int8_t y = kBarHeights[i];
        if (ownBody)
            for (const BarHeightOverride& o : kOriginalBarHeights)
                if (o.model == m) y = o.bar_y;
        const int x = std::clamp(bodyExtent(source, m).rear_bumper_x - 24, 3, 31);
        table[i] = {x, y, 1, w.rear_wheel_x, w.front_wheel_x, w.wheel_centre_y, w.wheel_radius};
    }
    return table;
}

} // namespace

const std::array<WheelGeometry, kModelCount>& wheelGeometryTable(int contentSource) {
    static const std::array<WheelGeometry, kModelCount> vornick = wheelsOf(0);
    static const std::array<WheelGeometry, kModelCount> original = wheelsOf(1);
    static const std::array<WheelGeometry, kModelCount> keldoravine = wheelsOf(2);
    switch (contentSource) {
    case 1: return original;
    case 2: return keldoravine;
    default: return vornick;
    }
}

const WheelGeometry& wheelGeometry(int contentSource, int model) {
    return wheelGeometryTable(contentSource)[static_cast<std::size_t>(std::clamp(model, 0, kModelCount - 1))];
}

const std::array<WheelieBarGeometry, kModelCount>& wheelieBarTable(int contentSource) {
    static const std::array<WheelieBarGeometry, kModelCount> original = barsOf(1);
    static const std::array<WheelieBarGeometry, kModelCount> other = barsOf(0);
    return contentSource == 1 ? original : other;
}

const WheelieBarGeometry& wheelieBarGeometry(int contentSource, int model) {
    // Negative model numbers fall back to row 0 like those above 190.
    if (model < 0 || model >= kModelCount) model = 0;
    return wheelieBarTable(contentSource)[static_cast<std::size_t>(model)];
}

int tyreSpriteWidth(int tyreStyle) {
    return kTyreSpriteWidths[static_cast<std::size_t>(std::clamp(tyreStyle, 0, kTyreStyleCount - 1))];
}

const std::array<int, kTyreStyleCount>& tyreSpriteWidths() { return kTyreSpriteWidths; }

} // namespace korvane
