/*
 * Validates a TrueType file before stb_truetype reads it by repeating the reads stb_truetype
 * makes: the table directory, the cmap lookup, and each requested glyph's metrics, box and
 * outline, with every read bounds-checked through Range. A failed check throws Refused, and
 * checkTrueTypeFont turns that into its returned reason; an empty string means the font passed.
 * FontCheck::run needs its order: readDirectory sets the table count, readTables fills the table
 * ranges and picks the cmap subtable, and only then are glyph 0 and each mapped code point
 * checked. Outline facts are memoised in facts_, so a component shared by several composites is
 * walked once while its depth still counts.
 */
#include "platform/os_font_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace korvane {

namespace {

// A failed check: the reason, thrown out of the walk and turned into the
// result at the top.
struct Refused {
    std::string reason;
};

// Throwing lets any read deep inside the recursive walk abandon the whole check at once.
[[noreturn]] void refuse(std::string reason) { throw Refused{std::move(reason)}; }

// Big-endian reads of [begin, end) of the file; anything outside refuses
// the font. Offsets are 64-bit so no sum of file values can wrap.
struct Range {
    std::span<const std::uint8_t> file;
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    const char* what = "";

    void need(std::uint64_t at, std::uint64_t bytes) const
    {
        // [at, at + bytes) must lie inside [begin, end). at > end is tested first, so end - at
        // cannot wrap, and the subtraction form avoids overflowing at + bytes. Example: with begin
        // 100 and end 120, need(118, 4) refuses because 4 > 2.
        if (at < begin || at > end || bytes > end - at) refuse(std::string(what) + " tronqué");
    }
    std::uint8_t u8(std::uint64_t at) const
    {
        need(at, 1);
        return file[std::size_t(at)];
    }
    std::uint16_t u16(std::uint64_t at) const
    {
        need(at, 2);
        // Big-endian: bytes 01 02 read as 0x0102.
        return std::uint16_t(file[std::size_t(at)] << 8 | file[std::size_t(at) + 1]);
    }
    // The same bits as signed: 0xFFFF reads as -1.
    std::int16_t s16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::uint64_t at) const
    {
        need(at, 4);
        const std::size_t i = std::size_t(at);
        return std::uint32_t(file[i]) << 24 | std::uint32_t(file[i + 1]) << 16 | std::uint32_t(file[i + 2]) << 8 |
               std::uint32_t(file[i + 3]);
    }
};

// Point bounds of an outline as stb_truetype stores it (16-bit values).
struct Bounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;

    // The first point sets both corners; later points only widen them.
    void add(int x, int y)
    {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
        } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
};

struct GlyphFacts {
    Bounds bounds;
    std::int64_t vertices = 0;  // upper bound of what stb_truetype builds
    int height = 0;             // composite levels below, 0 for a simple glyph
};

class FontCheck {
public:
    // The whole-file range bounds the directory and every table range taken from it.
    explicit FontCheck(std::span<const std::uint8_t> ttf) : file_{ttf, 0, ttf.size(), "fichier"} {}

    void run(std::span<const int> codePoints)
    {
        readDirectory();
        readTables();
        // Glyph 0 is always checked, because it is drawn for every missing code point.
        checkGlyph(0);
        for (int cp : codePoints) {
            const std::int64_t glyph = findGlyphIndex(cp);
            if (glyph == 0) continue;
            // A negative index can come from the int conversion of format 12 and 13 results.
            if (glyph < 0 || glyph >= numGlyphs_)
                refuse("cmap : glyphe " + std::to_string(glyph) + " hors de la police");
            checkGlyph(int(glyph));
        }
    }

private:
    struct Table {
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };

    void readDirectory()
    {
        const std::uint32_t version = file_.u32(0);
        // Plain TrueType outlines only: collections and CFF fonts take other
        // paths through stb_truetype that this check does not cover.
        if (version != 0x00010000u && version != 0x74727565u /* "true" */) refuse("pas une police TrueType");
        // After a 12-byte header, each 16-byte record holds tag, checksum, offset and length; need
        // checks that the whole record array exists before any record is read.
        tableCount_ = file_.u16(4);
        file_.need(12, std::uint64_t(tableCount_) * 16);
        // Every table the directory lists lies inside the file, used or not:
        // a file cut short anywhere is a damaged file.
        for (std::uint32_t i = 0; i < tableCount_; ++i) {
            const std::uint64_t at = 12 + std::uint64_t(i) * 16;
            const std::uint64_t offset = file_.u32(at + 8);
            const std::uint64_t length = file_.u32(at + 12);
            // offset and length are widened to 64 bits, so their sum cannot wrap.
            if (offset > file_.end || length > file_.end - offset) refuse("table hors du fichier");
        }
    }

