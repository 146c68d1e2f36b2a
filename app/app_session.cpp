// last-session.txt: a short summary of the run, written at exit.
#include "app/app.h"

#include "storage/settings.h"
#include "vehicle/vehicle_catalogue.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

// Builds the summary as one key=value line per entry in a fixed order, reading the garage menu,
// inventory, audio mixer, garage engine, free-drive state, active build and derived drivetrain
// spec as they stand at the moment of the call.
std::string App::lastSessionText() const
{
    std::ostringstream out;  // default notation: six significant digits
    // line streams any value through operator<<, so counts, ints and floating values all share the
    // stream's default format; flag prints a bool as the integer 1 or 0.
    const auto line = [&out](const char* key, const auto& value) { out << key << '=' << value << '\n'; };
    const auto flag = [&out](const char* key, bool value) { out << key << '=' << (value ? 1 : 0) << '\n'; };
    const DriveState& s = freeDrive_.state;
    const DrivetrainSpec& spec = drivetrain_;

    line("rides_page", garageMenu_.page);
    line("rides_selection", garageMenu_.selection);
    // The depth is the number of entries on the rides menu's stack, so a value of 0 means the
    // stack is empty.
    line("rides_depth", garageMenu_.stack.size());
    flag("hide_rides_ui", garageMenu_.hide_interface);
    line("garage_owned_count", inventory_.cars.size());
    // The showroom is open when it is the current screen.
    flag("showroom_open", screen_ == Screen::Showroom);
    // The id comes from the catalogue record that the active build maps to, not from the
    // free-drive state.
    line("vehicle_id", vehicleRecord(catalogueIndexOf(activeBuild_)).id);
    line("induction_audio_level", audio_.inductionLevelReported());
    line("simulated_audio_engine", audio_.loadedEngineId());
    line("simulated_audio_stream_starts", audio_.packStreamStarts());
    line("simulated_audio_startups", audio_.packStartups());
    line("simulated_audio_shutdowns", audio_.packShutdowns());
    line("simulated_audio_gain", audio_.packGain());
    flag("garage_engine_running", garageEngine_.running);
    line("garage_engine_rpm", garageEngine_.rpm);
    flag("garage_engine_limiter", garageEngine_.limiter);
    // The screen is written as its underlying integer, so the number it shows depends on the order
    // in which the Screen enumerators are declared.
    line("screen", static_cast<int>(screen_));
    line("custom_group", customization_.group);
    line("custom_page", customization_.page);
    flag("inventory_open", customization_.parts_inventory_open);
    line("nitro_remaining", s.nos_left_s);
    flag("nitro_active", s.nos_active);
    flag("handbraking", s.handbrake);
    flag("neutral", s.neutral);
    // Launch slip: the driven wheels spinning against the tyres, with its
    // accumulated time and extra wheel travel.
    flag("launch_wheelspin", s.clutch_slip);
    line("launch_slip_seconds", s.wheelspin_time_s);
    line("launch_slip_distance", s.wheelspin_distance_m);
    line("wheel_slip", s.wheel_slip);
    flag("burnout", s.burnout);
    line("rpm", s.rpm);
    flag("abs_enabled", freeDrive_.spec.abs);
    flag("tc_enabled", freeDrive_.spec.traction_control);
    flag("abs_active", s.abs_active);
    flag("tc_active", s.tc_active);
    line("pitch_rad", s.pitch_rad);
    line("heave_m", s.heave_m);
    line("wheelie_tune", activeBuild_.wheelie_tune);
    flag("wheelie_bar_installed", freeDrive_.spec.wheelie_bar);
    flag("wheelie_bar_touched", s.wheelie_bar_touched);
    line("front_lift_m", s.front_lift_m);
    line("peak_front_lift_m", s.max_front_lift_m);
    line("rear_lift_m", s.rear_lift_m);
    line("front_load_n", s.front_load_n);
    line("rear_load_n", s.rear_load_n);
    // Roll: how far each axle's wheels have turned through.
    line("front_roll_m", s.front_wheel_travel_m);
    line("rear_roll_m", s.rear_wheel_travel_m);
    flag("traffic_enabled", freeDrive_.traffic_enabled);
    // The count is kTrafficCount only while traffic is enabled, and 0 otherwise, even if traffic
    // cars exist.
    line("traffic_count", freeDrive_.traffic_enabled ? kTrafficCount : 0);
    line("distance_m", s.distance_m);
    line("speed_mps", s.speed_mps);
    line("target_lane", freeDrive_.target_lane);
    line("gear", s.gear);
    line("front_rim", activeBuild_.rim);
    // A negative rear_rim means the build has no separate rear rim, so the front rim is reported
    // for both axles: with rim 4 and rear_rim -1, the file reads rear_rim=4.
    line("rear_rim", activeBuild_.rear_rim >= 0 ? activeBuild_.rear_rim : activeBuild_.rim);
    line("engine_part", activeBuild_.partIn(PartSlot::Engine));
    line("tire_part", activeBuild_.partIn(PartSlot::Tires));
    line("gear_count", spec.gear_count);
    line("final_drive", spec.final_drive);
    line("shift_seconds", spec.shift_time_s);
    line("native_mass_kg", spec.mass_kg);
    // Power without nitrous, the nitrous shot, and what the engine gave last.
    line("native_hp", spec.peak_hp_boost);
    line("native_nos_hp", spec.nos_hp);
    line("current_hp", s.engine_hp);
    line("native_torque_nm", spec.torque_nm);
    line("drive_layout", spec.drive_layout);
    flag("audio_ready", audio_.ready());
    line("audio_failures", audio_.failures());
    line("frames", frameCounter_);
    line("mode", displayModeKey(settings_.mode));
    // Width and height come from the live window when one exists, and from the saved settings in a
    // run without a window.
    line("width", window_ ? window_->width() : settings_.width);
    line("height", window_ ? window_->height() : settings_.height);
    return out.str();
}

// Replaces last-session.txt in the data directory with the current lastSessionText.
void App::writeLastSession()
{
    std::error_code ec;
    // The error_code overload does not throw: if the directory cannot be made, the session file is
    // skipped and exit goes on.
    fs::create_directories(options_.dataDir, ec);
    if (ec) return;
    // Plain text stream: line ends follow the platform; failures stay silent.
    std::ofstream file(fs::path(options_.dataDir) / "last-session.txt", std::ios::trunc);
    if (file) file << lastSessionText();
}

} // namespace korvane
