#pragma once
// The interface and scenery art, drawn from code: the pixel font, the menu
// and customization backdrops, the sky and scenery strips of free drive, the
// picker-card icons, the group icons, the nitrous bottles and the smoke,
// flame and spark sprites. The asset generator calls these to fill the
// pages; the places they land are the records of render/ui_tables.h.
//
// Layout decision: everything here sits at fixed places chosen once (the
// printed records, and for the icon tables a fixed grid on the interface
// pages), so no packer is involved. fixedInterfaceRects() lists every
// rectangle this art occupies so the car-art packer keeps clear of them,
// and fillInterfaceSpriteTables() writes the icon and bottle records.
#include "platform/os_image.h"
#include "render/sprite_tables.h"

#include <map>
#include <vector>

namespace korvane {

// ---- Pixel font --------------------------------------------------------------
// One glyph as drawn on page 1001: opaque white texels in a w x h box.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int x_offset = 0;
    int y_offset = 0;
    std::vector<std::uint8_t> bits;  // row-major, 1 = ink
    bool empty() const { return width <= 0 || height <= 0; }
    bool at(int x, int y) const { return bits[std::size_t(y) * width + x] != 0; }
};
// The bitmap of a code point with a glyph row (32..127, 192..255); empty for
// the space and every other code point.
GlyphBitmap glyphBitmap(int codePoint);

// ---- Pages --------------------------------------------------------------------
struct FixedRect {
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
// Every rectangle the interface art occupies, with a 1-texel margin kept
// free around sprites that are sampled with point filtering.
std::vector<FixedRect> fixedInterfaceRects();
// Smallest size each page needs for the interface art (page id -> w, h).
std::map<int, std::pair<int, int>> interfacePageSizes();

// Paints every piece of interface art drawn from this file alone: font,
// backdrops, sky, strips, effects, group icons, part icons (except the
// exhaust family), common icon and nitrous bottles. Pages missing from the
// map are created transparent; pages too small are grown (content kept).
void paintFixedInterfaceArt(std::map<int, Image>& pages);
// The icons drawn from the car art (render/car_art.h): cosmetic icons of all
// nine groups and the exhaust part icons. Separate because it needs the car
// art linked in.
void paintCarDerivedIcons(std::map<int, Image>& pages);
// Writes the nitrous bottle, cosmetic icon and part icon tables.
void fillInterfaceSpriteTables(SpriteTables& tables);

// ---- Single pieces (also used by the review sheets) ---------------------------
// 940 x 480 scenes. set: 0 VORNICK, 1 the interface sheet, 2 KELDORAVINE;
// scene: 0 workshop, 1 showroom, 2 night street, 3 dyno room, 4 tuning bay.
Image drawBackdropScene(int set, int scene);
// Free-drive sky, 1024 x 420. keldoravine selects the set.
Image drawSkyArt(bool keldoravine);
// Scenery strips; layer 0 far, 1 middle, 2 near. Sizes are those of the
// strip records. Periodic across their width so they tile seamlessly.
Image drawStripArt(bool keldoravine, int layer, int width, int height);
// 64 x 64; group 0..5 as the six group cards (engine, wheels, nitrous,
// boost, chassis, parts).
Image drawGroupIcon(int group);
// 124 x 124.
Image drawNitrousBottle(int style);
// Part icon on its canvas (124 x 124, or 164 x 164 for induction and
// intake, 120 x 90 for the common icon). false when the group draws from
// car art (exhaust).
bool drawPartIcon(Image& canvas, PartIconGroup group, int subIndex);

// ---- Effects -------------------------------------------------------------------
// The sprite drawn into the record's source rectangle (w x h).
Image drawSmokeArt(int variant);      // 0 A, 1 B
Image drawFlameArt(int frame);        // 0..4
Image drawSparkArt();
// Road tile of blur level 0..2 (kRoadTileWidth x kRoadTileHeight) and smoke
// puff 0..1 (kCloudPuffSize square), render/ui_art_road.cpp.
Image drawRoadTileArt(int blurLevel);
Image drawCloudPuffArt(int variant);

// ---- Review sheets -------------------------------------------------------------
// Contact sheets of the interface art from painted pages (name -> image):
// "ui-font", "ui-backdrops", "ui-road", "ui-icons", "ui-effects".
std::map<std::string, Image> interfaceReviewSheets(const std::map<int, Image>& pages);

} // namespace korvane
