/*
 * Renders sound effects as mono sample buffers, one for each effect id and variant. renderEffect
 * asks renderRecipe for raw samples and then finishes them. Ids listed by effectIsLoop are
 * centred, rotated to a quiet seam and scaled to a 0.7 peak. All other ids are high-passed, faded
 * and scaled to 0.85. renderRecipe seeds one Random per call from the id and variant, derives a
 * pitch factor k and a transposition tr, and switches on the id to a recipe helper or to an inline
 * layering of instrument calls into one buffer. Every helper draws from that same Random by
 * reference, so the count and order of draws in a recipe fix all of its later random choices.
 */
#include "tools/assetgen/audio_effects.h"

#include "tools/assetgen/audio_engine.h"
#include "tools/assetgen/audio_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace korvane::assetgen::audio {

namespace {

// ---- recipes -------------------------------------------------------------

Mono blowOff(Random& rng, int style, double k)
{
    // Style sets the length: style 3 gives 1.0 s, style 2 gives 0.7 s and any other style 0.6 s,
    // so style 0 is framesFor(0.6) = 26460 frames. Each layer below is given dur equal to this
    // length.
    const double dur = style == 3 ? 1.0 : style == 2 ? 0.7 : 0.6;
    Mono out(framesFor(dur), 0.0f);
    if (style == 2) {
        // Compressor flutter: the air chatters back through the throttle.
        Mono hiss(out.size(), 0.0f);
        // The flutter is built in its own buffer so that the gate multiplies only this hiss. The
        // loop below assigns out[i] rather than adding to it, so this layer must be written before
        // anything else goes into out.
        noise(hiss, rng, {.dur = dur, .amp = 1.0, .attack = 0.005, .tau = 0.25, .band = Band::Band, .hz = 1900 * k,
                          .hzEnd = 850 * k, .q = 1.4});
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            // Phase is accumulated sample by sample rather than computed as rate × t. This keeps
            // the chatter continuous while its rate falls linearly from 22 Hz at t = 0 to 12 Hz at
            // t = dur.
            phase += (22.0 - 10.0 * t / dur) / kRate;
            // The gate lies in [0.25, 1]. A sine of 1 gives 1.0, a sine of 0 gives 0.25 + 0.75 ×
            // 0.125 ≈ 0.34, and a sine of −1 gives 0.25. The cube keeps the gate near its floor
            // for most of each cycle, with short peaks.
            const double gate = 0.25 + 0.75 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * phase), 3.0);
            out[i] = static_cast<float>(hiss[i] * gate);
        }
        // This high hiss is added after the gated loop, so the gate does not touch it.
        noise(out, rng, {.dur = dur, .amp = 0.15, .attack = 0.01, .tau = 0.2, .band = Band::High, .hz = 5000 * k, .q = 0.7});
    } else {
        // Style 2 never reaches this branch, so the last value in each chain serves style 3 and
        // any other style number. For style 0 at k = 1 the band runs from 3400 Hz to 1500 Hz; for
        // style 3 it runs from 4000 Hz to 1100 Hz.
        const double top = (style == 0 ? 3400 : style == 1 ? 2600 : 4000) * k;
        const double bottom = (style == 0 ? 1500 : style == 1 ? 900 : 1100) * k;
        const double tau = style == 3 ? 0.3 : style == 1 ? 0.2 : 0.15;
        noise(out, rng, {.dur = dur, .amp = 1.0, .attack = 0.006, .tau = tau, .band = Band::Band, .hz = top,
                         .hzEnd = bottom, .q = style == 1 ? 0.8 : 1.3});
        noise(out, rng, {.dur = dur, .amp = 0.25, .attack = 0.004, .tau = tau * 0.7, .band = Band::High, .hz = 6000 * k, .q = 0.7});
        // A faint tone pitched from 0.62 × top to 0.9 × bottom; for style 0 at k = 1 that is 2108
        // Hz down to 1350 Hz.
        tone(out, {.dur = dur, .hz = top * 0.62, .hzEnd = bottom * 0.9, .amp = 0.06, .attack = 0.01, .tau = tau * 0.8});
        if (style == 3) thump(out, 0, 140 * k, 70 * k, 0.35, 0.05);
    }
    return out;
}

// Crash of 1.5 s in three styles. Style 0 gets the stronger metal layer. Style 1 adds glass
// tinkles. Style 2 spreads the crunch grains over 0.45 s instead of 0.25 s and adds debris clicks.
Mono crash(Random& rng, int style, double k)
{
    Mono out(framesFor(1.5), 0.0f);
    thump(out, 0, 95 * k, 38 * k, 0.9, 0.11);
    noise(out, rng, {.dur = 0.35, .amp = 1.1, .attack = 0.0005, .tau = 0.07, .band = Band::Low, .hz = 500 * k, .q = 0.8});
    // Crunch: the body folding, in random grains.
    for (int g = 0; g < 24; ++g) {
        // The grain count is part of the random stream: changing the 24 shifts every later draw of
        // this recipe, including the glass and debris below.
        const double at = rng.range(0.0, style == 2 ? 0.45 : 0.25);
        noise(out, rng, {.start = at, .dur = 0.04, .amp = rng.range(0.1, 0.45), .attack = 0.0005, .tau = 0.01,
                         .band = Band::Band, .hz = rng.range(700, 3000) * k, .q = 1.5});
    }
    // The impact's broadband crunch, then a little ringing sheet metal.
    noise(out, rng, {.dur = 0.6, .amp = 0.7, .attack = 0.0005, .tau = 0.12, .band = Band::Band, .hz = 1800 * k, .q = 0.5});
    // The last argument of metal is 0.22 for style 0 and 0.15 otherwise; the fourth argument is
    // 0.5 for style 0 and 0.3 otherwise.
    metal(out, rng, 0.0, style == 0 ? 0.5 : 0.3, 280 * k, 3600 * k, 7, style == 0 ? 0.22 : 0.15);
    if (style == 1) {
        // Glass: bright tinkles falling after the hit.
        for (int g = 0; g < 16; ++g)
            bell(out, rng.range(0.04, 0.7), rng.range(2800, 7000) * k, rng.range(0.03, 0.09), rng.range(0.02, 0.06));
        noise(out, rng, {.start = 0.01, .dur = 0.5, .amp = 0.2, .attack = 0.002, .tau = 0.12, .band = Band::High, .hz = 6000, .q = 0.7});
    }
    if (style == 2) {
        // Debris settling.
        for (int g = 0; g < 14; ++g) click(out, rng, rng.range(0.3, 1.2), rng.range(0.05, 0.2), rng.range(1500, 5000));
    }
    return out;
}

