#pragma once
// Measures of an engine loop that a listener hears: which periodicity near
// the firing period is the strongest (by the mean amplitude of each
// candidate's harmonics, the harmonic sum), how far the firing line stands
// out of its neighbourhood, the spectral centroid and the level.
#include "tools/assetgen/audio_dsp.h"

namespace korvane::assetgen::audio {

struct FiringAnalysis {
    double firing_hz = 0;
    // The candidate fundamental with the strongest harmonics: the firing
    // frequency, twice it, or the firing frequency divided by a divisor of
    // the events per cycle (half orders, bank and cycle beats).
    double strongest_hz = 0;
    bool firing_strongest = false;
    // Harmonic sum of the firing frequency over the best other candidate (dB;
    // positive when the firing period wins).
    double firing_margin_db = 0;
    // The firing line over the median of the spectrum around it, between its
    // half and its one-and-a-half (dB).
    double line_prominence_db = 0;
    double centroid_hz = 0;
    double rms_dbfs = 0;
    // Share of the energy between 1 and 4 kHz (dB relative to the whole).
    double rasp_db = 0;
};

// loop: a periodic recording holding a whole number of engine cycles;
// eventsPerCycle: firing events in one cycle (cylinders for a four-stroke,
// rotors for a rotary's turn of the eccentric shaft).
FiringAnalysis analyseFiring(const Mono& loop, double firingHz, int eventsPerCycle);

} // namespace korvane::assetgen::audio
