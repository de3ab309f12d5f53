#pragma once
// Collapses the seeks requested while a seek bar is dragged: only the latest target of a frame
// is carried out, and a target equal to the current position (the bar held still) is dropped.
#include <optional>

namespace engine {

class SeekCoalescer {
public:
    void request(double seconds) { pending_ = seconds; }
    // The target to carry out now, given the playback position; clears the request.
    std::optional<double> take(double position);
    // The target requested but not carried out yet.
    std::optional<double> pending() const { return pending_; }
    void reset() { pending_.reset(); }

private:
    std::optional<double> pending_;
};

}  // namespace engine
