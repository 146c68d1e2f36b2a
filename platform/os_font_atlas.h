#pragma once
// TrueType glyphs rasterised once into an RGBA atlas image, with the metrics
// needed to draw and measure text at any size. No window needed; the GPU
// side (platform/font.h) uploads the atlas.
#include "platform/os_image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvane {

struct GlyphInfo {
    int codePoint = 0;  // -1 for the fallback glyph
    Rect source;        // in the atlas, texels
    float offsetX = 0;  // from the pen position to the bitmap's left, at base size
    float offsetY = 0;  // from the line's top to the bitmap's top, at base size
    float advance = 0;  // pen advance at base size
};

struct FontAtlas {
    Image image;  // white, coverage in alpha
    float baseSize = 0;
    float lineHeight = 0;  // ascent - descent + line gap, at base size
    std::vector<GlyphInfo> glyphs;
    GlyphInfo fallback;  // the font's own missing-glyph shape (glyph 0)
    std::unordered_map<int, std::size_t> indexOf;

    // The glyph of a loaded code point, else the fallback.
    const GlyphInfo& glyphFor(int codePoint) const;
    // Width of a UTF-8 line drawn at size with spacing between glyphs.
    float measure(const std::string& utf8, float size, float spacing) const;
};

// nullopt with a reason when the bytes are not a usable TrueType font.
std::optional<FontAtlas> buildFontAtlas(const std::vector<std::uint8_t>& ttf, float baseSize,
                                        std::span<const int> codePoints, std::string* error = nullptr);

// Code points the font has no glyph for (all of them when the bytes are not a font).
std::vector<int> missingCodePoints(const std::vector<std::uint8_t>& ttf, std::span<const int> codePoints);

// Decodes one code point at text[i] and moves i past it; a byte that does not
// start a valid sequence reads as '?' and advances one byte.
int nextCodePoint(const std::string& text, std::size_t& i);

} // namespace korvane
