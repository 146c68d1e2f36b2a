#include "platform/font.h"

namespace korvane {

Font::Font(const std::string& path, float baseSize, std::span<const int> codePoints)
{
    const auto bytes = readBinaryFile(path);
    if (!bytes) return;
    auto atlas = buildFontAtlas(*bytes, baseSize, codePoints);
    if (!atlas) return;
    atlas_ = std::move(*atlas);
    texture_ = Texture(atlas_.image, TextureFilter::Bilinear);
}

float Font::measure(const std::string& utf8, float size, float spacing) const
{
    return valid() ? atlas_.measure(utf8, size, spacing) : 0.0f;
}

void Font::draw(Renderer& renderer, const std::string& utf8, Vec2 position, float size, float spacing,
                Color color) const
{
    if (!valid()) return;
    const float scale = size / atlas_.baseSize;
    float penX = position.x;
    float penY = position.y;
    for (std::size_t i = 0; i < utf8.size();) {
        const int cp = nextCodePoint(utf8, i);
        if (cp == '\n') {
            penX = position.x;
            penY += atlas_.lineHeight * scale;
            continue;
        }
        const GlyphInfo& g = atlas_.glyphFor(cp);
        if (g.source.width > 0 && g.source.height > 0)
            renderer.drawTexture(texture_, g.source,
                                 Rect{penX + g.offsetX * scale, penY + g.offsetY * scale, g.source.width * scale,
                                      g.source.height * scale},
                                 Vec2{}, 0, color);
        penX += g.advance * scale + spacing;
    }
}

} // namespace korvane
