/*
 * Formats captured state as key=value lines and works out the engine speed that the road forces
 * through the gearing. stateDumpText writes the StateDump fields in one fixed order. roadRpm reads
 * a DriveState and a DrivetrainSpec and does not depend on the dump.
 */
#include "app/state_dump.h"

#include "sim/drive.h"
#include "vehicle/drivetrain.h"

#include <algorithm>
#include <sstream>

namespace korvane {

std::string stateDumpText(const StateDump& d)
{
    // The two lambdas give every line the same shape. flag writes an int, so booleans come out as
    // 1 or 0 whatever the stream's boolalpha setting is.
    std::ostringstream out;
    auto line = [&out](const char* key, const auto& value) { out << key << '=' << value << '\n'; };
    auto flag = [&out](const char* key, bool value) { out << key << '=' << (value ? 1 : 0) << '\n'; };
    // There are fifty calls, one line each, matching kStateDumpLineCount. The order here is the
    // output order, so when adding a field keep that constant in step.
    line("menu_music_context", d.menu_music_context);
    line("menu_music_gain", d.menu_music_gain);
    line("menu_music_dry", d.menu_music_dry);
    line("menu_music_garage", d.menu_music_garage);
    line("menu_music_starts", d.menu_music_starts);
    line("menu_music_seconds", d.menu_music_seconds);
    flag("vehicle_allows_wheelie", d.vehicle_allows_wheelie);
    line("profile_wheelie_tune", d.profile_wheelie_tune);
    line("draft_wheelie_tune", d.draft_wheelie_tune);
    flag("draft_allows_wheelie", d.draft_allows_wheelie);
    line("player_speed_mps", d.player_speed_mps);
    line("player_rpm", d.player_rpm);
    line("player_gear", d.player_gear);
    line("player_wheel_slip", d.player_wheel_slip);
    line("player_wheel_omega", d.player_wheel_omega);
    line("player_wheel_radius", d.player_wheel_radius);
    line("player_road_rpm", d.player_road_rpm);
    line("player_lane", d.player_lane);
    line("player_lateral_speed", d.player_lateral_speed);
    flag("player_tc", d.player_tc);
    flag("player_abs", d.player_abs);
    line("rim_style_filter", d.rim_style_filter);
    line("visible_choice_count", d.visible_choice_count);
    line("preview_origin", d.preview_origin);
    line("preview_name", d.preview_name);
    line("tab_count", d.tab_count);
    line("editor_group", d.editor_group);
    line("editor_cosmetic", d.editor_cosmetic);
    flag("editor_tires_only", d.editor_tires_only);
    flag("scoped_editor", d.scoped_editor);
    line("screen", d.screen);
    line("rides_page", d.rides_page);
    line("rides_selection", d.rides_selection);
    line("rides_depth", d.rides_depth);
    line("entry_count", d.entry_count);
    flag("editor_from_rides", d.editor_from_rides);
    flag("inventory_open", d.inventory_open);
    line("custom_group", d.custom_group);
    line("custom_slot", d.custom_slot);
    line("cosmetic_slot", d.cosmetic_slot);
    flag("cosmetic_picker", d.cosmetic_picker);
    flag("audio_popup", d.audio_popup);
    flag("power_popup", d.power_popup);
    flag("hide_ui", d.hide_ui);
    line("ride_height_mm", d.ride_height_mm);
    line("draft_ride_height_mm", d.draft_ride_height_mm);
    line("vehicle_id", d.vehicle_id);
    line("garage_count", d.garage_count);
    flag("garage_engine_running", d.garage_engine_running);
    line("garage_engine_rpm", d.garage_engine_rpm);
    return out.str();
}

double roadRpm(const DriveState& state, const DrivetrainSpec& spec)
{
    // The gear count is held to the ratios actually present, and the gear to 1…count. A gear of
    // zero or below reads first gear's ratio, and a gear above the count reads the top one.
    const int count = std::clamp(spec.gear_count, 1, int(spec.gear_ratios.size()));
    const int gear = std::clamp(state.gear, 1, count);
    constexpr double kTwoPi = 6.283185307179586;
    // Wheel rad/s times the gearing gives engine rad/s, then ×60/2π gives rpm. For example, 30 m/s
    // on a 0.3 m wheel is 100 rad/s; with ratio 2.0 and final drive 4.0 that is 800 rad/s, about
    // 7639 rpm.
    return state.speed_mps / spec.wheel_radius_m * spec.gear_ratios[std::size_t(gear - 1)] * spec.final_drive * 60.0 /
           kTwoPi;
}

} // namespace korvane
