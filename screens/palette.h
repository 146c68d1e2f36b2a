#pragma once
// The interface palette every screen draws with, and the colours several
// screens share (cards, panels, the orange of warnings and values).
#include "platform/types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane {

// Frame clear, dark ink, status bar fill.
inline constexpr Color kDarkInk{10, 15, 23, 255};
// Primary fills, highlighted text, slider fill, tooltip frame, FPS text.
inline constexpr Color kAccent{75, 230, 190, 255};
// Secondary text and disabled labels (the grey-blue of the screens).
inline constexpr Color kSecondaryText{153, 173, 190, 255};
inline constexpr Color kTooltipFill{15, 15, 18, 248};
inline constexpr Color kPanelOutline{5, 5, 8, 245};
inline constexpr Color kPanelHighlight{92, 93, 100, 180};
inline constexpr Color kSliderTrack{44, 55, 67, 255};
// Warnings, values and the full-garage counter.
inline constexpr Color kOrange{255, 191, 88, 255};
// Pop-up and layer panels.
inline constexpr Color kPanelFill{18, 27, 39, 245};
// Ground under words laid over a bright backdrop: dark enough that the neon
// never reads through, light enough that the scene stays behind.
inline constexpr Color kCalmGround{9, 13, 19, 215};
// List cards (showroom, customization picker).
inline constexpr Color kCardFill{28, 32, 41, 255};
inline constexpr Color kCardFillSelected{48, 62, 67, 255};
inline constexpr Color kCardOutline{76, 84, 97, 255};
inline constexpr Color kSeparator{69, 76, 86, 255};

// The colour at an opacity of alpha (0..1), rounded to the nearest step.
inline Color withAlpha(Color c, float alpha)
{
    c.a = std::uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return c;
}

} // namespace korvane
