#pragma once
// Calls into services that are written elsewhere (logging facade, settings, connectivity check,
// sound layers, video player, platform). Each entry defaults to a stand-in that only logs; the
// real services replace the entries (or this whole header) when they land. Tests swap entries to
// observe the calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "src/interface/iloading_screen.h"
#include "src/net/connectivity_status.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

// The kind of loading screen component the start-up takes from its template (the real one: LoadingScreen).
using StartupLoadingScreen = ILoadingScreen;

enum class OnlineServicesState { Uninitialized, Initializing, Initialized, Failed };

// The settings values the start-up and the interface read.
struct SettingsValues {
    bool offlineVideoStorage = false;
    bool acceptedPrivacyPolicy = true;
    int qualityLevel = 0;
    float backgroundVolume = 1;
    float sfxVolume = 1;
    float voiceVolume = 1;
};

struct StartupServices {
    // logging facade: VIMOLogger.Init, OnlineLogger.InitializeInternalLogger, RegisterLogger
    std::function<void()> startLogging;
    // MainThreadTracker on the start-up object
    std::function<void(engine::GameObject&)> addMainThreadTracker;

    // settings: SettingsFactory.SetSettingsReference(SaveDataManager.getInstance()) and reads
    std::function<void()> installSettings;
    std::function<SettingsValues()> settings;

    // connectivity check
    std::function<::VimoUtils::Data::Connectivity::ConnectivityStatus()> connectivityStatus;
    std::function<void()> checkInternet;

    // sound system
    std::function<void(const std::string& layer, float volume)> setLayerVolume;
    std::function<void(const std::string& mixer)> setDefaultMixer;
    engine::Event<> soundManagerCreated;  // SoundManager.OnSoundManagerCreated

    // video player
    std::function<void(bool)> setPlayerDebug;  // FullscreenPlayer.isDebug
    std::function<void()> playerTakeConfig;    // FullscreenPlayer.GetConfig() of the player in the scene
    // Where the logo leads: empty for the main menu, or the scene a debug start names.
    std::string sceneAfterLogo;

    // platform
    std::function<void()> disableAnalytics;
    std::function<void()> startOnlineServices;
    std::function<OnlineServicesState()> onlineServicesState;
    std::function<void(bool)> runInBackground;
    std::function<void()> keepScreenAwake;
    std::function<int()> qualityLevel;
    std::function<void(int)> setQualityLevel;
    std::function<void(const std::string& key, const std::string& value)> setCrashReportMetadata;
    std::function<void()> resetCursor;

    StartupServices();
    static StartupServices& get();
    // Back to the logging stand-ins (tests).
    static void reset();
};

}  // namespace VimoUtils::Interface
