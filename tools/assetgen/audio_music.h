#pragma once
// The music: one menu composition (A minor, 100 BPM, sixteen bars of
// drums, bass, pad, arpeggio and lead) rendered as stems and mixed twice —
// a dry mix for the menus and a garage mix (workshop radio in a room) —
// with exactly the same length, so the game can cross-fade between them.
// Also the two short background pieces of the sound sets.
#include "tools/assetgen/audio_dsp.h"

namespace korvane::assetgen::audio {

struct MenuMusic {
    Stereo dry;
    Stereo garage;
};

// Both mixes loop without a seam: note tails and reverb wrap around.
MenuMusic renderMenuMusic();

// Short looping pieces: which 0 = map screen, 1 = title; variant per set.
Stereo renderBackgroundMusic(int which, int variant);

// Left/right interleaved.
std::vector<float> interleave(const Stereo& stereo);

} // namespace korvane::assetgen::audio
