/*
 * Tracks which named state plays and for how long, without a per-frame update. Time is kept as
 * elapsed_, already scaled by speed, plus the stretch since since_, which counts only while
 * running_. Whatever changes the speed or stops the clock must call fold first, so the past
 * stretch is booked at the old speed.
 */
#include "engine/physics/animator.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/world.h"

namespace engine {

Animator::Animator(const Animator& other)
    : Component(other),
      states_(other.states_),
      defaultState_(other.defaultState_),
      current_(other.current_),
      speed_(other.speed_),
      elapsed_(other.stateTime()) {}

void Animator::addState(std::string name, float lengthSeconds, bool loop) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end()) *it = {std::move(name), lengthSeconds, loop};
    else
        states_.push_back({std::move(name), lengthSeconds, loop});
}

void Animator::setDefaultState(std::string name) {
    defaultState_ = std::move(name);
    if (current_.empty()) play(defaultState_);
}

const Animator::State* Animator::find(std::string_view name) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

double Animator::now() const { return world().time().time; }

void Animator::fold() {
    if (!running_) return;
    double t = now();
    // After 2 s at speed 1, setSpeed(0.5) books 2; another 4 s later stateTime is 2 + 4 * 0.5 = 4.
    elapsed_ += (t - since_) * speed_;
    since_ = t;
}

bool Animator::play(std::string_view name, float normalizedTime) {
    const State* state = find(name);
    // With no states declared, any name is accepted.
    if (!state && !states_.empty()) {
        ConsoleLog::warning("Animator on " + gameObject().name() + ": no state named " + std::string(name));
        return false;
    }
    current_ = std::string(name);
    // Without a known length normalizedTime has no meaning, so play starts at 0.
    elapsed_ = state && state->length > 0 ? static_cast<double>(normalizedTime) * state->length : 0;
    since_ = running_ ? now() : 0;
    return true;
}

void Animator::setSpeed(float speed) {
    fold();
    speed_ = speed;
}

float Animator::stateTime() const {
    double t = elapsed_;
    if (running_) t += (now() - since_) * speed_;
    return static_cast<float>(t);
}

float Animator::normalizedTime() const {
    const State* s = find(current_);
    // Not wrapped for loops: 3 s into a 2 s state gives 1.5.
    return s && s->length > 0 ? stateTime() / s->length : 0;
}

bool Animator::isStateFinished() const {
    const State* s = find(current_);
    return s && s->length > 0 && !s->loop && stateTime() >= s->length;
}

void Animator::awake() {
    if (current_.empty() && !defaultState_.empty()) play(defaultState_);
}

void Animator::onEnable() {
    running_ = true;
    // Restarting the stretch here leaves out the time spent disabled.
    since_ = now();
}

void Animator::onDisable() {
    fold();
    running_ = false;
}

}  // namespace engine
