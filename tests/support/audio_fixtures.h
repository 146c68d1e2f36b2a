#pragma once
// Sound files made by the tests: tones as WAV or OGG, and the measures the
// tests take of what the mixer produced.
#include "audio/wave.h"
#include "ogg_writer.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace korvane::test {

// A tone of frequency hz (the same in every channel), amplitude amp.
inline std::vector<float> tone(double hz, long long frames, int channels, int rate, double amp = 0.5)
{
    std::vector<float> s(static_cast<std::size_t>(frames * channels));
    for (long long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<std::size_t>(i * channels + c)] =
                static_cast<float>(amp * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate));
    return s;
}

// Writes samples as the extension of path asks (".wav" 16-bit or ".ogg").
inline void writeSound(const std::string& path, const std::vector<float>& samples, int channels, int rate)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (audioFileType(path) == ".ogg") writeOgg(path, samples, channels, rate);
    else writeWav16(path, samples, channels, rate);
}

inline void writeTone(const std::string& path, double hz, double seconds, int channels = 1, int rate = 44100,
                      double amp = 0.5)
{
    writeSound(path, tone(hz, static_cast<long long>(seconds * rate), channels, rate, amp), channels, rate);
}

// Frequency of a tone from its rising zero crossings (interpolated).
inline double zeroCrossingHz(const std::vector<float>& x, int stride, int rate)
{
    double first = -1, last = -1;
    int count = 0;
    for (std::size_t i = static_cast<std::size_t>(stride); i < x.size(); i += static_cast<std::size_t>(stride)) {
        const float a = x[i - static_cast<std::size_t>(stride)], b = x[i];
        if (a < 0 && b >= 0) {
            const double t = double(i / static_cast<std::size_t>(stride)) - 1 + double(-a) / double(b - a);
            if (first < 0) first = t;
            else ++count;
            last = t;
        }
    }
    return count > 0 ? count * rate / (last - first) : 0.0;
}

// Amplitude of the component at hz (Goertzel over channel 0 of a stereo buffer).
inline double toneAmplitude(const std::vector<float>& stereo, double hz, int rate)
{
    const std::size_t n = stereo.size() / 2;
    const double w = 2.0 * std::numbers::pi * hz / rate;
    double re = 0, im = 0;
    for (std::size_t i = 0; i < n; ++i) {
        re += stereo[2 * i] * std::cos(w * double(i));
        im += stereo[2 * i] * std::sin(w * double(i));
    }
    return 2.0 * std::sqrt(re * re + im * im) / double(n);
}

inline double peakOf(const std::vector<float>& x)
{
    double p = 0;
    for (float v : x) p = std::max(p, double(std::fabs(v)));
    return p;
}

} // namespace korvane::test
