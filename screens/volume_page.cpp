// The settings layer's volume page: seven category bars dragged with the
// mouse on the pending record (the mixer previews them while the page is
// open), saved to settings.ini on their own.
#include "app/app.h"

#include "screens/settings_steps.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// One label per category, in the order volumeField indexes them. Row 2's longer label is drawn
// smaller below.
constexpr const char* kVolumeLabels[kVolumeCount] = {"GÉNÉRAL",   "MOTEUR",    "TURBO / COMPRESSEUR", "BRUITAGES",
                                                     "AMBIANCE", "INTERFACE", "MUSIQUE"};


} // namespace

void App::openVolumePage()
{
    // Clears any row left marked as dragged from an earlier visit.
    volumePageOpen_ = true;
    volumeRow_ = -1;
    statusLine_.clear();
}

void App::cancelVolumePage()
{
    // Copies only the saved volumes back over the pending record, which undoes the preview while
    // leaving other pending edits as they are.
    settingsEditing_ = withVolumesOf(settingsEditing_, settings_);
    volumePageOpen_ = false;
    volumeRow_ = -1;
    statusLine_.clear();
}

bool App::saveVolumes()
{
    // Writes the saved settings with only the pending volumes taken in, so unsaved edits from
    // other pages are not written along with them.
    const SettingsRecord record = withVolumesOf(settings_, settingsEditing_);
    std::string error;
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);  // a failure shows in the write's error
    if (!saveSettings(record, (fs::path(options_.dataDir) / "settings.ini").string(), error)) {
        statusLine_.fail("Enregistrement impossible : " + error);
        return false;
    }
    // Both records adopt the new volumes only after the write succeeds. On failure, neither
    // changes and the page stays open showing the error.
    settings_ = withVolumesOf(settings_, record);
    settingsEditing_ = withVolumesOf(settingsEditing_, record);
    volumePageOpen_ = false;
    volumeRow_ = -1;
    statusLine_.succeed("Volumes enregistrés.");
    return true;
}

void App::volumePage()
{
    // 1, 2.
    fillRect(Rect{0, 0, 1280, 720}, Color{10, 15, 23, 217});
    drawPanel(Rect{174, 40, 932, 639}, Color{18, 27, 39, 245});
    TextContainer inPanel(*this, Rect{174, 40, 932, 639});
    uiText("VOLUMES", 211, 66, 30, kWhite);
    uiText("Réglage à la souris • aperçu immédiat • 0 % pour couper une catégorie", 211, 112, 16, kSecondaryText);

    // 3 to 5. Rows; a bar follows the mouse from a press on it until release.
    if (!input().mouseDown()) volumeRow_ = -1;
    for (int i = 0; i < kVolumeCount; ++i) {
        // The rows sit 53 units apart, starting at y 157.
        const float d = 157.0f + 53.0f * i;
        uiText(kVolumeLabels[i], 212, d + 5, i == 2 ? 17.0f : 20.0f, kSecondaryText);
        double& value = *volumeField(settingsEditing_, i);
        // While the pointer drags within the row's hit box, the value comes from volumeAt at the
        // pointer's x.
        if (Vec2 at; dragFrom(Rect{530, d - 3, 456, 40}, at)) {
            if (input().mouseDown()) volumeRow_ = i;
            value = volumeAt(at.x);
        }
        fillRect(Rect{540, d + 9, 436, 16}, kSliderTrack);
        // The filled length is the value times the 436-unit track, so 0.5 fills 218 units. The
        // 12-unit handle is centred on the end of the fill.
        fillRect(Rect{540, d + 9, float(value * 436.0), 16}, kAccent);
        fillRect(Rect{std::trunc(540.0f + float(value * 436.0) - 6.0f), std::trunc(d + 3), 12, 28}, kWhite);
        // The value is shown rounded to the nearest whole percent.
        const std::string percent = std::to_string(int(std::lround(value * 100.0))) + " %";
        uiText(percent, 1000, d + 4, 20, kAccent);
    }

    // 6.
    uiText("Au garage : démarrez avec G avant d'ouvrir les paramètres, puis maintenez Z pour écouter.", 212, 555, 13,
           kSecondaryText);

    // 7.
    const float bottom = rowLabelSize({{238, "ANNULER"}, {257, "TOUT À 100 %"}, {320, "ENREGISTRER"}});
    if (button(Rect{212, 598, 238, 49}, "ANNULER", false, true, bottom)) cancelVolumePage();
    if (button(Rect{470, 598, 257, 49}, "TOUT À 100 %", false, true, bottom))
        for (int i = 0; i < kVolumeCount; ++i) *volumeField(settingsEditing_, i) = 1.0;
    if (button(Rect{747, 598, 320, 49}, "ENREGISTRER", true, true, bottom)) saveVolumes();

    // 8.
    if (!statusLine_.empty())
        fitLine(statusLine_.text(), 212, 656, 855, 14, 11, statusToneColour(statusLine_.tone(), kWhite));
}

} // namespace korvane
