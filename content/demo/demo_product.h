#pragma once
// The demo product: its scenes, registered with a world.
namespace engine {
class World;
}

namespace demo {

inline constexpr const char* kStartupScene = "Startup";

void registerScenes(engine::World& world);

}  // namespace demo
