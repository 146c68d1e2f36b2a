#pragma once
// Every sound of the sound table that is not an engine sample or music:
// valves, crashes, the horn, the induction loops (turbo, supercharger,
// nitrous), ambiences, crowds and the interface sounds. Each id has one
// recipe; the variant (0 VORNICK, 1 ORIGINAL, 2 KELDORAVINE) changes pitch,
// timbre and timing so the sets are distinct recordings.
#include "tools/assetgen/audio_dsp.h"

namespace korvane::assetgen::audio {

// True for ids whose file is a loop played by a stream slot (it must repeat
// without a seam).
bool effectIsLoop(int id);

// Mono samples of effect id (not an engine sample, not music); empty for an
// id that has no effect recipe.
Mono renderEffect(int id, int variant);

} // namespace korvane::assetgen::audio
