/*
 * Lets callers adjust, finish or stop a tween through a weak reference. Once the tween is gone the
 * setters do nothing and done() is true.
 */
#include "engine/tween/tween.h"

#include "engine/core/exception_guard.h"

namespace engine {

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto t = tween_.lock()) t->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto t = tween_.lock()) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::setOnComplete(std::function<void()> fn) {
    if (auto t = tween_.lock()) t->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    if (auto t = tween_.lock()) t->ignoreTimeScale = ignore;
    return *this;
}
TweenHandle& TweenHandle::setLoops(int loops) {
    if (auto t = tween_.lock()) t->loops = loops;
    return *this;
}

bool TweenHandle::done() const {
    auto t = tween_.lock();
    return !t || t->finished;
}

void TweenHandle::complete() {
    auto t = tween_.lock();
    if (!t || t->finished) return;
    // Set before the callbacks, so a callback that calls complete() again returns at once.
    t->finished = true;
    // A tween still in its delay has not captured its start values, which apply may read.
    if (!t->started && t->onStart) guarded("tween start", t->onStart);
    if (t->apply) guarded("tween", [&] { t->apply(applyEase(t->ease, 1.f)); });
    if (t->onComplete) guarded("tween complete", t->onComplete);
}

// Runs no callback; the manager drops the tween at the end of its next update.
void TweenHandle::kill() {
    if (auto t = tween_.lock()) t->finished = true;
}

}  // namespace engine
