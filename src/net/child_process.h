#pragma once
// Another program started from an absolute path with an argument vector (no shell, no PATH lookup),
// its standard input and output on /dev/null and its standard error readable through a pipe.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VimoUtils::Data {

class ChildProcess {
public:
    // Null when the program could not be started.
    static std::unique_ptr<ChildProcess> start(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments);
    // Kills a process still running and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The read end of the standard error pipe; read until end of file.
    int errorOutput() const { return errorPipe_; }
    bool hasExited();
    // The exit code once exited; -1 when the process ended by a signal.
    std::optional<int> exitCode();
    void kill();
    void waitForExit();

private:
    ChildProcess(pid_t pid, int errorPipe) : pid_(pid), errorPipe_(errorPipe) {}
    void reaped(int status);

    pid_t pid_;
    int errorPipe_;
    std::optional<int> exitCode_;
};

}  // namespace VimoUtils::Data
