#pragma once
// The generated asset folder as the core benches find it (build/assets,
// beside the benches' own folder), and the content pages the compositor
// draws from.
#include "platform/os_image.h"
#include "render/sprite_tables.h"

#include <filesystem>
#include <map>
#include <string>

namespace korvane::bench {

inline std::string assetsDir()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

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
