#pragma once
// Destroys a component's object at the end of the current frame, after everything else has seen it.
namespace engine {
class Component;
}

namespace VimoUtils::Visual {

void destroyObjectAtEndOfFrame(engine::Component& owner);

}  // namespace VimoUtils::Visual
