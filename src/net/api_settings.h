#pragma once
// Deployment settings of the publisher's API client. The host may carry a port ("example.org:8443");
// the API is always HTTPS.
#include <string>

namespace VimoUtils::Data::API {

struct APISettings {
    std::string serverHost;  // https://<host>/Products/Version/<package> and the other resources
};

}  // namespace VimoUtils::Data::API
