/*
 * Turns an upload body back into its JSON, so tests can check what was sent. readUpload cuts the
 * body, compares the signature with an HMAC it computes itself, and then decrypts with
 * AES-256-CBC. The two results are independent: a wrong signature only leaves its flag false, and
 * decryption is still tried.
 */
#pragma once
// What the server does with an upload: split off the signature, undo the percent-encoding, check the
// signature, decrypt. Written against OpenSSL directly, apart from the code under test.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/common/base64.h"

namespace vimo_test {

// A body without a semicolon gives this in its default state: empty texts, no match and no JSON.
struct ReadUpload {
    std::string base64;
    std::string signature;
    bool signatureMatches = false;
    std::optional<std::string> json;  // none when it does not decrypt
};

inline std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the percent sign; a cut-off escape at the end is copied as it
        // stands. For "%2B" the size is 3 and 0 + 2 < 3 holds, so it becomes a plus.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The key is the decoded secret, not its Base64 text. The digits come out in lower case, which
// matters because the signature is compared as text.
inline std::string hmacHex(const std::string& secretBase64, const std::string& text) {
    const auto key = VimoUtils::Common::decodeBase64(secretBase64);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

inline ReadUpload readUpload(const std::string& body, const std::string& keyBase64, const std::string& ivBase64,
                             const std::string& secretBase64) {
    ReadUpload read;
    // Semicolons inside the payload are escaped as %3B, so the last bare one is the separator.
    const auto semicolon = body.rfind(';');
    if (semicolon == std::string::npos) return read;
    read.base64 = percentDecoded(body.substr(0, semicolon));
    read.signature = body.substr(semicolon + 1);
    read.signatureMatches = read.signature == hmacHex(secretBase64, read.base64);

    const auto key = VimoUtils::Common::decodeBase64(keyBase64);
    const auto iv = VimoUtils::Common::decodeBase64(ivBase64);
    const auto cipher = VimoUtils::Common::decodeBase64(read.base64);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // One block more than the input, the room OpenSSL asks for when decrypting.
    std::vector<unsigned char> plain(cipher.size() + 16);
    int written = 0, last = 0;
    // JSON is set only if all three steps succeed; the final one checks the padding. For 20 bytes
    // of text the cipher has 32: the update writes 16, the final step 4 more, and written + last
    // gives 20.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
        EVP_DecryptUpdate(context.get(), plain.data(), &written, cipher.data(), static_cast<int>(cipher.size())) == 1 &&
        EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last) == 1)
        read.json = std::string(plain.begin(), plain.begin() + written + last);
    return read;
}

// Demo key material for the tests: 32 and 16 ASCII characters, a 63-character secret.
inline constexpr const char* kTestKey = "MDEyMzQ1Njc4OWFiY2RlZmdoaWprbG1ub3BxcnN0dXY=";
inline constexpr const char* kTestIv = "dGVzdC12ZWN0b3ItMTIzNA==";
inline constexpr const char* kTestSecret =
    "c2lnbmluZy1zZWNyZXQtZm9yLXRoZS10ZXN0cy1vZi10aGUtb25saW5lLWxvZy0xMjM0NTY3ODkwMTIzNDU2";

}  // namespace vimo_test
