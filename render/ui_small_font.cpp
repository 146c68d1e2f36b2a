#include "render/ui_small_font.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

// Pairs of texels fold into one pixel: columns (2i, 2i + 1) of the glyph
// and rows (2j - 1, 2j) of the line. The glyph art draws its rows two
// texels high from the line's row 3 and its stems on even columns of the
// glyph, so those pairs fall on whole strokes.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

SmallPixelFont buildSmallPixelFont(const Image& fontPage, std::span<const GlyphMetrics, kGlyphRowCount> table)
{
    SmallPixelFont font;
    struct Cell {
        int row;
        int phase;  // 0: columns (0, 1), (2, 3)...; 1: (-1, 0), (1, 2)...
        int j0, w, h;
        std::vector<std::uint8_t> alpha;
    };
    std::vector<Cell> cells;
    for (int row = 0; row < kGlyphRowCount; ++row) {
        const GlyphMetrics& g = table[std::size_t(row)];
        if (g.page != kFontPage || g.width <= 0 || g.height <= 0) continue;
        if (g.x < 0 || g.y < 0 || g.x + g.width > fontPage.width || g.y + g.height > fontPage.height) continue;
        const int j0 = floorDiv(g.y_offset + 1, 2);
        const int j1 = floorDiv(g.y_offset + g.height, 2);
        const auto fold = [&](int phase) {
            Cell c{row, phase, j0, (g.width - 1 + phase) / 2 + 1, j1 - j0 + 1, {}};
            c.alpha.resize(std::size_t(c.w) * c.h);
            for (int j = 0; j < c.h; ++j)
                for (int i = 0; i < c.w; ++i) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const int tx = 2 * i - phase + dx;  // glyph texel column
                            const int ty = 2 * (c.j0 + j) - 1 + dy - g.y_offset;
                            if (tx < 0 || ty < 0 || tx >= g.width || ty >= g.height) continue;
                            sum += fontPage.pixel(g.x + tx, g.y + ty).a;
                        }
                    c.alpha[std::size_t(j) * c.w + i] = std::uint8_t((sum + 2) / 4);
                }
            return c;
        };
        // The pairing that leaves more pixels wholly inked or clear: stems
        // on odd columns fold whole with the second.
        const auto crisp = [](const Cell& c) {
            return std::count_if(c.alpha.begin(), c.alpha.end(), [](std::uint8_t a) { return a == 0 || a == 255; });
        };
        Cell even = fold(0);
        Cell odd = fold(1);
        cells.push_back(crisp(odd) > crisp(even) ? std::move(odd) : std::move(even));
    }
    // One row of glyphs, a clear pixel between them.
    int width = 1;
    int height = 1;
    for (const Cell& c : cells) {
        width += c.w + 1;
        height = std::max(height, c.h + 2);
    }
    font.image = blankImage(width, height, Color{255, 255, 255, 0});
    int penX = 1;
    for (const Cell& c : cells) {
        const GlyphMetrics& g = table[std::size_t(c.row)];
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i)
                font.image.setPixel(penX + i, 1 + j, Color{255, 255, 255, c.alpha[std::size_t(j) * c.w + i]});
        SmallGlyph& s = font.glyphs[std::size_t(c.row)];
        s.present = true;
        s.source = Rect{float(penX), 1, float(c.w), float(c.h)};
        // Half the x offset, to the nearest pixel (halves to the right).
        s.left = floorDiv(g.x_offset - c.phase + 1, 2);
        s.top = c.j0;
        s.advance = g.width + g.x_offset + 2;
        penX += c.w + 1;
    }
    return font;
}

} // namespace korvane
