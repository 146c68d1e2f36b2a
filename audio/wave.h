#pragma once
// Sound files as float samples: WAV (PCM 8/16/24/32-bit, 32-bit float) by our
// own reader, OGG Vorbis through stb_vorbis. The type is chosen by the file
// extension (".wav" or ".ogg", any case), as the sound table names them.
//
// The asset folder can be edited or replaced, so every file is outside input:
// one that breaks a bound below is refused at open (nullptr, invalid Wave)
// and the mixer counts a failed load and stays silent.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int kMaxSoundChannels = 8;
inline constexpr int kMinSoundRate = 1000;
inline constexpr int kMaxSoundRate = 384000;
// A sound file is read whole into memory (WAV parsed there, OGG decoded in
// place by stb_vorbis). The largest shipped one is the 0.6 MB menu music.
inline constexpr std::size_t kMaxSoundFileBytes = std::size_t(64) << 20;
// Samples (frames × channels) of one sound. Every sound ends up whole in
// memory as floats (a stream decodes bit by bit into a buffer of its full
// length), so the length a file claims is bounded before anything is sized
// from it: 2^25 samples = 128 MiB, about 6 min 20 s of 44.1 kHz stereo, ten
// times the longest shipped sound (the 38 s menu music, 3.4 M samples).
inline constexpr long long kMaxSoundSamples = 1LL << 25;

// A whole decoded sound, interleaved.
struct Wave {
    int channels = 0;
    int sample_rate = 0;
    long long frames = 0;
    std::vector<float> samples;  // frames × channels

    bool valid() const { return channels > 0 && sample_rate > 0 && frames > 0; }
};

using ByteBuffer = std::vector<std::uint8_t>;

// Reads a sound incrementally: the header at open, samples on demand.
class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    long long frames() const { return frames_; }
    // Up to maxFrames interleaved frames into out; returns the frames read
    // (0 at the end or on a decoding error). Never reads past frames(); every
    // sample is finite.
    virtual long long read(float* out, long long maxFrames) = 0;

    // nullptr when the file cannot be opened, is not a sound of a known type
    // or breaks a bound above (an open decoder has 1..8 channels, a rate in
    // range and 1..kMaxSoundSamples / channels frames).
    static std::unique_ptr<AudioDecoder> openFile(const std::string& path);
    // fileType is the extension the bytes would have on disk (".wav", ".ogg").
    static std::unique_ptr<AudioDecoder> openMemory(std::shared_ptr<const ByteBuffer> bytes,
                                                    std::string_view fileType);

protected:
    int channels_ = 0;
    int sampleRate_ = 0;
    long long frames_ = 0;
};

// ".wav", ".ogg" or "" from a path's extension, lower-cased.
std::string audioFileType(std::string_view path);

// Decodes the whole file; an invalid Wave when it cannot be read. Memory
// grows with the samples actually decoded, not with the length claimed.
Wave decodeWaveFile(const std::string& path);
Wave decodeWaveMemory(std::shared_ptr<const ByteBuffer> bytes, std::string_view fileType);

// A 16-bit PCM WAV file in memory: samples rounded from x × 32767, clamped.
ByteBuffer encodeWav16(const std::vector<float>& samples, int channels, int sampleRate);
// Same, written to disk; false when the file cannot be written.
bool writeWav16(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);

} // namespace korvane
