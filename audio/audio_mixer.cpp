/*
 * AudioMixer turns each game frame's engine and menu state into volumes, pitches and modulation on
 * MixEngine voices. start() opens the output through the factory. updateEngine runs every frame:
 * it ticks the clock that sets dt_, picks the sound set, mixes the sample slots and any engine
 * pack, and fires one-shots and overrun pops from what changed since the previous frame.
 * updateMenuMusic crossfades two looped music streams using the dt_ that updateEngine last set.
 * shutdown() frees every stream and sound before closing the output, and releases the engine's
 * buffers only after that.
 */
#include "audio/audio_mixer.h"

#include "audio/loop_conditioning.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"
#include "vehicle/engine_tables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {
namespace {

double systemSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Non-finite gains count as full volume; others are clamped, so -0.2 becomes 0 and 1.5 becomes 1.
double cleanGain(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0; }

bool regularFile(const std::string& p)
{
    std::error_code ec;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    return fs::is_regular_file(p, ec);
}

} // namespace

AudioMixer::AudioMixer(AudioOutputFactory output, std::function<double()> clock)
    : outputFactory_(std::move(output)), clock_(clock ? std::move(clock) : std::function<double()>(systemSeconds)),
      startupSound_(engine_), ignitionOffSound_(engine_)
{
}

AudioMixer::~AudioMixer() { shutdown(); }

std::string AudioMixer::path(const std::string& relative) const { return (fs::path(assetRoot_) / relative).string(); }

void AudioMixer::start(const std::string& assetRoot)
{
    // The root is stored even when the output is already open or cannot be made, so later path()
    // calls use it either way.
    assetRoot_ = assetRoot;
    if (ready_ || !outputFactory_) return;
    output_ = outputFactory_();
    ready_ = output_ && output_->open(engine_);
    // After a failed open no output is kept and ready_ stays false. Every update then returns
    // early, and start() can be tried again.
    if (!ready_) {
        output_.reset();
        return;
    }
    // Category 0 doubles as the master gain.
    engine_.setMasterGain(static_cast<float>(gains_[0]));
}

void AudioMixer::shutdown()
{
    if (!ready_) return;
    overrunSounds_.clear();
    overrunQueue_.clear();
    unloadPack();
    unloadMusic();
    for (Slot& slot : slots_) unloadSlot(slot);
    oneShots_.clear();
    lastVolumes_.clear();
    output_->close();
    output_.reset();
    // The device thread is gone: every buffer can go.
    engine_.releaseAll();
    ready_ = false;
}

void AudioMixer::resetEngineMemory()
{
    // Previous-frame values are reset so the next update sees no gear change, lift, nitrous start
    // or collision step. A launch-control pop may also fire at once.
    previousGear_ = 1;
    previousOnLoad_ = false;
    previousNitrous_ = false;
    previousInduction_ = 0.0;
    previousCollision_ = 0.0;
    nextPopTime_ = 0.0;
}

void AudioMixer::unloadSlot(Slot& slot)
{
    slot.stream.reset();
    slot.buffer.reset();
    // With id -1, the next updateStream for this slot with a real sound id reopens a stream.
    slot.id = -1;
    slot.volume = 0.0;
}

void AudioMixer::setSoundSet(int set)
{
    set = clampSoundSet(set);
    // The set is clamped first, so two out-of-range requests that clamp to the same set cause no
    // reload.
    if (set == set_) return;
    // Files differ per set, so open slot streams and cached one-shots are dropped and reopened
    // from the new set on demand.
    for (Slot& slot : slots_)
        if (slot.stream) unloadSlot(slot);
    oneShots_.clear();
    lastVolumes_.clear();
    set_ = set;
    resetEngineMemory();
}

