/*
 * Builds looping music from songs written as data: a chord per bar, a flag set per bar saying
 * which parts play, and lead notes timed in beats. renderStems turns a Song into separate mono
 * stems by calling the instrument helpers. It gives the stems four seconds of extra room, then
 * folds that tail back onto the loop's start so notes ring across the seam. mixStems then sums the
 * stems into stereo under a MixSettings, adding circular echo, reverb, optional filtering and
 * saturation. normalizeStereo scales the result to a target peak. Stems must be rendered before
 * they are mixed, and a set of stems can be mixed more than once.
 */
#include "tools/assetgen/audio_music.h"

#include "tools/assetgen/audio_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane::assetgen::audio {

namespace {

// One bar's harmony. Each note, bass and voicing alike, has the song's transpose added before
// noteHz. The arpeggio indexes notes 0 to 3, so all four voices are used.
struct Chord {
    int bass;                  // MIDI note of the bass root
    std::array<int, 4> notes;  // pad voicing
};

// What plays in a bar.
struct Section {
    // Gates for each part in one bar. The pad and the two noise swells have no flag, so they play
    // in every section.
    bool kick, snare, hats, busyBass, lead, arp;
};

// bars and sections must have the same length, because renderStems reads sections[b] for every bar
// without checking. Lead beats count four per bar from beat 0. transpose is in semitones and is
// added to every pitch. seed starts the Random that drives all noise and clicks.
struct Song {
    double bpm;
    std::vector<Chord> bars;
    std::vector<Section> sections;  // one per bar
    std::vector<Note> lead;         // beats from the start of the song
    int transpose;
    std::uint64_t seed;
};

// The stems of a song, each mono and as long as the loop.
struct Stems {
    // Every stem ends up exactly loopFrames long after foldTail, so mixStems can index all of them
    // with one frame counter.
    Mono kick, snare, hats, bass, padL, padR, arp, lead;
};

// At 100 BPM this gives 0.6 s per beat.
double beatSeconds(const Song& s) { return 60.0 / s.bpm; }
// Bars are four beats long. The menu song has 16 bars at 100 BPM, so 16 × 4 × 0.6 = 38.4 s,
// converted by framesFor.
std::size_t loopFrames(const Song& s) { return framesFor(double(s.bars.size()) * 4 * beatSeconds(s)); }

// Tails past the end of the loop come back in at its start.
void foldTail(Mono& m, std::size_t n)
{
    // Each frame past the loop is added onto frame i % n, so a tail at frame n + 10 lands on frame
    // 10. n must be nonzero, because it is a modulus.
    for (std::size_t i = n; i < m.size(); ++i) m[i % n] += m[i];
    m.resize(n);
}

Stems renderStems(const Song& song)
{
    // total adds four seconds of slack, so releases and decays that start near the loop's end get
    // written in full before foldTail wraps them.
    const std::size_t n = loopFrames(song);
    const std::size_t total = n + framesFor(4.0);
    const double beat = beatSeconds(song);
    const double step = beat / 4;  // sixteenth
    const double tr = song.transpose;
    // A single generator is consumed in loop order. Adding, removing or reordering a noise or
    // click call shifts every later noise hit.
    Random rng(song.seed);
    Stems st{Mono(total, 0.0f), Mono(total, 0.0f), Mono(total, 0.0f), Mono(total, 0.0f),
             Mono(total, 0.0f), Mono(total, 0.0f), Mono(total, 0.0f), Mono(total, 0.0f)};
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Chord& c = song.bars[b];
        const Section& sec = song.sections[b];
        // The bar's start time in seconds.
        const double bar = double(b) * 4 * beat;
        // Drums.
        for (int s = 0; s < 16; ++s) {
            // s counts sixteenths. For example, s = 8 is beat 3 of the bar.
            const double at = bar + s * step;
            // The kick plays on beats 1 and 3 in every bar, adds s = 10 on odd bars, and adds s =
            // 14 on every fourth bar. Bar 3 therefore gets hits at 0, 8, 10 and 14.
            const bool kick = s == 0 || s == 8 || (s == 10 && b % 2 == 1) || (s == 14 && b % 4 == 3);
            if (sec.kick && kick) {
                thump(st.kick, at, 150, 48, 0.9, 0.16);
                click(st.kick, rng, at, 0.15, 3000);
            }
            // The snare plays on beats 2 and 4. Each hit layers band noise, a tone falling from
            // 190 to 160 Hz, and high noise.
            if (sec.snare && (s == 4 || s == 12)) {
                noise(st.snare, rng, {.start = at, .dur = 0.35, .amp = 0.55, .attack = 0.0005, .tau = 0.09,
                                      .band = Band::Band, .hz = 1900, .q = 0.8});
                tone(st.snare, {.start = at, .dur = 0.2, .hz = 190, .hzEnd = 160, .amp = 0.35, .attack = 0.0005, .tau = 0.05});
                noise(st.snare, rng, {.start = at, .dur = 0.2, .amp = 0.2, .attack = 0.0005, .tau = 0.05,
                                      .band = Band::High, .hz = 6000, .q = 0.7});
            }
            if (sec.snare && b % 4 == 3 && s == 15)  // a ghost note into the next phrase
                noise(st.snare, rng, {.start = at, .dur = 0.15, .amp = 0.18, .attack = 0.0005, .tau = 0.05,
                                      .band = Band::Band, .hz = 2000, .q = 0.8});
            // Hats fall on every eighth. Those on the beat (s % 4 == 0) play at full level and the
            // off-beats at 0.6. On odd bars, the last eighth is a long open hat.
            if (sec.hats && s % 2 == 0) {
                const bool open = s == 14 && b % 2 == 1;
                const double accent = s % 4 == 0 ? 1.0 : 0.6;
                noise(st.hats, rng, {.start = at, .dur = open ? 0.4 : 0.08, .amp = 0.16 * accent, .attack = 0.0005,
                                     .tau = open ? 0.15 : 0.022, .band = Band::High, .hz = 7500, .q = 0.7});
            }
        }
        // A noise swell on the first bar and on the middle bar (bar 8 of 16). It ignores the
        // section flags.
        if (b == 0 || b == song.bars.size() / 2)
            noise(st.hats, rng, {.start = bar, .dur = 2.5, .amp = 0.12, .attack = 0.001, .tau = 0.9, .band = Band::High,
                                 .hz = 4500, .q = 0.6});
        // Bass: a plucked saw over a sine sub, eighths.
        for (int e = 0; e < 8; ++e) {
            // Without busyBass, only the even eighths play, as quarter notes four sixteenths long.
            // With busyBass, all eight play, and eighths 3 and 7 jump up an octave.
            if (!sec.busyBass && e % 2 == 1) continue;
            const int note = c.bass + (sec.busyBass && (e == 3 || e == 7) ? 12 : 0);
            const double at = bar + e * 2 * step;
            const double len = sec.busyBass ? 2 * step : 4 * step;
            // Notes are cut at 95% of their slot to leave a gap. The saw layer and the sine layer
            // below share the same pitch.
            tone(st.bass, {.start = at, .dur = len * 0.95, .hz = noteHz(note + tr), .wave = Wave::Saw, .amp = 0.22,
                           .attack = 0.004, .tau = 0.25, .release = 0.02, .lowpassHz = 700});
            tone(st.bass, {.start = at, .dur = len * 0.95, .hz = noteHz(note + tr), .amp = 0.35, .attack = 0.004,
                           .tau = 0.6, .release = 0.02});
        }
        // Pad: the chord on detuned saws, a little apart on each side.
        for (int note : c.notes) {
            // The left and right layers are detuned by ±0.07 semitone and use different vibrato
            // rates. mixStems blends them by width.
            tone(st.padL, {.start = bar, .dur = 4 * beat, .hz = noteHz(note + tr - 0.07), .wave = Wave::Saw, .amp = 0.06,
                           .attack = 0.35, .tau = 20, .release = 0.4, .vibratoHz = 0.4, .vibratoDepth = 0.0015,
                           .lowpassHz = 1700});
            tone(st.padR, {.start = bar, .dur = 4 * beat, .hz = noteHz(note + tr + 0.07), .wave = Wave::Saw, .amp = 0.06,
                           .attack = 0.35, .tau = 20, .release = 0.4, .vibratoHz = 0.5, .vibratoDepth = 0.0015,
                           .lowpassHz = 1700});
        }
        // Arpeggio: sixteenths over the chord, an octave up.
        if (sec.arp) {
            // Indexes into the chord's four notes. The pattern repeats twice per bar of sixteen
            // steps.
            static constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int s = 0; s < 16; ++s) {
                const int note = c.notes[std::size_t(kPattern[s % 8])] + 12;
                tone(st.arp, {.start = bar + s * step, .dur = step * 1.8, .hz = noteHz(note + tr), .wave = Wave::Triangle,
                              .amp = s % 4 == 0 ? 0.13 : 0.09, .attack = 0.002, .tau = 0.09, .release = 0.02});
            }
        }
    }
    for (const Note& note : song.lead) {
        // A note's start beat decides its bar, and only that bar's lead flag counts. Notes
        // starting beyond the last section are dropped.
        const std::size_t bar = static_cast<std::size_t>(note.beat / 4);
        if (bar >= song.sections.size() || !song.sections[bar].lead) continue;
        // Lead timing comes from the note's own beat, not from the bar loop, so notes may cross
        // bar lines.
        const double at = note.beat * beat;
        const double dur = note.beats * beat;
        tone(st.lead, {.start = at, .dur = dur * 0.97, .hz = noteHz(note.midi + tr), .wave = Wave::Square, .amp = 0.09,
                       .attack = 0.012, .tau = 1.2, .release = 0.05, .vibratoHz = 5.2,
                       .vibratoDepth = dur > 0.5 ? 0.005 : 0.0, .lowpassHz = 2800});
        // A second layer, a saw 0.05 semitone sharp and a little quieter, thickens the lead.
        tone(st.lead, {.start = at, .dur = dur * 0.97, .hz = noteHz(note.midi + tr + 0.05), .wave = Wave::Saw, .amp = 0.06,
                       .attack = 0.012, .tau = 1.2, .release = 0.05, .vibratoHz = 5.2,
                       .vibratoDepth = dur > 0.5 ? 0.005 : 0.0, .lowpassHz = 2400});
    }
    // Folding every stem gives all of them length n, which mixStems relies on.
    for (Mono* m : {&st.kick, &st.snare, &st.hats, &st.bass, &st.padL, &st.padR, &st.arp, &st.lead}) foldTail(*m, n);
    return st;
}

