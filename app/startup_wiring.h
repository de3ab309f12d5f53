#pragma once
// Connects the start-up sequence to the real services of this build.
#include "content/demo/product_file.h"

namespace engine {
class World;
}

namespace app {

// Fills the start-up's service table from the world's services (the platform services must be
// configured). The table refers to the world, which must outlive the run.
void wireStartupServices(engine::World& world, const demo::DeploymentSettings& deployment);

}  // namespace app
