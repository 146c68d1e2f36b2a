#pragma once
// TrueType glyphs rasterised once into an RGBA atlas image, with the metrics
// needed to draw and measure text at any size. No window needed; the GPU
// side (platform/font.h) uploads the atlas.
#include "platform/os_image.h"

#include <cstdint>
#include <memory>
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

// A glyph rasterised for one pixel size: where it lies on its page, and
// where its bitmap sits from the pen's pixel on the baseline's pixel row.
struct SizedGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    Rect source;    // texels on the page
    int left = 0;   // columns from the pen's pixel to the bitmap's left edge
    int top = 0;    // rows from the baseline to the bitmap's top (negative: above)
};

// TrueType glyphs rasterised for the pixel size they are shown at, packed
// on RGBA pages (white, coverage in alpha) as they are first asked for.
// Drawing a glyph from a bitmap made for a larger size and shrunk loses
// thin strokes; made for its own size, every stroke leaves its coverage.
// Metrics stay linear (no size rounding), so text measures the same at
// every zoom. Small sizes are grid-fitted vertically: the capitals' height
// is stretched to whole pixels, so their tops and the baseline fall on
// pixel edges instead of smearing over two rows.
class GlyphRasteriser {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    // nullptr with a reason when the bytes are not a usable TrueType font.
    static std::unique_ptr<GlyphRasteriser> open(std::vector<std::uint8_t> ttf, std::span<const int> codePoints,
                                                 std::string* error = nullptr);
    ~GlyphRasteriser();
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

    // Whether the code point was asked for and the font has it.
    bool has(int codePoint) const { return index_.count(codePoint) != 0; }
    // Linear metrics at size (the pixel height from ascent to descent).
    float advance(int codePoint, float size) const;
    float ascent(float size) const { return float(ascent_) * unitScale(size); }
    float lineHeight(float size) const { return float(ascent_ - descent_ + lineGap_) * unitScale(size); }
    float measure(const std::string& utf8, float size, float spacing) const;

    // The glyph at pixelSize (quantised to quarter pixels), rasterised on
    // first use; code points not loaded give the font's missing-glyph shape.
    // After this, pages() may have grown and dirty() lists the regions to upload.
    const SizedGlyph& glyph(int codePoint, float pixelSize);
    const std::vector<Image>& pages() const { return pages_; }
    // Regions written since the last call, per page (x, y, width, height).
    std::vector<std::pair<int, Rect>> takeDirty();
    // Whether the pages were cleared (full) since the last call: every glyph
    // handed out before must be asked for again.
    bool takeReset();
    // Glyphs rasterised so far (all sizes).
    std::size_t rasterisedCount() const { return cache_.size(); }

private:
    GlyphRasteriser() = default;
    float unitScale(float size) const;
    int glyphIndexOf(int codePoint) const;
    void clearPages();

    struct Impl;
    std::unique_ptr<Impl> impl_;  // the font bytes and stb_truetype's view of them
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int capHeight_ = 0;  // font units
    std::unordered_map<int, int> index_;     // code point -> glyph index
    std::unordered_map<int, int> advances_;  // glyph index -> advance, font units
    int fallbackAdvance_ = 0;
    std::unordered_map<std::uint64_t, SizedGlyph> cache_;  // (quarter pixels, glyph index)
    std::vector<Image> pages_;
    std::vector<std::pair<int, Rect>> dirty_;
    bool reset_ = false;
    int penX_ = 0, penY_ = 0, shelf_ = 0;  // packing on the last page
};

// Code points the font has no glyph for (all of them when the bytes are not a font).
std::vector<int> missingCodePoints(const std::vector<std::uint8_t>& ttf, std::span<const int> codePoints);

// Decodes one code point at text[i] and moves i past it; a byte that does not
// start a valid sequence reads as '?' and advances one byte.
int nextCodePoint(const std::string& text, std::size_t& i);

} // namespace korvane
