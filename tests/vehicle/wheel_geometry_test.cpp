/*
 * Tests the per-model wheel tables for the three content-source copies, the wheelie-bar rows that
 * must agree with them, and the table of tyre sprite widths. Each test checks fixed values for
 * model 0, then walks every model to check the ranges and shared values that hold for all rows. It
 * also counts the rows where the copies differ and checks how out-of-range sources, models and
 * styles are mapped onto existing rows.
 */
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane {
namespace {

// The one model with no wheels: its radius is 0 and its front wheel sits at the rear wheel's x.
constexpr int kWheelless = 182;

TEST(WheelGeometry, ModelZero) {
    const WheelGeometry& w = wheelGeometry(0, 0);
    EXPECT_FLOAT_EQ(w.rear_wheel_x, 62.0f);
    EXPECT_FLOAT_EQ(w.front_wheel_x, 161.0f);
    EXPECT_FLOAT_EQ(w.wheel_centre_y, 58.0f);
    EXPECT_FLOAT_EQ(w.wheel_radius, 12.5f);
}

TEST(WheelGeometry, EveryCopyKeepsTheSharedFrame) {
    // These start outside the expected range, so the first real front wheel x replaces both.
    float lowest = 1000.0f, highest = 0.0f;
    for (int source : {0, 1, 2}) {
        for (int model = 0; model < kModelCount; ++model) {
            const WheelGeometry& w = wheelGeometry(source, model);
            SCOPED_TRACE(model);
            EXPECT_FLOAT_EQ(w.rear_wheel_x, 62.0f);
            EXPECT_FLOAT_EQ(w.wheel_centre_y, 58.0f);
            EXPECT_GE(w.rear_overhang, 6.0f);
            EXPECT_LE(w.rear_overhang, 32.0f);
            if (model == kWheelless) {
                EXPECT_FLOAT_EQ(w.wheel_radius, 0.0f);
                EXPECT_FLOAT_EQ(w.front_wheel_x, 62.0f);
                continue;
            }
            EXPECT_FLOAT_EQ(w.wheel_radius, 12.5f);
            lowest = std::min(lowest, w.front_wheel_x);
            highest = std::max(highest, w.front_wheel_x);
        }
    }
    // The front axle across all wheeled models of all three copies spans 125 to 173.5.
    EXPECT_FLOAT_EQ(lowest, 125.0f);
    EXPECT_FLOAT_EQ(highest, 173.5f);
}

TEST(WheelGeometry, CopiesDifferOnlyWhereTheBodyIsAnotherCar) {
    int originalDiffers = 0, keldoravineDiffers = 0;
    for (int model = 0; model < kModelCount; ++model) {
        originalDiffers += wheelGeometry(1, model).front_wheel_x != wheelGeometry(0, model).front_wheel_x;
        keldoravineDiffers += wheelGeometry(2, model).front_wheel_x != wheelGeometry(0, model).front_wheel_x;
    }
    // Exactly three models move the front wheel in each non-VORNICK copy.
    EXPECT_EQ(originalDiffers, 3);
    EXPECT_EQ(keldoravineDiffers, 3);
    // Unknown content sources read the VORNICK copy; models are clamped.
    EXPECT_EQ(&wheelGeometryTable(7), &wheelGeometryTable(0));
    // Models above the last row clamp to it, so 400 reads row 190; below zero reads row 0.
    EXPECT_EQ(&wheelGeometry(0, 400), &wheelGeometry(0, 190));
    EXPECT_EQ(&wheelGeometry(0, -4), &wheelGeometry(0, 0));
}

TEST(WheelieBarGeometry, ModelZero) {
    const WheelieBarGeometry& b = wheelieBarGeometry(0, 0);
    EXPECT_EQ(b.bar_x, 8);
    EXPECT_EQ(b.bar_y, 65);
    EXPECT_EQ(b.available, 1);
    EXPECT_DOUBLE_EQ(b.rear_axle_x, 62.0);
    EXPECT_DOUBLE_EQ(b.front_axle_x, 161.0);
    EXPECT_DOUBLE_EQ(b.ground_line_y, 58.0);
    EXPECT_DOUBLE_EQ(b.wheel_radius, 12.5);
}

// Only copies 0 and 1 are walked, because copy 2 shares copy 0's wheelie-bar table (checked at the
// end).
TEST(WheelieBarGeometry, RowsFollowTheWheelsOfTheirCopy) {
    int differing = 0;
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(model);
        for (int source : {0, 1}) {
            const WheelieBarGeometry& b = wheelieBarGeometry(source, model);
            const WheelGeometry& w = wheelGeometry(source, model);
            EXPECT_GE(b.bar_x, 3);
            EXPECT_LE(b.bar_x, 31);
            EXPECT_GE(b.bar_y, 60);
            EXPECT_LE(b.bar_y, 67);
            EXPECT_EQ(b.available, 1);
            EXPECT_DOUBLE_EQ(b.rear_axle_x, 62.0);
            EXPECT_DOUBLE_EQ(b.front_axle_x, w.front_wheel_x);
            EXPECT_DOUBLE_EQ(b.ground_line_y, 58.0);
            EXPECT_DOUBLE_EQ(b.wheel_radius, w.wheel_radius);
        }
        const WheelieBarGeometry& o = wheelieBarGeometry(1, model);
        const WheelieBarGeometry& v = wheelieBarGeometry(0, model);
        // A model counts once, whichever of the bar position or axle differs.
        differing += o.bar_x != v.bar_x || o.bar_y != v.bar_y || o.front_axle_x != v.front_axle_x;
    }
    EXPECT_EQ(differing, 3);
    EXPECT_EQ(&wheelieBarTable(2), &wheelieBarTable(0));
}

TEST(WheelieBarGeometry, ModelsOutsideTheTableUseRowZero) {
    // Unlike wheelGeometry, which clamps to the last row, a model past the end falls back to row 0
    // here.
    EXPECT_EQ(&wheelieBarGeometry(0, 191), &wheelieBarGeometry(0, 0));
    EXPECT_EQ(&wheelieBarGeometry(1, -1), &wheelieBarGeometry(1, 0));
}

TEST(TyreSpriteWidths, FortyStylesAroundTheStockSize) {
    EXPECT_EQ(tyreSpriteWidths().size(), 40u);
    EXPECT_EQ(tyreSpriteWidth(0), 50);
    for (int style = 0; style < kTyreStyleCount; ++style) {
        EXPECT_GE(tyreSpriteWidth(style), 40);
        EXPECT_LE(tyreSpriteWidth(style), 62);  // the wheel canvas
    }
    // The eight coloured burn slicks share one size.
    for (int style = 9; style <= 16; ++style) EXPECT_EQ(tyreSpriteWidth(style), tyreSpriteWidth(9));
    // Styles outside 0..39 clamp to the nearest end.
    EXPECT_EQ(tyreSpriteWidth(-1), tyreSpriteWidth(0));
    EXPECT_EQ(tyreSpriteWidth(40), tyreSpriteWidth(39));
}

} // namespace
} // namespace korvane
