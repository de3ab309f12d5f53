#pragma once
// A letter as the workbooks print it for reading: capital and small together ("m" -> "Mm").
#include <cctype>
#include <string>
#include <string_view>

namespace demo::games {

inline std::string letterPair(std::string_view letter) {
    if (letter.empty()) return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter.front())))) +
           std::string(letter);
}

}  // namespace demo::games
