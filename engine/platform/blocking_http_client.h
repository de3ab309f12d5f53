#pragma once
// A blocking HTTP client for background threads: each call makes a fresh connection (no
// keep-alive), follows redirects and is bounded by the request's time-out. Safe to call from
// several threads at once.
#include <mutex>

#include "engine/platform/http_request.h"

namespace engine::platform {

// Lets another thread end a blocking fetch early, in any phase (name lookup, connect, transfer).
// One cancellation serves one fetch at a time; once cancelled it stays cancelled.
class FetchCancellation {
public:
    void cancel();
    bool cancelled() const;

private:
    friend HttpResponse fetchBlocking(const HttpRequest& request, FetchCancellation* cancellation);
    bool attach(void* multi);  // false when already cancelled
    void detach();

    mutable std::mutex mutex_;
    bool cancelled_ = false;
    void* multi_ = nullptr;  // the running fetch's multi handle, woken on cancel
};

// With a cancellation, a cancelled fetch returns a ConnectionError whose error is "cancelled".
HttpResponse fetchBlocking(const HttpRequest& request, FetchCancellation* cancellation = nullptr);

}  // namespace engine::platform
