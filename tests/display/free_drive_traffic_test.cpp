// Free drive on the test's Xvfb: the traffic cars wear factory paints, so
// the road shows several colours besides the player's car.
#include "app/app.h"
#include "display_support.h"
#include "render/art_traffic.h"
#include "render/piece_tables.h"
#include "temp_dir.h"

#include <cstdlib>
#include <set>

using namespace korvane;
using namespace korvane::test;

namespace {

Color paletteColour(int paintKind, int shade)
{
    const std::uint32_t v = paintPalettes(0)[std::size_t(paintKind - 1)][std::size_t(shade)];
    return Color{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), 255};
}

TEST(FreeDriveTraffic, TrafficCarsShowSeveralFactoryPaints)
{
    TempDir dir;
    LaunchOptions o = testLaunchOptions(dir.str("data"));
    App app(std::move(o));
    app.initialise();
    app.addCarToGarage(0);
    app.startFreeDrive();
    ASSERT_EQ(app.screen(), Screen::FreeDrive);
    // Bring every traffic car onto the screen, spread along the road.
    FreeDriveWorld& world = app.freeDrive();
    ASSERT_TRUE(world.traffic_enabled);
    for (std::size_t i = 0; i < world.traffic.size(); ++i) {
        world.traffic[i].x_m = world.state.distance_m - 5.0 + 4.5 * double(i % 4) + (i % 2 ? 0.0 : 1.5);
        world.traffic[i].lane = int(i % 3);
    }
    for (int frame = 0; frame < 3; ++frame) {
        app.input().beginFrame();
        app.stepFrame(0.0);
    }
    app.renderer()->flush();
    const Image frame = app.renderTarget().readPixels();
    if (const char* keep = std::getenv("KORVANE_KEEP_FRAME")) exportImagePng(frame, keep);

    std::set<std::uint32_t> seen;
    auto packed = [](Color c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; };
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) seen.insert(packed(frame.pixel(x, y)));
    // A traffic car's body is painted in its paint's mid shades.
    std::set<int> shown;
    for (std::size_t slot = 0; slot < world.traffic.size(); ++slot) {
        const int kind = trafficPaintKind(world.traffic[slot].model, int(slot));
        for (int shade : {5, 6, 7})
            if (seen.count(packed(paletteColour(kind, shade)))) shown.insert(kind);
    }
    EXPECT_GE(shown.size(), 3u);
}

} // namespace
