// ui.ttf: any bytes give the interface font's glyph atlas and its glyphs at
// the sizes the game draws, within their memory bound, or are refused with a
// reason.
#include "app/ui_font.h"
#include "fuzz_support.h"
#include "platform/os_font_atlas.h"

#include <cmath>
#include <vector>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> ttf(data, data + size);
    std::string error;
    const auto atlas = buildFontAtlas(ttf, kUiFontBaseSize, kUiFontCodePoints, &error);
    if (!atlas) {
        fuzz::require(!error.empty(), "a refusal has a reason");
        return 0;
    }
    // Glyph boxes are at most four line heights: 199 glyphs of at most 258
    // texels fit in 32768 rows of the 1024-wide atlas.
    fuzz::require(atlas->image.width == 1024 && atlas->image.height <= 32768, "atlas within the bound");
    missingCodePoints(ttf, kUiFontCodePoints);

    // The game's path: glyphs rasterised per size, on bounded pages.
    auto rasteriser = GlyphRasteriser::open(ttf, kUiFontCodePoints, &error);
    fuzz::require(rasteriser != nullptr, "the rasteriser opens what the atlas builder took");
    for (float pixels : {6.75f, 9.0f, 24.0f, 125.0f}) {
        for (int cp : {int('A'), int('g'), 0x2026, 0x10FFFF}) {
            const SizedGlyph& g = rasteriser->glyph(cp, pixels);
            fuzz::require(g.page < GlyphRasteriser::kMaxPages, "a glyph lies on a page");
        }
        fuzz::require(std::isfinite(rasteriser->measure("Ég…", pixels, 0)), "a finite width");
    }
    return 0;
}
