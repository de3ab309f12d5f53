/*
 * Connects a component to its world: enabling and disabling go through the world's lifecycle, and
 * routines and timed calls through its routine scheduler. Timed calls are routines too, but filed
 * under the address of invokeKey_ instead of the component, so cancelInvokes and stopAllRoutines
 * each leave the other's work running.
 */
#include "engine/core/component.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace engine {

namespace {
Routine invokeAfter(std::function<void()> fn, double delay) {
    co_await Seconds{delay};
    fn();
}
Routine invokeEvery(std::function<void()> fn, double delay, double interval) {
    co_await Seconds{delay};
    for (;;) {
        fn();
        // Without this wait, a zero or negative interval would loop forever inside one frame; with
        // it, fn runs once per frame.
        if (interval <= 0) co_await NextFrame{};
        else
            co_await Seconds{interval};
    }
}
}  // namespace

// Only the enabled flag carries over here; owner, lifecycle flags and list slots start at their
// defaults, so a copy begins unattached and not awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awakening or during destruction only the flag changes, and the world is not told.
    if (!owner_ || !awoken_ || destroying_) return;
    // Enabling under an inactive object also just records the flag, while disabling is always
    // passed on.
    if (enabled && owner_->activeInHierarchy()) world().enableComponent(*this);
    else if (!enabled)
        world().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

std::string Component::typeName() const { return demangledName(typeid(*this), true); }

RoutineHandle Component::startRoutine(Routine routine) {
    return world().routines().start(std::move(routine), lifeGuard(), this);
}

void Component::stopAllRoutines() { world().routines().stopAllOf(this); }

void Component::invoke(std::function<void()> fn, double delaySeconds) {
    world().routines().start(invokeAfter(std::move(fn), delaySeconds), lifeGuard(), &invokeKey_);
}

void Component::invokeRepeating(std::function<void()> fn, double delaySeconds, double intervalSeconds) {
    world().routines().start(invokeEvery(std::move(fn), delaySeconds, intervalSeconds), lifeGuard(), &invokeKey_);
}

void Component::cancelInvokes() { world().routines().stopAllOf(&invokeKey_); }

}  // namespace engine
