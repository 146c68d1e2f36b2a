/*
 * Encodes an RGBA image as a PNG. Each row is filtered, all filtered rows are deflated in one zlib
 * call at level 6, and the result is wrapped in the signature and the IHDR, IDAT and IEND chunks.
 * filterRow appends each row to a shared raw buffer and reads the previous image row for the
 * filters that need it. chunk adds the length and CRC that every chunk carries.
 */
#include "tools/assetgen/png_write.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace korvane::assetgen {

namespace {

// Big-endian, the byte order PNG uses for its integers: 220 is pushed as 00 00 00 DC.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC covers the four type bytes and the data but not the length. That is why it is computed
// from start, which is taken after the length is pushed.
void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size)
{
    putU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    putU32(out, static_cast<std::uint32_t>(crc));
}

// The Paeth predictor picks whichever of left a, up b or up-left c is nearest to a + b − c,
// preferring a, then b, on ties. For a = 10, b = 20, c = 15: p = 15 and the distances are 5, 5 and
// 0, so c is chosen.
std::uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Row filtered five ways; keeps the one with the smallest sum of absolute
// signed bytes (the usual heuristic). A fully transparent row, the common
// case on atlas pages, is stored unfiltered at once.
void filterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, std::vector<std::uint8_t>& out)
{
    bool blank = true;
    for (std::size_t i = 0; i < n && blank; ++i) blank = row[i] == 0;
    // A row of all-zero bytes is emitted as filter 0 followed by zeros, without trying the other
    // filters. Only the row itself is checked, which is correct because filter 0 ignores the row
    // above.
    if (blank) {
        out.push_back(0);
        out.insert(out.end(), n, 0);
        return;
    }
    // thread_local because encodePages in main.cpp runs encodePng on two threads at once. The five
    // buffers are reused from row to row instead of being reallocated.
    thread_local std::array<std::vector<std::uint8_t>, 5> candidates;
    std::size_t best = 0;
    unsigned long bestCost = ~0ul;
    for (std::size_t f = 0; f < 5; ++f) {
        auto& c = candidates[f];
        c.resize(n);
        unsigned long cost = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Neighbours are four bytes apart because a pixel is four bytes. Left of the first
            // pixel and above the first row count as zero, as the format requires.
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = above ? above[i] : 0;
            const int cc = (i >= 4 && above) ? above[i - 4] : 0;
            int v = row[i];
            switch (f) {
            case 1: v -= a; break;
            case 2: v -= b; break;
            // Integer division rounds down, which matches the format's Average filter.
            case 3: v -= (a + b) / 2; break;
            case 4: v -= paeth(a, b, cc); break;
            default: break;
            }
            // The value is stored modulo 256, so 3 − 10 becomes 249. Read as a signed byte that is
            // −7, and the cost adds 7.
            c[i] = static_cast<std::uint8_t>(v);
            cost += static_cast<unsigned long>(std::abs(static_cast<std::int8_t>(c[i])));
        }
        // Strict less-than keeps the lowest-numbered filter on ties, so filter 0 wins when all
        // five costs are equal.
        if (cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    out.push_back(static_cast<std::uint8_t>(best));
    out.insert(out.end(), candidates[best].begin(), candidates[best].end());
}

} // namespace

std::vector<std::uint8_t> encodePng(const Image& image)
{
    // An invalid image yields an empty vector instead of a file.
    if (!image.valid()) return {};
    const std::size_t stride = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> raw;
    // Each row takes one filter-type byte plus its pixel bytes: a 4-pixel-wide image needs 4 × 4 +
    // 1 = 17 bytes a row.
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + y * stride;
        filterRow(row, y > 0 ? row - stride : nullptr, stride, raw);
    }
    // compressBound gives room for the worst case. The vector is shrunk to the packed size that
    // compress2 reports.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(image.width));
    putU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    chunk(out, "IHDR", header.data(), header.size());
    chunk(out, "IDAT", packed.data(), packed.size());
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace korvane::assetgen
