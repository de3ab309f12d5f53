#include "src/net/connectivity_checker.h"

#include <atomic>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/net/connectivity_endpoints.h"
#include "src/net/connectivity_status_name.h"
#include "src/net/http_connectivity_tester.h"

namespace VimoUtils::Data::Connectivity {

namespace {

using Common::Logging::VIMOLogger;

// Written and read on the main thread; the status is atomic so any thread may read it.
std::optional<ConnectivitySettings> configured;
std::atomic<ConnectivityStatus> status{ConnectivityStatus::NOT_CHECKED};

// Added to the probe timeout to give the limit of the outside work: the default 10000 ms makes
// 11000 ms.
constexpr std::chrono::milliseconds kThreadStartAllowance{1000};
constexpr const char* kDisableArgument = "disable_connectivity";
constexpr const char* kMarkerFiles[] = {"vimo_disable_connectivity", "vimo_disable_connectivity.txt"};

void setStatus(ConnectivityStatus value) {
    status.store(value);
    ConnectivityChecker::DispatchChangeEvent();
}

}  // namespace

void ConnectivityChecker::Configure(ConnectivitySettings settings) { configured = std::move(settings); }

void ConnectivityChecker::CheckInternet() {
    if (status.load() == ConnectivityStatus::CHECKING) return;
    if (!configured) throw InvalidOperationException("ConnectivityChecker is not configured.");
    auto& world = engine::World::current();
    auto& platform = engine::platform::PlatformServices::of(world);
    if (!platform.configured()) throw InvalidOperationException("ConnectivityChecker needs the platform services.");
    auto& holder = world.createObject("INTERNET_CHECKER");
    world.keepAcrossScenes(holder);
    auto& checker = holder.addComponent<ConnectivityChecker>();
    checker.settings_ = *configured;
    checker.disabledByArgument_ = platform.application().hasArgument(kDisableArgument);
    checker.documents_ = platform.folders().documents;
    // Comes last, so a throw above leaves the status alone and a later call may try again.
    setStatus(ConnectivityStatus::CHECKING);
}

ConnectivityStatus ConnectivityChecker::Status() { return status.load(); }

void ConnectivityChecker::DispatchChangeEvent() {
    const auto current = status.load();
    engine::ConsoleLog::log(std::string("ConnectivityChecker complete, status: ") + connectivityStatusName(current));
    StateChanged.raise(current);
}

void ConnectivityChecker::Reset() {
    configured.reset();
    status.store(ConnectivityStatus::NOT_CHECKED);
}

void ConnectivityChecker::TestResult(IConnectivityTest&) {
    std::lock_guard lock(Lock);
    // Equality holds for the last answer alone, so finish() runs once, on that probe's thread.
    if (++RecivedAnswers == probeCount_) work_->finish();
}

void ConnectivityChecker::start() {
    // The probes run side by side, so the whole check is bounded by one probe's limit.
    work_ = engine::OutsideWork::of(world()).begin(settings_.probeTimeout + kThreadStartAllowance);
    if (MakeProbes) Testers = MakeProbes(settings_);
    else
        for (const auto& endpoint : connectivityEndpoints(settings_))
            Testers.push_back(
                std::make_unique<HTTPConnectivityTester>(endpoint.url, endpoint.authoritative, settings_.probeTimeout));
    for (auto& tester : Testers) tester->TestComplete().add(this, &ConnectivityChecker::TestResult);
    probeCount_ = static_cast<int>(Testers.size());
    for (auto& tester : Testers) startRoutine(tester->DoTest());
}

// Relies on start() having run, since before that both counts are 0 and this returns true.
bool ConnectivityChecker::allAnswered() {
    std::lock_guard lock(Lock);
    return RecivedAnswers >= probeCount_;
}

void ConnectivityChecker::update() {
    if (IsComplete || !allAnswered()) return;
    IsComplete = true;
    ProbesAnswered.raise(*this);
    setStatus(finalStatus());
    world().destroy(gameObject());
}

// The switches are looked at after the probes have answered, so a disabled check still takes the
// probes' time but ignores their results.
ConnectivityStatus ConnectivityChecker::finalStatus() const {
    if (disabledByArgument_ || disabledByMarkerFile()) {
        VIMOLogger::Log(disabledByArgument_ ? "Disable connectivitiy verification (Arg)!"
                                            : "Disable connectivitiy verification (File)!");
        VIMOLogger::Log("ConnectivityChecker is disabled, will give success!");
        return ConnectivityStatus::CONNECTED;
    }
    int connected = 0;
    for (const auto& tester : Testers) {
        if (tester->Result() != ConnectivityStatus::CONNECTED) continue;
        ++connected;
        if (tester->IsAuthorititive()) {
            VIMOLogger::Log("Conectivity checker found authorititive connection");
            return ConnectivityStatus::CONNECTED;
        }
    }
    // Half is enough when the authoritative endpoint did not connect: with six testers, 3
    // connected give 6 >= 6 and CONNECTED, while 2 give 4 and NOT_CONNECTED.
    const auto verdict = 2 * connected >= static_cast<int>(Testers.size()) ? ConnectivityStatus::CONNECTED
                                                                           : ConnectivityStatus::NOT_CONNECTED;
    VIMOLogger::Log(std::string("ConnectivityChecker final status: ") + connectivityStatusName(verdict) + " with " +
                    std::to_string(connected) + " connected");
    return verdict;
}

bool ConnectivityChecker::disabledByMarkerFile() const {
    if (documents_.empty()) return false;
    for (const char* name : kMarkerFiles) {
        std::error_code error;
        if (std::filesystem::is_regular_file(documents_ / name, error)) return true;
    }
    return false;
}

void ConnectivityChecker::onDestroy() {
    // Destroying the testers joins their threads, which may still call TestResult() and through it
    // work_->finish(), so the ticket must outlive them.
    Testers.clear();
    work_.reset();
    // Stored directly, so subscribers hear nothing; a status left at CHECKING would make later
    // CheckInternet() calls return at once until Reset().
    if (!IsComplete && status.load() == ConnectivityStatus::CHECKING) status.store(ConnectivityStatus::NOT_CHECKED);
}

namespace {
const engine::ProcessReset resetForNextRun(&ConnectivityChecker::Reset);
}  // namespace

}  // namespace VimoUtils::Data::Connectivity
