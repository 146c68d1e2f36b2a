#pragma once
// Structural check of a TrueType file before stb_truetype sees it.
//
// stb_truetype trusts every offset and count in the file: a truncated or
// damaged font makes it read past its buffer, recurse without end or size
// bitmaps from garbage. Rather than a second font library, the game keeps
// stb_truetype (same glyphs, no new dependency) and puts this check in
// front of it: the check repeats, with bounds, every read stb_truetype makes
// for the glyphs the game asks for (table directory, head, hhea, maxp, hmtx,
// loca, the cmap subtable it picks, each glyph outline and its components),
// so once the check passes those reads stay inside the file.
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

// Deepest chain of composite glyphs accepted (fonts use 1 or 2).
inline constexpr int kMaxCompositeDepth = 8;
// Most outline vertices one glyph may expand to, composites included.
inline constexpr std::int64_t kMaxGlyphVertices = 200000;

// Empty when stb_truetype may load the font and build the glyphs of
// codePoints (plus glyph 0) from it; otherwise the reason. Only plain
// TrueType-outline fonts pass: no collections, no CFF outlines. Each glyph's
// box may be at most four line heights wide and high, which bounds the
// bitmap memory at any pixel size.
std::string checkTrueTypeFont(std::span<const std::uint8_t> ttf, std::span<const int> codePoints);

} // namespace korvane
