#pragma once
// The default audio device through SDL2: 44.1 kHz stereo float, buffers of
// 512 frames (about 12 ms, so a shift is heard within a frame or two).
#include "audio/audio_mixer.h"

#include <atomic>
#include <memory>

namespace korvane {

inline constexpr int kDeviceBufferFrames = 512;

struct AudioDeviceStats {
    std::atomic<long long> callbacks{0};
    std::atomic<long long> frames{0};
    std::atomic<long long> slowest_ns{0};  // the longest render
};

// An output for AudioMixer; stats (optional) receive the callback timings.
std::unique_ptr<AudioOutput> makeSdlAudioOutput(AudioDeviceStats* stats = nullptr);
AudioOutputFactory sdlAudioOutputFactory(AudioDeviceStats* stats = nullptr);

} // namespace korvane
