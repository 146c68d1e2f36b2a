#pragma once
// The sound-file harnesses: the bytes as a WAV or OGG file, read the two ways
// the mixer reads sounds (a stream in slices, a one-shot decoded whole).
// Either refused at open, or every bound of audio/wave.h holds.
#include "audio/wave.h"
#include "fuzz_support.h"

#include <cmath>
#include <memory>
#include <vector>

namespace korvane::fuzz {

inline void requireOpenBounds(int channels, int rate, long long frames)
{
    require(channels >= 1 && channels <= kMaxSoundChannels, "1 to 8 channels");
    require(rate >= kMinSoundRate && rate <= kMaxSoundRate, "sample rate in range");
    require(frames >= 1 && frames <= kMaxSoundSamples / channels, "length within the bound");
}

inline void requireFinite(const float* samples, long long count)
{
    for (long long i = 0; i < count; ++i) require(std::isfinite(samples[i]), "samples finite");
}

inline void fuzzSoundFile(const std::uint8_t* data, std::size_t size, const char* fileType)
{
    const auto bytes = std::make_shared<const ByteBuffer>(data, data + size);
    auto decoder = AudioDecoder::openMemory(bytes, fileType);
    if (!decoder) {
        require(!decodeWaveMemory(bytes, fileType).valid(), "refused the same both ways");
        return;
    }
    const int channels = decoder->channels();
    requireOpenBounds(channels, decoder->sampleRate(), decoder->frames());
    // In slices, as a stream is fed (uneven, so slices end mid-packet).
    constexpr long long kSlice = 3001;
    std::vector<float> slice(static_cast<std::size_t>(kSlice * kMaxSoundChannels));
    long long streamed = 0;
    for (;;) {
        const long long got = decoder->read(slice.data(), kSlice);
        require(got >= 0 && got <= kSlice, "a slice within what was asked");
        if (got == 0) break;
        requireFinite(slice.data(), got * channels);
        streamed += got;
        require(streamed <= decoder->frames(), "no more frames than the length");
    }
    decoder.reset();
    // Whole, as a one-shot is loaded.
    const Wave wave = decodeWaveMemory(bytes, fileType);
    require(wave.valid() == (streamed > 0), "a whole decode holds samples when the stream did");
    if (!wave.valid()) return;
    requireOpenBounds(wave.channels, wave.sample_rate, wave.frames);
    require(wave.channels == channels, "same channels both ways");
    require(wave.frames == streamed, "same length both ways");
    require(wave.samples.size() == static_cast<std::size_t>(wave.frames * wave.channels), "samples fill the frames");
    requireFinite(wave.samples.data(), static_cast<long long>(wave.samples.size()));
}

} // namespace korvane::fuzz
