/*
 * Converts between the "Data" object of a server answer and ServerVersion. Read() looks the
 * members up ignoring case and gives each to its own reader: an unusable version only becomes
 * none, while a URL or size of the wrong type throws. Write() stores missing values as null, which
 * Read() turns back into none.
 */
#include "src/net/server_version.h"

#include <limits>

#include "src/net/api_envelope.h"

namespace VimoUtils::Data::API::Responses {

namespace {

using Json = nlohmann::json;

constexpr const char* kUnknownVersion = "UNKNOWN";

std::optional<VersionNumber> readVersion(const Json* version) {
    // Anything that is not the text of a version number means the server does not know one.
    if (!version || !version->is_string()) return std::nullopt;
    const auto& text = version->get_ref<const std::string&>();
    // The comparison is case-sensitive, but other spellings such as "unknown" still end as none,
    // since parse() accepts only digits and dots.
    if (text.empty() || text == kUnknownVersion) return std::nullopt;
    return VersionNumber::parse(text);
}

std::optional<std::string> readURL(const Json* url) {
    if (!url || url->is_null()) return std::nullopt;
    if (!url->is_string()) throw APIResponseError("\"URL\" is not a text");
    return url->get<std::string>();
}

std::int64_t readSize(const Json* size) {
    if (!size || size->is_null()) return 0;
    if (!size->is_number_integer()) throw APIResponseError("\"Size\" is not an integer");
    // The JSON library keeps large positive numbers unsigned; 9223372036854775808 would not fit
    // the signed result. Negative sizes pass here and fail IsValid().
    if (size->is_number_unsigned() &&
        size->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        throw APIResponseError("\"Size\" is out of range");
    return size->get<std::int64_t>();
}

}  // namespace

ServerVersion ServerVersionConverter::Read(const Json& data) {
    if (!data.is_object()) throw APIResponseError("\"Data\" is not an object");
    return {readVersion(findMemberIgnoringCase(data, "Version")), readURL(findMemberIgnoringCase(data, "URL")),
            readSize(findMemberIgnoringCase(data, "Size"))};
}

Json ServerVersionConverter::Write(const ServerVersion& version) {
    return Json{{"Version", version.Version ? Json(version.Version->toString()) : Json()},
                {"URL", version.URL ? Json(*version.URL) : Json()},
                {"Size", version.Size}};
}

}  // namespace VimoUtils::Data::API::Responses
