/*
 * Takes a product through one order: a tap bounces it and raises its id, HandleResult hides it or
 * greys it out, and Activate readies it for the next order. The clicked flag blocks further taps
 * until Activate clears it.
 */
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "src/events/pointer_subscription.h"
#include "src/events/tap_switch.h"
#include "src/visual/vimo_grayscale.h"

using VimoUtils::Events::MouseEventType;

void KavoKitchener_ClickableProduct::start() {
    VimoUtils::Events::listenToPointer(*this, &gameObject(), [this](engine::GameObject* target, MouseEventType type) {
        OnProductClick(target, type);
    });
}

void KavoKitchener_ClickableProduct::OnProductClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK || clicked) return;
    // The bounce starts before the event is raised, so a handler that calls HandleResult(false)
    // straight away finds it playing and the greying waits for it.
    if (productTween) productTween->Restart();
    clicked = true;
    OnProductClickDelegate.raise(id, this);
    startRoutine(waitForTween());
}

engine::Routine KavoKitchener_ClickableProduct::waitForTween() {
    while (IsTweenPlaying()) co_await engine::NextFrame{};
}

void KavoKitchener_ClickableProduct::Activate() {
    // A greying still waiting for its bounce would otherwise dim the product in the new order.
    stopAllRoutines();
    gameObject().setActive(true);
    VimoUtils::Events::setTapsEnabled(&gameObject(), true);
    clicked = false;
    setLook(0, 1);
}

void KavoKitchener_ClickableProduct::HandleResult(bool good) {
    if (good) {
        gameObject().setActive(false);
        return;
    }
    startRoutine(greyOutAfterTween());
}

engine::Routine KavoKitchener_ClickableProduct::greyOutAfterTween() {
    while (IsTweenPlaying()) co_await engine::NextFrame{};
    setLook(1, kWrongOpacity);
}

// Either component may be absent; its part of the look is then skipped.
void KavoKitchener_ClickableProduct::setLook(float greyAmount, float opacity) {
    if (auto* grey = gameObject().getComponent<VimoUtils::Visual::VIMOGrayscale>()) grey->setIntensity(greyAmount);
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
        sprite->material().setFloat(engine::material_params::kOpacity, opacity);
}
