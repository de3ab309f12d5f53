/*
 * Copies text byte by byte, replacing control bytes with \x escapes and leaving other UTF-8 bytes
 * as they are, so accented letters stay readable.
 */
#include "app/printable_text.h"

#include <cstdio>

namespace app {

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned char c) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Doubled, so that a literal \x1b in the text cannot be taken for an escape written here.
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            escape(c);
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080 to U+009F: the C1 controls (CSI among them) in UTF-8.
            escape(c);
            // Uses up the second byte too: c2 9b comes out as \xc2\x9b.
            escape(static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace app
