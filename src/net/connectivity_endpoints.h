#pragma once
// The probes' addresses, in the order the verdict walks them (the publisher's server first).
#include <string>
#include <vector>

#include "src/net/connectivity_settings.h"

namespace VimoUtils::Data::Connectivity {

struct ConnectivityEndpoint {
    std::string url;
    bool authoritative = false;
};

std::vector<ConnectivityEndpoint> connectivityEndpoints(const ConnectivitySettings& settings);

}  // namespace VimoUtils::Data::Connectivity
