/*
 * Starts child processes with the caller's environment, looking the program up on PATH.
 * spawnProcess() leaves waiting for the child to its caller; launchDetached() hands that to a
 * thread.
 */
#include "engine/platform/process_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace engine::platform {

std::optional<pid_t> spawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow the strings in argv, which outlive the call; the array must end with a
    // null pointer.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return std::nullopt;
    return pid;
}

bool launchDetached(const std::vector<std::string>& argv) {
    auto pid = spawnProcess(argv);
    if (!pid) return false;
    std::thread([child = *pid] {
        // Collects the exit status so the child does not remain a zombie, retrying when a signal
        // interrupts the wait.
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace engine::platform
