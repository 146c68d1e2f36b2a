#pragma once
// The application's icon and window class, so the desktop names and shows
// the game properly.
#include "platform/os_image.h"

namespace korvane {

inline constexpr const char* kWindowClass = "KorvaneNative";
inline constexpr int kIconSize = 32;

// A 32 × 32 icon drawn from code: a side-view car in the accent colour on a
// dark rounded tile.
Image makeWindowIcon();
// Sets the window class hint; call before the window is created.
void requestWindowClass();
// Gives the current GL window its icon.
void applyWindowIcon();

} // namespace korvane
