#pragma once
// A server on 127.0.0.1 that gives every GET the same answer, whatever the path, and records the
// paths it was asked for. A trickling answer sends a blank every few milliseconds and never ends,
// until the client goes away, which the server notices.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vimo_test {

struct ProbeAnswer {
    int status = 200;    // a 3xx redirects to a page that answers 200
    bool hangs = false;  // answers only when the server is destroyed
    std::string body;
    bool trickles = false;
    bool gzipBomb = false;  // the body: 1 MB of gzip on the wire, 1 GiB unpacked
};

class ProbeServer {
public:
    explicit ProbeServer(ProbeAnswer answer);  // plain HTTP
    ProbeServer(ProbeAnswer answer, const std::filesystem::path& cert,
                const std::filesystem::path& key);  // HTTPS
    ~ProbeServer();
    ProbeServer(const ProbeServer&) = delete;
    ProbeServer& operator=(const ProbeServer&) = delete;

    std::string host() const;  // "127.0.0.1:<port>"
    std::vector<std::string> paths() const;
    bool clientLeft() const;  // a trickling answer found its client gone

private:
    void start(ProbeAnswer answer);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    bool clientLeft_ = false;
    std::vector<std::string> paths_;
};

}  // namespace vimo_test
