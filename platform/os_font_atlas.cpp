#include "platform/os_font_atlas.h"

#include "platform/os_font_check.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace korvane {

int nextCodePoint(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    int length = 0;
    int cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return '?';
    }
    if (i + length > text.size()) {
        ++i;
        return '?';
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr int kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return '?';
    }
    i += length;
    return cp;
}

const GlyphInfo& FontAtlas::glyphFor(int codePoint) const
{
    const auto it = indexOf.find(codePoint);
    return it == indexOf.end() ? fallback : glyphs[it->second];
}

float FontAtlas::measure(const std::string& utf8, float size, float spacing) const
{
    if (baseSize <= 0) return 0;
    const float scale = size / baseSize;
    float widest = 0;
    float width = 0;
    int count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const int cp = nextCodePoint(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, width);
            width = 0;
            count = 0;
            continue;
        }
        if (count > 0) width += spacing;
        width += glyphFor(cp).advance * scale;
        ++count;
    }
    return std::max(widest, width);
}

namespace {

// stb_truetype only ever sees a file the check passed for the glyphs that
// will be asked of it (platform/os_font_check.h says why).
bool initFont(stbtt_fontinfo& info, const std::vector<std::uint8_t>& ttf, std::span<const int> codePoints,
              std::string* error)
{
    std::string problem = checkTrueTypeFont(ttf, codePoints);
    if (problem.empty()) {
        const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
        if (offset != 0 || stbtt_InitFont(&info, ttf.data(), offset) == 0) problem = "not a TrueType font";
    }
    if (problem.empty()) return true;
    if (error) *error = problem;
    return false;
}

struct Raster {
    int width = 0;
    int height = 0;
    int x0 = 0;
    int y0 = 0;
    std::vector<unsigned char> coverage;
};

} // namespace

std::vector<int> missingCodePoints(const std::vector<std::uint8_t>& ttf, std::span<const int> codePoints)
{
    stbtt_fontinfo info;
    if (!initFont(info, ttf, codePoints, nullptr)) return {codePoints.begin(), codePoints.end()};
    std::vector<int> missing;
    for (int cp : codePoints)
        if (stbtt_FindGlyphIndex(&info, cp) == 0) missing.push_back(cp);
    return missing;
}

std::optional<FontAtlas> buildFontAtlas(const std::vector<std::uint8_t>& ttf, float baseSize,
                                        std::span<const int> codePoints, std::string* error)
{
    stbtt_fontinfo info;
    if (!std::isfinite(baseSize) || baseSize <= 0 || baseSize > 1024) {
        if (error) *error = "unusable size";
        return std::nullopt;
    }
    if (!initFont(info, ttf, codePoints, error)) return std::nullopt;
    const float scale = stbtt_ScaleForPixelHeight(&info, baseSize);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);

    FontAtlas atlas;
    atlas.baseSize = baseSize;
    atlas.lineHeight = (ascent - descent + lineGap) * scale;

    // Glyph 0 first (the fallback), then the requested code points in order.
    std::vector<int> glyphIndices{0};
    std::vector<int> glyphCodes{-1};
    for (int cp : codePoints) {
        if (atlas.indexOf.count(cp)) continue;
        const int index = stbtt_FindGlyphIndex(&info, cp);
        // A code point the font lacks is left out: drawing it shows the fallback.
        if (index == 0) continue;
        atlas.indexOf[cp] = glyphIndices.size() - 1;
        glyphIndices.push_back(index);
        glyphCodes.push_back(cp);
    }

    std::vector<Raster> rasters(glyphIndices.size());
    std::vector<GlyphInfo> infos(glyphIndices.size());
    for (std::size_t k = 0; k < glyphIndices.size(); ++k) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyphIndices[k], &advance, &bearing);
        Raster& r = rasters[k];
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, glyphIndices[k], scale, scale, &r.x0, &r.y0, &x1, &y1);
        r.width = std::max(0, x1 - r.x0);
        r.height = std::max(0, y1 - r.y0);
        r.coverage.assign(std::size_t(r.width) * r.height, 0);
        if (r.width > 0 && r.height > 0)
            stbtt_MakeGlyphBitmap(&info, r.coverage.data(), r.width, r.height, r.width, scale, scale,
                                  glyphIndices[k]);
        infos[k].codePoint = glyphCodes[k];
        infos[k].advance = advance * scale;
        infos[k].offsetX = float(r.x0);
        infos[k].offsetY = ascent * scale + float(r.y0);
    }

    // Shelf packing in a 1024-wide atlas; 2 texels of clear padding keep
    // bilinear sampling from bleeding between glyphs.
    constexpr int kAtlasWidth = 1024;
    constexpr int kPad = 2;
    int penX = kPad;
    int penY = kPad;
    int shelf = 0;
    std::vector<std::pair<int, int>> places(rasters.size());
    for (std::size_t k = 0; k < rasters.size(); ++k) {
        const Raster& r = rasters[k];
        if (penX + r.width + kPad > kAtlasWidth) {
            penX = kPad;
            penY += shelf + kPad;
            shelf = 0;
        }
        places[k] = {penX, penY};
        penX += r.width + kPad;
        shelf = std::max(shelf, r.height);
    }
    int height = 1;
    while (height < penY + shelf + kPad) height *= 2;
    atlas.image = blankImage(kAtlasWidth, height, Color{255, 255, 255, 0});
    for (std::size_t k = 0; k < rasters.size(); ++k) {
        const Raster& r = rasters[k];
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                atlas.image.pixels[(std::size_t(places[k].second + y) * kAtlasWidth + places[k].first + x) * 4 + 3] =
                    r.coverage[std::size_t(y) * r.width + x];
        infos[k].source = Rect{float(places[k].first), float(places[k].second), float(r.width), float(r.height)};
    }
    atlas.fallback = infos[0];
    atlas.glyphs.assign(infos.begin() + 1, infos.end());
    return atlas;
}

} // namespace korvane
