#pragma once
#include <string_view>

namespace VimoUtils::Data {

// An http or https address with a host part and no blank or control character anywhere.
bool isPlainWebAddress(std::string_view url);

}  // namespace VimoUtils::Data
