#pragma once
// The texts of the free-drive head-up display, from the drive and the car.
#include "platform/types.h"
#include "sim/free_drive.h"
#include "storage/vehicle_build.h"

#include <functional>
#include <string>

namespace korvane {

struct HudTexts {
    std::string distance;  // "%.2f km"
    std::string speed;     // "%03i" km/h, truncated
    std::string power;     // "%.0f HP moteur"
    std::string assists;   // "ABS ON   TC ACTIF"
    bool assists_warning = false;
    std::string wheelie;      // empty when none
    std::string drive_word;   // empty when none
    bool drive_word_warning = false;  // the handbrake word is orange
    std::string mode;         // "AUTO  •  PROPULSION"
    std::string gear;         // "N" or the gear
    std::string rpm;          // "%04i tr/min"
    double rev_fill = 0;      // 0..228 units
    bool rev_warning = false;
    std::string boost;        // boost and nitrous line
};

HudTexts hudTexts(const FreeDriveWorld& world, const VehicleBuild& build);

// The three instrument panels.
inline constexpr Rect kHudLeftPanel{29, 578, 275, 111};
inline constexpr Rect kHudMiddlePanel{320, 578, 563, 111};
inline constexpr Rect kHudRightPanel{900, 578, 350, 111};

// Top-left and size of one HUD text.
struct HudTextPlace {
    float x = 0;
    float y = 0;
    float size = 0;
};
struct HudTextPlaces {
    HudTextPlace speed, unit, assists;                 // left panel
    HudTextPlace mode, wheelie, drive_word;            // middle panel, first row
    HudTextPlace gear, rpm, power, boost;              // right panel
};
// Width of a text at a size in the UI font.
using HudMeasure = std::function<float(const std::string&, float)>;
// Where each text of hud goes: the words that change length are aligned
// from the panel's far edge, and the gear shrinks to keep clear of the
// engine figures.
HudTextPlaces hudTextPlaces(const HudMeasure& measure, const HudTexts& hud);

// The two lines of driving keys, or of pad buttons while a pad is in use.
struct HudControlHints {
    const char* keys;  // size 17, white
    const char* more;  // size 14, secondary
};
HudControlHints hudControlHints(bool pad);

} // namespace korvane
