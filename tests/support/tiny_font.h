/*
 * Each table is built in its own byte vector with big-endian writers. The font then holds the sfnt
 * header, one directory entry per table with offsets rounded up to four bytes, and the tables in
 * that same order with zero padding. The component argument goes unchecked into the composite
 * glyph, so a caller can name any glyph index there.
 */
#pragma once
// A three-glyph TrueType font built in memory: glyph 0 a square, glyph 1
// ('A') a triangle, glyph 2 ('B') glyph `component` moved right. Small
// enough to damage by hand in tests and to seed the font fuzzer.
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::test {

inline std::vector<std::uint8_t> tinyFont(int component = 1)
{
    using Bytes = std::vector<std::uint8_t>;
    const auto u16 = [](Bytes& b, int v) {
        b.push_back(std::uint8_t(v >> 8));
        b.push_back(std::uint8_t(v));
    };
    const auto u32 = [](Bytes& b, std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
    };

    // glyf and loca (short offsets: halves).
    Bytes glyf;
    std::vector<int> loca{0};
    // Each point gets flag 1 (on curve, no short or repeat bits), so its x and y are signed 16-bit
    // deltas from the previous point, starting from 0.
    const auto simple = [&](std::vector<std::pair<int, int>> points) {
        int x0 = 10000, y0 = 10000, x1 = -10000, y1 = -10000;
        for (auto [x, y] : points) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        u16(glyf, 1);
        for (int v : {x0, y0, x1, y1}) u16(glyf, v);
        u16(glyf, int(points.size()) - 1);  // end of the one contour
        u16(glyf, 0);                       // no instructions
        for (std::size_t i = 0; i < points.size(); ++i) glyf.push_back(1);  // on curve, 16-bit deltas
        int last = 0;
        for (auto [x, y] : points) u16(glyf, x - last), last = x;
        last = 0;
        for (auto [x, y] : points) u16(glyf, y - last), last = y;
        // The short loca stores offset / 2, so every glyph must end on an even byte.
        if (glyf.size() % 2) glyf.push_back(0);
        loca.push_back(int(glyf.size()));
    };
    simple({{50, 0}, {50, 700}, {450, 700}, {450, 0}});
    simple({{0, 0}, {300, 700}, {600, 0}});
    u16(glyf, -1);  // composite
    for (int v : {100, 0, 700, 700}) u16(glyf, v);
    // Flag 3 means word-sized arguments that are x, y offsets, and MORE_COMPONENTS is clear; the
    // glyph index and the offsets (100, 0) follow.
    u16(glyf, 3);  // words, offsets; no more components
    u16(glyf, component);
    u16(glyf, 100);
    u16(glyf, 0);
    loca.push_back(int(glyf.size()));

    Bytes locaTable;
    // Worked example: the square takes 34 bytes and the triangle 29, padded to 30, and the
    // composite 18, so the offsets 0, 34, 64, 82 are stored as 0, 17, 32, 41.
    for (int offset : loca) u16(locaTable, offset / 2);

    Bytes head;
    u32(head, 0x00010000);
    u32(head, 0x00010000);
    u32(head, 0);
    u32(head, 0x5F0F3CF5);
    u16(head, 0);
    u16(head, 1000);  // units per em
    for (int i = 0; i < 16; ++i) head.push_back(0);
    for (int v : {0, 0, 700, 700}) u16(head, v);
    u16(head, 0);
    u16(head, 8);
    u16(head, 2);
    u16(head, 0);  // short loca
    u16(head, 0);

    Bytes hhea;
    u32(hhea, 0x00010000);
    u16(hhea, 800);
    u16(hhea, -200);
    u16(hhea, 0);
    u16(hhea, 700);
    for (int i = 0; i < 11; ++i) u16(hhea, 0);
    u16(hhea, 3);  // long metrics

    Bytes maxp;
    // Version 0.5 of maxp holds only the glyph count.
    u32(maxp, 0x00005000);
    u16(maxp, 3);

    Bytes hmtx;
    for (int g = 0; g < 3; ++g) {
        u16(hmtx, 700);
        u16(hmtx, 0);
    }

    Bytes cmap;
    u16(cmap, 0);
    u16(cmap, 1);
    u16(cmap, 3);
    u16(cmap, 1);
    u32(cmap, 12);
    u16(cmap, 4);
    u16(cmap, 32);  // subtable length
    u16(cmap, 0);
    u16(cmap, 4);  // two segments
    u16(cmap, 4);
    u16(cmap, 1);
    u16(cmap, 0);
    u16(cmap, 'B');
    u16(cmap, 0xFFFF);
    u16(cmap, 0);
    u16(cmap, 'A');
    u16(cmap, 0xFFFF);
    // With these deltas 'A' maps to glyph 1 and 'B' to glyph 2, and the closing segment's delta of
    // 1 sends 0xFFFF to 0 modulo 65536.
    u16(cmap, 1 - 'A');
    u16(cmap, 1);
    u16(cmap, 0);
    u16(cmap, 0);

    const std::vector<std::pair<std::string, Bytes*>> tables{
        {"cmap", &cmap}, {"glyf", &glyf}, {"head", &head}, {"hhea", &hhea},
        {"hmtx", &hmtx}, {"loca", &locaTable}, {"maxp", &maxp}};
    Bytes font;
    u32(font, 0x00010000);
    u16(font, int(tables.size()));
    // For 7 tables the largest power of two is 4: searchRange 4 × 16 = 64, entrySelector 2,
    // rangeShift 7 × 16 − 64 = 48.
    u16(font, 64);
    u16(font, 2);
    u16(font, int(tables.size()) * 16 - 64);
    // The first table starts after the 12-byte header and the 7 entries of 16 bytes, at 124.
    std::uint32_t offset = 12 + 16 * std::uint32_t(tables.size());
    for (const auto& [tag, bytes] : tables) {
        for (char c : tag) font.push_back(std::uint8_t(c));
        u32(font, 0);
        u32(font, offset);
        u32(font, std::uint32_t(bytes->size()));
        offset += std::uint32_t((bytes->size() + 3) / 4 * 4);
    }
    for (const auto& [tag, bytes] : tables) {
        font.insert(font.end(), bytes->begin(), bytes->end());
        while (font.size() % 4) font.push_back(0);
    }
    return font;
}

} // namespace korvane::test
