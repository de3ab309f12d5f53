#pragma once
// Aims the product's connectivity probes at a closed port on this machine, so a test never sends
// anything to the hosts a deployment names. Call after app::prepareWorld, which wires those hosts.
#include <string>

#include "src/interface/startup_services.h"
#include "src/net/connectivity_checker.h"
#include "tests/engine/platform/support/local_http_server.h"

namespace vimo_test {

inline void aimProbesAtLoopback() {
    VimoUtils::Interface::StartupServices::get().checkInternet = [] {
        using VimoUtils::Data::Connectivity::ConnectivityChecker;
        const std::string closed = "127.0.0.1:" + std::to_string(refusedPort());
        ConnectivityChecker::Configure({closed, closed, closed, closed, closed, closed});
        ConnectivityChecker::CheckInternet();
    };
}

}  // namespace vimo_test
