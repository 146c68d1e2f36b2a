#pragma once
// Small signal-processing kit of the sound generator: a seeded random source,
// filters, envelopes, oscillators and the helpers that keep loops seamless.
// Everything is plain double arithmetic in a fixed order, so the same seed
// gives the same samples on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane::assetgen::audio {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
};

inline std::size_t framesFor(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

// splitmix64: tiny, fast and well mixed; every sound owns one, seeded from
// its name, so the output does not depend on the order sounds are made in.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }                                             // [-1, 1)
    double gauss()  // sum of four uniforms: bell-shaped, bounded, cheap
    {
        return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// FNV-1a of a text: seeds from names.
std::uint64_t seedOf(std::string_view text, std::uint64_t salt = 0);

// Biquad in transposed direct form II (coefficients after the usual
// audio-EQ cookbook formulas).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double process(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    void reset() { z1 = z2 = 0; }

    static Biquad lowpass(double hz, double q);
    static Biquad highpass(double hz, double q);
    static Biquad bandpass(double hz, double q);  // 0 dB at the centre
    static Biquad peaking(double hz, double q, double gainDb);
    static Biquad lowShelf(double hz, double gainDb);
    static Biquad highShelf(double hz, double gainDb);
};

// One-pole smoother / low-pass.
struct OnePole {
    double a = 0, y = 0;
    static OnePole withCutoff(double hz)
    {
        OnePole p;
        p.a = 1.0 - std::exp(-kTwoPi * hz / kRate);
        return p;
    }
    double process(double x) { return y += a * (x - y); }
};

// State-variable filter (topology-preserving) whose cutoff may change every
// sample: sweeps of whooshes, valves and sirens.
struct Svf {
    double ic1 = 0, ic2 = 0;
    struct Out {
        double low, band, high;
    };
    Out process(double x, double hz, double q)
    {
        const double g = std::tan(kPi * std::min(hz, 0.45 * kRate) / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {v2, v1, x - k * v1 - v2};
    }
};

// Runs a stateful per-sample process over a periodic buffer twice and keeps
// the second pass: the filters enter the loop in the state they leave it, so
// the result is as periodic as its input.
template <class Process>
void processCircular(Mono& buffer, Process&& process)
{
    for (float x : buffer) (void)process(static_cast<double>(x));
    for (float& x : buffer) x = static_cast<float>(process(static_cast<double>(x)));
}

// Band-limited sawtooth and square by polyBLEP: phase in cycles [0, 1).
double polyBlep(double t, double dt);
double sawWave(double phase, double dt);
double squareWave(double phase, double dt, double duty = 0.5);
inline double triangleWave(double phase) { return 1.0 - 4.0 * std::abs(phase - std::floor(phase + 0.5)); }

// Equal-tempered frequency of a MIDI note number.
inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Envelope of a struck or blown sound: linear attack, exponential decay with
// time constant tau, and a short linear release at the end of dur.
double strikeEnvelope(double t, double attack, double tau, double dur, double release = 0.005);

// Peak of |x|.
float peakOf(const Mono& samples);
// Root mean square.
double rmsOf(const Mono& samples);
// Scales so that the peak is target (no change for silence).
void normalizePeak(Mono& samples, double target);
// Short fades at both ends of a one-shot so it starts and stops without a click.
void fadeEnds(Mono& samples, double fadeInSeconds, double fadeOutSeconds);
// Soft saturation keeping |x| < limit: linear below knee × limit, then tanh.
void softLimit(Mono& samples, double limit);
// Removes the mean (periodic buffers: exact DC removal without a filter tail).
void removeMean(Mono& samples);

// Rotates a periodic buffer so that it starts where two neighbouring samples
// are closest (and the level is low): the first and last samples of the file
// then meet with the smallest step, whatever the content.
void rotateToQuietSeam(Mono& samples);
// |first − last| of a buffer.
float seamOf(const Mono& samples);

// Adds src into dst at offset (frames), scaled; clipped to dst's length.
void mixInto(Mono& dst, const Mono& src, long offset, double gain = 1.0);
// Adds src into dst wrapping around (periodic buffers).
void mixCircular(Mono& dst, const Mono& src, long offset, double gain = 1.0);

// Radix-2 FFT of one size (a power of two), its twiddles computed once: the
// spectra of the review sheets and of the loop measures.
class Fft {
public:
    explicit Fft(std::size_t n);
    std::size_t size() const { return 2 * cos_.size(); }
    // In place, on size() points split into real and imaginary parts.
    void operator()(std::vector<double>& re, std::vector<double>& im) const;

private:
    std::vector<double> cos_, sin_;
};

// Schroeder-Moorer reverberator (four combs, two all-passes per side):
// rooms and halls for the music and the stingers.
class Reverb {
public:
    Reverb(double roomSize, double damping, double spread);
    // Returns the wet signal of one input sample for each side.
    void process(double in, double& left, double& right);

private:
    struct Comb {
        std::vector<double> line;
        std::size_t pos = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t pos = 0;
    };
    double processSide(double in, std::vector<Comb>& combs, std::vector<AllPass>& passes);
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> passesL_, passesR_;
    double feedback_;
    double damping_;
};

} // namespace korvane::assetgen::audio
