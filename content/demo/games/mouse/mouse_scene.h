#pragma once
// A hiding mouse scene: the view goes from room to room; in each a voice says where the mouse hides
// and the child taps that piece of furniture. Its rooms, furniture, questions, clips and pace come
// from its level file (mouse_game_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/mouse/mouse_game_level.h"

namespace engine {
class World;
}

namespace demo::games::mouse {

inline constexpr float kMouseRoomStep = 19.2f;  // one painted background wide: the rooms touch

// `level`: the level file, relative to the pack folder (the world's assets).
void buildMouseScene(engine::World& world, const std::string& level);
void buildMouseLevel(engine::World& world, const MouseGameLevel& level);
// Throws std::runtime_error naming the file and its first fault.
MouseGameLevel readMouseLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::mouse
