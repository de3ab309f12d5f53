#pragma once
#include <string>
#include <string_view>

#include "src/common/logging/log_tags.h"

namespace VimoUtils::Common::Logging {

enum class TagCase { AsGiven, Upper };

// Each tag in brackets without separators, one blank, then the text ("[A][B] text");
// the text alone when there are no tags.
std::string ComposeTaggedText(const Tags& tags, std::string_view text, TagCase tagCase = TagCase::AsGiven);

}  // namespace VimoUtils::Common::Logging
