#pragma once
// An on-screen keypad: the digit keys and the optional special keys are scene objects; a tap on one
// raises MathKeyPressed with what the key stands for.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/gameutil/math_key_type.h"

namespace VimoUtils::MathUtil {

class MathKeyboard : public engine::Component {
public:
    // (keyType, keyValue: the digit for NUMBER, -1 otherwise, the key pressed)
    using MathKeyDelegate = engine::Event<MathKeyType, int, engine::GameObject*>::Handler;

    // Pointer handlers of the keys; only CLICK counts.
    void doNumberClick(engine::GameObject* target, Events::MouseEventType type);
    void SpecialKeyClick(engine::GameObject* target, Events::MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Event<MathKeyType, int, engine::GameObject*> MathKeyPressed;
    // The key at index d types digit d.
    std::vector<engine::Ref<engine::GameObject>> numberKeys;
    engine::Ref<engine::GameObject> AddKey;
    engine::Ref<engine::GameObject> SubKey;
    engine::Ref<engine::GameObject> MultiplyKey;
    engine::Ref<engine::GameObject> DivideKey;
    engine::Ref<engine::GameObject> DeleteKey;
    engine::Ref<engine::GameObject> EqualKey;
    // Delete, add, subtract, multiply, divide, equal; built before the first frame.
    std::vector<engine::Ref<engine::GameObject>> specialKeys;

protected:
    void start() override;
};

}  // namespace VimoUtils::MathUtil
