#pragma once
// Code points of the interface font, in load order: printable ASCII,
// Latin-1, the bullet, the four arrows, en and em dash.
#include <array>

namespace korvane {

inline constexpr float kUiFontBaseSize = 64.0f;

inline constexpr std::array<int, 95 + 96 + 7> kUiFontCodePoints = [] {
    std::array<int, 95 + 96 + 7> cps{};
    int n = 0;
    for (int cp = 32; cp <= 126; ++cp) cps[n++] = cp;
    for (int cp = 160; cp <= 255; ++cp) cps[n++] = cp;
    for (int cp : {8226, 8592, 8593, 8594, 8595, 8211, 8212}) cps[n++] = cp;
    return cps;
}();

} // namespace korvane