void AudioMixer::play(int id, double volume)
{
    if (!ready_ || !soundRow(id)) return;
    auto it = oneShots_.find(id);
    if (it == oneShots_.end()) {
        Sound sound(engine_);
        if (!sound.load(path(soundPath(set_, id)))) {
            ++failures_;  // tried again at the next request
            return;
        }
        it = oneShots_.emplace(id, std::move(sound)).first;
    }
    // The volume is recorded before the category gain is applied, so setGains can rescale a
    // one-shot later.
    lastVolumes_[id] = volume;
    it->second.setVolume(static_cast<float>(volume * categoryGain(oneShotCategory(id))));
    it->second.play();
}

void AudioMixer::stopOneShots()
{
    for (auto& [id, sound] : oneShots_) sound.stop();
}

void AudioMixer::setGains(const std::array<double, kSoundCategoryCount>& gains)
{
    std::array<double, kSoundCategoryCount> clean;
    for (std::size_t i = 0; i < clean.size(); ++i) clean[i] = cleanGain(gains[i]);
    // Comparing after cleaning means repeating the same settings changes nothing. Before start()
    // the gains are only stored, and start() applies the master.
    if (clean == gains_) return;
    gains_ = clean;
    if (!ready_) return;
    engine_.setMasterGain(static_cast<float>(gains_[0]));
    for (auto& [id, sound] : oneShots_) {
        const auto last = lastVolumes_.find(id);
        const double v = last != lastVolumes_.end() ? last->second : 0.0;
        sound.setVolume(static_cast<float>(v * categoryGain(oneShotCategory(id))));
    }
    const float packSounds = static_cast<float>(categoryGain(SoundCategory::Engine) * 0.45);
    startupSound_.setVolume(packSounds);
    ignitionOffSound_.setVolume(packSounds);
}

void AudioMixer::updateStream(int slotIndex, int id, double volume, double pitch, double modulation)
{
    if (!ready_ || slotIndex < 0 || slotIndex >= kStreamSlotCount) return;
    Slot& slot = slots_[static_cast<std::size_t>(slotIndex)];
    // 1. Down to 0.1: a two-cylinder's idle on the four's sample recorded at
    // 3500 rpm plays at about 0.11 (the firing-rate pitch law).
    pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.1, 3.0) : 1.0;
    // 2. A new sound for this slot.
    if (id != slot.id) {
        unloadSlot(slot);
        const std::string file = path(soundPath(set_, id));
        auto stream = std::make_unique<Stream>(engine_);
        bool opened = false;
        if (soundIsEngineSample(id)) {
            // Engine samples loop: conditioned once, here, so the loop point
            // does not click; then played from memory as a WAV.
            const Wave wave = decodeWaveFile(file);
            if (wave.valid()) {
                if (auto samples = conditionLoop(wave.samples, wave.frames, wave.channels, wave.sample_rate)) {
                    // The slot holds the conditioned WAV, so its bytes outlive the stream reading
                    // them. Any failure on this path falls through to opening the file unchanged.
                    slot.buffer = std::make_shared<const ByteBuffer>(
                        encodeWav16(*samples, wave.channels, wave.sample_rate));
                    opened = stream->openMemory(slot.buffer, ".wav");
                }
            }
        }
        if (!opened) {
            slot.buffer.reset();
            opened = stream->openFile(file);
        }
        if (!opened) {
            // No stream is kept, and the return comes before feed, so a slot that failed to open
            // is never dereferenced.
            slot.id = -1;
            ++failures_;  // tried again next frame
            return;
        }
        slot.id = id;
        slot.stream = std::move(stream);
        slot.stream->setLooping(true);
        // A new stream starts silent and slot.volume restarts at 0, so step 5 fades it in.
        slot.stream->setVolume(0.0f);
        slot.stream->setPitch(static_cast<float>(pitch));
        slot.stream->play();
        slot.volume = 0.0;
    }
    // 3.
    slot.stream->feed();
    // 4.
    double target = categoryGain(streamSlotCategory(slotIndex)) * volume * soundStreamGain(set_, id);
    // Non-positive or NaN products give 0, which takes the immediate-silence branch below.
    target = target > 0.0 ? std::min(1.0, target) : 0.0;
    // 5. Fades in and follows smoothly; silence is immediate.
    if (target != 0.0) slot.volume += (target - slot.volume) * (1.0 - std::exp(-dt_ / 0.015));
    else slot.volume = 0.0;
    // 6.
    slot.pitch = pitch;
    slot.stream->setVolume(static_cast<float>(slot.volume));
    slot.stream->setPitch(static_cast<float>(pitch));
    slot.stream->setModulationDepth(static_cast<float>(std::clamp(modulation, 0.0, 1.0)));
}

