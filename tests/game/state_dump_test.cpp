// The state dump written beside every capture: fifty lines in a fixed order,
// gathered from the game as it stands.
#include "app/app.h"
#include "app/state_dump.h"
#include "sim/drive.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

using namespace korvane;
using korvane::test::TempDir;

namespace {

// Splits on '\n' with getline; a trailing newline gives no empty last entry, so fifty
// newline-ended lines give fifty entries.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The value written for key, or "<missing>".
std::string valueOf(const std::string& text, const std::string& key)
{
    // rfind with position 0 matches only at the start of a line, and the '=' keeps a key from
    // matching a longer key with the same prefix; the first matching line wins.
    for (const std::string& line : linesOf(text))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    // No expected value in these tests is "<missing>", so an absent key fails with a readable
    // value.
    return "<missing>";
}

} // namespace

TEST(StateDump, WritesFiftyLinesInTheFixedOrder)
{
    // Every field gets a distinct value, so the key order and each value's formatting are both
    // pinned.
    StateDump d;
    d.menu_music_context = "GARAGE";
    d.menu_music_gain = 0.125;
    d.menu_music_dry = 0;
    d.menu_music_garage = 0.125;
    d.menu_music_starts = 2;
    // The expected text shows six significant digits: 12.3456789 becomes 12.3457 and 1234567.0
    // below becomes 1.23457e+06, while bools are written as 1 and 0.
    d.menu_music_seconds = 12.3456789;
    d.vehicle_allows_wheelie = true;
    d.profile_wheelie_tune = 0;
    d.draft_wheelie_tune = 0.25;
    d.draft_allows_wheelie = true;
    d.player_speed_mps = 27.78;
    d.player_rpm = 6543.21;
    d.player_gear = 3;
    d.player_wheel_slip = 0.5;
    d.player_wheel_omega = -1;
    d.player_wheel_radius = 0.32;
    d.player_road_rpm = 1234567.0;
    d.player_lane = 1.5;
    d.player_lateral_speed = -0.25;
    d.player_tc = true;
    d.player_abs = false;
    d.rim_style_filter = 4;
    d.visible_choice_count = 37;
    // Non-ASCII bytes are expected to pass through unchanged.
    d.preview_origin = "CRÉATION PC";
    d.preview_name = "AMG GT63 V8";
    d.tab_count = 3;
    d.editor_group = 0;
    d.editor_cosmetic = -1;
    d.editor_tires_only = false;
    d.scoped_editor = true;
    d.screen = 3;
    d.rides_page = 7;
    d.rides_selection = 2;
    d.rides_depth = 1;
    d.entry_count = 5;
    d.editor_from_rides = true;
    d.inventory_open = true;
    d.custom_group = 0;
    d.custom_slot = 4;
    d.cosmetic_slot = 9;
    d.cosmetic_picker = false;
    d.audio_popup = false;
    d.power_popup = true;
    d.hide_ui = false;
    d.ride_height_mm = -35;
    d.draft_ride_height_mm = 120;
    d.vehicle_id = "kvr-original-003";
    d.garage_count = 8;
    d.garage_engine_running = true;
    d.garage_engine_rpm = 7938.5;
    EXPECT_EQ(stateDumpText(d),
              "menu_music_context=GARAGE\n"
              "menu_music_gain=0.125\n"
              "menu_music_dry=0\n"
              "menu_music_garage=0.125\n"
              "menu_music_starts=2\n"
              "menu_music_seconds=12.3457\n"
              "vehicle_allows_wheelie=1\n"
              "profile_wheelie_tune=0\n"
              "draft_wheelie_tune=0.25\n"
              "draft_allows_wheelie=1\n"
              "player_speed_mps=27.78\n"
              "player_rpm=6543.21\n"
              "player_gear=3\n"
              "player_wheel_slip=0.5\n"
              "player_wheel_omega=-1\n"
              "player_wheel_radius=0.32\n"
              "player_road_rpm=1.23457e+06\n"
              "player_lane=1.5\n"
              "player_lateral_speed=-0.25\n"
              "player_tc=1\n"
              "player_abs=0\n"
              "rim_style_filter=4\n"
              "visible_choice_count=37\n"
              "preview_origin=CRÉATION PC\n"
              "preview_name=AMG GT63 V8\n"
              "tab_count=3\n"
              "editor_group=0\n"
              "editor_cosmetic=-1\n"
              "editor_tires_only=0\n"
              "scoped_editor=1\n"
              "screen=3\n"
              "rides_page=7\n"
              "rides_selection=2\n"
              "rides_depth=1\n"
              "entry_count=5\n"
              "editor_from_rides=1\n"
              "inventory_open=1\n"
              "custom_group=0\n"
              "custom_slot=4\n"
              "cosmetic_slot=9\n"
              "cosmetic_picker=0\n"
              "audio_popup=0\n"
              "power_popup=1\n"
              "hide_ui=0\n"
              "ride_height_mm=-35\n"
              "draft_ride_height_mm=120\n"
              "vehicle_id=kvr-original-003\n"
              "garage_count=8\n"
              "garage_engine_running=1\n"
              "garage_engine_rpm=7938.5\n");
    // A default StateDump still yields exactly kStateDumpLineCount lines, so the count does not
    // depend on the values.
    EXPECT_EQ(linesOf(stateDumpText(StateDump{})).size(), std::size_t(kStateDumpLineCount));
}

