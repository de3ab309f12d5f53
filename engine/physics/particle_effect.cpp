/*
 * Runs one effect as a small state machine. play starts a cycle with a burst and registers with
 * ParticleSimulation, whose per-frame simulate calls age and move the particles and then emit new
 * ones. The effect turns Stopped once it neither emits nor has living particles.
 */
#include "engine/physics/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/particle_simulation.h"

namespace engine {

void ParticleEffect::awake() {
    if (settings_.playOnAwake) play();
}

void ParticleEffect::onEnable() { scheduleIfPlaying(); }

void ParticleEffect::scheduleIfPlaying() {
    if (state_ == State::Playing && isActiveAndEnabled()) ParticleSimulation::of(world()).add(*this);
}

void ParticleEffect::play() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
    } else if (!emitting_) {
        // Reseeding from Stopped makes each such run draw from the start of the same random
        // sequence.
        if (state_ == State::Stopped) random_.seed(settings_.randomSeed);
        state_ = State::Playing;
        emitting_ = true;
        cycleTime_ = 0;
        rateCarry_ = 0;
        emit(settings_.burstCount);
    }
    scheduleIfPlaying();
}

void ParticleEffect::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) particles_.clear();
    // Left-over particles keep the state Playing, so simulate goes on aging them until the last
    // one dies.
    state_ = particles_.empty() ? State::Stopped : State::Playing;
}

void ParticleEffect::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleEffect::emit(int count) {
    const auto& s = settings_;
    count = std::min(count, s.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    Vec3 origin = transform().position();
    float base = std::atan2(s.direction.y, s.direction.x) * kRad2Deg + transform().rotationZ();
    for (int i = 0; i < count; ++i) {
        float angle = (base + (unit(random_) - 0.5f) * s.spreadDegrees) * kDeg2Rad;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads the starts evenly over the circle's area: a draw of 0.25 gives
        // half the radius, which encloses a quarter of the area.
        float r = s.emitRadius * std::sqrt(unit(random_));
        float at = unit(random_) * 2 * kPi;
        Particle p;
        p.position = origin + Vec3{r * std::cos(at), r * std::sin(at), 0};
        p.velocity = Vec3{dir.x, dir.y, 0} * s.startSpeed;
        p.color = s.startColor;
        p.size = s.startSize;
        p.lifetime = s.startLifetime;
        particles_.push_back(p);
    }
}

void ParticleEffect::simulate(float dt) {
    if (state_ != State::Playing || dt <= 0) return;
    const auto& s = settings_;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += Vec3{s.gravity.x, s.gravity.y, 0} * dt;
        p.position += p.velocity * dt;
        p.color = lerp(s.startColor, s.endColor, p.lifetime > 0 ? std::min(1.f, p.age / p.lifetime) : 1.f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float remaining = dt;
        while (remaining > 0 && emitting_) {
            // A step stops at the cycle's end: with duration 1, cycleTime_ 0.75 and dt 0.5, 0.25
            // finishes this cycle and 0.25 goes to the next when looping.
            float step = std::min(remaining, std::max(0.f, s.duration - cycleTime_));
            rateCarry_ += s.emissionRate * step;
            int n = static_cast<int>(rateCarry_);
            // The fraction carries over: 1.5625 emits 1 and keeps 0.5625 for the next step.
            rateCarry_ -= static_cast<float>(n);
            emit(n);
            cycleTime_ += step;
            remaining -= step;
            if (cycleTime_ < s.duration) break;
            // A zero duration must end here even when looping, since its steps are 0 and
            // `remaining` would never shrink.
            if (!s.looping || s.duration <= 0) {
                emitting_ = false;
            } else {
                cycleTime_ = 0;
                emit(s.burstCount);
            }
        }
    }
    if (!isAlive()) state_ = State::Stopped;
}

}  // namespace engine
