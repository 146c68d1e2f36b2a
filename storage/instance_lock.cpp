#include "storage/instance_lock.h"

#include "storage/system_cause.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane {

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release()
{
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
    fd_ = -1;
}

LockOutcome InstanceLock::acquire(const std::string& folder, std::string& error)
{
    release();
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::error_code statusEc;
    if (ec && !fs::exists(folder, statusEc)) {
        // A folder that cannot be made means nothing can be kept, and no
        // other game can be using it. One that exists as something else is
        // refused below.
        error = withCause("Dossier de données impossible à créer (" + folder + ")", ec);
        return LockOutcome::NoFolder;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = withCause("Dossier de données inaccessible (" + folder + ")", errno);
        return LockOutcome::Inaccessible;
    }
    // The lock file, made when missing; only read when the folder or the file
    // may not be written; the folder itself when the file cannot be made.
    int fd = ::openat(folderFd, kInstanceLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::openat(folderFd, kInstanceLockName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        fd = folderFd;
    } else {
        ::close(folderFd);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "Korvane Native est déjà ouvert avec ce dossier de données (" + folder +
                    "). Fermez l'autre fenêtre du jeu avant de le relancer.";
            return LockOutcome::Busy;
        }
        // A file system without locks (ENOLCK and the like) cannot tell
        // either: the game runs, as it did before there was a lock.
        return LockOutcome::Held;
    }
    fd_ = fd;
    return LockOutcome::Held;
}

} // namespace korvane
