#pragma once
// A TrueType font on the GPU: glyphs rasterised for the pixel size they are
// drawn at (platform/os_font_atlas.h), and text drawing and measuring at
// any size.
#include "platform/os_font_atlas.h"
#include "platform/renderer.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace korvane {

class Font {
public:
    Font() = default;
    // Loads the file with exactly the given code points; the font is invalid
    // when the file is missing or unusable.
    Font(const std::string& path, std::span<const int> codePoints);

    bool valid() const { return rasteriser_ != nullptr; }
    // Whether the code point has a glyph of its own (else the fallback shape).
    bool hasGlyph(int codePoint) const { return rasteriser_ && rasteriser_->has(codePoint); }

    // Width of the widest line in the units of size; spacing is added
    // between glyphs. The same at every zoom.
    float measure(const std::string& utf8, float size, float spacing = 0) const;
    float lineHeight(float size) const { return rasteriser_ ? rasteriser_->lineHeight(size) : 0; }
    float ascent(float size) const { return rasteriser_ ? rasteriser_->ascent(size) : 0; }

    // (position) is the top-left of the first line; '\n' starts a new line.
    // The glyphs are made for the size the renderer's transform gives the
    // text on its destination and placed on whole pixels. With a clip
    // (same units as position), only what lies inside it is drawn.
    void draw(Renderer& renderer, const std::string& utf8, Vec2 position, float size, float spacing, Color color,
              const Rect* clip = nullptr) const;

    // Glyph pages on the GPU and glyphs rasterised so far (for tests).
    std::size_t pageCount() const { return textures_.size(); }
    std::size_t rasterisedCount() const { return rasteriser_ ? rasteriser_->rasterisedCount() : 0; }

private:
    // Sends what the rasteriser wrote to the pages.
    void upload() const;

    std::unique_ptr<GlyphRasteriser> rasteriser_;
    mutable std::vector<Texture> textures_;
};

} // namespace korvane