void AudioMixer::tickClock()
{
    const double now = clock_();
    if (!clockStarted_) {
        // The first tick has no previous time, so one 60 Hz frame is assumed.
        dt_ = 1.0 / 60.0;
        clockStarted_ = true;
    } else {
        const double d = now - previousTime_;
        // Steps are held to 0–0.1 s. A one-second stall fades as a single 0.1 s step, and a
        // backward or broken clock gives 0.
        dt_ = std::isfinite(d) ? std::clamp(d, 0.0, 0.1) : 0.0;
    }
    previousTime_ = now;
    // The values published this frame glide in over about one frame.
    engine_.setRampFrames(static_cast<int>(std::lround(std::max(dt_, 1.0 / 240.0) * engine_.outputRate())));
}

void AudioMixer::updateEngine(const EngineAudioInput& in)
{
    if (!ready_ || !in.build || !in.spec) return;
    engine_.collect();
    const VehicleBuild& build = *in.build;
    const DrivetrainSpec& spec = *in.spec;
    // 1.
    setSoundSet(build.audio_source);
    tickClock();
    soundOn_ = in.sound_on;
    if (!in.sound_on) {
        // With sound off, one-shots and both pack recordings stop at once, and any start-up
        // hand-over in progress is abandoned.
        stopOneShots();
        startupSound_.stop();
        ignitionOffSound_.stop();
        startPhase_ = false;
    }
    // 2.
    const auto [onId, offId] = engineSampleIds(build);
    // 3.
    const bool onLoad = in.audible && in.throttle && (!in.brake || in.burnout || in.neutral || in.handbrake);
    // 4.
    const bool heard = in.audible && in.sound_on && !spec.electric;
    // B gates the engine's levels: it is 0 when the engine is inaudible, sound is off or the car
    // is electric.
    const double B = heard ? 1.0 : 0.0;
    // 5.
    const double rpm = std::max(in.rpm, 0.0);
    updateEngineTone(tone_, rpm, heard, onLoad, dt_);
    const EngineFiring firing = buildFiring(build);
    // 6. The garage limiter's 10 Hz swell, the launch control's 10 Hz chop:
    // applied by the mixer inside the audio callback, sample by sample, to
    // the on-load side (a value per game frame aliases below 20 frames a
    // second). Here only which swing, and which voices follow it.
    const bool modulated = in.garage_limiter || in.launch_control_active;
    if (modulated) engine_.setModulation(in.garage_limiter ? Modulation::Swell : Modulation::Chop);
    // 7. A sample engine grows louder with its speed, as a pack's loops do.
    const double speedLevel = sampleSpeedLevel(rpm);
    double L = 0.4 * B * tone_.load * speedLevel;
    double K = 0.32 * B * (1.0 - tone_.load) * speedLevel;
    // 8. The engine pack replaces the samples on its AUTO sides.
    const bool onAuto = build.sound_on < 0, offAuto = build.sound_off < 0;
    const int engineId = soundEngineId(build);
    double g = 0.0;
    if (onAuto || offAuto) {
        // A pack loads only for an audible combustion engine. Its gain then follows B, and each
        // AUTO side's sample level is zeroed.
        if (in.audible && !spec.electric) {
            if (loadEnginePack(engineId)) {
                g = B;
                if (onAuto) L = 0.0;
                if (offAuto) K = 0.0;
            }
        } else if (!(pack_ && loadedEngineId_ == engineId)) {
            unloadPack();
            rememberedEngineId_ = -1;
        }
    } else {
        unloadPack();
        rememberedEngineId_ = -1;
    }
    // A pack of another firing rate (a V6 on the four's pack, a W16 on the
    // V12's) plays at this engine's own rate.
    packFiringRatio_ = pack_ && pack_->cylinders > 0 && firing.events_per_rev > 0
                           ? firing.events_per_rev / (pack_->cylinders / 2.0)
                           : 1.0;
    mixEnginePack(rpm, tone_.load, g, modulated, onAuto, offAuto);
    // 9. One stream when both sides play the same sample (22 is 21's twin);
    // the on-load share of it follows the swing.
    double onDepth = modulated ? 1.0 : 0.0;
    if ((onId == 22 ? 21 : onId) == (offId == 22 ? 21 : offId)) {
        // The merged stream's modulation depth is the on-load share. For example, L 0.3 and K 0.1
        // give depth 0.75 and one stream at 0.4, while the off-load slot gets 0.
        onDepth = modulated && L + K > 0.0 ? L / (L + K) : 0.0;
        L += K;
        K = 0.0;
    }
    // 10. Each sample at the engine's firing rate.
    updateStream(kSlotEngineOnLoad, onId, L, samplePlaybackPitch(tone_.pitch, onId, firing.events_per_rev), onDepth);
    updateStream(kSlotEngineOffLoad, offId, K, samplePlaybackPitch(tone_.pitch, offId, firing.events_per_rev));
    // 11.
    const double l = inductionLevel(in.stationary, rpm, tone_.load, spec, in.boost_psi);
    inductionReported_ = heard ? l : 0.0;
    // 12.
    const SlotLevel whistle = turboWhistle(l, spec);
    updateStream(kSlotTurbo, kSoundTurbo, spec.supercharged ? 0.0 : whistle.volume * B, whistle.pitch);
    // 13.
    // The whine keeps its own range (rpm / 10000 + 0.5 up to 1.65).
    const double whinePitch = std::clamp(tone_.pitch * kEngineSampleRpm / 10000.0 + 0.5, 0.5, 1.65);
    // The whine level is l / 50, capped at 0.6, so l of 15 gives 0.3.
    updateStream(kSlotSupercharger, kSoundSupercharger, spec.supercharged ? std::clamp(l / 50.0, 0.0, 0.6) * B : 0.0,
                 whinePitch);
    // 14.
    Slot& nitrous = slots_[kSlotNitrous];
    // On the frame nitrous switches on, the looping hiss restarts from its beginning.
    if (in.nos_active && !previousNitrous_ && nitrous.stream) nitrous.stream->rewind();
    updateStream(kSlotNitrous, kSoundNitrous, in.nos_active ? B * 0.35 : 0.0, 1.0);
    // 15.
    updateStream(kSlotAmbience, kSoundTown, !in.sound_on ? 0.0 : (in.audible ? 0.025 : 0.12), 1.0);
    // 16. Effects.
    const bool gearChanged = in.gear != previousGear_;
    if (in.audible && in.sound_on) {
        if (in.launch_control_active && in.clock >= nextPopTime_) {
            play(kSoundPop, 0.12);
            // Launch-control pops come at most once every 0.13 s of the input clock.
            nextPopTime_ = in.clock + 0.13;
        }
        if (gearChanged) play(kSoundShift, 0.3);
        // A blow-off needs an induction level above 2 on the previous frame, together with a lift
        // or a shift.
        if (((previousOnLoad_ && !onLoad) || gearChanged) && previousInduction_ > 2.0 && !spec.supercharged)
            play(blowOffSoundId(build.bov, spec), 0.42);
        if (in.collision_level > previousCollision_ + 0.5) {
            // Three crash sounds play in turn, each on a rise of more than 0.5 in collision level
            // since the last frame.
            play(kSoundCrash1 + crashCount_ % 3, 0.55);
            ++crashCount_;
        }
        if (gearChanged && build.partIn(PartSlot::Exhaust) != 0) play(kSoundPop, 0.25);
        if (previousOnLoad_ && !onLoad) startOverrun(rpm, firing);
    }
    // This is called every frame so the overrun clock keeps running; a frame that is not heard
    // clears any pending pops.
    playOverrun(in.audible && in.sound_on && !spec.electric);
    // 17.
    previousGear_ = in.gear;
    previousOnLoad_ = onLoad;
    previousNitrous_ = in.nos_active;
    previousInduction_ = l;
    previousCollision_ = in.collision_level;
}

