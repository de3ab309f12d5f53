/*
 * Keeps one shared cook, shows a face for a moment before falling back to neutral, and plays the
 * arm tween forwards or backwards.
 */
#include "src/games/kitchen/kavo_kitchener_kavo_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void KavoKitchener_KavoController::awake() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void KavoKitchener_KavoController::onDestroy() {
    // A duplicate destroyed by awake must not clear the pointer to the cook that stays.
    if (instance == this) instance = nullptr;
}

void KavoKitchener_KavoController::Init() { SetKavoFace(kNeutralFace); }

void KavoKitchener_KavoController::SetKavoFace(int index) {
    if (kavoFaceSequence) kavoFaceSequence->setCurrentChildIndex(index);
    // Drops the previous timer. Without this, a face set 0.8 s after another would vanish 0.2 s
    // later.
    stopAllRoutines();
    startRoutine(backToNeutral());
}

engine::Routine KavoKitchener_KavoController::backToNeutral() {
    co_await engine::Seconds{kFaceSeconds};
    if (kavoFaceSequence) kavoFaceSequence->setCurrentChildIndex(kNeutralFace);
}

void KavoKitchener_KavoController::MoveArmIn() {
    if (armAnimation) armAnimation->PlayForward();
}

void KavoKitchener_KavoController::MoveArmOut() {
    if (armAnimation) armAnimation->PlayBackwards();
}

void KavoKitchener_KavoController::remapReferences(const engine::ReferenceMap& map) {
    map.remap(kavoFaceSequence);
    map.remap(armAnimation);
}
