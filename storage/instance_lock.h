#pragma once
// One game per data folder: an advisory lock (flock) held for the whole run
// on a lock file in the folder, so a second launch on the same folder stops
// before reading or writing anything there, instead of each instance
// rewriting the garage and the active car from its own memory.
#include <string>

namespace korvane {

// The lock file; it is created once and left in place (removing it would
// let a third launch lock a new file while the first still runs).
inline constexpr const char* kInstanceLockName = "korvane.lock";

enum class LockOutcome {
    Held,         // this process has the folder
    Busy,         // another process has it: error says so
    Inaccessible,  // the folder exists but cannot be opened: error says why
    NoFolder,     // the folder does not exist and cannot be created: error says why
};

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the folder when missing, then locks the lock file without
    // waiting. In a read-only folder without the file, the folder itself is
    // locked: a second instance is still refused. On a file system without
    // locks nothing can be told apart: Held, without a lock.
    LockOutcome acquire(const std::string& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

} // namespace korvane
