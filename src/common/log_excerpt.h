#pragma once
// What a log line may quote of text from outside (a server's answer, a file): a bounded start of it
// with every byte that could forge or garble a log line escaped.
#include <cstddef>
#include <string>
#include <string_view>

namespace VimoUtils::Common {

inline constexpr std::size_t kLogExcerptBytes = 200;

// Printable ASCII as it is; backslash as "\\"; line breaks and tabs as "\n", "\r", "\t"; every other
// byte as "\xNN". Text longer than `maxBytes` is cut there and ends in "... (N bytes)".
std::string logExcerpt(std::string_view text, std::size_t maxBytes = kLogExcerptBytes);

}  // namespace VimoUtils::Common
