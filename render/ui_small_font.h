#pragma once
// The pixel font at half size, for text the window would show below the UI
// font's legible minimum. Drawn at one texel to half a pixel straight from
// page 1001, a glyph whose strokes start on odd texel columns loses half of
// them ("O" turns into "D"); averaged here two texels by two on the CPU and
// drawn texel for pixel, every stroke keeps its ink, the half-covered ones
// grey.
#include "platform/os_image.h"
#include "render/ui_tables.h"

#include <array>

namespace korvane {

struct SmallGlyph {
    bool present = false;
    Rect source;      // on the small font's image, texels = pixels
    int left = 0;     // pixels from the pen to the first column
    int top = 0;      // pixels from the line's first pixel row
    int advance = 0;  // in page texels (half pixels): width + x offset + 2
};

// Pixel row 7 of a line is the first below the capitals (the baseline).
inline constexpr int kSmallGlyphBaselineRow = 7;
// A space advances 5 page texels, as in the full-size font.
inline constexpr int kSmallGlyphSpaceAdvance = 5;

struct SmallPixelFont {
    Image image;  // white, coverage in alpha
    std::array<SmallGlyph, kGlyphRowCount> glyphs{};
};

// Builds the half-size font from the pixel font's page (page 1001) and the
// glyph table. Rows whose texels lie outside the page stay absent.
SmallPixelFont buildSmallPixelFont(const Image& fontPage, std::span<const GlyphMetrics, kGlyphRowCount> table);

} // namespace korvane
