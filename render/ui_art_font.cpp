// The pixel font: a chunky proportional face whose rows are two texels high
// (so strokes survive being drawn at 10 units, below one texel per unit) and
// whose stems are two texels wide. Line frame, in texels: capitals from row 3
// to row 12 (baseline under row 12), small letters from row 5, descenders to
// row 16, accents on capitals in rows 0-2.
#include "render/ui_art.h"
#include "render/ui_art_paint.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

// rows are logical rows (each drawn two texels high) starting at logical row
// `row`; logical row r covers texel rows 3 + 2r and 4 + 2r.
struct GlyphDef {
    // Code point this row draws; glyphBitmap looks it up by exact match, and 0x131 is kept only as
    // the base for composites.
    int cp;
    // Logical row of the first string. Example: 1 puts the first string on texel rows 5 and 6,
    // where small letters start.
    int row;
    // One string per logical row, read left to right; only '#' inks a texel, any other character
    // leaves it blank. Rows may differ in length, and the longest one sets the glyph width.
    std::vector<std::string_view> rows;
};

// Built once on first call and searched linearly by findBase. A code point listed twice would only
// ever resolve to its first entry.
const std::vector<GlyphDef>& baseGlyphs()
{
    static const std::vector<GlyphDef> defs = {
        // punctuation and signs
        {'!', 0, {"##", "##", "##", "..", "##"}},
        {'"', 0, {"##.##", "##.##"}},
        {'#', 0, {".##.##.", "#######", ".##.##.", "#######", ".##.##."}},
        {'$', 0, {".######", "##.#...", ".#####.", "...#.##", "######."}},
        {'%', 0, {"##...##", "....##.", "..###..", ".##....", "##...##"}},
        {'&', 0, {".####...", "##..##..", ".####.##", "##..###.", ".###.###"}},
        {'\'', 0, {"##", "##"}},
        {'(', 0, {".##", "##.", "##.", "##.", ".##"}},
        {')', 0, {"##.", ".##", ".##", ".##", "##."}},
        {'*', 1, {"##.##", ".###.", "##.##"}},
        {'+', 1, {"..##..", "######", "..##.."}},
        {',', 4, {".##", "##."}},
        {'-', 2, {"#####"}},
        {'.', 4, {"##"}},
        {'/', 0, {"....##", "...##.", "..##..", ".##...", "##...."}},
        {':', 1, {"##", "..", "##"}},
        {';', 1, {".##", "...", ".##", "##."}},
        {'<', 0, {"...##", ".##..", "##...", ".##..", "...##"}},
        {'=', 1, {"######", "......", "######"}},
        {'>', 0, {"##...", "..##.", "...##", "..##.", "##..."}},
        {'?', 0, {"######.", ".....##", "..####.", ".......", "..##..."}},
        {'@', 0, {".######.", "##.##.##", "##.#####", "##......", ".######."}},
        {'[', 0, {"####", "##..", "##..", "##..", "####"}},
        {'\\', 0, {"##....", ".##...", "..##..", "...##.", "....##"}},
        {']', 0, {"####", "..##", "..##", "..##", "####"}},
        {'^', 0, {"..##..", ".####.", "##..##"}},
        {'_', 5, {"#######"}},
        {'`', 0, {"##.", ".##"}},
        {'{', 0, {"..###", ".##..", "##...", ".##..", "..###"}},
        {'|', 0, {"##", "##", "##", "##", "##", "##"}},
        {'}', 0, {"###..", "..##.", "...##", "..##.", "###.."}},
        {'~', 1, {".###.##", "##.###."}},
        {127, 0, {"...#...", "..###..", ".##.##.", "##...##", "#######"}},
        // digits
        {'0', 0, {".#####.", "##..###", "##.#.##", "###..##", ".#####."}},
        {'1', 0, {"###.", ".##.", ".##.", ".##.", "####"}},
        {'2', 0, {"######.", ".....##", ".#####.", "##.....", "#######"}},
        {'3', 0, {"######.", ".....##", "..####.", ".....##", "######."}},
        {'4', 0, {"##...##", "##...##", "#######", ".....##", ".....##"}},
        {'5', 0, {"#######", "##.....", "######.", ".....##", "######."}},
        {'6', 0, {".#####.", "##.....", "######.", "##...##", ".#####."}},
        {'7', 0, {"#######", ".....##", "....##.", "...##..", "...##.."}},
        {'8', 0, {".#####.", "##...##", ".#####.", "##...##", ".#####."}},
        {'9', 0, {".#####.", "##...##", ".######", ".....##", ".#####."}},
        // capitals
        {'A', 0, {".######.", "##....##", "########", "##....##", "##....##"}},
        {'B', 0, {"######.", "##...##", "######.", "##...##", "######."}},
        {'C', 0, {".######", "##.....", "##.....", "##.....", ".######"}},
        {'D', 0, {"######.", "##...##", "##...##", "##...##", "######."}},
        {'E', 0, {"#######", "##.....", "######.", "##.....", "#######"}},
        {'F', 0, {"#######", "##.....", "######.", "##.....", "##....."}},
        {'G', 0, {".######", "##.....", "##..###", "##...##", ".######"}},
        {'H', 0, {"##...##", "##...##", "#######", "##...##", "##...##"}},
        {'I', 0, {"####", ".##.", ".##.", ".##.", "####"}},
        {'J', 0, {"....##", "....##", "....##", "##..##", ".####."}},
        {'K', 0, {"##...##", "##..##.", "#####..", "##..##.", "##...##"}},
        {'L', 0, {"##....", "##....", "##....", "##....", "######"}},
        {'M', 0, {"##....##", "###..###", "##.##.##", "##....##", "##....##"}},
        {'N', 0, {"##....##", "###...##", "##.##.##", "##...###", "##....##"}},
        {'O', 0, {".######.", "##....##", "##....##", "##....##", ".######."}},
        {'P', 0, {"######.", "##...##", "######.", "##.....", "##....."}},
        {'Q', 0, {".######.", "##....##", "##....##", "##...###", ".#######"}},
        {'R', 0, {"######.", "##...##", "######.", "##..##.", "##...##"}},
        {'S', 0, {".######", "##.....", ".#####.", ".....##", "######."}},
        {'T', 0, {"########", "...##...", "...##...", "...##...", "...##..."}},
        {'U', 0, {"##...##", "##...##", "##...##", "##...##", ".#####."}},
        {'V', 0, {"##....##", "##....##", ".##..##.", ".##..##.", "...##..."}},
        {'W', 0, {"##......##", "##..##..##", "##..##..##", "##.####.##", ".###..###."}},
        {'X', 0, {"##....##", ".##..##.", "..####..", ".##..##.", "##....##"}},
        {'Y', 0, {"##....##", ".##..##.", "..####..", "...##...", "...##..."}},
        {'Z', 0, {"#######", "....##.", "..###..", ".##....", "#######"}},
        // small letters
        {'a', 1, {".######", "##...##", "##..###", ".###.##"}},
        {'b', 0, {"##.....", "######.", "##...##", "##...##", "######."}},
        {'c', 1, {".#####", "##....", "##....", ".#####"}},
        {'d', 0, {".....##", ".######", "##...##", "##...##", ".######"}},
        {'e', 1, {".#####.", "#######", "##.....", ".######"}},
        {'f', 0, {"..####", ".##...", "#####.", ".##...", ".##..."}},
        {'g', 1, {".######", "##...##", "##...##", ".######", ".....##", ".#####."}},
        {'h', 0, {"##.....", "######.", "##...##", "##...##", "##...##"}},
        {'i', 0, {"##", "..", "##", "##", "##"}},
        {'j', 0, {"...##", ".....", "...##", "...##", "...##", "...##", "####."}},
        {'k', 0, {"##.....", "##..##.", "#####..", "##..##.", "##...##"}},
        {'l', 0, {"##.", "##.", "##.", "##.", ".##"}},
        {'m', 1, {"#########.", "##..##..##", "##..##..##", "##..##..##"}},
        {'n', 1, {"######.", "##...##", "##...##", "##...##"}},
        {'o', 1, {".#####.", "##...##", "##...##", ".#####."}},
        {'p', 1, {"######.", "##...##", "##...##", "######.", "##.....", "##....."}},
        {'q', 1, {".######", "##...##", "##...##", ".######", ".....##", ".....##"}},
        {'r', 1, {"##.###", "###...", "##....", "##...."}},
        {'s', 1, {".#####", "###...", "...###", "#####."}},
        {'t', 0, {".##...", "######", ".##...", ".##...", "..####"}},
        {'u', 1, {"##...##", "##...##", "##...##", ".######"}},
        {'v', 1, {"##...##", "##...##", ".##.##.", "..###.."}},
        {'w', 1, {"##..##..##", "##..##..##", "##..##..##", ".########."}},
        {'x', 1, {"##..##", ".####.", ".####.", "##..##"}},
        {'y', 1, {"##...##", "##...##", "##...##", ".######", ".....##", ".#####."}},
        {'z', 1, {"######", "...##.", ".##...", "######"}},
        // Latin-1 letters without a plain base
        {0xC6, 0, {".#######", "##..##..", "#######.", "##..##..", "##..####"}},   // Æ
        {0xD0, 0, {".######.", ".##...##", "#####.##", ".##...##", ".######."}},  // Ð
        {0xD7, 1, {"##.##", ".###.", "##.##"}},                                    // ×
        {0xD8, 0, {".######.", "##..####", "##.##.##", "####..##", ".######."}},  // Ø
        {0xDE, 0, {"##.....", "######.", "##...##", "######.", "##....."}},        // Þ
        {0xDF, 0, {".####.", "##..##", "##.##.", "##..##", "##.##."}},             // ß
        {0xE6, 1, {".###.###.", "...######", "##.###...", ".###.####"}},           // æ
        {0xF0, 0, {".##.#..", "...##..", ".#####.", "##...##", ".#####."}},        // ð
        {0xF7, 0, {"..##..", "......", "######", "......", "..##.."}},             // ÷
        {0xF8, 1, {".######", "##..###", "###..##", "######."}},                   // ø
        {0xFE, 0, {"##.....", "######.", "##...##", "##...##", "######.", "##.....", "##....."}},  // þ
        // dotless i, base of ì í î ï
        {0x131, 1, {"##", "##", "##", "##"}},
    };
    return defs;
}

