/*
 * Wraps an SDL2 audio device as an AudioOutput that pulls samples from a MixEngine on SDL's audio
 * thread. open() initialises SDL's audio subsystem, requests 44.1 kHz float output with
 * MixEngine::kOutputChannels channels and kDeviceBufferFrames-frame buffers, gives the engine the
 * granted rate and then unpauses the device. From then on SDL calls callback(), which has the
 * engine render straight into SDL's buffer and, when a stats block was given, updates its
 * counters. close() releases the device and then the subsystem, and the destructor runs it too;
 * the factory functions hand out new, unopened outputs.
 */
#include "audio/sdl_audio_device.h"

#include <SDL.h>

#include <chrono>

namespace korvane {
namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(AudioDeviceStats* stats) : stats_(stats) {}
    ~SdlAudioOutput() override { close(); }

    bool open(MixEngine& engine) override
    {
        // An output that is already open reports success and keeps rendering from the engine it
        // was first opened with.
        if (device_ != 0) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Recorded so that close() quits only a subsystem this output initialised, including after
        // a failed open below.
        subsystem_ = true;
        engine_ = &engine;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = MixEngine::kOutputChannels;
        want.samples = kDeviceBufferFrames;
        want.callback = &SdlAudioOutput::callback;
        // The static callback recovers the object from userdata, so the object must outlive the
        // device; the destructor's close() ensures that.
        want.userdata = this;
        SDL_AudioSpec have{};
        // SDL converts if the hardware wants something else, so render()
        // always sees 44.1 kHz stereo float.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            // Quits the subsystem initialised above, so a failed open leaves nothing running.
            close();
            return false;
        }
        // Set before unpausing, so the first callback already renders at the device rate.
        engine.setOutputRate(have.freq);
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void close() override
    {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);  // waits for a running callback
            device_ = 0;
        }
        if (subsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
        }
    }

private:
    static void callback(void* userdata, Uint8* stream, int bytes)
    {
        auto* self = static_cast<SdlAudioOutput*>(userdata);
        // SDL gives a byte count; for example, with two channels 4096 bytes / (4 × 2) = 512
        // frames.
        const int frames = bytes / int(sizeof(float) * MixEngine::kOutputChannels);
        const auto begin = std::chrono::steady_clock::now();
        self->engine_->render(reinterpret_cast<float*>(stream), frames);
        if (AudioDeviceStats* s = self->stats_) {
            const long long ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin).count();
            // The counters are independent tallies, so relaxed ordering is enough.
            s->callbacks.fetch_add(1, std::memory_order_relaxed);
            s->frames.fetch_add(frames, std::memory_order_relaxed);
            long long slowest = s->slowest_ns.load(std::memory_order_relaxed);
            // On failure compare_exchange_weak reloads slowest, so the loop ends once the stored
            // maximum is at least ns.
            while (ns > slowest && !s->slowest_ns.compare_exchange_weak(slowest, ns, std::memory_order_relaxed)) {
            }
        }
    }

    AudioDeviceStats* stats_;
    MixEngine* engine_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
};

} // namespace

std::unique_ptr<AudioOutput> makeSdlAudioOutput(AudioDeviceStats* stats)
{
    return std::make_unique<SdlAudioOutput>(stats);
}

AudioOutputFactory sdlAudioOutputFactory(AudioDeviceStats* stats)
{
    return [stats] { return makeSdlAudioOutput(stats); };
}

} // namespace korvane
