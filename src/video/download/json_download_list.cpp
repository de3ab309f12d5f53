/*
 * Reads a numbered list of files and their sizes out of JSON text. The entries are checked one by
 * one into local lists, which replace the members only after the whole text has passed.
 */
#include "src/video/download/json_download_list.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "src/common/exceptions.h"

namespace VimoUtils::Interface::Android {

namespace {

using nlohmann::json;

// The integer reader's rules: an optional minus and decimal digits, nothing else, within 64 bits.
std::int64_t parseSize(const json& size) {
    if (size.is_number_integer()) {
        // A JSON number above INT64_MAX is held as unsigned and would turn negative in the
        // conversion below, so it is refused first.
        if (size.is_number_unsigned() && size.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            throw FormatException("Value was either too large or too small for an Int64.");
        return size.get<std::int64_t>();
    }
    if (size.is_string()) {
        const auto& text = size.get_ref<const std::string&>();
        std::int64_t value = 0;
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error == std::errc::result_out_of_range)
            throw FormatException("Value was either too large or too small for an Int64.");
        // The whole text must be consumed: "12a" stops at the "a" and falls through to the format
        // error, as does an empty string.
        if (error == std::errc() && stop == end && !text.empty()) return value;
    }
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

void JsonDownloadList::parse(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    json list = json::parse(text, nullptr, false);
    if (!list.is_object()) throw FormatException("The download list is not a JSON object.");

    std::vector<std::string> names;
    std::vector<std::int64_t> sizes;
    for (std::size_t i = 0;; ++i) {
        auto member = list.find("file" + std::to_string(i));
        // With file0, file1 and file3 present, the search ends at file2 and the list has two
        // entries.
        if (member == list.end()) break;
        if (!member->is_object())
            throw FormatException("Download list entry " + std::to_string(i) + " is not an object.");
        auto name = member->find("name");
        auto size = member->find("size");
        if (name == member->end() || !name->is_string() || size == member->end())
            throw FormatException("Download list entry " + std::to_string(i) + " needs a name and a size.");
        names.push_back(name->get<std::string>());
        sizes.push_back(parseSize(*size));
    }
    // Nothing above touches the members, so a throw at any entry keeps the previous lists.
    fileNames = std::move(names);
    fileSizeInBytes = std::move(sizes);
}

}  // namespace VimoUtils::Interface::Android
