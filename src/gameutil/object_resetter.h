#pragma once
// Puts its object back where, how big, how turned and (optionally) what colour it was on creation.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace VimoUtils::GameUtil {

class ObjectResetter : public engine::Component {
public:
    // Takes the current state as the original. With ResetColor a missing sprite renderer throws.
    void GetOriginal();
    void DoReset();

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(sRenderer); }

    bool ResetColor = false;  // editor-set

    engine::Vec3 originalPosition;  // world
    engine::Vec3 originalScale;     // local
    engine::Vec3 originalRotation;  // world Euler angles, degrees
    engine::Color originalColor;
    engine::Ref<engine::SpriteRenderer> sRenderer;

protected:
    void awake() override { GetOriginal(); }
};

}  // namespace VimoUtils::GameUtil
