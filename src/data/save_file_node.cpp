/*
 * Gives typed access to one member of a content object that stores text. A node keeps a pointer to
 * the content and a key, and looks the member up again on each use, so the content must outlive
 * it. Typed assignments turn the value into text and end in the string_view overload; typed reads
 * go through textAdding and then a tolerant parser that never reports an error.
 */
#include "src/data/save_file_node.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "src/data/save_file_text.h"

namespace VimoUtils::Data {

namespace {

std::string_view trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <class N>
N parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    N value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: " +12 " gives 12, but "12abc", "1.5" read as int, and the
    // out-of-range "3000000000" give 0.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size() ? value : N{};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int textToInt(std::string_view text) { return parseNumber<int>(text); }
float textToFloat(std::string_view text) { return parseNumber<float>(text); }

bool textToBool(std::string_view text) {
    const std::string_view word = trimmed(text);
    if (equalsIgnoringCase(word, "true")) return true;
    if (equalsIgnoringCase(word, "false")) return false;
    // Tests the untrimmed text, so a lone blank is true, and so is "0".
    return !text.empty();
}

bool SaveFileNode::exists() const { return content_->contains(key_); }

std::string SaveFileNode::Value() const {
    auto it = content_->find(key_);
    return it == content_->end() ? std::string() : saveFileValueText(*it);
}

std::string SaveFileNode::textAdding(std::string_view emptyText) {
    // Reading changes the content here: AsInt on a missing key stores "0", and exists() is true
    // afterwards.
    if (!exists()) (*content_)[key_] = std::string(emptyText);
    return Value();
}

int SaveFileNode::AsInt() { return textToInt(textAdding("0")); }
float SaveFileNode::AsFloat() { return textToFloat(textAdding("0")); }
bool SaveFileNode::AsBool() { return textToBool(textAdding("false")); }

SaveFileNode& SaveFileNode::operator=(std::string_view text) {
    (*content_)[key_] = std::string(text);
    return *this;
}
SaveFileNode& SaveFileNode::operator=(int value) { return *this = std::to_string(value); }
SaveFileNode& SaveFileNode::operator=(float value) { return *this = floatToSaveFileText(value); }
SaveFileNode& SaveFileNode::operator=(bool value) { return *this = std::string_view(value ? "true" : "false"); }

}  // namespace VimoUtils::Data
