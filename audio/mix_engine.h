#pragma once
// The real-time half of the mixer. The game thread owns voices and feeds
// their sample buffers; the device's thread calls render(), which resamples
// (pitch) and mixes every playing voice. The two sides meet only through
// atomics: render() never allocates, never locks and never touches a file,
// and a buffer is released by the game thread only after render() has let go
// of the voice that played it.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace korvane {

// Decoded samples of one sound, allocated at full length when it is opened
// and filled by the game thread; `ready` tells render() how far it may read.
struct PcmBuffer {
    PcmBuffer(int channels, int sampleRate, long long frames);
    int channels;
    int sample_rate;
    long long frames;
    std::unique_ptr<float[]> data;  // frames × channels, interleaved
    std::atomic<long long> ready{0};
};

// A voice slot as the game thread refers to it: index and the generation it
// was taken at (a slot reused by another sound no longer answers to it).
// A slow swing of the engine's level applied inside render(), sample by
// sample: the garage rev limiter's 10 Hz swell between 0.3 and 1, or the
// launch control's 10 Hz chop between 0.25 and 1. Each voice takes a share
// of it (its depth, 0 none … 1 all), so a stream carrying both a modulated
// and a plain part is modulated in proportion.
enum class Modulation : int { Swell = 0, Chop = 1 };

struct VoiceHandle {
    int index = -1;
    std::uint32_t generation = 0;
    bool valid() const { return index >= 0; }
};

class MixEngine {
public:
    static constexpr int kVoiceCount = 64;
    static constexpr int kOutputChannels = 2;

    explicit MixEngine(int outputRate = 44100);
    ~MixEngine();
    MixEngine(const MixEngine&) = delete;
    MixEngine& operator=(const MixEngine&) = delete;

    int outputRate() const { return outputRate_; }
    // The device may settle on another rate; set it before the first render.
    void setOutputRate(int rate) { outputRate_ = rate > 0 ? rate : outputRate_; }

    // ---- Game thread ----
    // Starts a voice on buffer (paused voices start silent and still). An
    // invalid handle when every slot is busy.
    VoiceHandle start(std::shared_ptr<PcmBuffer> buffer, float volume, float pitch, bool loop, bool paused = false);
    // Asks render() to drop the voice; the slot is reclaimed by collect().
    void stop(VoiceHandle voice);
    void setVolume(VoiceHandle voice, float volume);
    void setPitch(VoiceHandle voice, float pitch);
    // The voice's share of the modulation; glides in as volume does.
    void setModulationDepth(VoiceHandle voice, float depth);
    // Which swing the modulated voices follow (the depths decide whether
    // any does, so a change of kind with every depth at 0 is silent).
    void setModulation(Modulation kind) { modulation_.store(int(kind), std::memory_order_relaxed); }
    // The swing at a phase in cycles, of sin(2π · phase): what render()
    // multiplies a fully modulated voice by.
    static float modulationAt(Modulation kind, double phase);
    static constexpr double kModulationHz = 10.0;
    void setPaused(VoiceHandle voice, bool paused);
    // Back to the first frame at the next render.
    void rewind(VoiceHandle voice);
    // The voice is still sounding (started, not finished nor stopped).
    bool playing(VoiceHandle voice) const;
    // Source frames played so far (wrapping loops count on).
    long long framesPlayed(VoiceHandle voice) const;
    // Releases the buffers of voices render() has finished with.
    void collect();
    // With no device running (closed or never opened), every voice is
    // dropped at once.
    void releaseAll();
    // Volume and pitch changes glide to their new values over this many
    // output frames (the game's frame time: the next values come about that
    // much later), so they follow the game as lines, not steps.
    void setRampFrames(int frames) { rampFrames_.store(std::clamp(frames, 1, 1 << 16), std::memory_order_relaxed); }
    int rampFrames() const { return rampFrames_.load(std::memory_order_relaxed); }
    // The whole device volume.
    void setMasterGain(float gain) { master_.store(gain, std::memory_order_relaxed); }
    float masterGain() const { return master_.load(std::memory_order_relaxed); }
    int activeVoices() const;

    // ---- Device thread ----
    // Fills out with frames interleaved stereo float frames.
    void render(float* out, int frames);
    // Phase of the modulation (cycles, render's own clock).
    double modulationPhase() const { return modulationPhase_; }

    // Times a stream voice wanted samples that were not decoded yet.
    long long underruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    enum State : int { kFree = 0, kActive = 1, kDone = 2 };
    struct Voice {
        std::atomic<int> state{kFree};
        std::atomic<float> volume{0.0f};
        std::atomic<float> pitch{1.0f};
        std::atomic<float> depth{0.0f};
        std::atomic<bool> paused{false};
        std::atomic<bool> stop{false};
        std::atomic<std::uint32_t> rewind{0};
        std::atomic<long long> played{0};
        std::atomic<std::uint32_t> published{0};  // bumped by every volume or pitch change
        // Written by the game thread before the voice is published.
        PcmBuffer* buffer = nullptr;
        bool loop = false;
        // Device thread only.
        double position = 0.0;
        double consumed = 0.0;  // source frames played, loops included
        float applied = 0.0f;       // volume now
        float appliedPitch = 1.0f;  // pitch now
        float appliedDepth = 0.0f;  // modulation depth now
        std::uint32_t publishedSeen = 0;
        int rampLeft = 0;  // output frames until the published values are reached
        float volumeStep = 0.0f, pitchStep = 0.0f, depthStep = 0.0f;
        std::uint32_t rewindSeen = 0;
        bool fresh = true;
    };
    bool owns(VoiceHandle voice) const;
    // A volume, pitch or depth for render() to glide to.
    void publish(VoiceHandle voice, std::atomic<float> Voice::*field, float value);
    // At most this many frames at a time, so the modulation of a block fits
    // a fixed buffer (render never allocates).
    static constexpr int kBlockFrames = 1024;
    void renderBlock(float* out, int frames);
    // Mixes one voice into out; false when the voice has ended. swing: the
    // modulation of each frame, computed once for the block when a voice
    // needs it.
    bool mixVoice(Voice& v, float* out, int frames, const float* swing);

    int outputRate_;
    std::array<Voice, kVoiceCount> voices_;
    // Game thread only: the buffers kept alive for the voices, generations.
    std::array<std::shared_ptr<PcmBuffer>, kVoiceCount> held_;
    std::array<std::uint32_t, kVoiceCount> generation_{};
    std::atomic<float> master_{1.0f};
    std::atomic<int> modulation_{int(Modulation::Swell)};
    // Device thread only.
    double modulationPhase_ = 0.0;
    std::array<float, kBlockFrames> swing_{};
    std::atomic<int> rampFrames_{512};
    std::atomic<long long> underruns_{0};
};

} // namespace korvane