// Crowd bed of the given length: 28 voices of babble, plus a roar scaled by cheer when cheer > 0.
// With loop set, rates go through loopHz with the buffer length, filters run through
// processCircular, the roar level is held constant and the whistles are left out.
Mono crowd(Random& rng, double seconds, double level, double cheer, bool loop, double k)
{
    const std::size_t n = framesFor(seconds);
    Mono out(n, 0.0f);
    // Babble: many voices, each a noise source through two vowel formants
    // with its own slow swell.
    const int voices = 28;
    // At the mix each voice is divided by sqrt(28) ≈ 5.29. Uncorrelated noises add in power, so
    // the sum stays near the level of one voice rather than growing 28 times.
    for (int v = 0; v < voices; ++v) {
        const double f1 = rng.range(350, 800) * k, f2 = rng.range(1000, 2300) * k;
        Biquad a = Biquad::bandpass(f1, 4), b = Biquad::bandpass(f2, 6);
        // Both branches draw exactly one value, so the random stream stays in step between the
        // looped and one-shot forms of the same call.
        const double rate = loop ? loopHz(rng.range(0.4, 1.6), n) : rng.range(0.4, 1.6);
        const double phase = rng.uniform();
        const double amp = rng.range(0.5, 1.0);
        Mono voice(n);
        for (float& x : voice) x = static_cast<float>(rng.bipolar());
        auto run = [&](double x) { return a.process(x) + 0.6 * b.process(x); };
        // processCircular runs the two band-passes over the buffer twice and keeps the second
        // pass. The filter state at the end then matches the start, and the voice has no seam.
        if (loop) processCircular(voice, run);
        else
            for (float& x : voice) x = static_cast<float>(run(x));
        for (std::size_t i = 0; i < n; ++i) {
            // The swell is the square of a raised sine, so it lies in [0, 1]. Each voice fades
            // fully out once per cycle at its own rate and phase.
            const double swell = std::pow(0.5 + 0.5 * std::sin(kTwoPi * (rate * double(i) / kRate + phase)), 2.0);
            out[i] += static_cast<float>(voice[i] * amp * swell * level / std::sqrt(double(voices)));
        }
    }
    if (cheer > 0) {
        // A swell of cheering over the whole clip with whistles in it.
        Mono roar(n);
        for (float& x : roar) x = static_cast<float>(rng.bipolar());
        Biquad r1 = Biquad::bandpass(900 * k, 0.8), r2 = Biquad::bandpass(2500 * k, 1.5);
        auto shape = [&](double x) { return r1.process(x) + 0.5 * r2.process(x); };
        if (loop) processCircular(roar, shape);
        else
            for (float& x : roar) x = static_cast<float>(shape(x));
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / double(n);
            // The one-shot envelope is a 10 % linear ramp times a sine arch squeezed by 1.15. The
            // arch reaches zero at t = 1/1.15 ≈ 0.87 and stays there because of the min. At t =
            // 0.05 the envelope is sin(π·0.0575) × 0.5 ≈ 0.09; at t = 0.5 it is about 0.97.
            const double env = loop ? 0.8 : std::sin(kPi * std::min(1.0, t * 1.15)) * (t < 0.1 ? t / 0.1 : 1.0);
            out[i] += static_cast<float>(cheer * env * roar[i]);
        }
        // Whistle placement is not periodic, so whistles are added only to one-shots.
        if (!loop)
            for (int w = 0; w < 3; ++w) {
                // For seconds = 3, each pair starts in [0.2, 1.8) s, and its second tone ends by
                // 1.8 + 0.55 + 0.6 = 2.95 s, inside the buffer.
                const double at = rng.range(0.2, seconds * 0.6);
                const double hz = rng.range(1800, 2600);
                tone(out, {.start = at, .dur = 0.5, .hz = hz, .hzEnd = hz * 1.25, .amp = 0.08 * cheer, .attack = 0.02, .tau = 0.4});
                tone(out, {.start = at + 0.55, .dur = 0.6, .hz = hz * 1.2, .hzEnd = hz * 0.8, .amp = 0.08 * cheer, .attack = 0.02, .tau = 0.4});
            }
    }
    return out;
}

// Three saw tones of equal level at 370, 466 and 554 Hz (times k), each lasting the whole length
// with a slight vibrato. They then pass through a 5 dB peak at 1200 Hz and a tanh drive.
Mono airHorn(double seconds, double k)
{
    Mono out(framesFor(seconds), 0.0f);
    // Three reeds of a stadium horn, slightly rough, through the bell.
    for (double hz : {370.0, 466.0, 554.0})
        tone(out, {.dur = seconds, .hz = hz * k, .wave = Wave::Saw, .amp = 0.3, .attack = 0.04, .tau = 30,
                   .release = 0.12, .vibratoHz = 7, .vibratoDepth = 0.003, .lowpassHz = 2600});
    Biquad bellPeak = Biquad::peaking(1200 * k, 1.5, 5);
    // tanh after a gain of 1.4 adds harmonics and keeps every sample within (−1, 1), however the
    // three tones add up.
    for (float& x : out) x = static_cast<float>(std::tanh(1.4 * bellPeak.process(x)));
    return out;
}

// Two square tones at 415 Hz and 520 Hz (times k), each with a quieter saw an octave up at 830 Hz
// and 1040 Hz. The sum passes through a 6 dB resonance at 1800 Hz and a tanh drive.
Mono carHorn(double k)
{
    Mono out(framesFor(0.75), 0.0f);
    for (double hz : {415.0, 520.0}) {
        tone(out, {.dur = 0.72, .hz = hz * k, .wave = Wave::Square, .amp = 0.35, .attack = 0.012, .tau = 30,
                   .release = 0.04, .lowpassHz = 3000});
        tone(out, {.dur = 0.72, .hz = hz * k * 2, .wave = Wave::Saw, .amp = 0.08, .attack = 0.012, .tau = 30,
                   .release = 0.04, .lowpassHz = 3500});
    }
    // The horn's diaphragm: a resonant peak and a little grit.
    Biquad body = Biquad::peaking(1800 * k, 2, 6);
    for (float& x : out) x = static_cast<float>(std::tanh(1.6 * body.process(x)));
    return out;
}

