/*
 * Builds the six probe addresses by joining fixed schemes and paths to the configured hosts as
 * plain text, so a port in a host carries over.
 */
#include "src/net/connectivity_endpoints.h"

namespace VimoUtils::Data::Connectivity {

// Only the first entry is authoritative: its success alone settles finalStatus().
std::vector<ConnectivityEndpoint> connectivityEndpoints(const ConnectivitySettings& s) {
    return {
        {"https://" + s.publisherHost + "/VERSIONS/CHECKER", true},
        {"https://" + s.noContentHost + "/generate_204", false},
        {"https://" + s.captivePortalHost + "/hotspot-detect.html", false},
        {"http://" + s.traceHost + "/cdn-cgi/trace", false},
        {"http://" + s.statusFileHost + "/ncsi.txt", false},
        {"http://" + s.plainCheckHost + "/", false},
    };
}

}  // namespace VimoUtils::Data::Connectivity
