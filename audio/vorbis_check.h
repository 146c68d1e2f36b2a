#pragma once
// Structural check of an OGG Vorbis file's first two headers before
// stb_vorbis sees it.
//
// stb_vorbis trusts the counts and lengths of the comment header: a count of
// millions of comments, or a length of 2^32 − 1, makes it read past the
// packet, write before a zero-sized buffer, or (when the allocation fails)
// dereference a null list while it cleans up. The check reads the same bytes
// stb_vorbis will (the identification packet alone on the first page, then
// the comment packet, across pages as Ogg lays packets out) and passes the
// file only when every length and count there fits inside its packet. The
// setup header that follows is left to stb_vorbis, whose allocations the
// decoder bounds with a fixed arena.
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

// Empty when the headers are sound; otherwise the reason.
std::string checkVorbisHeaders(std::span<const std::uint8_t> ogg);

} // namespace korvane
