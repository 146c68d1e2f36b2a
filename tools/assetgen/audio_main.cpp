// Generates every sound and the music of the asset folder: the three sound
// sets, the engine packs and the two menu-music mixes, with their manifest
// audio-provenance.json. Same inputs give byte-identical files; a file that
// misses one of the game's audio-check criteria fails the build. Optionally
// writes spectrogram sheets for review.
//
//   korvane_audiogen OUTPUT_DIR [REVIEW_DIR]
#include "tools/assetgen/audio_build.h"
#include "tools/assetgen/output_files.h"
#include "tools/assetgen/png_write.h"
#include "tools/assetgen/sha256.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace korvane::assetgen;

namespace {

// Bumped whenever the layout of the generated audio changes.
constexpr const char* kGeneratorVersion = "1";

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: korvane_audiogen OUTPUT_DIR [REVIEW_DIR]\n";
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::clock_t cpuStarted = std::clock();
    const fs::path outDir = argv[1];
    const std::string reviewDir = argc == 3 ? argv[2] : "";

    // The build machine has two cores; more workers would not help there.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
    audio::AudioOutput output = audio::generateAudio(threads, !reviewDir.empty());
    if (!output.problems.empty()) {
        for (const std::string& p : output.problems) std::cerr << "audiogen: " << p << '\n';
        std::cerr << "audiogen: " << output.problems.size() << " generated sounds miss the audio check's criteria\n";
        return 1;
    }

    std::set<std::string> written;
    std::size_t totalBytes = 0;
    std::string manifest = "{\n  \"generator\": \"korvane_audiogen\",\n  \"generator_version\": \"" +
                           std::string(kGeneratorVersion) + "\",\n  \"files\": [\n";
    for (std::size_t i = 0; i < output.files.size(); ++i) {
        const audio::GeneratedAudio& f = output.files[i];
        if (!writeIfChanged(outDir / f.path, f.bytes)) {
            std::cerr << "audiogen: cannot write " << f.path << '\n';
            return 1;
        }
        written.insert((outDir / f.path).lexically_normal().string());
        totalBytes += f.bytes.size();
        manifest += "    {\"name\": \"" + jsonEscape(f.path) + "\", \"bytes\": " + std::to_string(f.bytes.size()) +
                    ", \"sha256\": \"" + sha256Hex(f.bytes) + "\", \"source\": \"korvane_audiogen: synthesised, " +
                    jsonEscape(f.source) + "\", \"licence\": \"part of Korvane Native\"}";
        manifest += i + 1 < output.files.size() ? ",\n" : "\n";
    }
    manifest += "  ]\n}\n";
    if (!writeIfChanged(outDir / "audio-provenance.json", std::vector<std::uint8_t>(manifest.begin(), manifest.end()))) {
        std::cerr << "audiogen: cannot write audio-provenance.json\n";
        return 1;
    }
    // Sounds left over from an older generator would change what the game
    // and its audio check find (the engine-pack folders are counted).
    for (const std::string& folder : audio::audioFolders()) {
        std::error_code ec;
        const fs::path root = outDir / folder;
        if (!fs::is_directory(root, ec)) continue;
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg") &&
                !written.count(entry.path().lexically_normal().string()))
                stale.push_back(entry.path());
        }
        for (const fs::path& p : stale) fs::remove(p, ec);
    }

    if (!reviewDir.empty()) {
        for (const audio::ReviewSheet& sheet : output.sheets)
            if (!writeIfChanged(fs::path(reviewDir) / sheet.name, encodePng(sheet.image)))
                std::cerr << "audiogen: cannot write review sheet " << sheet.name << '\n';
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = double(std::clock() - cpuStarted) / CLOCKS_PER_SEC;
    std::cout << "audiogen: " << output.files.size() << " sound files, " << (totalBytes + (1 << 19)) / (1 << 20)
              << " MiB, " << cpu << " s CPU, " << seconds << " s\n";
    return 0;
}
