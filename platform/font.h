#pragma once
// A TrueType font on the GPU: its glyph atlas (bilinear) and text drawing
// and measuring at any size.
#include "platform/os_font_atlas.h"
#include "platform/renderer.h"

#include <span>
#include <string>

namespace korvane {

class Font {
public:
    Font() = default;
    // Loads the file at baseSize pixels with exactly the given code points;
    // the font is invalid (no texture) when the file is missing or unusable.
    Font(const std::string& path, float baseSize, std::span<const int> codePoints);

    bool valid() const { return texture_.valid(); }
    const FontAtlas& atlas() const { return atlas_; }
    const Texture& texture() const { return texture_; }

    // Width of the widest line; spacing is added between glyphs.
    float measure(const std::string& utf8, float size, float spacing = 0) const;
    // (position) is the top-left of the first line; '\n' starts a new line.
    void draw(Renderer& renderer, const std::string& utf8, Vec2 position, float size, float spacing,
              Color color) const;

private:
    FontAtlas atlas_;
    Texture texture_;
};

} // namespace korvane
