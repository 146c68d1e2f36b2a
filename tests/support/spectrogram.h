#pragma once
// Short-time spectra of mono signals: the strongest frequency of a window,
// and a spectrogram picture (time left to right, frequency upwards).
#include "platform/os_image.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace korvane::test {

// Magnitudes of the first n/2 bins of a Hann-windowed n-point FFT (n a power of two).
inline std::vector<double> spectrum(const std::vector<float>& x, std::size_t at, std::size_t n)
{
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        a[i] = at + i < x.size() ? x[at + i] * w : 0.0;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> mag(n / 2);
    for (std::size_t i = 0; i < n / 2; ++i) mag[i] = std::abs(a[i]);
    return mag;
}

// Strongest frequency between lo and hi Hz, refined between neighbouring bins.
inline double peakFrequency(const std::vector<float>& x, std::size_t at, std::size_t n, int rate, double lo, double hi)
{
    const auto mag = spectrum(x, at, n);
    const double binHz = double(rate) / double(n);
    std::size_t best = std::size_t(lo / binHz);
    for (std::size_t i = best; i < mag.size() && double(i) * binHz <= hi; ++i)
        if (mag[i] > mag[best]) best = i;
    if (best == 0 || best + 1 >= mag.size()) return double(best) * binHz;
    const double a = mag[best - 1], b = mag[best], c = mag[best + 1];
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return (double(best) + shift) * binHz;
}

// Fundamental between lo and hi Hz by the harmonic product (f, 2f, 3f), so a
// weak first harmonic does not hide it.
inline double fundamental(const std::vector<float>& x, std::size_t at, std::size_t n, int rate, double lo, double hi)
{
    const auto mag = spectrum(x, at, n);
    const double binHz = double(rate) / double(n);
    std::size_t best = 0;
    double bestScore = -1e300;
    for (std::size_t i = std::size_t(lo / binHz); double(i) * binHz <= hi && 3 * i + 1 < mag.size(); ++i) {
        double score = 0;
        for (std::size_t k = 1; k <= 3; ++k)
            score += std::log(std::max({mag[k * i - 1], mag[k * i], mag[k * i + 1]}) + 1e-12);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best < 2) return 0.0;
    // The local peak next to the chosen bin, refined between its neighbours.
    if (mag[best - 1] > mag[best]) --best;
    else if (mag[best + 1] > mag[best]) ++best;
    const double a = mag[best - 1], b = mag[best], c = mag[best + 1];
    const double denom = a - 2 * b + c;
    const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0.0;
    return (double(best) + shift) * binHz;
}

// Rows of frequency 0..maxHz (log magnitude, 80 dB range), one column per hop.
inline Image spectrogramImage(const std::vector<float>& x, int rate, double maxHz, std::size_t n = 2048,
                              std::size_t hop = 512, int height = 300)
{
    const int columns = int(x.size() > n ? (x.size() - n) / hop : 0) + 1;
    Image img;
    img.width = columns;
    img.height = height;
    img.pixels.assign(std::size_t(columns) * height * 4, 255);
    for (int c = 0; c < columns; ++c) {
        const auto mag = spectrum(x, std::size_t(c) * hop, n);
        for (int r = 0; r < height; ++r) {
            const double hz = maxHz * double(height - 1 - r) / (height - 1);
            const std::size_t bin = std::min(mag.size() - 1, std::size_t(hz * double(n) / rate));
            const double db = 20 * std::log10(mag[bin] / (double(n) / 4) + 1e-9);
            const double v = std::clamp((db + 80) / 80, 0.0, 1.0);
            std::uint8_t* p = &img.pixels[(std::size_t(r) * columns + c) * 4];
            p[0] = std::uint8_t(255 * std::clamp(v * 1.6, 0.0, 1.0));
            p[1] = std::uint8_t(255 * std::clamp(v * 1.6 - 0.6, 0.0, 1.0));
            p[2] = std::uint8_t(255 * std::clamp(0.4 + v - v * v * 1.2, 0.0, 1.0) * (v > 0.02));
        }
    }
    return img;
}

} // namespace korvane::test
