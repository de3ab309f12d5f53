/*
 * Turns text into encrypted Base64 and back with one fixed key. Encrypt runs the cipher and then
 * encodes; Decrypt decodes, runs the cipher the other way and drops a leading byte order mark.
 * Both directions share runDes, and the constructor settles the key's length and the cipher's
 * availability before either can be called.
 */
#include "src/data/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <span>
#include <vector>

#include "src/common/base64.h"
#include "src/common/exceptions.h"
#include "src/common/string_utils.h"
#include "src/data/des_cipher.h"

namespace VimoUtils::Data {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one whole message through a fresh context, so calls share no cipher state. The key bytes
// are passed twice, the second time as the IV.
std::vector<unsigned char> runDes(const std::array<unsigned char, 8>& key, std::span<const unsigned char> input,
                                  bool encrypt) {
    // OpenSSL takes lengths as int; leaving 8 bytes of room also keeps the padded size within int.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 8) throw ArgumentException("Input too long.");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex2(context.get(), &desCbcCipher(), key.data(), key.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw InvalidOperationException("Could not set up DES-CBC.");
    // Padding adds 1 to 8 bytes: 13 bytes become 16, and 16 become 24. One extra block is
    // therefore enough in both directions.
    std::vector<unsigned char> output(input.size() + 8);
    int written = 0;
    int finalWritten = 0;
    // The final step must come second and write behind the bytes already produced. When
    // decrypting, it is the step that checks and removes the padding.
    const bool ok =
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
    if (!ok) throw CryptographicException("Padding is invalid and cannot be removed.");
    // Cuts the buffer to the bytes really produced; otherwise decrypted text would end in leftover
    // zeros.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace

Crypto::Crypto(std::string_view keyText) {
    // The length must be checked before the copy below, which writes into an array of fixed size.
    if (keyText.size() != key_.size() ||
        !std::all_of(keyText.begin(), keyText.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        throw ArgumentException("The save file key must be 8 ASCII characters.", "keyText");
    std::copy(keyText.begin(), keyText.end(), key_.begin());
    desCbcCipher();  // fail at construction, not at the first write, when DES is unavailable
}

// OPENSSL_cleanse is used because a plain memset on a dying object may be optimised away.
Crypto::~Crypto() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::string Crypto::Encrypt(std::string_view originalString) const {
    if (originalString.empty())
        throw ArgumentNullException("The string which needs to be encrypted can not be null.", "originalString");
    const auto plain = std::span(reinterpret_cast<const unsigned char*>(originalString.data()), originalString.size());
    return VimoUtils::Common::encodeBase64(runDes(key_, plain, true));
}

std::string Crypto::Decrypt(std::string_view encryptedString) const {
    if (encryptedString.empty())
        throw ArgumentNullException("The string which needs to be decrypted can not be null.", "encryptedString");
    const std::vector<unsigned char> plain = runDes(key_, VimoUtils::Common::decodeBase64(encryptedString), false);
    std::string text(plain.begin(), plain.end());
    // Encrypt adds no such mark, but text stored with one must not hand those three bytes to a
    // parser.
    if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
    return text;
}

// Uses neither the key nor the cipher; it only undoes the encoding.
std::string Crypto::Base64Decode(std::string_view base64EncodedData) const {
    return VimoUtils::Common::StringUtils::Base64Decode(base64EncodedData);
}

}  // namespace VimoUtils::Data
