/*
 * Takes the first permitted click on the object, reports it through `OnObjectClickEvent` and
 * leaves the verdict to the listener. The listener answers with `HandleResult`, which for a right
 * answer starts the routine that slides the mouse out. `canClick` is switched from outside, and a
 * click made while it is off does not use up the one that `clicked` allows.
 */
#include "src/games/mouse/clickable_object.h"

#include "engine/core/transform.h"
#include "engine/physics/animator.h"
#include "engine/tween/tweens.h"
#include "src/events/pointer_subscription.h"

using VimoUtils::Events::MouseEventType;

void ClickableObject::awake() {
    if (!mouseAnimator) mouseAnimator.reset(gameObject().getComponent<engine::Animator>());
    // Stays off until the tween in `popOut` completes, so the animation does not run while the
    // mouse is still coming out.
    if (mouseAnimator) mouseAnimator->setEnabled(false);
    VimoUtils::Events::listenToPointer(
        *this, &gameObject(), [this](engine::GameObject* target, MouseEventType type) { OnObjectClick(target, type); });
}

void ClickableObject::OnObjectClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK || !canClick || clicked) return;
    clicked = true;
    OnObjectClickEvent.raise(this);
}

void ClickableObject::HandleResult(bool correct) {
    if (correct) DoMouseAppear();
}

void ClickableObject::DoMouseAppear() { startRoutine(popOut()); }

engine::Routine ClickableObject::popOut() {
    co_await engine::EndOfFrame{};
    if (!mouseAnimator) co_return;
    engine::GameObject& mouse = mouseAnimator->gameObject();
    const engine::Vec3 at = mouse.transform().localPosition();
    // Only one axis moves and z becomes 0: from (2, -1, 5), with `Y_Movement` set and a
    // `POSITION_Y` of 3, the mouse goes to (2, 3, 0).
    const engine::Vec3 to = Y_Movement ? engine::Vec3{at.x, POSITION_Y, 0} : engine::Vec3{POSITION_X, at.y, 0};
    InTransition = true;
    moveTween = engine::tweens::moveLocal(mouse, to, moveDuration).setEase(moveTypeIn).setOnComplete([this] {
        InTransition = false;
        IsAnimated = true;
        if (mouseAnimator) mouseAnimator->setEnabled(true);
    });
}

void ClickableObject::remapReferences(const engine::ReferenceMap& map) { map.remap(mouseAnimator); }
