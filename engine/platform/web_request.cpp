/*
 * Runs one HTTP transfer on the pump's curl multi handle and turns its end into an HttpResponse.
 * send() calls start, which attaches the transfer; the pump later calls complete, while abort and
 * destruction go through fail. Both endings detach the transfer, then close the download, then set
 * the response that isDone() looks at. WebRequest itself forwards to the heap-allocated state.
 */
#include "engine/platform/web_request.h"

#include <stdexcept>

#include "engine/platform/detail/web_request_state.h"
#include "engine/platform/web_request_pump.h"

namespace engine::platform {

namespace detail {

WebRequestState::~WebRequestState() {
    if (transfer) fail(WebResult::ConnectionError, "Request aborted");
}

void WebRequestState::start(std::shared_ptr<CurlMulti> pumpMulti) {
    sent = true;
    if (downloadFile) {
        file = std::fopen(downloadFile->c_str(), "wb");
        if (!file) {
            // The request ends here without a transfer, so the pump never sees it.
            response = {
                WebResult::DataProcessingError, 0, "Cannot open " + downloadFile->string() + " for writing", {}};
            return;
        }
    }
    transfer = std::make_unique<CurlTransfer>(request, /*keepAlive=*/true);
    if (file) {
        transfer->setSink([f = file](std::string_view chunk) {
            return std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
        });
    }
    // The pump gets the state back from this pointer; the state lives on the heap, so moving the
    // WebRequest leaves it valid.
    curl_easy_setopt(transfer->handle(), CURLOPT_PRIVATE, this);
    // Shared ownership keeps the multi handle alive until detach, even if the pump is destroyed
    // first.
    multi = std::move(pumpMulti);
    if (curl_multi_add_handle(multi->handle, transfer->handle()) != CURLM_OK) {
        fail(WebResult::ConnectionError, "Could not start the request");
        return;
    }
    ++multi->running;
}

void WebRequestState::complete(CURLcode code) {
    // finish must come before detach, which destroys the transfer.
    HttpResponse done = transfer->finish(code);
    detach();
    // Buffered bytes may fail to reach the disk at this point, so a flush error turns a success
    // into DataProcessingError and the file is removed below.
    if (file && std::fflush(file) != 0 && done.result == WebResult::Success)
        done = {WebResult::DataProcessingError, done.statusCode, "Could not write " + downloadFile->string(), {}};
    closeDownload(done.result == WebResult::Success);
    response = std::move(done);
}

void WebRequestState::fail(WebResult result, std::string error) {
    sent = true;
    long status = response.statusCode;
    // Read while the transfer still exists, so a request cut off after its headers keeps the
    // status code it had received.
    if (transfer) curl_easy_getinfo(transfer->handle(), CURLINFO_RESPONSE_CODE, &status);
    detach();
    // The transfer's sink writes to this file, so it is closed after detach.
    closeDownload(false);
    response = {result, status, std::move(error), {}};
}

void WebRequestState::detach() {
    if (!transfer) return;
    // Saved because the reset below destroys the transfer and its count.
    received = transfer->bytesReceived();
    if (multi) {
        if (curl_multi_remove_handle(multi->handle, transfer->handle()) == CURLM_OK && multi->running > 0)
            --multi->running;
    }
    transfer.reset();
    multi.reset();
}

void WebRequestState::closeDownload(bool keep) {
    if (!file) return;
    bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!keep || !closed) std::filesystem::remove(*downloadFile);  // never leave a partial download
}

}  // namespace detail

WebRequest::WebRequest(HttpRequest request) : state_(std::make_unique<detail::WebRequestState>()) {
    state_->request = std::move(request);
}

WebRequest::~WebRequest() = default;
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;

HttpRequest& WebRequest::request() { return state_->request; }

// A negative value counts as 0: -5 sets no limit.
void WebRequest::setTimeout(int seconds) { state_->request.timeout = std::chrono::seconds(seconds < 0 ? 0 : seconds); }

void WebRequest::setCertificatePolicy(CertificatePolicy policy) { state_->request.certificates = std::move(policy); }

void WebRequest::downloadToFile(std::filesystem::path file) { state_->downloadFile = std::move(file); }

void WebRequest::send(WebRequestPump& pump) {
    if (state_->sent) throw std::logic_error("WebRequest was already sent");
    state_->start(pump.multi_);
}

void WebRequest::abort() {
    if (!isDone()) state_->fail(WebResult::ConnectionError, "Request aborted");
}

bool WebRequest::isDone() const { return state_->response.result != WebResult::InProgress; }
WebResult WebRequest::result() const { return state_->response.result; }
long WebRequest::statusCode() const { return state_->response.statusCode; }
const std::string& WebRequest::error() const { return state_->response.error; }
const std::string& WebRequest::text() const { return state_->response.body; }

std::span<const std::uint8_t> WebRequest::bytes() const {
    const auto& body = state_->response.body;
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

std::uint64_t WebRequest::bytesReceived() const { return state_->bytesReceived(); }

const std::string& WebRequest::url() const { return state_->request.url; }

}  // namespace engine::platform
