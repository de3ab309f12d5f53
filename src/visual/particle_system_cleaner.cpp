/*
 * Subscribes to its own ParticleSystemDone on awake and again after each ResetEvent, both times
 * after the base call; the handler requests destruction at the end of the frame.
 */
#include "src/visual/particle_system_cleaner.h"

#include "src/visual/end_of_frame_destroyer.h"

namespace VimoUtils::Visual {

void ParticleSystemCleaner::awake() {
    ParticleSystemEvent::awake();
    subscribeSelf();
}

void ParticleSystemCleaner::ResetEvent() {
    ParticleSystemEvent::ResetEvent();
    subscribeSelf();
}

void ParticleSystemCleaner::subscribeSelf() {
    listen(ParticleSystemDone, [this](ParticleSystemEvent&) { destroyObjectAtEndOfFrame(*this); });
}

}  // namespace VimoUtils::Visual
