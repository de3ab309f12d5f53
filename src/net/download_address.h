#pragma once
#include <string_view>

namespace VimoUtils::Data {

// An http or https address with a host part and no blank, control character or brace or bracket
// anywhere (the download tool would read those as a pattern of many addresses).
bool isPlainWebAddress(std::string_view url);

}  // namespace VimoUtils::Data