namespace {

// How readily each family pops on a lift (the engines with loud, open
// exhausts and rich overrun fuelling most).
double overrunTendency(FiringFamily family)
{
    switch (family) {
    case FiringFamily::Electric: return 0.0;
    case FiringFamily::V8CrossPlane: return 0.9;
    case FiringFamily::Rotary: return 1.0;
    case FiringFamily::FlatFour: return 0.8;
    case FiringFamily::V12: return 0.45;
    case FiringFamily::V6:
    case FiringFamily::FlatSix: return 0.55;
    default: return 0.65;
    }
}

} // namespace

double AudioMixer::overrunRandom()
{
    // The mixer's own 32-bit LCG (the game's simulation stays untouched).
    overrunSeed_ = 1664525u * overrunSeed_ + 1013904223u;
    // The top 24 of the 32 bits, divided by 2^24, give a value in [0, 1).
    return double(overrunSeed_ >> 8) / double(1u << 24);
}

void AudioMixer::startOverrun(double rpm, const EngineFiring& firing)
{
    // Off a high rev only, and not every time: a run of one to five pops or
    // crackles over the next half second.
    const double tendency = overrunTendency(firing.family);
    // Example: a cross-plane V8 (0.9) lifting at 4500 rpm pops with chance 0.9 × min(1, 0.35 +
    // 0.5) = 0.765. The run is 1 + floor(r × 4.6), so one to five pops.
    if (rpm < 2500.0 || tendency <= 0.0) return;
    const double chance = tendency * std::min(1.0, 0.35 + (rpm - 2500.0) / 4000.0);
    if (overrunRandom() >= chance) return;
    const int count = 1 + static_cast<int>(overrunRandom() * (1.0 + 4.0 * tendency));
    // A new lift replaces any run still pending.
    overrunQueue_.clear();
    // The first pop falls 40–120 ms after the lift, and later ones 50–190 ms apart.
    double at = overrunClock_ + 0.04 + 0.08 * overrunRandom();
    for (int i = 0; i < count && i < 8; ++i) {
        overrunQueue_.push_back(at);
        at += 0.05 + 0.14 * overrunRandom();
    }
}

