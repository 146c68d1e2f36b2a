// Stands in for every screen and layer whose scene is not written yet: its
// name and the status line, so a frame always shows where the player is.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

void App::placeholderScene(Screen screen)
{
    Renderer& r = *renderer_;
    const std::string title = screenName(screen);
    const float titleWidth = font_.measure(title, 48);
    r.fillRect(Rect{340, 250, 600, 180}, Color{31, 45, 61, 255});
    r.outlineRect(Rect{340, 250, 600, 180}, 2, Color{5, 5, 8, 245});
    font_.draw(r, title, Vec2{640 - titleWidth / 2, 290}, 48, 0, kAccent);
    const std::string caption = "Écran provisoire";
    font_.draw(r, caption, Vec2{640 - font_.measure(caption, 20) / 2, 370}, 20, 0, kSecondaryText);
    if (!statusLine_.empty()) {
        r.fillRect(Rect{0, 690, 1280, 30}, kDarkInk);
        font_.draw(r, statusLine_.text(), Vec2{30, 695}, 16, 0, kAccent);
    }
}

// The settings layer and the display confirmation until their own scenes
// land: a dimmed frame, the layer's name, and the ways out (Escape, or the
// buttons queuing the same actions as the finished layers).
void App::placeholderLayers()
{
    if (!renderer_) return;
    Renderer& r = *renderer_;
    if (settingsOverlayOpen_) {
        sceneInputEnabled_ = !confirmationPending_;
        r.fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 204});
        drawPanel(Rect{390, 220, 500, 250}, Color{18, 27, 39, 245});
        font_.draw(r, "PARAMÈTRES", Vec2{640 - font_.measure("PARAMÈTRES", 40) / 2, 250}, 40, 0, kAccent);
        const std::string caption = "Écran provisoire — Échap pour fermer";
        font_.draw(r, caption, Vec2{640 - font_.measure(caption, 18) / 2, 315}, 18, 0, kSecondaryText);
        if (button(Rect{540, 380, 200, 50}, "FERMER", true)) settingsOverlayOpen_ = false;
        if (!statusLine_.empty()) {
            r.fillRect(Rect{0, 690, 1280, 30}, kDarkInk);
            font_.draw(r, statusLine_.text(), Vec2{30, 695}, 16, 0, kAccent);
        }
    }
    if (confirmationPending_) {
        sceneInputEnabled_ = true;
        r.fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 209});
        drawPanel(Rect{390, 220, 500, 250}, Color{18, 27, 39, 245});
        const double left = std::max(0.0, std::ceil(confirmationDeadline_ - monotonicSeconds()));
        char text[96];
        std::snprintf(text, sizeof text, "Conserver cet affichage ? (%.0f s)", left);
        font_.draw(r, text, Vec2{640 - font_.measure(text, 22) / 2, 270}, 22, 0, kWhite);
        if (button(Rect{420, 380, 210, 50}, "CONSERVER", true)) deferred_.place([this] { confirmDisplayChange(); });
        if (button(Rect{650, 380, 210, 50}, "ANNULER", false)) deferred_.place([this] { revertDisplayChange(); });
    }
}

} // namespace korvane
