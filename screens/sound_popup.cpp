// The engine-sound pop-up of the garage and customization screens: the sound
// set, the on-load, off-load and valve profiles of the active build, and
// short listening demos.
#include "app/app.h"

#include "audio/engine_pack_table.h"
#include "audio/engine_sound.h"

#include <cstdio>

namespace korvane {
namespace {

// Loaded into popups_.sound_closing_time each time a load or lift demo starts.
constexpr double kDemoSeconds = 3.0;

} // namespace

void App::profileRow(const char* label, float y, std::int32_t& field, int maximum)
{
    fitLine(label, 306, y + 12, 290, 19, 13, kWhite);
    bool changed = false;
    if (button(Rect{607, y, 43, 41}, "<", false)) {
        field = field < 0 ? maximum : field - 1;  // PROFIL 1 steps to AUTO
        changed = true;
    }
    const std::string value = field < 0 ? std::string("AUTO") : "PROFIL " + std::to_string(field + 1);
    uiText(value, 675, y + 12, 18, kOrange);
    if (button(Rect{904, y, 43, 41}, ">", false)) {
        field = field < maximum ? field + 1 : -1;  // past the highest: AUTO
        changed = true;
    }
    // Every arrow click writes the active car at once; no separate save step exists.
    if (changed) saveActiveCar();
}

void App::soundPopup()
{
    // Drawn only while popups_.sound is set; FERMER clears it.
    if (!popups_.sound) return;
    fillRect(Rect{0, 0, 1280, 720}, Color{0, 0, 0, 191});
    drawPanel(Rect{263, 141, 754, 457}, kPanelFill);
    TextContainer inPanel(*this, Rect{263, 141, 754, 457});
    uiText("SONS DU MOTEUR", 305, 172, 29, kAccent);
    uiText("Sons du jeu • adaptations PC pour les nouveaux moteurs", 305, 219, 17, kSecondaryText);

    static const char* const kSetLabels[3] = {"SONS : VORNICK", "SONS : ORIGINAL", "SONS : KELDORAVINE"};
    // The set goes through clampSoundSet before indexing the three labels. The button advances it
    // modulo 3, hands it to audio_, then saves.
    const int set = clampSoundSet(activeBuild_.audio_source);
    if (button(Rect{748, 164, 224, 32}, kSetLabels[set], false)) {
        activeBuild_.audio_source = (set + 1) % 3;
        audio_.setSoundSet(activeBuild_.audio_source);
        saveActiveCar();
    }

    profileRow("En accélération", 261, activeBuild_.sound_on, 15);
    profileRow("En décélération", 315, activeBuild_.sound_off, 15);
    profileRow("Valve de décharge", 369, activeBuild_.bov, 3);

    // Demo buttons stay disabled unless audio is ready and the sound setting is on.
    const bool listen = audio_.ready() && settings_.sound;
    // One label size shared by the three demo buttons.
    const float listenSize = rowLabelSize({{204, "ÉCOUTER CHARGE"}, {204, "ÉCOUTER LEVER"}, {210, "ÉCOUTER VALVE"}});
    if (button(Rect{305, 435, 204, 43}, "ÉCOUTER CHARGE", false, listen, listenSize)) {
        // sound_choice 1 asks for the load demo and 0 for the lift demo. Setting the closing time
        // and zeroing the demo clock restarts a demo already playing.
        popups_.sound_choice = 1;
        popups_.sound_closing_time = kDemoSeconds;
        soundDemoClock_ = 0;
    }
    if (button(Rect{521, 435, 204, 43}, "ÉCOUTER LEVER", false, listen, listenSize)) {
        popups_.sound_choice = 0;
        popups_.sound_closing_time = kDemoSeconds;
        soundDemoClock_ = 0;
    }
    if (button(Rect{737, 435, 210, 43}, "ÉCOUTER VALVE", false, listen, listenSize))
        playSound(blowOffSoundForProfile(activeBuild_.bov), 0.4);

    // The AUTO line names the simulated pack when the sound engine id maps to a pack row.
    if (const EnginePackRow* row = enginePackRowFor(soundEngineId(activeBuild_)))
        fitLine("AUTO : simulation " + std::string(row->pack->display_name), 305, 503, 680, 14, 11, kSecondaryText);
    else
        fitLine("AUTO : son du moteur équipé ; moteur stock à confirmer.", 305, 503, 680, 16, 11, kSecondaryText);

    if (button(Rect{720, 539, 227, 39}, "FERMER", true)) {
        popups_.sound = false;
        // Closing also drops any demo time still pending.
        popups_.sound_closing_time = 0;
    }
}

} // namespace korvane