void AudioMixer::playOverrun(bool heard)
{
    overrunClock_ += dt_;
    if (!heard) {
        overrunQueue_.clear();
        return;
    }
    while (!overrunQueue_.empty() && overrunQueue_.front() <= overrunClock_) {
        overrunQueue_.erase(overrunQueue_.begin());
        // Files that fail are skipped and the rest are kept; loading is never retried.
        if (!overrunTried_) {
            // Loaded once, on the first lift: a missing file counts once.
            overrunTried_ = true;
            for (int i = 0; i < kOverrunPopCount + kOverrunCrackleCount; ++i) {
                Sound sound(engine_);
                const bool crackle = i >= kOverrunPopCount;
                if (sound.load(path(overrunPath(crackle, crackle ? i - kOverrunPopCount : i))))
                    overrunSounds_.push_back(std::move(sound));
                else
                    ++failures_;
            }
        }
        if (overrunSounds_.empty()) continue;
        Sound& sound = overrunSounds_[static_cast<std::size_t>(overrunRandom() * double(overrunSounds_.size())) %
                                      overrunSounds_.size()];
        // Each pop plays at 0.18–0.38 of the engine category gain.
        sound.setVolume(static_cast<float>((0.18 + 0.2 * overrunRandom()) * categoryGain(SoundCategory::Engine)));
        sound.play();
        ++overrunPlayed_;
    }
}

