#pragma once
// Per-thread switch telling the facade's console capture that the line being written comes from a sink
// and must not be captured again.
namespace VimoUtils::Common::Logging {

class CaptureGuard {
public:
    static bool IgnoreCapture();
    static void SetIgnoreCapture(bool ignore);
};

// Sets IgnoreCapture for one scope and restores the previous value, so nested sink writes stay guarded.
class ScopedIgnoreCapture {
public:
    ScopedIgnoreCapture() : previous_(CaptureGuard::IgnoreCapture()) { CaptureGuard::SetIgnoreCapture(true); }
    ~ScopedIgnoreCapture() { CaptureGuard::SetIgnoreCapture(previous_); }
    ScopedIgnoreCapture(const ScopedIgnoreCapture&) = delete;
    ScopedIgnoreCapture& operator=(const ScopedIgnoreCapture&) = delete;

private:
    bool previous_;
};

}  // namespace VimoUtils::Common::Logging
