// App::drawCar on a real renderer over the generated asset folder: the cached
// body lands where the composite says, wheels and shadow are drawn live, and
// the shared cache keeps sixteen textures.
#include "app/app.h"
#include "display_support.h"
#include "render/compositor.h"
#include "render/sprite_tables.h"
#include "sim/drive.h"
#include "temp_dir.h"
#include "vehicle/wheel_geometry.h"

#include <map>

using namespace korvane;
using namespace korvane::test;

namespace {

// White background, so any pixel that differs from it was painted by the car, its wheels or its
// shadow.
constexpr Color kClear{255, 255, 255, 255};
constexpr float kX = 100;
constexpr float kY = 120;
// At scale 2, each composite texel covers a 2 × 2 block of screen pixels.
constexpr float kScale = 2;

// A full App on a temporary data folder draws into an offscreen 640 × 400 target, not the window.
class DrawCar : public testing::Test {
protected:
    void SetUp() override
    {
        LaunchOptions o = testLaunchOptions(dir.str("data"));
        app = std::make_unique<App>(std::move(o));
        app->initialise();
        target = RenderTarget(640, 400);
    }
    void TearDown() override
    {
        // The target is emptied before the App whose renderer draws into it is destroyed.
        target = RenderTarget();
        app.reset();
    }

    // Clears the target, draws one car anchored at (kX, kY), and reads the pixels back before the
    // target is ended; a null build draws car 0 with rim 8.
    Image draw(const VehicleBuild* build, bool shadow, const DriveState* state = nullptr)
    {
        Renderer& r = *app->renderer();
        r.beginTarget(target);
        r.clear(kClear);
        app->drawCar(build ? build->car : 0, build ? build->rim : 8, kX, kY, kScale, 0.0, shadow, 0, 0.0, 0, -1.0,
                     build, state, false, true);
        r.flush();
        Image image = target.readPixels();
        r.endTarget();
        return image;
    }

    TempDir dir;
    std::unique_ptr<App> app;
    RenderTarget target;
};

TEST_F(DrawCar, BodyTextureLandsWhereTheCompositeSays)
{
    VehicleBuild b;
    b.car = 12;
    b.cosmetic[0] = 100085;
    b.headlights = true;
    std::map<int, Image> pages;
    for (int i = 0; i < kContentPageCount; ++i)
        pages.emplace(kContentPageFirst + i, *loadImagePng(kAssets + "/content-0" + std::to_string(i) + ".png"));
    const Image composite = composeCar(pages, b);

    const Image screen = draw(&b, false);
    int compared = 0;
    for (int cy = 0; cy < composite.height; ++cy) {
        for (int cx = 0; cx < composite.width; ++cx) {
            const Color c = composite.pixel(cx, cy);
            // Only fully opaque texels are compared, since partly transparent ones blend with the
            // white ground.
            if (c.a != 255) continue;
            // Centre of the 2 × 2 block of that texel.
            const int sx = int(kX - 3 * kScale + cx * kScale + 1);
            // The body's top-left sits 3 texels left of and 66 above the anchor, e.g. texel (10,
            // 70) is checked at screen (100 − 6 + 20 + 1, 120 − 132 + 140 + 1) = (115, 129).
            const int sy = int(kY - 66 * kScale + cy * kScale + 1);
            ASSERT_EQ(screen.pixel(sx, sy), c) << cx << ", " << cy;
            ++compared;
        }
    }
    // More than 1000 matched texels keeps the check from passing on a mostly transparent
    // composite.
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(app->renderCache().single_key, buildText(b));
    EXPECT_GT(app->renderCache().single_alpha_border.width, 100);
}

TEST_F(DrawCar, WheelsAndShadowAreDrawnLive)
{
    VehicleBuild b;
    b.car = 0;
    const WheelGeometry& g = wheelGeometry(0, 0);
    const Image withShadow = draw(&b, true);
    // Wheel centres hold tyre or rim pixels, never the background.
    for (float wx : {g.rear_wheel_x, g.front_wheel_x}) {
        const int sx = int(kX + wx * kScale);
        const int sy = int(kY + g.wheel_centre_y * kScale);
        EXPECT_NE(withShadow.pixel(sx, sy), kClear) << wx;
    }
    // Below the wheels, in the middle: the shadow darkens the ground.
    const int shadowX = int(kX + 110 * kScale);
    // The sample point is 110 texels right of the anchor and 4 texels below the bottom of the
    // tyres.
    const int shadowY = int(kY + (g.wheel_centre_y + g.wheel_radius) * kScale + 4 * kScale);
    const Color shaded = withShadow.pixel(shadowX, shadowY);
    // Shaded means darker than white but not near black.
    EXPECT_LT(shaded.r, 200);
    EXPECT_GT(shaded.r, 120);
    EXPECT_EQ(draw(&b, false).pixel(shadowX, shadowY), kClear);
}

TEST_F(DrawCar, TrafficCarAndPitchedCarDraw)
{
    const Image bare = draw(nullptr, false);
    int painted = 0;
    for (int y = 0; y < bare.height; ++y)
        for (int x = 0; x < bare.width; ++x) painted += bare.pixel(x, y) != kClear;
    // With no build, the car must still cover more than 2000 pixels.
    EXPECT_GT(painted, 2000);

    VehicleBuild b;
    DriveState state;
    const Image level = draw(&b, false, &state);
    // A non-zero pitch and front lift must change the image compared with the level car.
    state.pitch_rad = 0.15;  // nose up
    state.front_lift_m = 0.1;
    const Image pitched = draw(&b, false, &state);
    EXPECT_NE(level.pixels, pitched.pixels);
}

TEST_F(DrawCar, SharedCacheKeepsSixteenAndDropsTheSmallestKey)
{
    Renderer& r = *app->renderer();
    r.beginTarget(target);
    VehicleBuild b;
    // Cars 2 to 17 give sixteen different builds, enough to fill the shared cache.
    for (int car = 2; car <= 17; ++car) {
        b.car = car;
        app->drawCar(car, 8, 10, 10, 0.64f, 0.0, true, 0, 0.0, 0, -1.0, &b, nullptr, true, true);
    }
    b.car = 1;
    // A seventeenth build forces one entry out; the build with car 10 is the one expected to go.
    app->drawCar(1, 8, 10, 10, 0.64f, 0.0, true, 0, 0.0, 0, -1.0, &b, nullptr, true, true);
    r.flush();
    r.endTarget();
    const auto& shared = app->renderCache().shared;
    EXPECT_EQ(shared.size(), 16u);
    b.car = 10;
    EXPECT_EQ(shared.count(buildText(b)), 0u);
    // Every texture left in the cache must still be valid.
    for (const auto& [key, texture] : shared) EXPECT_TRUE(texture.valid()) << key;
}

} // namespace
