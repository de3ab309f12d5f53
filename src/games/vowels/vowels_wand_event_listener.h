#pragma once
// One numbered wand of the vowel game. It rises when a picture is in place and takes a single tap,
// only once it is fully up; it returns to where it started when the round resets.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"

class VowelsWandEventListener : public engine::Component {
public:
    // Rises after `delay` seconds; active once it is up.
    void Init(float delay);
    // Inactive at once, back down after FixedDelay.
    void DoReset();
    void OnWandClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    int wandNumber = 0;
    float Y_POSITION = 0;
    float moveDuration = 0.5f;
    engine::Ease moveType = engine::Ease::Linear;
    float FixedDelay = 0.01f;

    engine::Event<VowelsWandEventListener*> OnWandClickEvent;
    engine::Vec3 defaultPosition;
    bool Active = false;

protected:
    void start() override;
};
