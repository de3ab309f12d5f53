#include "src/logging_online/online_logger_crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "src/common/base64.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Common::Logging::Online {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kVectorBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key material is text: the key and vector are its ASCII bytes, the secret its UTF-8 bytes.
// Bytes outside that text would be replaced on the server's side and never match ours.
bool isAscii(const std::vector<unsigned char>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b < 0x80; });
}

bool isUtf8(const std::vector<unsigned char>& bytes) {
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes.data(), i, length, c);
        if (c < 0) return false;
    }
    return true;
}

}  // namespace

OnlineLoggerCrypto::OnlineLoggerCrypto(const std::string& key, const std::string& iv) {
    try {
        key_ = decodeBase64(key);
        iv_ = decodeBase64(iv);
    } catch (const FormatException&) {
        throw ArgumentException("The online log key and vector must be Base64.");
    }
    if (key_.size() != kKeyBytes || iv_.size() != kVectorBytes)
        throw ArgumentException("The online log key must be 32 bytes and its vector 16.");
    if (!isAscii(key_) || !isAscii(iv_)) throw ArgumentException("The online log key and vector must be ASCII text.");
}

std::string OnlineLoggerCrypto::EncryptPayload(const std::string& originalString) const {
    if (originalString.empty()) throw ArgumentNullException("Value cannot be null.", "originalString");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::vector<unsigned char> cipher(originalString.size() + kVectorBytes);
    int written = 0;
    int last = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher.data(), &written,
                          reinterpret_cast<const unsigned char*>(originalString.data()),
                          static_cast<int>(originalString.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &last) != 1)
        throw CryptographicException("Encrypting the online log failed.");
    cipher.resize(static_cast<std::size_t>(written + last));
    return encodeBase64(cipher);
}

std::vector<unsigned char> OnlineLoggerCrypto::SecretBytes(const std::string& secret) {
    auto key = decodeBase64(secret);
    if (!isUtf8(key)) throw ArgumentException("The online log signing secret must be UTF-8 text.");
    return key;
}

std::string OnlineLoggerCrypto::SignPayload(const std::string& textToSign, const std::string& secret) {
    const auto key = SecretBytes(secret);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(textToSign.data()), textToSign.size(), digest, &length))
        throw CryptographicException("Signing the online log failed.");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::string OnlineLoggerCrypto::Base64Decode(const std::string& base64EncodedData) {
    const auto bytes = decodeBase64(base64EncodedData);
    return {bytes.begin(), bytes.end()};
}

}  // namespace VimoUtils::Common::Logging::Online
