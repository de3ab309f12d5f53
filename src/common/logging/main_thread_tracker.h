#pragma once
// Records the engine's main thread. Start-up creates one on the main thread before anything asks.
#include <optional>
#include <thread>

namespace VimoUtils::Common::ThreadTracker {

class MainThreadTracker {
public:
    // Records the calling thread unless one is recorded already (then reports, see the .cpp).
    MainThreadTracker();

    // True on the recorded thread; true as well, with a warning, when none is recorded yet.
    static bool IsMainThread();
    static std::optional<std::thread::id> MainThread();
    static void ResetForTests();
};

}  // namespace VimoUtils::Common::ThreadTracker
