#pragma once
// Where a download by the external curl tool stands.
#include <cstdint>

namespace VimoUtils::Data::Curl {

enum class CurlState : std::int32_t {
    NOT_STARTED = 0,
    WORKING = 1,
    COMPLETED = 2,
    NETWORK_ERROR = 3,
    LOCAL_ERROR = 4,
    CURL_ERROR = 5,
};

// The state the tool's exit code means: 0 done, 6 (host name not resolved) network, anything else curl.
CurlState curlStateForExitCode(int exitCode);

}  // namespace VimoUtils::Data::Curl
