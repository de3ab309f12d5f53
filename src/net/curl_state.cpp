/*
 * Turns curl's exit code into the closing state of a download; codes without a case of their own,
 * -1 included, become CURL_ERROR.
 */
#include "src/net/curl_state.h"

namespace VimoUtils::Data::Curl {

CurlState curlStateForExitCode(int exitCode) {
    constexpr int kCouldNotResolveHost = 6;
    if (exitCode == 0) return CurlState::COMPLETED;
    if (exitCode == kCouldNotResolveHost) return CurlState::NETWORK_ERROR;
    return CurlState::CURL_ERROR;
}

}  // namespace VimoUtils::Data::Curl
