#pragma once
// Removes its object once its particle effect is done, also after the event was reset.
#include "src/events/particle_system_event.h"

namespace VimoUtils::Visual {

class ParticleSystemCleaner : public Events::ParticleSystemEvent {
public:
    void ResetEvent() override;

protected:
    void awake() override;

private:
    void subscribeSelf();
};

}  // namespace VimoUtils::Visual
