#pragma once
// The demo's main menu scene "Interface".
namespace engine {
class World;
}

namespace demo {

void buildMenuScene(engine::World& world);

}  // namespace demo
