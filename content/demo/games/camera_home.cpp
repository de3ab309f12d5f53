/*
 * Remembers where the main camera stood and puts it back when the component holding that position
 * is destroyed.
 */
#include "content/demo/games/camera_home.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace demo::games {

void CameraHome::onDestroy() {
    if (!camera) return;
    // A pan still running could move the camera away again, so it is stopped first.
    engine::tweens::kill(*camera);
    camera->transform().setPosition(home);
}

engine::GameObject* panningCamera(engine::World& world, engine::GameObject& owner) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return nullptr;
    auto& home = owner.addComponent<CameraHome>();
    home.camera = &camera->gameObject();
    // Read at this moment, so call this before panning starts.
    home.home = camera->transform().position();
    return &camera->gameObject();
}

}  // namespace demo::games