// Accent marks, full resolution.
const std::vector<std::string_view> kGrave = {"##..", "..##"};
// Marks are stamped one texel per character, not doubled like the base rows. So an acute covers 4
// x 2 texels whatever letter it sits on.
const std::vector<std::string_view> kAcute = {"..##", "##.."};
const std::vector<std::string_view> kCircumflex = {".##.", "#..#"};
const std::vector<std::string_view> kTilde = {".#.#", "#.#."};
const std::vector<std::string_view> kDiaeresis = {"##.##", "##.##"};
const std::vector<std::string_view> kRing = {".##.", "#..#", ".##."};
// Used with below = true, so it is placed at texel row 13, right under a base whose last ink is
// row 12.
const std::vector<std::string_view> kCedilla = {"..##.", ".##.."};

// An accented letter built from a base glyph plus a mark. The mark points into the static mark
// vectors above, so those must outlive the list.
struct Composite {
    int cp;
    int base;
    const std::vector<std::string_view>* mark;
    // True only for the cedilla; it moves the mark under the letter instead of above it.
    bool below;
};

// Every base named here has a row in baseGlyphs, either a plain letter or the dotless i;
// glyphBitmap reads the base without checking for null.
const std::vector<Composite>& composites()
{
    static const std::vector<Composite> list = {
        {0xC0, 'A', &kGrave, false},     {0xC1, 'A', &kAcute, false},     {0xC2, 'A', &kCircumflex, false},
        {0xC3, 'A', &kTilde, false},     {0xC4, 'A', &kDiaeresis, false}, {0xC5, 'A', &kRing, false},
        {0xC7, 'C', &kCedilla, true},    {0xC8, 'E', &kGrave, false},     {0xC9, 'E', &kAcute, false},
        {0xCA, 'E', &kCircumflex, false}, {0xCB, 'E', &kDiaeresis, false}, {0xCC, 'I', &kGrave, false},
        {0xCD, 'I', &kAcute, false},     {0xCE, 'I', &kCircumflex, false}, {0xCF, 'I', &kDiaeresis, false},
        {0xD1, 'N', &kTilde, false},     {0xD2, 'O', &kGrave, false},     {0xD3, 'O', &kAcute, false},
        {0xD4, 'O', &kCircumflex, false}, {0xD5, 'O', &kTilde, false},    {0xD6, 'O', &kDiaeresis, false},
        {0xD9, 'U', &kGrave, false},     {0xDA, 'U', &kAcute, false},     {0xDB, 'U', &kCircumflex, false},
        {0xDC, 'U', &kDiaeresis, false}, {0xDD, 'Y', &kAcute, false},     {0xE0, 'a', &kGrave, false},
        {0xE1, 'a', &kAcute, false},     {0xE2, 'a', &kCircumflex, false}, {0xE3, 'a', &kTilde, false},
        {0xE4, 'a', &kDiaeresis, false}, {0xE5, 'a', &kRing, false},      {0xE7, 'c', &kCedilla, true},
        {0xE8, 'e', &kGrave, false},     {0xE9, 'e', &kAcute, false},     {0xEA, 'e', &kCircumflex, false},
        {0xEB, 'e', &kDiaeresis, false}, {0xEC, 0x131, &kGrave, false},   {0xED, 0x131, &kAcute, false},
        {0xEE, 0x131, &kCircumflex, false}, {0xEF, 0x131, &kDiaeresis, false}, {0xF1, 'n', &kTilde, false},
        {0xF2, 'o', &kGrave, false},     {0xF3, 'o', &kAcute, false},     {0xF4, 'o', &kCircumflex, false},
        {0xF5, 'o', &kTilde, false},     {0xF6, 'o', &kDiaeresis, false}, {0xF9, 'u', &kGrave, false},
        {0xFA, 'u', &kAcute, false},     {0xFB, 'u', &kCircumflex, false}, {0xFC, 'u', &kDiaeresis, false},
        {0xFD, 'y', &kAcute, false},     {0xFF, 'y', &kDiaeresis, false},
    };
    return list;
}

