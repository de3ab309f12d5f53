#include "app/product_setup.h"

#include <filesystem>
#include <memory>

#include "app/startup_wiring.h"
#include "app/video_wiring.h"
#include "content/demo/demo_product.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/loading/pointer_capture_seam.h"
#include "src/interface/startup_services.h"
#include "src/video/services/video_services.h"

#ifndef VIMO_BUILD_ASSETS_DIR
#define VIMO_BUILD_ASSETS_DIR ""
#endif
#ifndef VIMO_VERSION
#define VIMO_VERSION "0.0.0"
#endif

namespace app {

namespace {
engine::platform::Folders foldersFrom(const Options& o) {
    engine::platform::Folders overrides;
    if (o.dataDir) overrides.persistentData = *o.dataDir;
    if (o.documentsDir) overrides.documents = *o.documentsDir;
    if (o.appDataDir) overrides.appData = *o.appDataDir;
    if (o.assetsDir) overrides.assets = *o.assetsDir;
    auto folders = engine::platform::resolveFolders(overrides);
    // Run from the build tree: the packaged assets are generated beside the executables' folders.
    if (!o.assetsDir && !std::filesystem::exists(folders.assets / "product.json") &&
        std::filesystem::exists(std::filesystem::path(VIMO_BUILD_ASSETS_DIR) / "product.json"))
        folders.assets = VIMO_BUILD_ASSETS_DIR;
    return folders;
}

// Shared with the process: the file logger listens to its quit notification for the whole run.
std::shared_ptr<engine::platform::Application>& processApplication() {
    static std::shared_ptr<engine::platform::Application> application;
    return application;
}
}  // namespace

std::string prepareWorld(engine::World& world, const Options& options, const std::vector<std::string>& arguments,
                         bool realPlayback) {
    if (options.seed) engine::Random::seed(*options.seed);
    auto folders = foldersFrom(options);
    processApplication() =
        std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{VIMO_VERSION, arguments});
    auto& platform = engine::platform::PlatformServices::of(world);
    platform.configure(folders, processApplication());
    auto product = demo::ProductFile::load(folders.assets / "product.json");
    wireStartupServices(world, product.deployment());
    wireVideo(world, realPlayback);
    VimoUtils::Interface::AndroidInit::DisableAnalytcs();
    demo::registerScenes(world, product);
    return options.scene.value_or(demo::kStartupScene);
}

void shutDown(engine::World& world) {
    if (auto* platform = world.findService<engine::platform::PlatformServices>(); platform && platform->configured())
        platform->application().notifyQuitting();
    VimoUtils::Interface::Video::VideoServices::reset();
    VimoUtils::Interface::StartupServices::reset();
    VimoUtils::Interface::PointerCaptureSeam::reset();
}

}  // namespace app
