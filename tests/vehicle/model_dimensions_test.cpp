#include "vehicle/model_dimensions.h"

#include "vehicle/model_names.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvane {
namespace {

constexpr int kWheelless = 182;

struct Body {
    int source;
    int model;
};

// Every body drawn: the VORNICK copy and the six other cars.
std::vector<Body> everyBody() {
    std::vector<Body> out;
    for (int m = 0; m < kModelCount; ++m) out.push_back({0, m});
    for (const OtherBodyDimensions& o : otherBodyDimensions()) out.push_back({1, o.model});
    return out;
}

TEST(ModelDimensions, FiguresAreThoseOfARealBody) {
    for (const Body& b : everyBody()) {
        const ModelDimensions& d = modelDimensions(b.source, b.model);
        SCOPED_TRACE(modelName(b.model, b.source));
        EXPECT_FALSE(d.note.empty());
        EXPECT_GE(d.lengthMm(), 2500.0);
        EXPECT_LE(d.lengthMm(), 6000.0);
        EXPECT_GE(d.heightMm(), 1000.0);
        EXPECT_LE(d.heightMm(), 2100.0);
        if (b.model == kWheelless) {
            EXPECT_EQ(d.wheelbase, 0.0);
            continue;
        }
        EXPECT_GE(d.wheelbaseMm(), 1800.0);
        EXPECT_LE(d.wheelbaseMm(), 3800.0);
        // Both overhangs are real and neither is longer than the wheelbase.
        EXPECT_GT(d.frontOverhangMm(), 300.0);
        EXPECT_GT(d.rearOverhangMm(), 300.0);
        EXPECT_LT(d.frontOverhangMm() + d.rearOverhangMm(), d.wheelbaseMm());
    }
}

TEST(ModelDimensions, ModelZeroIsTheReferenceCivic) {
    const ModelDimensions& d = modelDimensions(0, 0);
    EXPECT_DOUBLE_EQ(d.wheelbaseMm(), 2570.0);
    EXPECT_DOUBLE_EQ(d.lengthMm(), 4070.0);
    EXPECT_DOUBLE_EQ(d.heightMm(), 1350.0);
    const BodyExtent e = bodyExtent(0, 0);
    EXPECT_FLOAT_EQ(e.front_wheel_x, 161.0f);
    EXPECT_EQ(e.rear_bumper_x, 32);
    EXPECT_EQ(e.front_bumper_x, 192);
    // 160 px for 4070 mm, up as along; its 185/60R14 puts the axle 288.8 mm
    // above the road, so the 1350 mm roof is 41.7 rows over the wheel centre.
    EXPECT_EQ(modelTyreSize(0, 0), "185/60R14");
    EXPECT_NEAR(bodyScale(0, 0).px_per_m, 160.0 / 4.07, 1e-4);
    EXPECT_NEAR(e.roof_y, 58.0 - (1350.0 - 288.8) * 160.0 / 4070.0, 1e-3);
    // Inches are converted.
    EXPECT_NEAR(modelDimensions(0, 120).lengthMm(), 5384.8, 1e-9);
}

TEST(ModelDimensions, OnlyTheSixOtherCarsChangeTheirFigures) {
    int differing = 0;
    for (int m = 0; m < kModelCount; ++m) {
        const bool other = &modelDimensions(1, m) != &modelDimensions(0, m);
        EXPECT_EQ(other, &modelDimensions(2, m) != &modelDimensions(0, m)) << m;
        differing += other;
    }
    EXPECT_EQ(differing, 6);
    // The unidentified hypercars share the wheelbase of the car their other
    // copies draw, so only three wheel rows differ between the copies.
    for (int m : {75, 121, 186})
        EXPECT_FLOAT_EQ(bodyExtent(1, m).front_wheel_x, bodyExtent(0, m).front_wheel_x) << m;
    EXPECT_EQ(&modelDimensions(7, 63), &modelDimensions(0, 63));
    EXPECT_EQ(&modelDimensions(0, 500), &modelDimensions(0, 190));
}

// Sorted by a figure, the canvas places never reverse: a longer wheelbase
// never has its front wheel further back, a longer car is never drawn
// shorter, a taller one never lower.
TEST(ModelDimensions, CanvasPlacesFollowTheFiguresMonotonically) {
    std::vector<Body> bodies;
    for (const Body& b : everyBody())
        if (b.model != kWheelless) bodies.push_back(b);
    auto sortedBy = [&](auto figure) {
        std::vector<Body> v = bodies;
        std::stable_sort(v.begin(), v.end(), [&](const Body& a, const Body& b) {
            return figure(modelDimensions(a.source, a.model)) < figure(modelDimensions(b.source, b.model));
        });
        return v;
    };
    const auto byWheelbase = sortedBy([](const ModelDimensions& d) { return d.wheelbaseMm(); });
    for (std::size_t i = 1; i < byWheelbase.size(); ++i)
        EXPECT_LE(bodyExtent(byWheelbase[i - 1].source, byWheelbase[i - 1].model).front_wheel_x,
                  bodyExtent(byWheelbase[i].source, byWheelbase[i].model).front_wheel_x);
    EXPECT_FLOAT_EQ(bodyExtent(byWheelbase.front().source, byWheelbase.front().model).front_wheel_x, 125.0f);
    EXPECT_FLOAT_EQ(bodyExtent(byWheelbase.back().source, byWheelbase.back().model).front_wheel_x, 173.5f);

    const auto byLength = sortedBy([](const ModelDimensions& d) { return d.lengthMm(); });
    for (std::size_t i = 1; i < byLength.size(); ++i)
        EXPECT_LE(lengthPixelsFor(modelDimensions(byLength[i - 1].source, byLength[i - 1].model).lengthMm()),
                  lengthPixelsFor(modelDimensions(byLength[i].source, byLength[i].model).lengthMm()));
}

// Every tyre size reads as a real tyre, and the cars stand on their own.
TEST(ModelDimensions, FactoryTyres) {
    EXPECT_NEAR(tyreRadiusMm("205/55R16"), 16 * 12.7 + 112.75, 1e-9);
    EXPECT_NEAR(tyreRadiusMm("6.70-15"), 15 * 12.7 + 6.7 * 25.4 * 0.92, 1e-9);
    EXPECT_NEAR(tyreRadiusMm("190/55R13.4"), 13.4 * 12.7 + 104.5, 1e-9);
    for (const char* bad : {"", "-", "205/55", "R16", "55/205R16", "205/55R16x", "20.5-15"})
        EXPECT_EQ(tyreRadiusMm(bad), 0.0) << bad;
    for (const Body& b : everyBody()) {
        if (b.model == kWheelless) continue;
        const double r = tyreRadiusMm(modelTyreSize(b.source, b.model));
        SCOPED_TRACE(modelName(b.model, b.source));
        EXPECT_GE(r, 230.0);  // the R-2's 4.80-10
        EXPECT_LE(r, 460.0);
    }
    // A Raptor rides on much taller tyres than a Mini.
    EXPECT_GT(tyreRadiusMm(modelTyreSize(0, 119)), tyreRadiusMm(modelTyreSize(0, 179)) + 120);
}

// One scale along and up: the drawn length over the drawn height (road to
// roof) is the real car's, except for the few bodies too tall for the
// canvas, which are pressed down only as far as they must be.
TEST(ModelDimensions, OneScaleAlongAndUp) {
    int squeezed = 0;
    for (const Body& b : everyBody()) {
        if (b.model == kWheelless) continue;
        const ModelDimensions& d = modelDimensions(b.source, b.model);
        const BodyExtent e = bodyExtent(b.source, b.model);
        const BodyScale s = bodyScale(b.source, b.model);
        SCOPED_TRACE(modelName(b.model, b.source));
        // The wheel centre stands the tyre's radius above the road.
        EXPECT_NEAR(rowAtHeight(s, s.axle_mm), 58.0f, 1e-4f);
        const double drawn = (e.front_bumper_x - e.rear_bumper_x) / (rowAtHeight(s, 0.0) - e.roof_y);
        const double real = d.lengthMm() / d.heightMm();
        if (s.squeeze < 1.0f) {
            ++squeezed;
            EXPECT_NEAR(e.roof_y, 58.0f - kRowsAboveAxle, 1e-3f);
            EXPECT_LT(drawn / real, 1.10);
        } else {
            EXPECT_NEAR(drawn / real, 1.0, 0.02);
        }
    }
    EXPECT_LE(squeezed, 4);
    // Real heights: F40 : Civic : F-150 : VW bus is 1 : 1.20 : 1.60 : 1.73;
    // drawn from the road, the bus is the one pressed down.
    auto height = [](int model) {
        const BodyScale s = bodyScale(0, model);
        return (rowAtHeight(s, 0.0) - bodyExtent(0, model).roof_y) / s.px_per_m;
    };
    EXPECT_NEAR(height(0) / height(181), 1350.0 / 1124.0, 0.03);
    EXPECT_NEAR(height(73) / height(181), 70.8 * 25.4 / 1124.0, 0.05);
    EXPECT_GT(height(131) / height(181), 1.55);
}

TEST(ModelDimensions, BodiesStayOnTheCanvasAroundTheirWheels) {
    for (int source : {0, 1, 2})
        for (int m = 0; m < kModelCount; ++m) {
            const BodyExtent e = bodyExtent(source, m);
            SCOPED_TRACE(m);
            EXPECT_GE(e.rear_bumper_x, 4);
            EXPECT_LE(e.front_bumper_x, 212);  // front accessories stay on the car canvas
            EXPECT_GE(e.roof_y, 0.0f);
            EXPECT_LT(e.roof_y, 32.0f);  // the lowest supercars stand about 30 rows under the top
            if (m == kWheelless) continue;
            EXPECT_LT(e.rear_bumper_x, 62 - 12.5);
            EXPECT_GT(e.front_bumper_x, e.front_wheel_x + 12.5f);
            EXPECT_FLOAT_EQ(wheelGeometry(source, m).front_wheel_x, e.front_wheel_x);
        }
}

// The cars a player compares first read at clearly different sizes.
TEST(ModelDimensions, SmallAndLargeCarsAreDrawnSmallAndLarge) {
    auto length = [](int model) {
        const BodyExtent e = bodyExtent(0, model);
        return e.front_bumper_x - e.rear_bumper_x;
    };
    const int smart = length(93), mini = length(179), golf = length(9), crownVic = length(120), f150 = length(73);
    EXPECT_LT(smart + 10, mini);
    EXPECT_LT(mini + 30, golf);
    EXPECT_LT(golf + 20, crownVic);
    EXPECT_LT(golf + 15, f150);
    EXPECT_FLOAT_EQ(bodyExtent(0, 93).front_wheel_x, 125.0f);  // the shortest wheelbase
    // Off-roaders and vans stand taller than the Civic, supercars lower.
    EXPECT_LT(bodyExtent(0, 90).roof_y + 3, bodyExtent(0, 0).roof_y);
    EXPECT_LT(bodyExtent(0, 131).roof_y + 3, bodyExtent(0, 0).roof_y);
    EXPECT_GT(bodyExtent(0, 181).roof_y, bodyExtent(0, 0).roof_y + 8);
}

} // namespace
} // namespace korvane
