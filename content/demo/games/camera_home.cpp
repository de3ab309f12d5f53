#include "content/demo/games/camera_home.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace demo::games {

void CameraHome::onDestroy() {
    if (!camera) return;
    engine::tweens::kill(*camera);
    camera->transform().setPosition(home);
}

CameraHome& keepCameraHome(engine::GameObject& owner, engine::Camera& camera) {
    auto& home = owner.addComponent<CameraHome>();
    home.camera = &camera.gameObject();
    home.home = camera.transform().position();
    return home;
}

}  // namespace demo::games
