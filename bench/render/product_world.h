#pragma once
// The product's world for a benchmark: prepared as the program prepares it (seeded, connectivity off,
// fresh folders), at the given screen size, shut down before it is destroyed.
#include <memory>

#include "app/options.h"
#include "app/product_setup.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/screen.h"

namespace bench {

class ProductWorld {
public:
    ProductWorld(int width, int height, bool fullScreen) {
        app::Options options;
        options.dataDir = (folders_ / "data").string();
        options.documentsDir = (folders_ / "documents").string();
        options.appDataDir = (folders_ / "appdata").string();
        options.seed = 7;
        app::prepareWorld(world_, options, {"vimo", "disable_connectivity"}, false);
        engine::Screen::of(world_).setResolution(width, height, fullScreen);
    }
    engine::World& world() { return world_; }

private:
    engine::platform::testing::TempFolder folders_;
    engine::World world_;
    app::ShutDownOnExit shutDown_{world_};
};

}  // namespace bench
