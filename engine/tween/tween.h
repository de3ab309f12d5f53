#pragma once
// A value animated over a duration. Completion callbacks run on a later tween update, never inside
// the call that created the tween.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {

struct Tween {
    const void* target = nullptr;           // what kill(target) matches
    std::weak_ptr<const void> targetGuard;  // the tween dies silently with its target
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    bool started = false;
    bool finished = false;
    int loops = 1;                     // < 0 repeats forever
    std::function<void()> onStart;     // captures start values when the delay is over
    std::function<void(float)> apply;  // eased progress in [0, 1] (may overshoot for OutBack)
    std::function<void()> onComplete;
};

// Refers to a tween; setters chain. Reads as done once the tween completed or was killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : tween_(std::move(t)) {}

    TweenHandle& setDelay(float seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setOnComplete(std::function<void()> fn);
    TweenHandle& setIgnoreTimeScale(bool ignore = true);
    TweenHandle& setLoops(int loops);
    bool done() const;
    // Jumps to the end and calls the completion callback.
    void complete();
    void kill();
    std::shared_ptr<Tween> get() const { return tween_.lock(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
