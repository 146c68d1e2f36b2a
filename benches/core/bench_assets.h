#pragma once
// The content pages the compositor draws from, as the core benches load them.
#include "benches/assets_dir.h"
#include "platform/os_image.h"
#include "render/sprite_tables.h"

#include <map>
#include <string>

namespace korvane::bench {

// The sprite tables loaded and every content page decoded; false when the
// assets are missing.
inline bool loadContentPages(std::map<int, Image>& pages)
{
    std::string error;
    if (!loadSpriteTables(assetsDir(), error)) return false;
    for (int i = 0; i < kContentPageCount; ++i) {
        auto image = loadImagePng(assetsDir() + "/content-0" + std::to_string(i) + ".png");
        if (!image) return false;
        pages.emplace(kContentPageFirst + i, std::move(*image));
    }
    return true;
}

} // namespace korvane::bench
