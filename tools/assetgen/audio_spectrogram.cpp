/*
 * Draws RGBA images for inspecting audio. spectrogramImage runs windowed FFTs along the sound,
 * maps them onto log-frequency rows, and colours each cell relative to the picture's loudest cell.
 * Below the spectrogram it draws a waveform strip. For loops it adds a seam indicator, and when a
 * firing frequency is given it also adds a whole-loop line spectrum and cyan marks. Text comes
 * from a 5 × 7 bitmap table through drawText, and contactSheet arranges labelled images on a grid.
 * All drawing passes through put, which clips to the image, so shapes may run off the edges.
 */
#include "tools/assetgen/audio_spectrogram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace korvane::assetgen::audio {

namespace {

// 5 × 7 glyphs, one byte per row, bit 4 the leftmost column.
const std::map<char, std::array<std::uint8_t, 7>>& glyphs()
{
    // Built once on first use. Keys are upper-case, and characters not listed draw nothing.
    static const std::map<char, std::array<std::uint8_t, 7>> table{
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'+', {0x00, 0x04, 0x04, 0x1f, 0x04, 0x04, 0x00}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0c, 0x04, 0x08}},
    {'-', {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}},
    {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}},
    {'3', {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e}},
    {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}},
    {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
    {'6', {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}},
    {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}},
    {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c}},
    {':', {0x00, 0x0c, 0x0c, 0x00, 0x0c, 0x0c, 0x00}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
    {'=', {0x00, 0x00, 0x1f, 0x00, 0x1f, 0x00, 0x00}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
    {'A', {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
    {'B', {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e}},
    {'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}},
    {'D', {0x1e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1e}},
    {'E', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}},
    {'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
    {'G', {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}},
    {'H', {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
    {'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f}},
    {'M', {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
    {'P', {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10}},
    {'Q', {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}},
    {'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
    {'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}},
    {'T', {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}},
    {'X', {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1f}},
    };
    return table;
}

void put(Image& image, int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    // Pixels are stored row by row, four bytes each, in r, g, b, a order.
    std::uint8_t* p = image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void fill(Image& image, int x0, int y0, int w, int h, Color c)
{
    // A zero or negative width or height draws nothing.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) put(image, x, y, c);
}

Image blank(int w, int h, Color c)
{
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
    fill(image, 0, 0, w, h, c);
    return image;
}

void blit(Image& dst, const Image& src, int x0, int y0)
{
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const std::uint8_t* p = src.pixels.data() + (std::size_t(y) * std::size_t(src.width) + std::size_t(x)) * 4;
            // Copies alpha as-is, without blending. Parts outside dst are clipped.
            put(dst, x0 + x, y0 + y, Color{p[0], p[1], p[2], p[3]});
        }
}

// A dark-to-bright heat scale (black, violet, red, orange, pale yellow).
Color heat(double x)
{
    static constexpr std::array<std::array<double, 3>, 8> stops{{{0, 0, 4},
                                                                 {40, 11, 84},
                                                                 {101, 21, 110},
                                                                 {159, 42, 99},
                                                                 {212, 72, 66},
                                                                 {245, 125, 21},
                                                                 {250, 193, 39},
                                                                 {252, 255, 164}}};
    // Scales x onto the seven gaps between eight stops. i is capped at 6, so x = 1 gives i = 6 and
    // f = 1, the last stop. x = 0.5 gives 3.5, which is midway between stops 3 and 4.
    x = std::clamp(x, 0.0, 1.0) * double(stops.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(x), stops.size() - 2);
    const double f = x - double(i);
    auto mix = [&](int c) {
        return static_cast<std::uint8_t>(std::lround(stops[i][std::size_t(c)] * (1 - f) + stops[i + 1][std::size_t(c)] * f));
    };
    return Color{mix(0), mix(1), mix(2), 255};
}

// Rows at the bottom of each picture reserved for the waveform.
constexpr int kWaveRows = 24;
// Bounds of the log-frequency axis.
constexpr double kLowHz = 20.0, kHighHz = 16000.0;
// An engine loop's line spectrum, right of its spectrogram.
constexpr int kStripWidth = 60;
// Colour range below the loudest cell of a picture.
constexpr double kRangeDb = 72.0;

} // namespace

void drawText(Image& image, int x, int y, const std::string& text, Color colour, int scale)
{
    int cx = x;
    for (char raw : text) {
        // Lower case is folded to upper case, because the table has only capitals.
        const char ch = (raw >= 'a' && raw <= 'z') ? static_cast<char>(raw - 'a' + 'A') : raw;
        const auto it = glyphs().find(ch);
        if (it != glyphs().end()) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (it->second[std::size_t(row)] & (0x10 >> col))
                        fill(image, cx + col * scale, y + row * scale, scale, scale, colour);
        }
        // Each character cell is five columns plus a one-column gap. Unknown characters still
        // advance, leaving a blank.
        cx += 6 * scale;
    }
}

Image spectrogramImage(const Mono& input, int width, int height, bool loop, double markHz)
{
    // The background matches the heat scale's lowest colour.
    Image image = blank(width, height, Color{0, 0, 4, 255});
    if (input.empty()) return image;
    Mono samples = input;
    // A loop is drawn twice end to end, so the seam falls in the middle of the picture.
    if (loop) samples.insert(samples.end(), input.begin(), input.end());
    // If height is below kWaveRows, rows is negative. The max(rows, 0) guards below keep the
    // buffers valid, and no spectrum rows are drawn.
    const int rows = height - kWaveRows;
    // An engine loop (a mark given) gets its line spectrum on the right.
    const bool strip = loop && markHz > 0 && width > 2 * kStripWidth;
    const int specWidth = strip ? width - kStripWidth : width;
    constexpr std::size_t kSize = 2048;
    std::vector<double> window(kSize);
    // A Hann window over the 2048-sample frame.
    for (std::size_t i = 0; i < kSize; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(kSize - 1));
    const Fft fft(kSize);
    std::vector<double> re(kSize), im(kSize);
    std::vector<double> magnitude(kSize / 2);
    const double total = double(samples.size());
    // Log frequency: top row kHighHz, bottom row kLowHz; each row takes the
    // loudest bin in its band (the nearest one where the band is narrower).
    auto bandOf = [&](int y, double binHz) {
        // Rows are spaced evenly in log frequency. Row 0's top edge is kHighHz, and each row spans
        // the ratio 800^(1/rows).
        const double fTop = kLowHz * std::pow(kHighHz / kLowHz, 1.0 - double(y) / rows);
        const double fBottom = kLowHz * std::pow(kHighHz / kLowHz, 1.0 - double(y + 1) / rows);
        const std::size_t k0 = static_cast<std::size_t>(std::lround(fBottom / binHz));
        // The upper bin is never below the lower, so a band narrower than one bin still reads its
        // nearest bin.
        return std::pair{k0, std::max(k0, static_cast<std::size_t>(std::lround(fTop / binHz)))};
    };
    std::vector<std::pair<std::size_t, std::size_t>> bins(static_cast<std::size_t>(std::max(rows, 0)));
    for (int y = 0; y < rows; ++y) bins[std::size_t(y)] = bandOf(y, kRate / double(kSize));
    // Levels first, then colours from the loudest cell down kRangeDb: every
    // picture uses its whole scale, whatever its level (the waveform below
    // shows the level).
    std::vector<double> levels(std::size_t(specWidth) * std::size_t(std::max(rows, 0)), -300.0);
    double loudest = -300.0;
    for (int x = 0; x < specWidth; ++x) {
        // Each column's frame is centred on its share of the samples and extends 1024 samples
        // either side.
        const double centre = (x + 0.5) * total / specWidth;
        for (std::size_t i = 0; i < kSize; ++i) {
            const long at = static_cast<long>(centre) - long(kSize / 2) + long(i);
            double v = 0;
            // Loops wrap reads around both ends, and the double modulo handles negative positions.
            // Other sounds are zero-padded outside their span.
            if (loop) v = samples[static_cast<std::size_t>(((at % long(total)) + long(total)) % long(total))];
            else if (at >= 0 && at < long(total)) v = samples[std::size_t(at)];
            re[i] = v * window[i];
            im[i] = 0;
        }
        fft(re, im);
        // Only the lower half of the bins is kept, since the input is real.
        for (std::size_t k = 0; k < kSize / 2; ++k) magnitude[k] = std::hypot(re[k], im[k]);
        for (int y = 0; y < rows; ++y) {
            double m = 0;
            for (std::size_t k = bins[std::size_t(y)].first; k <= bins[std::size_t(y)].second && k < kSize / 2; ++k)
                m = std::max(m, magnitude[k]);
            // The 1e-12 floor (−240 dB) avoids taking the log of zero.
            const double db = 20.0 * std::log10(std::max(m, 1e-12));
            levels[std::size_t(y) * std::size_t(specWidth) + std::size_t(x)] = db;
            loudest = std::max(loudest, db);
        }
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < specWidth; ++x)
            put(image, x, y,
                heat((levels[std::size_t(y) * std::size_t(specWidth) + std::size_t(x)] - loudest + kRangeDb) / kRangeDb));
    auto rowOf = [&](double hz) {
        // rowOf inverts the band mapping and gives a row inside a frequency's band. With rows =
        // 200, 1 kHz lands on row 82.
        return static_cast<int>(std::lround(rows * (1.0 - std::log(hz / kLowHz) / std::log(kHighHz / kLowHz)) - 0.5));
    };
    // Marks are drawn only for frequencies strictly inside the axis range.
    const bool marked = markHz > kLowHz && markHz < kHighHz;
    const Color cyan{40, 230, 240, 255};
    if (strip) {
        // The line spectrum of the whole loop (one long Hann window, about
        // 1.3 Hz a bin: the orders of the engine's cycle stand apart), one bar
        // a row, 48 dB long; the loudest row in yellow. A loop that sounds at
        // its firing frequency has its longest bar on the cyan line.
        std::size_t n = 1;
        while (n * 2 <= std::min<std::size_t>(input.size(), 32768)) n *= 2;
        std::vector<double> lre(n), lim(n, 0.0);
        for (std::size_t i = 0; i < n; ++i)
            lre[i] = input[i] * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n - 1)));
        const Fft lineFft(n);
        lineFft(lre, lim);
        std::vector<double> rowDb(std::size_t(std::max(rows, 0)), -300.0);
        double top = -300.0;
        int topRow = -1;
        for (int y = 0; y < rows; ++y) {
            // Uses the same row bands as the spectrogram, but with this FFT's finer bin width.
            const auto [k0, k1] = bandOf(y, kRate / double(n));
            double m = 0;
            for (std::size_t k = k0; k <= k1 && k < n / 2; ++k) m = std::max(m, std::hypot(lre[k], lim[k]));
            rowDb[std::size_t(y)] = 20.0 * std::log10(std::max(m, 1e-12));
            // The strict comparison keeps the first row when several are equally loud.
            if (rowDb[std::size_t(y)] > top) top = rowDb[std::size_t(y)], topRow = y;
        }
        const int x0 = specWidth + 2, barMax = kStripWidth - 8;
        fill(image, specWidth, 0, kStripWidth, rows, Color{10, 12, 20, 255});
        fill(image, specWidth, 0, 1, rows, Color{90, 90, 110, 255});
        // The teal guide is drawn before the bars, so bars overdraw it.
        if (marked) fill(image, x0, rowOf(markHz), barMax, 1, Color{20, 110, 120, 255});
        for (int y = 0; y < rows; ++y) {
            // The loudest row fills barMax, and rows 30 dB or more below it get no bar. A row 15
            // dB down gets half the length.
            const int length = static_cast<int>(std::lround(std::clamp((rowDb[std::size_t(y)] - top + 30.0) / 30.0, 0.0, 1.0) * barMax));
            fill(image, x0, y, length, 1, y == topRow ? Color{255, 220, 60, 255} : Color{200, 200, 215, 255});
        }
        if (marked) {
            // Arrow heads either side of the strip at the firing frequency.
            const int y = rowOf(markHz);
            for (int i = 0; i < 3; ++i) {
                // Each head is a small triangle, one pixel at its tip and widening by two rows per
                // column, centred on the mark's row.
                fill(image, width - 1 - i, y - i, 1, 2 * i + 1, cyan);
                fill(image, specWidth - 3 + i, y - i, 1, 2 * i + 1, cyan);
            }
        }
    }
    // Frequency axis: faint guides at 100 Hz, 1 kHz and 10 kHz with their
    // labels, ticks at 20, 50, 200, 500 Hz, 2 and 5 kHz.
    for (double hz : {100.0, 1000.0, 10000.0}) {
        const int y = rowOf(hz);
        for (int x = 0; x < specWidth; x += 3) put(image, x, y, Color{90, 90, 110, 255});
        const std::string label = hz >= 10000 ? "10K" : hz >= 1000 ? "1K" : "100";
        // A dark box is cleared eight rows above the guide so the label reads over the spectrum.
        fill(image, 1, y - 8, 6 * static_cast<int>(label.size()) + 1, 8, Color{0, 0, 4, 255});
        drawText(image, 2, y - 8, label, Color{170, 170, 190, 255});
    }
    for (double hz : {20.0, 50.0, 200.0, 500.0, 2000.0, 5000.0}) fill(image, 0, rowOf(hz), 4, 1, Color{170, 170, 190, 255});
    // The expected firing frequency: cyan ticks at both edges of the
    // spectrogram and a dotted line, two rows thick so it reads at sheet size.
    if (marked) {
        const int y = rowOf(markHz);
        fill(image, 0, y, 9, 2, cyan);
        fill(image, specWidth - 9, y, 9, 2, cyan);
        // The dots run every five pixels and stop 12 pixels from each edge, leaving the nine-pixel
        // edge ticks clear.
        for (int x = 12; x < specWidth - 12; x += 5) fill(image, x, y, 2, 2, cyan);
    }
    // Waveform: min/max per column, red where the level reaches 0.99.
    const int mid = rows + kWaveRows / 2;
    fill(image, 0, rows, specWidth, kWaveRows, Color{14, 18, 24, 255});
    for (int x = 0; x < specWidth; ++x) {
        const std::size_t a = static_cast<std::size_t>(x * total / specWidth);
        // Each column covers samples [a, b) and always at least one sample, even when there are
        // fewer samples than columns.
        const std::size_t b = std::max(a + 1, static_cast<std::size_t>((x + 1) * total / specWidth));
        float lo = 0, hi = 0;
        // lo and hi start at zero, so every column's stroke reaches the zero line.
        for (std::size_t i = a; i < b && i < samples.size(); ++i) lo = std::min(lo, samples[i]), hi = std::max(hi, samples[i]);
        const bool clipped = std::max(-lo, hi) >= 0.99f;
        const Color c = clipped ? Color{255, 40, 40, 255} : Color{150, 200, 160, 255};
        // Full scale reaches kWaveRows / 2 − 1 = 11 rows from the middle.
        const int y0 = mid - static_cast<int>(std::lround(hi * (kWaveRows / 2 - 1)));
        const int y1 = mid - static_cast<int>(std::lround(lo * (kWaveRows / 2 - 1)));
        fill(image, x, y0, 1, std::max(1, y1 - y0 + 1), c);
    }
    if (loop) {
        // The seam: green when the ends meet within 0.04, red otherwise.
        const bool ok = seamOf(input) <= 0.04f;
        // The seam marker sits where the second copy begins, with a small matching tab at the top
        // of the spectrogram.
        fill(image, specWidth / 2, rows, 1, kWaveRows, ok ? Color{60, 220, 90, 255} : Color{255, 40, 40, 255});
        fill(image, specWidth / 2 - 1, 0, 3, 4, ok ? Color{60, 220, 90, 255} : Color{255, 40, 40, 255});
    }
    return image;
}

Image contactSheet(const std::string& title, const std::vector<SpectrogramTile>& tiles, int columns)
{
    constexpr int kPad = 6, kLabel = 12, kTitle = 26;
    int tileW = 0, tileH = 0;
    // Every cell is sized to the largest tile.
    for (const SpectrogramTile& t : tiles) tileW = std::max(tileW, t.image.width), tileH = std::max(tileH, t.image.height);
    // Columns are clamped to between 1 and the tile count. With no tiles, the sheet is one column
    // and no rows.
    columns = std::max(1, std::min<int>(columns, static_cast<int>(tiles.size())));
    const int rowsCount = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    const int width = kPad + columns * (tileW + kPad);
    const int height = kTitle + rowsCount * (tileH + kLabel + kPad) + kPad;
    // The sheet is widened if needed to fit the title, drawn at scale 2 at 12 pixels per
    // character.
    Image sheet = blank(std::max(width, 8 + 12 * static_cast<int>(title.size())), height, Color{24, 26, 32, 255});
    drawText(sheet, kPad, 6, title, Color{240, 240, 240, 255}, 2);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int x = kPad + col * (tileW + kPad);
        // Each grid row holds a 12-pixel label band, the tile and a pad.
        const int y = kTitle + row * (tileH + kLabel + kPad);
        drawText(sheet, x, y + 2, tiles[i].label, Color{220, 220, 220, 255});
        blit(sheet, tiles[i].image, x, y + kLabel);
    }
    return sheet;
}

} // namespace korvane::assetgen::audio
