// sprite-tables.bin. An input that starts with the file's magic is decoded
// as it stands. Any other input is a list of record patches (a 32-bit record
// number and nine 32-bit fields, 40 bytes each) applied to an all-empty table
// file whose checksum is then made right again, so the fuzzer reaches the
// record checks instead of stopping at the checksum. Whatever decodes must be
// composable within the canvas bound.
#include "fuzz_support.h"
#include "render/sprite_tables.h"

#include <cstring>
#include <vector>

using namespace korvane;

namespace {

constexpr std::size_t kRecordBytes = 36;
constexpr std::size_t kPatchBytes = 4 + kRecordBytes;
// The largest canvas of any table or of the usual empty sprite.
constexpr std::size_t kMaxCanvasPixels = 220 * 164;

std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

void sealChecksum(std::vector<std::uint8_t>& file)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < file.size() - 8; ++i) {
        h ^= file[i];
        h *= 0x100000001b3ull;
    }
    for (int i = 0; i < 8; ++i) file[file.size() - 8 + std::size_t(i)] = std::uint8_t(h >> (8 * i));
}

void composeWithinBounds(const SpriteTables& tables, const std::vector<std::size_t>& recordsToCompose)
{
    // Small stand-in pages: composition clips to whatever the page holds.
    static const std::map<int, Image> pages = [] {
        std::map<int, Image> m;
        for (int id : allPageIds()) m[id] = blankImage(64, 64, Color{200, 100, 50, 255});
        return m;
    }();
    PageSizes sizes;
    for (const auto& [id, image] : pages) sizes[id] = {image.width, image.height};
    recordOutsidePages(tables, sizes);
    for (std::size_t index : recordsToCompose) {
        const SpriteRecord& r = tables.records()[index];
        const Image canvas = composeSprite(pages, r);
        fuzz::require(std::size_t(canvas.width) * std::size_t(canvas.height) <= kMaxCanvasPixels,
                      "canvas within the largest table canvas");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    if (size >= 8 && std::memcmp(data, "KVSPRTAB", 8) == 0) {
        const auto tables = decodeSpriteTables(std::span<const std::uint8_t>(data, size), error);
        fuzz::require(tables || !error.empty(), "a refusal has a reason");
        if (tables) composeWithinBounds(*tables, {0, tables->records().size() - 1});
        return 0;
    }
    static const std::vector<std::uint8_t> base = encodeSpriteTables(SpriteTables{});
    static const std::size_t recordCount = SpriteTables{}.records().size();
    static const std::size_t firstRecord = base.size() - 8 - recordCount * kRecordBytes;
    std::vector<std::uint8_t> file = base;
    std::vector<std::size_t> patched;
    for (std::size_t at = 0; at + kPatchBytes <= size && patched.size() < 64; at += kPatchBytes) {
        const std::size_t index = le32(data + at) % recordCount;
        std::memcpy(file.data() + firstRecord + index * kRecordBytes, data + at + 4, kRecordBytes);
        patched.push_back(index);
    }
    sealChecksum(file);
    const auto tables = decodeSpriteTables(file, error);
    fuzz::require(tables || !error.empty(), "a refusal has a reason");
    if (tables) composeWithinBounds(*tables, patched);
    return 0;
}
