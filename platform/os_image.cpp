/*
 * Provides CPU image helpers: bounds-checked pixel access, filling, reading whole files under a
 * size cap, PNG decoding and encoding through stb_image and stb_image_write, scaled blending of
 * one image into another, and the opaque bounding box. Decoding checks the byte cap and the header
 * dimensions before stb allocates pixels, then checks the dimensions again on the result. Failures
 * come back as nullopt, false or an empty result rather than exceptions.
 */
#include "platform/os_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace korvane {

// The size_t product keeps the byte index from overflowing int for large images.
Color Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return kTransparent;
    const std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Non-positive sizes return an empty image whose valid() is false.
Image blankImage(int width, int height, Color fill)
{
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = fill.r;
        image.pixels[i + 1] = fill.g;
        image.pixels[i + 2] = fill.b;
        image.pixels[i + 3] = fill.a;
    }
    return image;
}

// When the size is known in advance, an oversized file is refused before reading and the vector is
// reserved. The per-chunk check still applies, since file_size can fail or the file can change
// while it is read.
std::optional<std::vector<std::uint8_t>> readBinaryFile(const std::string& path, std::size_t maxBytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        if (size > maxBytes) return std::nullopt;
        bytes.reserve(std::size_t(size));
    }
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        const std::size_t got = std::size_t(in.gcount());
        // bytes.size() stays at or below maxBytes, so this subtraction cannot wrap.
        if (got > maxBytes - bytes.size()) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // The loop ends when a read reaches end of file, which sets only failbit; badbit means a real
    // read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<Image> decodeImagePng(const std::uint8_t* bytes, std::size_t size, std::string* error)
{
    // stb_image gives no reason, or an empty one, for some broken streams.
    const auto fail = [&](const char* reason) -> std::optional<Image> {
        if (error) *error = reason && *reason ? reason : "decode failed";
        return std::nullopt;
    };
    // The 64 MiB cap also keeps the int casts below in range.
    if (size > kMaxAssetFileBytes) return fail("file too large");
    int w = 0;
    int h = 0;
    int channels = 0;
    // The header first: the decoder would otherwise size its buffers from
    // whatever dimensions the file claims.
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels))
        return fail(stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxImageExtent || h > kMaxImageExtent) return fail("image too large");
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) return fail(stbi_failure_reason());
    // The dimensions are checked again on the decoded result, not only on the header.
    if (w <= 0 || h <= 0 || w > kMaxImageExtent || h > kMaxImageExtent) {
        stbi_image_free(data);
        return fail("image too large");
    }
    Image image;
    image.width = w;
    image.height = h;
    // Decoding forces 4 channels, so the buffer holds w·h·4 bytes whatever the file's own format.
    image.pixels.assign(data, data + std::size_t(w) * h * 4);
    stbi_image_free(data);
    return image;
}

std::optional<Image> loadImagePng(const std::string& path, std::string* error)
{
    const auto bytes = readBinaryFile(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return decodeImagePng(bytes->data(), bytes->size(), error);
}

namespace {

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// Rounds to nearest, so 127.5 becomes 128; values out of range clamp to 0 or 255.
std::uint8_t clampByte(float v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

// Returns empty for an invalid image; stb streams the PNG through appendBytes into out.
std::vector<std::uint8_t> encodeImagePng(const Image& image)
{
    std::vector<std::uint8_t> out;
    if (!image.valid()) return out;
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return out;
}

bool exportImagePng(const Image& image, const std::string& path)
{
    const std::vector<std::uint8_t> bytes = encodeImagePng(image);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // close flushes the stream, so a failed write shows in the state that is returned.
    out.close();
    return static_cast<bool>(out);
}

// Example: source width 16 drawn into dest width 32 gives sx 0.5. Destination column dest.x + 3
// samples dx = 3.5 · 0.5 = 1.75, which is source column +1, or +14 when mirrored (16 − 1.75 =
// 14.25).
void drawImage(Image& dst, const Image& src, Rect source, Rect dest, Color tint)
{
    if (!dst.valid() || !src.valid() || source.width == 0 || source.height == 0) return;
    if (dest.width <= 0 || dest.height <= 0) return;
    // The covered pixel range is clipped to dst; samples that fall outside src are skipped pixel
    // by pixel.
    const int x0 = std::max(0, static_cast<int>(std::floor(dest.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(dest.y)));
    const int x1 = std::min(dst.width, static_cast<int>(std::ceil(dest.x + dest.width)));
    const int y1 = std::min(dst.height, static_cast<int>(std::ceil(dest.y + dest.height)));
    // A negative source width or height mirrors the same region.
    const bool flipX = source.width < 0;
    const bool flipY = source.height < 0;
    const float sx = std::abs(source.width) / dest.width;
    const float sy = std::abs(source.height) / dest.height;
    for (int y = y0; y < y1; ++y) {
        // Sample at the destination pixel's centre.
        const float dy = (y + 0.5f - dest.y) * sy;
        const float v = flipY ? source.y + std::abs(source.height) - dy : source.y + dy;
        const int srcY = static_cast<int>(std::floor(v));
        if (srcY < 0 || srcY >= src.height) continue;
        for (int x = x0; x < x1; ++x) {
            const float dx = (x + 0.5f - dest.x) * sx;
            const float u = flipX ? source.x + std::abs(source.width) - dx : source.x + dx;
            const int srcX = static_cast<int>(std::floor(u));
            if (srcX < 0 || srcX >= src.width) continue;
            const Color s = src.pixel(srcX, srcY);
            const float sa = (s.a / 255.0f) * (tint.a / 255.0f);
            if (sa <= 0.0f) continue;
            const Color d = dst.pixel(x, y);
            const float da = d.a / 255.0f;
            // Straight-alpha over: half-transparent red over opaque blue gives outA 1 and each
            // channel half of each colour. outA stays above 0 because sa does.
            const float outA = sa + da * (1.0f - sa);
            auto channel = [&](std::uint8_t sc, std::uint8_t tc, std::uint8_t dc) {
                const float sv = sc * (tc / 255.0f);
                return clampByte((sv * sa + dc * da * (1.0f - sa)) / outA);
            };
            dst.setPixel(x, y, Color{channel(s.r, tint.r, d.r), channel(s.g, tint.g, d.g), channel(s.b, tint.b, d.b),
                                     clampByte(outA * 255.0f)});
        }
    }
}

// The extremes start past the image so the first pixel found sets them; if maxX is still −1, no
// pixel passed. Pixels found in columns 3..5 give x 3 and width 3.
Rect alphaBorder(const Image& image, float threshold)
{
    if (!image.valid()) return {};
    const float limit = threshold * 255.0f;
    int minX = image.width;
    int minY = image.height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(std::size_t(y) * image.width + x) * 4 + 3] > limit) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return {};
    return Rect{float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

} // namespace korvane
