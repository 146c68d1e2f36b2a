/*
 * Walks the Ogg page structure of a byte buffer just far enough to extract the first two Vorbis
 * header packets, then checks that each length and count in the comment header fits inside its
 * packet. PacketReader turns pages into packets by following each page's lacing table, moving on
 * to the next page only when a packet is still open. checkComments then walks the comment packet
 * field by field. checkVorbisHeaders drives both in order and returns the first reason it finds,
 * or an empty string.
 */
#include "audio/vorbis_check.h"

#include <cstring>
#include <vector>

namespace korvane {
namespace {

// The top byte is widened before the 24-bit shift so it stays in unsigned range.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// Header-type flags in byte 5 of an Ogg page header: continued packet and beginning of stream.
constexpr std::uint8_t kContinued = 0x01;
constexpr std::uint8_t kFirstPage = 0x02;

// Packets reassembled from Ogg pages, in file order; the pages must follow
// each other from the first byte, with the continuation flag set exactly on
// the pages that go on with an unfinished packet.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t> ogg) : ogg_(ogg) {}

    // The next whole packet; false with error_ set otherwise.
    bool next(std::vector<std::uint8_t>& packet, bool& startsPage)
    {
        packet.clear();
        // True when the last page's segments are used up, so the packet will begin on a fresh
        // page; it is also true on the first call, when segments_ is 0.
        startsPage = segment_ >= segments_;
        for (;;) {
            if (segment_ >= segments_) {
                // Passes whether a packet is already in progress, so nextPage requires the
                // continuation flag exactly in that case.
                if (!nextPage(!packet.empty())) return false;
                continue;
            }
            // The lacing table follows the 27-byte page header; 255 continues the packet and
            // anything smaller ends it. For example, a 600-byte packet is laced as 255, 255, 90.
            const std::uint8_t lacing = ogg_[page_ + 27 + segment_];
            packet.insert(packet.end(), ogg_.begin() + std::ptrdiff_t(body_), ogg_.begin() + std::ptrdiff_t(body_ + lacing));
            body_ += lacing;
            ++segment_;
            if (lacing < 255) return true;
        }
    }

    std::size_t pageIndex() const { return pages_; }
    const std::string& error() const { return error_; }

private:
    bool nextPage(bool continuing)
    {
        // Later pages must start exactly where the previous body ended, since body_ has moved past
        // every segment by now; gaps between pages are refused.
        const std::size_t at = pages_ == 0 ? 0 : body_;
        if (at + 27 > ogg_.size() || std::memcmp(ogg_.data() + at, "OggS", 4) != 0)
            return fail("a header page is missing or cut");
        if (ogg_[at + 4] != 0) return fail("unknown Ogg version");
        const std::uint8_t flags = ogg_[at + 5];
        if (bool(flags & kContinued) != continuing) return fail("page continuation does not match its packets");
        // Only the very first page may carry the beginning-of-stream flag, and it must.
        if (bool(flags & kFirstPage) != (pages_ == 0)) return fail("first-page flag out of place");
        const std::size_t segments = ogg_[at + 26];
        if (at + 27 + segments > ogg_.size()) return fail("page segment table cut");
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i) bodySize += ogg_[at + 27 + i];
        // The segment table and body are checked to lie inside the buffer, so next() reads lacing
        // values and bytes without further bounds checks.
        if (at + 27 + segments + bodySize > ogg_.size()) return fail("header page cut");
        page_ = at;
        segments_ = segments;
        segment_ = 0;
        body_ = at + 27 + segments;
        ++pages_;
        return true;
    }

    bool fail(const char* why)
    {
        error_ = why;
        return false;
    }

    std::span<const std::uint8_t> ogg_;
    std::size_t page_ = 0, segments_ = 0, segment_ = 0, body_ = 0, pages_ = 0;
    std::string error_;
};

// The comment header: vendor string, comment count, each comment, framing
// byte; every length and count within what the packet still holds.
std::string checkComments(const std::vector<std::uint8_t>& p)
{
    if (p.size() < 7 || std::memcmp(p.data(), "\x03vorbis", 7) != 0) return "second packet is not a comment header";
    std::size_t at = 7;
    const auto room = [&] { return p.size() - at; };
    if (room() < 4) return "comment header cut";
    const std::uint32_t vendor = le32(p.data() + at);
    at += 4;
    // room() never underflows because each advance was checked against it first.
    if (vendor > room()) return "vendor string longer than its header";
    at += vendor;
    if (room() < 4) return "comment header cut";
    const std::uint32_t count = le32(p.data() + at);
    at += 4;
    // Each comment needs at least 4 bytes for its length, so with 40 bytes left at most 10
    // comments fit; huge counts are refused before the loop.
    if (count > room() / 4) return "more comments than the header holds";
    for (std::uint32_t i = 0; i < count; ++i) {
        if (room() < 4) return "comment header cut";
        const std::uint32_t length = le32(p.data() + at);
        at += 4;
        if (length > room()) return "comment longer than its header";
        at += length;
    }
    if (room() < 1) return "comment header has no framing byte";
    return {};
}

} // namespace

std::string checkVorbisHeaders(std::span<const std::uint8_t> ogg)
{
    PacketReader reader(ogg);
    std::vector<std::uint8_t> packet;
    bool startsPage = false;
    // pageIndex() of 1 means the identification packet ended on the first page.
    if (!reader.next(packet, startsPage)) return reader.error();
    // The identification header is alone on the first page, 30 bytes.
    if (packet.size() != 30 || std::memcmp(packet.data(), "\x01vorbis", 7) != 0 || reader.pageIndex() != 1)
        return "first packet is not an identification header";
    if (!reader.next(packet, startsPage)) return reader.error();
    // startsPage shows the comment packet began on a page of its own, which means the first page
    // held nothing after the 30-byte packet.
    if (!startsPage || reader.pageIndex() < 2) return "comment header shares the first page";
    return checkComments(packet);
}

} // namespace korvane
