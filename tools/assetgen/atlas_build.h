#pragma once
// Draws every car piece with the art functions, trims and de-duplicates the
// pictures, packs them into the atlas pages and fills the sprite tables that
// address them.
#include "platform/os_image.h"
#include "render/sprite_tables.h"

#include <map>
#include <string>
#include <vector>

namespace korvane::assetgen {

struct IntBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct AtlasBuild {
    SpriteTables tables;
    // Every page the game loads, keyed by page id (pages without car art are
    // small and transparent until the interface art fills them).
    std::map<int, Image> pages;
    // Summary lines for the build log: coverage per table, page sizes.
    std::vector<std::string> report;
    long long drawnPieces = 0;   // pieces the art functions drew
    long long uniquePieces = 0;  // distinct pictures stored on the pages
    long long fallbackCalls = 0; // pieces asked of the temporary stand-ins
    std::size_t gpuBytes = 0;    // every page as RGBA8
};

// false with the reason in error when the art does not fit the pages.
// extraReserved: further rectangles the packer keeps clear (the interface
// art's fixed places); pages holding car art grow to cover them too.
bool buildAtlas(AtlasBuild& out, const std::vector<std::pair<int, IntBox>>& extraReserved, std::string& error);

// Adds the size of every page to the report and totals their GPU memory.
void reportPages(AtlasBuild& atlas);

// Rectangles other parts of the game address at fixed places; packing keeps
// clear of them. The well backdrop is drawn here, the rest by the interface art.
const std::vector<std::pair<int, IntBox>>& reservedRects();

// The dark wheel well behind each wheel: 34 × 20, wheel centre at (17, 15).
Image drawWellBackdrop();

} // namespace korvane::assetgen
