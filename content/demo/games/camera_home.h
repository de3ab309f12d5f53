#pragma once
// The start-up camera is kept for every scene: a game that pans it puts it back where the next scene
// expects it when the game's scene goes.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace demo::games {

class CameraHome : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;
    engine::Vec3 home;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(camera); }

protected:
    void onDestroy() override;
};

// Remembers where `camera` is now and puts it back there when `owner` goes.
CameraHome& keepCameraHome(engine::GameObject& owner, engine::Camera& camera);

}  // namespace demo::games
