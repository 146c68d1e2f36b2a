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

// ---- Customization (stand-ins) ----------------------------------------------

void App::customizationScene() { placeholderScene(screen_); }

void App::customizationUpdate() {}

void App::openCustomizationGroup(int group, int slot)
{
    openCustomization();
    customization_.opened_from_garage = true;
    customization_.group = group;
    customization_.slot = slot;
}

void App::openCosmeticSlot(int slot)
{
    openCustomization();
    customization_.opened_from_garage = true;
    customization_.slot = slot;
}


} // namespace korvane
