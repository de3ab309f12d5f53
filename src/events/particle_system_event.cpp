#include "src/events/particle_system_event.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/particle_effect.h"

namespace VimoUtils::Events {

ParticleSystemEvent::ParticleSystemEvent(const ParticleSystemEvent& other)
    : Component(other), maxLifeTime(other.maxLifeTime) {}

engine::ParticleEffect* ParticleSystemEvent::attachedParticleSystem() {
    if (!pSystem) pSystem.reset(gameObject().getComponent<engine::ParticleEffect>());
    return pSystem.get();
}

void ParticleSystemEvent::ResetEvent() {
    ParticleSystemDone.clear();
    dispatchedDone = false;
}

void ParticleSystemEvent::awake() {
    // An effect that waits for someone to start it has nothing to report yet.
    if (engine::ParticleEffect* effect = attachedParticleSystem(); effect && !effect->settings().playOnAwake)
        dispatchedDone = true;
}

void ParticleSystemEvent::update() {
    engine::ParticleEffect* effect = attachedParticleSystem();
    if (!effect) return;
    // A run lasts while the effect emits; particles left over after a stop do not start a new one.
    if (effect->isEmitting()) dispatchedDone = false;

    if (maxLifeTime != -1) {
        double now = world().time().time;
        if (startTime == 0 && effect->isEmitting()) startTime = now;
        if (startTime != 0 && now - startTime >= maxLifeTime) {
            reportDone(*effect);
            return;
        }
    }
    if (!dispatchedDone && !effect->isAlive() && !effect->isPaused()) reportDone(*effect);
}

void ParticleSystemEvent::reportDone(engine::ParticleEffect& effect) {
    startTime = 0;
    effect.stop();
    if (dispatchedDone) return;
    // Marked before raising so a handler may restart the effect.
    dispatchedDone = true;
    ParticleSystemDone.raise(*this);
}

}  // namespace VimoUtils::Events
