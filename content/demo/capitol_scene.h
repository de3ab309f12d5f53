#pragma once
namespace engine {
class World;
}

namespace demo {

// The tile that opens the game menu of its chapter.
inline constexpr const char* kGameMenuTile = "GameMenuTile";

// "Interface_Capitol": one root per chapter with its lesson and game elements, the marker, back and play.
void buildCapitolScene(engine::World& world);

}  // namespace demo
