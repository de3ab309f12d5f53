#pragma once
// DES-CBC with PKCS#7 padding, key = IV = the 8 key bytes, cipher text as standard Base64.
#include <array>
#include <string>
#include <string_view>

#include "src/data/icrypto.h"

namespace VimoUtils::Data {

class Crypto final : public IO::Common::ICrypto {
public:
    // keyText is the product's save-file key setting: exactly 8 ASCII characters.
    explicit Crypto(std::string_view keyText);
    ~Crypto() override;
    Crypto(const Crypto&) = default;
    Crypto& operator=(const Crypto&) = default;

    // Both refuse empty text (ArgumentNullException). Decrypt skips white space in the Base64 and
    // throws FormatException when it is not Base64, CryptographicException when the bytes do not
    // decrypt with this key.
    std::string Encrypt(std::string_view originalString) const override;
    std::string Decrypt(std::string_view encryptedString) const override;

    std::string Base64Decode(std::string_view base64EncodedData) const;

private:
    std::array<unsigned char, 8> key_{};
};

}  // namespace VimoUtils::Data
