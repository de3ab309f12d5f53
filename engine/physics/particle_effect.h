#pragma once
// A particle effect: emits from its object's position in bursts and at a steady rate, for `duration`
// seconds (again and again when looping); each particle lives `startLifetime` seconds.
// Alive while it emits or has living particles. Runs on the scaled clock; only playing effects cost
// anything per frame.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/particle.h"

namespace engine {

class ParticleEffect : public Component {
public:
    struct Settings {
        bool playOnAwake = true;
        bool looping = false;
        float duration = 1;      // seconds of emission per cycle
        int burstCount = 10;     // particles at the start of each cycle
        float emissionRate = 0;  // further particles per second while emitting
        float startLifetime = 1;
        float startSpeed = 2;
        float startSize = 0.1f;
        Color startColor{};
        Color endColor{1, 1, 1, 0};  // colour reached at the end of a particle's life
        Vec2 direction{0, 1};        // in the object's frame (turns with its z rotation)
        float spreadDegrees = 360;   // cone around the direction
        float emitRadius = 0;        // particles start anywhere within this circle
        Vec2 gravity{};              // acceleration of every particle
        int maxParticles = 1000;
        std::uint32_t randomSeed = 1;  // the same seed gives the same particles on every play
    };

    ParticleEffect() = default;
    explicit ParticleEffect(const Settings& settings) : settings_(settings) {}
    ParticleEffect(const ParticleEffect& other) : Component(other), settings_(other.settings_) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Starts a new run, or resumes a paused one.
    void play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void stop(bool clear = false);
    void pause();
    void clear() { particles_.clear(); }

    bool isAlive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the effect; the world's particle simulation calls it once per frame while it plays.
    void simulate(float seconds);

protected:
    void awake() override;
    void onEnable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void emit(int count);
    void scheduleIfPlaying();

    Settings settings_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::vector<Particle> particles_;
    std::mt19937 random_;
};

}  // namespace engine
