/*
 * Plays a named Kavo animation on request and returns it to idle after animationDelay seconds;
 * awake publishes the object through Instance(), and onDestroy withdraws it only if it is still
 * the published one.
 */
#include "src/games/letters/kavo_controller.h"

#include "engine/physics/animator.h"

void KavoController::awake() { instance = this; }

void KavoController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void KavoController::PlayAnimation(std::string_view a_name) {
    if (kavoAnimation) kavoAnimation->play(a_name);
    // Drops the return to idle left from an earlier call, which would otherwise cut this animation
    // short.
    stopAllRoutines();
    startRoutine(backToIdle());
}

engine::Routine KavoController::backToIdle() {
    co_await engine::Seconds{animationDelay};
    if (kavoAnimation) kavoAnimation->play(IDLE_STATE);
}

void KavoController::remapReferences(const engine::ReferenceMap& map) { map.remap(kavoAnimation); }
