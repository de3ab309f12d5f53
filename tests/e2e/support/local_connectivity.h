#pragma once
// The start-up's connectivity check aimed at a port on 127.0.0.1 where nothing listens, and online logging
// left unconfigured (off, no request): a test run never leaves the machine, and every probe is answered at
// once however busy the machine is.
#include <string>

#include "src/interface/startup_services.h"
#include "src/logging_online/internal_online_logger.h"
#include "src/net/connectivity_checker.h"
#include "src/net/connectivity_settings.h"
#include "tests/engine/platform/support/local_http_server.h"

namespace e2etest {

// After the start-up wiring, before the start-up runs.
inline void keepRequestsLocal() {
    VimoUtils::Common::Logging::Online::InternalOnlineLogger::Configure({});
    using VimoUtils::Data::Connectivity::ConnectivityChecker;
    const std::string host = "127.0.0.1:" + std::to_string(vimo_test::refusedPort());
    const VimoUtils::Data::Connectivity::ConnectivitySettings local{host, host, host, host, host, host};
    VimoUtils::Interface::StartupServices::get().checkInternet = [local] {
        ConnectivityChecker::Configure(local);
        ConnectivityChecker::CheckInternet();
    };
}

}  // namespace e2etest
