/*
 * Advances tweens once per frame from a world hook. New tweens wait in added_ and join tweens_ at
 * the start of an update, so callbacks can add tweens while the running list is being walked.
 * Finishing only sets a flag; removal happens after the walk, which keeps indices valid.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/exception_guard.h"
#include "engine/core/world.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Tweens, [this] {
        update(static_cast<float>(world_.time().deltaTime), static_cast<float>(world_.time().unscaledDeltaTime));
    });
}

// The hook captures this, so it must not outlive the manager.
TweenManager::~TweenManager() { world_.removeHook(FramePhase::Tweens, hook_); }

TweenManager& TweenManager::of(World& world) { return world.service<TweenManager>(); }

TweenHandle TweenManager::add(std::shared_ptr<Tween> tween) {
    TweenHandle h(tween);
    added_.push_back(std::move(tween));
    return h;
}

void TweenManager::kill(const void* target, bool complete) {
    // The matches are taken first: a completion may start tweens (growing the lists) or kill again.
    std::vector<std::shared_ptr<Tween>> matches;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->target == target && !t->finished) matches.push_back(t);
    for (auto& t : matches) {
        // A match finished by an earlier completion in this loop is skipped inside complete().
        if (complete) TweenHandle(t).complete();
        else
            t->finished = true;
    }
}

bool TweenManager::isTweening(const void* target) const {
    auto match = [&](const auto& t) { return t->target == target && !t->finished; };
    return std::any_of(tweens_.begin(), tweens_.end(), match) || std::any_of(added_.begin(), added_.end(), match);
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    // Tweens created before this update start now; those created during it wait for the next one,
    // so a completion never runs inside the call that created the tween.
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the tween alive while its callbacks run.
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->finished) continue;
        if (t->targetGuard.expired()) {
            t->finished = true;
            continue;
        }
        float dt = t->ignoreTimeScale ? unscaledDt : scaledDt;
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            // Time left over from the delay goes to the tween: a delay of 0.1 and a step of 0.25
            // give it 0.15.
            dt = -t->delay;
            t->delay = 0;
        }
        if (!t->started) {
            t->started = true;
            if (t->onStart) guarded("tween start", t->onStart);
        }
        t->elapsed += dt;
        // A duration of 0 or less ends on the first step after the delay and avoids the division.
        float progress = t->duration <= 0 ? 1.f : std::min(1.f, t->elapsed / t->duration);
        if (t->apply) guarded("tween", [&] { t->apply(applyEase(t->ease, progress)); });
        // apply may have killed or completed the tween; it must not complete again here.
        if (progress >= 1.f && !t->finished) {
            // loops = 3 counts down to 2, 1 and 0, giving three plays; a negative count is never
            // decremented. Time past the end of a loop is dropped, and onStart does not run again,
            // so each loop reuses the first start values.
            if (t->loops < 0 || --t->loops > 0) {
                t->elapsed = 0;
                continue;
            }
            t->finished = true;
            if (t->onComplete) guarded("tween complete", t->onComplete);
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

}  // namespace engine
