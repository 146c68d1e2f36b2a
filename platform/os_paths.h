#pragma once
// Operating-system facts the start-up needs, without a window.
#include <functional>
#include <optional>
#include <string>

namespace korvane {

// Reads one environment variable; nullopt when it is not set. Injected so the
// data-folder rule can be tested without touching the process environment.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> processEnv(const char* name);

// Per-user data folder: LOCALAPPDATA when usable, else $XDG_DATA_HOME, else
// $HOME/.local/share (each joined with KorvaneNative), else the system
// temporary folder joined with KorvaneNative. Not created here.
std::string defaultDataDir(const EnvLookup& env = processEnv);

// Full path of the running executable (from /proc/self/exe). Throws
// std::runtime_error("Chemin de l'exécutable inaccessible") when unknown.
std::string executablePath();

// Number of UTF-16 units the UTF-8 text would take (how the Windows build
// measured environment values); invalid bytes count as one unit each.
std::size_t utf16Length(const std::string& utf8);

} // namespace korvane
