/*
 * Joins tags and text into one string, so each call makes a single console entry; an empty tag
 * still prints as "[]".
 */
#include "src/net/net_log.h"

namespace VimoUtils::Data {

void netLog(engine::LogKind kind, const std::vector<std::string>& tags, std::string_view text) {
    std::string line;
    for (const auto& tag : tags) line += "[" + tag + "]";
    if (!line.empty()) line += " ";
    line += text;
    engine::ConsoleLog::write(kind, line);
}

}  // namespace VimoUtils::Data