// Looped beds chosen by id: 29, 28 and 76 have their own branches, and any other id takes the town
// branch; from renderRecipe that is only 58. The length is 8 s for 58, 2 s for 76 and 1 s
// otherwise. Every frequency and noise layer is made with loopHz or loopNoise against n.
Mono induction(Random& rng, int id, double k)
{
    const std::size_t n = framesFor(id == 58 ? 8.0 : id == 76 ? 2.0 : 1.0);
    Mono out(n, 0.0f);
    if (id == 29) {
        // Turbo whistle: a steady tone with narrow air noise around it.
        const double hz = loopHz(3100 * k, n);
        sineInto(out, hz, 0.5);
        sineInto(out, 2 * hz, 0.06);
        const Mono air = loopNoise(rng, n, Biquad::bandpass(hz, 9));
        const Mono hiss = loopNoise(rng, n, Biquad::highpass(4000, 0.7));
        for (std::size_t i = 0; i < n; ++i) out[i] += static_cast<float>(1.2 * air[i] + 0.05 * hiss[i]);
    } else if (id == 28) {
        // Roots blower: lobe-pass whine with its harmonics and a gear mesh.
        const double hz = loopHz(1400 * k, n);
        sineInto(out, hz, 0.4);
        sineInto(out, 2 * hz, 0.22, 0.1);
        sineInto(out, 3 * hz, 0.1, 0.3);
        // The gear mesh at 2.2 × 1400 = 3080 Hz (times k) goes through loopHz on its own, not as a
        // multiple of hz.
        sineInto(out, loopHz(2.2 * 1400 * k, n), 0.12);
        const Mono air = loopNoise(rng, n, Biquad::bandpass(2000 * k, 1.5));
        const double wobble = loopHz(47, n);
        // A 47 Hz wobble of ±8 % multiplies the whole sum, air included.
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<float>((out[i] + 0.5 * air[i]) * (1.0 + 0.08 * std::sin(kTwoPi * wobble * double(i) / kRate)));
    } else if (id == 76) {
        // Nitrous: a hard hiss with a slight flutter of the solenoid.
        const Mono hiss = loopNoise(rng, n, Biquad::highpass(1500 * k, 0.7));
        const Mono tone5k = loopNoise(rng, n, Biquad::bandpass(5200 * k, 2.0));
        const double flutter = loopHz(13, n);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<float>((0.6 * hiss[i] + 0.9 * tone5k[i]) *
                                        (1.0 + 0.06 * std::sin(kTwoPi * flutter * double(i) / kRate)));
    } else {
        // Town: distant traffic swelling and fading, wind, a few birds.
        const Mono rumble = loopNoise(rng, n, Biquad::lowpass(260 * k, 0.7));
        const Mono wind = loopNoise(rng, n, Biquad::bandpass(700 * k, 0.5));
        std::array<double, 4> passes{};
        std::array<double, 4> phases{};
        // Four traffic passes, each with a rate drawn in [0.1, 0.4) Hz and a phase. The comma
        // operator orders the draws as rate then phase for each pass.
        for (std::size_t p = 0; p < passes.size(); ++p) passes[p] = loopHz(rng.range(0.1, 0.4), n), phases[p] = rng.uniform();
        for (std::size_t i = 0; i < n; ++i) {
            double swell = 0.3;
            for (std::size_t p = 0; p < passes.size(); ++p)
                swell += 0.35 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * (passes[p] * double(i) / kRate + phases[p])), 6.0);
            const double gust = 0.6 + 0.4 * std::sin(kTwoPi * (loopHz(0.125, n) * double(i) / kRate));
            out[i] = static_cast<float>(1.4 * rumble[i] * swell + 0.25 * wind[i] * gust);
        }
        for (int b = 0; b < 5; ++b) {
            // Bird starts are drawn in [0.2, 7.2) s, and three chirps 0.11 s apart, each 0.08 s
            // long, end by 7.2 + 0.22 + 0.08 = 7.5 s. That is inside the 8 s this branch gets for
            // id 58, so no chirp crosses the seam.
            const double at = rng.range(0.2, 7.2);
            const double hz = rng.range(2600, 4200) * k;
            for (int c = 0; c < 3; ++c)
                tone(out, {.start = at + 0.11 * c, .dur = 0.08, .hz = hz, .hzEnd = hz * 1.3, .amp = 0.05, .attack = 0.005, .tau = 0.04});
        }
    }
    return out;
}

// Five notes, MIDI 45, 52, 57, 60 and 64 (110 Hz up to about 329.6 Hz at k = 1), each made of two
// sines with random start phases. They sit over band-passed wind with a 0.5 Hz gust.
Mono ambientPad(Random& rng, double k)
{
    const std::size_t n = framesFor(6.0);
    Mono out(n, 0.0f);
    // A minor chord of slowly beating sines under soft wind.
    for (double m : {45.0, 52.0, 57.0, 60.0, 64.0}) {
        const double hz = loopHz(noteHz(m) * k, n);
        sineInto(out, hz, 0.12, rng.uniform());
        // The second sine at 1.003 × hz beats against the first; at 220 Hz the beat is about 0.66
        // Hz. The detuned value goes through loopHz on its own, like every frequency here.
        sineInto(out, loopHz(hz * 1.003, n), 0.08, rng.uniform());
    }
    const Mono wind = loopNoise(rng, n, Biquad::bandpass(900 * k, 0.6));
    const double gust = loopHz(0.5, n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] += static_cast<float>(0.25 * wind[i] * (0.6 + 0.4 * std::sin(kTwoPi * gust * double(i) / kRate)));
    return out;
}

Mono coins(Random& rng, int count, double spread, double k)
{
    Mono out(framesFor(spread + 0.6), 0.0f);
    for (int c = 0; c < count; ++c) {
        // Onsets follow (c / (count − 1))^0.8, so the gaps shrink toward the end. For 10 coins
        // over 0.9 s, the second coin lands at 0.9 × (1/9)^0.8 ≈ 0.155 s and the last at 0.9 s.
        // count == 1 is handled separately so the expression never divides 0 by 0.
        const double at = count == 1 ? 0 : spread * std::pow(double(c) / (count - 1), 0.8);
        // The pitch is note 83 (about 987.8 Hz) plus a continuous draw in [−2, 2) semitones, so
        // coin pitches fall off the equal-tempered grid. The second blip sits 1.335 × higher.
        const double base = noteHz(83 + rng.range(-2, 2)) * k;
        tone(out, {.start = at, .dur = 0.07, .hz = base, .wave = Wave::Square, .amp = 0.12, .attack = 0.001, .tau = 0.05, .lowpassHz = 6000});
        tone(out, {.start = at + 0.07, .dur = 0.4, .hz = base * 1.335, .wave = Wave::Square, .amp = 0.12, .attack = 0.001, .tau = 0.12, .lowpassHz = 6000});
        bell(out, at, base * 2, 0.05, 0.1);
    }
    return out;
}

// Noise through the band output of the state-variable filter. Amplitude is sin²(πt) over the
// normalised time t = i / size, and the cutoff moves from lo up to hi and back.
Mono swoosh(Random& rng, double dur, double lo, double hi, double amp)
{
    Mono out(framesFor(dur), 0.0f);
    Svf svf;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / double(out.size());
        const double shape = std::sin(kPi * t);
        // The exponent sin(π·min(1, 1.2t)) reaches 1 at t ≈ 0.417, where the cutoff equals hi. It
        // returns to 0 at t ≈ 0.833, after which the cutoff stays at lo. With lo = 400 and hi =
        // 3000 at t = 0.2, the exponent is ≈ 0.685 and the cutoff is 400 × 7.5^0.685 ≈ 1590 Hz.
        // Svf caps any cutoff at 0.45 × kRate.
        const double hz = lo * std::pow(hi / lo, std::sin(kPi * std::min(1.0, t * 1.2)));
        out[i] = static_cast<float>(amp * shape * shape * svf.process(rng.bipolar(), hz, 1.6).band);
    }
    return out;
}

