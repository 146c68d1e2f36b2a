#pragma once
// Writing the generated folders: a file is replaced only when its bytes
// change (so a rebuild leaves the folder alone), and manifest text.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::assetgen {

// Creates the missing parent folders; writes through a temporary file and
// a rename. False when the file could not be written.
bool writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Text for a JSON string: quotes and backslashes escaped.
std::string jsonEscape(const std::string& text);

} // namespace korvane::assetgen
