#pragma once
// Reports when the particle effect on the same object has finished, or has run for `maxLifeTime`
// seconds (then it is stopped). One report per run: restarting the effect allows the next one.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class ParticleEffect;
}

namespace VimoUtils::Events {

class ParticleSystemEvent;
using ParticlySystemDoneDelegate = std::function<void(ParticleSystemEvent& target)>;

class ParticleSystemEvent : public engine::Component {
public:
    ParticleSystemEvent() = default;
    // A copy looks up its own object's effect.
    ParticleSystemEvent(const ParticleSystemEvent& other);

    engine::Event<ParticleSystemEvent&> ParticleSystemDone;
    // Seconds after which the effect is stopped and reported done; -1 means no limit.
    float maxLifeTime = -1;

    // The effect on this object, looked up when first needed; null when there is none.
    engine::ParticleEffect* attachedParticleSystem();
    // Drops every handler and allows the next report.
    virtual void ResetEvent();

    bool doneReported() const { return dispatchedDone; }

protected:
    void awake() override;
    void update() override;

    // Game time when the running effect was first seen; 0 means not started.
    double startTime = 0;
    bool dispatchedDone = false;

private:
    void reportDone(engine::ParticleEffect& effect);

    engine::Ref<engine::ParticleEffect> pSystem;
};

}  // namespace VimoUtils::Events
