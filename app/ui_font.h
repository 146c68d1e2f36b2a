#pragma once
// Code points of the interface font, in load order: printable ASCII,
// Latin-1, the bullet, the four arrows, en and em dash, then what French
// text needs beyond Latin-1: œ Œ Ÿ, the typographic quotes and apostrophe,
// the ellipsis and the euro sign. The asset generator refuses a font that
// lacks one; the text fields accept exactly these (and refuse the rest).
#include <array>

namespace korvane {

// The size the glyph atlas was once built at and shrunk from; kept for the
// review sheet that shows the difference.
inline constexpr float kUiFontBaseSize = 64.0f;

inline constexpr int kUiFontExtraCodePoints[] = {0x0152, 0x0153, 0x0178, 0x2018, 0x2019,
                                                 0x201C, 0x201D, 0x2026, 0x20AC};

inline constexpr std::array<int, 95 + 96 + 7 + 9> kUiFontCodePoints = [] {
    std::array<int, 95 + 96 + 7 + 9> cps{};
    int n = 0;
    for (int cp = 32; cp <= 126; ++cp) cps[n++] = cp;
    for (int cp = 160; cp <= 255; ++cp) cps[n++] = cp;
    for (int cp : {8226, 8592, 8593, 8594, 8595, 8211, 8212}) cps[n++] = cp;
    for (int cp : kUiFontExtraCodePoints) cps[n++] = cp;
    return cps;
}();

// Whether a typed code point can be shown: the interface font has it.
inline constexpr bool uiFontCovers(int cp)
{
    for (int c : kUiFontCodePoints)
        if (c == cp) return true;
    return false;
}

} // namespace korvane
