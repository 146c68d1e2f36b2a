/*
 * Checks whether a looped sound's last frame jumps away from its first, and if so rebuilds it so
 * the end crossfades into the start. conditionLoop drops the first n frames and copies the rest.
 * Over its last n frames it blends in those dropped head frames. Wrapping from the last output
 * frame, which ends on head frame n − 1, lands on output frame 0, which is head frame n, the
 * sample that followed it in the recording.
 */
#include "audio/loop_conditioning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

double loopSeam(const std::vector<float>& samples, long long frames, int channels)
{
    // Counts the vector cannot hold are rejected, so the reads of the last frame's channels stay
    // in range.
    if (frames <= 0 || channels <= 0 || samples.size() < static_cast<std::size_t>(frames * channels)) return 0.0;
    // Offset of the last frame's first channel; for example, 100 stereo frames give 198.
    const std::size_t last = static_cast<std::size_t>((frames - 1) * channels);
    double seam = 0.0;
    for (int c = 0; c < channels; ++c)
        seam = std::max(seam, std::fabs(double(samples[static_cast<std::size_t>(c)]) - double(samples[last + c])));
    return seam;
}

double samplePeak(const std::vector<float>& samples)
{
    double peak = 0.0;
    for (float x : samples) peak = std::max(peak, double(std::fabs(x)));
    return peak;
}

std::optional<std::vector<float>> conditionLoop(const std::vector<float>& samples, long long frames, int channels,
                                                int sampleRate)
{
    if (sampleRate <= 0 || channels <= 0 || frames < 32) return std::nullopt;
    if (samples.size() < static_cast<std::size_t>(frames * channels)) return std::nullopt;
    // A seam of 0.04 or less is returned as recorded: a copy of the input, with no clamping.
    if (loopSeam(samples, frames, channels) <= 0.04) return samples;
    // The crossfade length is the smaller of a sixteenth of the sound and 12 ms: at 44100 Hz
    // floor(529.2) gives 529, and a 4000-frame sound caps it at 250.
    const long long n = std::min<long long>(frames / 16, static_cast<long long>(std::floor(sampleRate * 0.012)));
    if (n < 2) return std::nullopt;
    const long long outFrames = frames - n;
    const long long blendFrom = frames - 2 * n;
    // Output frame j always reads source frame n + j; only the last n output frames also read a
    // head frame.
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
    for (long long j = 0; j < outFrames; ++j) {
        const std::size_t dst = static_cast<std::size_t>(j * channels);
        const std::size_t tailAt = static_cast<std::size_t>((n + j) * channels);
        if (j < blendFrom) {
            for (int c = 0; c < channels; ++c) out[dst + c] = std::clamp(samples[tailAt + c], -1.0f, 1.0f);
            continue;
        }
        // The tail fades out while the head fades in, so the last frame is the
        // one just before the head: the loop closes on itself.
        const long long k = j - blendFrom;
        // Raised-cosine weight, from 0 at k = 0 to 1 at k = n − 1; n ≥ 2 keeps the divisor
        // positive. For n = 3, t runs 0, 0.5, 1.
        const double t = 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(n - 1));
        const std::size_t headAt = static_cast<std::size_t>(k * channels);
        for (int c = 0; c < channels; ++c) {
            const double v = double(samples[headAt + c]) * t + double(samples[tailAt + c]) * (1.0 - t);
            out[dst + c] = static_cast<float>(std::clamp(v, -1.0, 1.0));
        }
    }
    return out;
}

} // namespace korvane
