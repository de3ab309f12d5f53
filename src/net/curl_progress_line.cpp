/*
 * Turns raw curl output into progress values in two steps: CurlOutputLines joins chunks into whole
 * lines, and parseCurlProgressLine() reads the percentage and the time left from one line.
 * Unfinished text stays in pending_ between feed() calls, so finish() has to be called after the
 * last chunk.
 */
#include "src/net/curl_progress_line.h"

#include <cctype>
#include <charconv>
#include <regex>
#include <sstream>

namespace VimoUtils::Data::Curl {

namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Counted from 0: in "42 100M 42 42.0M 0 0 5000k 0 0:00:20 0:00:08 0:00:12 5100k" field 10 is
// 0:00:12, and field 0 gives 42 percent.
constexpr std::size_t kTimeLeftField = 10;  // the eleventh column

}  // namespace

CurlProgress parseCurlProgressLine(std::string_view line) {
    CurlProgress progress;
    const auto text = trim(line);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return progress;

    std::vector<std::string> fields;
    std::istringstream in{std::string(text)};
    for (std::string field; in >> field;) fields.push_back(field);

    int percent = -1;
    const auto& first = fields.front();
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), percent);
    // The whole field must be a number: "12x" counts as no percentage, though the time left may
    // still be set.
    if (error != std::errc() || end != first.data() + first.size()) percent = -1;

    if (fields.size() > kTimeLeftField) {
        static const std::regex kClock(R"(^\d{1,2}:\d{2}:\d{2}$)");
        const std::string left(trim(fields[kTimeLeftField]));
        if (std::regex_match(left, kClock)) progress.eta = left;
    }
    if (percent > 0) progress.percent = percent;
    return progress;
}

std::vector<std::string> CurlOutputLines::feed(std::string_view chunk) {
    std::vector<std::string> lines;
    for (char c : chunk) {
        // For "\r\n" the second character finds pending_ empty, so no blank line comes out.
        if (c == '\r' || c == '\n') {
            if (!pending_.empty()) lines.push_back(std::move(pending_));
            // A moved-from string has unspecified content, so it is cleared before reuse.
            pending_.clear();
        } else {
            pending_ += c;
        }
    }
    return lines;
}

std::optional<std::string> CurlOutputLines::finish() {
    if (pending_.empty()) return std::nullopt;
    auto rest = std::move(pending_);
    pending_.clear();
    return rest;
}

}  // namespace VimoUtils::Data::Curl
