#pragma once
// Drives every running WebRequest. The frame loop calls poll() once per frame; with nothing running
// a poll costs next to nothing.
#include <chrono>
#include <cstddef>
#include <memory>

namespace engine::platform {

namespace detail {
struct CurlMulti;
}

class WebRequestPump {
public:
    WebRequestPump();
    ~WebRequestPump();
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    // Moves the transfers on without blocking and completes the finished ones.
    void poll();
    // Blocks until a transfer has something to do or `limit` passed; for tools and tests that have
    // no frame loop. Call poll() afterwards.
    void waitForActivity(std::chrono::milliseconds limit);
    std::size_t runningCount() const;

private:
    friend class WebRequest;
    std::shared_ptr<detail::CurlMulti> multi_;
};

}  // namespace engine::platform
