#pragma once
// The audio part of the asset folder: every file of the three sound sets,
// the engine packs (the loops the game plays, a finer sweep of loops between
// them, start-up and ignition-off recordings) and the two menu-music mixes,
// each checked against what the game's audio check demands, with
// spectrogram sheets for review.
#include "audio/engine_pack_table.h"
#include "platform/os_image.h"
#include "tools/assetgen/audio_engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::assetgen::audio {

// Audio files the engine-pack folders hold: the loops and recordings the
// game plays plus the finer sweep.
inline constexpr int kEnginePackFolderFileCount = 358;
// The folders (under the asset root) the audio generator owns.
std::vector<std::string> audioFolders();

struct GeneratedAudio {
    std::string path;  // relative to the asset root
    std::vector<std::uint8_t> bytes;
    std::string source;  // what it is a recording of, for the manifest
};

struct ReviewSheet {
    std::string name;  // file name under the review folder
    Image image;
};

struct AudioOutput {
    std::vector<GeneratedAudio> files;  // fixed order
    std::vector<ReviewSheet> sheets;
    std::vector<std::string> problems;  // files missing a criterion of the audio check
};

// Generates everything on `threads` workers; the output does not depend on
// their number or timing. Sheets only when asked (they cost a second or two).
AudioOutput generateAudio(int threads, bool withSheets);

// The voice a pack's recordings are made with (its family and character).
std::optional<EngineVoice> packVoice(const korvane::EnginePack& pack);

// Every path the generator writes, in output order.
std::vector<std::string> audioPaths();

// The bytes of one generated file, rendered on its own (same bytes as in a
// whole run); nullopt for a path the generator does not write.
std::optional<std::vector<std::uint8_t>> generateAudioFile(const std::string& path);

} // namespace korvane::assetgen::audio
