#pragma once
// Deployment settings of the online log. Hosts may carry a port ("example.org:8443"); both endpoints are
// HTTPS. The key material is Base64 text and is never logged.
#include <chrono>
#include <string>

namespace VimoUtils::Common::Logging::Online {

struct OnlineLoggerSettings {
    std::string webServerHost;    // the publisher's web server: GET /uploads/LOGGER answers "1" to switch on
    std::string apiServerHost;    // the publisher's API server: POST /Logging/WriteLog takes the uploads
    std::string key;              // Base64 of the 32-byte AES key
    std::string iv;               // Base64 of the 16-byte AES vector
    std::string signatureSecret;  // Base64 of the HMAC key
    std::chrono::milliseconds requestTimeout{10000};
};

}  // namespace VimoUtils::Common::Logging::Online
