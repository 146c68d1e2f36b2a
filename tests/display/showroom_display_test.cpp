// The showroom, the garage and the power bench as drawn: the cars where the
// screens put them, the counters' colours and a readable curve.
#include "app/app.h"
#include "game_window.h"
#include "screens/showroom_list.h"
#include "temp_dir.h"
#include "vehicle/max_out.h"
#include "vehicle/vehicle_catalogue.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {

// The game in a 1280 × 720 window and render target: window pixels are
// layout units.
class ShowroomDisplay : public GameWindowTest {
protected:
    // One more frame, then what it drew.
    Image shot(const char* name)
    {
        frame();
        return GameWindowTest::shot(name);
    }
};

} // namespace

TEST_F(ShowroomDisplay, CatalogueViewDrawsCardsTheLargeCarAndItsFacts)
{
    app->openShowroom(true);
    app->showroom().selected = 2;
    app->showroom().page = showroomPositionOf(app->showroomList(), 2) / kShowroomCardsPerPage;
    const Image catalogue = shot("showroom-catalogue.png");
    const int k = showroomPositionOf(app->showroomList(), 2) % kShowroomCardsPerPage;
    const float x = 38.0f + 202.0f * float(k);
    // The selected card's corner triangle and bar.
    EXPECT_TRUE(near(catalogue.pixel(int(x) + 4, 541), kAccent, 10));
    EXPECT_TRUE(near(catalogue.pixel(int(x) + 96, 645), kAccent, 10));
    // The fact panel's accent bar, "DISPONIBLE AU SHOWROOM" in orange.
    EXPECT_TRUE(near(catalogue.pixel(1100, 85), kAccent, 10));
    EXPECT_GT(countNear(catalogue, Rect{973, 455, 200, 14}, kOrange, 40), 20);

    // The cards and the large car are kept as pictures: they follow a new
    // selection and a car added to the garage.
    const int next = app->showroomList()[std::size_t(showroomPositionOf(app->showroomList(), 2) + 1)];
    app->showroom().selected = next;
    app->showroom().page = showroomPositionOf(app->showroomList(), next) / kShowroomCardsPerPage;
    app->addCarToGarage(next);
    const Image moved = shot("showroom-next.png");
    const int m = showroomPositionOf(app->showroomList(), next) % kShowroomCardsPerPage;
    const float nx = 38.0f + 202.0f * float(m);
    EXPECT_TRUE(near(moved.pixel(int(nx) + 4, 541), kAccent, 10));
    if (m != k) {
        EXPECT_FALSE(near(moved.pixel(int(x) + 4, 541), kAccent, 10));
    }
    EXPECT_GT(countNear(moved, Rect{nx + 133, 626, 50, 12}, kSecondaryText, 40), 10);  // "GARAGE"
    EXPECT_GT(countNear(moved, Rect{973, 455, 200, 14}, kAccent, 40), 20);            // "DANS VOTRE GARAGE"
    EXPECT_GT(differing(catalogue, moved, Rect{100, 250, 750, 215}, 40), 1000);

    // Without a car to show, the car area and the cards are empty.
    app->showroom().search = "zzqx introuvable";
    const Image empty = shot("showroom-empty.png");
    EXPECT_GT(differing(catalogue, empty, Rect{100, 250, 750, 215}, 40), 5000);  // the large car
    EXPECT_GT(differing(catalogue, empty, Rect{64, 562, 150, 60}, 40), 1000);    // the first card's car
}

TEST_F(ShowroomDisplay, FullGarageViewCountsInOrange)
{
    for (int index : {2, 4, 5, 6, 7, 8, 9}) app->addCarToGarage(index);
    app->openShowroom(false);
    const Image full = shot("showroom-garage.png");
    EXPECT_GT(countNear(full, Rect{1081, 38, 150, 22}, kOrange, 40), 30);
    EXPECT_EQ(countNear(full, Rect{1081, 38, 150, 22}, kAccent, 40), 0);
    // The active car is listed first of its page with "VOITURE ACTIVE" in green.
    EXPECT_GT(countNear(full, Rect{973, 455, 200, 14}, kAccent, 40), 20);
}

TEST_F(ShowroomDisplay, RemovalQuestionDarkensTheScreen)
{
    app->addCarToGarage(2);
    app->openShowroom(false);
    const Image before = shot("showroom-before-removal.png");
    app->showroom().pending_removal = app->showroom().selected;
    const Image asking = shot("showroom-removal.png");
    const Color under = asking.pixel(100, 150), was = before.pixel(100, 150);
    EXPECT_LT(under.r + under.g + under.b, (was.r + was.g + was.b) / 2 + 1);
    EXPECT_GT(countNear(asking, Rect{315, 256, 300, 26}, kOrange, 40), 50);
}

TEST_F(ShowroomDisplay, GarageBayPagesAndThePowerBench)
{
    app->stepFrame(0);  // a frame on the menu first
    app->garageMenu() = GarageMenuState{};
    app->setScreen(Screen::Garage);
    const Image bay = shot("garage-page0.png");
    // The selected first of five items: its white box and accent bar.
    EXPECT_TRUE(near(bay.pixel(45, 600 - 5 * 48 + 4), kWhite, 10));
    EXPECT_TRUE(near(bay.pixel(34, 600 - 5 * 48 + 4), kAccent, 10));

    // Ten items scrolled to the last, the engine running, a message.
    app->garageMenu() = GarageMenuState{3, 9, false, {{0, 0}, {1, 0}, {2, 1}}};
    app->startGarageEngine();
    app->statusLine().succeed("PHARES ALLUMÉS");
    const Image elements = shot("garage-page3.png");
    EXPECT_GT(countNear(elements, Rect{858, 677, 250, 16}, kAccent, 40), 30);  // "G : COUPER | ... RPM"
    EXPECT_GT(countNear(elements, Rect{42, 643, 150, 16}, kAccent, 40), 30);  // a success, in green
    app->stopGarageEngine();
    app->statusLine().clear();

    app->garageMenu() = GarageMenuState{8, 7, false, {{0, 1}, {7, 1}}};
    const Image parts = shot("garage-page8.png");
    EXPECT_GT(differing(bay, parts, Rect{33, 300, 460, 300}, 40), 2000);
    // Hidden: no menu, the car stays.
    app->garageMenu().hide_interface = true;
    const Image hidden = shot("garage-hidden.png");
    EXPECT_GT(differing(parts, hidden, Rect{33, 300, 460, 300}, 40), 2000);
    EXPECT_LT(differing(parts, hidden, Rect{530, 260, 670, 280}, 40), 500);  // right of the menu panel

    // The strongest build: boost and nitrous give three separate curves.
    maxOutBuild(app->mutableActiveBuild());
    ASSERT_TRUE(app->saveActiveCar());
    ASSERT_GT(app->drivetrain().nos_hp, 0);
    app->garageMenu() = GarageMenuState{7, 4, false, {{0, 1}}};
    app->popups().power_bench = true;
    const Image bench = shot("power-bench.png");
    const Rect chart{268, 337, 740, 211};
    const int gold = countNear(bench, chart, kOrange, 30);
    const int grey = countNear(bench, chart, kSecondaryText, 30);
    EXPECT_GT(gold, 700);  // a 2-unit line across 740 units
    EXPECT_GT(grey, 700);
    // The curve rises from idle: more of it low on the left than on the right.
    EXPECT_GT(countNear(bench, Rect{268, 500, 100, 48}, kOrange, 30) +
                  countNear(bench, Rect{268, 500, 100, 48}, kSecondaryText, 30),
              countNear(bench, Rect{908, 500, 100, 48}, kOrange, 30));
}
