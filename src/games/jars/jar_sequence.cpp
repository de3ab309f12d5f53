/*
 * Fades a jar's fruit and cover by moving a dissolve amount toward 0 to appear or 1 to vanish.
 * Integrate and Desintegrate start one ramp each, and a shared count keeps inTransition true until
 * the last ramp ends.
 */
#include "src/games/jars/jar_sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/visual/dissolve_effect.h"

using VimoUtils::Visual::DissolveEffect;

namespace {
constexpr float kDissolveTolerance = 0.025f;

DissolveEffect* dissolveOf(engine::GameObject* object) {
    return object ? object->getComponent<DissolveEffect>() : nullptr;
}
}  // namespace

void JarSequence::Integrate(DissolveEffect* integrationFX) {
    if (!integrationFX || !isActiveAndEnabled()) return;
    startRoutine(DoFXIntegration(-1, integrationFX));
}

void JarSequence::Desintegrate(DissolveEffect* integrationFX) {
    if (!integrationFX || !isActiveAndEnabled()) return;
    startRoutine(DoFXIntegration(1, integrationFX));
}

engine::Routine JarSequence::DoFXIntegration(int side, DissolveEffect* integrationFX) {
    ++runningRamps;
    inTransition = true;
    co_await engine::EndOfFrame{};
    const float target = side == 1 ? 1.f : 0.f;
    // The amount changes by 1 per second, so a full fade takes about a second. Steps are clamped
    // at the target, and a remainder under the tolerance, such as 0.02, is snapped after the loop.
    while (std::abs(integrationFX->amount() - target) >= kDissolveTolerance) {
        const float next =
            integrationFX->amount() + static_cast<float>(world().time().deltaTime) * static_cast<float>(side);
        integrationFX->setAmount(side == 1 ? std::min(next, target) : std::max(next, target));
        co_await engine::NextFrame{};
    }
    integrationFX->setAmount(target);
    inTransition = --runningRamps > 0;
}

void JarSequence::start() {
    // Read before the base start, which may change which child is shown.
    engine::GameObject* cover = Cover();
    const bool covered = cover && cover->activeSelf();
    ObjectSequence::start();
    if (covered) cover->setActive(true);
}

void JarSequence::onDisable() {
    ObjectSequence::onDisable();
    // An interrupted ramp never reaches its decrement; without this reset the count would stay
    // above zero and later ramps could not clear inTransition.
    runningRamps = 0;
    inTransition = false;
}

engine::GameObject* JarSequence::Cover() const { return children.empty() ? nullptr : children.back().get(); }

DissolveEffect* JarSequence::CoverFX() const { return dissolveOf(Cover()); }

DissolveEffect* JarSequence::CurrentFruitFX() const {
    // The cover is never a fruit, whatever the index says.
    if (children.size() < 2 || CurrentChildIndex() + 1 >= children.size()) return nullptr;
    return dissolveOf(CurrentChild());
}
