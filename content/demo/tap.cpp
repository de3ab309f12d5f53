#include "content/demo/tap.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace demo {

namespace {
constexpr int kTapFinger = 7;  // a finger no real touch uses
}

bool tapWorldPoint(engine::World& world, engine::Vec3 point) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return false;
    engine::Vec2 screen = camera->worldToScreenPoint(point).xy();
    auto& input = engine::Input::of(world);
    input.touchDown(kTapFinger, screen);
    input.touchUp(kTapFinger, screen);  // the input splits it over two frames
    return true;
}

bool tapObject(engine::World& world, std::string_view name) {
    engine::GameObject* object = world.find(name);
    return object && tapWorldPoint(world, object->transform().position());
}

}  // namespace demo
