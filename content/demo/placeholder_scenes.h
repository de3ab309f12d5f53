#pragma once
// Scenes that stand in until their real content lands: they keep the road from start-up to the
// menu and through a chapter walkable.
namespace engine {
class World;
}

namespace demo {

void buildPlaceholderVideoPlayer(engine::World& world);

}  // namespace demo
