/*
 * Encodes and decodes Base64 through OpenSSL's block functions, adding the form checks and length
 * corrections around them. Decoding depends on its order: white space is stripped, the form is
 * checked and the padding counted, whole blocks are decoded, and the bytes that padding stands for
 * are cut off.
 */
#include "src/common/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "src/common/exceptions.h"

namespace VimoUtils::Common {

namespace {

constexpr const char* kInvalidBase64 = "The input is not a valid Base-64 string.";

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Wrapped lines and a final line break are common in hand-made or tool-made copies.
std::string withoutWhiteSpace(std::string_view text) {
    std::string letters;
    letters.reserve(text.size());
    for (const char c : text)
        if (!isWhiteSpace(c)) letters += c;
    return letters;
}

// OpenSSL's block decoder does not report padding, so the form is checked here.
std::size_t paddingOf(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatException(kInvalidBase64);
    // For text made only of "=", find_last_not_of returns npos and npos + 1 wraps to 0, so "===="
    // counts as 4 and is refused below.
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    if (padding > 2) throw FormatException(kInvalidBase64);
    // Only the trailing "=" are excluded from this check, so one further forward, as in "TQ=A", is
    // rejected as a non-letter.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), isBase64Letter))
        throw FormatException(kInvalidBase64);
    return padding;
}

}  // namespace

std::string encodeBase64(std::span<const unsigned char> bytes) {
    // OpenSSL takes and returns int lengths; this limit keeps the longer encoded text within int
    // as well.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) throw ArgumentException("Input too long for Base64.");
    // Each started group of 3 bytes becomes 4 letters: 4 bytes give 4 * (6 / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string encodeBase64(std::string_view bytes) {
    return encodeBase64(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

std::vector<unsigned char> decodeBase64(std::string_view anyText) {
    const std::string text = withoutWhiteSpace(anyText);
    const std::size_t padding = paddingOf(text);
    if (text.empty()) return {};
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw FormatException(kInvalidBase64);
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) throw FormatException(kInvalidBase64);
    // The decoder counts padding as zero bytes: "TQ==" yields 3, and subtracting 2 leaves the
    // single byte "M".
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace VimoUtils::Common
