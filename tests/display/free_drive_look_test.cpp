// Free drive as it looks: a drive through the gears recorded as a strip of
// frames for review (build/art-review/free-drive-strip.png), checked against
// the same moments drawn the way free drive was first drawn.
#include "app/app.h"
#include "game_window.h"
#include "render/ui_tables.h"
#include "screens/hud.h"
#include "vehicle/max_out.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace korvane;
using namespace korvane::test;

namespace {

// Every second texel of every second row, averaged.
Image halved(const Image& image)
{
    Image out = blankImage(image.width / 2, image.height / 2, Color{0, 0, 0, 255});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const Color c = image.pixel(2 * x + k % 2, 2 * y + k / 2);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            }
            out.setPixel(x, y, Color{std::uint8_t(sum[0] / 4), std::uint8_t(sum[1] / 4), std::uint8_t(sum[2] / 4), 255});
        }
    return out;
}

Image strip(const std::vector<Image>& frames, int columns)
{
    const int w = frames.front().width, h = frames.front().height, gap = 4;
    const int rows = (int(frames.size()) + columns - 1) / columns;
    Image out = blankImage(columns * (w + gap) + gap, rows * (h + gap) + gap, Color{10, 15, 23, 255});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int ox = gap + int(i % columns) * (w + gap), oy = gap + int(i / columns) * (h + gap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.setPixel(ox + x, oy + y, frames[i].pixel(x, y));
    }
    return out;
}

class FreeDriveLook : public GameWindowTest {
protected:
    // Simulation and effects only; nothing drawn.
    void drive(double seconds)
    {
        for (int i = 0; i < int(seconds * 60); ++i) {
            app->window()->pollEvents();
            app->controls(1.0 / 60);
        }
    }

    Image draw(bool classic)
    {
        app->setClassicFreeDriveLook(classic);
        app->drawFrame();
        app->renderer()->flush();
        app->setClassicFreeDriveLook(false);
        return app->renderTarget().readPixels();
    }

    // Kept at full size too when KORVANE_SHOT_DIR is set.
    void record()
    {
        const Image frame = draw(false);
        if (const char* folder = std::getenv("KORVANE_SHOT_DIR"))
            exportImagePng(frame, (std::filesystem::path(folder) / ("drive-" + std::to_string(frames.size()) + ".png")).string());
        frames.push_back(halved(frame));
    }

    // Texels of the scene (between the title band and the panels) that the
    // effects change: the frame against the same moment without effects.
    int effectTexels(bool classic)
    {
        const App::FreeDriveSnapshot moment = app->freeDriveSnapshot();
        const Image with = draw(classic);
        App::FreeDriveSnapshot bare = moment;
        bare.effects.particles.clear();
        bare.visual = VisualEffects{};
        app->restoreFreeDrive(bare);
        const Image without = draw(classic);
        app->restoreFreeDrive(moment);
        return differing(with, without, Rect{0, 86, 1280, 490}, 30);
    }

    std::vector<Image> frames;
};

} // namespace

TEST_F(FreeDriveLook, ADriveThroughTheGearsShowsItsEffectsAndLeavesAStripForReview)
{
    maxOutBuild(app->mutableActiveBuild());
    ASSERT_TRUE(app->saveActiveCar());
    app->startFreeDrive();
    ASSERT_EQ(app->screen(), Screen::FreeDrive);
    app->freeDrive().traffic_enabled = false;  // the road to ourselves until the hit below

    // Throttle and brake in first gear: a burnout, smoke gathering.
    pushKey(SDL_SCANCODE_Z, true);
    pushKey(SDL_SCANCODE_S, true);
    drive(2.5);
    ASSERT_TRUE(app->freeDrive().state.burnout);
    record();
    // The cloud of a big burnout covers far more of the scene than the
    // puffs free drive first drew.
    const int cloud = effectTexels(false), puffs = effectTexels(true);
    EXPECT_GT(cloud, 2 * puffs) << cloud << " against " << puffs;
    EXPECT_LE(app->visualEffects().puffs.size(), kMaxCloudPuffs);

    // Off the brake: wheelspin, then every gear the box takes.
    pushKey(SDL_SCANCODE_S, false);
    drive(0.4);
    record();
    int gear = app->freeDrive().state.gear, gears = 0;
    for (int i = 0; i < 60 * 40 && gears < 5; ++i) {
        drive(1.0 / 60);
        if (app->freeDrive().state.gear != gear) {
            gear = app->freeDrive().state.gear;
            ++gears;
            drive(0.25);
            record();
        }
    }
    EXPECT_GE(gears, 4);
    const DriveState& s = app->freeDrive().state;
    EXPECT_GT(s.speed_mps * 3.6, 150.0);

    // At speed: speed lines over the scenery that a standing car does not get.
    const App::FreeDriveSnapshot fast = app->freeDriveSnapshot();
    const Image moving = draw(false);
    App::FreeDriveSnapshot parked = fast;
    parked.world.state.speed_mps = 0;
    app->restoreFreeDrive(parked);
    const Image still = draw(false);
    app->restoreFreeDrive(fast);
    EXPECT_GT(differing(moving, still, Rect{0, 150, 1280, 150}, 20), 300);

    // Nitrous, then a traffic car in the way: flames and sparks.
    pushKey(SDL_SCANCODE_N, true);
    drive(0.3);
    record();
    pushKey(SDL_SCANCODE_N, false);
    FreeDriveWorld& world = app->freeDrive();
    world.traffic_enabled = true;
    TrafficCar& car = world.traffic[0];
    car.lane = std::clamp(int(std::lround(world.lane_position)), 0, 2);
    car.x_m = world.state.distance_m + 3;
    car.speed_mps = 10;
    world.collision_cooldown_s = 0;
    drive(2.0 / 60);
    EXPECT_EQ(app->visualEffects().sparks.size(), std::size_t(kSparkTrailsPerHit));
    record();
    drive(0.15);
    record();
    pushKey(SDL_SCANCODE_Z, false);

    const std::filesystem::path review = std::filesystem::path(KORVANE_BUILD_DIR) / "art-review";
    std::filesystem::create_directories(review);
    EXPECT_TRUE(exportImagePng(strip(frames, 3), (review / "free-drive-strip.png").string()));
}

