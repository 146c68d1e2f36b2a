#pragma once
// An AudioMixer on a stand-in device: the test renders the output itself
// and moves the mixer's clock by hand.
#include "audio/audio_mixer.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include "audio_fixtures.h"
#include "temp_dir.h"

#include <memory>
#include <vector>

namespace korvane::test {

class ManualOutput final : public AudioOutput {
public:
    bool open(MixEngine&) override { return true; }
    void close() override {}
};

struct MixerRig {
    TempDir assets;
    double now = 100.0;
    AudioMixer mixer{[] { return std::make_unique<ManualOutput>(); }, [this] { return now; }};

    MixerRig() { mixer.start(assets.str()); }
    std::string file(const std::string& relative) const { return assets.str(relative); }
    std::vector<float> render(int frames)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.engine().render(out.data(), frames);
        return out;
    }
    // One game frame of 1/60 s: the engine update, then its share of audio.
    std::vector<float> frame(const EngineAudioInput& input, double dt = 1.0 / 60.0)
    {
        now += dt;
        mixer.updateEngine(input);
        return render(static_cast<int>(std::lround(44100 * dt)));
    }
};

// Turbo, supercharger, nitrous and town: the other slots of the engine update.
inline void writeEngineExtras(MixerRig& rig)
{
    writeTone(rig.file("audio/sfx_turbo.ogg"), 2000, 1.0, 1, 44100, 0.01);
    writeTone(rig.file("audio/sfx_supercharger.wav"), 1500, 1.0, 1, 44100, 0.01);
    writeTone(rig.file("audio/snd_nos.wav"), 3000, 1.0, 1, 44100, 0.01);
    writeTone(rig.file("audio/snd_town.ogg"), 100, 1.0, 1, 44100, 0.01);
    // The overrun pops a lift at speed may play.
    for (int i = 0; i < kOverrunPopCount; ++i) writeTone(rig.file(overrunPath(false, i)), 200, 0.1, 1, 44100, 0.01);
    for (int i = 0; i < kOverrunCrackleCount; ++i) writeTone(rig.file(overrunPath(true, i)), 250, 0.3, 1, 44100, 0.01);
}

// A build with fixed sample profiles (no engine pack) and a plain spec.
inline VehicleBuild sampleBuild(int soundOn = 7, int soundOff = 7)
{
    VehicleBuild b;
    b.sound_on = soundOn;
    b.sound_off = soundOff;
    return b;
}

inline EngineAudioInput engineInput(const VehicleBuild& build, const DrivetrainSpec& spec, double rpm, bool throttle)
{
    EngineAudioInput in;
    in.build = &build;
    in.spec = &spec;
    in.rpm = rpm;
    in.throttle = throttle;
    in.audible = true;
    in.sound_on = true;
    return in;
}

} // namespace korvane::test
