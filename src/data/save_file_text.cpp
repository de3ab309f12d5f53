/*
 * Turns a save file's content into its stored text and back. Writing walks the JSON tree
 * recursively and puts each scalar through one text conversion and one quoting step; reading
 * parses the text, refuses what cannot be a save file and rebuilds the tree with each scalar as a
 * string. Content that has been through one round therefore comes back the same on the next. The
 * functions share no state; failures leave as exceptions.
 */
#include "src/data/save_file_text.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "src/common/exceptions.h"
#include "src/data/refused_copy.h"

namespace VimoUtils::Data {

namespace {

// Bytes from 0x80 up are copied as they stand, so UTF-8 text stays UTF-8. The cast to unsigned
// char matters there: with a signed char such a byte is negative and would be taken for a control
// character.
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

bool isNested(const nlohmann::ordered_json& value) { return value.is_object() || value.is_array(); }

// The document model keeps every scalar as text, null included.
std::string scalarText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string: return value.get<std::string>();
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        // Narrowing to float first drops digits that a float cannot carry, so a double 0.1 is
        // stored as 0.1.
        case nlohmann::json::value_t::number_float: return floatToSaveFileText(value.get<float>());
        case nlohmann::json::value_t::null: return "null";
        // Binary and discarded values end here, as they have no text form.
        default: throw ArgumentException("A save file holds only text, number, boolean, object and array values.");
    }
}

// Recursive: {"a":1,"b":[true,null]} becomes {"a":"1", "b":["true", "null"]}. For an array,
// items() supplies the index as key, which is not written.
void appendValue(std::string& out, const nlohmann::ordered_json& value) {
    if (!isNested(value)) {
        appendQuoted(out, scalarText(value));
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
        if (!first) out += ", ";
        first = false;
        if (object) {
            appendQuoted(out, key);
            out += ':';
        }
        appendValue(out, member);
    }
    out += object ? '}' : ']';
}

// Scalars become their text at every depth; objects and arrays keep their shape.
nlohmann::ordered_json asTextTree(const nlohmann::ordered_json& value) {
    if (!isNested(value)) return scalarText(value);
    nlohmann::ordered_json tree =
        value.is_object() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::array();
    for (const auto& [key, member] : value.items()) {
        if (value.is_object()) tree[key] = asTextTree(member);
        else
            tree.push_back(asTextTree(member));
    }
    return tree;
}

}  // namespace

// Uses to_chars because it ignores the locale, so the decimal sign stays a point. It writes no
// terminating null, hence the length taken from result.ptr. 1234567 keeps its digits, while
// 12345678 needs more than seven and becomes 1.234568e+07.
std::string floatToSaveFileText(float value) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

std::string toSaveFileText(const nlohmann::ordered_json& content) {
    // appendValue would write an array or a scalar as well, but parseSaveFileText would then
    // refuse the text with NotAnObject.
    if (!content.is_object()) throw ArgumentException("A save file's content must be a JSON object.", "content");
    std::string text;
    appendValue(text, content);
    return text;
}

std::string saveFileValueText(const nlohmann::ordered_json& value) {
    // A string is returned raw, without the quotes and escapes that it gets inside a nested value.
    if (value.is_string()) return value.get<std::string>();
    if (!isNested(value)) return scalarText(value);
    std::string text;
    appendValue(text, value);
    return text;
}

nlohmann::ordered_json parseSaveFileText(std::string_view text) {
    // Far deeper than any stored value. Deeper objects and arrays are left out of the tree as it is built
    // (the parser counts those around the one that starts), since copying and walking it recurse.
    constexpr int kMaxDepth = 64;
    using Event = nlohmann::ordered_json::parse_event_t;
    bool tooDeep = false;
    // The final false turns off parse exceptions, so malformed text, empty text included, gives a
    // discarded value. The root starts at depth 0, so 64 nested levels are kept and the 65th sets
    // tooDeep.
    const auto parsed = nlohmann::ordered_json::parse(
        text,
        [&tooDeep](int depth, Event event, nlohmann::ordered_json&) {
            if ((event != Event::object_start && event != Event::array_start) || depth < kMaxDepth) return true;
            tooDeep = true;
            return false;
        },
        false);
    if (parsed.is_discarded()) throw RefusedCopyException(CopyRefusal::NotJson, "Could not parse data");
    // The tree now lacks the parts that were left out, so it is refused instead of being returned
    // incomplete.
    if (tooDeep) throw RefusedCopyException(CopyRefusal::TooDeep, "Could not parse data");
    if (!parsed.is_object()) throw RefusedCopyException(CopyRefusal::NotAnObject, "Could not parse data");
    return asTextTree(parsed);
}

}  // namespace VimoUtils::Data
