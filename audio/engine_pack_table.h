#pragma once
// Engine packs: recordings of one engine as a grid of steady loops (several
// engine speeds × three loads), a start-up and an ignition-off sound. The
// table gives, for each engine id that has one, the pack it plays.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int kEnginePackCount = 11;
inline constexpr int kEnginePackRowCount = 135;
// Loads of the loops: off load, part load, full load ("_load_0/30/100").
inline constexpr double kEnginePackLoads[3] = {0.0, 0.3, 1.0};
inline constexpr double kEnginePackStartDuration = 3.0;

struct EngineLoop {
    std::string path;  // relative to the asset root
    double rpm;
    double load;  // 0, 0.3 or 1.0
};

struct EnginePack {
    std::string_view display_name;  // after "AUTO : simulation "
    std::string_view folder;        // under "engine-packs/"
    std::vector<EngineLoop> loops;  // sorted by engine speed, then load
    int loop_count;                 // 12, or 15 for the V12
    std::string startup_file;
    std::string ignition_off_file;
    double start_duration_s;
    // What the recordings are of, for whoever records (or synthesises) them:
    // cylinder count and a layout word ("V8 cross-plane", "boxer"...).
    int cylinders;
    std::string_view layout;
    std::vector<double> speeds() const;  // the distinct loop speeds, ascending
};

struct EnginePackRow {
    int engine_id;
    const EnginePack* pack;
};

// The 11 packs, in table order of first appearance.
std::span<const EnginePack> enginePacks();
// The 135 rows, searched front to back.
std::span<const EnginePackRow> enginePackTable();
// First row of engineId, else nullptr.
const EnginePackRow* enginePackRowFor(int engineId);

// "engine-packs/" + folder + "/" + folder + "_rpm_loop_rpm_" + speed +
// "_load_" + 0/30/100 + ".ogg".
std::string enginePackLoopPath(std::string_view folder, int rpm, double load);
// The folder of a pack file path ("engine-packs/gm_ls_v8" for any of its files).
std::string enginePackFolderOf(const std::string& filePath);

} // namespace korvane
