#pragma once
// What one "<" or ">" of a settings-layer row does to the value it shows,
// and the texts the rows show.
#include "app/app.h"

#include <string>
#include <vector>

namespace korvane {

// d is −1 or +1 throughout; the lists wrap around.
DisplayMode stepDisplayMode(DisplayMode mode, int d);
// The entry d away from the current resolution in list, from position 0
// when the list does not hold it; the current one when the list is empty.
Resolution stepResolution(const std::vector<Resolution>& list, Resolution current, int d);
// 30, 60, 120, 144, 165, 240, then 0 (no cap); a value not in the cycle
// counts as its first position.
int stepFrameCap(int fps, int d);
GraphicsQuality stepQuality(GraphicsQuality quality, int d);

std::string displayModeLabel(DisplayMode mode);
std::string frameCapLabel(int fps);
std::string qualityLabel(GraphicsQuality quality);

// The seven volumes of a record in settings order (master ... music).
inline constexpr int kVolumeCount = 7;
double* volumeField(SettingsRecord& record, int index);
// The record with the seven volumes of from, each clamped to 0..1 (a value
// that is not finite becomes 1).
SettingsRecord withVolumesOf(SettingsRecord record, const SettingsRecord& from);
// Dragging a volume bar: the mouse x over the 436-unit track as 0..1 in
// hundredths.
double volumeAt(float mouseX);

} // namespace korvane
