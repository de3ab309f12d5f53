#pragma once
// The start-up camera is kept for every scene: a game that pans it puts it back where the next scene
// expects it when the game's scene goes.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class World;
}

namespace demo::games {

class CameraHome : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;
    engine::Vec3 home{0, 0, -10};

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(camera); }

protected:
    void onDestroy() override;
};

// The main camera's object, with a CameraHome on `owner` that brings it back; null without a camera.
engine::GameObject* panningCamera(engine::World& world, engine::GameObject& owner);

}  // namespace demo::games