// The first seven values are stem gains, and pad applies to both pad sides. echo sets the first
// tap's gain, and the second tap uses half of it. roomWet ≤ 0 skips the reverb, and drive ≤ 0
// skips saturation.
struct MixSettings {
    double kick, snare, hats, bass, pad, arp, lead;
    double echo;       // dotted-eighth echo on the lead
    double roomSize, roomWet;
    double lowCutHz, highCutHz;  // 0: none
    double drive;                // saturation of the whole mix
    double width;                // stereo width of pad, arp and hats
};

// Stereo reverb around a loop: one pass to fill the tail, one for real.
void roomAround(Stereo& mix, double size, double wet)
{
    // With no wet level, the mix is left untouched.
    if (wet <= 0) return;
    Reverb reverb(size, 0.45, 1.0);
    const std::size_t n = mix.left.size();
    Stereo out{Mono(n), Mono(n)};
    // The first pass runs the whole loop through the reverb and throws the output away. That
    // leaves the reverb holding the decay of the loop's end, which the second pass adds over the
    // loop's start, so the room wraps across the seam.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            double l, r;
            // The reverb is fed the mono sum and returns its own left and right.
            reverb.process(0.5 * (mix.left[i] + mix.right[i]), l, r);
            if (pass == 1) {
                out.left[i] = static_cast<float>(mix.left[i] + wet * l);
                out.right[i] = static_cast<float>(mix.right[i] + wet * r);
            }
        }
    mix = std::move(out);
}

