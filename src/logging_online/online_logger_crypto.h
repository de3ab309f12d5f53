#pragma once
// Encryption and signing of online log uploads: AES-256-CBC with PKCS#7 padding, Base64, and an
// HMAC-SHA256 signature in lower-case hex. The key material comes from the deployment, as Base64.
#include <string>
#include <vector>

namespace VimoUtils::Common::Logging::Online {

class OnlineLoggerCrypto {
public:
    // key: Base64 of the 32-character AES key; iv: Base64 of the 16-character vector, both ASCII text.
    // Throws ArgumentException (naming neither value) when they do not decode to such text.
    OnlineLoggerCrypto(const std::string& key, const std::string& iv);

    // Base64 of the encrypted UTF-8 bytes. Throws ArgumentNullException("originalString") for empty text.
    std::string EncryptPayload(const std::string& originalString) const;
    // HMAC-SHA256 of the text's bytes keyed with the decoded secret (UTF-8 text, else ArgumentException),
    // as 64 lower-case hex digits.
    static std::string SignPayload(const std::string& textToSign, const std::string& secret);
    // The HMAC key: the decoded secret, refused (ArgumentException) unless it is UTF-8 text. A secret that
    // is not Base64 throws FormatException.
    static std::vector<unsigned char> SecretBytes(const std::string& secret);
    // Base64 to text.
    static std::string Base64Decode(const std::string& base64EncodedData);

private:
    std::vector<unsigned char> key_;
    std::vector<unsigned char> iv_;
};

}  // namespace VimoUtils::Common::Logging::Online
