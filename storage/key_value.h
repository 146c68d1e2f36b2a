#pragma once
// The key=value text format shared by every per-user file.
#include "storage/file_read.h"

#include <cstdint>
#include <map>
#include <string>

namespace korvane {

using KeyValueMap = std::map<std::string, std::string>;

// Longest line the reader accepts, in bytes (without the line feed).
inline constexpr std::size_t kMaxKeyValueLine = 4096;

// Missing, unreadable or larger than kMaxPlayerFileBytes: empty map, never an
// error. The memory taken is bounded by that size whatever the file holds.
KeyValueMap readKeyValueFile(const std::string& path);
// The same, saying what became of the file (storage/file_read.h).
ReadStatus readKeyValueFile(const std::string& path, KeyValueMap& map, int* errorNumber = nullptr);
// "<name> dépasse 1 Mio", "<name> n'est pas un fichier", "<name> illisible :
// permission refusée"...: why a per-user file was not read; empty when it
// was read or is missing.
std::string readProblem(const std::string& name, ReadStatus status, int errorNumber);
// Same parsing on text already in memory.
KeyValueMap parseKeyValueText(const std::string& text);

std::int32_t getInt(const KeyValueMap& map, const std::string& key, std::int32_t fallback);
double getDouble(const KeyValueMap& map, const std::string& key, double fallback);
std::string getString(const KeyValueMap& map, const std::string& key);

// Strict parsers behind getInt and getDouble: nullopt-like failure via bool.
bool parseInt32(const std::string& text, std::int32_t& out);
bool parseFiniteDouble(const std::string& text, double& out);

// Real number in the default stream notation with the given significant
// digits (6 by default): 0.65, 3.9, 1e-05. Independent of the C locale.
std::string formatReal(double value, int significantDigits = 6);

} // namespace korvane
