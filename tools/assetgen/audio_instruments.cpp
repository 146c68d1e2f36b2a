/*
 * Synthesises sounds by adding them into a Mono buffer. tone and noise each render one enveloped
 * voice sample by sample from a start time, skipping samples before the buffer and stopping at its
 * end. bell, click, thump, metal, melody and brassChord build their sounds only from calls to
 * those two. addRoom lengthens a one-shot and mixes reverb into it in place, while loopHz,
 * loopNoise and sineInto make pitches and noise fit exactly into n samples so loops repeat without
 * a seam.
 */
#include "tools/assetgen/audio_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane::assetgen::audio {

double waveAt(Wave w, double phase, double dt)
{
    switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return triangleWave(phase);
    case Wave::Square: return squareWave(phase, dt);
    case Wave::Saw: return sawWave(phase, dt);
    case Wave::Pulse: return squareWave(phase, dt, 0.25);
    }
    // Reached only for a value outside the enumerators, which gives silence.
    return 0;
}


void tone(Mono& out, const ToneSpec& s)
{
    // Start and length are truncated to whole samples. A negative start is allowed: earlier
    // samples are still computed, so phase and envelope advance, but they are not written.
    const long first = static_cast<long>(s.start * kRate);
    const long count = static_cast<long>(s.dur * kRate);
    double phase = 0;
    Biquad lp = Biquad::lowpass(s.lowpassHz > 0 ? s.lowpassHz : 20000, 0.7);
    for (long j = 0; j < count; ++j) {
        const long at = first + j;
        if (at >= static_cast<long>(out.size())) break;
        const double t = double(j) / kRate;
        // Exponential glide from hz to hzEnd. For example, 400 to 100 Hz over 0.2 s gives 400 ×
        // 0.25^0.5 = 200 Hz at t = 0.1 s.
        double hz = s.hzEnd > 0 ? s.hz * std::pow(s.hzEnd / s.hz, t / s.dur) : s.hz;
        if (s.vibratoDepth > 0) hz *= 1.0 + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * t);
        // Phase is accumulated from the instantaneous frequency, so glides and vibrato never jump.
        // dt, the phase step per sample, is also passed on to the wave.
        const double dt = hz / kRate;
        phase += dt;
        // Keeps phase in [0, 1).
        phase -= std::floor(phase);
        double v = waveAt(s.wave, phase, dt);
        if (s.lowpassHz > 0) v = lp.process(v);
        if (at >= 0) out[std::size_t(at)] += static_cast<float>(s.amp * v * strikeEnvelope(t, s.attack, s.tau, s.dur, s.release));
    }
}



void noise(Mono& out, Random& rng, const NoiseSpec& s)
{
    const long first = static_cast<long>(s.start * kRate);
    const long count = static_cast<long>(s.dur * kRate);
    Svf svf;
    for (long j = 0; j < count; ++j) {
        const long at = first + j;
        if (at >= static_cast<long>(out.size())) break;
        const double t = double(j) / kRate;
        const double hz = s.hzEnd > 0 ? s.hz * std::pow(s.hzEnd / s.hz, t / s.dur) : s.hz;
        // One filter carries its state across the whole burst while its cutoff moves every sample.
        const Svf::Out f = svf.process(rng.bipolar(), hz, s.q);
        const double v = s.band == Band::Low ? f.low : s.band == Band::High ? f.high : f.band;
        if (at >= 0) out[std::size_t(at)] += static_cast<float>(s.amp * v * strikeEnvelope(t, s.attack, s.tau, s.dur, s.release));
    }
}

// Struck metal: inharmonic partials with their own decays.
void bell(Mono& out, double start, double hz, double amp, double tau)
{
    static constexpr std::array<std::array<double, 3>, 5> partials{{{1.0, 1.0, 1.0},
                                                                    {2.756, 0.5, 0.6},
                                                                    {5.404, 0.25, 0.4},
                                                                    {8.933, 0.12, 0.25},
                                                                    {13.34, 0.06, 0.15}}};
    for (const auto& p : partials) {
        // Partials above 0.45 of the sample rate are dropped rather than rendered.
        if (hz * p[0] > 0.45 * kRate) continue;
        // Each partial lasts five of its own decay constants plus 10 ms, so the higher partials,
        // with shorter tau, end sooner.
        tone(out, {.start = start, .dur = tau * p[2] * 5 + 0.01, .hz = hz * p[0], .amp = amp * p[1], .attack = 0.001,
                   .tau = tau * p[2]});
    }
}

