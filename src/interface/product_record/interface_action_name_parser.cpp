/*
 * Derives a chapter element from a playlist entry. The entry's type and sub-type decide whether
 * there is an element and of which kind, and the digits ending its target give the number.
 */
#include "src/interface/product_record/interface_action_name_parser.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "src/interface/product_record/interface_action.h"
#include "src/interface/product_record/virtual_element.h"

namespace VimoUtils::Interface::InterfacePlayList {

namespace {

// The cast matters: std::isspace is undefined for negative char values.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Standard integer parsing: optional surrounding white space, an optional sign, digits, no overflow.
bool parseInteger(std::string_view text, int& out) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    // Text left over after the digits, or a value too large for int, makes the parse fail.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int InterfaceActionNameParser::trailingNumber(const std::string& name) {
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return -1;
    int number = -1;
    // Tries ever longer suffixes and keeps the last that parses. "Game12" gives 2, then 12, and
    // "e12" fails, so 12 stays. With a 32-bit int, eleven nines leave 999999999, because longer
    // suffixes overflow.
    for (std::size_t length = 1; length <= name.size(); ++length) {
        int value = 0;
        if (parseInteger(std::string_view(name).substr(name.size() - length), value)) number = value;
    }
    return number;
}

std::unique_ptr<CapitolInterface::IElement> InterfaceActionNameParser::parse(const InterfaceAction& action) const {
    if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) return nullptr;
    bool lesson = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART;
    // A target without a final digit still yields an element, with number -1.
    return std::make_unique<VirtualElement>(
        lesson ? CapitolInterface::CapElementType::LESSON : CapitolInterface::CapElementType::GAME,
        trailingNumber(action.target));
}

}  // namespace VimoUtils::Interface::InterfacePlayList
