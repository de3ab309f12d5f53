/*
 * Upper-cases UTF-8 text without consulting a locale: pure ASCII takes a byte-wise path, and
 * anything else is decoded, mapped and re-encoded by ICU one code point at a time.
 */
#include "src/common/logging/invariant_upper.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace VimoUtils::Common::Logging {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string InvariantUpper(std::string_view text) {
    if (IsAscii(text)) {
        std::string upper(text);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return upper;
    }
    // Simple (one code point to one) mapping keeps the tag's length and leaves invalid bytes as they are.
    std::string upper;
    // Only a first guess, since the byte count can change: dotless i (U+0131, two bytes) becomes
    // the one-byte I.
    upper.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 codePoint = 0;
        U8_NEXT(bytes, offset, length, codePoint);
        // U8_NEXT gives a negative value for an ill-formed sequence but has already moved offset
        // past it, so the loop still advances.
        if (codePoint < 0) {
            upper.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
            continue;
        }
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t encodedLength = 0;
        U8_APPEND_UNSAFE(encoded, encodedLength, u_toupper(codePoint));
        upper.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(encodedLength));
    }
    return upper;
}

}  // namespace VimoUtils::Common::Logging
