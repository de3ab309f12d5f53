/*
 * Holds the one replaceable table of service calls that the start-up code goes through. The
 * constructor fills each entry with a default that logs, does nothing or returns a fixed value;
 * callers reach the table through get, and reset swaps in a fresh one.
 */
#include "src/interface/startup_services.h"

#include <string>

#include "engine/core/process_reset.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface {

namespace {

void standIn(const std::string& what) { navLog("[STAND_IN] " + what); }

// A function-local static is built on first use, so other static initialisers may call get at any
// time.
std::unique_ptr<StartupServices>& slot() {
    static std::unique_ptr<StartupServices> services = std::make_unique<StartupServices>();
    return services;
}

}  // namespace

// A new function entry needs a default here, because calling an empty std::function throws
// std::bad_function_call.
StartupServices::StartupServices() {
    using ::VimoUtils::Data::Connectivity::ConnectivityStatus;
    startLogging = [] { standIn("logging started"); };
    addMainThreadTracker = [](engine::GameObject&) { standIn("main thread tracker added"); };
    installSettings = [] { standIn("settings installed"); };
    settings = [] { return SettingsValues{}; };
    connectivityStatus = [] { return ConnectivityStatus::NOT_CHECKED; };
    checkInternet = [] { standIn("connectivity check started"); };
    setLayerVolume = [](const std::string& layer, float volume) {
        standIn("volume of " + layer + " = " + std::to_string(volume));
    };
    setDefaultMixer = [](const std::string& mixer) { standIn("default mixer " + mixer); };
    setPlayerDebug = [](bool) {};
    playerTakeConfig = [] { standIn("video player takes the new description"); };
    disableAnalytics = [] { standIn("analytics disabled"); };
    startOnlineServices = [] { standIn("online services started"); };
    // Reports success at once, so by default ServicesInit raises true on its first update.
    onlineServicesState = [] { return OnlineServicesState::Initialized; };
    runInBackground = [](bool) {};
    keepScreenAwake = [] {};
    qualityLevel = [] { return 0; };
    setQualityLevel = [](int level) { standIn("quality level " + std::to_string(level)); };
    setCrashReportMetadata = [](const std::string&, const std::string&) {};
    resetCursor = [] {};
}

StartupServices& StartupServices::get() { return *slot(); }

// Destroys the old table together with its soundManagerCreated event; a reference kept from an
// earlier get dangles afterwards.
void StartupServices::reset() { slot() = std::make_unique<StartupServices>(); }

namespace {
const engine::ProcessReset resetForNextRun(&StartupServices::reset);
}  // namespace

}  // namespace VimoUtils::Interface
