/*
 * Loads, validates and writes the player's settings.ini. Every path goes through
 * normaliseSettings: loading ends with it, and formatting starts with it. Out-of-range values
 * therefore become fixed defaults, and a written file reads back to the same record. Safe-mode and
 * smoke-test presets are built on a default SettingsRecord.
 */
#include "storage/settings.h"

#include "storage/key_value.h"
#include "storage/safe_write.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvane {

namespace {

// Only these frame rates are kept; 0 is among them, as smokeTestSettings uses it.
constexpr int kAllowedFps[] = {0, 30, 60, 120, 144, 165, 240};

double normaliseVolume(double volume)
{
    // NaN or infinity becomes full volume; other values are clamped, so 1.5 gives 1.0 and -0.2
    // gives 0.0.
    if (!std::isfinite(volume)) return 1.0;
    return std::clamp(volume, 0.0, 1.0);
}

// %.17g: enough digits for every double to read back exactly.
std::string formatVolume(double value)
{
    return formatReal(value, 17);
}

} // namespace

const char* displayModeKey(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Borderless: return "borderless";
    case DisplayMode::Fullscreen: return "fullscreen";
    // Any value other than the two named modes is written as windowed.
    default: return "windowed";
    }
}

SettingsRecord normaliseSettings(SettingsRecord r)
{
    const int mode = static_cast<int>(r.mode);
    if (mode < 0 || mode > 2) r.mode = DisplayMode::Windowed;
    // Width and height are reset together, so 1920x300 becomes 1280x720 rather than 1920x720.
    if (r.width < 800 || r.width > 7680 || r.height < 450 || r.height > 4320) {
        r.width = 1280;
        r.height = 720;
    }
    // A rate not in the list, such as 75, becomes 120.
    if (std::find(std::begin(kAllowedFps), std::end(kAllowedFps), r.fps) == std::end(kAllowedFps)) r.fps = 120;
    const int quality = static_cast<int>(r.quality);
    // Needed because loadSettings casts any integer from the file into GraphicsQuality, so a
    // stored 7 ends up here as Elevee.
    if (quality < 0 || quality > 2) r.quality = GraphicsQuality::Elevee;
    for (double* v : {&r.volume_master, &r.volume_engine, &r.volume_turbo, &r.volume_effects,
                      &r.volume_ambience, &r.volume_interface, &r.volume_music})
        *v = normaliseVolume(*v);
    return r;
}

SettingsRecord loadSettings(const std::string& path, std::string* notice)
{
    KeyValueMap map;
    int errorNumber = 0;
    const ReadStatus status = readKeyValueFile(path, map, &errorNumber);
    // Only a refused file produces a notice; a missing file loads the defaults silently.
    if (notice) {
        const std::string problem = readProblem("settings.ini", status, errorNumber);
        *notice = problem.empty() ? std::string() : problem + " : réglages par défaut.";
    }
    const SettingsRecord d;
    SettingsRecord r;

    const std::string mode = getString(map, "mode");
    // An unknown or absent mode string reads as windowed.
    r.mode = mode == "fullscreen" ? DisplayMode::Fullscreen
           : mode == "borderless" ? DisplayMode::Borderless
                                  : DisplayMode::Windowed;
    r.width = getInt(map, "width", d.width);
    r.height = getInt(map, "height", d.height);
    r.fps = getInt(map, "fps", d.fps);
    r.quality = static_cast<GraphicsQuality>(getInt(map, "quality", static_cast<int>(d.quality)));
    // Any nonzero integer is true, so "2" turns the flag on, while "yes" does not parse and keeps
    // the default.
    r.vsync = getInt(map, "vsync", d.vsync) != 0;
    r.show_fps = getInt(map, "show_fps", d.show_fps) != 0;
    r.sound = getInt(map, "sound", d.sound) != 0;
    r.traffic = getInt(map, "traffic", d.traffic) != 0;
    r.abs = getInt(map, "abs", d.abs) != 0;
    r.traction_control = getInt(map, "traction_control", d.traction_control) != 0;
    // Volumes fall back to 1.0 directly, not to the SettingsRecord defaults used above.
    r.volume_master = getDouble(map, "volume_master", 1.0);
    r.volume_engine = getDouble(map, "volume_engine", 1.0);
    r.volume_turbo = getDouble(map, "volume_turbo", 1.0);
    r.volume_effects = getDouble(map, "volume_effects", 1.0);
    r.volume_ambience = getDouble(map, "volume_ambience", 1.0);
    r.volume_interface = getDouble(map, "volume_interface", 1.0);
    r.volume_music = getDouble(map, "volume_music", 1.0);
    return normaliseSettings(r);
}

std::string formatSettings(const SettingsRecord& record)
{
    const SettingsRecord r = normaliseSettings(record);
    std::string text;
    auto line = [&text](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    };
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    // The version line is written but not read back by loadSettings.
    line("version", "1");
    line("mode", displayModeKey(r.mode));
    line("width", std::to_string(r.width));
    line("height", std::to_string(r.height));
    line("fps", std::to_string(r.fps));
    line("vsync", flag(r.vsync));
    line("quality", std::to_string(static_cast<int>(r.quality)));
    line("show_fps", flag(r.show_fps));
    line("sound", flag(r.sound));
    line("traffic", flag(r.traffic));
    line("abs", flag(r.abs));
    line("traction_control", flag(r.traction_control));
    line("volume_master", formatVolume(r.volume_master));
    line("volume_engine", formatVolume(r.volume_engine));
    line("volume_turbo", formatVolume(r.volume_turbo));
    line("volume_effects", formatVolume(r.volume_effects));
    line("volume_ambience", formatVolume(r.volume_ambience));
    line("volume_interface", formatVolume(r.volume_interface));
    line("volume_music", formatVolume(r.volume_music));
    return text;
}

bool saveSettings(const SettingsRecord& record, const std::string& path, std::string& error)
{
    // Always rewrites through the .tmp file and rename, even when the content is unchanged.
    return writeTextFile(path, formatSettings(record), error);
}

SettingsRecord safeModeSettings()
{
    // Fields not set here keep their SettingsRecord defaults, including sound, traffic and the
    // volumes.
    SettingsRecord r;
    r.mode = DisplayMode::Windowed;
    r.width = 960;
    r.height = 540;
    r.fps = 60;
    r.vsync = false;
    r.show_fps = false;
    return r;
}

SettingsRecord smokeTestSettings()
{
    SettingsRecord r = safeModeSettings();
    r.fps = 0;
    r.sound = false;
    return r;
}

} // namespace korvane
