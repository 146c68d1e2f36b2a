/*
 * Turns WAV or Ogg Vorbis bytes into interleaved float samples, and writes 16-bit PCM WAV files. A
 * path or an in-memory buffer is routed by its extension to WavDecoder or OggDecoder. Each decoder
 * checks its header against the kMaxSound… and rate bounds when it opens, keeps a shared reference
 * to the bytes and then streams frames through read(). decodeAll drains a decoder in slices into a
 * Wave. encodeWav16 and writeWav16 go the other way, clamping floats into a file with a 44-byte
 * header.
 */
#include "audio/wave.h"

#include "audio/vorbis_check.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvane {
namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The bounds of wave.h that the header alone decides.
bool acceptableFormat(long long channels, long long rate, long long frames)
{
    // Dividing the sample bound by channels keeps frames × channels within kMaxSoundSamples
    // without multiplying; the channel check runs first, so the division never sees 0.
    return channels >= 1 && channels <= kMaxSoundChannels && rate >= kMinSoundRate && rate <= kMaxSoundRate &&
           frames >= 1 && frames <= kMaxSoundSamples / channels;
}

// NaN and infinities would poison every voice mixed with them.
void zeroNonFinite(float* samples, long long count)
{
    // Used on Ogg output; WAV floats are filtered one by one in sample().
    for (long long i = 0; i < count; ++i)
        if (!std::isfinite(samples[i])) samples[i] = 0.0f;
}

// WAV from bytes held in memory: the header is parsed at open, the samples
// converted as they are read.
class WavDecoder final : public AudioDecoder {
public:
    static std::unique_ptr<WavDecoder> open(std::shared_ptr<const ByteBuffer> bytes)
    {
        const ByteBuffer& b = *bytes;
        // The first 12 bytes are the RIFF tag, the RIFF size and the WAVE tag; the RIFF size field
        // is not read.
        if (b.size() < 12 || b.size() > kMaxSoundFileBytes || std::memcmp(b.data(), "RIFF", 4) != 0 ||
            std::memcmp(b.data() + 8, "WAVE", 4) != 0)
            return nullptr;
        int format = 0, channels = 0, bits = 0;
        std::uint32_t rate = 0;
        bool haveFmt = false;
        std::size_t dataStart = 0, dataSize = 0;
        bool haveData = false;
        std::size_t at = 12;
        while (at + 8 <= b.size()) {
            const std::uint8_t* chunk = b.data() + at;
            const std::size_t size = le32(chunk + 4);
            const std::size_t body = at + 8;
            const std::size_t available = b.size() - body;
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                // The fields read below reach offset 14 (bits per sample), so a fmt chunk needs at
                // least 16 bytes.
                if (size < 16 || size > available) return nullptr;
                format = le16(b.data() + body);
                channels = le16(b.data() + body + 2);
                rate = le32(b.data() + body + 4);
                bits = le16(b.data() + body + 14);
                // For the extensible tag 0xFFFE, the first two bytes of the sub-format at offset
                // 24 carry the real tag, 1 or 3.
                if (format == 0xFFFE && size >= 26) format = le16(b.data() + body + 24);  // extensible: sub-format
                haveFmt = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                dataStart = body;
                dataSize = std::min(size, available);  // a truncated file plays what it holds
                haveData = true;
                // The scan stops at the first data chunk, so a fmt chunk must come before it to be
                // seen.
                break;
            }
            // A chunk that claims more than remains ends the scan; without a data chunk the open
            // then fails.
            if (size > available) break;
            // Odd-sized chunks are padded by one byte: a 5-byte chunk at 12 is followed by the
            // next chunk at 12 + 8 + 5 + 1 = 26.
            at = body + size + (size & 1);
        }
        if (!haveFmt || !haveData) return nullptr;
        const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        const bool floating = format == 3 && bits == 32;
        if (!pcm && !floating) return nullptr;
        const std::size_t frameBytes = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
        // For example, stereo 24-bit gives 6-byte frames, and 1000 data bytes give 166 frames with
        // the 4 leftover bytes ignored; zero channels give 0 frames, which acceptableFormat
        // refuses.
        const long long frames = frameBytes > 0 ? static_cast<long long>(dataSize / frameBytes) : 0;
        if (!acceptableFormat(channels, rate, frames)) return nullptr;
        auto d = std::unique_ptr<WavDecoder>(new WavDecoder);
        d->bytes_ = std::move(bytes);
        d->channels_ = channels;
        d->sampleRate_ = static_cast<int>(rate);
        d->bytesPerSample_ = bits / 8;
        d->floating_ = floating;
        d->frameBytes_ = frameBytes;
        d->frames_ = frames;
        d->at_ = dataStart;
        return d;
    }

    long long read(float* out, long long maxFrames) override
    {
        // Clamped to the frames that remain; a maxFrames of 0 or less returns 0.
        const long long n = std::min(maxFrames, frames_ - position_);
        if (n <= 0) return 0;
        // position_ counts frames, so the byte offset is the data start plus position_ ×
        // frameBytes_.
        const std::uint8_t* p = bytes_->data() + at_ + static_cast<std::size_t>(position_) * frameBytes_;
        const long long count = n * channels_;
        for (long long i = 0; i < count; ++i, p += bytesPerSample_) out[i] = sample(p);
        position_ += n;
        return n;
    }

