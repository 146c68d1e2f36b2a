/*
 * Writes a generated file only when its bytes differ from what is on disk, and escapes text for
 * the JSON manifest.
 */
#include "tools/assetgen/output_files.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace korvane::assetgen {

bool writeIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::error_code ec;
    // A file of the same size is read and compared byte by byte. Equal contents return true
    // without writing, so the file's time stamp stays as it was. The error_code overloads keep
    // exists and file_size from throwing.
    if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> existing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (existing == bytes) return true;
    }
    fs::create_directories(path.parent_path(), ec);
    // Writing to path.tmp and then renaming means a failed write returns false before the target
    // is touched.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

// Puts a backslash before each quote or backslash, so a"b becomes a\"b; every other character
// passes through unchanged.
std::string jsonEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace korvane::assetgen