// The closing hit lands at clicks × spacing. For case 40 that is 6 × 0.055 = 0.33 s, in a buffer
// of 0.73 s.
Mono ratchet(Random& rng, int clicks, double spacing, double k)
{
    Mono out(framesFor(clicks * spacing + 0.4), 0.0f);
    for (int c = 0; c < clicks; ++c) {
        click(out, rng, c * spacing, 0.6, 3800 * k);
        metal(out, rng, c * spacing, 0.12, 2500 * k, 6000 * k, 3, 0.02);
    }
    thump(out, clicks * spacing, 160 * k, 90 * k, 0.6, 0.04);
    metal(out, rng, clicks * spacing, 0.35, 600 * k, 3000 * k, 5, 0.12);
    return out;
}

// Unknown ids reach the default case and return an empty buffer. Each call seeds its own Random
// from "effect" and id × 7 + variant. For variants 0 to 6 that salt is distinct for every id and
// variant pair, and one render never touches another's stream.
Mono renderRecipe(int id, int variant)
{
    Random rng(seedOf("effect", std::uint64_t(id) * 7 + std::uint64_t(variant)));
    // Variant 0 is the reference. Variant 1 scales fixed frequencies by 0.89 and moves note-based
    // tunes down 2 semitones; any other variant uses 1.12 and 3 semitones up. Recipes multiply Hz
    // values by k but add tr to MIDI numbers before noteHz.
    const double k = variant == 0 ? 1.0 : variant == 1 ? 0.89 : 1.12;  // pitch of the recording
    const double tr = variant == 0 ? 0 : variant == 1 ? -2 : 3;        // transposition of tunes (semitones)
    switch (id) {
    // Ids do not follow style order: 0 uses style 1, 17 uses style 2, 53 uses style 3 and 77 uses
    // style 0.
    case 0: return blowOff(rng, 1, k);
    case 17: return blowOff(rng, 2, k);
    case 53: return blowOff(rng, 3, k);
    case 77: return blowOff(rng, 0, k);
    case 1: return crash(rng, 0, k);
    case 2: return crash(rng, 1, k);
    case 3: return crash(rng, 2, k);
    case 4: {  // shop: door bell and a marimba figure
        Mono out(framesFor(1.8), 0.0f);
        bell(out, 0.0, noteHz(88 + tr), 0.25, 0.35);
        bell(out, 0.18, noteHz(84 + tr), 0.25, 0.45);
        melody(out, {{2, 72, 0.5}, {2.5, 76, 0.5}, {3, 79, 0.5}, {3.5, 84, 1}}, 240, 0, Wave::Triangle, 0.22, tr, 0, 0.12);
        addRoom(out, 0.4, 0.25);
        return out;
    }
    case 6: {  // tournament available: brass arpeggio and chord
        Mono out(framesFor(1.8), 0.0f);
        melody(out, {{0, 60, 0.5}, {0.5, 64, 0.5}, {1, 67, 0.5}}, 200, 0, Wave::Saw, 0.18, tr, 2400, 0.3);
        brassChord(out, 0.45, 1.2, {60, 64, 67, 72}, 0.5, tr);
        addRoom(out, 0.6, 0.3);
        return out;
    }
    case 7: {  // versus: a rising whoosh into an impact
        Mono out = swoosh(rng, 0.6, 300 * k, 4000 * k, 0.8);
        // swoosh returns a 0.6 s buffer. The resize pads it with silence to 1.6 s so the impact at
        // 0.55 s and its tail have room.
        out.resize(framesFor(1.6), 0.0f);
        thump(out, 0.55, 80 * k, 35 * k, 0.9, 0.18);
        noise(out, rng, {.start = 0.55, .dur = 0.6, .amp = 0.5, .attack = 0.001, .tau = 0.12, .band = Band::Low, .hz = 900, .q = 0.7});
        metal(out, rng, 0.55, 0.4, 200 * k, 1200 * k, 6, 0.3);
        addRoom(out, 0.7, 0.25);
        return out;
    }
    case 8: return swoosh(rng, 0.45, 400 * k, 3000 * k, 0.9);
    case 15: return swoosh(rng, 0.7, 250 * k, 4500 * k, 1.2);
    case 51: return swoosh(rng, 0.4, 600 * k, 3500 * k, 0.8);
    case 56: return swoosh(rng, 0.22, 1500 * k, 6000 * k, 0.7);
    // Ids 9 and 10 are loops (10 adds a constant roar at cheer 0.5). Ids 11 and 12 are one-shots
    // with a rising and falling cheer, and 12 is pitched 5 % higher.
    case 9: return crowd(rng, 4.0, 0.8, 0.0, true, k);
    case 10: return crowd(rng, 4.0, 1.0, 0.5, true, k);
    case 11: return crowd(rng, 3.0, 0.9, 1.0, false, k);
    case 12: return crowd(rng, 3.5, 0.9, 1.2, false, k * 1.05);
    case 13: return airHorn(1.0, k);
    case 14: return airHorn(2.6, k);
    case 16: {  // tournament win: fanfare over timpani
        Mono out(framesFor(3.0), 0.0f);
        melody(out, {{0, 67, 0.33}, {0.33, 67, 0.33}, {0.66, 67, 0.34}, {1, 72, 1.5}, {2.5, 71, 0.5}, {3, 72, 2}}, 150, 0,
               Wave::Saw, 0.2, tr, 2600, 0.6);
        brassChord(out, 0.4, 2.4, {48, 55, 60, 64}, 0.45, tr);
        for (double at : {0.0, 0.4, 1.2, 2.0}) thump(out, at, 110 * k, 70 * k, 0.45, 0.12);
        noise(out, rng, {.start = 1.2, .dur = 1.6, .amp = 0.08, .attack = 0.002, .tau = 0.5, .band = Band::High, .hz = 5000, .q = 0.7});
        addRoom(out, 0.8, 0.3);
        return out;
    }
    case 18: {  // badge: sparkling arpeggio
        Mono out(framesFor(1.3), 0.0f);
        const double base[] = {88, 92, 95, 100};
        for (int i = 0; i < 4; ++i) bell(out, 0.07 * i, noteHz(base[i] + tr), 0.14, 0.25);
        noise(out, rng, {.start = 0.05, .dur = 0.8, .amp = 0.05, .attack = 0.05, .tau = 0.25, .band = Band::High, .hz = 8000, .q = 0.7});
        addRoom(out, 0.5, 0.25);
        return out;
    }
    case 19: {  // box: cardboard thud
        Mono out(framesFor(0.5), 0.0f);
        thump(out, 0, 130 * k, 80 * k, 0.7, 0.045);
        noise(out, rng, {.dur = 0.15, .amp = 0.6, .attack = 0.0005, .tau = 0.03, .band = Band::Band, .hz = 600 * k, .q = 1.2});
        noise(out, rng, {.start = 0.02, .dur = 0.3, .amp = 0.12, .attack = 0.01, .tau = 0.08, .band = Band::High, .hz = 3000, .q = 0.7});
        return out;
    }
    case 25: return carHorn(k);
    case 26: {  // lose: a sagging four-note fall
        Mono out(framesFor(2.0), 0.0f);
        melody(out, {{0, 67, 0.9}, {1, 66, 0.9}, {2, 65, 0.9}, {3, 64, 2.2}}, 130, 0, Wave::Saw, 0.25, tr, 1400, 0.8);
        addRoom(out, 0.4, 0.2);
        return out;
    }
    // The starter here and the engine start in case 45 take their own seeds from seedOf with the
    // variant, not rng. They vary through the variant given to engineVoice rather than through k.
    case 27: return renderStarterCrank(engineVoice(EngineFamily::InlineFour, variant), 1.3, seedOf("starter", variant));
    case 28: case 29: case 58: case 76: return induction(rng, id, k);
    case 30: {  // win: quick rising figure and a bright chord
        Mono out(framesFor(1.6), 0.0f);
        melody(out, {{0, 72, 0.25}, {0.25, 76, 0.25}, {0.5, 79, 0.25}, {0.75, 84, 1.5}}, 180, 0, Wave::Square, 0.14, tr, 3500, 0.5);
        for (double m : {72.0, 76.0, 79.0}) bell(out, 0.25, noteHz(m + 12 + tr), 0.06, 0.4);
        addRoom(out, 0.5, 0.25);
        return out;
    }
    case 31: {  // sell: register drawer and its bell
        Mono out(framesFor(1.0), 0.0f);
        click(out, rng, 0.0, 0.7, 2500 * k);
        thump(out, 0.02, 180 * k, 110 * k, 0.4, 0.04);
        bell(out, 0.08, 2300 * k, 0.25, 0.3);
        bell(out, 0.1, 2900 * k, 0.18, 0.25);
        for (int c = 0; c < 5; ++c) click(out, rng, 0.15 + 0.04 * c, 0.15, rng.range(4000, 7000));
        return out;
    }
    case 32: {  // alert: two double beeps
        Mono out(framesFor(0.6), 0.0f);
        for (double at : {0.0, 0.16, 0.34})
            tone(out, {.start = at, .dur = 0.11, .hz = 880 * k, .wave = Wave::Triangle, .amp = 0.5, .attack = 0.003, .tau = 1.0});
        return out;
    }
    case 33: case 69: {  // back: a short falling blip
        Mono out(framesFor(0.15), 0.0f);
        click(out, rng, 0, 0.25, 2500 * k);
        // Ids 33 and 69 share this recipe. 69 falls lower (760 → 420 Hz instead of 900 → 560 Hz)
        // and adds a second fall at 0.05 s.
        tone(out, {.dur = 0.09, .hz = (id == 33 ? 900 : 760) * k, .hzEnd = (id == 33 ? 560 : 420) * k, .wave = Wave::Triangle,
                   .amp = 0.5, .attack = 0.002, .tau = 0.05});
        if (id == 69) tone(out, {.start = 0.05, .dur = 0.09, .hz = 560 * k, .hzEnd = 330 * k, .wave = Wave::Triangle, .amp = 0.4, .tau = 0.05});
        return out;
    }
    case 34: {  // buy: two-note chime up
        Mono out(framesFor(0.8), 0.0f);
        bell(out, 0.0, noteHz(88 + tr), 0.25, 0.2);
        bell(out, 0.1, noteHz(95 + tr), 0.25, 0.3);
        return out;
    }
    case 35: {  // banner: swoosh and chime
        Mono out = swoosh(rng, 0.4, 500 * k, 3500 * k, 0.6);
        out.resize(framesFor(1.1), 0.0f);
        for (double m : {79.0, 83.0, 86.0}) bell(out, 0.3, noteHz(m + tr), 0.1, 0.3);
        return out;
    }
    case 36: {  // begin: rising sweep into a bell
        Mono out(framesFor(0.9), 0.0f);
        tone(out, {.dur = 0.35, .hz = 300 * k, .hzEnd = 1200 * k, .wave = Wave::Triangle, .amp = 0.3, .attack = 0.01, .tau = 1.0});
        bell(out, 0.33, noteHz(84 + tr), 0.25, 0.35);
        return out;
    }
    case 37: case 54: {  // button clicks
        Mono out(framesFor(0.09), 0.0f);
        click(out, rng, 0, id == 37 ? 0.6 : 0.3, (id == 37 ? 3000 : 4500) * k);
        tone(out, {.dur = 0.05, .hz = (id == 37 ? 1500 : 1900) * k, .amp = id == 37 ? 0.3 : 0.15, .attack = 0.0005, .tau = 0.012});
        return out;
    }
    case 38: case 39: {  // countdown beeps
        const bool go = id == 39;
        Mono out(framesFor(go ? 0.6 : 0.25), 0.0f);
        // The "go" beep of id 39 is an octave above the 660 Hz count (1320 Hz) and longer, with a
        // faster decay constant.
        tone(out, {.dur = go ? 0.55 : 0.2, .hz = (go ? 1320 : 660) * k, .wave = Wave::Square, .amp = 0.3, .attack = 0.002,
                   .tau = go ? 0.6 : 1.0, .release = 0.02, .lowpassHz = 4000});
        return out;
    }
    case 40: return ratchet(rng, 6, 0.055, k);
    case 41: {  // impact wrench
        Mono out(framesFor(0.75), 0.0f);
        // One hammer every 1/(26k) s: about 38.5 ms at k = 1, 43.2 ms for 0.89 and 34.3 ms for
        // 1.12. The pitch factor therefore also changes how many hits fit before 0.5 s.
        for (double at = 0; at < 0.5; at += 1.0 / (26 * k)) {
            noise(out, rng, {.start = at, .dur = 0.02, .amp = 0.5, .attack = 0.0005, .tau = 0.006, .band = Band::Band, .hz = 2200 * k, .q = 2});
            metal(out, rng, at, 0.1, 1500 * k, 5000 * k, 2, 0.015);
        }
        noise(out, rng, {.dur = 0.6, .amp = 0.12, .attack = 0.02, .tau = 0.5, .band = Band::High, .hz = 3500, .q = 0.7});
        thump(out, 0.5, 200 * k, 120 * k, 0.3, 0.03);
        return out;
    }
    case 42: {  // lift: hydraulic pump
        Mono out(framesFor(1.7), 0.0f);
        tone(out, {.start = 0.05, .dur = 1.5, .hz = 100 * k, .wave = Wave::Saw, .amp = 0.25, .attack = 0.15, .tau = 30,
                   .release = 0.25, .vibratoHz = 25 * k, .vibratoDepth = 0.02, .lowpassHz = 900});
        noise(out, rng, {.start = 0.05, .dur = 1.5, .amp = 0.15, .attack = 0.2, .tau = 30, .release = 0.25, .band = Band::Band, .hz = 1500 * k, .q = 0.8});
        click(out, rng, 0.0, 0.4, 2000);
        thump(out, 1.5, 150 * k, 90 * k, 0.4, 0.05);
        return out;
    }
    case 43: {  // exhaust pop
        Mono out(framesFor(0.4), 0.0f);
        noise(out, rng, {.dur = 0.05, .amp = 1.0, .attack = 0.0002, .tau = 0.008, .band = Band::Band, .hz = 1800 * k, .q = 0.6});
        thump(out, 0, 120 * k, 50 * k, 0.8, 0.04);
        noise(out, rng, {.dur = 0.3, .amp = 0.35, .attack = 0.001, .tau = 0.06, .band = Band::Low, .hz = 400 * k, .q = 0.8});
        return out;
    }
    case 44: {  // gear shift: lever click, then the gear engaging
        Mono out(framesFor(0.2), 0.0f);
        click(out, rng, 0, 0.5, 2600 * k);
        click(out, rng, 0.045, 0.7, 1500 * k);
        thump(out, 0.045, 170 * k, 110 * k, 0.5, 0.025);
        metal(out, rng, 0.045, 0.15, 1200 * k, 4000 * k, 3, 0.03);
        return out;
    }
    case 45: return renderEngineStartup(engineVoice(EngineFamily::InlineFour, variant), 2.6, seedOf("start", variant));
    case 48: {  // logo: swelling chord, a bell and a low boom
        Mono out(framesFor(2.4), 0.0f);
        for (double m : {48.0, 55.0, 60.0, 64.0, 67.0})
            tone(out, {.dur = 2.0, .hz = noteHz(m + tr), .wave = Wave::Saw, .amp = 0.07, .attack = 0.7, .tau = 2.0,
                       .release = 0.5, .vibratoHz = 0.3, .vibratoDepth = 0.002, .lowpassHz = 1600});
        bell(out, 0.7, noteHz(84 + tr), 0.22, 0.5);
        thump(out, 0.7, 70, 40, 0.5, 0.25);
        addRoom(out, 0.85, 0.35);
        return out;
    }
    case 49: {  // tick
        Mono out(framesFor(0.03), 0.0f);
        click(out, rng, 0, 0.5, 3500 * k);
        return out;
    }
    case 50: {
        Mono out(framesFor(0.15), 0.0f);
        tone(out, {.dur = 0.12, .hz = 1000 * k, .amp = 0.45, .attack = 0.002, .tau = 1.0});
        return out;
    }
    case 52: return ambientPad(rng, k);
    case 55: {  // toggle: down and up
        Mono out(framesFor(0.14), 0.0f);
        click(out, rng, 0, 0.5, 2800 * k);
        click(out, rng, 0.06, 0.35, 3600 * k);
        return out;
    }
    case 57: {  // keys jingling
        Mono out(framesFor(0.7), 0.0f);
        for (int c = 0; c < 9; ++c) bell(out, rng.range(0, 0.3), rng.range(2500, 6000) * k, rng.range(0.04, 0.1), rng.range(0.03, 0.08));
        return out;
    }
    case 59: {  // counter: rapid ticks rising, then a ding
        Mono out(framesFor(1.2), 0.0f);
        // Twenty ticks 40 ms apart, each 30 Hz above the last, from 900 Hz to 1470 Hz (times k).
        // The last tick starts at 0.76 s, and the bell at 0.82 s follows it.
        for (int c = 0; c < 20; ++c) tone(out, {.start = c * 0.04, .dur = 0.02, .hz = (900 + 30 * c) * k, .wave = Wave::Square,
                                                .amp = 0.15, .attack = 0.0005, .tau = 0.008, .lowpassHz = 5000});
        bell(out, 0.82, noteHz(91 + tr), 0.22, 0.2);
        return out;
    }
    case 60: {  // crate: wooden thud
        Mono out(framesFor(0.5), 0.0f);
        thump(out, 0, 95 * k, 70 * k, 0.6, 0.05);
        noise(out, rng, {.dur = 0.12, .amp = 0.7, .attack = 0.0005, .tau = 0.02, .band = Band::Band, .hz = 280 * k, .q = 3});
        noise(out, rng, {.dur = 0.08, .amp = 0.4, .attack = 0.0005, .tau = 0.015, .band = Band::Band, .hz = 650 * k, .q = 4});
        return out;
    }
    case 61: {  // level up
        Mono out(framesFor(1.4), 0.0f);
        melody(out, {{0, 72, 0.25}, {0.25, 76, 0.25}, {0.5, 79, 0.25}, {0.75, 84, 0.25}, {1.0, 88, 1.5}}, 220, 0,
               Wave::Square, 0.13, tr, 4000, 0.4);
        addRoom(out, 0.5, 0.2);
        return out;
    }
    case 62: {
        Mono out(framesFor(0.12), 0.0f);
        tone(out, {.dur = 0.09, .hz = 600 * k, .hzEnd = 1200 * k, .wave = Wave::Triangle, .amp = 0.45, .attack = 0.002, .tau = 0.08});
        return out;
    }
    case 63: return coins(rng, 1, 0.0, k);
    case 64: {
        Mono out = coins(rng, 10, 0.9, k);
        // coins(10, 0.9) is 1.5 s long; the resize adds 0.4 s for the chord at 0.95 s.
        out.resize(out.size() + framesFor(0.4), 0.0f);
        for (double m : {84.0, 88.0, 91.0}) bell(out, 0.95, noteHz(m + tr), 0.08, 0.35);
        return out;
    }
    case 65: {  // buy car: fanfare and the keys
        Mono out(framesFor(2.0), 0.0f);
        melody(out, {{0, 67, 0.5}, {0.5, 72, 0.5}, {1, 76, 1.5}}, 180, 0, Wave::Saw, 0.16, tr, 2500, 0.6);
        brassChord(out, 0.33, 1.3, {60, 64, 67}, 0.35, tr);
        for (int c = 0; c < 7; ++c) bell(out, 1.3 + rng.range(0, 0.25), rng.range(2500, 6000) * k, rng.range(0.03, 0.08), 0.05);
        addRoom(out, 0.5, 0.2);
        return out;
    }
    case 66: {  // pre-drag: a low rising drone and heartbeats
        Mono out(framesFor(2.2), 0.0f);
        tone(out, {.dur = 2.1, .hz = 55 * k, .hzEnd = 82 * k, .wave = Wave::Saw, .amp = 0.25, .attack = 0.4, .tau = 30,
                   .release = 0.2, .lowpassHz = 500});
        for (double at : {0.1, 0.35, 0.9, 1.15, 1.6, 1.82}) thump(out, at, 70, 45, 0.45, 0.06);
        return out;
    }
    case 67: {  // money lost: falling tones
        Mono out(framesFor(0.9), 0.0f);
        melody(out, {{0, 88, 0.4}, {0.4, 84, 0.4}, {0.8, 81, 1.2}}, 200, 0, Wave::Triangle, 0.3, tr, 0, 0.2);
        return out;
    }
    case 68: {  // race menu go
        Mono out = swoosh(rng, 0.3, 800 * k, 4000 * k, 0.4);
        out.resize(framesFor(0.55), 0.0f);
        tone(out, {.dur = 0.12, .hz = noteHz(76 + tr), .wave = Wave::Square, .amp = 0.2, .attack = 0.002, .tau = 0.1, .lowpassHz = 4000});
        tone(out, {.start = 0.1, .dur = 0.3, .hz = noteHz(83 + tr), .wave = Wave::Square, .amp = 0.2, .attack = 0.002, .tau = 0.15, .lowpassHz = 4000});
        return out;
    }
    case 70: {  // ok
        Mono out(framesFor(0.45), 0.0f);
        bell(out, 0.0, noteHz(84 + tr), 0.2, 0.12);
        bell(out, 0.08, noteHz(91 + tr), 0.2, 0.18);
        return out;
    }
    case 72: {  // crate open: a creaking lid, then the lid dropping
        Mono out(framesFor(1.0), 0.0f);
        Mono creak(framesFor(0.55), 0.0f);
        double phase = 0;
        for (std::size_t i = 0; i < creak.size(); ++i) {
            const double t = double(i) / kRate;
            // Creak pitch is 140 Hz ± 60 swaying at 2.3 Hz, plus ±15 Hz of jitter drawn each
            // sample, all times k. Phase is accumulated so the wave stays continuous as the pitch
            // moves.
            const double hz = (140 + 60 * std::sin(kTwoPi * 2.3 * t) + 15 * rng.bipolar()) * k;
            phase += hz / kRate;
            // sin(πt/0.55) is zero at both ends of the 0.55 s creak, so the creak needs no
            // separate fade. sawWave receives hz / kRate as its step per sample.
            creak[i] = static_cast<float>(0.3 * sawWave(phase, hz / kRate) * std::sin(kPi * t / 0.55));
        }
        Biquad formant = Biquad::bandpass(1100 * k, 3);
        for (float& x : creak) x = static_cast<float>(formant.process(x) * 2.0);
        // mixInto adds the creak from frame 0, clipped to out's length. The lid drops at 0.62 s,
        // after the creak ends at 0.55 s.
        mixInto(out, creak, 0);
        thump(out, 0.62, 110 * k, 70 * k, 0.6, 0.05);
        noise(out, rng, {.start = 0.62, .dur = 0.12, .amp = 0.5, .attack = 0.0005, .tau = 0.02, .band = Band::Band, .hz = 350 * k, .q = 3});
        return out;
    }
    case 74: {  // tech: random bleeps
        Mono out(framesFor(0.55), 0.0f);
        for (int c = 0; c < 8; ++c)
            tone(out, {.start = 0.06 * c, .dur = 0.04, .hz = rng.range(1000, 3000) * k, .wave = Wave::Square, .amp = 0.15,
                       .attack = 0.001, .tau = 1.0, .lowpassHz = 6000});
        return out;
    }
    case 75: {  // spray can: rattle, then the spray
        Mono out(framesFor(1.3), 0.0f);
        for (int c = 0; c < 3; ++c) click(out, rng, 0.06 * c, 0.35, 2200 * k);
        noise(out, rng, {.start = 0.25, .dur = 0.95, .amp = 0.45, .attack = 0.02, .tau = 30, .release = 0.1, .band = Band::High, .hz = 3200 * k, .q = 0.7});
        noise(out, rng, {.start = 0.25, .dur = 0.95, .amp = 0.3, .attack = 0.02, .tau = 30, .release = 0.1, .band = Band::Band, .hz = 6500 * k, .q = 2});
        return out;
    }
    case 82: {  // police siren: two wails through a horn speaker
        Mono out(framesFor(3.2), 0.0f);
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            // The pitch starts at 650 Hz, reaches 1200 Hz at 0.8 s and returns to 650 Hz at 1.6 s,
            // so 3.2 s holds two full wails. Accumulating phase keeps the sweep free of jumps.
            const double hz = (650 + 550 * (0.5 - 0.5 * std::cos(kTwoPi * t / 1.6))) * k;
            phase += hz / kRate;
            out[i] = static_cast<float>(0.35 * squareWave(phase, hz / kRate) + 0.25 * std::sin(kTwoPi * phase));
        }
        Biquad horn = Biquad::bandpass(1400 * k, 0.6);
        for (float& x : out) x = static_cast<float>(std::tanh(2.0 * horn.process(x)));
        // The siren is loud from its first sample to its last, so it gets longer fades here than
        // the 1 ms and 20 ms that renderEffect adds afterwards.
        fadeEnds(out, 0.05, 0.1);
        return out;
    }
    case 83: {  // police warning: two yelps
        Mono out(framesFor(0.9), 0.0f);
        for (double at : {0.0, 0.42})
            tone(out, {.start = at, .dur = 0.38, .hz = 500 * k, .hzEnd = 1500 * k, .wave = Wave::Square, .amp = 0.3,
                       .attack = 0.01, .tau = 1.0, .release = 0.05, .lowpassHz = 3000});
        return out;
    }
    case 84: {  // metal scrape: friction exciting a few sharp resonances
        Mono out(framesFor(1.1), 0.0f);
        std::array<Biquad, 3> modes{Biquad::bandpass(1250 * k, 18), Biquad::bandpass(2700 * k, 22), Biquad::bandpass(4300 * k, 25)};
        OnePole grain = OnePole::withCutoff(40);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            // A one-pole smoother at 40 Hz turns noise scaled by 4 into a slow signal, and
            // clipping at zero leaves only its positive swings. It lifts the noise amplitude above
            // 0.3 in bursts, so the scrape catches and releases.
            const double rough = std::max(0.0, grain.process(rng.bipolar() * 4.0));
            const double x = rng.bipolar() * (0.3 + rough);
            // A 50 ms linear rise, then a linear fall that reaches 0 at 1.1 s, the buffer length.
            const double env = std::min(1.0, t / 0.05) * std::max(0.0, 1.0 - t / 1.1);
            // Band-passes with Q 18 to 25 ring at their centres, weighted 3, 3 and 2, plus 10 % of
            // the raw friction noise.
            out[i] = static_cast<float>(env * (modes[0].process(x) * 3 + modes[1].process(x) * 3 + modes[2].process(x) * 2 + 0.1 * x));
        }
        return out;
    }
    case 85: {  // bags: rustle
        Mono out(framesFor(0.8), 0.0f);
        for (int c = 0; c < 30; ++c)
            noise(out, rng, {.start = rng.range(0, 0.65), .dur = 0.05, .amp = rng.range(0.1, 0.4), .attack = 0.001, .tau = 0.012,
                             .band = Band::High, .hz = rng.range(2000, 6000) * k, .q = 0.8});
        return out;
    }
    case 86: {  // drum roll, faster and louder, then the hit
        Mono out(framesFor(1.9), 0.0f);
        double at = 0;
        for (int s = 0; at < 1.45; ++s) {
            const double x = at / 1.45;
            noise(out, rng, {.start = at, .dur = 0.06, .amp = 0.15 + 0.3 * x, .attack = 0.0005, .tau = 0.02, .band = Band::Band,
                             .hz = 1900 * k, .q = 0.9});
            // The gap is 1/(12 + 14x) with x = at / 1.45. It shrinks from 1.04/12 ≈ 86.7 ms at the
            // start to about 38 ms near the end. Alternate strokes are stretched by 1.04 or
            // shortened by 0.96, so the roll swings slightly. The loop ends once at reaches 1.45
            // s, where the final hit is placed.
            at += 1.0 / (12 + 14 * x) * (s % 2 ? 0.96 : 1.04);
        }
        noise(out, rng, {.start = 1.45, .dur = 0.4, .amp = 0.8, .attack = 0.0005, .tau = 0.1, .band = Band::Band, .hz = 1700 * k, .q = 0.7});
        thump(out, 1.45, 120, 60, 0.6, 0.08);
        noise(out, rng, {.start = 1.45, .dur = 0.45, .amp = 0.12, .attack = 0.001, .tau = 0.2, .band = Band::High, .hz = 6000, .q = 0.7});
        return out;
    }
    case 87: {  // stop
        Mono out(framesFor(0.45), 0.0f);
        tone(out, {.dur = 0.3, .hz = 420 * k, .hzEnd = 200 * k, .wave = Wave::Triangle, .amp = 0.45, .attack = 0.003, .tau = 0.15});
        thump(out, 0.0, 150, 80, 0.4, 0.04);
        return out;
    }
    case 88: {  // lever: two clacks
        Mono out(framesFor(0.35), 0.0f);
        click(out, rng, 0, 0.7, 1800 * k);
        thump(out, 0, 220 * k, 140 * k, 0.35, 0.02);
        click(out, rng, 0.11, 0.8, 1400 * k);
        metal(out, rng, 0.11, 0.2, 900 * k, 3500 * k, 4, 0.04);
        return out;
    }
    case 89: {  // money win: coins and a chord
        Mono out = coins(rng, 6, 0.5, k);
        out.resize(framesFor(1.6), 0.0f);
        brassChord(out, 0.45, 0.9, {72, 76, 79}, 0.3, tr);
        return out;
    }
    case 90: {  // daily reward received
        Mono out(framesFor(1.4), 0.0f);
        const double notes[] = {79, 83, 86, 91, 95};
        for (int i = 0; i < 5; ++i) bell(out, 0.08 * i, noteHz(notes[i] + tr), 0.13, 0.3);
        noise(out, rng, {.start = 0.1, .dur = 0.9, .amp = 0.04, .attack = 0.1, .tau = 0.3, .band = Band::High, .hz = 9000, .q = 0.7});
        addRoom(out, 0.5, 0.25);
        return out;
    }
    case 91: {  // daily win
        Mono out(framesFor(2.1), 0.0f);
        melody(out, {{0, 72, 0.5}, {0.5, 74, 0.5}, {1, 76, 0.5}, {1.5, 79, 0.5}, {2, 76, 0.5}, {2.5, 79, 0.5}, {3, 84, 2}}, 200, 0,
               Wave::Triangle, 0.25, tr, 0, 0.5);
        // A sine bass at MIDI 48, 55 and 60, sounding together with the triangle melody.
        melody(out, {{0, 48, 2}, {2, 55, 2}, {4, 60, 2}}, 200, 0, Wave::Sine, 0.25, tr, 0, 0.8);
        addRoom(out, 0.5, 0.2);
        return out;
    }
    case 92: {  // reward wheel stops
        Mono out(framesFor(0.6), 0.0f);
        click(out, rng, 0, 0.8, 1600 * k);
        thump(out, 0, 180 * k, 100 * k, 0.4, 0.03);
        bell(out, 0.05, noteHz(86 + tr), 0.2, 0.2);
        return out;
    }
    case 93: {  // reward won
        Mono out(framesFor(2.4), 0.0f);
        melody(out, {{0, 72, 0.33}, {0.33, 76, 0.33}, {0.66, 79, 0.34}, {1, 84, 2}}, 160, 0, Wave::Saw, 0.18, tr, 3000, 0.7);
        brassChord(out, 0.37, 1.8, {60, 64, 67, 72}, 0.4, tr);
        // Six bells every 0.1 s from 0.4 s, each 2 semitones above the last, from note 88 to note
        // 98.
        for (int i = 0; i < 6; ++i) bell(out, 0.4 + 0.1 * i, noteHz(88 + 2 * i + tr), 0.05, 0.2);
        addRoom(out, 0.7, 0.3);
        return out;
    }
    default: return {};
    }
}

} // namespace

