#pragma once
// Turns tween and animation callbacks into events content can subscribe to.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Visual {

class TweenCallbackHelper : public engine::Component {
public:
    engine::Event<engine::GameObject&> TweenEventObject;
    engine::Event<const std::string&> TweenEventString;
    engine::Event<TweenCallbackHelper&> TweenEventTarget;

    // With this component's object when `target` is none or destroyed.
    void dispatchWithObject(engine::Ref<engine::GameObject> target);
    void dispatchWithString(const std::string& target);
    void dispatchWithCurrent();
};

}  // namespace VimoUtils::Visual
