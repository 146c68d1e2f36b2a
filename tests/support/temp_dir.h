/*
 * TempDir draws a random name under the system temporary folder and retries until create_directory
 * makes a new folder, then deletes the whole tree in its destructor. It cannot be copied, so
 * exactly one object removes each folder. writeFile creates any missing parent folders and
 * replaces a file's bytes, and readFile returns them unchanged.
 */
#pragma once
// A fresh folder under the system temporary folder, removed afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace korvane::test {

class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("korvane-test-" + std::to_string(rd()) + std::to_string(rd()));
            // create_directory returns false when the name already exists, so a clash draws two
            // new random numbers instead of sharing a folder.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str(const std::string& name = {}) const { return name.empty() ? path_.string() : (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace korvane::test
