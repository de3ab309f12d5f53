#pragma once
// Application-wide services: quitting, run flags the window back-end honours, the browser, other
// programs, version and arguments, crash-report metadata and the analytics switch.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/process_launcher.h"

namespace engine::platform {

struct ApplicationInfo {
    std::string version;                 // the installed version, e.g. "1.0.0"
    std::vector<std::string> arguments;  // command-line arguments, program name first
};

class Application {
public:
    explicit Application(ApplicationInfo info, ProcessLauncher launcher = launchDetached);

    const std::string& version() const { return info_.version; }
    const std::vector<std::string>& arguments() const { return info_.arguments; }
    bool hasArgument(std::string_view argument) const;

    // quit() only asks; the frame loop sees quitRequested(), finishes the frame, then calls
    // notifyQuitting(), which raises quitting() exactly once (also when the window was closed).
    void quit() { quitRequested_.store(true); }
    bool quitRequested() const { return quitRequested_.load(); }
    Event<>& quitting() { return quitting_; }
    void notifyQuitting();

    void setRunInBackground(bool run) { runInBackground_.store(run); }
    bool runInBackground() const { return runInBackground_.load(); }
    void setKeepScreenAwake(bool awake) { keepScreenAwake_.store(awake); }
    bool keepScreenAwake() const { return keepScreenAwake_.load(); }
    // While held, the user closing the window (its close button, Alt+F4) does not quit: the window
    // back-end asks windowCloseRequested(), which raises windowCloseHeld() for the program to decide.
    void setHoldWindowClose(bool hold) { holdWindowClose_.store(hold); }
    bool holdWindowClose() const { return holdWindowClose_.load(); }
    Event<>& windowCloseHeld() { return windowCloseHeld_; }
    // The window back-end's question when the user closes the window (main thread): true when it may close.
    bool windowCloseRequested();
    // The window keeps the desktop's keyboard shortcuts (Alt+Tab) to itself, as far as the desktop allows.
    void setGrabKeyboard(bool grab) { grabKeyboard_.store(grab); }
    bool grabKeyboard() const { return grabKeyboard_.load(); }

    // Puts the pointer cursor back to the system's default; the window back-end listens (a headless run
    // has no cursor).
    void resetCursor() { cursorReset_.raise(); }
    Event<>& cursorReset() { return cursorReset_; }

    // Opens an http or https address with xdg-open; any other address is refused with a warning.
    bool openURL(std::string_view url);
    // Starts a program with an argument vector (no shell); false when it could not be started.
    bool startProcess(const std::vector<std::string>& argv);

    // Kept in memory for a crash report and written to the console log.
    void setCrashMetadata(const std::string& key, const std::string& value);
    std::optional<std::string> crashMetadata(const std::string& key) const;

    // Nothing is collected while this is off; it starts off.
    void setAnalyticsEnabled(bool enabled) { analyticsEnabled_.store(enabled); }
    bool analyticsEnabled() const { return analyticsEnabled_.load(); }

private:
    ApplicationInfo info_;
    ProcessLauncher launcher_;
    Event<> quitting_;
    Event<> cursorReset_;
    Event<> windowCloseHeld_;
    std::atomic<bool> quitRequested_{false};
    std::atomic<bool> quitNotified_{false};
    std::atomic<bool> runInBackground_{false};
    std::atomic<bool> keepScreenAwake_{false};
    std::atomic<bool> holdWindowClose_{false};
    std::atomic<bool> grabKeyboard_{false};
    std::atomic<bool> analyticsEnabled_{false};
    mutable std::mutex metadataMutex_;
    std::map<std::string, std::string> metadata_;
};

}  // namespace engine::platform
