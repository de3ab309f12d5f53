#pragma once
// Asks once whether the device is online: six probes run in parallel on threads of their own, and
// the verdict is given on the main thread once all have answered. The checker lives on a scene
// object of its own ("INTERNET_CHECKER") from CheckInternet() to its verdict.
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/outside_work.h"
#include "src/net/connectivity_settings.h"
#include "src/net/connectivity_status.h"
#include "src/net/i_connectivity_test.h"

namespace VimoUtils::Data::Connectivity {

class ConnectivityChecker : public engine::Component {
public:
    static constexpr int TIMEOUT = static_cast<int>(kProbeTimeout.count());  // milliseconds

    // Raised on the main thread on every status change.
    static inline engine::Event<ConnectivityStatus> StateChanged;

    // Start-up calls this once, before the first check, with the product's endpoints.
    static void Configure(ConnectivitySettings settings);
    // Starts a check in the current world unless one is running. The test switches (the
    // "disable_connectivity" argument, marker files in the documents folder) come from the world's
    // platform services. Throws InvalidOperationException when Configure() was never called or the
    // platform services are not configured.
    static void CheckInternet();
    static ConnectivityStatus Status();
    // Logs the status and raises StateChanged with it.
    static void DispatchChangeEvent();
    // Forgets the configuration and the status (tests).
    static void Reset();

    // Counts one probe's answer; called on the probe's thread.
    void TestResult(IConnectivityTest& target);

    // Declared before Testers: a probe still finishing while they are destroyed counts under it.
    std::mutex Lock;
    int RecivedAnswers = 0;  // guarded by Lock
    std::vector<std::unique_ptr<IConnectivityTest>> Testers;
    bool IsComplete = false;

protected:
    void start() override;
    void update() override;
    // Cancels probes still running (nobody waits for them any more); a checker gone before its
    // verdict leaves the status unchecked.
    void onDestroy() override;

private:
    ConnectivityStatus finalStatus() const;
    bool disabledByMarkerFile() const;
    bool allAnswered();

    // What the check was configured with when it started.
    ConnectivitySettings settings_;
    bool disabledByArgument_ = false;
    std::filesystem::path documents_;
    // In flight from the probes' start to the last answer: a simulated clock waits for it in real time.
    std::unique_ptr<engine::OutsideWork::Ticket> work_;
    int probeCount_ = 0;  // fixed before the first probe starts, read by the probes' threads
};

}  // namespace VimoUtils::Data::Connectivity