// Texel rows 0..16, enough for accents in rows 0-2 and for descenders down to row 16. Example: 'j'
// starts at logical row 0 and has 7 rows, so its last row is texel rows 15 and 16.
constexpr int kFrameRows = 17;

// A glyph laid out in the full 17-row line frame before trimming.
struct Framed {
    int width = 0;
    std::vector<std::uint8_t> bits;  // kFrameRows x width
    void set(int x, int y)
    {
        // Writes outside the frame are dropped rather than faulting. A mark or row that would fall
        // off the edge is clipped.
        if (x >= 0 && x < width && y >= 0 && y < kFrameRows) bits[std::size_t(y) * width + x] = 1;
    }
};

// Returns a pointer into the static table, valid for the life of the program; nullptr when the
// code point has no entry.
const GlyphDef* findBase(int cp)
{
    for (const GlyphDef& d : baseGlyphs())
        if (d.cp == cp) return &d;
    return nullptr;
}

// Example: 'W' has 10-character rows, so it is 10 texels wide and trim gives it no left bearing.
int defWidth(const GlyphDef& d)
{
    std::size_t w = 0;
    for (auto r : d.rows) w = std::max(w, r.size());
    return int(w);
}

// Each logical row is written into two consecutive texel rows, so strokes are 2 texels high. x0
// shifts the whole glyph right when it is centred under a wider mark.
void stampBase(Framed& f, const GlyphDef& d, int x0)
{
    for (std::size_t r = 0; r < d.rows.size(); ++r) {
        const int ty = 3 + 2 * (d.row + int(r));
        for (std::size_t c = 0; c < d.rows[r].size(); ++c) {
            if (d.rows[r][c] != '#') continue;
            f.set(x0 + int(c), ty);
            f.set(x0 + int(c), ty + 1);
        }
    }
}