    // The first entry with the tag, as stb_truetype finds it; offset 0
    // counts as absent there too.
    std::optional<Table> find(const char* tag) const
    {
        for (std::uint32_t i = 0; i < tableCount_; ++i) {
            const std::uint64_t at = 12 + std::uint64_t(i) * 16;
            if (file_.u8(at) == std::uint8_t(tag[0]) && file_.u8(at + 1) == std::uint8_t(tag[1]) &&
                file_.u8(at + 2) == std::uint8_t(tag[2]) && file_.u8(at + 3) == std::uint8_t(tag[3])) {
                // The record's offset is at +8 and its length at +12.
                const Table t{file_.u32(at + 8), file_.u32(at + 12)};
                if (t.offset == 0) return std::nullopt;
                if (t.offset > file_.end || t.length > file_.end - t.offset)
                    refuse(std::string("table ") + tag + " hors du fichier");
                return t;
            }
        }
        return std::nullopt;
    }

    Range required(const char* tag, std::uint64_t minimum)
    {
        const auto t = find(tag);
        if (!t) refuse(std::string("table ") + tag + " absente");
        // The minimums cover the fixed fields read below: head's loca format at 50, hhea's metrics
        // count at 34, maxp's glyph count at 4, cmap's subtable count at 2.
        if (t->length < minimum) refuse(std::string("table ") + tag + " trop courte");
        return Range{file_.file, t->offset, t->offset + t->length, tag};
    }

    void readTables()
    {
        head_ = required("head", 54);
        hhea_ = required("hhea", 36);
        maxp_ = required("maxp", 6);
        hmtx_ = required("hmtx", 0);
        loca_ = required("loca", 0);
        glyf_ = required("glyf", 0);
        cmap_ = required("cmap", 4);

        // 0 means short loca entries (halved offsets) and 1 means long ones.
        longLoca_ = head_.u16(head_.begin + 50);
        if (longLoca_ > 1) refuse("head : format de loca inconnu");
        const int ascent = hhea_.s16(hhea_.begin + 4);
        const int descent = hhea_.s16(hhea_.begin + 6);
        lineHeight_ = ascent - descent;
        if (lineHeight_ <= 0) refuse("hhea : hauteur de ligne nulle ou négative");
        longMetrics_ = hhea_.u16(hhea_.begin + 34);
        if (longMetrics_ == 0) refuse("hhea : aucune métrique");
        numGlyphs_ = maxp_.u16(maxp_.begin + 4);
        if (numGlyphs_ == 0) refuse("maxp : aucun glyphe");
        // loca holds numGlyphs + 1 entries, so glyph g ends where entry g + 1 starts. Example: 10
        // glyphs with short entries need 22 bytes.
        loca_.need(loca_.begin, (std::uint64_t(numGlyphs_) + 1) * (longLoca_ ? 4 : 2));
        pickCmapSubtable();
    }

