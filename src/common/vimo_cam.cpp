/*
 * Fits the attached camera's viewport to the target aspect and makes the component reachable
 * through Instance(). Waking stores the camera, registers the component and fits once; enabling
 * starts a routine that fits again each second.
 */
#include "src/common/vimo_cam.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace VimoUtils::Common {

namespace {
engine::Ref<VIMOCam>& instanceRef() {
    static engine::Ref<VIMOCam> instance;
    return instance;
}
}  // namespace

VIMOCam* VIMOCam::Instance() {
    // The reference is shared by the whole process, so a component from a world other than the
    // current one is reported as null.
    VIMOCam* cam = instanceRef().get();
    return cam && &cam->world() == engine::World::currentOrNull() ? cam : nullptr;
}

void VIMOCam::awake() {
    attachedCamera.reset(gameObject().getComponent<engine::Camera>());
    instanceRef().reset(this);
    updateAspect();
}

void VIMOCam::onEnable() { startRoutine(reapplyAspect()); }

// Real seconds, so a paused game still follows screen changes.
engine::Routine VIMOCam::reapplyAspect() {
    for (;;) {
        co_await engine::RealSeconds{1};
        updateAspect();
    }
}

engine::Vec3 VIMOCam::getMousePosition() const { return engine::Input::of(world()).mousePosition(); }

void VIMOCam::updateAspect() {
    const engine::Screen& screen = engine::Screen::of(world());
    updateAspect(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
}

void VIMOCam::updateAspect(float sWidth, float sHeight) {
    engine::Camera* camera = attachedCamera.get();
    if (!camera || sWidth <= 0 || sHeight <= 0 || targetaspect <= 0) return;
    // Screen aspect relative to the target. With a 16:9 target, 2400x1080 gives r = 1.25, so the
    // width is 0.8 from x = 0.1; 1024x768 gives 0.75, so the height is 0.75 from y = 0.125.
    const float r = (sWidth / sHeight) / targetaspect;
    if (r >= 1) camera->setViewportRect({(1 - 1 / r) / 2, 0, 1 / r, 1});  // bars left and right
    else
        camera->setViewportRect({0, (1 - r) / 2, 1, r});  // bars above and below
}

}  // namespace VimoUtils::Common
