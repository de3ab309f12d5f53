#pragma once
// One animated menu button: it enters the screen by scale or fade when the menu opens.
#include "engine/core/component.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "src/events/mouse_event_type.h"
#include "src/games/game_menu/occurrence_type.h"

namespace engine {
class GameObject;
}
class InterfaceClickableObjectsManager;
class ShinyReflect;

class InterfaceClickableButton : public engine::Component {
public:
    void OnLoad(float scaleTo, float scaleDuration, float fadeTo, float fadeDuration, float delay,
                engine::Ease easeType, InterfaceClickableObjectsManager& interfaceManager);
    // With `fade` every sprite's alpha goes to `fadeTo` after `delay`; without, it is `side` at once.
    void doFade(bool fade, float side, float fadeTo, float fadeDuration, float delay);
    void gameButtonMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    ShinyReflect* shinyReflect = nullptr;
    engine::TweenHandle scaleTween;
    engine::TweenHandle rotateTween;

protected:
    void awake() override;
};
