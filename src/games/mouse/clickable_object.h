#pragma once
// A hiding place of the mouse game: takes one tap per game and, when it was the place asked for,
// lets the mouse pop out from behind it and starts the mouse's animation.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class Animator;
}

class ClickableObject : public engine::Component {
public:
    void OnObjectClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void DoMouseAppear();
    void HandleResult(bool correct);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::Animator> mouseAnimator;  // its object is the mouse that pops out
    std::string assignedString;
    float POSITION_Y = 0;
    float POSITION_X = 0;
    float moveDuration = 0.5f;
    bool Y_Movement = true;
    engine::Ease moveTypeIn = engine::Ease::InExpo;
    engine::Event<ClickableObject*> OnObjectClickEvent;
    bool InTransition = false;
    bool IsAnimated = false;
    bool canClick = false;
    bool clicked = false;
    engine::TweenHandle moveTween;

protected:
    void awake() override;

private:
    engine::Routine popOut();
};