Stereo mixStems(const Stems& st, const Song& song, const MixSettings& m)
{
    // All stems are taken to be as long as the kick stem.
    const std::size_t n = st.kick.size();
    Stereo mix{Mono(n, 0.0f), Mono(n, 0.0f)};
    // A dotted eighth is 0.75 beat: 0.45 s at 100 BPM.
    const std::size_t echoDelay = framesFor(0.75 * beatSeconds(song));
    for (std::size_t i = 0; i < n; ++i) {
        const double centre = m.kick * st.kick[i] + m.snare * st.snare[i] + m.bass * st.bass[i];
        // The echo taps read backwards around the loop. Adding n (and 2n) keeps the unsigned index
        // from dropping below zero while echoDelay ≤ n, so frame 0's first tap reads frame n −
        // echoDelay.
        const double lead = m.lead * (st.lead[i] + m.echo * st.lead[(i + n - echoDelay) % n] +
                                      m.echo * 0.5 * st.lead[(i + 2 * n - 2 * echoDelay) % n]);
        const double w = m.width;
        // Width shifts the hats to the right. At w = 1 the left gets 0.7 and the right 1.3. At w =
        // 0 both sides are equal.
        const double hatL = m.hats * st.hats[i] * (1 - 0.3 * w), hatR = m.hats * st.hats[i] * (1 + 0.3 * w);
        // At w = 1 each side keeps only its own pad layer, since padL·2·0.5 = padL. At w = 0 both
        // sides get the average of the two layers.
        const double padL = m.pad * (st.padL[i] * (1 + w) + st.padR[i] * (1 - w)) * 0.5;
        const double padR = m.pad * (st.padR[i] * (1 + w) + st.padL[i] * (1 - w)) * 0.5;
        // The right-hand arp reads 12 ms earlier in the loop, wrapping at the start. Width raises
        // the left level and lowers the right.
        const double arpL = m.arp * st.arp[i] * (1 + 0.4 * w), arpR = m.arp * st.arp[(i + n - framesFor(0.012)) % n] * (1 - 0.2 * w);
        // The lead sits slightly left: 1.05 on the left against 0.95 on the right.
        mix.left[i] = static_cast<float>(centre + lead * 1.05 + hatL + padL + arpL);
        mix.right[i] = static_cast<float>(centre + lead * 0.95 + hatR + padR + arpR);
    }
    roomAround(mix, m.roomSize, m.roomWet);
    // The chain runs only when a cut is set. An unset cut falls back to a 10 Hz highpass or a 20
    // kHz lowpass. Two lowpasses in series steepen the slope, and a fixed peaking filter at 1500
    // Hz follows.
    if (m.lowCutHz > 0 || m.highCutHz > 0) {
        for (Mono* side : {&mix.left, &mix.right}) {
            // Filters are built inside the side loop, so left and right each start with fresh
            // filter state.
            Biquad hp = Biquad::highpass(m.lowCutHz > 0 ? m.lowCutHz : 10, 0.7);
            Biquad lp1 = Biquad::lowpass(m.highCutHz > 0 ? m.highCutHz : 20000, 0.7);
            Biquad lp2 = Biquad::lowpass(m.highCutHz > 0 ? m.highCutHz : 20000, 0.7);
            Biquad mid = Biquad::peaking(1500, 0.8, 3);
            processCircular(*side, [&](double x) { return mid.process(lp2.process(lp1.process(hp.process(x)))); });
        }
    }
    if (m.drive > 0)
        for (Mono* side : {&mix.left, &mix.right})
            for (float& x : *side) x = static_cast<float>(std::tanh(m.drive * x) / m.drive);
    return mix;
}

