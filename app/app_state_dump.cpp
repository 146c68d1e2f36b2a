// The state dump of a capture, gathered from the game as it stands when the
// screenshot is taken.
#include "app/app.h"
#include "app/state_dump.h"

#include "screens/customization_lists.h"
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

    const CustomizationState& c = customization_;
    d.rim_style_filter = c.rim_class;
    if (customizationScreen && c.picker_open) {
        d.visible_choice_count = static_cast<int>(customizationEntries().size());
        d.preview_origin = entrySourceLabel(c.list_kind, c.selection);
        d.preview_name = entryName(c.list_kind, c.selection);
    }
    // Every tab the screen shows: the open picker's tabs (a part group or
    // the rims; a cosmetic list has slot arrows instead) and the six group
    // tabs of the lower band, which the garage's reduced form and the rim
    // list leave out.
    if (customizationScreen) {
        if (c.picker_open && c.list_kind != ListKind::CosmeticSlot)
            d.tab_count += static_cast<int>(pickerTabs(c.list_kind == ListKind::Rim ? kTyreSmokeGroup : c.group,
                                                       c.opened_from_garage, c.tyre_smoke)
                                                .size());
        if (!c.opened_from_garage && !(c.picker_open && c.list_kind == ListKind::Rim)) d.tab_count += kBottomGroupCount;
    }
    d.editor_group = c.garage_group;
    d.editor_cosmetic = c.garage_slot;
    d.editor_tires_only = c.tyre_smoke;
    d.scoped_editor = customizationScreen && c.opened_from_garage;

    d.screen = static_cast<int>(screen_);
    d.rides_page = garageMenu_.page;
    d.rides_selection = garageMenu_.selection;
    d.rides_depth = static_cast<int>(garageMenu_.stack.size());
    d.entry_count = static_cast<int>(garageMenuPage(garageMenu_.page).size());
    d.editor_from_rides = c.opened_from_garage;
    d.inventory_open = c.parts_inventory_open;
    d.custom_group = c.group;
    d.custom_slot = c.channel;
    d.cosmetic_slot = c.slot;
    d.cosmetic_picker = c.picker_open && c.list_kind == ListKind::CosmeticSlot;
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
