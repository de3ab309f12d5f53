#pragma once
// The camera component: letter-boxes the picture to the target aspect (re-applied every second, so
// rotations and window changes are followed) and reports the pointer position.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

namespace VimoUtils::Common {

class VIMOCam : public engine::Component {
public:
    // The live camera component of the current world, or null.
    static VIMOCam* Instance();

    // The platform's pointer position in screen pixels.
    engine::Vec3 mousePosition() const { return getMousePosition(); }
    engine::Vec3 getMousePosition() const;

    void updateAspect();
    // A screen without area keeps the last viewport.
    void updateAspect(float sWidth, float sHeight);

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(attachedCamera); }

    engine::Ref<engine::Camera> attachedCamera;
    float targetaspect = 16.0f / 9.0f;

protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Routine reapplyAspect();
};

}  // namespace VimoUtils::Common
