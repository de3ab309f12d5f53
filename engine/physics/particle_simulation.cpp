/*
 * Keeps the list of running effects and advances them from a hook in the Tweens phase. Effects add
 * themselves when they start, resume or are enabled while playing; advance drops those that no
 * longer run.
 */
#include "engine/physics/particle_simulation.h"

#include <algorithm>

#include "engine/core/exception_guard.h"
#include "engine/core/world.h"
#include "engine/physics/particle_effect.h"

namespace engine {

ParticleSimulation::ParticleSimulation(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Tweens, [this] { advance(); });
}

ParticleSimulation::~ParticleSimulation() { world_.removeHook(FramePhase::Tweens, hook_); }

ParticleSimulation& ParticleSimulation::of(World& world) { return world.service<ParticleSimulation>(); }

void ParticleSimulation::add(ParticleEffect& effect) {
    if (std::find(effects_.begin(), effects_.end(), &effect) == effects_.end()) effects_.emplace_back(&effect);
}

void ParticleSimulation::advance() {
    auto seconds = static_cast<float>(world_.time().deltaTime);
    // Works on a copy, so an add during the loop cannot invalidate the iteration.
    auto running = effects_;
    for (auto& ref : running)
        if (ParticleEffect* e = ref.get(); e && e->isPlaying() && e->isActiveAndEnabled())
            guarded("particle effect", [&] { e->simulate(seconds); });
    // Paused or finished effects leave here and come back through play().
    std::erase_if(effects_,
                  [](const Ref<ParticleEffect>& r) { return !r || !r->isPlaying() || !r->isActiveAndEnabled(); });
}

}  // namespace engine
