/*
 * Converts a grid position to and from text; parseRaw reads back what ToString(true) writes, but
 * not the bracketed form.
 */
#include "src/gameutil/grid_point.h"

#include <charconv>

#include "src/common/exceptions.h"

namespace VimoUtils::GameUtil {

namespace {

int parseCoordinate(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses leftovers such as "5a"; a number too large for int sets ec.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        throw FormatException("Input string was not in a correct format.");
    return value;
}

}  // namespace

GridPoint GridPoint::parseRaw(std::string_view raw) {
    // Splits at the first comma, so "1,2,3" leaves "2,3" as the column and throws.
    const std::size_t comma = raw.find(',');
    if (comma == std::string_view::npos) throw FormatException("Input string was not in a correct format.");
    return {parseCoordinate(raw.substr(0, comma)), parseCoordinate(raw.substr(comma + 1))};
}

std::string GridPoint::ToString(bool raw) const {
    const std::string inner = std::to_string(x) + "," + std::to_string(y);
    return raw ? inner : "(" + inner + ")";
}

}  // namespace VimoUtils::GameUtil
