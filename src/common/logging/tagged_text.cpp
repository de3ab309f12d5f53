/*
 * Puts bracketed tags before a message, so tags "a" and "b" with text "x" give "[A][B] x" in upper
 * case.
 */
#include "src/common/logging/tagged_text.h"

#include "src/common/logging/invariant_upper.h"

namespace VimoUtils::Common::Logging {

std::string ComposeTaggedText(const Tags& tags, std::string_view text, TagCase tagCase) {
    // Returns early so that untagged text gets no leading blank.
    if (tags.empty()) return std::string(text);
    std::string composed;
    for (const auto& tag : tags) {
        composed += '[';
        composed += tagCase == TagCase::Upper ? InvariantUpper(tag) : tag;
        composed += ']';
    }
    composed += ' ';
    composed += text;
    return composed;
}

}  // namespace VimoUtils::Common::Logging
