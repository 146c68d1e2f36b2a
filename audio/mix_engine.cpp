/*
 * Runs a fixed pool of voices shared between the game thread and the device's render thread. start
 * claims a kFree slot, fills it and hands it over by storing kActive with release order. The
 * setters store a value and bump a counter that mixVoice notices and glides towards. render mixes
 * each kActive voice block by block with Catmull-Rom resampling and marks stopped or ended voices
 * kDone. collect, on the game thread, then drops the held buffer and frees the slot. Generations
 * stamped into handles keep a stale handle from steering a reused slot.
 */
#include "audio/mix_engine.h"

#include <algorithm>
#include <cmath>

namespace korvane {

// The trailing () zero-fills the samples; a negative frame count allocates nothing, and a channel
// count under 1 is sized as one channel.
PcmBuffer::PcmBuffer(int channelCount, int rate, long long frameCount)
    : channels(channelCount), sample_rate(rate), frames(frameCount),
      data(new float[static_cast<std::size_t>(std::max<long long>(frameCount, 0) * std::max(channelCount, 1))]())
{
}

// A non-positive rate falls back to 44100.
MixEngine::MixEngine(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

MixEngine::~MixEngine() = default;

bool MixEngine::owns(VoiceHandle voice) const
{
    // A handle holds only while its slot is in use and its generation matches the one start
    // returned; reusing the slot moves the generation on.
    return voice.index >= 0 && voice.index < kVoiceCount &&
           generation_[static_cast<std::size_t>(voice.index)] == voice.generation &&
           voices_[static_cast<std::size_t>(voice.index)].state.load(std::memory_order_acquire) != kFree;
}

VoiceHandle MixEngine::start(std::shared_ptr<PcmBuffer> buffer, float volume, float pitch, bool loop, bool paused)
{
    // A null or empty buffer gets an invalid handle (index −1).
    if (!buffer || buffer->frames <= 0) return {};
    // Finished slots are reclaimed first, so a slot render has marked kDone can serve this very
    // call.
    collect();
    for (int i = 0; i < kVoiceCount; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        // kActive slots belong to render and kDone ones await collect; only kFree slots are taken.
        if (v.state.load(std::memory_order_acquire) != kFree) continue;
        v.buffer = buffer.get();
        v.loop = loop;
        v.volume.store(volume, std::memory_order_relaxed);
        v.pitch.store(pitch, std::memory_order_relaxed);
        v.paused.store(paused, std::memory_order_relaxed);
        v.stop.store(false, std::memory_order_relaxed);
        v.played.store(0, std::memory_order_relaxed);
        v.position = 0.0;
        v.consumed = 0.0;
        v.applied = volume;
        v.appliedPitch = pitch;
        v.depth.store(0.0f, std::memory_order_relaxed);
        v.appliedDepth = 0.0f;
        v.rampLeft = 0;
        // The seen counters start at the current counts, so bumps left by the slot's previous
        // voice are not replayed.
        v.publishedSeen = v.published.load(std::memory_order_relaxed);
        v.rewindSeen = v.rewind.load(std::memory_order_relaxed);
        v.fresh = true;
        // held_ keeps the buffer alive while render reads it through the raw pointer.
        held_[static_cast<std::size_t>(i)] = std::move(buffer);
        const std::uint32_t generation = ++generation_[static_cast<std::size_t>(i)];
        // Everything above becomes visible to render() with the state.
        v.state.store(kActive, std::memory_order_release);
        return {i, generation};
    }
    return {};
}

void MixEngine::stop(VoiceHandle voice)
{
    // Only raises a flag: render turns it into kDone at its next block, and only a later collect
    // frees the slot.
    if (owns(voice)) voices_[static_cast<std::size_t>(voice.index)].stop.store(true, std::memory_order_release);
}

void MixEngine::publish(VoiceHandle voice, std::atomic<float> Voice::*field, float value)
{
    if (!owns(voice)) return;
    Voice& v = voices_[static_cast<std::size_t>(voice.index)];
    (v.*field).store(value, std::memory_order_relaxed);
    // The release on the counter makes the value stored above visible to render once it acquires
    // the count. Several changes between blocks yield one glide, to the latest values.
    v.published.fetch_add(1, std::memory_order_release);
}

void MixEngine::setVolume(VoiceHandle voice, float volume) { publish(voice, &Voice::volume, volume); }

void MixEngine::setPitch(VoiceHandle voice, float pitch) { publish(voice, &Voice::pitch, pitch); }

void MixEngine::setModulationDepth(VoiceHandle voice, float depth) { publish(voice, &Voice::depth, depth); }

float MixEngine::modulationAt(Modulation kind, double phase)
{
    const double s = std::sin(6.283185307179586 * phase);
    if (kind == Modulation::Chop) {
        // 1 or 0.25, each half a cycle, with edges of about 6 ms (a square
        // would click).
        const double edge = std::clamp(s / 0.2, -1.0, 1.0);
        return static_cast<float>(0.25 + 0.75 * (0.5 + 0.5 * edge));
    }
    // Swell: 0.3 at s = −1, 0.65 at s = 0, 1 at s = 1.
    return static_cast<float>(0.3 + 0.7 * (0.5 + 0.5 * s));
}

void MixEngine::setPaused(VoiceHandle voice, bool paused)
{
    // Takes effect at the next block with no glide; render skips the voice but keeps its position.
    if (owns(voice)) voices_[static_cast<std::size_t>(voice.index)].paused.store(paused, std::memory_order_relaxed);
}

void MixEngine::rewind(VoiceHandle voice)
{
    // A counter rather than a flag, so repeated rewinds between two blocks rewind once.
    if (owns(voice)) voices_[static_cast<std::size_t>(voice.index)].rewind.fetch_add(1, std::memory_order_release);
}

bool MixEngine::playing(VoiceHandle voice) const
{
    if (!owns(voice)) return false;
    const Voice& v = voices_[static_cast<std::size_t>(voice.index)];
    // Also false as soon as a stop is asked, before render has reacted.
    return v.state.load(std::memory_order_acquire) == kActive && !v.stop.load(std::memory_order_relaxed);
}

long long MixEngine::framesPlayed(VoiceHandle voice) const
{
    if (!owns(voice)) return 0;
    return voices_[static_cast<std::size_t>(voice.index)].played.load(std::memory_order_relaxed);
}

void MixEngine::collect()
{
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        // Only kDone slots are freed: render no longer reads them, so the buffer cannot be
        // released under a block.
        if (voices_[i].state.load(std::memory_order_acquire) != kDone) continue;
        held_[i].reset();
        voices_[i].buffer = nullptr;
        voices_[i].state.store(kFree, std::memory_order_release);
    }
}

void MixEngine::releaseAll()
{
    // Frees kActive slots too, without waiting for render.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        held_[i].reset();
        voices_[i].buffer = nullptr;
        voices_[i].state.store(kFree, std::memory_order_release);
    }
}

