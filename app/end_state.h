#pragma once
// What a session leaves behind that a replay must leave too: the saved settings, the
// preferences and the last game's score.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// Saves the preferences first, so that the state read is the one on disk.
nlohmann::json endState(engine::World& world);

}  // namespace app
