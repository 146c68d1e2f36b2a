// The state dump of a capture, gathered from the game as it stands when the
// screenshot is taken.
#include "app/app.h"
#include "app/state_dump.h"

#include "screens/garage_menu.h"
#include "vehicle/vehicle_catalogue.h"

namespace korvane {

StateDump App::stateDump()
{
    StateDump d;
    const bool customizationScreen = screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect;

    // The mixer records the label even when it is not ready (the smoke test
    // opens no audio device), so the dump follows the screen there too.
    d.menu_music_context = audio_.menuMusicContextLabel();
    d.menu_music_gain = audio_.menuMusicGain();
    d.menu_music_dry = audio_.menuMusicDry();
    d.menu_music_garage = audio_.menuMusicGarage();
    d.menu_music_starts = audio_.menuMusicStarts();
    d.menu_music_seconds = audio_.menuMusicSeconds();

    d.vehicle_allows_wheelie = drivetrain_.allow_wheelie;
    d.profile_wheelie_tune = activeBuild_.wheelie_tune;
    d.draft_wheelie_tune = suspensionCopy_.wheelie_tune;
    d.draft_allows_wheelie = deriveDrivetrain(suspensionCopy_).allow_wheelie;

    const DriveState& s = freeDrive_.state;
    d.player_speed_mps = s.speed_mps;
    d.player_rpm = s.rpm;
    d.player_gear = s.gear;
    d.player_wheel_slip = s.wheel_slip;
    d.player_wheel_omega = s.wheel_omega;
    d.player_wheel_radius = freeDrive_.spec.wheel_radius_m;
    d.player_road_rpm = roadRpm(s, freeDrive_.spec);
    d.player_lane = freeDrive_.lane_position;
    d.player_lateral_speed = freeDrive_.lateral_speed;
    d.player_tc = freeDrive_.spec.traction_control;
    d.player_abs = freeDrive_.spec.abs;

    d.scoped_editor = customizationScreen && customization_.opened_from_garage;

    d.screen = static_cast<int>(screen_);
    d.rides_page = garageMenu_.page;
    d.rides_selection = garageMenu_.selection;
    d.rides_depth = static_cast<int>(garageMenu_.stack.size());
    d.entry_count = static_cast<int>(garageMenuPage(garageMenu_.page).size());
    d.editor_from_rides = customization_.opened_from_garage;
    d.inventory_open = customization_.parts_inventory_open;
    d.custom_group = customization_.group;
    d.cosmetic_slot = customization_.slot;
    d.audio_popup = popups_.sound;
    d.power_popup = popups_.power_bench;
    d.hide_ui = garageMenu_.hide_interface;
    d.ride_height_mm = activeBuild_.ride_height_mm;
    d.draft_ride_height_mm = suspensionCopy_.ride_height_mm;
    d.vehicle_id = std::string(vehicleRecord(catalogueIndexOf(activeBuild_)).id);
    d.garage_count = static_cast<int>(inventory_.cars.size());
    d.garage_engine_running = garageEngine_.running;
    d.garage_engine_rpm = garageEngine_.rpm;
    return d;
}

} // namespace korvane
