/*
 * Translates alignment names into the engine's text anchors by searching a fixed table for an
 * exact match.
 */
#include "src/interface/loading_text/text_alignment_names.h"

#include <array>
#include <utility>

namespace VimoUtils::Interface {

std::optional<engine::TextAnchor> parseTextAlignment(std::string_view name) {
    using engine::TextAnchor;
    // The size must equal the number of rows: spare slots would hold an empty name, and an empty
    // input would then match instead of yielding nothing.
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> names{{
        {"TopLeft", TextAnchor::UpperLeft},
        {"Top", TextAnchor::UpperCenter},
        {"TopRight", TextAnchor::UpperRight},
        {"Left", TextAnchor::MiddleLeft},
        {"Center", TextAnchor::MiddleCenter},
        {"Right", TextAnchor::MiddleRight},
        {"BottomLeft", TextAnchor::LowerLeft},
        {"Bottom", TextAnchor::LowerCenter},
        {"BottomRight", TextAnchor::LowerRight},
    }};
    for (const auto& [text, anchor] : names)
        if (text == name) return anchor;
    return std::nullopt;
}

}  // namespace VimoUtils::Interface
