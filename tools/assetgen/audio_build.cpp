/*
 * Plans every audio file the game loads as a list of jobs (set sounds, engine-pack loops plus a
 * finer sweep of unplayed speeds, start-up and ignition-off recordings, overrun pops and crackles,
 * menu music), renders each with the synthesis functions, encodes it by its extension and decodes
 * it back to check rate, length, peak and loop seam. Pack files share a per-pack gain, so packGain
 * must run for a pack before any of its jobs. Jobs run on several threads and write only their own
 * result slot. Results stay indexed like the job list, which buildSheets relies on when it lays
 * spectrogram tiles out on review sheets.
 */
#include "tools/assetgen/audio_build.h"

#include "audio/engine_pack_table.h"
#include "audio/engine_samples.h"
#include "audio/sound_table.h"
#include "tools/assetgen/audio_codec.h"
#include "tools/assetgen/audio_effects.h"
#include "tools/assetgen/audio_engine.h"
#include "tools/assetgen/audio_music.h"
#include "tools/assetgen/audio_spectrogram.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

namespace korvane::assetgen::audio {

namespace {


// Vorbis quality of the engine recordings and loops: high enough that the
// decoded ends of a loop still meet (the codec's error at the ends shrinks
// with quality), and retried higher when they do not.
constexpr float kLoopQuality = 0.6f;
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.45f;
// A decoded loop whose ends differ by more than this is encoded again at a
// higher quality; the game accepts up to 0.04.
constexpr double kSeamTarget = 0.025;
// The top loop of a pack peaks at kPackPeak; no file of it above kPackCeiling
// (the codec adds a few hundredths to peaks).
constexpr double kPackPeak = 0.72;
constexpr double kPackCeiling = 0.86;

// A null result marks a sound id that is not an engine sample; planJobs, runJob and buildSheets
// all branch on it.
const EngineSampleRecording* sampleEngine(int id) { return engineSampleRecording(id); }

// Engine recordings on the sheets: tall enough that the firing line and the
// orders beside it stand apart, with room for the line spectrum.
constexpr int kLoopTileWidth = 260, kLoopTileHeight = 160;

// Seconds of every pack loop: long enough that the cycle-to-cycle spread of
// the recording does not repeat audibly, within the audio check's 1-4 s.
constexpr double kPackLoopSeconds = 2.5;

// The character of each pack's engine on top of its family.
struct PackCharacter {
    // Matched exactly against the pack's folder; variant is passed on to engineVoice.
    std::string_view folder;
    EngineFamily family;
    int variant;
    double idle_rpm;
    double turbo_level;
    // Multiplies both the on-load and off-load low-pass cutoffs of the family voice.
    double lowpass_scale;
    // Added to the voice's bass level, in dB.
    double bass_db;
};
// A pack whose folder is absent here falls back to familyOfLayout, with variant 0 and no
// adjustments.
constexpr PackCharacter kPackCharacters[] = {
    {"gm_ls_v8", EngineFamily::V8CrossPlane, 0, 650, 0.0, 1.0, 1.5},
    {"amg_gt63s_2021", EngineFamily::V8CrossPlane, 1, 750, 0.05, 0.85, 0.0},
    {"huracan_v10", EngineFamily::V10, 0, 1000, 0.0, 1.0, 0.0},
    {"aventador_svj_v12", EngineFamily::V12, 0, 950, 0.0, 1.0, 0.0},
    {"f1_v6", EngineFamily::V6, 2, 2200, 0.06, 1.4, -2.0},
    {"ford_coyote_v8", EngineFamily::V8CrossPlane, 2, 700, 0.0, 1.1, 0.5},
    {"sr20_i4", EngineFamily::InlineFour, 0, 850, 0.02, 1.0, 0.0},
    {"rb26_i6", EngineFamily::InlineSix, 0, 900, 0.04, 1.0, 0.0},
    {"ej25_boxer4", EngineFamily::FlatFour, 0, 800, 0.03, 1.0, 0.0},
    {"vq35_v6", EngineFamily::V6, 0, 750, 0.0, 1.0, 0.0},
    {"f136_v8", EngineFamily::V8FlatPlane, 0, 1000, 0.0, 1.0, 0.0},
};

// Loudness of a pack loop: 10.6 dB a decade of engine speed (9 dB from
// 1000 to 7000 rpm), and 6 and 12 dB less at part load and off load. Each
// loop is brought to it by its own level, so a body resonance meeting one
// speed's firing note does not make that speed louder than the next.
double loudnessTargetDb(double rpm, double load)
{
    // Both branches give -6 dB at load 0.3, so the curve is continuous: load 0 gives -12, 0.3
    // gives -6 and 1.0 gives 0 dB.
    const double byLoad = load >= 0.3 ? -6.0 + 6.0 * (load - 0.3) / 0.7 : -12.0 + 6.0 * load / 0.3;
    // Speeds under 500 rpm count as 500. At 7000 rpm this term is 10.6 × log10(7) ≈ 9 dB; at 500
    // rpm about -3.2 dB.
    return 10.6 * std::log10(std::max(rpm, 500.0) / 1000.0) + byLoad;
}

// Scales the loop so its RMS equals 0.1 times the target amplitude, e.g. RMS 0.1 at 1000 rpm and
// full load, and returns the gain used so packGain can reuse it for the recordings.
double shapeLoopLevel(Mono& loop, double rpm, double load)
{
    const double level = rmsOf(loop);
    // A silent loop is left as it is, with unit gain.
    if (level <= 0) return 1.0;
    const double gain = 0.1 * std::pow(10.0, loudnessTargetDb(rpm, load) / 20.0) / level;
    for (float& x : loop) x = static_cast<float>(x * gain);
    return gain;
}

// A pack the table adds later without a character here still gets a voice
// from its layout word.
std::optional<EngineFamily> familyOfLayout(std::string_view layout)
{
    // Matching is by prefix and the first hit wins, so "V8 flat" must come before "V8" or
    // flat-plane layouts would take the cross-plane voice.
    const std::pair<std::string_view, EngineFamily> words[] = {
        {"V8 flat", EngineFamily::V8FlatPlane}, {"V8", EngineFamily::V8CrossPlane}, {"V10", EngineFamily::V10},
        {"V12", EngineFamily::V12},             {"V6", EngineFamily::V6},           {"inline six", EngineFamily::InlineSix},
        {"inline four", EngineFamily::InlineFour}, {"boxer four", EngineFamily::FlatFour},
        {"flat six", EngineFamily::FlatSix},    {"rotary", EngineFamily::Rotary},
    };
    // substr on a layout shorter than the word returns the whole layout, which then simply does
    // not compare equal.
    for (const auto& [word, family] : words)
        if (layout.substr(0, word.size()) == word) return family;
    return std::nullopt;
}

} // namespace

// A folder listed in kPackCharacters gets its family voice with that character applied; otherwise
// the layout word picks a plain variant-0 voice; with neither the pack has no voice and its jobs
// report a problem.
std::optional<EngineVoice> packVoice(const EnginePack& pack)
{
    for (const PackCharacter& c : kPackCharacters) {
        if (c.folder != pack.folder) continue;
        EngineVoice v = engineVoice(c.family, c.variant);
        v.idle_rpm = c.idle_rpm;
        v.turbo_level = c.turbo_level;
        v.lowpass_on_hz *= c.lowpass_scale;
        v.lowpass_off_hz *= c.lowpass_scale;
        v.bass_db += c.bass_db;
        if (c.folder == "f1_v6") v.pulse_deg *= 0.8;  // a racing engine's sharp, short pulses
        return v;
    }
    if (const auto family = familyOfLayout(pack.layout)) {
        EngineVoice v = engineVoice(*family, 0);
        return v;
    }
    return std::nullopt;
}

namespace {

// The finer sweep: loops the game does not play, inside the gaps between
// the pack's speeds (six, one more per extra table speed). Each gap gets a
// share by its width (largest remainders first), spread evenly within it on
// a 50 rpm grid, so no sweep speed meets a table speed.
std::vector<double> sweepSpeeds(const EnginePack& pack)
{
    // The result holds the table speeds themselves plus the sweep speeds, sorted.
    const std::vector<double> table = pack.speeds();
    std::vector<double> out = table;
    if (table.size() < 2) return out;
    // One more than the table size plus one: 6 extra speeds for a 4-speed table, 4 for a 2-speed
    // table.
    const int extra = 6 + static_cast<int>(table.size()) - 4;
    const double span = table.back() - table.front();
    std::vector<int> share(table.size() - 1);
    std::vector<std::pair<double, std::size_t>> remainders;
    int given = 0;
    for (std::size_t g = 0; g + 1 < table.size(); ++g) {
        // Example: table 1000, 3000, 5000, 7000 gives span 6000 and each gap exactly 6 × 2000 /
        // 6000 = 2, so no remainders are needed.
        const double exact = extra * (table[g + 1] - table[g]) / span;
        share[g] = static_cast<int>(exact);
        given += share[g];
        // Remainders are negated so the ascending sort puts the largest first; stable_sort keeps
        // the lower gap first on ties.
        remainders.push_back({-(exact - share[g]), g});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Hands the leftover speeds out one per gap in remainder order, wrapping round if needed.
    for (std::size_t r = 0; given < extra; ++r, ++given) ++share[remainders[r % remainders.size()].second];
    for (std::size_t g = 0; g + 1 < table.size(); ++g)
        for (int i = 1; i <= share[g]; ++i)
            out.push_back(std::round((table[g] + (table[g + 1] - table[g]) * i / (share[g] + 1)) / 50.0) * 50.0);
    std::sort(out.begin(), out.end());
    return out;
}

// Load as a whole percentage: 0.3 gives "30", 1.0 gives "100".
std::string loadTag(double load) { return std::to_string(static_cast<int>(std::lround(load * 100))); }

enum class JobKind { SetSound, PackLoop, PackStartup, PackShutdown, Overrun, MenuMusic };

// One unit of work producing one file, or two for menu music. set doubles as the render variant of
// a set sound; id is the sound row or the overrun index; for Overrun jobs load is 1 for a crackle
// and 0 for a pop. pack defaults to 0 for every job, so readers must test kind before trusting it.
struct Job {
    JobKind kind = JobKind::SetSound;
    int set = 0;
    int id = 0;
    std::size_t pack = 0;
    double rpm = 0;
    double load = 0;
    bool played = true;  // a file the game plays (not the finer sweep)
    std::vector<std::string> paths;
    std::string source;
    std::string label;
};

// Filled by one job on one thread; problems are "path: what" lines.
struct JobResult {
    std::vector<GeneratedAudio> files;
    std::vector<SpectrogramTile> tiles;
    std::vector<std::string> problems;
};

// Order: set sounds set by set, then for each pack its loops (speed by speed, every load at each),
// start-up and ignition off, then pops, crackles and the music. audioPaths and buildSheets both
// follow this order.
std::vector<Job> planJobs()
{
    std::vector<Job> jobs;
    for (int set = 0; set < kSoundSetCount; ++set)
        for (const SoundRow& row : soundRows()) {
            if (set == 2 && !row.keldoravine_own) continue;  // the VORNICK file serves
            Job j;
        j.kind = JobKind::SetSound;
            j.set = set;
            j.id = row.id;
            j.paths = {soundPath(set, row.id)};
            const EngineSampleRecording* engine = sampleEngine(row.id);
            j.source = engine ? "engine sample, " + std::string(engineFamilyName(engine->family))
                              : std::string(row.name);
            j.label = std::string(row.name) + (engine ? " " + std::string(engineFamilyName(engine->family)) : "");
            jobs.push_back(j);
        }
    const auto packs = enginePacks();
    for (std::size_t p = 0; p < packs.size(); ++p) {
        const EnginePack& pack = packs[p];
        const std::vector<double> table = pack.speeds();
        for (double rpm : sweepSpeeds(pack))
            for (double load : kEnginePackLoads) {
                Job j;
        j.kind = JobKind::PackLoop;
                j.pack = p;
                j.rpm = rpm;
                j.load = load;
                // Exact comparison works because sweepSpeeds copies the table values into its
                // output unchanged.
                j.played = std::find(table.begin(), table.end(), rpm) != table.end();
                j.paths = {enginePackLoopPath(pack.folder, static_cast<int>(rpm), load)};
                j.source = std::string(pack.display_name) + ", loop at " + std::to_string(int(rpm)) + " rpm, load " +
                           loadTag(load) + " %" + (j.played ? "" : " (sweep)");
                j.label = std::to_string(int(rpm)) + " RPM L" + loadTag(load) + (j.played ? "" : " SWEEP");
                jobs.push_back(j);
            }
        Job start;
        start.kind = JobKind::PackStartup;
        start.pack = p;
        start.paths = {pack.startup_file};
        start.source = std::string(pack.display_name) + ", start-up";
        start.label = "START-UP";
        jobs.push_back(start);
        Job stop;
        stop.kind = JobKind::PackShutdown;
        stop.pack = p;
        stop.paths = {pack.ignition_off_file};
        stop.source = std::string(pack.display_name) + ", ignition off";
        stop.label = "IGNITION OFF";
        jobs.push_back(stop);
    }
    // Pass 0 plans the pops, pass 1 the crackles.
    for (int crackle = 0; crackle < 2; ++crackle)
        for (int i = 0; i < (crackle ? kOverrunCrackleCount : kOverrunPopCount); ++i) {
            Job j;
            j.kind = JobKind::Overrun;
            j.id = i;
            j.load = crackle;
            j.paths = {overrunPath(crackle != 0, i)};
            j.source = std::string(crackle ? "overrun crackle " : "overrun pop ") + std::to_string(i + 1);
            j.label = std::string(crackle ? "CRACKLE " : "POP ") + std::to_string(i + 1);
            jobs.push_back(j);
        }
    Job music;
    music.kind = JobKind::MenuMusic;
    music.paths = {kMenuMusicDry, kMenuMusicGarage};
    music.source = "menu music";
    jobs.push_back(music);
    return jobs;
}

bool endsWith(const std::string& s, const char* tail)
{
    const std::size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// seam is the largest difference, over channels, between a channel's first and last sample; energy
// is the sum of squared samples.
struct Measured {
    std::size_t frames = 0;
    int channels = 0;
    int rate = 0;
    double peak = 0;
    double seam = 0;  // over channels
    double energy = 0;
    bool finite = true;
};

Measured measure(const DecodedAudio& a)
{
    Measured m;
    m.frames = a.frames();
    m.channels = a.channels;
    m.rate = a.sample_rate;
    for (float x : a.samples) {
        if (!std::isfinite(x)) m.finite = false;
        m.peak = std::max(m.peak, double(std::abs(x)));
        m.energy += double(x) * x;
    }
    // The frames guard keeps an empty decode from indexing past the buffer.
    if (m.frames > 0)
        for (int c = 0; c < a.channels; ++c)
            m.seam = std::max(m.seam, double(std::abs(a.samples[std::size_t(c)] -
                                                      a.samples[(m.frames - 1) * std::size_t(a.channels) + std::size_t(c)])));
    return m;
}

// Four significant digits, e.g. 0.043217 prints as 0.04322.
std::string format(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

// Encodes by the extension; loops are encoded again at higher qualities
// until their decoded ends meet.
std::vector<std::uint8_t> encodeFor(const std::string& path, const std::vector<float>& interleaved, int channels,
                                    float quality, bool loop, std::optional<DecodedAudio>& decoded)
{
    // WAV files are written as 16-bit and decoded straight back for the same checks; quality does
    // not apply.
    if (endsWith(path, ".wav")) {
        std::vector<std::uint8_t> bytes = encodeWav16(interleaved, channels, kRate);
        decoded = decodeWav16(bytes);
        return bytes;
    }
    std::vector<std::uint8_t> bytes;
    // Tries the given quality, then 0.8 and 1.0, skipping any below it: a loop at 0.6 may go 0.6,
    // 0.8, 1.0, while a non-loop stops after the first. A failed decode also stops the ladder, and
    // the last attempt is kept even if its seam is still wide; runJob's checks then report it.
    for (float q : {quality, 0.8f, 1.0f}) {
        if (q < quality) continue;
        bytes = encodeOgg(interleaved, channels, kRate, q);
        decoded = decodeOgg(bytes);
        if (!loop || !decoded || measure(*decoded).seam <= kSeamTarget) break;
    }
    return bytes;
}

// Takes every channels-th sample from the start, i.e. the left channel of a stereo file.
Mono firstChannel(const DecodedAudio& a)
{
    Mono m(a.frames());
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = a.samples[i * std::size_t(a.channels)];
    return m;
}

void scale(Mono& m, double gain)
{
    for (float& x : m) x = static_cast<float>(x * gain);
}

// Gain that brings the pack's loudest recording (top speed, full load) to
// kPackPeak; every file of the pack takes the same gain, so the loads and
// speeds keep their loudness relative to each other.
struct PackLevel {
    double loops = 1.0;       // on top of each loop's own level
    double recordings = 1.0;  // start-up and ignition-off: as loud against the top loop as recorded
};

// Renders the top-speed, full-load loop with the same voice, speed, load, length and seed as that
// file's job, so shaping and scaling bring that very loop to kPackPeak. Recordings are not
// level-shaped, so they take the shaping gain too, matching the top loop's total gain. A pack with
// no voice, or a silent reference, keeps unity gains.
PackLevel packGain(std::size_t p)
{
    const EnginePack& pack = enginePacks()[p];
    const auto voice = packVoice(pack);
    if (!voice) return {};
    const std::vector<double> speeds = pack.speeds();
    const std::string path = enginePackLoopPath(pack.folder, static_cast<int>(speeds.back()), 1.0);
    Mono reference = renderEngineLoop(*voice, speeds.back(), 1.0, kPackLoopSeconds, seedOf(path));
    const double shaped = shapeLoopLevel(reference, speeds.back(), 1.0);
    const double peak = peakOf(reference);
    if (peak <= 0) return {};
    return {kPackPeak / peak, kPackPeak / peak * shaped};
}

// Each case renders, encodes, decodes and checks; the file is returned even when problems are
// recorded. Tiles are drawn only when withTiles is set.
JobResult runJob(const Job& job, const std::vector<PackLevel>& packGains, bool withTiles)
{
    JobResult r;
    auto problem = [&](const std::string& path, const std::string& what) { r.problems.push_back(path + ": " + what); };
    auto tile = [&](const std::string& label, const DecodedAudio& a, bool loop, int w, int h, double markHz = 0) {
        if (withTiles) r.tiles.push_back({label, spectrogramImage(firstChannel(a), w, h, loop, markHz)});
    };
    switch (job.kind) {
    case JobKind::SetSound: {
        const std::string& path = job.paths[0];
        const EngineSampleRecording* engine = sampleEngine(job.id);
        const int variant = job.set;
        Mono mono;
        std::vector<float> interleaved;
        int channels = 1;
        bool loop = effectIsLoop(job.id);
        if (engine) {
            mono = renderEngineLoop(engineVoice(engine->family, variant), engine->rpm, engine->load, 2.0,
                                    seedOf(path));
            normalizePeak(mono, 0.8);
            loop = true;
        } else if (job.id == 5 || job.id == 46) {
            const Stereo music = renderBackgroundMusic(job.id == 5 ? 0 : 1, variant);
            interleaved = interleave(music);
            channels = 2;
            loop = true;
        } else {
            mono = renderEffect(job.id, variant);
        }
        // An empty buffer here means renderEffect had nothing for this id.
        if (channels == 1) interleaved = mono;
        if (interleaved.empty()) {
            problem(path, "no recipe");
            return r;
        }
        std::optional<DecodedAudio> decoded;
        const float quality = loop ? kLoopQuality : kEffectQuality;
        std::vector<std::uint8_t> bytes = encodeFor(path, interleaved, channels, quality, loop, decoded);
        // A decode at another sample rate is reported as a failure, not measured.
        if (!decoded || decoded->frames() == 0 || decoded->sample_rate != kRate) {
            problem(path, "does not decode");
        } else {
            const Measured m = measure(*decoded);
            if (!m.finite || m.peak >= 0.99) problem(path, "peak " + format(m.peak));
            // Engine samples must already loop: the game's conditioning then
            // leaves them as they are.
            if (engine && m.seam > 0.04) problem(path, "loop seam " + format(m.seam));
            if (engine && m.peak <= 1e-6) problem(path, "silent");
            // Engine samples get the taller tile with the firing frequency of the recording's
            // speed marked.
            if (engine) tile(job.label, *decoded, loop, kLoopTileWidth, kLoopTileHeight, korvane::firingHz(engine->events_per_rev, engine->rpm));
            else tile(job.label, *decoded, loop, 200, 110);
        }
        r.files.push_back({path, std::move(bytes), job.source});
        return r;
    }
    case JobKind::PackLoop:
    case JobKind::PackStartup:
    case JobKind::PackShutdown: {
        const std::string& path = job.paths[0];
        const EnginePack& pack = enginePacks()[job.pack];
        const auto voice = packVoice(pack);
        if (!voice) {
            problem(path, "no engine voice for layout " + std::string(pack.layout));
            return r;
        }
        Mono mono;
        const bool loop = job.kind == JobKind::PackLoop;
        // Passed by address so the loop renderer can report the speed it rendered at; the tile
        // marks the firing frequency from it.
        double exactRpm = job.rpm;
        if (loop) {
            mono = renderEngineLoop(*voice, job.rpm, job.load, kPackLoopSeconds, seedOf(path), &exactRpm);
            // The loop's own level first, then the pack gain below, which keeps the loudness steps
            // between speeds and loads.
            shapeLoopLevel(mono, job.rpm, job.load);
        }
        else if (job.kind == JobKind::PackStartup) mono = renderEngineStartup(*voice, 3.0, seedOf(path));
        else mono = renderEngineShutdown(*voice, 1.8, seedOf(path));
        scale(mono, loop ? packGains[job.pack].loops : packGains[job.pack].recordings);
        // A loop whose pulses happen to pile up higher than the reference's
        // is brought down on its own, clear of the ceiling.
        if (peakOf(mono) > kPackCeiling) normalizePeak(mono, kPackCeiling);
        std::optional<DecodedAudio> decoded;
        std::vector<std::uint8_t> bytes = encodeFor(path, mono, 1, kLoopQuality, loop, decoded);
        if (!decoded) {
            problem(path, "does not decode");
        } else {
            const Measured m = measure(*decoded);
            if (m.rate != 44100 || m.channels != 1) problem(path, "not mono 44.1 kHz");
            // Between just over 1 s and just under 4 s at 44.1 kHz (44101 to 176399 frames); 2.5 s
            // loops, 3 s start-ups and 1.8 s shutdowns all fit.
            if (m.frames < 44101 || m.frames > 44101 + 132298) problem(path, "frames " + std::to_string(m.frames));
            if (!m.finite || m.peak >= 0.99 || m.peak <= 1e-5) problem(path, "peak " + format(m.peak));
            if (loop && m.seam > 0.04) problem(path, "loop seam " + format(m.seam));
            tile(job.label, *decoded, loop, kLoopTileWidth, kLoopTileHeight, loop ? audio::firingHz(*voice, exactRpm) : 0.0);
        }
        r.files.push_back({path, std::move(bytes), job.source});
        return r;
    }
    case JobKind::Overrun: {
        const std::string& path = job.paths[0];
        // load is 1 for crackles, 0 for pops.
        const Mono mono = renderOverrunPop(job.load > 0, job.id, seedOf(path));
        std::optional<DecodedAudio> decoded;
        std::vector<std::uint8_t> bytes = encodeFor(path, mono, 1, kEffectQuality, false, decoded);
        if (!decoded || decoded->frames() == 0) {
            problem(path, "does not decode");
        } else {
            const Measured m = measure(*decoded);
            if (!m.finite || m.peak >= 0.99 || m.peak <= 1e-3) problem(path, "peak " + format(m.peak));
            tile(job.label, *decoded, false, 200, 110);
        }
        r.files.push_back({path, std::move(bytes), job.source});
        return r;
    }
    case JobKind::MenuMusic: {
        const MenuMusic music = renderMenuMusic();
        std::size_t frames[2] = {0, 0};
        for (int mix = 0; mix < 2; ++mix) {
            const std::string& path = job.paths[std::size_t(mix)];
            std::optional<DecodedAudio> decoded;
            std::vector<std::uint8_t> bytes =
                encodeFor(path, interleave(mix == 0 ? music.dry : music.garage), 2, kMusicQuality, false, decoded);
            if (!decoded) {
                problem(path, "does not decode");
            } else {
                const Measured m = measure(*decoded);
                frames[mix] = m.frames;
                if (m.rate != 44100 || m.channels != 2) problem(path, "not stereo 44.1 kHz");
                // 1323000 frames is 30 s at 44.1 kHz.
                if (m.frames <= 1323000) problem(path, "shorter than 30 s");
                // Total squared energy of 1 or less counts as effectively silent.
                if (!m.finite || m.peak >= 0.99 || m.energy <= 1) problem(path, "peak " + format(m.peak));
                tile(mix == 0 ? "DRY MIX (MENUS)" : "GARAGE MIX", *decoded, true, 1400, 200);
            }
            r.files.push_back({path, std::move(bytes), mix == 0 ? "menu music, dry mix" : "menu music, garage mix"});
        }
        const std::size_t a = frames[0], b = frames[1];
        // The two mixes must match to within two frames.
        if ((a > b ? a - b : b - a) > 2) problem(kMenuMusicGarage, "length differs from the dry mix");
        return r;
    }
    }
    return r;
}

// An atomic counter hands each index to exactly one worker, and the calling thread works too, so
// threads of 1 or less runs everything on the caller. work must only touch state owned by its
// index.
void runAll(std::size_t count, int threads, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::max(1, threads); ++t) helpers.emplace_back(worker);
    worker();
    for (std::thread& t : helpers) t.join();
}

// results must be indexed like jobs. Engine-sample tiles of every set go on one sheet, prefixed by
// the set label's first letter in capitals; other set sounds go on one sheet per set.
std::vector<ReviewSheet> buildSheets(const std::vector<Job>& jobs, std::vector<JobResult>& results)
{
    std::vector<ReviewSheet> sheets;
    // Effects of each set, and the engine samples of all sets.
    std::vector<SpectrogramTile> samples;
    for (int set = 0; set < kSoundSetCount; ++set) {
        std::vector<SpectrogramTile> effects;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].kind != JobKind::SetSound || jobs[i].set != set || results[i].tiles.empty()) continue;
            SpectrogramTile t = results[i].tiles[0];
            if (sampleEngine(jobs[i].id)) {
                t.label = std::string(1, static_cast<char>(std::toupper(soundSetLabel(set)[0]))) + " " + t.label;
                samples.push_back(std::move(t));
            } else {
                effects.push_back(std::move(t));
            }
        }
        // The set name is its label without the last character.
        const std::string setName(soundSetLabel(set).substr(0, soundSetLabel(set).size() - 1));
        sheets.push_back({"audio/effects-" + setName + ".png",
                          contactSheet("Effects, " + setName + " set (loops drawn twice, seam marked)", effects, 8)});
    }
    sheets.push_back({"audio/engine-samples.png",
                      contactSheet("Engine samples by family at " + std::to_string(int(kEngineSampleRpm)) + " rpm (loop drawn twice)", samples, 6)});
    // Each pack: loads in rows, speeds in columns, then its start and stop.
    const auto packs = enginePacks();
    std::vector<SpectrogramTile> families;
    for (std::size_t p = 0; p < packs.size(); ++p) {
        // Keyed by load then speed, so the map yields tiles row by row per load with speeds as
        // columns; the column count comes from the load-0 loops.
        std::map<std::pair<double, double>, SpectrogramTile> loops;
        std::vector<SpectrogramTile> ends;
        std::size_t speeds = 0;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const Job& j = jobs[i];
            // The kind tests below are what keep set sounds and overruns, whose pack is 0 by
            // default, off the first pack's sheet.
            if (j.pack != p || results[i].tiles.empty()) continue;
            if (j.kind == JobKind::PackLoop) {
                loops[{j.load, j.rpm}] = results[i].tiles[0];
                if (j.load == 0) ++speeds;
                if (j.played && j.load == 1.0) {
                    SpectrogramTile t = results[i].tiles[0];
                    t.label = std::string(packs[p].folder) + " " + std::to_string(int(j.rpm));
                    families.push_back(std::move(t));
                }
            } else if (j.kind == JobKind::PackStartup || j.kind == JobKind::PackShutdown) {
                ends.push_back(results[i].tiles[0]);
            }
        }
        std::vector<SpectrogramTile> tiles;
        for (auto& [key, t] : loops) tiles.push_back(std::move(t));
        for (auto& t : ends) tiles.push_back(std::move(t));
        sheets.push_back({"audio/pack-" + std::string(packs[p].folder) + ".png",
                          contactSheet(std::string(packs[p].display_name) + " (" + std::string(packs[p].layout) +
                                           "): loads 0, 30, 100 by rows",
                                       tiles, static_cast<int>(std::max<std::size_t>(speeds, 1)))});
        // One row per pack: pad to five tiles.
        while (families.size() % 5 != 0) families.push_back({"", spectrogramImage({}, kLoopTileWidth, kLoopTileHeight, false)});
    }
    sheets.push_back({"audio/pack-families.png",
                      contactSheet("Engine packs at full load, the speeds the game plays", families, 5)});
    std::vector<SpectrogramTile> overrun;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].kind == JobKind::Overrun && !results[i].tiles.empty()) overrun.push_back(results[i].tiles[0]);
    sheets.push_back({"audio/overrun.png", contactSheet("Overrun pops and crackles (one-shots on a lift)", overrun, 4)});
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].kind == JobKind::MenuMusic)
            sheets.push_back({"audio/music.png", contactSheet("Menu music, the two mixes (drawn twice)", results[i].tiles, 1)});
    return sheets;
}

} // namespace

