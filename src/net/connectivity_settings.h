#pragma once
// Deployment settings of the connectivity check. Hosts may carry a port ("example.org:8443"); the scheme
// and path of every probe are fixed by the check itself.
#include <chrono>
#include <string>

namespace VimoUtils::Data::Connectivity {

// What bounds each probe in the product.
inline constexpr std::chrono::milliseconds kProbeTimeout{10000};

struct ConnectivitySettings {
    std::string publisherHost;      // https://<host>/VERSIONS/CHECKER, decisive on its own
    std::string noContentHost;      // https://<host>/generate_204
    std::string captivePortalHost;  // https://<host>/hotspot-detect.html
    std::string traceHost;          // http://<host>/cdn-cgi/trace
    std::string statusFileHost;     // http://<host>/ncsi.txt
    std::string plainCheckHost;     // http://<host>/
    std::chrono::milliseconds probeTimeout = kProbeTimeout;
};

}  // namespace VimoUtils::Data::Connectivity
