#include "app/product_setup.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/startup_wiring.h"
#include "app/video_wiring.h"
#include "content/demo/demo_product.h"
#include "content/demo/pack/pack_check.h"
#include "content/demo/pack/pack_scenes.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/data/settings_services.h"
#include "src/interface/kiosk/kiosk_mode.h"
#include "src/interface/loading/pointer_capture_seam.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/interface/scene_names.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup_services.h"
#include "src/video/services/video_services.h"

#ifndef VIMO_BUILD_ASSETS_DIR
#define VIMO_BUILD_ASSETS_DIR ""
#endif
#ifndef VIMO_VERSION
#define VIMO_VERSION "0.0.0"
#endif

namespace app {

engine::platform::Folders foldersFrom(const Options& o) {
    engine::platform::Folders overrides;
    if (o.dataDir) overrides.persistentData = *o.dataDir;
    if (o.documentsDir) overrides.documents = *o.documentsDir;
    if (o.appDataDir) overrides.appData = *o.appDataDir;
    if (o.assetsDir) overrides.assets = *o.assetsDir;
    if (o.pack) overrides.assets = *o.pack;
    auto folders = engine::platform::resolveFolders(overrides);
    // Run from the build tree: the packaged assets are generated beside the executables' folders.
    const char* pack = demo::pack::kPackFileName;
    if (!o.assetsDir && !o.pack && !std::filesystem::exists(folders.assets / pack) &&
        std::filesystem::exists(std::filesystem::path(VIMO_BUILD_ASSETS_DIR) / pack))
        folders.assets = VIMO_BUILD_ASSETS_DIR;
    return folders;
}

namespace {

// A scene started by name still goes through the start-up (settings, loading screen, the player
// out of its debug mode, so a game's own videos play), and the logo leads to it. Only the player
// itself starts on its own, with its test video.
std::string firstScene(engine::World& world, const Options& options) {
    const std::string& named = options.scene ? *options.scene : std::string();
    if (named.empty() || named == demo::kStartupScene || named == VimoUtils::Interface::SceneNames::VIDEO_PLAYER ||
        !world.scenes().hasScene(named))
        return options.scene.value_or(demo::kStartupScene);
    VimoUtils::Interface::StartupServices::get().sceneAfterLogo = named;
    return demo::kStartupScene;
}

// Shared with the process: the file logger listens to its quit notification for the whole run.
// A pack that cannot be played stops the start, every fault named. Its media are not asked for: a
// build without them plays with silence, and --check-content lists them.
void refuseBadPack(const std::filesystem::path& folder) {
    const demo::pack::PackFaults faults = demo::pack::checkPack(folder, /*checkFiles=*/false);
    if (faults.empty()) return;
    std::string message = "the pack in " + folder.string() + " cannot be played:";
    for (const auto& fault : faults) message += "\n  " + fault.line();
    throw std::runtime_error(message);
}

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
    if (options.kiosk) VimoUtils::Interface::Kiosk::KioskMode::of(world).setEnabled(true);
    auto product = demo::ProductFile::load(folders.assets / demo::pack::kPackFileName);
    if (!options.checkContent) refuseBadPack(folders.assets);
    wireStartupServices(world, product.deployment());
    // A replay re-enacts its recorded command line, in its own folders unless told otherwise, so its
    // end state can match the recording's.
    wireVideo(world, realPlayback, options.scene.has_value() || options.checkContent);
    VimoUtils::Interface::AndroidInit::DisableAnalytcs();
    demo::registerScenes(world, product);
    return firstScene(world, options);
}

namespace {
// Every object goes while the services it calls on its way out are still wired: the player closes
// its video and removes its copies, the connectivity check lets its probes go.
void destroyAllObjects(engine::World& world) {
    while (world.objectCount() > 0) {
        std::vector<engine::Ref<engine::GameObject>> roots;
        for (const auto& object : world.objects())
            if (!object->transform().parent() && !object->destroyed()) roots.emplace_back(object.get());
        if (roots.empty()) break;
        for (auto& root : roots)
            if (engine::GameObject* g = root.get()) world.destroyImmediate(*g);
    }
}

void removeTemporaryCopies() {
    try {
        VimoUtils::Interface::Video::VideoServices::get().tempFiles().CleanTempFiles(true);
    } catch (const std::exception&) {
        // Before the settings were installed there is no storage, and so no copies.
    }
}

// The settings' table refers to the world's screen and quality; back to the defaults.
void releaseSettingsServices() {
    auto& services = VimoUtils::Data::settingsServices();
    const VimoUtils::Data::SettingsServices defaults;
    services.currentScreenSize = defaults.currentScreenSize;
    services.currentQualityLevel = defaults.currentQualityLevel;
    services.qualityLevelNames = defaults.qualityLevelNames;
    services.setSoundLayerVolume = defaults.setSoundLayerVolume;
}
}  // namespace

bool quitRequested(engine::World& world) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    return platform && platform->configured() && platform->application().quitRequested();
}

void shutDown(engine::World& world) {
    destroyAllObjects(world);
    removeTemporaryCopies();
    if (auto* platform = world.findService<engine::platform::PlatformServices>(); platform && platform->configured()) {
        platform->preferences().save();
        platform->application().notifyQuitting();
    }
    VimoUtils::Interface::Progress::ProgressRecorder::stop();
    VimoUtils::Interface::Video::VideoServices::reset();
    VimoUtils::Interface::StartupServices::reset();
    VimoUtils::Interface::PointerCaptureSeam::reset();
    releaseSettingsServices();
}

ShutDownOnExit::~ShutDownOnExit() { shutDown(world_); }

}  // namespace app
