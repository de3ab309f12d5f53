#pragma once
// The text form of whatever a caller logs: strings as they are, a null string as "null",
// anything else through its stream output.
#include <concepts>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace VimoUtils::Common::Logging {

class MessageText {
public:
    MessageText(std::string text) : text_(std::move(text)) {}
    MessageText(std::string_view text) : text_(text) {}
    MessageText(const char* text) : text_(text ? text : "null") {}
    MessageText(std::nullptr_t) : text_("null") {}

    template <class T>
    requires(!std::convertible_to<const T&, std::string_view> &&
             requires(std::ostream & out, const T& value) { out << value; }) MessageText(const T& value) {
        std::ostringstream out;
        out << value;
        text_ = out.str();
    }

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

}  // namespace VimoUtils::Common::Logging
