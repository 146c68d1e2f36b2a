#include "audio/wave.h"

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

// WAV from bytes held in memory: the header is parsed at open, the samples
// converted as they are read.
class WavDecoder final : public AudioDecoder {
public:
    static std::unique_ptr<WavDecoder> open(std::shared_ptr<const ByteBuffer> bytes)
    {
        const ByteBuffer& b = *bytes;
        if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
            return nullptr;
        int format = 0, channels = 0, rate = 0, bits = 0;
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
                if (size < 16 || size > available) return nullptr;
                format = le16(b.data() + body);
                channels = le16(b.data() + body + 2);
                rate = static_cast<int>(le32(b.data() + body + 4));
                bits = le16(b.data() + body + 14);
                if (format == 0xFFFE && size >= 26) format = le16(b.data() + body + 24);  // extensible: sub-format
                haveFmt = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                dataStart = body;
                dataSize = std::min(size, available);  // a truncated file plays what it holds
                haveData = true;
                break;
            }
            if (size > available) break;
            at = body + size + (size & 1);
        }
        if (!haveFmt || !haveData || channels <= 0 || channels > 8 || rate <= 0) return nullptr;
        const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        const bool floating = format == 3 && bits == 32;
        if (!pcm && !floating) return nullptr;
        auto d = std::unique_ptr<WavDecoder>(new WavDecoder);
        d->bytes_ = std::move(bytes);
        d->channels_ = channels;
        d->sampleRate_ = rate;
        d->bytesPerSample_ = bits / 8;
        d->floating_ = floating;
        d->frameBytes_ = static_cast<std::size_t>(channels) * static_cast<std::size_t>(d->bytesPerSample_);
        d->frames_ = static_cast<long long>(dataSize / d->frameBytes_);
        d->at_ = dataStart;
        return d;
    }

    long long read(float* out, long long maxFrames) override
    {
        const long long n = std::min(maxFrames, frames_ - position_);
        if (n <= 0) return 0;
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
        case 1: return (float(p[0]) - 128.0f) / 128.0f;
        case 2: return float(std::int16_t(le16(p))) / 32768.0f;
        case 3: {
            const std::int32_t v = std::int32_t((std::uint32_t(p[0]) << 8) | (std::uint32_t(p[1]) << 16) |
                                                (std::uint32_t(p[2]) << 24)) >> 8;
            return float(v) / 8388608.0f;
        }
        default: {
            const std::uint32_t bits = le32(p);
            if (floating_) {
                float f;
                std::memcpy(&f, &bits, sizeof f);
                return f;
            }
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

class OggDecoder final : public AudioDecoder {
public:
    ~OggDecoder() override
    {
        if (vorbis_) stb_vorbis_close(vorbis_);
    }

    static std::unique_ptr<OggDecoder> open(stb_vorbis* vorbis, std::shared_ptr<const ByteBuffer> bytes)
    {
        if (!vorbis) return nullptr;
        auto d = std::unique_ptr<OggDecoder>(new OggDecoder);
        d->vorbis_ = vorbis;
        d->bytes_ = std::move(bytes);
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        d->channels_ = info.channels;
        d->sampleRate_ = static_cast<int>(info.sample_rate);
        d->frames_ = stb_vorbis_stream_length_in_samples(vorbis);
        // Finding the length reads the last page; decoding starts again at 0.
        if (!stb_vorbis_seek_start(vorbis)) return nullptr;
        if (d->channels_ <= 0 || d->sampleRate_ <= 0) return nullptr;
        return d;
    }

    long long read(float* out, long long maxFrames) override
    {
        long long total = 0;
        while (total < maxFrames) {
            const long long want = std::min<long long>(maxFrames - total, 1 << 20);
            const int got = stb_vorbis_get_samples_float_interleaved(
                vorbis_, channels_, out + total * channels_, static_cast<int>(want * channels_));
            if (got <= 0) break;
            total += got;
        }
        return total;
    }

private:
    stb_vorbis* vorbis_ = nullptr;
    std::shared_ptr<const ByteBuffer> bytes_;  // stb_vorbis reads from it in place
};

bool readFile(const std::string& path, ByteBuffer& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

Wave decodeAll(AudioDecoder* decoder)
{
    Wave wave;
    if (!decoder || decoder->frames() <= 0) return wave;
    const int ch = decoder->channels();
    std::vector<float> samples(static_cast<std::size_t>(decoder->frames()) * static_cast<std::size_t>(ch));
    const long long got = decoder->read(samples.data(), decoder->frames());
    if (got <= 0) return wave;
    samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(ch));
    wave.channels = ch;
    wave.sample_rate = decoder->sampleRate();
    wave.frames = got;
    wave.samples = std::move(samples);
    return wave;
}

// Little-endian writer over a buffer sized in advance.
struct ByteWriter {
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
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string audioFileType(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    const std::string ext = lowerType(path.substr(dot));
    return ext == ".wav" || ext == ".ogg" ? ext : std::string();
}

std::unique_ptr<AudioDecoder> AudioDecoder::openFile(const std::string& path)
{
    const std::string type = audioFileType(path);
    if (type == ".ogg") {
        int error = 0;
        return OggDecoder::open(stb_vorbis_open_filename(path.c_str(), &error, nullptr), nullptr);
    }
    if (type != ".wav") return nullptr;
    auto bytes = std::make_shared<ByteBuffer>();
    if (!readFile(path, *bytes)) return nullptr;
    return WavDecoder::open(std::move(bytes));
}

std::unique_ptr<AudioDecoder> AudioDecoder::openMemory(std::shared_ptr<const ByteBuffer> bytes,
                                                       std::string_view fileType)
{
    if (!bytes || bytes->empty()) return nullptr;
    const std::string type = lowerType(fileType);
    if (type == ".wav") return WavDecoder::open(std::move(bytes));
    if (type == ".ogg") {
        if (bytes->size() > 0x7FFFFFFF) return nullptr;
        int error = 0;
        stb_vorbis* v = stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &error, nullptr);
        return OggDecoder::open(v, std::move(bytes));
    }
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
    w.u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    w.u16(static_cast<unsigned>(channels * 2));
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    for (float x : samples) {
        const float c = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
        w.u16(static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f)))));
    }
    return b;
}

bool writeWav16(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate)
{
    const ByteBuffer bytes = encodeWav16(samples, channels, sampleRate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace korvane