int MixEngine::activeVoices() const
{
    int n = 0;
    // kDone slots awaiting collect are not counted.
    for (const Voice& v : voices_) n += v.state.load(std::memory_order_acquire) == kActive;
    return n;
}

void MixEngine::render(float* out, int frames)
{
    // Chunks of at most kBlockFrames: 2500 frames become 1024, 1024 and 452.
    for (int done = 0; done < frames; done += kBlockFrames)
        renderBlock(out + static_cast<std::ptrdiff_t>(done) * kOutputChannels, std::min(kBlockFrames, frames - done));
}

void MixEngine::renderBlock(float* out, int frames)
{
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
    // The modulation runs on the output's clock, computed for the block the
    // first time a voice has any depth.
    const Modulation kind = static_cast<Modulation>(modulation_.load(std::memory_order_relaxed));
    // Modulation phase advance per output frame, in cycles: 10 / 44100 at 44100 Hz.
    const double step = kModulationHz / double(outputRate_);
    bool swingReady = false;
    for (Voice& v : voices_) {
        if (v.state.load(std::memory_order_acquire) != kActive) continue;
        // Stop is honoured before pause, so a paused voice can still be stopped.
        if (v.stop.load(std::memory_order_acquire)) {
            v.state.store(kDone, std::memory_order_release);
            continue;
        }
        const std::uint32_t rewind = v.rewind.load(std::memory_order_acquire);
        // A rewind is applied even while the voice is paused.
        if (rewind != v.rewindSeen) {
            v.rewindSeen = rewind;
            v.position = 0.0;
            v.consumed = 0.0;
        }
        if (v.paused.load(std::memory_order_relaxed)) continue;
        // A voice still gliding its depth down to 0 keeps following the swing until its applied
        // depth is 0.
        const bool modulated = v.appliedDepth > 0.0f || v.depth.load(std::memory_order_relaxed) > 0.0f;
        if (modulated && !swingReady) {
            for (int i = 0; i < frames; ++i) swing_[std::size_t(i)] = modulationAt(kind, modulationPhase_ + step * i);
            swingReady = true;
        }
        // False only when a one-shot runs past its end; an underrun only cuts the block short and
        // the voice stays active.
        if (!mixVoice(v, out, frames, modulated ? swing_.data() : nullptr)) v.state.store(kDone, std::memory_order_release);
    }
    // The phase advances whether or not any voice used it, so the swing keeps to the output clock;
    // fmod keeps it in [0, 1).
    modulationPhase_ = std::fmod(modulationPhase_ + step * frames, 1.0);
    const float master = std::clamp(master_.load(std::memory_order_relaxed), 0.0f, 1.0f);
    for (int i = 0; i < frames * kOutputChannels; ++i) {
        const float x = out[i] * master;
        // x == x is false only for NaN, which becomes silence; everything else is clamped to [−1,
        // 1].
        out[i] = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : (x == x ? x : 0.0f));
    }
}

