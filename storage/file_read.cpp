/*
 * Reads a whole regular file with open, fstat and read into memory bounded by limit, and reports
 * whether the file was read, missing, not a regular file, over the bound or unreadable. The size
 * from fstat is checked first. The read loop then enforces the bound again in case the file grows.
 * bytes stays empty unless the status is Read.
 */
#include "storage/file_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

ReadStatus readBoundedFile(const std::string& path, std::size_t limit, std::string& bytes, int* errorNumber)
{
    bytes.clear();
    const auto failed = [errorNumber](int err) {
        if (errorNumber) *errorNumber = err;
        // ENOENT reads as Missing; any other errno reads as Failed.
        return err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    };
    // Non-blocking, so a pipe put under a file's name cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failed(errno);
    struct stat info {};
    ReadStatus status = ReadStatus::Read;
    if (::fstat(fd, &info) != 0) {
        status = failed(errno);
    } else if (!S_ISREG(info.st_mode)) {
        status = ReadStatus::NotAFile;
    } else if (info.st_size < 0 || std::size_t(info.st_size) > limit) {
        status = ReadStatus::TooLarge;
    } else {
        // One spare byte lets a file that has grown since fstat fill the buffer, which triggers
        // the growth check below.
        bytes.resize(std::size_t(info.st_size) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                // Grown past its size: read one more chunk only while within the bound.
                if (bytes.size() > limit) break;
                // Each growth doubles the buffer, capped at limit + 1, so reaching that size
                // proves the file is over the bound.
                bytes.resize(std::min(bytes.size() * 2, limit + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                status = failed(errno);
                break;
            }
            if (n == 0) break;
            got += std::size_t(n);
        }
        if (status == ReadStatus::Read && got > limit) status = ReadStatus::TooLarge;
        // On any status other than Read, the partly read bytes are dropped.
        bytes.resize(status == ReadStatus::Read ? got : 0);
    }
    ::close(fd);
    return status;
}

} // namespace korvane
