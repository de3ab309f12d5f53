/*
 * Turns typed text into a page number and fits page numbers to a range. Text is trimmed, checked
 * to be digits only after its sign, parsed in 64 bits and then cut to int's limits.
 */
#include "src/magazine/page_number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace VimoUtils::Interface::VirtualRevista {

namespace {
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
}  // namespace

std::optional<std::int64_t> readPageNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // from_chars leaves value at 0 when the digits overflow 64 bits, so the error must be tested
    // as well as the size.
    if (error == std::errc::result_out_of_range || value > kIntMax) value = kIntMax;
    return negative ? std::max(-value, kIntMin) : value;
}

std::int64_t typedPageNumber(std::string_view text) {
    const auto number = readPageNumber(text);
    return number && *number > 0 ? *number : 0;
}

// With bounds 2 to 8, 7 gives 6, 1 gives 2 and 12 gives 8. A bound is returned as it stands, so an
// odd one gives an odd page.
int evenPageWithin(std::int64_t number, int minPage, int maxPage) {
    const std::int64_t raised = std::max<std::int64_t>(number & ~std::int64_t{1}, minPage);
    return static_cast<int>(std::min<std::int64_t>(raised, maxPage));
}

}  // namespace VimoUtils::Interface::VirtualRevista
