#pragma once
// libcurl's process-wide set-up, done once before the first handle is made.
#include <curl/curl.h>

namespace engine::platform::detail {

void ensureCurlGlobal();

}  // namespace engine::platform::detail
