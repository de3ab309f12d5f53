/*
 * Spawns a program with posix_spawn and gives the caller its standard error through a pipe.
 * start() builds the object only after the spawn succeeded; from then on hasExited() polls and
 * waitForExit() blocks, and both record the result in exitCode_ through reaped(). Once exitCode_
 * is set the pid is no longer ours and may belong to another process, so later calls neither
 * signal nor wait. The destructor ends and reaps a running process before it closes the pipe.
 */
#include "src/net/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace VimoUtils::Data {

namespace {

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments) {
    if (!program.is_absolute()) return nullptr;
    int pipe[2];
    // Close-on-exec keeps both pipe ends out of the program; the dup2 below clears the flag on the
    // copy that becomes its standard error.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return nullptr;

    SpawnActions spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&spawn.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, pipe[1], STDERR_FILENO);

    std::vector<char*> argv;
    const std::string path = program.string();
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The parent's write end is closed whatever the result, or reads of pipe[0] would never reach
    // end of file.
    const int failed = ::posix_spawn(&pid, path.c_str(), &spawn.actions, nullptr, argv.data(), environ);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pipe[0]));
}

ChildProcess::~ChildProcess() {
    if (!hasExited()) {
        kill();
        waitForExit();
    }
    ::close(errorPipe_);
}

void ChildProcess::reaped(int status) { exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

bool ChildProcess::hasExited() {
    if (exitCode_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) reaped(status);
    return exitCode_.has_value();
}

std::optional<int> ChildProcess::exitCode() {
    hasExited();
    return exitCode_;
}

void ChildProcess::kill() {
    if (!exitCode_) ::kill(pid_, SIGKILL);
}

void ChildProcess::waitForExit() {
    while (!exitCode_) {
        int status = 0;
        // An interrupted call leaves exitCode_ unset, so the loop waits again.
        const pid_t done = ::waitpid(pid_, &status, 0);
        if (done == pid_) {
            reaped(status);
        } else if (done < 0 && errno != EINTR) {
            exitCode_ = -1;  // not our child any more; nothing left to wait for
        }
    }
}

}  // namespace VimoUtils::Data
