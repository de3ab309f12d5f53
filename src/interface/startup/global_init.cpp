/*
 * Carries the program from its first scene to the logo video. awake prepares logging and adds a
 * ServicesInit component; its completion event leads to ServicesInitialized, which starts the
 * DoGlobalInit routine, and that ends in versionCheckDone and openLogo. Outside work such as
 * settings, volumes and quality goes through the entries of StartupServices. A failed online start
 * is logged but does not stop the chain.
 */
#include "src/interface/startup/global_init.h"

#include "src/common/logging/vimo_logger.h"
#include "src/data/io_utility.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"
#include "src/interface/startup/services_init.h"
#include "src/interface/startup_services.h"
#include "src/logging_online/online_logger.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface {

using Standalone::VersionCheckState;
using Video::MovieConfig;
using Video::MovieType;

void AndroidInit::DisableAnalytcs() { StartupServices::get().disableAnalytics(); }

void GlobalInit::awake() {
    auto& services = StartupServices::get();
    services.runInBackground(true);
    services.addMainThreadTracker(gameObject());
    auto& init = gameObject().addComponent<ServicesInit>();
    // ServicesInit raises this from its update, so subscribing here, still inside awake, comes
    // before the event can fire.
    listen(init.ServicesInitComplete, [this](bool result) { ServicesInitialized(result); });
    services.startLogging();
    // Before the sink is made: a sink made earlier takes nothing.
    Common::Logging::Online::OnlineLogger::InitializeInternalLogger();
    Common::Logging::VIMOLogger::RegisterLogger(std::make_shared<Common::Logging::Online::OnlineLogger>());
}

void GlobalInit::ServicesInitialized(bool result) {
    navLog(std::string("Services initialized: ") + (result ? "True" : "False"));
    auto& services = StartupServices::get();
    services.setPlayerDebug(false);
    services.keepScreenAwake();
    startRoutine(DoGlobalInit());
}

// The order is binding: settings before everything that reads them, the loading screen before the
// first navigated load, volumes before the first sound.
engine::Routine GlobalInit::DoGlobalInit() {
    co_await engine::EndOfFrame{};
    auto& services = StartupServices::get();
    services.installSettings();
    ::VimoUtils::Data::IO::IOUtility::CleanTempFiles(true);  // left by an earlier run that was killed
    // A copy taken after installSettings; a setting changed later in the routine would not show up
    // in it.
    SettingsValues settings = services.settings();
    if (!settings.offlineVideoStorage) services.checkInternet();
    Navigation::Navigator::getInstance().setLoadingScreenTemplate<StartupLoadingScreen>(loadingScreenTemplate.get());
    // An equal level makes no call, so the quality is not applied a second time for nothing.
    if (services.qualityLevel() != settings.qualityLevel) services.setQualityLevel(settings.qualityLevel);
    services.setLayerVolume("BACKGROUND", settings.backgroundVolume);
    services.setLayerVolume("SFX", settings.sfxVolume);
    services.setLayerVolume("VOICE", settings.voiceVolume);
    // OK is passed straight in. versionCheckDone only picks its log line by the state and opens
    // the logo for each of them.
    versionCheckDone(VersionCheckState::OK);
}

void GlobalInit::versionCheckDone(VersionCheckState state) {
    if (state == VersionCheckState::OK) navLog("Client has right version.");
    else if (state == VersionCheckState::NEWER_ON_SERVER)
        navLog("Server has newer version!");
    else
        navLog("Version check failed, move on!");
    openLogo();
}

void GlobalInit::openLogo() {
    // An empty sceneAfterLogo gives MAIN_MENU for both scene arguments; a debug start that names a
    // scene changes just the first of them.
    const std::string& named = StartupServices::get().sceneAfterLogo;
    MovieConfig::Create("logo.mp4", named.empty() ? SceneNames::MAIN_MENU : named, SceneNames::MAIN_MENU, false, false,
                        false, false, false, MovieType::FORCED_TEMP_FILE, true);
    Navigation::Navigator::getInstance().LoadLevel(SceneNames::VIDEO_PLAYER);
}

// Reads the settings afresh at the call, so an acceptance stored in the meantime counts. Unlike
// openLogo, it creates no MovieConfig before loading VIDEO_PLAYER.
void GlobalInit::loadPrivacyPolicy() {
    bool accepted = StartupServices::get().settings().acceptedPrivacyPolicy;
    Navigation::Navigator::getInstance().LoadLevel(accepted ? SceneNames::VIDEO_PLAYER : SceneNames::PRIVACY_POLICY);
}

}  // namespace VimoUtils::Interface
