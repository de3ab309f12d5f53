#pragma once
// A message's tags, in the order the caller gave them (possibly none).
#include <string>
#include <vector>

namespace VimoUtils::Common::Logging {

using Tags = std::vector<std::string>;

}  // namespace VimoUtils::Common::Logging
