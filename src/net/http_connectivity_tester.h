#pragma once
// A probe that GETs one address on a thread of its own: any answer below 400 (after redirects)
// means connected; everything else (no network, time-out, error status, bad certificate) does not.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/blocking_http_client.h"
#include "src/net/connectivity_settings.h"
#include "src/net/i_connectivity_test.h"

namespace VimoUtils::Data::Connectivity {

class HTTPConnectivityTester final : public IConnectivityTest {
public:
    static constexpr int TIMEOUT = static_cast<int>(kProbeTimeout.count());  // milliseconds

    HTTPConnectivityTester(std::string url, bool IsAuthorititive,
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(TIMEOUT));
    // Cancels a running probe and waits for its thread, which ends at once without reporting:
    // nobody needs the answer any more.
    ~HTTPConnectivityTester() override;
    HTTPConnectivityTester(const HTTPConnectivityTester&) = delete;
    HTTPConnectivityTester& operator=(const HTTPConnectivityTester&) = delete;

    bool IsAuthorititive() const override { return _IsAuthorititive; }
    TestDelegate& TestComplete() override { return testComplete_; }
    ConnectivityStatus Result() const override { return result_.load(); }
    const std::string& url() const { return url_; }

    // Starts RunTest() on a new thread and ends; a second call while one runs is ignored.
    engine::Routine DoTest() override;
    // The blocking probe itself; reports unless it was cancelled.
    void RunTest();
    // Ends a running probe early, without a report (also from another thread).
    void Cancel() { cancellation_.cancel(); }
    // Sets Result from the flag and raises TestComplete.
    void OnTestComplete(bool isConnected);

private:
    std::string url_;
    bool _IsAuthorititive;
    std::chrono::milliseconds timeout_;
    std::atomic<ConnectivityStatus> result_{ConnectivityStatus::NOT_CHECKED};
    TestDelegate testComplete_;
    engine::platform::FetchCancellation cancellation_;
    std::thread worker_;
};

}  // namespace VimoUtils::Data::Connectivity
