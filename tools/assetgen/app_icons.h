#pragma once
// The desktop icons of the installed game (hicolor theme, one PNG per usual
// size): the window icon's design, a side-view car on a dark rounded tile,
// drawn at each size rather than scaled from the 32-pixel one.
#include "platform/os_image.h"

#include <array>
#include <string>

namespace korvane::assetgen {

inline constexpr std::array<int, 7> kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon at size × size pixels, edges anti-aliased.
Image drawAppIcon(int size);

// Writes <folder>/hicolor/<n>x<n>/apps/<name>.png for every size; false
// with the reason on standard error when a file cannot be written.
bool writeAppIcons(const std::string& folder, const std::string& name);

} // namespace korvane::assetgen
