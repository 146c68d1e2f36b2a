/*
 * Turns interleaved float samples into 16-bit PCM WAV or Ogg Vorbis bytes held in memory, and
 * reads both formats back into DecodedAudio. The WAV writer and reader share little-endian byte
 * helpers. The Ogg encoder drives libvorbis block by block and copies each finished Ogg page into
 * the output vector. The decoder gives libvorbisfile read, seek and tell callbacks over that same
 * kind of vector, and decodeByName picks a decoder from the file extension.
 */
#include "tools/assetgen/audio_codec.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace korvane::assetgen::audio {

namespace {

// Writes the low byte first, as RIFF fields are stored; only the low 16 bits of v are written.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Writes the low half first, so 0x12345678 comes out as the bytes 78 56 34 12.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Copies exactly four characters, so no terminator reaches the output.
void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Reads four bytes starting at at, low byte first; the caller must already have checked that at +
// 3 lies inside b.
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t get16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// One serial for every file: streams are never chained, and a fixed value
// keeps the bytes reproducible.
constexpr int kOggSerial = 0x4b4e4154;

// Stores a page as its header followed by its body; concatenating pages in the order libogg emits
// them yields the stream file.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Read position over a byte vector that the caller keeps alive for as long as the decoder uses it.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

// Copies at most the bytes left after pos, advances pos by that many and returns the count in
// items of size; at the end it returns 0.
std::size_t memoryRead(void* dst, std::size_t size, std::size_t count, void* source)
{
    auto* r = static_cast<MemoryReader*>(source);
    const std::size_t want = size * count;
    const std::size_t left = r->bytes->size() - r->pos;
    const std::size_t n = std::min(want, left);
    std::memcpy(dst, r->bytes->data() + r->pos, n);
    r->pos += n;
    return size > 0 ? n / size : 0;
}

// Moves relative to the start, the current position or the end; a target before 0 or past the end
// returns -1 and leaves pos unchanged.
int memorySeek(void* source, ogg_int64_t offset, int whence)
{
    auto* r = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->pos) : ogg_int64_t(r->bytes->size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(r->bytes->size())) return -1;
    r->pos = static_cast<std::size_t>(to);
    return 0;
}

long memoryTell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

} // namespace

// Writes the fixed 44-byte layout: RIFF size 36 + data bytes, a 16-byte fmt chunk with format 1
// (PCM), byte rate rate × channels × 2, block align channels × 2 and 16 bits, then the data chunk.
std::vector<std::uint8_t> encodeWav16(const std::vector<float>& interleaved, int channels, int sampleRate)
{
    // Uses two bytes per sample across all channels, so 1000 stereo frames (2000 floats) give 4000
    // data bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint32_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // Clamps each value, scales it by 32767 and rounds it: 0.5 becomes 16384, 1.2 clamps to 32767
    // and -1 becomes -32767.
    for (float x : interleaved) {
        const double c = std::clamp(double(x), -1.0, 1.0);
        const auto v = static_cast<std::int16_t>(std::lround(c * 32767.0));
        put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

// Returns an empty vector when libvorbis rejects the channel, rate and quality combination;
// otherwise it writes the header pages, then the audio pages.
std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate,
                                    float quality)
{
    std::vector<std::uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "korvane_audiogen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers end on a page of their own, as the format asks.
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Feeds frames in chunks of at most 4096, so 10000 frames go in as 4096, 4096 and 1808, and a
    // final pass with n = 0 tells libvorbis that input has ended.
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(done + i) * std::size_t(channels) + std::size_t(c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // Drains every ready block: it analyses the block, passes it through bitrate management
        // and pages out each packet; pageout yields a page only once one is full, so a short input
        // may reach the output only in the final flush.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Stops after the end-of-input pass even if no end-of-stream page has appeared yet; the
        // flush below writes whatever the stream still holds.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Releases the libvorbis and libogg state in reverse order of initialisation.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Walks RIFF chunks from offset 12 and accepts only format 1 with 16 bits per sample; it reads a
// data chunk only after a fmt chunk with a nonzero channel count, and divides samples by 32768 so
// -32768 maps to exactly -1.
std::optional<DecodedAudio> decodeWav16(const std::vector<std::uint8_t>& b)
{
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    DecodedAudio a;
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = get32(b, at + 4);
        const std::size_t body = at + 8;
        // A chunk whose declared size runs past the buffer rejects the whole file.
        if (body + size > b.size()) return std::nullopt;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (get16(b, body) != 1 || get16(b, body + 14) != 16) return std::nullopt;
            a.channels = get16(b, body + 2);
            a.sample_rate = static_cast<int>(get32(b, body + 4));
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && haveFormat && a.channels > 0) {
            // Reads size / 2 samples, so an odd trailing byte is ignored.
            a.samples.resize(size / 2);
            for (std::size_t i = 0; i < a.samples.size(); ++i)
                a.samples[i] = static_cast<float>(static_cast<std::int16_t>(get16(b, body + 2 * i)) / 32768.0);
            return a;
        }
        // Chunks are padded to even length, so an odd size skips one extra byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Opens the bytes through the memory callbacks; the close callback is null, so ov_clear leaves the
// vector alone.
std::optional<DecodedAudio> decodeOgg(const std::vector<std::uint8_t>& bytes)
{
    MemoryReader reader{&bytes};
    ov_callbacks callbacks{memoryRead, memorySeek, nullptr, memoryTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    // Passing -1 asks for the current logical stream; encodeOgg writes only one.
    const vorbis_info* info = ov_info(&file, -1);
    DecodedAudio a;
    a.channels = info->channels;
    a.sample_rate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns up to 4096 frames as per-channel arrays; a negative result means a decode error
        // and 0 means end of stream.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (n == 0) break;
        // Re-interleaves the per-channel arrays into frame order.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < a.channels; ++c) a.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return a;
}

std::optional<DecodedAudio> decodeByName(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    // Matches only the exact lower-case suffix, so ".WAV" or a name with no extension gives
    // nullopt.
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".wav") == 0) return decodeWav16(bytes);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".ogg") == 0) return decodeOgg(bytes);
    return std::nullopt;
}

} // namespace korvane::assetgen::audio
