/*
 * Decodes every sound the game ships, without an audio device, and writes four reports into a
 * folder that runAudioCheck first creates and that must not already exist. The checks run in a
 * fixed order: game sounds with the engine-loop report, then engine-pack files, then the two menu
 * mixes. The first failure throws, so the reports of later steps are never created. Before
 * throwing, each check writes its FAIL line and flushes its streams, so the failing case stays on
 * disk.
 */
#include "tools/audio_check.h"

#include "audio/audio_mixer.h"
#include "audio/engine_pack_table.h"
#include "audio/loop_conditioning.h"
#include "audio/sound_table.h"
#include "audio/wave.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {
namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// printf's %g: six significant digits.
std::string num(double v)
{
    // 64 bytes is more than %g can produce for any double.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::ofstream openReport(const fs::path& path)
{
    // Binary mode keeps the "\n" line ends unchanged on every platform; trunc empties any earlier
    // content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) fail("Écriture impossible : " + path.string());
    return out;
}

bool allFinite(const std::vector<float>& samples)
{
    for (float x : samples)
        if (!std::isfinite(x)) return false;
    return true;
}

// The comparison is strict, so a sample exactly at the level does not count; an empty vector gives
// false.
bool anyAbove(const std::vector<float>& samples, double level)
{
    for (float x : samples)
        if (std::fabs(x) > level) return true;
    return false;
}

// Step 2: the 282 sounds of the three sets, and the engine samples' loop report.
void checkSounds(const fs::path& root, std::ofstream& report, std::ofstream& loops)
{
    int bankCases = 0;
    loops << "{\"loops\":[";
    for (int set = 0; set < kSoundSetCount; ++set) {
        for (int id = 0; id < kSoundIdCount; ++id) {
            // The dereference assumes soundRow returns a row for every id below kSoundIdCount.
            const SoundRow& row = *soundRow(id);
            const Wave wave = decodeWaveFile((root / soundPath(set, id)).string());
            const bool readable = wave.valid();
            bool pass = readable;
            // Only engine samples get the loop measurement; any other sound passes as soon as it
            // decodes.
            if (readable && soundIsEngineSample(id)) {
                const double seamBefore = loopSeam(wave.samples, wave.frames, wave.channels);
                const double peakBefore = samplePeak(wave.samples);
                const bool audible = anyAbove(wave.samples, 1e-6);
                const auto conditioned = conditionLoop(wave.samples, wave.frames, wave.channels, wave.sample_rate);
                if (!conditioned || conditioned->empty()) fail("Engine loop conditioning increased a seam or peak");
                // The conditioned buffer is interleaved, so its frame count is its size divided by
                // the channel count; for example, 88200 floats in stereo make 44100 frames.
                const long long framesAfter = static_cast<long long>(conditioned->size()) / wave.channels;
                const double seamAfter = loopSeam(*conditioned, framesAfter, wave.channels);
                const double peakAfter = samplePeak(*conditioned);
                // A 1e-5 tolerance lets rounding pass, while any real increase of seam or peak
                // stops the run.
                if (seamAfter > seamBefore + 1e-5 || peakAfter > peakBefore + 1e-5)
                    fail("Engine loop conditioning increased a seam or peak");
                // The comma goes before every entry but the first, so the JSON array stays valid
                // however many engine samples there are.
                if (bankCases > 0) loops << ",";
                loops << "{\"bank\":" << set << ",\"sample\":\"" << row.name << "\",\"seam_before\":" << num(seamBefore)
                      << ",\"seam_after\":" << num(seamAfter) << ",\"peak_before\":" << num(peakBefore)
                      << ",\"peak_after\":" << num(peakAfter) << "}";
                ++bankCases;
                // An engine sample that decodes but stays at or below 1e-6 everywhere is reported
                // as FAIL.
                pass = audible;
            }
            report << (pass ? "PASS " : "FAIL ") << soundSetLabel(set) << row.name << " frames=" << wave.frames
                   << " sample_rate=" << wave.sample_rate << "\n";
            if (!pass) {
                // Both streams are flushed so the FAIL line and the loop entries written so far
                // reach disk before the exception unwinds.
                report.flush();
                loops.flush();
                fail("Son original illisible : " + std::string(row.name));
            }
        }
    }
    report << "PASS: " << kAudioCheckSoundCount
           << " original sounds decoded without opening an audio device. Physical playback is not established.\n";
    // This closing is written only when every sound passed, so an interrupted run leaves the loop
    // JSON unterminated.
    loops << "],\"engine_bank_cases\":" << bankCases << ",\"source_files_modified\":false}\n";
}

// Steps 4 and 5: every audio file of every engine-pack folder.
void checkPacks(const fs::path& root, const fs::path& reportDir)
{
    std::ofstream report = openReport(reportDir / "simulated-audio-report.txt");
    std::set<std::string> seen;
    int count = 0;
    for (const EnginePackRow& row : enginePackTable()) {
        // Several table rows can share a folder; the set makes each folder be scanned once.
        const std::string folder = enginePackFolderOf(row.pack->startup_file);
        if (!seen.insert(folder).second) continue;
        const fs::path dir = root / folder;
        std::error_code ec;
        // The error_code overload makes an unreadable path count as missing instead of throwing a
        // filesystem error.
        if (!fs::is_directory(dir, ec)) {
            report.flush();
            fail("Missing simulated engine pack");
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            // The comparison is case-sensitive, so ".WAV" files are skipped and do not count.
            if (ext != ".wav" && ext != ".ogg") continue;
            const std::string name = entry.path().filename().string();
            const Wave wave = decodeWaveFile(entry.path().string());
            const double peak = samplePeak(wave.samples);
            // A file that fails to decode gets seam 0, but it still fails through wave.valid() in
            // the test below.
            const double seam = wave.valid() ? loopSeam(wave.samples, wave.frames, wave.channels) : 0.0;
            // The frame count must lie between 44101 and 176399 inclusive, the file must be mono
            // at 44100 Hz, and the peak must stay under 0.99.
            bool pass = wave.valid() && wave.sample_rate == 44100 && wave.channels == 1 && wave.frames >= 44101 &&
                        wave.frames <= 44101 + 132298 && allFinite(wave.samples) && anyAbove(wave.samples, 1e-5) &&
                        peak < 0.99;
            // Files whose name contains "_rpm_" must also loop with a seam of at most 0.04.
            if (name.find("_rpm_") != std::string::npos) pass = pass && seam <= 0.04;
            report << (pass ? "PASS " : "FAIL ") << name << " peak=" << num(peak) << " seam=" << num(seam) << "\n";
            if (!pass) {
                report.flush();
                fail("Invalid simulated engine audio");
            }
            ++count;
        }
    }
    // Only files that passed are counted, so an extra or a missing file in any folder fails here.
    if (count != kAudioCheckPackFileCount) {
        report.flush();
        fail("Incomplete simulated engine bank");
    }
    report << "PASS: " << kAudioCheckPackFileCount
           << " WAV/OGG simulated files decoded, no saturation, finite samples and bounded loop seams.\n";
}

// Step 6: the two menu-music mixes, one timeline.
void checkMusic(const fs::path& root, const fs::path& reportDir)
{
    std::ofstream report = openReport(reportDir / "menu-music-report.json");
    report << "{\n  \"clips\": [";
    long long dryFrames = 0;
    bool first = true;
    for (const char* track : {kMenuMusicDry, kMenuMusicGarage}) {
        const Wave wave = decodeWaveFile((root / track).string());
        double energy = 0.0;
        for (float x : wave.samples) energy += double(x) * double(x);
        const double peak = samplePeak(wave.samples);
        // At the required 44100 Hz, more than 1323000 frames means longer than 30 seconds; energy
        // is the sum of squared samples over both channels.
        bool pass = wave.valid() && wave.sample_rate == 44100 && wave.channels == 2 && wave.frames > 1323000 &&
                    allFinite(wave.samples) && peak < 0.99 && energy > 1.0;
        if (first) dryFrames = wave.frames;
        else pass = pass && std::llabs(wave.frames - dryFrames) <= 2;
        if (!pass) {
            report.flush();
            fail(std::string("Invalid supplied menu music: ") + track);
        }
        if (!first) report << ",";
        report << "{\"file\":\"" << track << "\",\"frames\":" << wave.frames << ",\"sample_rate\":" << wave.sample_rate
               << ",\"channels\":" << wave.channels << ",\"peak\":" << num(peak) << "}";
        first = false;
    }
    // These flags are fixed because this line is reached only when both clips passed every test.
    report << "],\n  \"no_clipping\": true,\n  \"same_timeline\": true,\n  \"clips_checked\": 2\n}\n";
}

} // namespace

void runAudioCheck(const std::string& assetRoot, const std::string& reportDir)
{
    // 1. A new folder, so reports of two runs never mix.
    const fs::path dir(reportDir);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling symlink at that path is also refused.
    if (fs::exists(fs::symlink_status(dir, ec))) fail(kAudioCheckFreshFolderError);
    // create_directory makes only the last level, so the parent folder must already exist.
    if (!fs::create_directory(dir, ec) || ec) fail("Impossible de créer le dossier du contrôle audio : " + reportDir);
    const fs::path root(assetRoot);
    {
        std::ofstream report = openReport(dir / "audio-report.txt");
        std::ofstream loops = openReport(dir / "engine-loop-report.json");
        // 2, 3.
        checkSounds(root, report, loops);
    }
    // The block above closes audio-report.txt and the loop JSON before the pack check opens its
    // own report.
    checkPacks(root, dir);
    checkMusic(root, dir);
}

} // namespace korvane
