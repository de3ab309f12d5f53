#include "src/logging_online/upload_body.h"

#include <cctype>

namespace VimoUtils::Common::Logging::Online {

std::string BuildUploadBody(const std::string& json, const OnlineLoggerCrypto& crypto,
                            const std::string& signatureSecret) {
    const std::string encrypted = crypto.EncryptPayload(json);
    return EscapeDataString(encrypted) + ";" + OnlineLoggerCrypto::SignPayload(encrypted, signatureSecret);
}

std::string EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

}  // namespace VimoUtils::Common::Logging::Online
