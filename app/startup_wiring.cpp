/*
 * Fills the start-up's table of callbacks with the engine and product services that do the work.
 * wireStartupServices() goes through logging, settings, sound, connectivity and platform in turn;
 * most of the work is stored as lambdas and happens only when the start-up calls them, while the
 * online logger and the API client are configured at once. The lambdas refer to the world and its
 * platform services but capture copies of the deployment values they need, so the world must
 * outlive the table's use.
 */
#include "app/startup_wiring.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "src/common/logging/file/log_file_environment.h"
#include "src/common/logging/main_thread_tracker.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/interface/loading/pointer_capture_seam.h"
#include "src/interface/progress/profile_store.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/interface/startup/product_config.h"
#include "src/interface/startup_services.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/api_client.h"
#include "src/net/connectivity_checker.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"

namespace app {

namespace {
using VimoUtils::Interface::OnlineServicesState;
using VimoUtils::Interface::SettingsValues;
using VimoUtils::Interface::StartupServices;

// Sets the volume of one sound layer and does nothing when no layer has that name. Both the
// settings services and the start-up table go through here, so the two behave alike.
void setLayerVolume(std::string_view layer, float volume) {
    if (auto l = VimoUtils::Sound::SoundManager::getInstance()->getLayerByName(std::string(layer)))
        l->setVolume(volume);
}

void wireLogging(StartupServices& s, engine::platform::PlatformServices& platform,
                 const demo::DeploymentSettings& deployment) {
    VimoUtils::Common::Logging::Online::InternalOnlineLogger::Configure(deployment.onlineLogging);
    // The folder is read when logging starts, not when it is wired, so the log goes to the folder
    // configured at that moment.
    s.startLogging = [&platform] {
        VimoUtils::Common::Logging::VIMOLogger::Init(
            {platform.folders().persistentData, &platform.application().quitting()});
    };
    s.addMainThreadTracker = [](engine::GameObject&) {
        // A function-local static is built on the first call and lives until the program ends;
        // later calls reuse it, and the object passed in is not used.
        static VimoUtils::Common::ThreadTracker::MainThreadTracker tracker;
    };
}

void wireSettings(StartupServices& s, engine::World& world, engine::platform::PlatformServices& platform,
                  const demo::DeploymentSettings& deployment) {
    auto& services = VimoUtils::Data::settingsServices();
    // These callbacks ask the world on each call, so a resized window or a changed quality level
    // is seen without wiring again. The size is converted because the product code has its own
    // resolution type.
    services.currentScreenSize = [&world] {
        auto r = engine::Screen::of(world).currentResolution();
        return VimoUtils::Common::Resolution{r.width, r.height};
    };
    services.currentQualityLevel = [&world] { return engine::QualitySettings::of(world).level(); };
    services.qualityLevelNames = [&world] { return engine::QualitySettings::of(world).names(); };
    services.setSoundLayerVolume = setLayerVolume;

    // Installs storage, file names, settings and progress in that order, since each step builds on
    // the ones before. The key is captured by value, so this can run after the deployment settings
    // are gone.
    s.installSettings = [&world, &platform, key = deployment.saveFileKey] {
        const auto& f = platform.folders();
        VimoUtils::Data::installStorageEnvironment(
            {f.persistentData, f.documents, f.assets, &platform.preferences(), key});
        // Without a product configuration the folder and file names already in the settings
        // services stay as they are. They are set before the settings reference below, so that the
        // save data can find them from the start.
        if (auto* config = VimoUtils::Interface::ProductConfig::getInstance()) {
            VimoUtils::Data::settingsServices().saveFileFolderName = config->SAVEFILE_FOLDER_NAME;
            VimoUtils::Data::settingsServices().settingsFileName = config->SETTINGS_FILE_NAME;
        }
        VimoUtils::Data::SettingsFactory::SetSettingsReference(
            &VimoUtils::Interface::Data::SaveDataManager::getInstance());
        // The results need the storage the settings just got.
        VimoUtils::Interface::Progress::ProgressRecorder::start(
            world, f.persistentData, VimoUtils::Interface::Progress::ProfileStore::reopen().current().id);
    };
    // Gives a snapshot: later changes to the settings do not reach a value already returned.
    // Before installSettings has set a reference there may be no settings, and the caller then
    // gets the defaults of SettingsValues.
    s.settings = [] {
        SettingsValues v;
        if (auto* settings = VimoUtils::Data::SettingsFactory::Settings()) {
            v.offlineVideoStorage = settings->OfflineVideoStorage();
            v.acceptedPrivacyPolicy = settings->AcceptedPrivacyPolicy();
            v.qualityLevel = settings->QualityLevel();
            v.backgroundVolume = settings->backgroundVolume();
            v.sfxVolume = settings->sfxVolume();
            v.voiceVolume = settings->voiceVolume();
        }
        return v;
    };
    // This is the level the engine is using now, whereas the qualityLevel in the snapshot above is
    // the stored one; the two can differ until the stored level is applied.
    s.qualityLevel = [&world] { return engine::QualitySettings::of(world).level(); };
    s.setQualityLevel = [&world](int level) { engine::QualitySettings::of(world).setLevel(level); };
}

void wireSound(StartupServices& s) {
    s.setLayerVolume = [](const std::string& layer, float volume) { setLayerVolume(layer, volume); };
    s.setDefaultMixer = [](const std::string& mixer) { VimoUtils::Sound::SoundManager::setMixer(mixer); };
    // Passes the sound manager's creation on to the start-up's own event, looking the table up
    // when the event fires. The handler's token is not kept and each call adds another handler, so
    // the wiring is meant to run once.
    VimoUtils::Sound::SoundManager::OnSoundManagerCreated.add(
        [](VimoUtils::Sound::SoundManager&) { StartupServices::get().soundManagerCreated.raise(); });
}

void wireConnectivity(StartupServices& s, const demo::DeploymentSettings& deployment) {
    using VimoUtils::Data::Connectivity::ConnectivityChecker;
    s.connectivityStatus = [] { return ConnectivityChecker::Status(); };
    // The settings are copied into the lambda and applied again before each check, so a check
    // cannot start with the checker unconfigured.
    s.checkInternet = [settings = deployment.connectivity] {
        ConnectivityChecker::Configure(settings);
        ConnectivityChecker::CheckInternet();
    };
}

void wirePlatform(StartupServices& s, engine::platform::PlatformServices& platform) {
    s.disableAnalytics = [&platform] { platform.application().setAnalyticsEnabled(false); };
    s.startOnlineServices = [&platform] { platform.onlineServices().start(); };
    s.onlineServicesState = [&platform] {
        using State = engine::platform::OnlineServices::State;
        // Translates the platform's state into the start-up's own enum, with NotStarted becoming
        // Uninitialized. There is no default case, so compilers that warn about unhandled
        // enumerators point here when a state is added.
        switch (platform.onlineServices().state()) {
            case State::NotStarted: return OnlineServicesState::Uninitialized;
            case State::Initializing: return OnlineServicesState::Initializing;
            case State::Initialized: return OnlineServicesState::Initialized;
            case State::Failed: return OnlineServicesState::Failed;
        }
        // Reached only by a value outside the listed states, which counts as failed.
        return OnlineServicesState::Failed;
    };
    s.resetCursor = [&platform] { platform.application().resetCursor(); };
    s.runInBackground = [&platform](bool run) { platform.application().setRunInBackground(run); };
    // Takes no argument and only switches the flag on; nothing in this table switches it off
    // again.
    s.keepScreenAwake = [&platform] { platform.application().setKeepScreenAwake(true); };
    s.setCrashReportMetadata = [&platform](const std::string& key, const std::string& value) {
        platform.application().setCrashMetadata(key, value);
    };
}
}  // namespace

void wireStartupServices(engine::World& world, const demo::DeploymentSettings& deployment) {
    // The platform services must already be configured here, because the reference taken now is
    // the one the stored lambdas keep using.
    auto& platform = engine::platform::PlatformServices::of(world);
    auto& s = StartupServices::get();
    wireLogging(s, platform, deployment);
    wireSettings(s, world, platform, deployment);
    wireSound(s);
    wireConnectivity(s, deployment);
    VimoUtils::Data::API::APIClient::Configure(deployment.publisherApi);
    wirePlatform(s, platform);
    // The loading screen switches pointer input off while it covers a scene change.
    VimoUtils::Interface::PointerCaptureSeam::setCaptureEvents = [](bool on) {
        VimoUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(on);
    };
}

}  // namespace app
