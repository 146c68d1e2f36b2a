// The confirmation layer over a display change just applied: keep it, or
// go back, before the countdown does it.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

void App::confirmScene()
{
    // 1, 2.
    fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 191});
    drawPanel(Rect{325, 220, 630, 264}, Color{18, 27, 39, 245});
    TextContainer inPanel(*this, Rect{325, 220, 630, 264});
    uiText("Conserver ces réglages ?", 369, 250, 30, kWhite);

    // 3. Whole seconds left, rounded up: 15 right after the apply.
    const double left = std::max(0.0, std::ceil(confirmationDeadline_ - monotonicSeconds()));
    char countdown[64];
    std::snprintf(countdown, sizeof countdown, "Rétablissement automatique dans %i s", int(left));
    uiText(countdown, 369, 306, 20, kSecondaryText);

    // 4, 5.
    const float size = rowLabelSize({{250, "CONSERVER"}, {273, "RÉTABLIR"}});
    if (button(Rect{368, 369, 250, 61}, "CONSERVER", true, true, size))
        deferred_.place([this] { confirmDisplayChange(); });
    if (button(Rect{638, 369, 273, 61}, "RÉTABLIR", false, true, size))
        deferred_.place([this] { revertDisplayChange(); });
    uiText("Échap : rétablir     F10 : affichage de secours", 369, 451, 16, kSecondaryText);
}

} // namespace korvane
