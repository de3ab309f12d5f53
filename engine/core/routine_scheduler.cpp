/*
 * Runs coroutines from one wait to the next and keeps them listed until they finish. A routine
 * enters through start or adopt, is indexed by track and runs in step; each later pass asks ready
 * whether its wait is over, steps it if so, then sweeps out finished entries. The finished flag is
 * what the functions here agree on, while byOwner_ is a second index over the same states that
 * stopAllOf and forget keep in line with the list.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

namespace engine {

RoutineState::~RoutineState() {
    // step and stop clear the handle once they destroy the frame, so only a routine still
    // suspended here is destroyed, and just once.
    if (handle) handle.destroy();
}

RoutineHandle RoutineScheduler::start(Routine routine, std::weak_ptr<const void> owner, const void* ownerKey) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    // A default-constructed Routine has no coroutine; it is never tracked and counts as finished
    // from the beginning.
    if (!s->handle) {
        s->finished = true;
        return RoutineHandle(s);
    }
    s->owner = std::move(owner);
    s->ownerKey = ownerKey;
    s->hasOwner = ownerKey != nullptr;
    // Tracked before its first step, because the body runs at once and may already call stopAllOf
    // for its own owner.
    track(s);
    step(s);
    return RoutineHandle(s);
}

// The child takes over its parent's owner and key, so stopping the owner's routines reaches both.
void RoutineScheduler::adopt(const std::shared_ptr<RoutineState>& child, Routine::promise_type& parent) {
    child->owner = parent.self ? parent.self->owner : std::weak_ptr<const void>{};
    child->ownerKey = parent.self ? parent.self->ownerKey : nullptr;
    child->hasOwner = parent.self && parent.self->hasOwner;
    track(child);
    step(child);
}

void RoutineScheduler::track(const std::shared_ptr<RoutineState>& s) {
    routines_.push_back(s);
    if (s->ownerKey) byOwner_[s->ownerKey].push_back(s);
}

void RoutineScheduler::step(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    auto& promise = s->handle.promise();
    promise.scheduler = this;
    promise.self = s.get();
    // Cleared so that a wait from the previous suspension cannot carry over.
    promise.wait = Routine::Wait::None;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) s->finished = true;
    // A routine that stops itself is only marked by stop, since a coroutine may be destroyed only
    // while suspended; its frame is freed here, after resume returned.
    if (s->finished) {
        s->handle.destroy();
        s->handle = {};
        return;
    }
    if (auto child = std::move(promise.pendingChild)) {
        promise.pendingChild.reset();
        adopt(child, promise);
    }
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    // Set before the frame is destroyed, so a destructor in it that calls stop again returns
    // early.
    s->finished = true;
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void RoutineScheduler::stopAllOf(const void* ownerKey) {
    if (!ownerKey) return;
    auto found = byOwner_.find(ownerKey);
    if (found == byOwner_.end()) return;
    // Taken out of the map first, as destroying frames can run code that changes byOwner_.
    auto owned = std::move(found->second);
    byOwner_.erase(found);
    for (auto& s : owned) stop(s);
}

bool RoutineScheduler::ready(const RoutineState& s, bool endOfFrame) const {
    const auto& p = s.handle.promise();
    using W = Routine::Wait;
    if (p.wait == W::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    switch (p.wait) {
        case W::None: return true;
        // Strictly greater: with resumeAt 10 the wait holds in frame 10 and ends in frame 11.
        case W::NextFrame: return static_cast<double>(clock_.frame) > p.resumeAt;
        case W::ScaledTime: return clock_.scaledTime >= p.resumeAt;
        case W::RealTime: return clock_.realTime >= p.resumeAt;
        case W::Predicate: return !p.predicate || p.predicate();
        case W::Routine: {
            auto c = p.child.lock();
            return !c || c->finished;
        }
        case W::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::resumeFrameWaits(const Clock& clock) { resume(clock, false); }

void RoutineScheduler::resumeEndOfFrame(const Clock& clock) { resume(clock, true); }

void RoutineScheduler::resume(const Clock& clock, bool endOfFrame) {
    clock_ = clock;
    // Routines started or re-suspended during this pass wait for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a step can append to routines_ and move its storage.
        auto s = routines_[i];
        if (s->finished) continue;
        // hasOwner is needed because an empty weak_ptr also reads as expired, which would end
        // ownerless routines.
        if (s->hasOwner && s->owner.expired()) {
            stop(s);
            continue;
        }
        if (ready(*s, endOfFrame)) step(s);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    std::erase_if(routines_, [this](const auto& s) {
        if (!s->finished) return false;
        if (s->ownerKey) forget(*s);
        return true;
    });
}

void RoutineScheduler::forget(const RoutineState& s) {
    auto found = byOwner_.find(s.ownerKey);
    if (found == byOwner_.end()) return;  // already dropped when its owner's routines were stopped
    std::erase_if(found->second, [&](const auto& owned) { return owned.get() == &s; });
    if (found->second.empty()) byOwner_.erase(found);
}

std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
