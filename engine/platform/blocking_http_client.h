#pragma once
// A blocking HTTP client for background threads: each call makes a fresh connection (no
// keep-alive), follows redirects and is bounded by the request's time-out. Safe to call from
// several threads at once.
#include "engine/platform/http_request.h"

namespace engine::platform {

HttpResponse fetchBlocking(const HttpRequest& request);

}  // namespace engine::platform
