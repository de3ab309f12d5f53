#pragma once
// Text from outside (a recording) made safe to print on a terminal: control characters, C1
// controls and the backslash are written as escapes, so no line can move the cursor or pose as
// another line.
#include <string>
#include <string_view>

namespace app {

std::string printableText(std::string_view text);

}  // namespace app
