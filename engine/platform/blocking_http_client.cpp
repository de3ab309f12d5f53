#include "engine/platform/blocking_http_client.h"

#include "engine/platform/detail/curl_transfer.h"

namespace engine::platform {

namespace {
constexpr int kPollMilliseconds = 1000;  // a cancel wakes the poll at once; this only bounds a lost wake-up

HttpResponse cancelledResponse() {
    HttpResponse response;
    response.result = WebResult::ConnectionError;
    response.error = "cancelled";
    return response;
}
}  // namespace

void FetchCancellation::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

bool FetchCancellation::cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool FetchCancellation::attach(void* multi) {
    std::lock_guard lock(mutex_);
    if (cancelled_) return false;
    multi_ = multi;
    return true;
}

void FetchCancellation::detach() {
    std::lock_guard lock(mutex_);
    multi_ = nullptr;
}

HttpResponse fetchBlocking(const HttpRequest& request, FetchCancellation* cancellation) {
    detail::CurlTransfer transfer(request, /*keepAlive=*/false);
    if (!cancellation) return transfer.finish(curl_easy_perform(transfer.handle()));

    // Driven here instead of by curl_easy_perform, so that a cancel can wake the wait. A name lookup
    // still running is left to finish on its own rather than waited for.
    curl_easy_setopt(transfer.handle(), CURLOPT_QUICK_EXIT, 1L);
    CURLM* multi = curl_multi_init();
    if (!multi) return transfer.finish(CURLE_OUT_OF_MEMORY);
    curl_multi_add_handle(multi, transfer.handle());
    CURLcode code = CURLE_OK;
    bool cancelled = !cancellation->attach(multi);
    while (!cancelled) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) code = message->data.result;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        cancelled = cancellation->cancelled();
    }
    cancellation->detach();
    curl_multi_remove_handle(multi, transfer.handle());
    curl_multi_cleanup(multi);
    return cancelled ? cancelledResponse() : transfer.finish(code);
}

}  // namespace engine::platform
