/*
 * Clamps a group's gain when it is set and multiplies gains up to the root: 0.5 under 0.5 under 1
 * gives 0.25.
 */
#include "engine/audio/mixer_group.h"

#include "engine/audio/unit_gain.h"

namespace engine {

void MixerGroup::setGain(float gain) { gain_.store(clampUnitGain(gain), std::memory_order_relaxed); }

float MixerGroup::effectiveGain() const {
    float g = 1.0f;
    for (const MixerGroup* group = this; group; group = group->parent_) g *= group->gain();
    return g;
}

}  // namespace engine
