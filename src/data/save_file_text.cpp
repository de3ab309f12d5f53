#include "src/data/save_file_text.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Other control characters would make the copy unreadable to a strict JSON reader.
                if (static_cast<unsigned char>(c) < 0x20) {
                    std::array<char, 7> escaped{};
                    std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
                    out += escaped.data();
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string scalarText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string: return value.get<std::string>();
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float: return floatToSaveFileText(value.get<float>());
        default: throw ArgumentException("A save file holds only text, number and boolean values.");
    }
}

}  // namespace

std::string floatToSaveFileText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

std::string toSaveFileText(const nlohmann::ordered_json& content) {
    if (!content.is_object()) throw ArgumentException("A save file's content must be a JSON object.", "content");
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : content.items()) {
        if (!first) text += ", ";
        first = false;
        appendQuoted(text, key);
        text += ':';
        appendQuoted(text, scalarText(value));
    }
    text += '}';
    return text;
}

nlohmann::ordered_json parseSaveFileText(std::string_view text) {
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw FormatException("Could not parse data");
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    try {
        for (const auto& [key, value] : parsed.items()) content[key] = scalarText(value);
    } catch (const ArgumentException&) {
        throw FormatException("Could not parse data");
    }
    return content;
}

}  // namespace VimoUtils::Data