    // The subtable stb_truetype settles on: the last Unicode one listed.
    void pickCmapSubtable()
    {
        // Subtable records are 8 bytes each, from offset 4: platform, encoding, then the subtable
        // offset relative to cmap.
        const std::uint16_t count = cmap_.u16(cmap_.begin + 2);
        std::optional<std::uint64_t> chosen;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t record = cmap_.begin + 4 + 8 * std::uint64_t(i);
            const std::uint16_t platform = cmap_.u16(record);
            const std::uint16_t encoding = cmap_.u16(record + 2);
            // A later match overwrites an earlier one, so the last Unicode record listed wins.
            if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0)
                chosen = cmap_.begin + cmap_.u32(record + 4);
        }
        if (!chosen) refuse("cmap : aucune table Unicode");
        // The subtable's range runs to the end of cmap; a chosen offset beyond cmap's end makes
        // the first read below refuse.
        map_ = Range{file_.file, *chosen, cmap_.end, "cmap"};
        format_ = map_.u16(map_.begin);
        switch (format_) {
        case 0:
        // Formats 0 and 6 need no header checks; each of their lookups reads through bounds.
        case 6: break;
        case 4: {
            // The binary search below stays on the segment array only when
            // the header's search fields agree with the segment count and
            // the segments are in order.
            const std::uint32_t segments = map_.u16(map_.begin + 6) >> 1;
            if (segments == 0) refuse("cmap : aucun segment");
            // Four parallel arrays of 2-byte entries (end codes, start codes, deltas, range
            // offsets) plus a 2-byte pad come to 8 * segments + 2 bytes.
            map_.need(map_.begin + 14, std::uint64_t(segments) * 8 + 2);
            std::uint32_t power = 1;
            int log = 0;
            // power becomes the largest power of two not above segments, and log its exponent.
            // Example: 13 segments give power 8, log 3 and range shift 5, which the header must
            // hold (stored doubled apart from log).
            while (power * 2 <= segments) {
                power *= 2;
                ++log;
            }
            if ((map_.u16(map_.begin + 8) >> 1) != power || map_.u16(map_.begin + 10) != log ||
                (map_.u16(map_.begin + 12) >> 1) != segments - power)
                refuse("cmap : champs de recherche incohérents");
            // End codes must rise strictly, or the binary search could settle on the wrong
            // segment.
            for (std::uint32_t s = 1; s < segments; ++s)
                if (map_.u16(map_.begin + 14 + 2 * s) <= map_.u16(map_.begin + 14 + 2 * (s - 1)))
                    refuse("cmap : segments dans le désordre");
            break;
        }
        case 12:
        case 13: {
            // The group count is at 12, with 12-byte groups from 16.
            const std::uint32_t groups = map_.u32(map_.begin + 12);
            map_.need(map_.begin + 16, std::uint64_t(groups) * 12);
            break;
        }
        default: refuse("cmap : format " + std::to_string(format_) + " non pris en charge");
        }
    }

    // stb_truetype's code point lookup, read for read, with bounds.
    std::int64_t findGlyphIndex(int cp) const
    {
        const std::uint64_t m = map_.begin;
        if (format_ == 0) {
            // The length field at 2 bounds the byte array that starts at 6.
            const std::int32_t bytes = map_.u16(m + 2);
            if (cp < bytes - 6) return map_.u8(m + 6 + std::uint64_t(cp));
            return 0;
        }
        if (format_ == 6) {
            const std::uint32_t first = map_.u16(m + 6);
            const std::uint32_t count = map_.u16(m + 8);
            // Casting to unsigned makes a negative cp fall outside [first, first + count).
            if (std::uint32_t(cp) >= first && std::uint32_t(cp) < first + count)
                return map_.u16(m + 10 + std::uint64_t(std::uint32_t(cp) - first) * 2);
            return 0;
        }
        if (format_ == 4) {
            if (cp < 0 || cp > 0xffff) return 0;
            const std::uint16_t segcount = map_.u16(m + 6) >> 1;
            std::uint16_t searchRange = map_.u16(m + 8) >> 1;
            std::uint16_t entrySelector = map_.u16(m + 10);
            const std::uint16_t rangeShift = map_.u16(m + 12) >> 1;
            const std::uint64_t endCount = m + 14;
            std::uint64_t search = endCount;
            // The search starts with one rangeShift jump when cp lies past that end code, then
            // halves searchRange entrySelector times; it finishes on the segment whose index
            // becomes item.
            if (cp >= map_.u16(search + std::uint64_t(rangeShift) * 2)) search += std::uint64_t(rangeShift) * 2;
            search -= 2;
            while (entrySelector) {
                searchRange >>= 1;
                const std::uint16_t end = map_.u16(search + std::uint64_t(searchRange) * 2);
                if (cp > end) search += std::uint64_t(searchRange) * 2;
                --entrySelector;
            }
            search += 2;
            const std::uint16_t item = std::uint16_t((search - endCount) >> 1);
            // The start codes follow the end codes and the 2-byte pad: 14 + 2 * segcount + 2.
            const std::uint16_t start = map_.u16(m + 14 + std::uint64_t(segcount) * 2 + 2 + 2 * std::uint64_t(item));
            const std::uint16_t last = map_.u16(endCount + 2 * std::uint64_t(item));
            if (cp < start || cp > last) return 0;
            const std::uint16_t offset = map_.u16(m + 14 + std::uint64_t(segcount) * 6 + 2 + 2 * std::uint64_t(item));
            // With no range offset the glyph is cp + delta, kept to 16 bits by the cast. Example:
            // cp 0x41 with delta -29 gives 36.
            if (offset == 0)
                return std::uint16_t(cp + map_.s16(m + 14 + std::uint64_t(segcount) * 4 + 2 + 2 * std::uint64_t(item)));
            // The range offset counts from its own slot, so the entry is at slot + offset + 2 *
            // (cp - start).
            return map_.u16(offset + std::uint64_t(cp - start) * 2 + m + 14 + std::uint64_t(segcount) * 6 + 2 +
                            2 * std::uint64_t(item));
        }
        // 12 and 13: groups were bounded when the subtable was picked.
        const std::uint32_t groups = map_.u32(m + 12);
        std::int64_t low = 0;
        // The cast to int32 matches how stb_truetype holds the count.
        std::int64_t high = std::int32_t(groups);
        while (low < high) {
            const std::int64_t mid = low + ((high - low) >> 1);
            const std::uint32_t startChar = map_.u32(m + 16 + std::uint64_t(mid) * 12);
            const std::uint32_t endChar = map_.u32(m + 16 + std::uint64_t(mid) * 12 + 4);
            if (std::uint32_t(cp) < startChar) {
                high = mid;
            } else if (std::uint32_t(cp) > endChar) {
                low = mid + 1;
            } else {
                const std::uint32_t startGlyph = map_.u32(m + 16 + std::uint64_t(mid) * 12 + 8);
                // stb_truetype returns these as int: what it would see.
                if (format_ == 12) return std::int32_t(startGlyph + std::uint32_t(cp) - startChar);
                return std::int32_t(startGlyph);
            }
        }
        return 0;
    }

    // The glyph's bytes in glyf; nullopt for an empty glyph (stb_truetype
    // reads nothing for it).
    std::optional<Range> glyphRange(int glyph) const
    {
        std::uint64_t g1 = 0;
        std::uint64_t g2 = 0;
        if (longLoca_) {
            // Long entries are byte offsets into glyf; short entries are halved, hence the * 2
            // below.
            g1 = loca_.u32(loca_.begin + std::uint64_t(glyph) * 4);
            g2 = loca_.u32(loca_.begin + std::uint64_t(glyph) * 4 + 4);
        } else {
            g1 = std::uint64_t(loca_.u16(loca_.begin + std::uint64_t(glyph) * 2)) * 2;
            g2 = std::uint64_t(loca_.u16(loca_.begin + std::uint64_t(glyph) * 2 + 2)) * 2;
        }
        // Equal neighbours mean a glyph with no outline, such as a space.
        if (g1 == g2) return std::nullopt;
        if (g2 < g1) refuse("loca : glyphe " + std::to_string(glyph) + " de longueur négative");
        Range r{file_.file, glyf_.begin + g1, glyf_.begin + g2, "glyf"};
        // The glyph's bytes must also lie inside the glyf table.
        glyf_.need(r.begin, g2 - g1);
        return r;
    }

    void checkMetrics(int glyph) const
    {
        // The first longMetrics_ glyphs have 4-byte entries (advance, bearing). Later glyphs reuse
        // the last advance and take a 2-byte bearing after that array. Example: longMetrics_ 3 and
        // glyph 5 read the advance at 8 and the bearing at 12 + 4 = 16.
        if (glyph < longMetrics_) {
            hmtx_.need(hmtx_.begin + 4 * std::uint64_t(glyph), 4);
        } else {
            hmtx_.need(hmtx_.begin + 4 * (std::uint64_t(longMetrics_) - 1), 2);
            hmtx_.need(hmtx_.begin + 4 * std::uint64_t(longMetrics_) + 2 * std::uint64_t(glyph - longMetrics_), 2);
        }
    }

    // A glyph the game rasterises: metrics, box and outline.
    void checkGlyph(int glyph)
    {
        checkMetrics(glyph);
        const auto range = glyphRange(glyph);
        if (!range) return;
        // The header holds the contour count at 0 and the box at 2 to 10.
        const int x0 = range->s16(range->begin + 2);
        const int y0 = range->s16(range->begin + 4);
        const int x1 = range->s16(range->begin + 6);
        const int y1 = range->s16(range->begin + 8);
        // The bitmap is sized from this box: it must be a box, and a sane one.
        if (x1 < x0 || y1 < y0) refuse("glyphe " + std::to_string(glyph) + " : boîte inversée");
        // A side longer than four line heights is refused, which bounds the bitmap sized from it.
        // Example: line height 1000 units allows 4000.
        if (x1 - x0 > 4 * lineHeight_ || y1 - y0 > 4 * lineHeight_)
            refuse("glyphe " + std::to_string(glyph) + " : boîte démesurée");
        const GlyphFacts facts = outline(glyph, 0);
        if (facts.vertices > kMaxGlyphVertices) refuse("glyphe " + std::to_string(glyph) + " : contour démesuré");
    }

    // stb_truetype's outline reader, read for read, with bounds; memoised so
    // shared components are walked once.
    GlyphFacts outline(int glyph, int depth)
    {
        // A cyclic composite recurses until it passes this depth, so the same test catches both
        // cycles and deep nesting.
        if (depth > kMaxCompositeDepth) refuse("glyphe composé trop profond ou circulaire");
        // A component index beyond the glyph count adds nothing to the outline.
        if (glyph >= numGlyphs_) return {};  // stb_truetype draws nothing for it
        if (const auto it = facts_.find(glyph); it != facts_.end()) {
            // A memoised glyph carries its own height, so reaching it deeper in the tree still
            // respects the limit.
            if (depth + it->second.height > kMaxCompositeDepth) refuse("glyphe composé trop profond ou circulaire");
            return it->second;
        }
        const auto range = glyphRange(glyph);
        GlyphFacts facts;
        if (range) {
            const int contours = range->s16(range->begin);
            // Zero contours leave the facts empty.
            if (contours > 0) facts = simpleOutline(*range, contours);
            else if (contours < 0) facts = compositeOutline(*range, depth);
        }
        facts_[glyph] = facts;
        return facts;
    }

    GlyphFacts simpleOutline(const Range& g, int contours) const
    {
        // The contour end indices follow the 10-byte header.
        const std::uint64_t endPts = g.begin + 10;
        // Contour ends must rise, or the contour walk runs off its array.
        int previous = -1;
        for (int c = 0; c < contours; ++c) {
            const int end = g.u16(endPts + 2 * std::uint64_t(c));
            if (end <= previous) refuse("glyf : fins de contours dans le désordre");
            previous = end;
        }
        // The last end index + 1 is the point count.
        const int n = previous + 1;
        const std::uint16_t instructions = g.u16(endPts + 2 * std::uint64_t(contours));
        // The instruction bytes are skipped to reach the flags.
        std::uint64_t p = endPts + 2 * std::uint64_t(contours) + 2 + instructions;
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(n), 0);
        std::uint8_t flag = 0;
        int repeat = 0;
        // Flag bit 3 means the next byte repeats this flag that many more times.
        for (int i = 0; i < n; ++i) {
            if (repeat == 0) {
                flag = g.u8(p++);
                if (flag & 8) repeat = g.u8(p++);
            } else {
                --repeat;
            }
            flags[std::size_t(i)] = flag;
        }
        // A contour that starts off the curve takes its next point as well;
        // a one-point contour of that kind makes stb_truetype read past its
        // vertex array.
        int start = 0;
        for (int c = 0; c < contours; ++c) {
            const int end = g.u16(endPts + 2 * std::uint64_t(c));
            if (!(flags[std::size_t(start)] & 1) && end == start) refuse("glyf : contour d'un seul point hors courbe");
            start = end + 1;
        }
        std::vector<std::int16_t> xs(static_cast<std::size_t>(n));
        std::int32_t x = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint8_t f = flags[std::size_t(i)];
            // Bit 1 marks a one-byte delta whose sign comes from bit 4. Without bit 1, bit 4 means
            // the x is unchanged and no bytes follow; otherwise a 2-byte signed delta follows. The
            // y loop uses bits 2 and 5 the same way.
            if (f & 2) {
                const std::int16_t dx = g.u8(p++);
                x += (f & 16) ? dx : -dx;
            } else if (!(f & 16)) {
                x += g.s16(p);
                p += 2;
            }
            // The x is stored as 16 bits, wrap included, as it will be drawn.
            xs[std::size_t(i)] = static_cast<std::int16_t>(x);
        }
        GlyphFacts facts;
        std::int32_t y = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint8_t f = flags[std::size_t(i)];
            if (f & 4) {
                const std::int16_t dy = g.u8(p++);
                y += (f & 32) ? dy : -dy;
            } else if (!(f & 32)) {
                y += g.s16(p);
                p += 2;
            }
            facts.bounds.add(xs[std::size_t(i)], static_cast<std::int16_t>(y));
        }
        // n points plus two per contour bounds the vertices built.
        facts.vertices = std::int64_t(n) + 2 * std::int64_t(contours);
        return facts;
    }

    GlyphFacts compositeOutline(const Range& g, int depth)
    {
        GlyphFacts facts;
        std::uint64_t p = g.begin + 10;
        bool more = true;
        while (more) {
            // Each component gives its flags, its glyph index, then its offsets and an optional
            // scale.
            const std::uint16_t flags = g.u16(p);
            const std::uint16_t component = g.u16(p + 2);
            p += 4;
            double mtx[6] = {1, 0, 0, 1, 0, 0};
            // Matching points instead of offsets stop stb_truetype on an assert.
            if (!(flags & 2)) refuse("glyf : composant placé par points");
            // Bit 0 selects 16-bit offsets; otherwise they are signed bytes.
            if (flags & 1) {
                mtx[4] = g.s16(p);
                mtx[5] = g.s16(p + 2);
                p += 4;
            } else {
                mtx[4] = static_cast<std::int8_t>(g.u8(p));
                mtx[5] = static_cast<std::int8_t>(g.u8(p + 1));
                p += 2;
            }
            // Scales are 2.14 fixed point, so 16384 is 1.0 and 0x2000 is 0.5. Bit 3 gives one
            // scale, bit 6 separate x and y scales, bit 7 a full 2x2 matrix.
            if (flags & (1 << 3)) {
                mtx[0] = mtx[3] = g.s16(p) / 16384.0f;
                mtx[1] = mtx[2] = 0;
                p += 2;
            } else if (flags & (1 << 6)) {
                mtx[0] = g.s16(p) / 16384.0f;
                mtx[1] = mtx[2] = 0;
                mtx[3] = g.s16(p + 2) / 16384.0f;
                p += 4;
            } else if (flags & (1 << 7)) {
                mtx[0] = g.s16(p) / 16384.0f;
                mtx[1] = g.s16(p + 2) / 16384.0f;
                mtx[2] = g.s16(p + 4) / 16384.0f;
                mtx[3] = g.s16(p + 6) / 16384.0f;
                p += 8;
            }
            const GlyphFacts part = outline(component, depth + 1);
            // A composite stands one level above its deepest component.
            facts.height = std::max(facts.height, part.height + 1);
            facts.vertices += part.vertices;
            if (facts.vertices > kMaxGlyphVertices) refuse("glyphe composé démesuré");
            if (!part.bounds.empty) {
                // stb_truetype stores the moved points as 16-bit integers: every
                // corner of the part must land inside that range.
                const double m = std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]);
                const double n = std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]);
                for (int cx : {part.bounds.x0, part.bounds.x1}) {
                    for (int cy : {part.bounds.y0, part.bounds.y1}) {
                        const double tx = m * (mtx[0] * cx + mtx[2] * cy + mtx[4]);
                        const double ty = n * (mtx[1] * cx + mtx[3] * cy + mtx[5]);
                        if (std::fabs(tx) > 32000 || std::fabs(ty) > 32000)
                            refuse("glyf : composant hors des coordonnées");
                        // Both floor and ceil are added, so the bounds cover the corner however it
                        // is rounded.
                        facts.bounds.add(int(std::floor(tx)), int(std::floor(ty)));
                        facts.bounds.add(int(std::ceil(tx)), int(std::ceil(ty)));
                    }
                }
            }
            // Bit 5 says another component record follows.
            more = flags & (1 << 5);
        }
        return facts;
    }

    Range file_;
    std::uint32_t tableCount_ = 0;
    Range head_, hhea_, maxp_, hmtx_, loca_, glyf_, cmap_, map_;
    int longLoca_ = 0;
    int lineHeight_ = 0;
    int longMetrics_ = 0;
    int numGlyphs_ = 0;
    int format_ = 0;
    // Keyed by glyph index; filled by outline so shared components are walked once.
    std::map<int, GlyphFacts> facts_;
};

} // namespace

std::string checkTrueTypeFont(std::span<const std::uint8_t> ttf, std::span<const int> codePoints)
{
    try {
        // Only Refused is caught; any other exception leaves this function.
        FontCheck(ttf).run(codePoints);
    } catch (const Refused& r) {
        return r.reason;
    }
    return {};
}

} // namespace korvane
