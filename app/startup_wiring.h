#pragma once
// Connects the start-up sequence to the real services of this build.
namespace engine {
class World;
}

namespace app {

// Fills the start-up's service table from the world's platform services (which must be configured).
void wireStartupServices(engine::World& world);

}  // namespace app
