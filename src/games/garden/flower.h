#pragma once
// One flower of a garden: it belongs to a character and blinks while it waits to be watered.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

class Flower : public engine::Component {
public:
    // Starts the blink over from white.
    void DoBlink();
    // White again, the blink paused.
    void StopBlink();
    bool blinking() const { return !blinkTween.done(); }

    void remapReferences(const engine::ReferenceMap& map) override;

    std::string membershipName;
    engine::Ref<engine::SpriteRenderer> picture;  // the own sprite renderer when not set
    engine::Ref<engine::SpriteRenderer> halo;     // optional glow behind the flower, seen only while blinking
    engine::Color blinkColor{1, 0.85f, 0.3f, 1};
    float blinkSeconds = 0.8f;  // one pulse to the blink colour and back
    float blinkScale = 1.2f;
    engine::TweenHandle blinkTween;

protected:
    void awake() override;

private:
    void show(float pulse);

    engine::Vec3 restScale_{1, 1, 1};
};
