#pragma once
// Instruments shared by the effects and the music: tones with glides and
// envelopes, filtered noise, bells, clicks, impacts, tunes and a room.
#include "tools/assetgen/audio_dsp.h"

#include <vector>

namespace korvane::assetgen::audio {

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

double waveAt(Wave w, double phase, double dt);

struct ToneSpec {
    double start = 0;
    double dur = 0.2;
    double hz = 440;
    double hzEnd = 0;  // 0: no glide; else exponential glide to it over dur
    Wave wave = Wave::Sine;
    double amp = 0.5;
    double attack = 0.003;
    double tau = 10.0;  // decay time constant
    double release = 0.01;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    double lowpassHz = 0;     // 0: none
};

// Adds one tone to out (clipped to its length).
void tone(Mono& out, const ToneSpec& spec);

enum class Band { Low, Band, High };

struct NoiseSpec {
    double start = 0;
    double dur = 0.3;
    double amp = 0.5;
    double attack = 0.002;
    double tau = 10.0;
    double release = 0.02;
    Band band = Band::Band;
    double hz = 1000;
    double hzEnd = 0;  // 0: fixed
    double q = 1.0;
};

// Adds filtered noise (cutoff gliding when hzEnd is set).
void noise(Mono& out, Random& rng, const NoiseSpec& spec);

// Struck metal: inharmonic partials with their own decays.
void bell(Mono& out, double start, double hz, double amp, double tau);
// A short click: filtered noise burst with a small ping.
void click(Mono& out, Random& rng, double start, double amp, double hz);
// Low impact: a sine dropping in pitch.
void thump(Mono& out, double start, double hz, double hzEnd, double amp, double tau);
// Metal struck or crushed: count random inharmonic partials.
void metal(Mono& out, Random& rng, double start, double amp, double lowHz, double highHz, int count, double tau);

struct Note {
    double beat;
    double midi;
    double beats;
};

// A short tune on one wave.
void melody(Mono& out, const std::vector<Note>& notes, double bpm, double start, Wave wave, double amp,
            double transpose = 0, double lowpassHz = 0, double tau = 0.4);
// Brass-like chord: detuned saws through a low-pass.
void brassChord(Mono& out, double start, double dur, const std::vector<double>& midis, double amp, double transpose);
// Adds a room to a one-shot (lengthens it by the tail).
void addRoom(Mono& out, double size, double wet);

// Frequency with a whole number of periods in n samples (loops).
double loopHz(double hz, std::size_t n);
// Periodic coloured noise: white noise filtered around the loop.
Mono loopNoise(Random& rng, std::size_t n, Biquad filter);
// Adds a sine of hz (phase0 in cycles).
void sineInto(Mono& out, double hz, double amp, double phase0 = 0);

} // namespace korvane::assetgen::audio
