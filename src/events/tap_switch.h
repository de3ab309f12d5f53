#pragma once
// Opens or closes an object to taps by switching its own 2D colliders: a closed object is not hit at
// all, so a tap on it can neither be judged nor cost the child anything.
namespace engine {
class GameObject;
}

namespace VimoUtils::Events {

// Nothing happens for a null object.
void setTapsEnabled(engine::GameObject* object, bool enabled);

}  // namespace VimoUtils::Events