bool MixEngine::mixVoice(Voice& v, float* out, int frames, const float* swing)
{
    const PcmBuffer& b = *v.buffer;
    const long long total = b.frames;
    // ready is capped at total, so the decoder's count cannot send reads past the data.
    const long long ready = std::min(b.ready.load(std::memory_order_acquire), total);
    const bool complete = ready >= total;
    const int ch = b.channels;
    const float* data = b.data.get();

    // Published values glide in over the ramp (about one game frame), from
    // wherever the last glide has got to: no step at a frame boundary.
    auto cleanPitch = [](float p) { return !(p > 0.01f) ? 0.01f : (p > 8.0f ? 8.0f : p); };
    auto cleanDepth = [](float d) { return !(d > 0.0f) ? 0.0f : (d > 1.0f ? 1.0f : d); };
    const std::uint32_t published = v.published.load(std::memory_order_acquire);
    // A fresh voice takes its values directly on its first block, with no glide from start's
    // stored values.
    if (v.fresh) {
        float volume = v.volume.load(std::memory_order_relaxed);
        v.applied = volume >= 0.0f ? volume : 0.0f;
        v.appliedPitch = cleanPitch(v.pitch.load(std::memory_order_relaxed));
        v.appliedDepth = cleanDepth(v.depth.load(std::memory_order_relaxed));
        v.publishedSeen = published;
        v.rampLeft = 0;
        v.fresh = false;
    } else if (published != v.publishedSeen) {
        v.publishedSeen = published;
        float target = v.volume.load(std::memory_order_relaxed);
        // The negated test also turns NaN into 0.
        if (!(target >= 0.0f)) target = 0.0f;
        const float pitchTarget = cleanPitch(v.pitch.load(std::memory_order_relaxed));
        // setRampFrames keeps the ramp at least 1, so the divisions are defined. Volume 0.2 to 0.6
        // over 512 frames steps by 0.00078125 each frame. A new change mid-glide restarts from the
        // current values.
        v.rampLeft = rampFrames_.load(std::memory_order_relaxed);
        v.volumeStep = (target - v.applied) / float(v.rampLeft);
        v.pitchStep = (pitchTarget - v.appliedPitch) / float(v.rampLeft);
        v.depthStep = (cleanDepth(v.depth.load(std::memory_order_relaxed)) - v.appliedDepth) / float(v.rampLeft);
    }
    // Source frames per output frame at pitch 1: a 22050 Hz buffer on a 44100 Hz output advances
    // 0.5.
    const double rateRatio = double(b.sample_rate) / double(outputRate_);

    // Sample k of channel c; a loop wraps (once decoded), a one-shot is silent
    // outside its frames.
    auto at = [&](long long k, int c) -> float {
        // Only a fully decoded loop wraps; the negative fix-up makes k = −1 read the last frame.
        if (k < 0 || k >= total) {
            if (!v.loop || !complete) return 0.0f;
            k %= total;
            if (k < 0) k += total;
        }
        // Frames not yet decoded read as silence.
        if (k >= ready) return 0.0f;
        return data[k * ch + c];
    };

    double pos = v.position;
    float gain = v.applied;
    float pitch = v.appliedPitch;
    float depth = v.appliedDepth;
    double consumed = 0.0;
    bool ended = false;
    for (int i = 0; i < frames; ++i) {
        if (v.rampLeft > 0) {
            gain += v.volumeStep;
            pitch += v.pitchStep;
            depth += v.depthStep;
            // On the last ramp frame the values snap to whatever is published now, so rounding in
            // the steps does not linger.
            if (--v.rampLeft == 0) {
                float target = v.volume.load(std::memory_order_relaxed);
                gain = target >= 0.0f ? target : 0.0f;
                pitch = cleanPitch(v.pitch.load(std::memory_order_relaxed));
                depth = cleanDepth(v.depth.load(std::memory_order_relaxed));
            }
        }
        // Recomputed each frame, so a pitch glide is heard within the block.
        const double step = double(pitch) * rateRatio;
        if (pos >= double(total)) {
            if (!v.loop) {
                ended = true;
                break;
            }
            // A loop still being decoded cannot wrap: it waits at its end, counting an underrun
            // per block, until it is complete.
            if (!complete) {
                underruns_.fetch_add(1, std::memory_order_relaxed);
                break;
            }
            // fmod keeps the fraction: a 1000-frame loop at 1000.3 resumes at 0.3.
            pos = std::fmod(pos, double(total));
        }
        const long long k = static_cast<long long>(pos);
        // The interpolation reads up to frame k + 2, which must already be decoded.
        if (k + 2 >= ready && !complete) {
            // The decoder has not got this far yet: hold here until it has.
            underruns_.fetch_add(1, std::memory_order_relaxed);
            break;
        }
        const float t = static_cast<float>(pos - double(k));
        float s[2] = {0.0f, 0.0f};
        // At most two channels are mixed; any further channels are ignored.
        for (int c = 0; c < std::min(ch, 2); ++c) {
            float y0, y1, y2, y3;
            // All four neighbours are in range, so they are read directly; at edges, at() handles
            // wrapping and silence.
            if (k >= 1 && k + 2 < ready) {
                const float* p = data + (k - 1) * ch + c;
                y0 = p[0];
                y1 = p[ch];
                y2 = p[2 * ch];
                y3 = p[3 * ch];
            } else {
                y0 = at(k - 1, c);
                y1 = at(k, c);
                y2 = at(k + 1, c);
                y3 = at(k + 2, c);
            }
            // Catmull-Rom through the four neighbours.
            const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            const float bq = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            const float cq = -0.5f * y0 + 0.5f * y2;
            s[c] = ((a * t + bq) * t + cq) * t + y1;
        }
        // Mono is copied to both sides.
        if (ch == 1) s[1] = s[0];
        // Depth 0 gives gain, depth 1 gives gain × swing; depth 0.5 with swing 0.3 gives 0.65 ×
        // gain.
        const float level = swing ? gain * (1.0f - depth * (1.0f - swing[i])) : gain;
        out[2 * i] += s[0] * level;
        out[2 * i + 1] += s[1] * level;
        pos += step;
        consumed += step;
    }
    // The glide state carries into the next block; volume is kept non-negative.
    v.applied = gain < 0.0f ? 0.0f : gain;
    v.appliedPitch = pitch;
    v.appliedDepth = cleanDepth(depth);
    v.position = pos;
    v.consumed += consumed;
    // played is consumed truncated, counting source frames across wraps; it updates once per
    // block.
    v.played.store(static_cast<long long>(v.consumed), std::memory_order_relaxed);
    return !ended;
}

} // namespace korvane
