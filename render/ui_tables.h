#pragma once
// Fixed records of the interface art: the pixel-font glyph table, the
// source windows of the large artwork, the backdrops, the free-drive sky and
// scenery strips, the group icons and the effect sprites.
#include "render/sprite_tables.h"

#include <array>
#include <optional>
#include <span>

namespace korvane {

// ---- Pixel font ---------------------------------------------------------------
inline constexpr int kFontPage = 1001;
inline constexpr int kGlyphRowCount = 192;

struct GlyphMetrics {
    int page = kFontPage;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int x_offset = 0;
    int y_offset = 0;
    int reserved_a = 14;  // carried with the table, never read
    int reserved_b = 16;
};

std::span<const GlyphMetrics, kGlyphRowCount> glyphTable();
// Row of a code point: cp - 32 for 32..127, cp - 64 for 192..255; -1 otherwise.
int glyphRow(int codePoint);
// The glyph of a code point; none when it has no row.
const GlyphMetrics* glyphFor(int codePoint);
// Rows that no code point reaches.
constexpr bool isUnusedGlyphRow(int row) { return row >= 96 && row < 128; }

// ---- Source windows -------------------------------------------------------------
struct SourceWindow {
    int page;
    int x, y;  // key: source origin of the sprite
    double offset_x, offset_y;
    double window_w, window_h;
};
inline constexpr int kSourceWindowCount = 15;
std::span<const SourceWindow, kSourceWindowCount> sourceWindows();
// The override of a sprite keyed by page and source origin; none for most.
const SourceWindow* findSourceWindow(int page, int x, int y);

// ---- Backdrops -------------------------------------------------------------------
inline constexpr int kBackdropW = 940;
inline constexpr int kBackdropH = 480;
// Menu backdrop: page 2008 (711, 96) for KELDORAVINE builds, else page 47 (2, 2).
SpriteRecord menuBackdropSprite(int contentSource);
// One of five customization backdrops (index taken modulo 5): the
// KELDORAVINE set on page 2008 for content source 2, else pages 47-49.
SpriteRecord customizationBackdropSprite(int contentSource, int index);
// The five backdrops of the interface sheet, page 1000.
SpriteRecord interfaceSheetBackdropSprite(int index);

// ---- Free-drive scenery ----------------------------------------------------------
SpriteRecord skySprite(bool keldoravine);
// layer 0 far, 1 middle, 2 near.
SpriteRecord stripSprite(bool keldoravine, int layer);

// ---- Free-drive road surface and smoke puffs (page 79) -----------------------------
// One tile covers the road's whole height, verges included; it repeats every
// 24 m of road, 921.6 layout units at the road's 38.4 units per metre.
inline constexpr int kRoadTileWidth = 922;
inline constexpr int kRoadTileHeight = 344;
inline constexpr double kRoadTilePeriod = 921.6;
inline constexpr int kRoadTileTopY = 296;        // layout y of the tile's first row
inline constexpr int kRoadTileLaneTop = 42;      // tile row of lane 0's top edge
inline constexpr int kRoadTileLaneHeight = 80;   // rows per lane
inline constexpr int kRoadBlurLevels = 3;        // sharp, then smeared for speed
SpriteRecord roadTileSprite(int blurLevel);
inline constexpr int kCloudPuffVariants = 2;
inline constexpr int kCloudPuffSize = 48;
SpriteRecord cloudPuffSprite(int variant);

// ---- Group icons of the customization screen ---------------------------------------
inline constexpr int kGroupIconCount = 6;
SpriteRecord groupIconSprite(int group);

// ---- Effect sprites -------------------------------------------------------------------
struct EffectSprite {
    SpriteRecord sprite;
    double pivot_x;
    double pivot_y;
};
inline constexpr int kFlameFrameCount = 5;
const EffectSprite& smokeSprite(int variant);  // 0 A, 1 B
const EffectSprite& flameSprite(int frame);    // 0..4
const EffectSprite& sparkSprite();

// ---- Picker-card icons and nitrous bottles (fixed grid, see ui_art.h) ---------------
SpriteRecord cosmeticIconRecord(CosmeticIconGroup group, int kind);
SpriteRecord partIconRecord(PartIconGroup group, int subIndex);
SpriteRecord nitrousBottleRecord(int style);
int cosmeticIconCount(CosmeticIconGroup group);
int partIconCount(PartIconGroup group);
inline constexpr int kNitrousBottleCount = 8;

} // namespace korvane
