#pragma once
// CPU-side RGBA8 images: PNG in and out, blank images, drawing one image into
// another, pixel access and the alpha border. No window needed.
#include "platform/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Rows top to bottom, 4 bytes per pixel (R, G, B, A).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool valid() const { return width > 0 && height > 0 && pixels.size() == std::size_t(width) * height * 4; }
    // Outside the image: transparent black.
    Color pixel(int x, int y) const;
    // Outside the image: ignored.
    void setPixel(int x, int y, Color c);
};

Image blankImage(int width, int height, Color fill);

// Largest width or height a decoded image may have. Asset files come from
// outside the program: a header claiming more is refused before any pixel
// memory is taken, so one image never costs more than 4096 × 4096 × 4 bytes.
inline constexpr int kMaxImageExtent = 4096;
// Largest file the readers take in whole (fonts, pages, tables).
inline constexpr std::size_t kMaxAssetFileBytes = std::size_t(64) << 20;

// Any PNG (palette, grey, 16-bit...) converted to 8-bit RGBA. nullopt with
// the decoder's reason in error when the file is missing, not a PNG, larger
// than kMaxAssetFileBytes or wider or taller than kMaxImageExtent.
std::optional<Image> loadImagePng(const std::string& path, std::string* error = nullptr);
std::optional<Image> decodeImagePng(const std::uint8_t* bytes, std::size_t size, std::string* error = nullptr);

std::vector<std::uint8_t> encodeImagePng(const Image& image);
bool exportImagePng(const Image& image, const std::string& path);

// Draws src's source rectangle into dst's destination rectangle, scaled
// with nearest sampling (pixel art stays crisp), tinted, and blended over
// dst with straight alpha. Parts outside either image are clipped. A
// negative source width or height mirrors the same region.
void drawImage(Image& dst, const Image& src, Rect source, Rect dest, Color tint = kWhite);

// Smallest rectangle holding every pixel whose alpha is above
// threshold × 255 (threshold 0..1); an empty rectangle when there is none.
Rect alphaBorder(const Image& image, float threshold);

// Whole file as bytes; nullopt when it cannot be read or holds more than
// maxBytes (checked while reading, so a growing file or a device cannot
// take more memory than that either).
std::optional<std::vector<std::uint8_t>> readBinaryFile(const std::string& path,
                                                        std::size_t maxBytes = kMaxAssetFileBytes);

} // namespace korvane
