#pragma once
#include "content/demo/product_file.h"

namespace engine {
class World;
}

namespace demo {

// The start-up scene: the product configuration and the global start-up sequence.
void buildStartupScene(engine::World& world, const ProductFile& product);

}  // namespace demo
