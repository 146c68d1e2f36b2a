#pragma once
// Engine sound synthesis: firing pulses placed on the crank angle of each
// cylinder (so a cross-plane V8 burbles and a flat-plane V8 screams), routed
// through the exhaust banks and pipes of the engine, the muffler body, an
// intake roar and valvetrain ticks. Load sharpens and strengthens the
// pulses; off load the engine softens. Overrun pops are one-shots of their
// own (renderOverrunPop), played by the game on a lift. Loops hold a whole number
// of engine cycles and every filter runs around the loop, so they repeat
// without a seam.
#include "audio/engine_samples.h"
#include "tools/assetgen/audio_dsp.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvane::assetgen::audio {

// The kinds of engine are the game's own (audio/engine_samples.h): the
// table of what each engine sample records names them so.
using EngineFamily = korvane::FiringFamily;

std::string_view engineFamilyName(EngineFamily family);

struct Resonance {
    double hz;
    double q;
    double gain;  // share of the band-passed signal added to the direct one
};

struct EngineVoice {
    EngineFamily family = EngineFamily::InlineFour;
    // Firing events within one engine cycle: phase in [0, 1), exhaust bank
    // (0 or 1) and a per-cylinder strength (no engine is perfectly even).
    double cycle_revs = 2.0;  // crank revolutions per cycle: 2 (four-stroke), 1 (rotary)
    std::vector<double> phases;
    std::vector<int> banks;
    std::vector<double> weights;
    // Bank 1's pulses reach the collector this many crank degrees after
    // their firing angle (unequal headers): at idle, and from 3000 rpm up,
    // blended in between. Crank angle, not time, so the share of the firing
    // interval is what the layout makes it at every speed.
    double bank_offset_deg = 0;
    double bank_offset_idle_deg = 0;
    // Bank 1's level against bank 0 at idle (1 = equal), even by 3000 rpm.
    double bank_balance_idle = 1.0;
    std::array<double, 2> pipe_ms{2.0, 2.0};  // exhaust pipe reflection delay per bank
    double pipe_feedback = 0.35;
    double pulse_deg = 40;  // crank angle from exhaust opening to the peak of the blowdown pulse
    double crack = 0.3;     // broadband share of a combustion event
    std::array<Resonance, 3> body{};
    double lowpass_on_hz = 3500;   // tone at full load
    double lowpass_off_hz = 1600;  // tone off load
    double intake_hz = 700;
    double intake_level = 0.2;
    double mech_level = 0.03;
    double roughness = 0.06;  // event-to-event spread of combustion
    double lope = 0.05;       // slow swing of combustion over a few cycles at idle
    // Exhaust and intake rasp: noise between about 1 and 4 kHz riding on
    // each pulse, growing with load and speed.
    double rasp = 0.3;
    double rasp_hz = 2000;
    double turbo_level = 0.0;  // turbine whine heard in the recordings
    double idle_rpm = 850;
    double bass_db = 0;  // low shelf at 120 Hz: weight of the exhaust note
};

// The voice of a family; variant 0, 1, 2 give three distinct recordings of
// the same kind of engine (different pipes, mufflers and spread).
EngineVoice engineVoice(EngineFamily family, int variant = 0);

// Per-sample controls of a render: engine speed (rpm), load (0…1), fuel
// (0 = the engine turns without firing: cranking or coasting to a stop) and
// the starter motor's level.
struct EngineTrack {
    std::vector<float> rpm;
    std::vector<float> load;
    std::vector<float> fuel;
    std::vector<float> starter;
    std::size_t size() const { return rpm.size(); }
};

// Raw render (unnormalised). periodic: the track is constant and spans a
// whole number of cycles; events and filters wrap around the end.
Mono renderEngine(const EngineVoice& voice, const EngineTrack& track, bool periodic, std::uint64_t seed);

// A seamless loop at (about) rpm and load lasting about seconds: a whole
// number of cycles, rotated so that it starts at its quietest step.
// actualRpm receives the exact speed of the loop (the nearest speed that
// fits a whole number of cycles into whole samples).
Mono renderEngineLoop(const EngineVoice& voice, double rpm, double load, double seconds, std::uint64_t seed,
                      double* actualRpm = nullptr);

// Starter cranking, catch, a flare of revs and settling to idle (3 s).
Mono renderEngineStartup(const EngineVoice& voice, double seconds, std::uint64_t seed);
// Idle, ignition off, the engine running down to a stop and a last shudder.
Mono renderEngineShutdown(const EngineVoice& voice, double seconds, std::uint64_t seed);
// Starter motor alone, the engine cranking without catching.
Mono renderStarterCrank(const EngineVoice& voice, double seconds, std::uint64_t seed);

// An overrun pop (crackle = false) or a short crackle of several (true):
// unburnt fuel lighting in the pipes when the throttle closes.
Mono renderOverrunPop(bool crackle, int variant, std::uint64_t seed);

// Events per second at rpm (the firing frequency): rpm / 60 × cylinders / 2
// for a four-stroke engine.
double firingHz(const EngineVoice& voice, double rpm);

} // namespace korvane::assetgen::audio
