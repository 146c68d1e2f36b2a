/*
 * Turns TrueType bytes into glyph bitmaps in two ways. buildFontAtlas rasterises a fixed set of
 * code points once, at one base size, into a single shelf-packed atlas. GlyphRasteriser keeps the
 * font open and rasterises each pair of glyph and quarter-pixel size the first time it is asked
 * for, onto fixed-size pages. Both paths pass the bytes through checkTrueTypeFont (via initFont)
 * before stb_truetype reads them, and both measure text with widestLine over nextCodePoint.
 * Callers of the rasteriser must poll takeDirty to upload written regions, and takeReset to learn
 * that the pages were wiped and every cached glyph must be fetched again.
 */
#include "platform/os_font_atlas.h"

#include "platform/os_font_check.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane {

// The leading byte picks the length: 110xxxxx is two bytes, 1110xxxx three, 11110xxx four. A stray
// continuation byte or 11111xxx becomes '?'. Any failure consumes one byte only, so decoding picks
// up again at the next byte. Example: C3 A9 gives cp = (0x03 << 6) | 0x29 = 0xE9, and i advances
// by 2.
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
    // The whole sequence must lie before the end of text, so a sequence cut short at the end
    // yields '?' without reading past size().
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
    // kMinimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it reads as
    // '?'. Surrogates and values above 0x10FFFF are refused the same way.
    static constexpr int kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return '?';
    }
    i += length;
    return cp;
}

namespace {

// The widest line of utf8: advances of its code points, spacing between
// neighbours, lines split at '\n'.
template <typename Advance>
float widestLine(const std::string& utf8, float spacing, Advance advanceOf)
{
    // Spacing is added only between glyphs on the same line, so n glyphs get n-1 spacings. '\n'
    // closes the line and restarts the count. An empty string measures 0.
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
        width += advanceOf(cp);
        ++count;
    }
    return std::max(widest, width);
}

} // namespace

const GlyphInfo& FontAtlas::glyphFor(int codePoint) const
{
    const auto it = indexOf.find(codePoint);
    return it == indexOf.end() ? fallback : glyphs[it->second];
}

float FontAtlas::measure(const std::string& utf8, float size, float spacing) const
{
    // A default atlas has baseSize 0; it measures 0 instead of dividing by zero. Advances are
    // stored at base size and scale linearly: an atlas built at 32 and measured at 16 halves every
    // advance.
    if (baseSize <= 0) return 0;
    const float scale = size / baseSize;
    return widestLine(utf8, spacing, [&](int cp) { return glyphFor(cp).advance * scale; });
}