private:
    float sample(const std::uint8_t* p) const
    {
        switch (bytesPerSample_) {
        // 8-bit PCM is unsigned and centred on 128: 0 maps to -1 and 255 to about 0.992.
        case 1: return (float(p[0]) - 128.0f) / 128.0f;
        case 2: return float(std::int16_t(le16(p))) / 32768.0f;
        case 3: {
            // The three bytes are placed in the top of a 32-bit word, and the arithmetic shift
            // right by 8 sign-extends them; bytes FF FF FF give -1, that is -1 / 8388608.
            const std::int32_t v = std::int32_t((std::uint32_t(p[0]) << 8) | (std::uint32_t(p[1]) << 16) |
                                                (std::uint32_t(p[2]) << 24)) >> 8;
            return float(v) / 8388608.0f;
        }
        default: {
            const std::uint32_t bits = le32(p);
            if (floating_) {
                float f;
                std::memcpy(&f, &bits, sizeof f);
                return std::isfinite(f) ? f : 0.0f;
            }
            // Scaled by 2^31 in double before narrowing to float.
            return float(double(std::int32_t(bits)) / 2147483648.0);
        }
        }
    }

    std::shared_ptr<const ByteBuffer> bytes_;
    std::size_t at_ = 0;
    std::size_t frameBytes_ = 0;
    int bytesPerSample_ = 2;
    bool floating_ = false;
    long long position_ = 0;
};

// stb_vorbis sizes its tables from the setup header, which a hostile file can
// make claim gigabytes; given a fixed arena it refuses such a file instead.
// The shipped files need at most about 220 KB (codebooks, setup and decode
// scratch); 4 MiB leaves room for any real encoder's output. Pages of the
// arena that stb_vorbis does not use are never touched.
constexpr int kVorbisArenaBytes = 4 << 20;

class OggDecoder final : public AudioDecoder {
public:
    // Runs before the members are destroyed, so stb_vorbis is closed while arena_ and bytes_ still
    // exist.
    ~OggDecoder() override
    {
        if (vorbis_) stb_vorbis_close(vorbis_);
    }

    static std::unique_ptr<OggDecoder> open(std::shared_ptr<const ByteBuffer> bytes)
    {
        // stb_vorbis trusts the comment header's counts: checked first.
        if (bytes->size() > kMaxSoundFileBytes || !checkVorbisHeaders(*bytes).empty()) return nullptr;
        auto d = std::unique_ptr<OggDecoder>(new OggDecoder);
        // The arena must exist before the open, because stb_vorbis takes every allocation from it.
        d->arena_.reset(new char[kVorbisArenaBytes]);
        const stb_vorbis_alloc arena{d->arena_.get(), kVorbisArenaBytes};
        int error = 0;
        d->vorbis_ = stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &error, &arena);
        // On failure vorbis_ stays null, so the destructor of d skips the close.
        if (!d->vorbis_) return nullptr;
        d->bytes_ = std::move(bytes);
        const stb_vorbis_info info = stb_vorbis_get_info(d->vorbis_);
        // 0 when the length cannot be found (no last page), 0xFFFFFFFF when
        // unknown: both refused, like any length beyond the bound.
        const long long frames = stb_vorbis_stream_length_in_samples(d->vorbis_);
        // Returning here destroys d, whose destructor closes the open stream.
        if (!acceptableFormat(info.channels, info.sample_rate, frames)) return nullptr;
        // Finding the length read the last page; decoding starts again at 0.
        if (!stb_vorbis_seek_start(d->vorbis_)) return nullptr;
        d->channels_ = info.channels;
        d->sampleRate_ = static_cast<int>(info.sample_rate);
        d->frames_ = frames;
        return d;
    }

    long long read(float* out, long long maxFrames) override
    {
        // The length is the one the last page claims; a file holding more
        // stops there, one holding less stops early.
        maxFrames = std::min(maxFrames, frames_ - position_);
        long long total = 0;
        while (total < maxFrames) {
            // At most 65536 frames are requested per call; the call counts floats, so want is
            // multiplied by the channel count.
            const long long want = std::min<long long>(maxFrames - total, 1 << 16);
            float* at = out + total * channels_;
            const int got =
                stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, at, static_cast<int>(want * channels_));
            // got counts frames per channel, and 0 means the stream is exhausted.
            if (got <= 0) break;
            zeroNonFinite(at, static_cast<long long>(got) * channels_);
            total += got;
        }
        position_ += total;
        return total;
    }

private:
    stb_vorbis* vorbis_ = nullptr;
    std::unique_ptr<char[]> arena_;            // every allocation of vorbis_
    std::shared_ptr<const ByteBuffer> bytes_;  // stb_vorbis reads from it in place
    long long position_ = 0;
};

