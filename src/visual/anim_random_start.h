#pragma once
// Holds its animation controller back for a random whole number of seconds so copies of one animation
// run out of step.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace VimoUtils::Visual {

class AnimRandomStart : public engine::Component {
public:
    // The object's own controller when not set.
    engine::Ref<engine::Animator> AnimationControler;
    int MinStartTime = 0;  // inclusive
    int MaxStartTime = 1;  // exclusive

    // -1 until drawn.
    int ActualStartTime = -1;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(AnimationControler); }

protected:
    void awake() override;

private:
    engine::Routine startLater();
};

}  // namespace VimoUtils::Visual