// A short click: filtered noise burst with a small ping.
void click(Mono& out, Random& rng, double start, double amp, double hz)
{
    noise(out, rng, {.start = start, .dur = 0.012, .amp = amp, .attack = 0.0003, .tau = 0.0018, .release = 0.001,
                     .band = Band::Band, .hz = hz, .q = 1.2});
    tone(out, {.start = start, .dur = 0.03, .hz = hz * 0.5, .amp = amp * 0.25, .attack = 0.0005, .tau = 0.006});
}

// Low impact: a sine dropping in pitch.
void thump(Mono& out, double start, double hz, double hzEnd, double amp, double tau)
{
    tone(out, {.start = start, .dur = tau * 6, .hz = hz, .hzEnd = hzEnd, .amp = amp, .attack = 0.001, .tau = tau});
}

// Metal struck or crushed: random inharmonic partials.
void metal(Mono& out, Random& rng, double start, double amp, double lowHz, double highHz, int count, double tau)
{
    for (int i = 0; i < count; ++i) {
        // Frequencies are log-uniform between lowHz and highHz.
        const double hz = lowHz * std::pow(highHz / lowHz, rng.uniform());
        const double t = tau * rng.range(0.5, 1.3);
        // Scaling by 2 / count keeps the summed level about the same whatever the number of
        // partials.
        tone(out, {.start = start + rng.range(0, 0.01), .dur = t * 5, .hz = hz, .amp = amp * rng.range(0.4, 1.0) / count * 2,
                   .attack = 0.0008, .tau = t});
    }
}


// A short tune: notes on a wave with a light touch of reverb added later.
void melody(Mono& out, const std::vector<Note>& notes, double bpm, double start, Wave wave, double amp,
            double transpose, double lowpassHz, double tau)
{
    const double beat = 60.0 / bpm;
    for (const Note& n : notes)
        tone(out, {.start = start + n.beat * beat, .dur = n.beats * beat, .hz = noteHz(n.midi + transpose),
                   .wave = wave, .amp = amp, .attack = 0.006, .tau = tau, .release = 0.03, .vibratoHz = 5.5,
                   .vibratoDepth = n.beats > 1.0 ? 0.004 : 0.0, .lowpassHz = lowpassHz});
}

// Brass-like chord: detuned saws through a low-pass that opens.
void brassChord(Mono& out, double start, double dur, const std::vector<double>& midis, double amp, double transpose)
{
    // Each note gets two saws detuned by ±0.06 in noteHz units. Amplitude is divided by the note
    // count, so with the two voices the peak sum can reach twice amp.
    for (double m : midis)
        for (double detune : {-0.06, 0.06})
            tone(out, {.start = start, .dur = dur, .hz = noteHz(m + transpose + detune), .wave = Wave::Saw,
                       .amp = amp / double(midis.size()), .attack = 0.03, .tau = dur * 1.5, .release = 0.15,
                       .vibratoHz = 5, .vibratoDepth = 0.003, .lowpassHz = 2200});
}

// Adds a room to a one-shot (mono sum of the stereo wet signal).
void addRoom(Mono& out, double size, double wet)
{
    Reverb reverb(size, 0.4, 0);
    // Zeros are appended so the reverb tail has room to ring out after the dry sound ends.
    const std::size_t tail = framesFor(0.6 + size);
    out.resize(out.size() + tail, 0.0f);
    for (float& x : out) {
        double l, r;
        reverb.process(x, l, r);
        // The wet part is the mean of the left and right outputs.
        x = static_cast<float>(x + wet * 0.5 * (l + r));
    }
}

// Frequency with a whole number of periods in n samples.
double loopHz(double hz, std::size_t n) { return std::max(1.0, std::round(hz * double(n) / kRate)) * kRate / double(n); }

// Periodic coloured noise: white noise filtered around the loop.
Mono loopNoise(Random& rng, std::size_t n, Biquad filter)
{
    Mono m(n);
    for (float& x : m) x = static_cast<float>(rng.bipolar());
    // The filter runs around the loop, so the last sample joins the first without a click.
    processCircular(m, [&](double x) { return filter.process(x); });
    return m;
}

void sineInto(Mono& out, double hz, double amp, double phase0)
{
    // Phase comes from the sample index rather than an accumulator. With hz from loopHz, the sine
    // therefore ends exactly where it began.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(amp * std::sin(kTwoPi * (hz * double(i) / kRate + phase0)));
}

} // namespace korvane::assetgen::audio
