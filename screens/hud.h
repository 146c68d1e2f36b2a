#pragma once
// The texts of the free-drive head-up display, from the drive and the car.
#include "sim/free_drive.h"
#include "storage/vehicle_build.h"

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

// The two lines of driving keys, or of pad buttons while a pad is in use.
struct HudControlHints {
    const char* keys;  // size 17, white
    const char* more;  // size 14, secondary
};
HudControlHints hudControlHints(bool pad);

} // namespace korvane
