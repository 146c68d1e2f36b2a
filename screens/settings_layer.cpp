// The settings layer: display, sound and driving aids edited on the pending
// record; "APPLIQUER" hands it to the display-change protocol.
#include "app/app.h"

#include "screens/settings_steps.h"

#include <optional>
#include <string>

namespace korvane {

namespace {


std::string onOff(bool on) { return on ? "Activé" : "Désactivé"; }

} // namespace

// Draws the label, the value box and its two arrow buttons, and returns +1 for ">", -1 for "<" and
// 0 otherwise, so callers step with the result and toggles flip on any non-zero value.
int App::settingRow(float y, const std::string& label, const std::string& value)
{
    fitLine(label, 213, y + 12, 440, 21, 15, kSecondaryText);
    fillRect(Rect{657, y, 410, 48}, Color{29, 41, 56, 255});
    outlineRect(Rect{657, y, 410, 48}, 2, kPanelOutline);
    drawLine(Vec2{659, y + 2}, Vec2{1065, y + 2}, 1, kPanelHighlight);
    const bool back = button(Rect{660, y + 3, 45, 42}, "<", false);
    const bool forward = button(Rect{1019, y + 3, 45, 42}, ">", false);
    // Between the two arrows, centred on x 862.
    const float size = value.size() >= 24 ? 17.0f : 20.0f;
    // Values of 24 bytes or more start at 17 instead of 20, and fitLine may shrink them to 12 to
    // fit the 306 units between the arrows.
    fitLine(value, 709, y + 13, 306, size, 12, kWhite, TextAlign::Centre);
    // If both arrows report a press in one frame, ">" wins.
    return forward ? 1 : back ? -1 : 0;
}

void App::settingsScene()
{
    // While the volume page is open it replaces the whole layer; none of the rows below is drawn
    // or handled.
    if (volumePageOpen_) {
        volumePage();
        return;
    }
    // Every row edits this pending record; the running settings change only through "APPLIQUER".
    SettingsRecord& p = settingsEditing_;

    // 1, 2.
    fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 209});
    drawPanel(Rect{174, 40, 932, 639}, kPanelFill);
    // Held in an optional so the panel's text container can end before the status bar, which lies
    // below the panel.
    std::optional<TextContainer> inPanel(std::in_place, *this, Rect{174, 40, 932, 639});
    uiText("PARAMÈTRES", 211, 66, 30, kWhite);
    uiText("AFFICHAGE, SON ET CONDUITE", 211, 110, 15, kAccent);

    // 3. The rows, in order: a mode change already reaches the resolution
    // row of the same frame. Resolution lists are built only on a step.
    if (const int d = settingRow(134, "Mode d'affichage", displayModeLabel(p.mode))) {
        p.mode = stepDisplayMode(p.mode, d);
        // The pending width and height go through snapResolution right after the mode steps, so
        // the resolution row drawn next, in the same frame, already shows the result.
        snapResolution(p);
    }
    const std::string resolution = std::to_string(p.width) + " × " + std::to_string(p.height);
    if (const int d = settingRow(186, p.mode == DisplayMode::Borderless ? "Résolution de rendu" : "Résolution",
                                 resolution)) {
        // The list for the current mode is built here only, when an arrow is pressed.
        const Resolution next = stepResolution(resolutionsForMode(p.mode), Resolution{p.width, p.height}, d);
        p.width = next.width;
        p.height = next.height;
    }
    if (const int d = settingRow(238, "Limite d'images par seconde", frameCapLabel(p.fps))) p.fps = stepFrameCap(p.fps, d);
    if (settingRow(290, "Synchronisation verticale", p.vsync ? "Activée" : "Désactivée")) p.vsync = !p.vsync;
    if (const int d = settingRow(342, "Qualité des graphismes", qualityLabel(p.quality)))
        p.quality = stepQuality(p.quality, d);
    if (settingRow(394, "Compteur FPS", p.show_fps ? "Afficher" : "Masquer")) p.show_fps = !p.show_fps;
    if (settingRow(446, "Son", onOff(p.sound))) p.sound = !p.sound;

    // 4. Between the "Son" label and its value box.
    if (button(Rect{318, 451, 300, 36}, "VOLUMES...", false)) openVolumePage();

    if (settingRow(498, "Trafic en mode libre", onOff(p.traffic))) p.traffic = !p.traffic;

    // 5. Driving aids, one label size for the pair whatever they say.
    const std::string abs = p.abs ? "ABS : ACTIVÉ" : "ABS : DÉSACTIVÉ";
    const std::string traction = p.traction_control ? "ANTIPATINAGE : ACTIVÉ" : "ANTIPATINAGE : DÉSACTIVÉ";
    const float aids = rowLabelSize({{410, abs}, {410, traction}});
    if (button(Rect{212, 551, 410, 30}, abs, p.abs, true, aids)) p.abs = !p.abs;
    if (button(Rect{657, 551, 410, 30}, traction, p.traction_control, true, aids))
        p.traction_control = !p.traction_control;

    // 6.
    fitLine(p.mode == DisplayMode::Borderless ? "Sans bordure : la fenêtre suit la taille du bureau."
                                              : "VSync : la fréquence de l'écran peut limiter les FPS.",
            212, 584, 855, 11, 11, kSecondaryText);

    // 7 to 9.
    const float bottom = rowLabelSize({{238, "RETOUR"}, {257, "PAR DÉFAUT"}, {320, "APPLIQUER"}});
    if (button(Rect{212, 598, 238, 49}, "RETOUR", false, true, bottom)) {
        // Closing this way leaves the pending edits unapplied.
        settingsOverlayOpen_ = false;
        statusLine_.clear();
    }
    // Resets every field of the pending record, volumes included, to a default SettingsRecord;
    // nothing takes effect until "APPLIQUER".
    if (button(Rect{470, 598, 257, 49}, "PAR DÉFAUT", false, true, bottom)) p = SettingsRecord{};
    if (button(Rect{747, 598, 320, 49}, "APPLIQUER", true, true, bottom))
        deferred_.place([this] { requestDisplayChange(); });

    // 10. The status bar lies below the panel.
    inPanel.reset();
    // The bar spans the window at y 690, below the panel's bottom edge at 679.
    if (!statusLine_.empty()) {
        fillRect(Rect{0, 690, 1280, 30}, kDarkInk);
        fitLine(statusLine_.text(), 30, 695, 1220, 16, 11, statusToneColour(statusLine_.tone(), kWhite));
    }
}

} // namespace korvane
