#pragma once
// The inside of a WebRequest; the pump completes it when libcurl reports the transfer done.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/detail/curl_multi.h"
#include "engine/platform/detail/curl_transfer.h"
#include "engine/platform/http_request.h"

namespace engine::platform::detail {

struct WebRequestState {
    ~WebRequestState();

    void start(std::shared_ptr<CurlMulti> pumpMulti);
    void complete(CURLcode code);  // the transfer is done: take its response
    void fail(WebResult result, std::string error);
    std::uint64_t bytesReceived() const { return transfer ? transfer->bytesReceived() : received; }

    HttpRequest request;
    std::optional<std::filesystem::path> downloadFile;
    bool sent = false;
    HttpResponse response;
    std::uint64_t received = 0;

private:
    void detach();  // takes the transfer out of the multi handle and frees it
    void closeDownload(bool keep);

    std::shared_ptr<CurlMulti> multi;
    std::unique_ptr<CurlTransfer> transfer;
    std::FILE* file = nullptr;
};

}  // namespace engine::platform::detail
