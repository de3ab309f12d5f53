#include "src/net/http_connectivity_tester.h"

#include <exception>
#include <utility>

#include "engine/core/console_log.h"
#include "engine/platform/blocking_http_client.h"
#include "src/net/cert_handler_manager.h"

namespace VimoUtils::Data::Connectivity {

namespace {

// Empty when the request succeeded, else what went wrong.
std::string probe(const std::string& url, std::chrono::milliseconds timeout,
                  engine::platform::FetchCancellation& cancellation) {
    auto request = engine::platform::HttpRequest::get(url);
    CertHandler::CertHandlerManager::ApplyCertHandler(request);
    request.timeout = timeout;
    // The verdict is the status; a body, however big or packed, is never read.
    request.bodyUse = engine::platform::HttpRequest::BodyUse::StatusOnly;
    // The blocking client opens a fresh connection per call: no keep-alive.
    const auto response = engine::platform::fetchBlocking(request, &cancellation);
    if (response.result == engine::platform::WebResult::Success) return {};
    return response.error.empty() ? engine::platform::webResultName(response.result) : response.error;
}

}  // namespace

HTTPConnectivityTester::HTTPConnectivityTester(std::string url, bool IsAuthorititive, std::chrono::milliseconds timeout)
    : url_(std::move(url)), _IsAuthorititive(IsAuthorititive), timeout_(timeout) {}

HTTPConnectivityTester::~HTTPConnectivityTester() {
    // Cancelled before the join, so as not to sit out the request's timeout.
    Cancel();
    if (worker_.joinable()) worker_.join();
}

engine::Routine HTTPConnectivityTester::DoTest() {
    // A finished thread stays joinable until it is joined, so a second call starts nothing.
    if (!worker_.joinable()) worker_ = std::thread([this] { RunTest(); });
    co_return;
}

void HTTPConnectivityTester::RunTest() {
    std::string failure;
    // An exception must not leave the thread's function, so it is turned into a failed test.
    try {
        failure = probe(url_, timeout_, cancellation_);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (cancellation_.cancelled()) return;
    if (!failure.empty()) {
        engine::ConsoleLog::error("Test for " + url_ + " failed!");
        engine::ConsoleLog::exception(failure);
    }
    OnTestComplete(failure.empty());
}

void HTTPConnectivityTester::OnTestComplete(bool isConnected) {
    // Stored before the event, since the checker reads Result() once the answers are counted.
    result_.store(isConnected ? ConnectivityStatus::CONNECTED : ConnectivityStatus::NOT_CONNECTED);
    testComplete_.raise(*this);
}

}  // namespace VimoUtils::Data::Connectivity