// Crops empty rows only above and below; columns are kept, so the advance width stays the width of
// the definition. A frame with no ink gives a default GlyphBitmap, which empty() reports as empty.
GlyphBitmap trim(const Framed& f)
{
    int top = kFrameRows, bottom = -1;
    for (int y = 0; y < kFrameRows; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.bits[std::size_t(y) * f.width + x]) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    GlyphBitmap g;
    if (bottom < 0) return g;
    // Example: capital 'E' at row 0 with 5 rows inks texels 3..12, so height is 10 and y_offset is
    // 3, keeping its place in the line frame.
    g.width = f.width;
    g.height = bottom - top + 1;
    g.y_offset = top;
    // Wide glyphs sit on the pen; narrow ones keep one texel of left bearing.
    g.x_offset = g.width >= 8 ? 0 : 1;
    // Copies the kept rows in one span; this relies on bits being row-major with f.width texels
    // per row.
    g.bits.assign(f.bits.begin() + std::ptrdiff_t(top) * f.width, f.bits.begin() + std::ptrdiff_t(bottom + 1) * f.width);
    return g;
}

} // namespace

// Space returns empty early so callers advance by the blank width. A plain glyph is tried first,
// then the composite list; any other code point, 0x131 included, falls through to empty.
GlyphBitmap glyphBitmap(int cp)
{
    if (cp == 32) return {};
    // 0x131 is excluded so the dotless i never draws on its own; with no composite entry for it,
    // it ends up empty.
    if (const GlyphDef* d = findBase(cp); d && cp != 0x131) {
        Framed f;
        f.width = defWidth(*d);
        f.bits.assign(std::size_t(kFrameRows) * f.width, 0);
        stampBase(f, *d, 0);
        return trim(f);
    }
    for (const Composite& c : composites()) {
        if (c.cp != cp) continue;
        const GlyphDef* d = findBase(c.base);
        // The frame is as wide as the wider of base and mark. Example: 'I' (4) with the diaeresis
        // (5) gives 5, and the base is shifted by (5 - 4) / 2 = 0.
        const int bw = defWidth(*d);
        int mw = 0;
        for (auto r : *c.mark) mw = std::max(mw, int(r.size()));
        Framed f;
        f.width = std::max(bw, mw);
        f.bits.assign(std::size_t(kFrameRows) * f.width, 0);
        stampBase(f, *d, (f.width - bw) / 2);
        const int baseTop = 3 + 2 * d->row;
        const int rows = int(c.mark->size());
        // Marks above leave one empty row over the letter, except the ring
        // of the capital, which has no room for it.
        int markTop = c.below ? 13 : baseTop - rows - 1;
        // Worked cases: 'A' (baseTop 3) with the acute gives 3 - 2 - 1 = 0, leaving row 2 empty.
        // With the ring it gives -1, clamped to 0, so rows 0-2 touch the letter. 'a' (baseTop 5)
        // with the acute starts at row 2.
        if (markTop < 0) markTop = 0;
        // Rounds the mark half a texel to the right when the spare width is odd, while the base
        // rounds left. Example: 'A' is 8 wide and the acute 4, so mx = 2.
        const int mx = (f.width - mw + 1) / 2;
        for (int r = 0; r < rows; ++r)
            for (std::size_t x = 0; x < (*c.mark)[r].size(); ++x)
                if ((*c.mark)[r][x] == '#') f.set(mx + int(x), markTop + r);
        return trim(f);
    }
    return {};
}

