#pragma once
// The text an online log upload carries: the encrypted batch as percent-encoded Base64, ";", and the
// signature of the Base64 text (before percent-encoding).
#include <string>
#include <string_view>

#include "src/logging_online/online_logger_crypto.h"

namespace VimoUtils::Common::Logging::Online {

std::string BuildUploadBody(const std::string& json, const OnlineLoggerCrypto& crypto,
                            const std::string& signatureSecret);

// Percent-encodes everything but the unreserved characters of RFC 3986 (letters, digits, "-._~").
std::string EscapeDataString(std::string_view text);

}  // namespace VimoUtils::Common::Logging::Online
