#pragma once
// The state written beside every capture (smoke test and F12): fifty
// key=value lines in seven groups, so a screenshot can be read against the
// state that drew it.
#include <string>

namespace korvane {

struct DriveState;
struct DrivetrainSpec;

struct StateDump {
    // Menu music, as the mixer recorded it last.
    std::string menu_music_context = "SILENCE";
    double menu_music_gain = 0.0;
    double menu_music_dry = 0.0;
    double menu_music_garage = 0.0;
    int menu_music_starts = 0;
    double menu_music_seconds = 0.0;
    // Wheelie: the active car and the suspension screen's copy.
    bool vehicle_allows_wheelie = false;
    double profile_wheelie_tune = 1.0;
    double draft_wheelie_tune = 1.0;
    bool draft_allows_wheelie = false;
    // The player's car on the road.
    double player_speed_mps = 0.0;
    double player_rpm = 0.0;
    int player_gear = 1;
    double player_wheel_slip = 0.0;
    double player_wheel_omega = 0.0;
    double player_wheel_radius = 0.0;
    double player_road_rpm = 0.0;
    double player_lane = 0.0;
    double player_lateral_speed = 0.0;
    bool player_tc = false;
    bool player_abs = false;
    // Customization lists.
    int rim_style_filter = 0;
    int visible_choice_count = 0;
    // The highlighted entry of an open picker.
    std::string preview_origin;
    std::string preview_name;
    int tab_count = 0;
    // The list the garage opened.
    int editor_group = -1;
    int editor_cosmetic = -1;
    bool editor_tires_only = false;
    bool scoped_editor = false;
    // Screens and navigation.
    int screen = 0;
    int rides_page = 0;
    int rides_selection = 0;
    int rides_depth = 0;
    int entry_count = 0;
    bool editor_from_rides = false;
    bool inventory_open = false;
    int custom_group = 0;
    int custom_slot = 0;
    int cosmetic_slot = 0;
    bool cosmetic_picker = false;
    bool audio_popup = false;
    bool power_popup = false;
    bool hide_ui = false;
    double ride_height_mm = 0.0;
    double draft_ride_height_mm = 0.0;
    std::string vehicle_id;
    int garage_count = 0;
    bool garage_engine_running = false;
    double garage_engine_rpm = 0.0;
};

inline constexpr int kStateDumpLineCount = 50;

// The fifty lines, each "key=value\n", in the fixed order; booleans 0 or 1,
// reals in the stream's default notation (six significant digits).
std::string stateDumpText(const StateDump& dump);

// Engine speed the wheels would turn the engine at: speed / wheel radius ×
// gear ratio × final drive × 60 / 2π, with the ratio of min(gear count, gear)
// and of first gear below gear 1.
double roadRpm(const DriveState& state, const DrivetrainSpec& spec);

} // namespace korvane
