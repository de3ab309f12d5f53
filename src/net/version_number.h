#pragma once
// A version number of two to four dot-separated non-negative integers ("1.4", "1.4.2.0"). A missing
// component ranks below any present one, so 1.2 is older than 1.2.0.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VimoUtils::Data::API::Responses {

struct VersionNumber {
    static constexpr std::int32_t kMissing = -1;

    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t build = kMissing;
    std::int32_t revision = kMissing;

    // None for anything but two to four components of decimal digits, each within 32 bits.
    static std::optional<VersionNumber> parse(std::string_view text);
    std::string toString() const;

    auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace VimoUtils::Data::API::Responses
