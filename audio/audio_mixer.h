#pragma once
// AudioMixer: the one owner of the audio device and of every sound the game
// plays. One-shot sounds, seven looping stream slots, the engine pack of the
// active engine and the two menu-music mixes, with the seven volume
// categories turned into gains. Everything here runs on the game thread; the
// device's thread only runs MixEngine::render. A sound that cannot be loaded
// is counted and stays silent.
#include "audio/audio_clips.h"
#include "audio/engine_pack_table.h"
#include "audio/engine_sound.h"
#include "audio/mix_engine.h"
#include "audio/sound_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

struct VehicleBuild;
struct DrivetrainSpec;

// The audio device as the mixer sees it: opened on an engine whose render()
// it calls from its own thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // True when the device runs; it may change the engine's output rate first.
    virtual bool open(MixEngine& engine) = 0;
    virtual void close() = 0;
};
using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>()>;

// What the engine sound follows this frame.
struct EngineAudioInput {
    const VehicleBuild* build = nullptr;
    const DrivetrainSpec* spec = nullptr;
    double rpm = 0.0;
    double clock = 0.0;  // the engine state's time_s
    int gear = 1;
    double boost_psi = 0.0;
    bool launch_control_active = false;
    bool nos_active = false;
    bool burnout = false;
    bool neutral = false;
    bool handbrake = false;
    bool throttle = false;
    bool brake = false;
    double collision_level = 0.0;
    bool audible = false;
    bool sound_on = true;
    bool garage_limiter = false;
    bool stationary = false;
};

// Menu-music context codes passed by the frame loop.
inline constexpr int kMusicContextSilence = -1;
inline constexpr int kMusicContextMenu = 46;
inline constexpr int kMusicContextGarage = 5;
inline constexpr int kMusicContextWorkshop = 4;

class AudioMixer {
public:
    // The factory opens the device at start(); none keeps the mixer silent.
    // The clock (monotonic seconds) drives the frame time; the system's by default.
    explicit AudioMixer(AudioOutputFactory output = {}, std::function<double()> clock = {});
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the device; every other call does nothing while not ready.
    void start(const std::string& assetRoot);
    void shutdown();
    bool ready() const { return ready_; }
    int failures() const { return failures_; }

    void setSoundSet(int set);
    int soundSet() const { return set_; }
    // One-shot id at volume × its category gain, from the start.
    void play(int id, double volume);
    // Master, engine, turbo, effects, ambience, interface, music.
    void setGains(const std::array<double, kSoundCategoryCount>& gains);
    const std::array<double, kSoundCategoryCount>& gains() const { return gains_; }
    // A looping stream slot: id at volume × category × stream gain, pitched;
    // modulation: its share of the limiter's swing (MixEngine::Modulation).
    void updateStream(int slot, int id, double volume, double pitch, double modulation = 0.0);

    // The whole per-frame engine sound.
    void updateEngine(const EngineAudioInput& input);
    // After updateEngine, with its frame time.
    void updateMenuMusic(int context, bool soundOn);

    bool loadEnginePack(int engineId);
    // modulated: the loops follow the limiter's swing, which the mixer
    // applies in the audio callback (MixEngine::Modulation).
    void mixEnginePack(double rpm, double load, double g, bool modulated, bool onAuto, bool offAuto);
    void startEngine(const VehicleBuild& build, bool soundOn);
    void stopEngine(bool playIgnitionOff);

    // Figures for last-session.txt and the state dump.
    double inductionLevelReported() const { return inductionReported_; }
    int loadedEngineId() const { return loadedEngineId_; }
    int packStreamStarts() const { return streamStarts_; }
    int packStartups() const { return startups_; }
    int packShutdowns() const { return shutdowns_; }
    double packFiringRatio() const { return packFiringRatio_; }
    int overrunPops() const { return overrunPlayed_; }
    double packGain() const { return packGain_; }
    const char* menuMusicContextLabel() const;
    double menuMusicGain() const { return musicDry_ + musicGarage_; }
    double menuMusicDry() const { return musicDry_; }
    double menuMusicGarage() const { return musicGarage_; }
    int menuMusicStarts() const { return musicStarts_; }
    double menuMusicSeconds() const { return musicSeconds_; }

