#pragma once
// Text alignments by the names content files use ("TopLeft", "Center", "BottomRight", ...).
#include <optional>
#include <string_view>

#include "engine/render/text_anchor.h"

namespace VimoUtils::Interface {

// Nothing for a name that is not one of the nine alignments (case matters).
std::optional<engine::TextAnchor> parseTextAlignment(std::string_view name);

}  // namespace VimoUtils::Interface