const char* AudioMixer::menuMusicContextLabel() const
{
    static constexpr const char* kLabels[4] = {"SILENCE", "MENU", "GARAGE", "CUSTOMISATION"};
    // Out-of-range labels clamp to the ends of the table.
    return kLabels[std::clamp(musicLabel_, 0, 3)];
}

void AudioMixer::updateMenuMusic(int context, bool soundOn)
{
    // 1.
    if (context < 0) musicLabel_ = 0;
    else if (context == kMusicContextGarage) musicLabel_ = 2;
    else if (context == kMusicContextWorkshop) musicLabel_ = 3;
    else musicLabel_ = 1;
    if (!ready_) return;
    // 2. Free drive: paused where it stands.
    if (context < 0) {
        // Volume goes to 0 before pausing and the levels reset, so a menu later fades back in from
        // silence at the paused position.
        if (musicLoaded_) {
            musicDryStream_->setVolume(0.0f);
            musicGarageStream_->setVolume(0.0f);
            musicDryStream_->pause();
            musicGarageStream_->pause();
        }
        musicDry_ = musicGarage_ = 0.0;
        return;
    }
    // 3. Both mixes start together, once, so they share one timeline.
    if (!musicTried_) {
        musicTried_ = true;
        auto dry = std::make_unique<Stream>(engine_);
        auto garage = std::make_unique<Stream>(engine_);
        // If either file fails, both new streams are dropped: the dry and garage mixes only ever
        // play as a pair.
        if (dry->openFile(path(kMenuMusicDry)) && garage->openFile(path(kMenuMusicGarage))) {
            musicDryStream_ = std::move(dry);
            musicGarageStream_ = std::move(garage);
            musicLoaded_ = true;
            for (Stream* s : {musicDryStream_.get(), musicGarageStream_.get()}) {
                s->setVolume(0.0f);
                s->setLooping(true);
                s->play();
            }
            musicStarts_ += 2;
        } else {
            ++failures_;  // silent for the rest of the run
        }
    }
    // 4.
    if (!musicLoaded_) return;
    for (Stream* s : {musicDryStream_.get(), musicGarageStream_.get()}) {
        // A stream paused by free drive reports not playing, so this resumes it; feed keeps
        // decoding ahead of it.
        if (!s->playing()) s->resume();
        s->feed();
    }
    // 5.
    const double G = categoryGain(SoundCategory::Music);
    double dryTarget = 0.0, garageTarget = 0.0;
    if (soundOn) {
        const double gm = std::clamp(G, 0.0, 1.0);
        // The workshop plays the garage mix at 0.22, the garage at 0.55, and every other menu the
        // dry mix at 0.55, all scaled by the music gain.
        if (context == kMusicContextWorkshop) garageTarget = 0.22 * gm;
        else if (context == kMusicContextGarage) garageTarget = 0.55 * gm;
        else dryTarget = 0.55 * gm;
    }
    // 6.
    if (soundOn && G != 0.0) {
        // This is a 180 ms crossfade: at 1/60 s each frame closes about 8.8% of the gap.
        const double k = 1.0 - std::exp(-dt_ / 0.18);
        musicDry_ += (dryTarget - musicDry_) * k;
        musicGarage_ += (garageTarget - musicGarage_) * k;
    } else {
        musicDry_ = musicGarage_ = 0.0;
    }
    // 7.
    musicDryStream_->setVolume(static_cast<float>(musicDry_));
    musicGarageStream_->setVolume(static_cast<float>(musicGarage_));
    // The dry stream's position stands for both, since they started together.
    musicSeconds_ = musicDryStream_->timePlayed();
}

void AudioMixer::unloadMusic()
{
    musicDryStream_.reset();
    musicGarageStream_.reset();
    musicLoaded_ = false;
}

