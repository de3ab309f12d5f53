#include "src/common/logging/main_thread_tracker.h"

#include <atomic>

#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Common::ThreadTracker {

namespace {

using Logging::VIMOLogger;

// A default id means none recorded. The product records it once for the process (a later run in the
// same process keeps it), so it has no reset between runs.
std::atomic<std::thread::id> mainThread{};

}  // namespace

MainThreadTracker::MainThreadTracker() {
    std::thread::id none{};
    const std::thread::id current = std::this_thread::get_id();
    // Succeeds only while no id is recorded. On failure it writes the recorded id into none, so
    // the next comparison is between the first thread and this one.
    if (mainThread.compare_exchange_strong(none, current)) return;
    if (none == current) {
        VIMOLogger::Log("MainThreadTracker was added more than once; this is harmless");
    } else {
        VIMOLogger::LogError("MainThreadTracker was created on a different thread than the one first registered");
    }
}

bool MainThreadTracker::IsMainThread() {
    const std::thread::id recorded = mainThread.load();
    if (recorded == std::thread::id{}) {
        VIMOLogger::LogWarning(
            "MainThreadTracker must be added to a scene object first; assuming this is the main thread");
        return true;
    }
    return recorded == std::this_thread::get_id();
}

std::optional<std::thread::id> MainThreadTracker::MainThread() {
    const std::thread::id recorded = mainThread.load();
    if (recorded == std::thread::id{}) return std::nullopt;
    return recorded;
}

void MainThreadTracker::ResetForTests() { mainThread.store(std::thread::id{}); }

}  // namespace VimoUtils::Common::ThreadTracker
