/*
 * Steps the settings layer's values one place either way with wrap-around, and gives the French
 * texts the rows show. It also maps a record's seven volumes by index, copies them between records
 * clamped to 0..1, and turns a mouse x on the volume track into a level.
 */
#include "screens/settings_steps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace korvane {

namespace {

// 0 stands for no cap and comes last, so ">" from 240 reaches it and ">" again returns to 30;
// frameCapLabel shows it as "Illimitée".
constexpr int kFrameCaps[] = {30, 60, 120, 144, 165, 240, 0};
constexpr int kFrameCapCount = int(std::size(kFrameCaps));

// Works for negative steps: wrap(-1, 3) = ((-1 % 3) + 3) % 3 = 2, so "<" on the first entry lands
// on the last.
int wrap(int i, int n) { return ((i % n) + n) % n; }

} // namespace

DisplayMode stepDisplayMode(DisplayMode mode, int d) { return DisplayMode(wrap(int(mode) + d, 3)); }

Resolution stepResolution(const std::vector<Resolution>& list, Resolution current, int d)
{
    const int n = int(list.size());
    if (n == 0) return current;
    const auto it = std::find(list.begin(), list.end(), current);
    // A resolution missing from the list counts as position 0, so with four entries d = -1 gives
    // list[3] and d = +1 gives list[1].
    const int i = it == list.end() ? 0 : int(it - list.begin());
    return list[std::size_t(wrap(i + d, n))];
}

int stepFrameCap(int fps, int d)
{
    const int* it = std::find(std::begin(kFrameCaps), std::end(kFrameCaps), fps);
    const int i = it == std::end(kFrameCaps) ? 0 : int(it - std::begin(kFrameCaps));
    return kFrameCaps[wrap(i + d, kFrameCapCount)];
}

GraphicsQuality stepQuality(GraphicsQuality quality, int d) { return GraphicsQuality(wrap(int(quality) + d, 3)); }

std::string displayModeLabel(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Borderless: return "Fenêtre sans bordure";
    case DisplayMode::Fullscreen: return "Plein écran";
    default: return "Fenêtre avec bordure";
    }
}

std::string frameCapLabel(int fps) { return fps == 0 ? "Illimitée" : std::to_string(fps) + " FPS"; }

std::string qualityLabel(GraphicsQuality quality)
{
    switch (quality) {
    case GraphicsQuality::Faible: return "Faible";
    case GraphicsQuality::Moyenne: return "Moyenne";
    default: return "Élevée";
    }
}

double* volumeField(SettingsRecord& r, int index)
{
    double* fields[kVolumeCount] = {&r.volume_master,   &r.volume_engine,    &r.volume_turbo, &r.volume_effects,
                                    &r.volume_ambience, &r.volume_interface, &r.volume_music};
    // An index outside 0..6 is clamped to the nearest end, so 9 reads the music volume.
    return fields[std::clamp(index, 0, kVolumeCount - 1)];
}

SettingsRecord withVolumesOf(SettingsRecord record, const SettingsRecord& from)
{
    // A copy, because volumeField takes a non-const record.
    SettingsRecord source = from;
    for (int i = 0; i < kVolumeCount; ++i) {
        const double v = *volumeField(source, i);
        *volumeField(record, i) = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
    }
    return record;
}

double volumeAt(float mouseX)
{
    // The track starts at x 540 and is 436 units long: x 758 gives (758 - 540) / 436 = 0.5;
    // anything left of 540 gives 0 and anything past 976 gives 1.
    const double f = (double(mouseX) - 540.0) / 436.0;
    if (f < 0) return 0.0;
    return std::round(std::min(f, 1.0) * 100.0) / 100.0;
}

} // namespace korvane
