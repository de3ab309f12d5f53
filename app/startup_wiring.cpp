#include "app/startup_wiring.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/logging/file/log_file_environment.h"
#include "src/common/logging/main_thread_tracker.h"
#include "src/common/logging/vimo_logger.h"
#include "src/interface/startup_services.h"

namespace app {

void wireStartupServices(engine::World& world) {
    using VimoUtils::Interface::OnlineServicesState;
    using VimoUtils::Interface::StartupServices;
    auto& platform = engine::platform::PlatformServices::of(world);
    auto& s = StartupServices::get();

    s.startLogging = [&platform] {
        VimoUtils::Common::Logging::VIMOLogger::Init({platform.folders().persistentData,
                                                      &platform.application().quitting()});
    };
    s.addMainThreadTracker = [](engine::GameObject&) {
        static VimoUtils::Common::ThreadTracker::MainThreadTracker tracker;
    };
    s.disableAnalytics = [&platform] { platform.application().setAnalyticsEnabled(false); };
    s.startOnlineServices = [&platform] { platform.onlineServices().start(); };
    s.onlineServicesState = [&platform] {
        using State = engine::platform::OnlineServices::State;
        switch (platform.onlineServices().state()) {
            case State::NotStarted: return OnlineServicesState::Uninitialized;
            case State::Initializing: return OnlineServicesState::Initializing;
            case State::Initialized: return OnlineServicesState::Initialized;
            case State::Failed: return OnlineServicesState::Failed;
        }
        return OnlineServicesState::Failed;
    };
    s.runInBackground = [&platform](bool run) { platform.application().setRunInBackground(run); };
    s.keepScreenAwake = [&platform] { platform.application().setKeepScreenAwake(true); };
    s.setCrashReportMetadata = [&platform](const std::string& key, const std::string& value) {
        platform.application().setCrashMetadata(key, value);
    };
}

}  // namespace app
