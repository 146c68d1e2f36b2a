#pragma once
// settings.ini: display, sound, driving-aid and volume choices.
#include <string>

namespace korvane {

enum class DisplayMode : int { Windowed = 0, Borderless = 1, Fullscreen = 2 };
enum class GraphicsQuality : int { Faible = 0, Moyenne = 1, Elevee = 2 };

struct SettingsRecord {
    DisplayMode mode = DisplayMode::Windowed;
    int width = 1280;
    int height = 720;
    int fps = 120;
    bool vsync = true;
    bool show_fps = false;
    bool sound = true;
    bool traffic = true;
    bool abs = true;
    bool traction_control = true;
    double volume_master = 1.0;
    double volume_engine = 1.0;
    double volume_turbo = 1.0;
    double volume_effects = 1.0;
    double volume_ambience = 1.0;
    double volume_interface = 1.0;
    double volume_music = 1.0;
    GraphicsQuality quality = GraphicsQuality::Elevee;

    bool operator==(const SettingsRecord&) const = default;
};

// "windowed", "borderless" or "fullscreen".
const char* displayModeKey(DisplayMode mode);

// notice, when given, receives why a file that is there was not read (too
// large, not a file, unreadable); its values are then the defaults.
SettingsRecord loadSettings(const std::string& path, std::string* notice = nullptr);
SettingsRecord normaliseSettings(SettingsRecord record);
std::string formatSettings(const SettingsRecord& record);
bool saveSettings(const SettingsRecord& record, const std::string& path, std::string& error);

// Start-up overrides of the live copy (never written to the file).
SettingsRecord safeModeSettings();
SettingsRecord smokeTestSettings();

} // namespace korvane
