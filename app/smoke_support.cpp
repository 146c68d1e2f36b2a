/*
 * Holds the smoke test's fixed data and pure helpers: the scripted driving input for a frame, a
 * suspension comparison of two builds, the PC induction kit ids, and the keys expected in the
 * build and settings files. The key lists are built on the first call as function-local statics
 * and returned by reference. holdsEveryKey is what checks a saved file's text against either list.
 */
#include "app/smoke_support.h"

#include <algorithm>
#include <sstream>

namespace korvane {

DriveInput smokeDriveInput(long long frame)
{
    DriveInput input;
    input.throttle = true;
    // Both ends are inclusive, so the brake is held for seven frames, 260 through 266, while the
    // throttle stays on.
    input.brake = frame >= 260 && frame <= 266;
    input.automatic = true;
    input.nitrous = frame >= 235;
    return input;
}

bool sameSuspension(const VehicleBuild& a, const VehicleBuild& b)
{
    return a.ride_height_mm == b.ride_height_mm && a.spring_stiffness == b.spring_stiffness &&
           a.damping_ratio == b.damping_ratio && a.front_bias == b.front_bias && a.wheelie_tune == b.wheelie_tune &&
           a.allow_wheelie == b.allow_wheelie;
}

std::vector<int> pcInductionKits()
{
    std::vector<int> ids;
    // Ids 16001 through 16018 inclusive, giving eighteen entries in ascending order.
    for (int id = 16001; id <= 16018; ++id) ids.push_back(id);
    return ids;
}

const std::vector<std::string>& buildFileKeys()
{
    // The lambda runs once, on the first call; every later call returns the same vector.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"saved_name",     "vehicle_id",     "factory_initialized", "factory_engine_id",
                                      "version",        "car",            "rim",                 "automatic",
                                      "drive",          "best_time",      "ride_height_mm",      "spring_stiffness",
                                      "damping_ratio",  "front_bias",     "allow_wheelie",       "wheelie_tune",
                                      "rear_rim",       "factory_drive",  "audio_source",        "roll_cage",
                                      "headlights",     "content_source", "sound_on",            "sound_off",
                                      "bov",            "gearbox_preset", "gear_count",          "final_drive",
                                      "shift_seconds"};
        // The named keys come first, then cosmetic_0 to cosmetic_15, gear_1 to gear_10, and one
        // key per slot name such as "part_engine".
        for (int i = 0; i < 16; ++i) k.push_back("cosmetic_" + std::to_string(i));
        for (int i = 1; i <= 10; ++i) k.push_back("gear_" + std::to_string(i));
        for (const char* slot : {"engine", "suspension", "turbo", "supercharger", "ecu", "nos", "intake",
                                 "intercooler", "pistons", "exhaust", "tires", "fuel", "brakes", "clutch",
                                 "differential", "gearbox", "battery_cooling", "electrical", "motor_components",
                                 "overcharge"})
            k.push_back(std::string("part_") + slot);
        return k;
    }();
    return keys;
}

const std::vector<std::string>& settingsFileKeys()
{
    static const std::vector<std::string> keys = {
        "version",      "mode",          "width",         "height",         "fps",
        "vsync",        "quality",       "show_fps",      "sound",          "traffic",
        "abs",          "traction_control", "volume_master", "volume_engine", "volume_turbo",
        "volume_effects", "volume_ambience", "volume_interface", "volume_music"};
    return keys;
}

bool holdsEveryKey(const std::string& text, const std::vector<std::string>& keys)
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (const std::size_t eq = line.find('='); eq != std::string::npos) found.push_back(line.substr(0, eq));
    // An empty key list gives true, and a key found on several lines still counts once.
    return std::all_of(keys.begin(), keys.end(),
                       [&found](const std::string& key) { return std::find(found.begin(), found.end(), key) != found.end(); });
}

} // namespace korvane
