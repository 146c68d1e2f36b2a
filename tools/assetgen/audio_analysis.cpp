#include "tools/assetgen/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane::assetgen::audio {

namespace {

// Amplitudes of several frequencies over the whole buffer (Goertzel). A loop
// of whole cycles puts every cycle order exactly on such a frequency. Eight
// frequencies share each pass over the samples: their recurrences are
// independent, so they run side by side instead of one after another.
std::vector<double> amplitudesAt(const Mono& x, const std::vector<double>& hz)
{
    constexpr std::size_t kLanes = 8;
    std::vector<double> out(hz.size(), 0.0);
    for (std::size_t first = 0; first < hz.size(); first += kLanes) {
        double c[kLanes], s1[kLanes] = {}, s2[kLanes] = {};
        for (std::size_t j = 0; j < kLanes; ++j)
            c[j] = 2.0 * std::cos(kTwoPi * (first + j < hz.size() ? hz[first + j] : 0.0) / kRate);
        for (float v : x)
            for (std::size_t j = 0; j < kLanes; ++j) {
                const double s0 = double(v) + c[j] * s1[j] - s2[j];
                s2[j] = s1[j];
                s1[j] = s0;
            }
        for (std::size_t j = 0; j < kLanes && first + j < hz.size(); ++j) {
            const double w = kTwoPi * hz[first + j] / kRate;
            const double re = s1[j] - s2[j] * std::cos(w), im = s2[j] * std::sin(w);
            out[first + j] = 2.0 * std::sqrt(re * re + im * im) / double(x.size());
        }
    }
    return out;
}

double db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-12)); }

} // namespace

FiringAnalysis analyseFiring(const Mono& loop, double firingHz, int eventsPerCycle)
{
    FiringAnalysis a;
    a.firing_hz = firingHz;
    if (loop.empty() || firingHz <= 0 || eventsPerCycle < 1) return a;
    // Harmonics up to six firing orders, within what a pipe carries (4 kHz)
    // and at least two of them.
    const double top = std::max(std::min(6.0 * firingHz, 4000.0), 2.0 * firingHz);
    const double cycleHz = firingHz / eventsPerCycle;
    const long firing = eventsPerCycle;
    // Candidates: the firing period, half of it, and the firing period
    // times each divisor of the events per cycle (half orders, bank and
    // cycle beats), each scored by the mean of its harmonics.
    std::vector<long> steps = {firing, 2 * firing};
    for (long d = 2; d <= eventsPerCycle; ++d)
        if (eventsPerCycle % d == 0) steps.push_back(firing / d);
    // Every cycle order a candidate needs, then the neighbourhood of the
    // firing line (between its half and one and a half, off the orders),
    // measured in one batch.
    std::vector<char> needed(static_cast<std::size_t>(top / cycleHz + 1e-9) + 1, 0);
    for (long step : steps)
        for (long k = step; double(k) * cycleHz <= top + 1e-9; k += step) needed[std::size_t(k)] = 1;
    std::vector<double> hz;
    std::vector<long> orderAt(needed.size(), -1);
    for (std::size_t k = 1; k < needed.size(); ++k)
        if (needed[k]) orderAt[k] = long(hz.size()), hz.push_back(cycleHz * double(k));
    const std::size_t lines = hz.size();
    for (int i = 0; i < 48; ++i) {
        const double f = firingHz * (0.5 + (i + 0.5) / 48.0);
        const double order = f / cycleHz;
        if (std::abs(order - std::round(order)) < 0.2) continue;
        hz.push_back(f);
    }
    const std::vector<double> amp = amplitudesAt(loop, hz);
    auto line = [&](long order) { return amp[std::size_t(orderAt[std::size_t(order)])]; };
    auto score = [&](long step) {
        double sum = 0;
        int count = 0;
        for (long k = step; double(k) * cycleHz <= top + 1e-9; k += step, ++count) sum += line(k);
        return count > 0 ? sum / count : 0.0;
    };
    const double own = score(firing);
    double best = own;
    long bestStep = firing;
    double rival = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const double sc = score(steps[i]);
        rival = std::max(rival, sc);
        if (sc > best) best = sc, bestStep = steps[i];
    }
    a.strongest_hz = cycleHz * double(bestStep);
    a.firing_strongest = bestStep == firing;
    a.firing_margin_db = db(own / std::max(rival, 1e-12));

    // The firing line against the median of the spectrum around it.
    std::vector<double> around(amp.begin() + long(lines), amp.end());
    std::sort(around.begin(), around.end());
    const double median = around.empty() ? 1e-12 : around[around.size() / 2];
    a.line_prominence_db = db(line(firing) / std::max(median, 1e-12));

    // Centroid and the 1-4 kHz share from a coarse spectrum: 4096-point
    // frames, Hann, averaged.
    const std::size_t n = 4096;
    std::vector<double> power(n / 2, 0.0);
    const Fft fft(n);
    std::vector<double> window(n);
    for (std::size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n - 1));
    int frames = 0;
    for (std::size_t at = 0; at + n <= loop.size(); at += n / 2, ++frames) {
        std::vector<double> re(n), im(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) re[i] = loop[at + i] * window[i];
        fft(re, im);
        for (std::size_t k = 0; k < n / 2; ++k) power[k] += re[k] * re[k] + im[k] * im[k];
    }
    double total = 0, weighted = 0, rasp = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double hz = double(k) * kRate / double(n);
        total += power[k];
        weighted += power[k] * hz;
        if (hz >= 1000 && hz <= 4000) rasp += power[k];
    }
    a.centroid_hz = total > 0 ? weighted / total : 0;
    a.rasp_db = total > 0 ? 10.0 * std::log10(std::max(rasp / total, 1e-12)) : -120;
    a.rms_dbfs = db(rmsOf(loop));
    return a;
}

} // namespace korvane::assetgen::audio
