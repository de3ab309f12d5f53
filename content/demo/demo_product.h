#pragma once
// The demo product: its scenes, registered with a world.
#include "content/demo/product_file.h"

namespace engine {
class World;
}

namespace demo {

inline constexpr const char* kStartupScene = "Startup";

void registerScenes(engine::World& world, const ProductFile& product);

}  // namespace demo