void AudioMixer::unloadPack()
{
    packLoops_.clear();
    startupSound_.unload();
    ignitionOffSound_.unload();
    pack_ = nullptr;
    startPhase_ = false;
    startTimer_ = 0.0;
    // rememberedEngineId_ is left as it is, so the same id is not reloaded until another id is
    // asked for or updateEngine clears it.
    loadedEngineId_ = 0;
    packGain_ = 0.0;
}

bool AudioMixer::loadEnginePack(int engineId)
{
    if (!ready_) return false;
    // 1. Each engine is tried once until another one is asked for.
    if (engineId == rememberedEngineId_) return pack_ != nullptr;
    // 2.
    unloadPack();
    rememberedEngineId_ = engineId;
    const EnginePackRow* row = enginePackRowFor(engineId);
    if (!row) return false;
    const EnginePack& pack = *row->pack;
    // 3.
    bool complete = regularFile(path(pack.startup_file)) && regularFile(path(pack.ignition_off_file));
    for (const EngineLoop& loop : pack.loops) complete = complete && regularFile(path(loop.path));
    if (!complete) {
        ++failures_;
        return false;
    }
    // 4. Every loop runs from now on, in step; only volumes and pitches change.
    for (const EngineLoop& loop : pack.loops) {
        PackLoop entry;
        entry.stream = std::make_unique<Stream>(engine_);
        if (!entry.stream->openFile(path(loop.path))) {
            ++failures_;
            // A loop that fails to open takes the already-started loops down with it.
            unloadPack();
            return false;
        }
        entry.stream->setLooping(true);
        entry.stream->setVolume(0.0f);
        entry.stream->play();
        packLoops_.push_back(std::move(entry));
        ++streamStarts_;
    }
    // 5.
    if (!startupSound_.load(path(pack.startup_file)) || !ignitionOffSound_.load(path(pack.ignition_off_file))) {
        ++failures_;
        unloadPack();
        return false;
    }
    const float packSounds = static_cast<float>(categoryGain(SoundCategory::Engine) * 0.45);
    startupSound_.setVolume(packSounds);
    ignitionOffSound_.setVolume(packSounds);
    // 6.
    pack_ = &pack;
    loadedEngineId_ = engineId;
    return true;
}

void AudioMixer::mixEnginePack(double rpm, double load, double g, bool modulated, bool onAuto, bool offAuto)
{
    if (!pack_) return;
    const double engineGain = categoryGain(SoundCategory::Engine);
    // 1. The start-up recording hands over to the loops at its end, or at once
    // when the throttle opens.
    double s = 1.0;
    if (startPhase_) {
        startTimer_ += dt_;
        const double D = pack_->start_duration_s;
        // The fade rises over the recording's last 0.3 s: with a 2 s start-up it is 0.5 at 1.85 s.
        // Load above the fade hands over sooner, since s takes the larger of the two.
        const double fade = std::clamp((startTimer_ - D + 0.3) / 0.3, 0.0, 1.0);
        s = std::max(fade, load);
        startupSound_.setVolume(static_cast<float>((1.0 - s) * g * 0.45 * engineGain));
        if (startTimer_ >= D) {
            startPhase_ = false;
            startupSound_.stop();
        }
    }
    // 2.
    packGain_ = 0.0;
    // Smoothing uses a 35 ms time constant: at 1/60 s each frame moves about 38% of the way to the
    // target.
    const double k = std::exp(-dt_ / 0.035);
    const std::vector<double> speeds = pack_->speeds();
    for (std::size_t i = 0; i < packLoops_.size(); ++i) {
        const EngineLoop& loop = pack_->loops[i];
        PackLoop& entry = packLoops_[i];
        // 3.
        const LoopMix mix = packLoopMix(speeds, loop.rpm, loop.load, rpm, load, onAuto, offAuto, packFiringRatio_);
        // 4.
        if (g > 0.0 && engineGain > 0.0) {
            // The limiter's swing is the mixer's (updateEngine step 6).
            const double target = engineGain * 0.55 * g * s * mix.weight;
            entry.volume += (target - entry.volume) * (1.0 - k);
        } else {
            // With no pack gain or engine gain the loop goes silent at once, while its pitch still
            // follows.
            entry.volume = 0.0;
        }
        entry.pitch += (mix.pitch - entry.pitch) * (1.0 - k);
        // 5.
        entry.stream->setVolume(static_cast<float>(entry.volume));
        entry.stream->setPitch(static_cast<float>(entry.pitch));
        entry.stream->setModulationDepth(modulated ? 1.0f : 0.0f);
        entry.stream->feed();
        packGain_ += entry.volume;
    }
}

