/*
 * Builds a complete product world on temporary folders, lends it to a callback with the loaded
 * product and a headless runner, and takes it down again. The references passed to the callback
 * are valid only during the call. Clean-up rests on destructors, so it also happens when the check
 * throws, and the order of the locals matters.
 */
#include "app/product_check_world.h"

#include <memory>

#include "app/product_setup.h"
#include "app/scratch_folder.h"
#include "content/demo/pack/pack_scenes.h"
#include "content/demo/product_file.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/connectivity_checker.h"

namespace app {

void inProductCheckWorld(
    const Options& given,
    const std::function<void(engine::World&, const demo::ProductFile&, engine::HeadlessRunner&)>& check) {
    using VimoUtils::Common::Logging::Online::InternalOnlineLogger;
    using VimoUtils::Data::Connectivity::ConnectivityChecker;
    // Declared before the world so that it outlives it: shutDown still saves the preferences into
    // these folders.
    ScratchFolder scratch;
    Options options = given;
    options.dataDir = (scratch.path() / "data").string();
    options.documentsDir = (scratch.path() / "documents").string();
    options.appDataDir = (scratch.path() / "appdata").string();
    // A fixed seed, unless one was given, lets two checks draw the same random numbers.
    options.seed = options.seed.value_or(1);
    engine::ConsoleLog::setEcho(false);  // the list is the output
    engine::World world;
    // In place before prepareWorld, so a pack refused there still leads to an orderly shutdown.
    ShutDownOnExit shutDownOnExit(world);
    prepareWorld(world, options, {"vimo"}, false);
    // Building the start-up scene must not reach the product's hosts: no probes, the online
    // logging switch off.
    ConnectivityChecker::MakeProbes = [](const auto&) {
        return std::vector<std::unique_ptr<VimoUtils::Data::Connectivity::IConnectivityTest>>{};
    };
    InternalOnlineLogger::AskSwitch = [] { return [] { return std::optional<bool>(false); }; };
    struct OutsideResultsBack {
        // These hooks are static and would otherwise stay replaced for the rest of the process.
        ~OutsideResultsBack() {
            ConnectivityChecker::MakeProbes = nullptr;
            InternalOnlineLogger::AskSwitch = nullptr;
        }
    } outsideResultsBack;
    const auto& folders = engine::platform::PlatformServices::of(world).folders();
    const auto product = demo::ProductFile::load(folders.assets / demo::pack::kPackFileName);
    engine::HeadlessRunner runner(world);
    check(world, product, runner);
}

}  // namespace app
