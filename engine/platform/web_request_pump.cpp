/*
 * Owns the curl multi handle that sent requests share. poll() advances the transfers, then drains
 * curl's message queue and hands each finished one to the WebRequestState stored in its private
 * pointer.
 */
#include "engine/platform/web_request_pump.h"

#include <new>

#include "engine/platform/detail/curl_multi.h"
#include "engine/platform/detail/web_request_state.h"

namespace engine::platform {

namespace detail {

CurlMulti::CurlMulti() {
    ensureCurlGlobal();
    handle = curl_multi_init();
    if (!handle) throw std::bad_alloc();
}

CurlMulti::~CurlMulti() { curl_multi_cleanup(handle); }

}  // namespace detail

WebRequestPump::WebRequestPump() : multi_(std::make_shared<detail::CurlMulti>()) {}
WebRequestPump::~WebRequestPump() = default;

void WebRequestPump::poll() {
    if (multi_->running == 0) return;
    int stillRunning = 0;
    curl_multi_perform(multi_->handle, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The handle and result are copied out first because complete removes the handle from the
        // multi, after which curl no longer guarantees the message.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        static_cast<detail::WebRequestState*>(owner)->complete(code);
    }
}

void WebRequestPump::waitForActivity(std::chrono::milliseconds limit) {
    curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

// Counts transfers still attached, so one that has finished in curl counts until poll() completes
// it.
std::size_t WebRequestPump::runningCount() const { return multi_->running; }

}  // namespace engine::platform
