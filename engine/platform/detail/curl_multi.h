#pragma once
// The libcurl multi handle shared by a pump and the requests it runs, so it outlives both.
#include "engine/platform/detail/curl_global.h"

namespace engine::platform::detail {

struct CurlMulti {
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    CURLM* handle = nullptr;
    std::size_t running = 0;  // transfers added and not yet removed
};

}  // namespace engine::platform::detail
