#include "storage/safe_write.h"

#include "storage/file_read.h"
#include "storage/system_cause.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane {

namespace {

std::string replaceFailure(int errorNumber)
{
    return withCause("Impossible de remplacer le fichier", errorNumber);
}

// fsync through a fresh descriptor; returns 0 or the errno.
int syncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = 0;
    if (::fsync(fd) != 0) result = errno;
    ::close(fd);
    return result;
}

// EACCES when target exists and may not be written (no write permission
// bit at all, which holds even for root, or none for this user); else 0.
int targetWriteProtected(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return 0;  // nothing to protect
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::access(target.c_str(), W_OK) != 0 && errno == EACCES) return EACCES;
    return 0;
}

} // namespace

bool readWholeFile(const std::string& path, std::string& bytes)
{
    return readBoundedFile(path, kMaxPlayerFileBytes, bytes) == ReadStatus::Read;
}

bool fileHolds(const std::string& path, std::string_view text)
{
    std::string current;
    return readWholeFile(path, current) && current == text;
}

bool createParentFolder(const std::string& path, std::string& error)
{
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        error = withCause("Impossible de créer le dossier", ec);
        return false;
    }
    return true;
}

WriteOutcome writeBytes(const std::string& path, std::string_view bytes, int* errorNumber)
{
    const auto fail = [errorNumber](WriteOutcome outcome, int err) {
        if (errorNumber) *errorNumber = err;
        return outcome;
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fail(WriteOutcome::NotOpened, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            return fail(WriteOutcome::Interrupted, err);
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) return fail(WriteOutcome::Interrupted, errno);
    return WriteOutcome::Written;
}

bool writeTextFile(const std::string& path, std::string_view text, std::string& error)
{
    if (!createParentFolder(path, error)) return false;
    const std::string temporary = path + ".tmp";
    int err = 0;
    switch (writeBytes(temporary, text, &err)) {
    case WriteOutcome::NotOpened:
        error = withCause("Impossible d'ouvrir le fichier de réglages", err);
        return false;
    case WriteOutcome::Interrupted:
        error = withCause("Écriture des réglages interrompue", err);
        return false;
    case WriteOutcome::Written:
        break;
    }
    return replaceFile(temporary, path, error);
}

bool writeTextFileIfChanged(const std::string& path, std::string_view text, std::string& error)
{
    return fileHolds(path, text) || writeTextFile(path, text, error);
}

bool replaceFile(const std::string& source, const std::string& target, std::string& error)
{
    // A rename replaces a file the player made read-only without asking;
    // such a file is refused as a protected file is, and stays as it was.
    if (const int err = targetWriteProtected(target); err != 0) {
        error = replaceFailure(err);
        return false;
    }
    // The data must be on disk before the name points at it, or a crash
    // could leave an empty file under the real name.
    if (const int err = syncPath(source, O_RDONLY); err != 0) {
        error = replaceFailure(err);
        return false;
    }
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        error = replaceFailure(errno);
        return false;
    }
    // Make the rename itself durable. A file system that cannot sync a folder
    // (EINVAL) has already done what it can; the replace has happened.
    fs::path folder = fs::path(target).parent_path();
    if (folder.empty()) folder = ".";
    syncPath(folder.string(), O_RDONLY | O_DIRECTORY);
    return true;
}

bool copyFileAtomically(const std::string& source, const std::string& target, std::error_code& ec)
{
    // A plain copy killed halfway would leave a torn .bak, the very file a
    // player falls back on.
    const std::string temporary = target + ".tmp";
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    if (const int err = syncPath(temporary, O_RDONLY); err != 0) {
        ec = std::error_code(err, std::generic_category());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    return true;
}

bool backupFile(const std::string& path, std::string& error)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    copyFileAtomically(path, path + ".bak", ec);
    if (ec) {
        error = withCause("Sauvegarde de sécurité impossible", ec);
        return false;
    }
    return true;
}

bool writeWithPending(const std::string& path, std::string_view text, std::string& error)
{
    // The same content: the file and its .bak stay as they are, and nothing
    // is written, not even the .pending copy.
    if (fileHolds(path, text)) return true;
    const std::string pending = path + ".pending";
    if (!writeTextFile(pending, text, error)) return false;
    if (!backupFile(path, error)) return false;
    return replaceFile(pending, path, error);
}

} // namespace korvane
