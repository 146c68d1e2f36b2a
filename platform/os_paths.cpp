/*
 * Answers start-up questions about the process: environment lookups, and the per-user data folder
 * chosen from a fixed order of variables with a temporary-folder fallback. It also reads the
 * executable's own path from the /proc/self/exe link. utf16Length serves the length limit in the
 * folder check.
 */
#include "platform/os_paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace korvane {

std::optional<std::string> processEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::size_t utf16Length(const std::string& utf8)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 1;
        // The lead byte sets the sequence length, and a sequence cut short by the end of the
        // string counts as one byte. A four-byte sequence needs a surrogate pair, so "a", "é" and
        // one emoji give 1 + 1 + 2 = 4.
        if (c >= 0xF0 && c < 0xF8) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (i + len > utf8.size()) len = 1;
        units += (len == 4) ? 2 : 1;
        i += len;
    }
    return units;
}

namespace {

// An environment folder is usable when set, non-empty and within the
// 32767-unit limit of the Windows build. The XDG variables must also be
// absolute, as the XDG rules say; a relative one is ignored.
std::optional<std::string> usableFolder(const EnvLookup& env, const char* name, bool mustBeAbsolute)
{
    auto value = env(name);
    if (!value || value->empty() || utf16Length(*value) > 32767) return std::nullopt;
    if (mustBeAbsolute && (*value)[0] != '/') return std::nullopt;
    return value;
}

} // namespace

std::string defaultDataDir(const EnvLookup& env)
{
    if (auto local = usableFolder(env, "LOCALAPPDATA", false)) return *local + "/KorvaneNative";
    if (auto xdg = usableFolder(env, "XDG_DATA_HOME", true)) return *xdg + "/KorvaneNative";
    if (auto home = usableFolder(env, "HOME", true)) return *home + "/.local/share/KorvaneNative";
    // This is the last resort when no variable is usable; a failing or empty temporary-folder
    // lookup falls back to /tmp.
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec || temp.empty()) temp = "/tmp";
    return (temp / "KorvaneNative").string();
}

std::string executablePath()
{
    std::vector<char> buffer(32768);
    // readlink adds no terminator, so the length n builds the string. A result that fills the
    // whole buffer may be truncated and is refused like a failure.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || n >= static_cast<ssize_t>(buffer.size()))
        throw std::runtime_error("Chemin de l'exécutable inaccessible");
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

} // namespace korvane