// The whole file, or false when it cannot be read or is over the size bound
// (a special file that has no size is refused too).
bool readFile(const std::string& path, ByteBuffer& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the size check below refuses.
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<unsigned long long>(size) > kMaxSoundFileBytes) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), size);
    // A short read returns false even though out is already resized.
    return in.gcount() == size;
}

// Grows with what actually decodes, in slices, up to the length the decoder
// opened with (itself within kMaxSoundSamples).
Wave decodeAll(AudioDecoder* decoder)
{
    Wave wave;
    // A null or empty decoder gives a default Wave.
    if (!decoder || decoder->frames() <= 0) return wave;
    const int ch = decoder->channels();
    constexpr long long kSliceFrames = 1 << 16;
    std::vector<float> samples;
    long long got = 0;
    while (got < decoder->frames()) {
        const long long want = std::min(kSliceFrames, decoder->frames() - got);
        // The buffer grows one slice ahead of each read, so memory follows what actually decodes
        // instead of the claimed length.
        samples.resize(static_cast<std::size_t>((got + want) * ch));
        const long long n = decoder->read(samples.data() + got * ch, want);
        // Stops at the first empty read, so a short stream yields a shorter Wave.
        if (n <= 0) break;
        got += n;
    }
    if (got <= 0) return wave;
    // Trims the slack left when the last read returned fewer frames than requested.
    samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(ch));
    wave.channels = ch;
    wave.sample_rate = decoder->sampleRate();
    wave.frames = got;
    wave.samples = std::move(samples);
    return wave;
}

// Little-endian writer over a buffer sized in advance.
struct ByteWriter {
    // Not bounds-checked: the caller sizes the buffer, and each write advances p.
    std::uint8_t* p;
    void tag(const char* t)
    {
        std::memcpy(p, t, 4);
        p += 4;
    }
    void u16(unsigned v)
    {
        *p++ = static_cast<std::uint8_t>(v & 0xFF);
        *p++ = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    }
};

std::string lowerType(std::string_view type)
{
    std::string out(type);
    // Converted to unsigned char first because std::tolower requires a value representable as
    // unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string audioFileType(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    // The dot must come after the last separator, so "dir.v2/file" has no type; ".WAV" is returned
    // as ".wav".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    const std::string ext = lowerType(path.substr(dot));
    return ext == ".wav" || ext == ".ogg" ? ext : std::string();
}

std::unique_ptr<AudioDecoder> AudioDecoder::openFile(const std::string& path)
{
    const std::string type = audioFileType(path);
    // Unknown extensions are refused before any bytes are read.
    if (type.empty()) return nullptr;
    auto bytes = std::make_shared<ByteBuffer>();
    if (!readFile(path, *bytes)) return nullptr;
    return openMemory(std::move(bytes), type);
}

std::unique_ptr<AudioDecoder> AudioDecoder::openMemory(std::shared_ptr<const ByteBuffer> bytes,
                                                       std::string_view fileType)
{
    // Null, empty and oversize buffers are refused before dispatch.
    if (!bytes || bytes->empty() || bytes->size() > kMaxSoundFileBytes) return nullptr;
    const std::string type = lowerType(fileType);
    if (type == ".wav") return WavDecoder::open(std::move(bytes));
    if (type == ".ogg") return OggDecoder::open(std::move(bytes));
    return nullptr;
}

Wave decodeWaveFile(const std::string& path)
{
    auto decoder = AudioDecoder::openFile(path);
    return decodeAll(decoder.get());
}

Wave decodeWaveMemory(std::shared_ptr<const ByteBuffer> bytes, std::string_view fileType)
{
    auto decoder = AudioDecoder::openMemory(std::move(bytes), fileType);
    return decodeAll(decoder.get());
}

ByteBuffer encodeWav16(const std::vector<float>& samples, int channels, int sampleRate)
{
    // For example, 1000 samples give 2000 data bytes, a 2044-byte buffer and a RIFF size of 2036.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    ByteBuffer b(44 + static_cast<std::size_t>(dataBytes));
    ByteWriter w{b.data()};
    w.tag("RIFF");
    w.u32(36 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(1);
    w.u16(static_cast<unsigned>(channels));
    w.u32(static_cast<std::uint32_t>(sampleRate));
    // Byte rate and block align: stereo at 44100 Hz gives 176400 and 4.
    w.u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    w.u16(static_cast<unsigned>(channels * 2));
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    for (float x : samples) {
        // Non-finite samples become 0, and the rest are clamped and scaled by 32767 with rounding:
        // 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16384.
        const float c = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
        // Going through int16_t and then uint16_t keeps the two's-complement bits that u16 writes.
        w.u16(static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f)))));
    }
    return b;
}

bool writeWav16(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate)
{
    const ByteBuffer bytes = encodeWav16(samples, channels, sampleRate);
    // trunc replaces any existing file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Reports the stream state after the write, so a failed write returns false.
    return static_cast<bool>(out);
}

} // namespace korvane
