/*
 * Turns taps on one object into answers. AssignInfo hooks the pointer, OnShapeClick raises
 * OnShapeClickAction, and the listener hands its verdict back through HandleResult. A right answer
 * first waits out the bear's walk; both verdicts then raise OnCorrectShapeClicked, stop listening
 * and dissolve the place.
 */
#include "src/games/bear/clickable_shape.h"

#include "engine/core/transform.h"
#include "src/events/mouse_event_system.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/dissolve_tween.h"
#include "src/visual/dissolve_effect.h"

using VimoUtils::Events::MouseEventType;

namespace {
constexpr float kResultDissolveSeconds = 1;
}

void ClickableShape::AssignInfo(const std::string& shapePlaceString) {
    ShapePlaceString = shapePlaceString;
    // Dropping the old listener first keeps a tap from being reported twice when the set is
    // executed again.
    stopListening();
    pointer_ = &gameObject().getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    pointerToken_ = listen(pointer_->MouseEvent,
                           [this](engine::GameObject* target, MouseEventType type) { OnShapeClick(target, type); });
}

void ClickableShape::OnShapeClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    const Bear* bear = Bear::Instance();
    if (bear && bear->bearState != BearState::READY) return;
    OnShapeClickAction.raise(this);
}

void ClickableShape::DoFxIntegration(int side) { dissolve(side == 0 ? 0.f : 1.f, waitDelay, 0); }

void ClickableShape::HandleResult(bool correct) { startRoutine(executeResult(correct)); }

engine::Routine ClickableShape::executeResult(bool correct) {
    if (correct) {
        if (engine::Ref<Bear> bear = Bear::Instance()) {
            // MoveTo sets MOVING at once, so the loop below cannot end before the walk has begun.
            bear->MoveTo(transform().position());
            bear->setSortingOrder(sortingOrder);
            bear->setSortingLayer(sortingLayerName);
            while (bear && bear->bearState == BearState::MOVING) co_await engine::NextFrame{};
        }
    }
    OnCorrectShapeClicked.raise();
    stopListening();
    // A right place stays visible for waitDelay seconds after the bear arrives; a wrong one starts
    // to fade immediately.
    dissolve(1, kResultDissolveSeconds, correct ? waitDelay : 0);
}

void ClickableShape::dissolve(float to, float duration, float delay) {
    if (!desintegrationFX) return;
    // Set before the delay runs, so whoever waits on it waits through the delay too.
    InTransition = true;
    dissolveTo(*desintegrationFX, to, duration, delay).setOnComplete([this] { InTransition = false; });
}

void ClickableShape::stopListening() {
    if (pointer_) pointer_->MouseEvent.remove(pointerToken_);
    pointer_ = nullptr;
}

void ClickableShape::remapReferences(const engine::ReferenceMap& map) { map.remap(desintegrationFX); }
