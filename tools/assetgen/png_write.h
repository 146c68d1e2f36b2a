#pragma once
// PNG encoding for the generator: zlib deflate with per-row filter choice.
// Much faster than the general-purpose writer on large, mostly transparent
// atlas pages, and deterministic for a given zlib.
#include "platform/os_image.h"

#include <cstdint>
#include <vector>

namespace korvane::assetgen {

// 8-bit RGBA PNG of the image; empty when the image is not valid.
std::vector<std::uint8_t> encodePng(const Image& image);

} // namespace korvane::assetgen