void normalizeStereo(Stereo& s, double target)
{
    // A single peak, the larger of the two channels, scales both sides, so the stereo balance is
    // kept.
    const double peak = std::max(peakOf(s.left), peakOf(s.right));
    // Silence is left as it is, which also avoids dividing by zero.
    if (peak <= 0) return;
    for (Mono* side : {&s.left, &s.right})
        for (float& x : *side) x = static_cast<float>(x * target / peak);
}

// Sixteen bars in four phrases. The intro has kick and hats only. The verse adds snare, busy bass
// and lead. The bridge swaps the lead for the arpeggio. The finale plays everything.
Song menuSong()
{
    // A minor: i VI III VII, i VI III V, VI VII v i, iv VII III V.
    const Chord Am{45, {57, 60, 64, 69}}, F{41, {57, 60, 65, 69}}, C{48, {55, 60, 64, 67}}, G{43, {55, 59, 62, 67}},
        E{40, {56, 59, 64, 68}}, Em{40, {55, 59, 64, 67}}, Dm{38, {57, 62, 65, 69}};
    Song s;
    s.bpm = 100;
    s.bars = {Am, F, C, G, Am, F, C, E, F, G, Em, Am, Dm, G, C, E};
    const Section intro{true, false, true, false, false, false}, verse{true, true, true, true, true, false},
        bridge{true, true, true, true, false, true}, finale{true, true, true, true, true, true};
    s.sections = {intro, intro, intro, intro, verse, verse, verse, verse, bridge, bridge, bridge, bridge,
                  finale, finale, finale, finale};
    // Turns a 1-based bar and a beat within it into song beats. For example, at(5, 1.5) = 16 + 1.5
    // = 17.5. The lead is written only in bars 5–8 and 13–16, where the sections allow it.
    auto at = [](int bar, double beat) { return (bar - 1) * 4 + beat; };
    s.lead = {
        {at(5, 0), 76, 1.5}, {at(5, 1.5), 74, 0.5}, {at(5, 2), 72, 1}, {at(5, 3), 69, 1},
        {at(6, 0), 72, 1}, {at(6, 1), 77, 1.5}, {at(6, 2.5), 76, 0.5}, {at(6, 3), 72, 1},
        {at(7, 0), 74, 0.5}, {at(7, 0.5), 76, 1}, {at(7, 1.5), 79, 1.5}, {at(7, 3), 76, 1},
        {at(8, 0), 74, 1}, {at(8, 1), 71, 1}, {at(8, 2), 68, 2},
        {at(13, 0), 77, 1.5}, {at(13, 1.5), 76, 0.5}, {at(13, 2), 74, 1}, {at(13, 3), 72, 1},
        {at(14, 0), 71, 1}, {at(14, 1), 74, 1}, {at(14, 2), 79, 2},
        {at(15, 0), 76, 1}, {at(15, 1), 72, 0.5}, {at(15, 1.5), 74, 0.5}, {at(15, 2), 76, 1.5}, {at(15, 3.5), 79, 0.5},
        {at(16, 0), 80, 1.5}, {at(16, 1.5), 76, 0.5}, {at(16, 2), 74, 1}, {at(16, 3), 71, 1},
    };
    s.transpose = 0;
    s.seed = seedOf("menu-keldoravine");
    return s;
}

} // namespace

