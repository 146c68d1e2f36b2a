/*
 * Runs args[0] as a child process through posix_spawn, with exactly the given environment, stdin
 * read from /dev/null, and stdout and stderr on two pipes. Both pipes are read together with poll
 * until each reaches end of file, then the child is reaped. Reading both at once stops a child
 * that fills one pipe from stalling while the other is being read. posix_spawn does not search
 * PATH, so args[0] must be a path to the program.
 */
#pragma once
// Runs a program as a child process and collects its exit code and output.
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korvane::test {

// exitCode stays -1 when the pipes or the spawn fail. Otherwise it holds the exit status, or 128
// plus the signal number if the child was killed.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// env: the whole environment of the child ("NAME=value"); cwd: its working
// folder (empty = ours).
inline ProcessResult runProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                const std::string& cwd = {})
{
    int outPipe[2];
    int errPipe[2];
    // O_CLOEXEC keeps the original pipe ends out of the child, so only its fds 1 and 2 refer to
    // the pipes.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());

    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends, or read would never see end of file after the child
    // exits.
    close(outPipe[1]);
    close(errPipe[1]);
    ProcessResult result;
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return result;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        // A timeout of -1 waits with no limit. A signal interrupting poll just restarts it.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR are also read, so the read returns 0 or -1 and that pipe is
            // closed. poll ignores a negative fd, which marks a closed pipe.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    // Retried while a signal interrupts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace korvane::test
