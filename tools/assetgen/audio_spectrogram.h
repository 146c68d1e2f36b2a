#pragma once
// Pictures of the generated sounds for review: a spectrogram (log frequency,
// 20 Hz to 16 kHz, coloured over the 72 dB below its loudest cell) over a
// waveform strip. Loops are drawn twice in a row so the seam sits in the
// middle; samples at or above 0.99 show in red.
#include "platform/os_image.h"
#include "tools/assetgen/audio_dsp.h"

#include <string>
#include <vector>

namespace korvane::assetgen::audio {

struct SpectrogramTile {
    std::string label;
    Image image;
};

// width × height pixels (the bottom 24 rows are the waveform), with a
// frequency axis; markHz > 0 marks the frequency the sound should sound at
// (an engine loop's firing frequency) with cyan ticks and a dotted line, and
// a loop so marked gets its line spectrum in a strip on the right (one bar a
// row, the longest in yellow): on the cyan arrows when the loop sounds at
// its firing frequency.
Image spectrogramImage(const Mono& samples, int width, int height, bool loop, double markHz = 0);

// Tiles in rows of columns, each under its label, with a title on top.
Image contactSheet(const std::string& title, const std::vector<SpectrogramTile>& tiles, int columns);

// Draws text in a 5 × 7 pixel font (upper-case letters, digits, common signs)
// at an integer scale.
void drawText(Image& image, int x, int y, const std::string& text, Color colour, int scale = 1);

} // namespace korvane::assetgen::audio
