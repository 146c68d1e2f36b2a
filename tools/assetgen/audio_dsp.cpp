/*
 * Building blocks for the sound generator: a seed hash, second-order filter designs, band-limited
 * saw and square oscillators, an amplitude envelope, level tools (peak, RMS, normalise, fades,
 * soft limit, mean removal), loop-seam tools, clipped and wrap-around mixing, a radix-2 FFT and a
 * stereo comb/all-pass reverb. Each works on plain doubles or Mono buffers at the module rate
 * kRate. The only state is the FFT twiddle tables and the reverb delay lines, each owned by its
 * own object.
 */
#include "tools/assetgen/audio_dsp.h"

#include <algorithm>

namespace korvane::assetgen::audio {

// Runs FNV-1a over the bytes of text, starting from the basis xor'd with salt times the FNV prime,
// so one text gives a different seed per salt and salt 0 gives plain FNV-1a.
std::uint64_t seedOf(std::string_view text, std::uint64_t salt)
{
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (salt * 0x100000001b3ULL);
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

namespace {

// Divides every coefficient by a0 so the filter runs with an implied a0 of 1; a0 itself is not
// stored.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

// Keeps the design frequency between 5 Hz and 0.45 × kRate, so a request above that range is
// designed at 0.45 × kRate instead.
double clampHz(double hz) { return std::clamp(hz, 5.0, 0.45 * kRate); }

} // namespace

// Here w is the frequency in radians per sample and alpha = sin(w) / (2q) sets the bandwidth: a
// larger q gives a narrower, more resonant response, and q must be nonzero.
Biquad Biquad::lowpass(double hz, double q)
{
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(double hz, double q)
{
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The numerator alpha, 0, -alpha gives gain 1 at hz and zero gain at DC and at half the sample
// rate.
Biquad Biquad::bandpass(double hz, double q)
{
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Here a = 10^(gain/40) is the square root of the linear gain, so +6 dB gives a ≈ 1.41; at 0 dB a
// = 1, numerator and denominator match and the signal passes unchanged.
Biquad Biquad::peaking(double hz, double q, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return normalised(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

// Boosts or cuts content below hz by gainDb, with the same a as peaking; the slope factor is fixed
// rather than taken as a parameter.
Biquad Biquad::lowShelf(double hz, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), s = std::sin(w);
    const double alpha = s / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    return normalised(a * ((a + 1) - (a - 1) * c + sa), 2 * a * ((a - 1) - (a + 1) * c),
                      a * ((a + 1) - (a - 1) * c - sa), (a + 1) + (a - 1) * c + sa, -2 * ((a - 1) + (a + 1) * c),
                      (a + 1) + (a - 1) * c - sa);
}

// Mirrors lowShelf for content above hz: the signs of the (a - 1)·c terms are flipped.
Biquad Biquad::highShelf(double hz, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), s = std::sin(w);
    const double alpha = s / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    return normalised(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa, 2 * ((a - 1) - (a + 1) * c),
                      (a + 1) - (a - 1) * c - sa);
}

// Corrects a unit step at the phase wrap, where t is the phase in [0,1) and dt the phase advance
// per sample. Within dt after the wrap it returns 2x - x² - 1 for x = t/dt, rising from -1 to 0.
// Within dt before the wrap it returns x² + 2x + 1 for x = (t-1)/dt, rising from 0 to 1.
// Elsewhere, and for dt ≤ 0, it returns 0.
double polyBlep(double t, double dt)
{
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

// The naive ramp 2·phase - 1 jumps from +1 to -1 at the wrap, and subtracting the blep smooths
// that jump. With dt 0.01 and phase 0.005 the ramp gives -0.99 and the blep -0.25, so the result
// is -0.74.
double sawWave(double phase, double dt)
{
    phase -= std::floor(phase);
    return 2.0 * phase - 1.0 - polyBlep(phase, dt);
}

// Adds a blep at the rising edge at phase 0; shifting the phase by 1 - duty moves the falling edge
// at duty onto the wrap, where its blep is subtracted. A duty of 0.5 gives a symmetric square.
double squareWave(double phase, double dt, double duty)
{
    phase -= std::floor(phase);
    double v = phase < duty ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    double shifted = phase + (1.0 - duty);
    shifted -= std::floor(shifted);
    v -= polyBlep(shifted, dt);
    return v;
}

// Returns 0 outside [0, dur), rises linearly to 1 over attack, then follows exp(-(t -
// attack)/tau); with attack 0.01 and tau 0.2 the level at t = 0.21 is e^-1 ≈ 0.37. The last
// release seconds are further ramped linearly down to 0 at dur.
double strikeEnvelope(double t, double attack, double tau, double dur, double release)
{
    if (t < 0 || t >= dur) return 0;
    double e = attack > 0 && t < attack ? t / attack : std::exp(-(t - attack) / tau);
    if (release > 0 && t > dur - release) e *= (dur - t) / release;
    return e;
}

float peakOf(const Mono& samples)
{
    float p = 0;
    for (float x : samples) p = std::max(p, std::abs(x));
    return p;
}

double rmsOf(const Mono& samples)
{
    if (samples.empty()) return 0;
    double s = 0;
    for (float x : samples) s += double(x) * x;
    return std::sqrt(s / double(samples.size()));
}

// An all-zero buffer is left unchanged.
void normalizePeak(Mono& samples, double target)
{
    const float p = peakOf(samples);
    if (p <= 0) return;
    const double g = target / p;
    for (float& x : samples) x = static_cast<float>(x * g);
}

// The fade-in multiplies sample i by i/in and the fade-out mirrors that from the end, so the first
// and last samples become 0; each fade is capped at the buffer length, and the two may overlap.
void fadeEnds(Mono& samples, double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, framesFor(fadeInSeconds));
    const std::size_t out = std::min(n, framesFor(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) samples[i] = static_cast<float>(samples[i] * double(i) / double(in));
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] = static_cast<float>(samples[n - 1 - i] * double(i) / double(out));
}

// Passes magnitudes up to 0.7 × limit unchanged and compresses the excess with tanh, so the output
// approaches limit but never reaches it; with limit 1 an input of 1.0 becomes 0.7 + 0.3 × tanh(1)
// ≈ 0.93, with the sign kept.
void softLimit(Mono& samples, double limit)
{
    const double knee = 0.7 * limit;
    const double room = limit - knee;
    for (float& x : samples) {
        const double a = std::abs(double(x));
        if (a <= knee) continue;
        const double y = knee + room * std::tanh((a - knee) / room);
        x = static_cast<float>(x < 0 ? -y : y);
    }
}

void removeMean(Mono& samples)
{
    if (samples.empty()) return;
    double s = 0;
    for (float x : samples) s += x;
    const double mean = s / double(samples.size());
    for (float& x : samples) x = static_cast<float>(x - mean);
}

// Treats the buffer as a loop and rotates it so that it starts at the lowest-scoring index, making
// the wrap from the last sample back to the first the quietest join; ties keep the earliest index,
// and fewer than two samples have no seam to choose.
void rotateToQuietSeam(Mono& samples)
{
    const std::size_t n = samples.size();
    if (n < 2) return;
    std::size_t best = 0;
    double bestScore = 1e30;
    for (std::size_t i = 0; i < n; ++i) {
        const double prev = samples[(i + n - 1) % n];
        const double cur = samples[i];
        // The step across the seam matters most; a low level keeps any
        // decoder error at the ends small as well.
        const double score = std::abs(cur - prev) + 0.05 * (std::abs(cur) + std::abs(prev));
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    std::rotate(samples.begin(), samples.begin() + static_cast<long>(best), samples.end());
}

// Measures the jump heard when the loop wraps, which is the quantity rotateToQuietSeam minimises.
float seamOf(const Mono& samples) { return samples.empty() ? 0.0f : std::abs(samples.front() - samples.back()); }

// Adds src × gain starting at dst index offset; samples that would land before 0 or past the end
// of dst are dropped, and dst never grows.
void mixInto(Mono& dst, const Mono& src, long offset, double gain)
{
    for (std::size_t i = 0; i < src.size(); ++i) {
        const long j = offset + static_cast<long>(i);
        if (j < 0) continue;
        if (j >= static_cast<long>(dst.size())) break;
        dst[static_cast<std::size_t>(j)] += static_cast<float>(src[i] * gain);
    }
}

// Wraps indices modulo the dst length, so a sound that runs past the end continues at the start; a
// negative offset wraps too, so offset -3 into a buffer of length 100 starts at index 97.
void mixCircular(Mono& dst, const Mono& src, long offset, double gain)
{
    const long n = static_cast<long>(dst.size());
    if (n == 0) return;
    for (std::size_t i = 0; i < src.size(); ++i) {
        long j = (offset + static_cast<long>(i)) % n;
        if (j < 0) j += n;
        dst[static_cast<std::size_t>(j)] += static_cast<float>(src[i] * gain);
    }
}

// Precomputes n/2 twiddles e^(-2πik/n), stored as cosine and negated sine, which makes the
// transform the forward one.
Fft::Fft(std::size_t n) : cos_(n / 2), sin_(n / 2)
{
    for (std::size_t k = 0; k < n / 2; ++k) {
        cos_[k] = std::cos(kTwoPi * double(k) / double(n));
        sin_[k] = -std::sin(kTwoPi * double(k) / double(n));
    }
}

// Works in place, unscaled and iteratively: it first swaps elements into bit-reversed order, then
// combines butterflies of length 2, 4, … up to n, taking every stride-th twiddle from the table.
// It assumes that re and im each hold size() values and that size() is a power of two.
void Fft::operator()(std::vector<double>& re, std::vector<double>& im) const
{
    const std::size_t n = size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(re[i], re[j]), std::swap(im[i], im[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t stride = n / len;
        for (std::size_t i = 0; i < n; i += len)
            for (std::size_t k = 0; k < len / 2; ++k) {
                const double wr = cos_[k * stride], wi = sin_[k * stride];
                const std::size_t a = i + k, b = a + len / 2;
                const double vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
                re[b] = re[a] - vr, im[b] = im[a] - vi;
                re[a] += vr, im[a] += vi;
            }
    }
}

// Sets feedback from 0.7 at roomSize 0 to 0.98 at roomSize 1; the right side's delay lines are 23
// × spread samples longer (spread 1 adds 23), so the two channels differ when fed the same input.
Reverb::Reverb(double roomSize, double damping, double spread) : feedback_(0.7 + 0.28 * roomSize), damping_(damping)
{
    // Delay lengths in samples at 44.1 kHz, mutually prime-ish.
    static constexpr int kComb[4] = {1116, 1277, 1422, 1557};
    static constexpr int kPass[2] = {556, 341};
    const int extra = static_cast<int>(23 * spread);
    for (int len : kComb) {
        combsL_.push_back(Comb{std::vector<double>(static_cast<std::size_t>(len)), 0, 0});
        combsR_.push_back(Comb{std::vector<double>(static_cast<std::size_t>(len + extra)), 0, 0});
    }
    for (int len : kPass) {
        passesL_.push_back(AllPass{std::vector<double>(static_cast<std::size_t>(len)), 0});
        passesR_.push_back(AllPass{std::vector<double>(static_cast<std::size_t>(len + extra)), 0});
    }
}

// Runs four parallel combs, each reading its delayed sample, low-passing it into store by damping
// (0 means no damping) and writing input + feedback × store back. Their sum then passes through
// two all-passes in series with coefficient 0.5, and the result is scaled by 0.25.
double Reverb::processSide(double in, std::vector<Comb>& combs, std::vector<AllPass>& passes)
{
    double out = 0;
    for (Comb& c : combs) {
        const double y = c.line[c.pos];
        c.store = y * (1 - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (AllPass& p : passes) {
        const double b = p.line[p.pos];
        p.line[p.pos] = out + b * 0.5;
        p.pos = (p.pos + 1) % p.line.size();
        out = b - out;
    }
    return out * 0.25;
}

// Feeds both sides the same input, so only their delay lengths make left and right differ.
void Reverb::process(double in, double& left, double& right)
{
    left = processSide(in, combsL_, passesL_);
    right = processSide(in, combsR_, passesR_);
}

} // namespace korvane::assetgen::audio
