#pragma once
// File formats of the generated sounds: 16-bit PCM WAV and Ogg Vorbis
// (libvorbisenc), both byte-identical for the same samples, and the two
// decoders the generator uses to verify what it wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::assetgen::audio {

struct DecodedAudio {
    int channels = 0;
    int sample_rate = 0;
    std::vector<float> samples;  // interleaved, [-1, 1]
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// Interleaved float samples in [-1, 1] (clamped) to a canonical 44-byte
// header PCM WAV file.
std::vector<std::uint8_t> encodeWav16(const std::vector<float>& interleaved, int channels, int sampleRate);

// Ogg Vorbis, variable bit rate at quality (−0.1…1). The stream serial is
// fixed and nothing depends on the time or a random source, so the same
// samples give the same bytes.
std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int sampleRate,
                                    float quality);

// nullopt when the bytes are not a file of that format.
std::optional<DecodedAudio> decodeWav16(const std::vector<std::uint8_t>& bytes);
std::optional<DecodedAudio> decodeOgg(const std::vector<std::uint8_t>& bytes);
// By the extension of name (".wav" or ".ogg").
std::optional<DecodedAudio> decodeByName(const std::string& name, const std::vector<std::uint8_t>& bytes);

} // namespace korvane::assetgen::audio
