#pragma once
// The publisher's two endpoints of the online log on one HTTPS server on 127.0.0.1: the switch
// (GET /uploads/LOGGER) with a given answer, and the upload (POST /Logging/WriteLog), recorded.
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

struct SwitchAnswer {
    int status = 200;
    std::string body = "1";
};

struct Upload {
    std::string contentType;
    std::string body;
};

class LogServer {
public:
    LogServer(SwitchAnswer answer, const std::filesystem::path& cert, const std::filesystem::path& key);
    ~LogServer();
    LogServer(const LogServer&) = delete;
    LogServer& operator=(const LogServer&) = delete;

    std::string host() const;  // "127.0.0.1:<port>"
    int requests() const;      // of any kind
    std::vector<Upload> uploads() const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    int requests_ = 0;
    std::vector<Upload> uploads_;
};

}  // namespace vimo_test
