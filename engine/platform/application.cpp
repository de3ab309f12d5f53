/*
 * Holds run flags as atomics, announces quitting and held window closes through events, and starts
 * other programs through one replaceable launcher. openURL checks the address first and then takes
 * the same path as startProcess. Crash metadata is shared through a map guarded by metadataMutex_.
 */
#include "engine/platform/application.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/platform/browser_url.h"

namespace engine::platform {

// An empty launcher is replaced by launchDetached, so startProcess has something to call.
Application::Application(ApplicationInfo info, ProcessLauncher launcher)
    : info_(std::move(info)), launcher_(launcher ? std::move(launcher) : ProcessLauncher(launchDetached)) {}

bool Application::hasArgument(std::string_view argument) const {
    return std::find(info_.arguments.begin(), info_.arguments.end(), argument) != info_.arguments.end();
}

void Application::notifyQuitting() {
    // exchange returns the previous value, so only the first caller raises the event, even when
    // several threads arrive together.
    if (!quitNotified_.exchange(true)) quitting_.raise();
}

bool Application::windowCloseRequested() {
    if (!holdWindowClose_.load()) return true;
    windowCloseHeld_.raise();
    return false;
}

bool Application::openURL(std::string_view url) {
    auto address = browsableUrl(url);
    if (!address) {
        ConsoleLog::warning("Refusing to open a URL that is not http or https: " + std::string(url));
        return false;
    }
    return startProcess({"xdg-open", *address});
}

bool Application::startProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    if (launcher_(argv)) return true;
    ConsoleLog::warning("Could not start " + argv.front());
    return false;
}

void Application::setCrashMetadata(const std::string& key, const std::string& value) {
    {
        // Covers the map write only; the log call runs after the lock is released.
        std::lock_guard lock(metadataMutex_);
        metadata_[key] = value;
    }
    ConsoleLog::log("Crash report metadata: " + key + " = " + value);
}

std::optional<std::string> Application::crashMetadata(const std::string& key) const {
    std::lock_guard lock(metadataMutex_);
    auto it = metadata_.find(key);
    if (it == metadata_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine::platform
