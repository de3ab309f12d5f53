#include "engine/platform/blocking_http_client.h"

#include "engine/platform/detail/curl_transfer.h"

namespace engine::platform {

HttpResponse fetchBlocking(const HttpRequest& request) {
    detail::CurlTransfer transfer(request, /*keepAlive=*/false);
    return transfer.finish(curl_easy_perform(transfer.handle()));
}

}  // namespace engine::platform
