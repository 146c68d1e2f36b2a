#pragma once
// The generated asset folder as every bench finds it: KORVANE_ASSETS when
// set, else build/assets beside the benches' own folder
// (build/benches/korvane_*_bench -> build/assets).
#include <cstdlib>
#include <filesystem>
#include <string>

namespace korvane::bench {

inline std::string assetsDir()
{
    if (const char* dir = std::getenv("KORVANE_ASSETS")) return dir;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

} // namespace korvane::bench