// The output holds two floats per left frame, so right must be at least as long as left.
std::vector<float> interleave(const Stereo& stereo)
{
    std::vector<float> out(stereo.left.size() * 2);
    for (std::size_t i = 0; i < stereo.left.size(); ++i) {
        out[2 * i] = stereo.left[i];
        out[2 * i + 1] = stereo.right[i];
    }
    return out;
}

MenuMusic renderMenuMusic()
{
    const Song song = menuSong();
    // The stems are rendered once and mixed twice, so both mixes share the same notes, noise and
    // length n, and the game can cross-fade between them.
    const Stems stems = renderStems(song);
    // Dry: the full band, close and wide. Garage: the same take on a
    // workshop radio — no deep bass or air, a little grit, a big room.
    const MixSettings dry{1.0, 0.8, 0.7, 1.0, 1.0, 0.8, 1.0, 0.3, 0.45, 0.12, 0, 0, 0, 1.0};
    const MixSettings garage{0.7, 0.7, 0.5, 0.8, 1.2, 0.9, 0.9, 0.25, 0.85, 0.45, 180, 4200, 1.6, 0.3};
    MenuMusic music{mixStems(stems, song, dry), mixStems(stems, song, garage)};
    // Each mix is normalized on its own to a 0.8 peak.
    normalizeStereo(music.dry, 0.8);
    normalizeStereo(music.garage, 0.8);
    return music;
}

