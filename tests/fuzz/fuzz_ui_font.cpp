// ui.ttf: any bytes give the interface font's glyph atlas, within its memory
// bound, or are refused with a reason.
#include "app/ui_font.h"
#include "fuzz_support.h"
#include "platform/os_font_atlas.h"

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
    return 0;
}
