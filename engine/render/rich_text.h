#pragma once
// Rich text markup: <color=#RRGGBB[AA]> or <color=name>, <link="id"> (or <link=id>), <b>, <i>, <u>
// and their closing tags. Unknown tags stay as literal text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextSpan {
    std::string text;
    bool hasColor = false;  // otherwise the text's own colour
    Color color;
    std::string link;  // empty outside links
    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> parseRichText(std::string_view markup);
// Parses "#RRGGBB", "#RRGGBBAA" or a basic colour name; false when it is neither.
bool parseColor(std::string_view text, Color& out);

}  // namespace engine
