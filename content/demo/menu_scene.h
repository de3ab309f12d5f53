#pragma once
// The demo's main menu scene "Interface".
#include <string>

namespace engine {
class World;
}

namespace demo {

// `supportPageUrl`: the product's support page, opened from the settings panel.
void buildMenuScene(engine::World& world, const std::string& supportPageUrl = {});

}  // namespace demo