// which 0 selects the map piece, and any other value the title piece. Variant 0 plays as written.
// Variant 1 drops two semitones and slows to 0.95. Any other variant rises three semitones and
// speeds up to 1.04.
Stereo renderBackgroundMusic(int which, int variant)
{
    Song s;
    // calm drops the snare and the busy bass but keeps the lead and the arpeggio.
    const Section groove{true, true, true, true, true, true}, calm{true, false, true, false, true, true};
    if (which == 0) {
        // Map: D dorian, relaxed.
        const Chord Dm7{38, {57, 60, 65, 69}}, G{43, {55, 59, 62, 67}}, Am7{45, {55, 60, 64, 67}}, C{48, {55, 60, 64, 67}};
        s.bpm = 92;
        s.bars = {Dm7, G, Dm7, G, Am7, G, C, G};
        s.sections = {calm, calm, groove, groove, groove, groove, groove, groove};
        // Beats are absolute from the song's start. Beat 12, for example, is bar 4.
        s.lead = {{0, 69, 1.5}, {1.5, 72, 0.5}, {2, 74, 2}, {4, 71, 1}, {5, 74, 1}, {6, 71, 2},
                  {8, 69, 1}, {9, 72, 1}, {10, 74, 1}, {11, 77, 1}, {12, 74, 4},
                  {16, 76, 1.5}, {17.5, 74, 0.5}, {18, 72, 2}, {20, 71, 2}, {22, 67, 2},
                  {24, 72, 1}, {25, 74, 1}, {26, 76, 2}, {28, 74, 4}};
    } else {
        // Title: C minor, driving.
        const Chord Cm{36, {55, 60, 63, 67}}, Ab{44, {56, 60, 63, 68}}, Eb{39, {55, 58, 63, 67}}, Bb{46, {53, 58, 62, 65}};
        s.bpm = 112;
        s.bars = {Cm, Ab, Eb, Bb, Cm, Ab, Eb, Bb};
        s.sections = {calm, calm, groove, groove, groove, groove, groove, groove};
        // The title lead starts at beat 8, in bar 3, the first groove bar.
        s.lead = {{8, 72, 1}, {9, 75, 1}, {10, 79, 2}, {12, 77, 1}, {13, 75, 1}, {14, 72, 2},
                  {16, 75, 1.5}, {17.5, 74, 0.5}, {18, 72, 2}, {20, 70, 1}, {21, 72, 1}, {22, 74, 2},
                  {24, 72, 1}, {25, 75, 1}, {26, 79, 1}, {27, 82, 1}, {28, 79, 4}};
    }
    // The sets carry their own takes: another key and tempo.
    s.transpose = variant == 0 ? 0 : variant == 1 ? -2 : 3;
    // Tempo sets the loop length, so each variant's loop has a different duration. The map piece
    // in variant 1 runs at 92 × 0.95 = 87.4 BPM.
    s.bpm *= variant == 0 ? 1.0 : variant == 1 ? 0.95 : 1.04;
    // The seed mixes in the variant, so each set gets its own noise.
    s.seed = seedOf(which == 0 ? "bgm_map" : "bgm_title", std::uint64_t(variant));
    const Stems stems = renderStems(s);
    // Like the dry menu mix, but with a slightly larger, wetter room and 0.9 width.
    const MixSettings mix{1.0, 0.8, 0.7, 1.0, 1.0, 0.8, 1.0, 0.3, 0.5, 0.15, 0, 0, 0, 0.9};
    Stereo out = mixStems(stems, s, mix);
    normalizeStereo(out, 0.8);
    return out;
}

} // namespace korvane::assetgen::audio