void AudioMixer::startEngine(const VehicleBuild& build, bool soundOn)
{
    if (!soundOn || !ready_) return;
    // 1.
    soundOn_ = true;
    setSoundSet(build.audio_source);
    resetEngineMemory();
    // 2. An electric motor makes no start-up sound.
    const int engineId = soundEngineId(build);
    // Only ids 20000–20144 are looked up for an electric stage range; an electric one returns here
    // with no start-up sound.
    if (engineId >= 20000 && engineId <= 20144) {
        const EngineStageRange* range = engineStageRangeFor(engineId);
        if (range && range->electric) return;
    }
    // 3.
    const bool anyAuto = build.sound_on < 0 || build.sound_off < 0;
    // Without an AUTO side, or when the pack cannot load, the plain start one-shot plays instead.
    if (!anyAuto || !loadEnginePack(engineId)) {
        play(kSoundEngineStart, 0.4);
        return;
    }
    // 4.
    ignitionOffSound_.stop();
    // Both recordings are stopped so the start-up plays from its beginning, with mixEnginePack's
    // hand-over timer at 0.
    startupSound_.stop();
    startupSound_.setVolume(static_cast<float>(categoryGain(SoundCategory::Engine) * 0.45));
    startupSound_.play();
    startPhase_ = true;
    startTimer_ = 0.0;
    ++startups_;
}

void AudioMixer::stopEngine(bool playIgnitionOff)
{
    if (!ready_) return;
    // 1.
    if (auto it = oneShots_.find(kSoundEngineStart); it != oneShots_.end()) it->second.stop();
    // 2.
    if (pack_) {
        startupSound_.stop();
        startPhase_ = false;
        // The loops are silenced but keep running, so they stay in step for the next start.
        for (PackLoop& loop : packLoops_) {
            loop.volume = 0.0;
            loop.stream->setVolume(0.0f);
        }
        packGain_ = 0.0;
        if (playIgnitionOff && soundOn_) {
            ignitionOffSound_.setVolume(static_cast<float>(categoryGain(SoundCategory::Engine) * 0.45));
            ignitionOffSound_.play();
            ++shutdowns_;
        } else {
            ignitionOffSound_.stop();
        }
    }
    // 3.
    resetEngineMemory();
}

int AudioMixer::slotId(int slot) const
{
    // Out-of-range slots read as no sound: id -1, volume 0, pitch 1.
    return slot >= 0 && slot < kStreamSlotCount ? slots_[static_cast<std::size_t>(slot)].id : -1;
}

double AudioMixer::slotVolume(int slot) const
{
    return slot >= 0 && slot < kStreamSlotCount ? slots_[static_cast<std::size_t>(slot)].volume : 0.0;
}

double AudioMixer::slotPitch(int slot) const
{
    return slot >= 0 && slot < kStreamSlotCount ? slots_[static_cast<std::size_t>(slot)].pitch : 1.0;
}

std::vector<double> AudioMixer::packLoopVolumes() const
{
    std::vector<double> out;
    for (const PackLoop& loop : packLoops_) out.push_back(loop.volume);
    return out;
}

std::vector<double> AudioMixer::packLoopPitches() const
{
    std::vector<double> out;
    for (const PackLoop& loop : packLoops_) out.push_back(loop.pitch);
    return out;
}

} // namespace korvane
