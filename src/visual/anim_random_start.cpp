/*
 * Switches the animator off on awake, draws a whole number of seconds and starts a routine that
 * switches it on after that wait.
 */
#include "src/visual/anim_random_start.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/animator.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Visual {

void AnimRandomStart::awake() {
    if (!AnimationControler) AnimationControler.reset(gameObject().getComponent<engine::Animator>());
    if (!AnimationControler) {
        Common::Logging::VIMOLogger::LogWarning("AnimRandomStart has no animation controller on: " +
                                                gameObject().name());
        return;
    }
    AnimationControler->setEnabled(false);
    // The upper bound is exclusive: 0 and 4 draw 0, 1, 2 or 3, and the defaults 0 and 1 draw 0.
    ActualStartTime = engine::Random::range(MinStartTime, MaxStartTime);
    startRoutine(startLater());
}

engine::Routine AnimRandomStart::startLater() {
    co_await engine::Seconds{static_cast<double>(ActualStartTime)};
    // Checked again, as the animator may be gone after the wait.
    if (AnimationControler) AnimationControler->setEnabled(true);
}

}  // namespace VimoUtils::Visual
