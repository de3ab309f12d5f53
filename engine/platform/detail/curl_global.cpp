/*
 * Runs libcurl's global initialisation through a once flag, so concurrent first callers wait until
 * it has finished.
 */
#include "engine/platform/detail/curl_global.h"

#include <mutex>

namespace engine::platform::detail {

void ensureCurlGlobal() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace engine::platform::detail
