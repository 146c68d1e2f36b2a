#pragma once
// Shared pieces of the fuzz harnesses. Each harness file defines
// LLVMFuzzerTestOneInput; under clang it links libFuzzer (make fuzz), in the
// normal build it links replay_main.cpp, which feeds it every file of the
// corpus and of the past crashes (ctest).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace korvane::fuzz {

// A property the reader promises failed: report it and stop, so libFuzzer
// keeps the input and the replay fails.
inline void require(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

// A private folder for readers that take a path; removed at exit.
inline const std::filesystem::path& scratchDir()
{
    static const std::filesystem::path dir = [] {
        // Memory-backed when there is such a folder: the file readers run
        // thousands of times a second.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                ? std::filesystem::path("/dev/shm")
                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "korvane-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        require(made != nullptr, "scratch folder");
        static struct Cleanup {
            std::filesystem::path path;
            ~Cleanup()
            {
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            }
        } cleanup{made};
        return std::filesystem::path(made);
    }();
    return dir;
}

inline std::string writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = scratchDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    out.close();
    require(bool(out), "scratch file written");
    return path.string();
}

inline std::string asText(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace korvane::fuzz