// Lists the ids whose recipes are built to repeat: 9 and 10 (crowd with loop set), 28, 29, 58 and
// 76 (induction) and 52 (ambientPad). renderEffect chooses its finishing steps by this test, so a
// new looped recipe must be added here.
bool effectIsLoop(int id) { return id == 9 || id == 10 || id == 28 || id == 29 || id == 52 || id == 58 || id == 76; }

Mono renderEffect(int id, int variant)
{
    Mono out = renderRecipe(id, variant);
    // An empty buffer from an unknown id is returned as it is, before any finishing.
    if (out.empty()) return out;
    if (effectIsLoop(id)) {
        // Loops lose their mean exactly instead of passing through a high-pass, whose transient
        // would not match across the seam. This step comes first so that rotateToQuietSeam
        // searches the centred signal. Loops get no fades, since a fade would put a dip at every
        // repeat.
        removeMean(out);
        rotateToQuietSeam(out);
        // Scaling comes last, so the final peak is exactly 0.7; removing the mean changes sample
        // values and would move the peak.
        normalizePeak(out, 0.7);
        return out;
    }
    // One-shots: a clean start and end, a level a player can mix by gain.
    Biquad dc = Biquad::highpass(20, 0.7);
    // A 20 Hz high-pass with Q 0.7 strips DC and sub-audio drift. One-shots need not match end to
    // start, so the filter's start-up transient does no harm here.
    for (float& x : out) x = static_cast<float>(dc.process(x));
    // The fades come after the filter, so any step the filter leaves at either end is faded as
    // well.
    fadeEnds(out, 0.001, 0.02);
    // Normalising last makes the peak exactly 0.85 whatever the recipe's level, except for a
    // silent buffer, which normalizePeak leaves unchanged.
    normalizePeak(out, 0.85);
    return out;
}

} // namespace korvane::assetgen::audio