    // Inspection, for tests and tools.
    MixEngine& engine() { return engine_; }
    int slotId(int slot) const;
    double slotVolume(int slot) const;
    double slotPitch(int slot) const;
    bool packLoaded() const { return pack_ != nullptr; }
    int rememberedEngineId() const { return rememberedEngineId_; }
    std::vector<double> packLoopVolumes() const;
    std::vector<double> packLoopPitches() const;
    const EngineTone& engineTone() const { return tone_; }
    bool startPhase() const { return startPhase_; }
    double frameTime() const { return dt_; }
    bool musicLoaded() const { return musicLoaded_; }

private:
    struct Slot {
        int id = -1;
        std::unique_ptr<Stream> stream;
        std::shared_ptr<const ByteBuffer> buffer;  // an engine sample, conditioned
        double volume = 0.0;
        double pitch = 1.0;
    };
    struct PackLoop {
        std::unique_ptr<Stream> stream;
        double volume = 0.0;
        double pitch = 1.0;
    };
    std::string path(const std::string& relative) const;
    double categoryGain(SoundCategory category) const { return gains_[static_cast<std::size_t>(category)]; }
    void resetEngineMemory();
    void unloadSlot(Slot& slot);
    void unloadPack();
    void unloadMusic();
    void tickClock();
    void stopOneShots();
    double overrunRandom();
    void startOverrun(double rpm, const EngineFiring& firing);
    void playOverrun(bool heard);

    MixEngine engine_;
    AudioOutputFactory outputFactory_;
    std::function<double()> clock_;
    std::unique_ptr<AudioOutput> output_;
    bool ready_ = false;
    std::string assetRoot_;
    std::array<double, kSoundCategoryCount> gains_{1, 1, 1, 1, 1, 1, 1};
    int set_ = 0;
    std::map<int, Sound> oneShots_;
    std::map<int, double> lastVolumes_;
    std::array<Slot, kStreamSlotCount> slots_;
    int failures_ = 0;

    // Frame clock.
    bool clockStarted_ = false;
    double previousTime_ = 0.0;
    double dt_ = 1.0 / 60.0;

    // Engine sound memory.
    EngineTone tone_;
    int previousGear_ = 1;
    bool previousOnLoad_ = false;
    bool previousNitrous_ = false;
    double previousInduction_ = 0.0;
    double previousCollision_ = 0.0;
    double nextPopTime_ = 0.0;
    int crashCount_ = 0;
    bool soundOn_ = true;
    double inductionReported_ = 0.0;

    // Overrun pops and crackles: one-shots on a lift, at queued times.
    std::vector<Sound> overrunSounds_;
    bool overrunTried_ = false;
    std::vector<double> overrunQueue_;
    double overrunClock_ = 0.0;
    std::uint32_t overrunSeed_ = 0x5eed5eedu;
    int overrunPlayed_ = 0;

    // Engine pack.
    double packFiringRatio_ = 1.0;
    int rememberedEngineId_ = -1;
    const EnginePack* pack_ = nullptr;
    std::vector<PackLoop> packLoops_;
    Sound startupSound_;
    Sound ignitionOffSound_;
    bool startPhase_ = false;
    double startTimer_ = 0.0;
    int loadedEngineId_ = 0;
    double packGain_ = 0.0;
    int streamStarts_ = 0;
    int startups_ = 0;
    int shutdowns_ = 0;

    // Menu music.
    std::unique_ptr<Stream> musicDryStream_;
    std::unique_ptr<Stream> musicGarageStream_;
    bool musicLoaded_ = false;
    bool musicTried_ = false;
    double musicDry_ = 0.0;
    double musicGarage_ = 0.0;
    int musicLabel_ = 1;
    int musicStarts_ = 0;
    double musicSeconds_ = 0.0;
};

} // namespace korvane
