/*
 * Parses and prints dotted version numbers. parse() cuts the text at each dot and lets component()
 * check every piece, so one bad piece rejects the whole text; "1.4.2" becomes 1, 4, 2 and
 * kMissing. toString() leaves missing components out, so parsed numbers keep their component
 * count.
 */
#include "src/net/version_number.h"

#include <array>
#include <charconv>
#include <limits>

namespace VimoUtils::Data::API::Responses {

namespace {

std::optional<std::int32_t> component(std::string_view digits) {
    // Empty pieces come from texts such as "1..2" or "1.".
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;  // no sign, blank or other decoration
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits alone can still overflow: 2147483648 is rejected here.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<VersionNumber> VersionNumber::parse(std::string_view text) {
    std::array<std::int32_t, 4> parts{kMissing, kMissing, kMissing, kMissing};
    std::size_t count = 0;
    for (;;) {
        const std::size_t dot = text.find('.');
        // Checked before storing, so a fifth component cannot write past the array.
        if (count == parts.size()) return std::nullopt;
        // Without a further dot, substr takes the whole remaining text.
        const auto value = component(text.substr(0, dot));
        if (!value) return std::nullopt;
        parts[count++] = *value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return VersionNumber{parts[0], parts[1], parts[2], parts[3]};
}

std::string VersionNumber::toString() const {
    std::string text = std::to_string(major) + "." + std::to_string(minor);
    if (build != kMissing) {
        text += "." + std::to_string(build);
        if (revision != kMissing) text += "." + std::to_string(revision);
    }
    return text;
}

}  // namespace VimoUtils::Data::API::Responses
