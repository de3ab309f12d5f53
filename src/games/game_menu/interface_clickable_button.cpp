/*
 * Brings one menu button on screen in the way its manager asks for. Each entrance first puts the
 * button into its starting look at once, by scale or alpha, and then, except for the plain one,
 * starts delayed tweens towards the final look. The pointer subscription is made in the same call,
 * so OnLoad is meant to run once per button, after the scene's buttons exist.
 */
#include "src/games/game_menu/interface_clickable_button.h"

#include <memory>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/events/pointer_subscription.h"
#include "src/games/game_menu/interface_clickable_objects_manager.h"
#include "src/games/game_menu/shiny_reflect.h"

namespace {
std::vector<engine::SpriteRenderer*> spritesOf(engine::GameObject& object) {
    return object.getComponentsInChildren<engine::SpriteRenderer>();
}

void setAlpha(engine::SpriteRenderer& sprite, float alpha) {
    engine::Color c = sprite.color();
    c.a = alpha;
    sprite.setColor(c);
}
}  // namespace

void InterfaceClickableButton::awake() {
    shinyReflect = gameObject().getComponent<ShinyReflect>();
    if (!shinyReflect) engine::ConsoleLog::error("Menu button " + gameObject().name() + " has no ShinyReflect effect.");
}

void InterfaceClickableButton::OnLoad(float scaleTo, float scaleDuration, float fadeTo, float fadeDuration, float delay,
                                      engine::Ease easeType, InterfaceClickableObjectsManager& interfaceManager) {
    switch (interfaceManager.occurrenceType) {
        case OccurrenceType::FADE:
            // The first call hides the sprites at once, the second starts the delayed fade. In the
            // other order, or without the first, the button would be visible during the delay.
            doFade(false, 0, fadeTo, fadeDuration, delay);
            doFade(true, 0, fadeTo, fadeDuration, delay);
            break;
        case OccurrenceType::SCALE:
            // Alpha goes straight to 1 here, because a scale of zero already hides the button
            // until the tween begins.
            gameObject().transform().setLocalScale({0, 0, 0});
            doFade(false, 1, fadeTo, fadeDuration, delay);
            scaleTween = engine::tweens::scale(gameObject(), {scaleTo, scaleTo, scaleTo}, scaleDuration);
            scaleTween.setDelay(delay).setEase(easeType);
            break;
        case OccurrenceType::NONE:
            gameObject().transform().setLocalScale({1, 1, 1});
            doFade(false, 1, fadeTo, fadeDuration, delay);
            break;
    }
    VimoUtils::Events::listenToPointer(*this, &gameObject(),
                                       [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
                                           gameButtonMouseEvent(target, type);
                                       });
}

// The two modes use different arguments: without a fade only `side` counts, and with one `side` is
// ignored and the sprite's own alpha is the start.
void InterfaceClickableButton::doFade(bool fade, float side, float fadeTo, float fadeDuration, float delay) {
    for (engine::SpriteRenderer* sprite : spritesOf(gameObject())) {
        if (!fade) {
            setAlpha(*sprite, side);
            continue;
        }
        // Shared by both callbacks, so the alpha read by the first is the one the second blends
        // from. Going from 0 to a fadeTo of 0.8, an eased progress of 0.5 gives 0 + 0.8 * 0.5 =
        // 0.4.
        auto from = std::make_shared<float>(sprite->color().a);
        engine::tweens::custom(
            *sprite, fadeDuration, [=] { *from = sprite->color().a; },
            [=](float e) { setAlpha(*sprite, *from + (fadeTo - *from) * e); })
            .setDelay(delay);
    }
}

void InterfaceClickableButton::gameButtonMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType) {}
