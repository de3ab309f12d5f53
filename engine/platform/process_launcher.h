#pragma once
// Starting other programs with an argument vector. No shell is involved, so arguments reach the
// program exactly as given whatever characters they hold.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// argv[0] is looked up on PATH. Returns the child's id; the caller must wait for it.
std::optional<pid_t> spawnProcess(const std::vector<std::string>& argv);

// Starts a program and forgets it: a small thread waits for it so no zombie is left. False when it
// could not be started.
bool launchDetached(const std::vector<std::string>& argv);

// How the application services start programs; tests inject a recorder.
using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;

}  // namespace engine::platform