namespace {

// stb_truetype only ever sees a file the check passed for the glyphs that
// will be asked of it (platform/os_font_check.h says why).
bool initFont(stbtt_fontinfo& info, const std::vector<std::uint8_t>& ttf, std::span<const int> codePoints,
              std::string* error)
{
    std::string problem = checkTrueTypeFont(ttf, codePoints);
    if (problem.empty()) {
        // Only offset 0 is accepted, so the bytes must be one plain font whose tables start at the
        // beginning, not a collection.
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
    // A file that fails the check reports every requested code point as missing, duplicates
    // included.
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
    // The size must lie in (0, 1024]; NaN and infinity fail isfinite. This test runs before
    // initFont, so a bad size is reported even for a broken file.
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
    // In pixels at base size; descent is negative in font units, so subtracting it adds the depth
    // below the baseline.
    atlas.lineHeight = (ascent - descent + lineGap) * scale;

    // Glyph 0 first (the fallback), then the requested code points in order.
    std::vector<int> glyphIndices{0};
    // glyphCodes runs parallel to glyphIndices, with -1 marking the fallback in slot 0.
    std::vector<int> glyphCodes{-1};
    for (int cp : codePoints) {
        if (atlas.indexOf.count(cp)) continue;
        const int index = stbtt_FindGlyphIndex(&info, cp);
        // A code point the font lacks is left out: drawing it shows the fallback.
        if (index == 0) continue;
        // The value is the position in atlas.glyphs, which drops the fallback slot at the end,
        // hence size() - 1 taken before the push. The first kept code point sees size 1 and maps
        // to 0, which becomes glyphs[0].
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
        // The box is in pixels with y growing downward from the baseline, so y0 is negative for
        // ink above it.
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
        // ascent * scale is the baseline's depth below the line top; adding y0 (negative above the
        // baseline) gives the bitmap top. Example: ascent 24 px and y0 -18 give offsetY 6.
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
        // A glyph that would cross the right edge, padding included, opens a new shelf below the
        // tallest glyph of the current one.
        if (penX + r.width + kPad > kAtlasWidth) {
            penX = kPad;
            penY += shelf + kPad;
            shelf = 0;
        }
        places[k] = {penX, penY};
        penX += r.width + kPad;
        shelf = std::max(shelf, r.height);
    }
    // The height is rounded up to a power of two that covers the last shelf and its bottom pad.
    // Example: penY 300 and shelf 40 need 342, so the height is 512.
    int height = 1;
    while (height < penY + shelf + kPad) height *= 2;
    // RGB is white and alpha starts at 0; only alpha is written below.
    atlas.image = blankImage(kAtlasWidth, height, Color{255, 255, 255, 0});
    for (std::size_t k = 0; k < rasters.size(); ++k) {
        const Raster& r = rasters[k];
        // Coverage goes into the alpha byte (offset 3) of each RGBA texel; the row stride is
        // kAtlasWidth texels of 4 bytes each.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                atlas.image.pixels[(std::size_t(places[k].second + y) * kAtlasWidth + places[k].first + x) * 4 + 3] =
                    r.coverage[std::size_t(y) * r.width + x];
        infos[k].source = Rect{float(places[k].first), float(places[k].second), float(r.width), float(r.height)};
    }
    // Slot 0 becomes the fallback; the rest line up with the positions stored in indexOf.
    atlas.fallback = infos[0];
    atlas.glyphs.assign(infos.begin() + 1, infos.end());
    return atlas;
}

// How much the coverage of glyphs at 8 px and below is raised (less above,
// none from 16 px).
constexpr float kStemDarkening = 0.6f;

struct GlyphRasteriser::Impl {
    std::vector<std::uint8_t> bytes;  // stb_truetype keeps pointers into them
    stbtt_fontinfo info{};
};

GlyphRasteriser::~GlyphRasteriser() = default;

std::unique_ptr<GlyphRasteriser> GlyphRasteriser::open(std::vector<std::uint8_t> ttf, std::span<const int> codePoints,
                                                        std::string* error)
{
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<GlyphRasteriser> r(new GlyphRasteriser());
    r->impl_ = std::make_unique<Impl>();
    // The bytes are moved in before initFont, so stb_truetype's pointers refer to the buffer the
    // rasteriser owns for its lifetime.
    r->impl_->bytes = std::move(ttf);
    if (!initFont(r->impl_->info, r->impl_->bytes, codePoints, error)) return nullptr;
    const stbtt_fontinfo& info = r->impl_->info;
    stbtt_GetFontVMetrics(&info, &r->ascent_, &r->descent_, &r->lineGap_);
    // unitScale divides by ascent - descent, so a zero or negative span is refused here.
    if (r->ascent_ - r->descent_ <= 0) {
        if (error) *error = "no line height";
        return nullptr;
    }
    int bearing = 0;
    // The advance of glyph 0 serves every code point that was not loaded.
    stbtt_GetGlyphHMetrics(&info, 0, &r->fallbackAdvance_, &bearing);
    for (int cp : codePoints) {
        if (r->index_.count(cp)) continue;
        const int index = stbtt_FindGlyphIndex(&info, cp);
        if (index == 0) continue;  // drawn as the fallback
        r->index_[cp] = index;
        int advance = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        // Advances are keyed by glyph index, so code points that share a glyph share one entry.
        r->advances_[index] = advance;
    }
    // The capitals' height, for fitting small sizes to the pixel grid.
    r->capHeight_ = (r->ascent_ * 3) / 4;
    // Only when 'H' was among the requested code points does its box top replace the
    // three-quarters-of-ascent estimate.
    if (const int h = r->glyphIndexOf('H'); h != 0) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (stbtt_GetGlyphBox(&info, h, &x0, &y0, &x1, &y1) && y1 > 0) r->capHeight_ = y1;
    }
    // clearPages sets reset_; it is cleared right after, so a fresh rasteriser does not report a
    // reset.
    r->clearPages();
    r->reset_ = false;
    return r;
}

// size is the pixel height from ascent to descent. Example: ascent 800 and descent -200 at size 20
// give 0.02 px per font unit.
float GlyphRasteriser::unitScale(float size) const { return size / float(ascent_ - descent_); }

int GlyphRasteriser::glyphIndexOf(int codePoint) const
{
    const auto it = index_.find(codePoint);
    return it == index_.end() ? 0 : it->second;
}

float GlyphRasteriser::advance(int codePoint, float size) const
{
    const int index = glyphIndexOf(codePoint);
    // Every non-zero index returned by glyphIndexOf has an advances_ entry, because open fills
    // index_ and advances_ together.
    const int units = index == 0 ? fallbackAdvance_ : advances_.at(index);
    return float(units) * unitScale(size);
}

float GlyphRasteriser::measure(const std::string& utf8, float size, float spacing) const
{
    return widestLine(utf8, spacing, [&](int cp) { return advance(cp, size); });
}

void GlyphRasteriser::clearPages()
{
    pages_.clear();
    pages_.push_back(blankImage(kPageSize, kPageSize, Color{255, 255, 255, 0}));
    cache_.clear();
    dirty_.clear();
    // The pen starts at 1, the same one-texel pad glyph() uses.
    penX_ = penY_ = 1;
    shelf_ = 0;
    reset_ = true;
}

const SizedGlyph& GlyphRasteriser::glyph(int codePoint, float pixelSize)
{
    // The size is quantised to quarters and clamped to 0.25–1024 px. Example: 12.3 px gives
    // lround(49.2) = 49, drawn at 12.25 px. Code points that were not loaded all have index 0, so
    // they share the fallback's cache entry per size.
    const int quarters = std::clamp(int(std::lround(pixelSize * 4)), 1, 4 * 1024);
    const int index = glyphIndexOf(codePoint);
    const std::uint64_t key = std::uint64_t(quarters) << 32 | std::uint32_t(index);
    // References into cache_ survive later insertions, but clearPages empties the map, and after
    // that earlier references must not be used.
    if (const auto it = cache_.find(key); it != cache_.end()) return it->second;

    const stbtt_fontinfo& info = impl_->info;
    const float size = quarters / 4.0f;
    const float sx = unitScale(size);
    float sy = sx;
    // Grid fitting below 40 px: capitals a whole number of pixels high.
    const float cap = float(capHeight_) * sx;
    // Capitals are stretched vertically to whole pixels; the horizontal scale and the linear
    // metrics stay unchanged. Example: sx 0.021 with cap height 700 gives cap 14.7, so sy = sx *
    // 15 / 14.7.
    if (size <= 40 && cap >= 1) sy = sx * std::round(cap) / cap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is taken with sy, so top and height describe the stretched bitmap.
    stbtt_GetGlyphBitmapBox(&info, index, sx, sy, &x0, &y0, &x1, &y1);
    const int w = std::max(0, x1 - x0);
    const int h = std::max(0, y1 - y0);
    SizedGlyph g;
    g.left = x0;
    g.top = y0;
    constexpr int kPad = 1;  // drawn texel for pixel: one clear texel is enough
    // An empty glyph (a space) or one too big for a page keeps page -1 and is still cached, so it
    // is not measured again.
    if (w > 0 && h > 0 && w + 2 * kPad <= kPageSize && h + 2 * kPad <= kPageSize) {
        if (penX_ + w + kPad > kPageSize) {
            penX_ = kPad;
            penY_ += shelf_ + kPad;
            shelf_ = 0;
        }
        // When the page is full, a new page is added until kMaxPages. At the limit every page and
        // cached glyph is wiped, reset_ is raised, and packing starts over on one fresh page at
        // pen 1, which equals kPad.
        if (penY_ + h + kPad > kPageSize) {
            if (int(pages_.size()) >= kMaxPages) {
                clearPages();
            } else {
                pages_.push_back(blankImage(kPageSize, kPageSize, Color{255, 255, 255, 0}));
                penX_ = penY_ = kPad;
                shelf_ = 0;
            }
        }
        std::vector<unsigned char> coverage(std::size_t(w) * h, 0);
        stbtt_MakeGlyphBitmap(&info, coverage.data(), w, h, w, sx, sy, index);
        // Stem darkening: below 16 px a stem is narrower than a pixel and
        // its coverage greys out; raising it keeps thin strokes readable.
        const float gain = 1.0f + kStemDarkening * std::clamp((16.0f - size) / 8.0f, 0.0f, 1.0f);
        if (gain > 1.0f)
            for (unsigned char& c : coverage) c = (unsigned char)(std::min(255.0f, std::round(c * gain)));
        const int page = int(pages_.size()) - 1;
        Image& image = pages_.back();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.pixels[(std::size_t(penY_ + y) * kPageSize + penX_ + x) * 4 + 3] = coverage[std::size_t(y) * w + x];
        g.page = page;
        g.source = Rect{float(penX_), float(penY_), float(w), float(h)};
        // Each written rectangle is queued for upload until takeDirty merges and returns it.
        dirty_.emplace_back(page, g.source);
        penX_ += w + kPad;
        shelf_ = std::max(shelf_, h);
    }
    return cache_.emplace(key, g).first->second;
}

std::vector<std::pair<int, Rect>> GlyphRasteriser::takeDirty()
{
    // One region per page: the union of what was written.
    std::vector<std::pair<int, Rect>> merged;
    // Rectangles are merged into one bounding box per page, gaps between glyphs included. Example:
    // (10,10,5,5) and (30,2,4,4) become (10,2,24,13).
    for (const auto& [page, r] : dirty_) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m.first == page; });
        if (it == merged.end()) {
            merged.emplace_back(page, r);
            continue;
        }
        Rect& u = it->second;
        const float x1 = std::max(u.x + u.width, r.x + r.width);
        const float y1 = std::max(u.y + u.height, r.y + r.height);
        u.x = std::min(u.x, r.x);
        u.y = std::min(u.y, r.y);
        u.width = x1 - u.x;
        u.height = y1 - u.y;
    }
    dirty_.clear();
    return merged;
}

// Returns the flag and clears it in one step, so each reset is reported once.
bool GlyphRasteriser::takeReset() { return std::exchange(reset_, false); }

} // namespace korvane
