// The one place the stb single-file libraries are compiled.
#include "platform/os_image.h"

#include <cstddef>
#include <cstdlib>

namespace {

// No single buffer of a decoder may exceed what the largest accepted image
// needs: 16-bit RGBA rows of kMaxImageExtent texels with their filter bytes.
// A compressed stream that inflates past that (a "zip bomb" page) fails as
// out of memory instead of taking gigabytes.
constexpr std::size_t kMaxDecoderBuffer =
    (std::size_t(korvane::kMaxImageExtent) * 8 + 1) * korvane::kMaxImageExtent + (std::size_t(1) << 20);

void* boundedMalloc(std::size_t size) { return size > kMaxDecoderBuffer ? nullptr : std::malloc(size); }

void* boundedRealloc(void* p, std::size_t size) { return size > kMaxDecoderBuffer ? nullptr : std::realloc(p, size); }

} // namespace

#define STBI_MALLOC(sz) boundedMalloc(sz)
#define STBI_REALLOC(p, newsz) boundedRealloc(p, newsz)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WRITE
#define STBI_MAX_DIMENSIONS korvane::kMaxImageExtent
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STBTT_malloc(x, u) ((void)(u), boundedMalloc(x))
#define STBTT_free(x, u) ((void)(u), std::free(x))
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
