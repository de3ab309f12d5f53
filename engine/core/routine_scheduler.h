#pragma once
// Runs frame routines at the two resume points of a frame (after Update, and at the end of the frame).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct RoutineState {
    Routine::Handle handle;
    std::weak_ptr<const void> owner;  // the routine ends when its owner is destroyed
    const void* ownerKey = nullptr;
    bool hasOwner = false;
    bool finished = false;
    bool running = false;
    ~RoutineState();
};

class RoutineScheduler {
public:
    struct Clock {
        double scaledTime = 0;
        double realTime = 0;
        std::int64_t frame = 0;
    };

    // Starts a routine: it runs at once up to its first wait.
    RoutineHandle start(Routine routine, std::weak_ptr<const void> owner = {}, const void* ownerKey = nullptr);
    void stopAllOf(const void* ownerKey);
    void stop(const std::shared_ptr<RoutineState>& state);

    void resumeFrameWaits(const Clock& clock);  // next frame, time, predicate, child routine
    void resumeEndOfFrame(const Clock& clock);

    std::size_t running() const;
    const Clock& clock() const { return clock_; }
    void setClock(const Clock& c) { clock_ = c; }

    // Used by the coroutine promise.
    void adopt(const std::shared_ptr<RoutineState>& parentless, Routine::promise_type& parent);

private:
    void resume(const Clock& clock, bool endOfFrame);
    void step(const std::shared_ptr<RoutineState>& s);
    bool ready(const RoutineState& s, bool endOfFrame) const;
    void sweep();
    void track(const std::shared_ptr<RoutineState>& s);
    void forget(const RoutineState& s);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Routines by owner key, so stopping an owner's routines does not scan every routine: unloading a
    // scene stops them for each of its components.
    std::unordered_map<const void*, std::vector<std::shared_ptr<RoutineState>>> byOwner_;
    Clock clock_;
};

}  // namespace engine
