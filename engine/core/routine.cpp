/*
 * Manages ownership of a coroutine frame and turns each awaited value into a wait record on its
 * promise. The await_transform overloads run just before the routine suspends and store the kind
 * of wait with its data: a resume time, a predicate or a child. Handles refer to a routine weakly,
 * so they do not keep it alive.
 */
#include "engine/core/routine.h"

#include "engine/core/exception_guard.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far would leak otherwise; clearing o below keeps two owners from
        // destroying one frame.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to sort it by type. Nothing leaves this function, so the coroutine goes on to
    // its final suspend point.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        logEscapedException("routine", &e);
    } catch (...) {
        logEscapedException("routine", nullptr);
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    // Holds a frame number here, not seconds. The scheduler must be set before the body gets this
    // far.
    resumeAt = static_cast<double>(scheduler->clock().frame);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = Wait::EndOfFrame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = Wait::ScaledTime;
    // Counted from the clock at the await: at 10 s, a wait of 2.5 s gives 12.5.
    resumeAt = scheduler->clock().scaledTime + s.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    wait = Wait::RealTime;
    resumeAt = scheduler->clock().realTime + s.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Until u) {
    wait = Wait::Predicate;
    predicate = std::move(u.done);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& r) {
    wait = Wait::Routine;
    auto child = std::make_shared<RoutineState>();
    child->handle = r.release();
    pendingChild = child;
    this->child = child;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(RoutineHandle h) {
    wait = Wait::Routine;
    // Only child is set; pendingChild is for a routine whose state was created by the await
    // itself.
    child = h.state();
    return {};
}

bool RoutineHandle::finished() const {
    auto s = state_.lock();
    // A state that is gone counts as finished, and so does an empty handle.
    return !s || s->finished;
}

void RoutineHandle::stop() {
    if (auto s = state_.lock()) {
        if (auto* sched = s->handle ? s->handle.promise().scheduler : nullptr) sched->stop(s);
    }
}

}  // namespace engine
