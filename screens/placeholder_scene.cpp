// Stands in for every screen whose scene is not written yet: its name and
// the status line, so a frame always shows where the player is.
#include "app/app.h"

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

} // namespace korvane