TEST(StateDump, RoadRpmReadsFirstGearBelowOneAndTopGearAboveTheCount)
{
    DrivetrainSpec spec;
    spec.wheel_radius_m = 0.3;
    spec.final_drive = 4.0;
    spec.gear_count = 6;
    DriveState s;
    s.speed_mps = 30;
    // Engine rpm per unit of gear ratio at 30 m/s: 30 / 0.3 = 100 rad/s at the wheel, × 4.0 final
    // drive = 400 rad/s, × 60 / 2π ≈ 3819.7 rpm.
    const double perRatio = 30 / 0.3 * 4.0 * 60 / 6.283185307179586;
    // Gears are clamped: 0, −3 and 1 all read the first ratio, 9 with six gears reads the sixth,
    // and gear k otherwise reads index k − 1.
    const std::pair<int, double> cases[] = {
        {0, spec.gear_ratios[0]}, {-3, spec.gear_ratios[0]}, {1, spec.gear_ratios[0]},
        {4, spec.gear_ratios[3]}, {6, spec.gear_ratios[5]},  {9, spec.gear_ratios[5]},
    };
    for (const auto& [gear, ratio] : cases) {
        s.gear = gear;
        EXPECT_NEAR(roadRpm(s, spec), perRatio * ratio, 1e-9) << gear;
    }
}

// A state of the game, set up through its own operations, and the lines the
// dump must then hold.
struct DumpCase {
    // Streamed with each failure so the broken case is named.
    const char* name;
    // Brings a fresh App into the wanted state through the game's own calls.
    std::function<void(App&)> setUp;
    // Only these keys are checked; the rest of the dump is left free.
    std::vector<std::pair<std::string, std::string>> lines;
};

TEST(StateDump, FollowsTheGameState)
{
    const DumpCase cases[] = {
        {"menu at start-up",
         [](App&) {},
         {{"menu_music_context", "MENU"}, {"screen", "0"}, {"preview_origin", ""}, {"preview_name", ""},
          {"visible_choice_count", "0"}, {"garage_count", "0"}, {"vehicle_allows_wheelie", "0"},
          {"player_gear", "1"}, {"player_rpm", "1000"}, {"player_road_rpm", "0"}, {"garage_engine_running", "0"}}},
        {"free drive, one lane down",
         [](App& app) {
             // Starts free drive, moves one lane with +1, then runs 30 steps of 1/120 s with
             // DriveInput{true}, a quarter second of driving.
             app.startFreeDrive();
             changeLane(app.freeDrive(), +1);
             for (int i = 0; i < 30; ++i) worldStep(app.freeDrive(), DriveInput{true}, 1.0 / 120);
         },
         {{"menu_music_context", "SILENCE"}, {"screen", "2"}, {"player_tc", "1"}, {"player_abs", "1"},
          {"player_wheel_radius", "0.32"}}},
        {"garage engine on the customization screen",
         [](App& app) {
             // The engine is started after the screen is opened; the dump is expected on screen 3
             // with the engine running.
             app.openCustomization();
             app.startGarageEngine();
         },
         {{"menu_music_context", "CUSTOMISATION"}, {"screen", "3"}, {"garage_engine_running", "1"},
          {"scoped_editor", "0"}}},
        {"suspension copy with the wheelie preset",
         [](App& app) {
             // The expected draft values come from the suspension copy, which can differ from the
             // active build: draft_wheelie_tune 1 and draft_allows_wheelie 0.
             app.openSuspension();
             app.setScreen(Screen::Suspension);
         },
         {{"screen", "5"}, {"draft_wheelie_tune", "1"}, {"draft_allows_wheelie", "0"}, {"ride_height_mm", "0"}}},
        {"garage menu, performance page",
         [](App& app) {
             app.setScreen(Screen::Garage);
             // One pushed stack entry is what makes rides_depth read 1; page and selection are set
             // directly and read back as is.
             app.garageMenu().stack.push_back({0, 1});
             app.garageMenu().page = 7;
             app.garageMenu().selection = 3;
         },
         {{"screen", "8"}, {"rides_page", "7"}, {"rides_selection", "3"}, {"rides_depth", "1"}, {"entry_count", "5"},
          {"menu_music_context", "CUSTOMISATION"}, {"hide_ui", "0"}}},
        {"power bench open",
         [](App& app) {
             // Over the garage: the pop-ups close on any screen that is not theirs.
             app.setScreen(Screen::Garage);
             // Raised after setScreen, so the screen change cannot close the bench before the
             // dump.
             app.popups().power_bench = true;
         },
         {{"power_popup", "1"}, {"audio_popup", "0"}}},
    };
    for (const DumpCase& c : cases) {
        // A fresh folder and a fresh smoke-test App for each case, so no state carries over
        // between cases.
        TempDir data;
        LaunchOptions options;
        options.dataDir = data.str();
        options.smokeTest = true;
        App app(std::move(options));
        c.setUp(app);
        app.stepFrame(0);  // the frame's controls record the music context
        // stateDump gathers its fields from the app after that frame.
        const std::string text = stateDumpText(app.stateDump());
        EXPECT_EQ(linesOf(text).size(), std::size_t(kStateDumpLineCount)) << c.name;
        // Key and case name are both streamed, so a failure names the line and the state.
        for (const auto& [key, value] : c.lines) EXPECT_EQ(valueOf(text, key), value) << c.name << ": " << key;
    }
}
