#pragma once
// A blinking caret: while `blink` is set the sprite renderer swaps between two colours.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace VimoUtils::MathUtil {

class Blinker : public engine::Component {
public:
    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Color fullColor{1, 1, 1, 1};
    engine::Color blinkColor{1, 1, 1, 0.8f};
    float blinkDuration = 0.3f;
    bool blink = false;
    // Fully transparent whenever not blinking.
    bool hideAfterDisplay = false;
    // The own sprite renderer when not set.
    engine::Ref<engine::SpriteRenderer> blinkerRenderer;
    engine::RoutineHandle mainRoutine;
    bool blinkerActive = true;
    bool needsReactivation = true;

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void takeOwnRenderer();
    void setColor(engine::Color color);
    engine::Routine blinkRoutine();
};

}  // namespace VimoUtils::MathUtil
