// The title screen: the game's name, the way onto the road, the garage, the
// showroom and the settings, with the active car standing on the right.
#include "app/app.h"

#include <cstdio>

namespace korvane {

namespace {

constexpr Color kMenuPanelFill{14, 22, 33, 240};

} // namespace

void App::menu()
{
    // 1. Left panel.
    drawPanel(Rect{54, 63, 480, 591}, kMenuPanelFill);

    // 2, 3. Title, edition line and tagline.
    uiText("KORVANE", 88, 94, 52, kWhite);
    uiText("NATIVE", 88, 152, 66, kAccent);
    uiText("NATIF LINUX  /  0.18.1", 91, 231, 17, kSecondaryText);
    uiText("Prenez la route.", 91, 282, 26, kWhite);

    // 4. Buttons.
    if (button(Rect{89, 333, 407, 62}, "MODE LIBRE", true)) deferred_.place([this] { startFreeDrive(); });
    char garageLabel[40];
    std::snprintf(garageLabel, sizeof garageLabel, "GARAGE  |  %i / 8", int(inventory_.cars.size()));
    if (button(Rect{89, 410, 407, 53}, garageLabel, false)) openShowroom(false);
    if (button(Rect{89, 477, 407, 53}, "CUSTOMISATION", false)) {
        if (options_.smokeTest) openCustomization();
        else openGarageFirstPage();
    }
    if (button(Rect{89, 544, 407, 45}, "PARAMÈTRES", false)) openSettingsLayer();
    if (button(Rect{89, 600, 407, 38}, "QUITTER", false)) quit_ = true;

    // 5. Accent stripe under the car.
    fillRect(Rect{608, 459, 610, 8}, kAccent);

    // 6. The active car, when it is one of the player's.
    if (activeCarOwned() || options_.smokeTest) {
        drawCar(activeBuild_.car, activeBuild_.rim, 594, 247, 2.6f, 0.0, true, drivetrain_.tyre_index,
                drivetrain_.body_drop_px, drivetrain_.exhaust_index, -1.0, &activeBuild_, nullptr, false, true);
    }

    // 7, 8. Caption and the showroom.
    uiText("MODE LIBRE", 656, 511, 29, kWhite);
    uiText("Route ouverte • circulation • conduite continue", 656, 555, 18, kSecondaryText);
    if (button(Rect{656, 590, 539, 45}, "SHOWROOM — TOUTES LES VOITURES", true)) openShowroom(true);

    // 9. What failed from here (a save before the showroom, a start-up file):
    // a button that did nothing says why.
    if (statusLine_.tone() == StatusTone::Failure) {
        fitLine(statusLine_.text(), 58, 668, 1160, 15, 10, kOrange);
    }
}

} // namespace korvane
