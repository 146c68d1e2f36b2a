#include "tools/assetgen/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace korvane::assetgen::audio {

namespace {

// Amplitude of one frequency over the whole buffer (Goertzel). A loop of
// whole cycles puts every cycle order exactly on such a frequency.
double amplitudeAt(const Mono& x, double hz)
{
    const double w = kTwoPi * hz / kRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        const double s0 = double(v) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double re = s1 - s2 * std::cos(w), im = s2 * std::sin(w);
    return 2.0 * std::sqrt(re * re + im * im) / double(x.size());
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
    std::map<long, double> cache;  // by cycle order (the finest grid)
    const double cycleHz = firingHz / eventsPerCycle;
    auto line = [&](long order) {
        auto it = cache.find(order);
        if (it == cache.end()) it = cache.emplace(order, amplitudeAt(loop, cycleHz * double(order))).first;
        return it->second;
    };
    // A candidate of period `step` cycle orders: the mean of its harmonics.
    auto score = [&](long step) {
        double sum = 0;
        int count = 0;
        for (long k = step; double(k) * cycleHz <= top + 1e-9; k += step, ++count) sum += line(k);
        return count > 0 ? sum / count : 0.0;
    };
    const long firing = eventsPerCycle;
    const double own = score(firing);
    double best = own;
    long bestStep = firing;
    double rival = 0;
    std::vector<long> steps = {2 * firing};
    for (long d = 2; d <= eventsPerCycle; ++d)
        if (eventsPerCycle % d == 0) steps.push_back(firing / d);
    for (long step : steps) {
        const double s = score(step);
        rival = std::max(rival, s);
        if (s > best) best = s, bestStep = step;
    }
    a.strongest_hz = cycleHz * double(bestStep);
    a.firing_strongest = bestStep == firing;
    a.firing_margin_db = db(own / std::max(rival, 1e-12));

    // The firing line against the spectrum between its half and one and a half.
    std::vector<double> around;
    for (int i = 0; i < 48; ++i) {
        const double hz = firingHz * (0.5 + (i + 0.5) / 48.0);
        const double order = hz / cycleHz;
        if (std::abs(order - std::round(order)) < 0.2) continue;
        around.push_back(amplitudeAt(loop, hz));
    }
    std::sort(around.begin(), around.end());
    const double median = around.empty() ? 1e-12 : around[around.size() / 2];
    a.line_prominence_db = db(line(firing) / std::max(median, 1e-12));

    // Centroid and the 1-4 kHz share from a coarse spectrum: 4096-point
    // frames, Hann, averaged.
    const std::size_t n = 4096;
    std::vector<double> power(n / 2, 0.0);
    int frames = 0;
    for (std::size_t at = 0; at + n <= loop.size(); at += n / 2, ++frames) {
        // Plain DFT per bin would be slow; a radix-2 FFT in place.
        std::vector<double> re(n), im(n, 0.0);
        for (std::size_t i = 0; i < n; ++i)
            re[i] = loop[at + i] * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n - 1)));
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(re[i], re[j]), std::swap(im[i], im[j]);
        }
        for (std::size_t len = 2; len <= n; len <<= 1) {
            const double ang = -kTwoPi / double(len);
            for (std::size_t i = 0; i < n; i += len)
                for (std::size_t k = 0; k < len / 2; ++k) {
                    const double wr = std::cos(ang * double(k)), wi = std::sin(ang * double(k));
                    const std::size_t p = i + k, q = i + k + len / 2;
                    const double tr = re[q] * wr - im[q] * wi, ti = re[q] * wi + im[q] * wr;
                    re[q] = re[p] - tr, im[q] = im[p] - ti;
                    re[p] += tr, im[p] += ti;
                }
        }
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
