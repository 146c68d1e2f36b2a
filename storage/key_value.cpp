/*
 * Turns key=value text into a map and reads typed values back out of it. Text is split at line
 * feeds, and each line is stored at its first '=', with no trimming of the key. readKeyValueFile
 * reads the file through the shared size bound and parses it only when the read succeeds, so a
 * failed read leaves an empty map. getInt and getDouble fall back whenever a value is missing or
 * does not parse strictly, and readProblem turns a ReadStatus into the French message shown to the
 * player.
 */
#include "storage/key_value.h"

#include "storage/system_cause.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace korvane {

namespace {

// Over-long lines and lines without '=' are dropped silently. A key seen twice keeps its last
// value, and a trailing carriage return from CRLF files is removed from the value only.
void storeLine(KeyValueMap& map, std::string line)
{
    if (line.size() > kMaxKeyValueLine) return;
    const auto eq = line.find('=');
    if (eq == std::string::npos) return;
    std::string value = line.substr(eq + 1);
    if (!value.empty() && value.back() == '\r') value.pop_back();
    map[line.substr(0, eq)] = std::move(value);
}

} // namespace

KeyValueMap parseKeyValueText(const std::string& text)
{
    KeyValueMap map;
    std::size_t start = 0;
    // A final line with no line feed is still stored. Empty lines carry no '=' and vanish in
    // storeLine.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        storeLine(map, text.substr(start, end - start));
        start = end + 1;
    }
    return map;
}

ReadStatus readKeyValueFile(const std::string& path, KeyValueMap& map, int* errorNumber)
{
    // Cleared first so that a caller's old entries never survive a missing or refused file.
    map.clear();
    std::string bytes;
    const ReadStatus status = readBoundedFile(path, kMaxPlayerFileBytes, bytes, errorNumber);
    if (status == ReadStatus::Read) map = parseKeyValueText(bytes);
    return status;
}

KeyValueMap readKeyValueFile(const std::string& path)
{
    KeyValueMap map;
    readKeyValueFile(path, map);
    return map;
}

std::string readProblem(const std::string& name, ReadStatus status, int errorNumber)
{
    switch (status) {
    case ReadStatus::Read:
    // A missing file is the normal first-run case, so it produces no message.
    case ReadStatus::Missing: return {};
    case ReadStatus::NotAFile: return name + " n'est pas un fichier";
    case ReadStatus::TooLarge: return name + " dépasse " + kMaxPlayerFileText;
    case ReadStatus::Failed: return name + " illisible : " + systemCause(errorNumber);
    }
    return {};
}

namespace {

// Where from_chars should start: after leading white space and one optional
// "+" (from_chars takes only "-"). Null for "+-", which no number spells.
const char* numberStart(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') {
        ++i;
        if (i < text.size() && text[i] == '-') return nullptr;
    }
    return text.data() + i;
}

} // namespace

// Strict parse: the whole text must be the number, so "12 " or "12abc" fails. The value is read as
// long long and then range-checked, so "+2147483648" parses but is refused rather than wrapped.
bool parseInt32(const std::string& text, std::int32_t& out)
{
    const char* first = numberStart(text);
    const char* last = text.data() + text.size();
    if (!first) return false;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc() || ptr != last) return false;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool parseFiniteDouble(const std::string& text, double& out)
{
    const char* first = numberStart(text);
    const char* last = text.data() + text.size();
    if (!first) return false;
    double value = 0.0;
    // from_chars reads plain decimal and exponent forms only, whatever the locale.
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", and isfinite refuses them. Out-of-range text such as
    // "1e400" fails through ec.
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::int32_t getInt(const KeyValueMap& map, const std::string& key, std::int32_t fallback)
{
    auto it = map.find(key);
    if (it == map.end()) return fallback;
    std::int32_t value = 0;
    // A present but malformed value behaves exactly like a missing key.
    return parseInt32(it->second, value) ? value : fallback;
}

double getDouble(const KeyValueMap& map, const std::string& key, double fallback)
{
    auto it = map.find(key);
    if (it == map.end()) return fallback;
    double value = 0.0;
    return parseFiniteDouble(it->second, value) ? value : fallback;
}

std::string getString(const KeyValueMap& map, const std::string& key)
{
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

std::string formatReal(double value, int significantDigits)
{
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                   significantDigits);
    // Only reachable if the buffer were too small; 64 bytes holds any 17-digit general form.
    if (ec != std::errc()) return "0";
    // Same text as printf's %.*g in the C locale.
    return std::string(buffer, ptr);
}

} // namespace korvane
