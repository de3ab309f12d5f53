#pragma once
// The world a check of the product runs in: scratch folders, no echo of the log, no probe of the
// product's hosts and the online logging off while it lives.
#include <functional>

#include "app/options.h"

namespace engine {
class World;
class HeadlessRunner;
}  // namespace engine

namespace demo {
struct ProductFile;
}

namespace app {

void inProductCheckWorld(
    const Options& options,
    const std::function<void(engine::World&, const demo::ProductFile&, engine::HeadlessRunner&)>& check);

}  // namespace app