// Output folders the generated paths live in.
std::vector<std::string> audioFolders()
{
    return {"audio", "audio-original", "audio-keldoravine", "engine-packs", kOverrunFolder, "music"};
}

// Built from the same job plan as generation, so the list matches the files generateAudio
// produces.
std::vector<std::string> audioPaths()
{
    std::vector<std::string> out;
    for (const Job& j : planJobs()) out.insert(out.end(), j.paths.begin(), j.paths.end());
    return out;
}

AudioOutput generateAudio(int threads, bool withSheets)
{
    const std::vector<Job> jobs = planJobs();
    const std::size_t packCount = enginePacks().size();
    std::vector<PackLevel> gains(packCount);
    // Gains must all exist before the jobs run, since every pack job reads its pack's entry.
    runAll(packCount, threads, [&](std::size_t p) { gains[p] = packGain(p); });
    std::vector<JobResult> results(jobs.size());
    runAll(jobs.size(), threads, [&](std::size_t i) { results[i] = runJob(jobs[i], gains, withSheets); });

    AudioOutput out;
    std::map<std::string, int> perFolder;
    for (JobResult& r : results) {
        for (GeneratedAudio& f : r.files) {
            // A prefix test; only files under engine-packs are counted against the expected total.
            if (f.path.rfind("engine-packs/", 0) == 0) ++perFolder["engine-packs"];
            out.files.push_back(std::move(f));
        }
        out.problems.insert(out.problems.end(), r.problems.begin(), r.problems.end());
    }
    if (perFolder["engine-packs"] != kEnginePackFolderFileCount)
        out.problems.push_back("engine-packs: " + std::to_string(perFolder["engine-packs"]) + " files instead of " +
                               std::to_string(kEnginePackFolderFileCount));
    if (withSheets) out.sheets = buildSheets(jobs, results);
    return out;
}

// Finds the job owning path and reruns it alone, computing only that job's pack gain; the bytes
// come back even if the job recorded problems, and an unknown path gives nullopt.
std::optional<std::vector<std::uint8_t>> generateAudioFile(const std::string& path)
{
    for (const Job& job : planJobs()) {
        if (std::find(job.paths.begin(), job.paths.end(), path) == job.paths.end()) continue;
        std::vector<PackLevel> gains(enginePacks().size());
        if (job.kind == JobKind::PackLoop || job.kind == JobKind::PackStartup || job.kind == JobKind::PackShutdown)
            gains[job.pack] = packGain(job.pack);
        JobResult r = runJob(job, gains, false);
        for (GeneratedAudio& f : r.files)
            if (f.path == path) return std::move(f.bytes);
    }
    return std::nullopt;
}

} // namespace korvane::assetgen::audio
