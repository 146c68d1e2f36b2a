// Stands in for every screen and layer whose scene is not written yet: its
// name and the status line, so a frame always shows where the player is.
// Each block goes away when its screen lands.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

void App::placeholderScene(Screen screen)
{
    const std::string title = screenName(screen);
    fillRect(Rect{340, 250, 600, 180}, Color{31, 45, 61, 255});
    outlineRect(Rect{340, 250, 600, 180}, 2, Color{5, 5, 8, 245});
    uiText(title, 640 - uiTextWidth(title, 48) / 2, 290, 48, kAccent);
    const std::string caption = "Écran provisoire";
    uiText(caption, 640 - uiTextWidth(caption, 20) / 2, 370, 20, kSecondaryText);
    if (!statusLine_.empty()) {
        fillRect(Rect{0, 690, 1280, 30}, kDarkInk);
        uiText(statusLine_.text(), 30, 695, 16, kAccent);
    }
}

// ---- Showroom and garage (stand-ins) ----------------------------------------

void App::showroomScene() { placeholderScene(Screen::Showroom); }

void App::showroomUpdate() {}

void App::garageScene() { placeholderScene(Screen::Garage); }

void App::garageUpdate() {}

void App::garageActivate() {}

void App::powerBenchPopup() {}

// ---- Tuning, saved configurations and the settings layer (stand-ins) ------

void App::transmissionScene() { placeholderScene(Screen::Transmission); }

void App::suspensionScene() { placeholderScene(Screen::Suspension); }

void App::postureScene() { placeholderScene(Screen::Posture); }

void App::openTransmission()
{
    tuningReturn_ = screen_;
    statusLine_.clear();
    screen_ = Screen::Transmission;
}

void App::openSuspension()
{
    tuningReturn_ = screen_;
    statusLine_.clear();
    screen_ = Screen::Suspension;
}

void App::openPosture()
{
    tuningReturn_ = screen_;
    statusLine_.clear();
    screen_ = Screen::Posture;
}

void App::savedConfigurationsScene() { placeholderScene(Screen::SavedConfigurations); }

void App::savedConfigurationsUpdate() {}

// A dimmed frame, the layer's name, and the ways out (Escape, or buttons
// queuing the same actions as the finished layers).
void App::settingsScene()
{
    fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 204});
    drawPanel(Rect{390, 220, 500, 250}, Color{18, 27, 39, 245});
    uiText("PARAMÈTRES", 640 - uiTextWidth("PARAMÈTRES", 40) / 2, 250, 40, kAccent);
    const std::string caption = "Écran provisoire — Échap pour fermer";
    uiText(caption, 640 - uiTextWidth(caption, 18) / 2, 315, 18, kSecondaryText);
    if (button(Rect{540, 380, 200, 50}, "FERMER", true)) settingsOverlayOpen_ = false;
    if (!statusLine_.empty()) {
        fillRect(Rect{0, 690, 1280, 30}, kDarkInk);
        uiText(statusLine_.text(), 30, 695, 16, kAccent);
    }
}

void App::confirmScene()
{
    fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 209});
    drawPanel(Rect{390, 220, 500, 250}, Color{18, 27, 39, 245});
    const double left = std::max(0.0, std::ceil(confirmationDeadline_ - monotonicSeconds()));
    char text[96];
    std::snprintf(text, sizeof text, "Conserver cet affichage ? (%.0f s)", left);
    uiText(text, 640 - uiTextWidth(text, 22) / 2, 270, 22, kWhite);
    if (button(Rect{420, 380, 210, 50}, "CONSERVER", true)) deferred_.place([this] { confirmDisplayChange(); });
    if (button(Rect{650, 380, 210, 50}, "ANNULER", false)) deferred_.place([this] { revertDisplayChange(); });
}

// ---- Sound (stand-ins) --------------------------------------------------------

void App::soundPopup() {}

} // namespace korvane
