#include "platform/font.h"

#include <algorithm>
#include <cmath>

namespace korvane {

Font::Font(const std::string& path, std::span<const int> codePoints)
{
    auto bytes = readBinaryFile(path);
    if (!bytes) return;
    rasteriser_ = GlyphRasteriser::open(std::move(*bytes), codePoints);
}

float Font::measure(const std::string& utf8, float size, float spacing) const
{
    return valid() ? rasteriser_->measure(utf8, size, spacing) : 0.0f;
}

void Font::upload() const
{
    const std::vector<Image>& pages = rasteriser_->pages();
    const auto dirty = rasteriser_->takeDirty();
    for (std::size_t p = textures_.size(); p < pages.size(); ++p) {
        // A new page goes up whole, with everything written on it so far.
        textures_.emplace_back(pages[p], TextureFilter::Point);
    }
    for (const auto& [page, region] : dirty) {
        if (std::size_t(page) >= textures_.size()) continue;
        textures_[std::size_t(page)].updateRegion(pages[std::size_t(page)], int(region.x), int(region.y),
                                                  int(region.width), int(region.height));
    }
}

void Font::draw(Renderer& renderer, const std::string& utf8, Vec2 position, float size, float spacing, Color color,
                const Rect* clip) const
{
    if (!valid() || utf8.empty() || size <= 0) return;
    // Pixels per unit on the destination: glyphs are made for size × that.
    const float scale = renderer.pixelScale();
    if (!(scale > 0)) return;
    const float pixelSize = size * scale;

    // 1. The glyphs, rasterised where new. A page cleared half-way through
    // (all full) leaves glyphs of this text on the old pages: ask again.
    struct Placed {
        int cp;
        SizedGlyph glyph;
    };
    std::vector<Placed> placed;
    placed.reserve(utf8.size());
    const auto collect = [&] {
        placed.clear();
        for (std::size_t i = 0; i < utf8.size();) {
            const int cp = nextCodePoint(utf8, i);
            placed.push_back(Placed{cp, cp == '\n' ? SizedGlyph{} : rasteriser_->glyph(cp, pixelSize)});
        }
    };
    collect();
    if (rasteriser_->takeReset()) {
        // The pages were cleared: nothing queued may still read them, and
        // the glyphs placed before the clearing are gone.
        renderer.flush();
        textures_.clear();
        collect();
        rasteriser_->takeReset();
    }
    upload();

    // 2. Pen positions in units; each glyph on whole destination pixels.
    const float lineStep = rasteriser_->lineHeight(size);
    const float ascent = rasteriser_->ascent(size);
    float penX = position.x;
    float lineTop = position.y;
    for (const Placed& p : placed) {
        if (p.cp == '\n') {
            penX = position.x;
            lineTop += lineStep;
            continue;
        }
        const SizedGlyph& g = p.glyph;
        if (g.page >= 0 && std::size_t(g.page) < textures_.size()) {
            const Vec2 pen = renderer.toPixels(Vec2{penX, lineTop + ascent});
            const Vec2 topLeft =
                renderer.fromPixels(Vec2{std::round(pen.x) + float(g.left), std::round(pen.y) + float(g.top)});
            Rect dest{topLeft.x, topLeft.y, g.source.width / scale, g.source.height / scale};
            Rect source = g.source;
            bool shown = true;
            if (clip) {
                // Cut the quad to the clip, the source by the same share.
                const float x0 = std::max(dest.x, clip->x), y0 = std::max(dest.y, clip->y);
                const float x1 = std::min(dest.x + dest.width, clip->x + clip->width);
                const float y1 = std::min(dest.y + dest.height, clip->y + clip->height);
                if (x1 <= x0 || y1 <= y0) {
                    shown = false;
                } else {
                    const float kx = source.width / dest.width, ky = source.height / dest.height;
                    source = Rect{source.x + (x0 - dest.x) * kx, source.y + (y0 - dest.y) * ky, (x1 - x0) * kx,
                                  (y1 - y0) * ky};
                    dest = Rect{x0, y0, x1 - x0, y1 - y0};
                }
            }
            if (shown) renderer.drawTexture(textures_[std::size_t(g.page)], source, dest, Vec2{}, 0, color);
        }
        penX += rasteriser_->advance(p.cp, size) + spacing;
    }
}

} // namespace korvane