TEST_F(FreeDriveLook, HudTextsStayInsideTheirPanelsAndClearOfEachOther)
{
    // The longest texts each field can hold, and the shortest.
    HudTexts longest;
    longest.speed = "999";
    longest.assists = "ABS ACTIF   TC ACTIF";
    longest.mode = "MANUELLE  •  4 ROUES MOTRICES";
    longest.wheelie = "WHEELIE BAR";
    longest.drive_word = "FREIN À MAIN";
    longest.gear = "10";
    longest.rpm = "12000 tr/min";
    longest.power = "14009 HP moteur";
    longest.boost = "Boost 99.9 psi   NOS 10.0 s";
    HudTexts shortest = longest;
    shortest.assists = "ABS ON   TC ON";
    shortest.mode = "AUTO  •  TRACTION";
    shortest.wheelie = "WHEELIE";
    shortest.drive_word = "";
    shortest.gear = "N";
    shortest.rpm = "0800 tr/min";
    shortest.power = "0 HP moteur";
    const HudMeasure measure = [this](const std::string& text, float size) { return app->uiTextWidth(text, size); };
    for (const HudTexts& hud : {longest, shortest}) {
        const HudTextPlaces at = hudTextPlaces(measure, hud);
        struct Box {
            const char* name;
            const std::string& text;
            HudTextPlace place;
            Rect panel;
        };
        const Box boxes[] = {
            {"speed", hud.speed, at.speed, kHudLeftPanel},       {"unit", "km/h", at.unit, kHudLeftPanel},
            {"assists", hud.assists, at.assists, kHudLeftPanel}, {"mode", hud.mode, at.mode, kHudMiddlePanel},
            {"wheelie", hud.wheelie, at.wheelie, kHudMiddlePanel},
            {"drive word", hud.drive_word, at.drive_word, kHudMiddlePanel},
            {"gear", hud.gear, at.gear, kHudRightPanel},         {"rpm", hud.rpm, at.rpm, kHudRightPanel},
            {"power", hud.power, at.power, kHudRightPanel},      {"boost", hud.boost, at.boost, kHudRightPanel},
        };
        std::vector<std::pair<const char*, Rect>> drawn;
        for (const Box& b : boxes) {
            if (b.text.empty()) continue;
            const Rect r{b.place.x, b.place.y, measure(b.text, b.place.size), b.place.size * 1.2f};
            // Inside the panel's 2-unit outline.
            EXPECT_GE(r.x, b.panel.x + 2) << b.name << " " << b.text;
            EXPECT_GE(r.y, b.panel.y + 2) << b.name << " " << b.text;
            EXPECT_LE(r.x + r.width, b.panel.x + b.panel.width - 2) << b.name << " " << b.text;
            EXPECT_LE(r.y + r.height, b.panel.y + b.panel.height - 2) << b.name << " " << b.text;
            drawn.push_back({b.name, r});
        }
        // The rev bar and the nitrous bottle (0.18 of a 124-texel canvas).
        drawn.push_back({"rev bar", Rect{994, 644, 228, 9}});
        drawn.push_back({"bottle", Rect{1180, 657, 124 * 0.18f, 124 * 0.18f}});
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Rect& a = drawn[i].second;
                const Rect& b = drawn[j].second;
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                     b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << drawn[i].first << " over " << drawn[j].first;
            }
    }
}
