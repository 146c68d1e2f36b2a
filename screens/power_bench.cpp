// The power bench: the active build's power curves at full load, without
// boost, with boost and with nitrous, over its whole rev range, with the
// figures they come from. Drawn over the garage and customization screens.
#include "app/app.h"

#include "vehicle/drivetrain.h"

#include <algorithm>
#include <cstdio>

namespace korvane {

namespace {

constexpr Color kGrid{48, 59, 72, 255};
constexpr Color kVeil{0, 0, 0, 209};  // black at 82 %
constexpr Rect kChart{268, 337, 740, 211};
constexpr int kSamples = 120;

} // namespace

void App::powerBenchPopup()
{
    if (!popups_.power_bench) return;
    const DrivetrainSpec& s = drivetrain_;
    char text[96];

    fillRect(Rect{0, 0, 1280, 720}, kVeil);
    drawPanel(Rect{213, 83, 854, 566}, kPanelFill);
    TextContainer inPanel(*this, Rect{213, 83, 854, 566});
    uiText("BANC DE PUISSANCE", 250, 109, 30, kAccent);
    uiText("Puissance moteur estimée • pleine charge • modèle natif", 250, 153, 17, kSecondaryText);

    // Left column: where the power comes from.
    std::snprintf(text, sizeof text, "Moteur catalogue : %.0f HP", s.catalogue_hp);
    uiText(text, 250, 190, 18, kWhite);
    std::snprintf(text, sizeof text, "Pièces atmosphériques : +%.0f HP", s.parts_hp);
    uiText(text, 250, 218, 17, kSecondaryText);
    // An engine whose own rev limit reads 0 has no ECU extension to show.
    const double baseRedline = engineRedline(activeBuild_);
    std::snprintf(text, sizeof text, "ECU : courbe étendue ×%.3f", baseRedline > 0 ? s.redline_rpm / baseRedline : 1.0);
    uiText(text, 250, 246, 17, kSecondaryText);
    std::snprintf(text, sizeof text, "Boost : %.0f psi  •  rendement %.0f %%", s.max_boost_psi,
                  s.boost_efficiency * 100.0);
    uiText(text, 250, 274, 17, kSecondaryText);

    // Right column: the peaks.
    std::snprintf(text, sizeof text, "Atmosphérique : %.0f HP", s.peak_hp_na);
    uiText(text, 727, 190, 18, kSecondaryText);
    std::snprintf(text, sizeof text, "Sans NOS : %.0f HP", s.peak_hp_boost);
    uiText(text, 727, 220, 23, kOrange);
    std::snprintf(text, sizeof text, "Avec NOS : %.0f HP", s.peak_hp_nos);
    uiText(text, 727, 254, 23, kAccent);

    // Chart: grid lines at quarters of the scale, rev range underneath.
    const double top = std::max(100.0, s.peak_hp_nos) * 1.08;
    const float bottom = kChart.y + kChart.height;
    for (int i = 0; i <= 4; ++i) {
        const float y = bottom - 0.25f * float(i) * kChart.height;
        drawLine(Vec2{kChart.x, y}, Vec2{kChart.x + kChart.width, y}, 1, kGrid);
        std::snprintf(text, sizeof text, "%.0f", 0.25 * i * top);
        uiText(text, 222, y - 8, 12, kSecondaryText);
    }
    std::snprintf(text, sizeof text, "%.0f", s.idle_rpm);
    uiText(text, 268, 558, 14, kSecondaryText);
    uiText("RÉGIME (tr/min)", 555, 558, 14, kSecondaryText);
    std::snprintf(text, sizeof text, "%.0f", s.redline_rpm);
    uiText(text, 951, 558, 14, kSecondaryText);

    // Curves: without boost, with the steady full-throttle boost, and with
    // nitrous on top when the build has any.
    const auto curve = [&](bool boost, bool nitrous, Color colour) {
        Vec2 previous{};
        for (int i = 0; i <= kSamples; ++i) {
            const double rpm = s.idle_rpm + (s.redline_rpm - s.idle_rpm) * i / kSamples;
            const double hp = powerAt(s, rpm, boost ? boostAt(s, rpm) : 0.0, nitrous);
            const Vec2 point{kChart.x + kChart.width * float(i) / kSamples, float(bottom - hp / top * kChart.height)};
            if (i > 0) drawLine(previous, point, 2, colour);
            previous = point;
        }
    };
    curve(false, false, kSecondaryText);
    curve(true, false, kOrange);
    if (s.nos_hp > 0) curve(true, true, kAccent);

    uiText("Gris : atmosphérique   •   Or : boost   •   Vert : boost + NOS", 250, 589, 16, kSecondaryText);
    if (button(Rect{850, 599, 178, 35}, "FERMER", true)) popups_.power_bench = false;
}

} // namespace korvane
