#pragma once
// Engine samples loop forever: a recording whose last frame does not meet its
// first clicks once per loop. conditionLoop crossfades the tail into the head.
#include <optional>
#include <vector>

namespace korvane {

// Largest |first frame − last frame| over the channels; 0 for an empty sound.
double loopSeam(const std::vector<float>& samples, long long frames, int channels);
// Largest |sample|.
double samplePeak(const std::vector<float>& samples);

// Nothing when the sound is too short (fewer than 32 frames or a fade under
// 2 frames) or has no rate or channels; the samples unchanged when the seam
// is already at most 0.04; else frames − n frames whose last n are blended
// with the first n (raised-cosine, n at most 12 ms and frames / 16).
std::optional<std::vector<float>> conditionLoop(const std::vector<float>& samples, long long frames, int channels,
                                                int sampleRate);

} // namespace korvane
