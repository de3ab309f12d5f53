#include "src/common/log_excerpt.h"

#include <cstdio>

namespace VimoUtils::Common {

std::string logExcerpt(std::string_view text, std::size_t maxBytes) {
    std::string excerpt;
    for (const char c : text.substr(0, maxBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': excerpt += "\\\\"; break;
            case '\n': excerpt += "\\n"; break;
            case '\r': excerpt += "\\r"; break;
            case '\t': excerpt += "\\t"; break;
            default:
                if (byte >= 0x20 && byte < 0x7f) {
                    excerpt += c;
                } else {
                    char escaped[5];
                    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                    excerpt += escaped;
                }
        }
    }
    if (text.size() > maxBytes) excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    return excerpt;
}

}  // namespace VimoUtils::Common