namespace uiart {
namespace {

// Code points of a UTF-8 string; a byte that starts no valid sequence reads as '?'.
std::vector<int> codePoints(std::string_view s)
{
    // Each decoded code point is handed to glyphBitmap, so the Latin-1 range and ASCII draw and
    // everything else renders as blank width.
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte picks the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A stray
        // continuation byte or 0xF8 and above gives 0, and so does a sequence cut short by the end
        // of the string; both emit '?' and step one byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte (0x1F, 0x0F, 0x07 for 2, 3, 4 bytes). Example:
        // C3 A9 gives 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9, the é composite.
        int cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

} // namespace

// Must use the same advance rule as text() so centred and right-aligned labels line up with what
// is drawn.
int textWidth(std::string_view utf8, int scale)
{
    int w = 0;
    for (int cp : codePoints(utf8)) {
        const GlyphBitmap g = glyphBitmap(cp);
        // Advance is glyph width, left bearing and a 2-texel gap, times scale. Example: 'A' at
        // scale 2 is (8 + 0 + 2) * 2 = 20; a space or unknown code point is 10.
        w += g.empty() ? 5 * scale : (g.width + g.x_offset + 2) * scale;
    }
    return w;
}

// y is where texel row 3, the top of the capitals, lands; accents reach up to 3 * scale above it
// and descenders below. Each ink texel becomes a scale x scale square.
void text(Image& img, int x, int y, std::string_view utf8, int scale, Color c)
{
    int pen = x;
    for (int cp : codePoints(utf8)) {
        const GlyphBitmap g = glyphBitmap(cp);
        if (g.empty()) {
            pen += 5 * scale;
            continue;
        }
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                if (g.at(i, j))
                    rect(img, pen + (i + g.x_offset) * scale, y + (j + g.y_offset - 3) * scale, scale, scale, c);
        // The pen advances exactly as textWidth counts.
        pen += (g.width + g.x_offset + 2) * scale;
    }
}

// Layers, in order: a soft glow around the whole string, eight 1-pixel offset copies at alpha 110,
// the text itself, and for scale 2 and up a whitened core. Later layers paint over earlier ones.
void neonText(Image& img, int x, int y, std::string_view utf8, int scale, Color c)
{
    const int w = textWidth(utf8, scale);
    // The glow is centred on the middle of the line. Texel row 8 of the frame sits at y + 5 *
    // scale, roughly the middle of the capitals.
    glow(img, x + w / 2.0, y + 5 * scale, w * 0.75 + 20, 12.0 * scale + 10, c, 0.45);
    // The halo offsets are one pixel at every scale, so it grows no thicker as the text gets
    // larger.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) text(img, x + dx, y + dy, utf8, scale, withAlpha(c, 110));
    text(img, x, y, utf8, scale, c);
    if (scale >= 2) {
        // white-hot core: the inner texel of every stroke
        Image core = blankImage(w + 4, 18 * scale, kTransparent);
        // Drawn 3 * scale down in the scratch image so accent rows stay at non-negative y. With 18
        // * scale rows, frame row 16 still fits; the blend below shifts back by the same amount.
        text(core, 0, 3 * scale, utf8, scale, kWhite);
        // Keeps only pixels whose four neighbours are all inked, an erosion by one pixel. At scale
        // 1 a 1-pixel stroke would vanish, which is why the core is limited to scale 2 and up.
        for (int j = 1; j < core.height - 1; ++j)
            for (int i = 1; i < core.width - 1; ++i)
                if (core.pixel(i, j).a && core.pixel(i - 1, j).a && core.pixel(i + 1, j).a && core.pixel(i, j - 1).a &&
                    core.pixel(i, j + 1).a)
                    blend(img, x + i, y - 3 * scale + j, mix(c, kWhite, 0.7));
    }
}

} // namespace uiart
} // namespace korvane
