#pragma once
// Reading a per-user file in bounded memory: a file larger than its format
// can be is refused before anything is read, and no read ever holds more
// than the bound and one byte, even of a file that grows meanwhile.
#include <cstddef>
#include <string>

namespace korvane {

// Every per-user file is a few kilobytes of key=value lines; a megabyte is
// far beyond any the game writes and small enough to read at once.
inline constexpr std::size_t kMaxPlayerFileBytes = std::size_t(1) << 20;
// How the players' messages name that bound.
inline constexpr const char* kMaxPlayerFileText = "1 Mio";

enum class ReadStatus {
    Read,      // bytes hold the whole file
    Missing,   // nothing under that name
    NotAFile,  // a folder, a pipe, a device...
    TooLarge,  // more than the bound
    Failed,    // could not be opened or read; errorNumber says why
};

// Never blocks on a pipe and never follows a read past limit + 1 bytes.
ReadStatus readBoundedFile(const std::string& path, std::size_t limit, std::string& bytes,
                           int* errorNumber = nullptr);

} // namespace korvane
