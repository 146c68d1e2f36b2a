#pragma once
// --check-audio-dir: decodes every sound the game ships, without an audio
// device, and writes four reports into a new folder: the sounds of the three
// sets, the effect of loop conditioning on the engine samples, the
// engine-pack recordings and the two menu-music mixes.
#include <string>

namespace korvane {

inline constexpr const char* kAudioCheckFreshFolderError = "Le contrôle audio exige un dossier neuf.";
inline constexpr int kAudioCheckSoundCount = 282;
inline constexpr int kAudioCheckPackFileCount = 358;

// Throws std::runtime_error with the message of the first failed check; the
// reports written so far stay on disk.
void runAudioCheck(const std::string& assetRoot, const std::string& reportDir);

} // namespace korvane
