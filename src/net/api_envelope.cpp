/*
 * Converts between the text of an API answer and its envelope of status, message and raw data.
 * Reading parses the text, looks up the three members without regard to case and turns each
 * mismatch it checks for into an APIResponseError; writing builds the same shape with a numeric
 * status.
 */
#include "src/net/api_envelope.h"

#include "src/net/ascii_case.h"

namespace VimoUtils::Data::API {

namespace {

using Json = nlohmann::json;

// 0 and "ok" both give OK, while 2, 0.0 or true throw.
APIStatus readStatus(const Json& status) {
    if (status.is_number_integer()) {
        if (auto s = apiStatusFromNumber(status.get<std::int64_t>())) return *s;
        throw APIResponseError("unknown status number " + status.dump());
    }
    if (status.is_string()) {
        if (auto s = apiStatusFromName(status.get_ref<const std::string&>())) return *s;
        throw APIResponseError("unknown status name " + status.dump());
    }
    throw APIResponseError("\"Status\" is neither a number nor a name");
}

// J may be const or not: the public lookup gets a read-only pointer, and readAPIEnvelope a
// writable one it can move from.
template <class J>
J* findMember(J& object, std::string_view name) {
    if (auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (equalsIgnoringAsciiCase(it.key(), name)) return &it.value();
    return nullptr;
}

}  // namespace

const Json* findMemberIgnoringCase(const Json& object, std::string_view name) { return findMember(object, name); }

APIEnvelope readAPIEnvelope(std::string_view body) {
    // With exceptions turned off, bad text yields a discarded value, so callers see
    // APIResponseError instead of the library's parse error.
    Json root = Json::parse(body, nullptr, false);
    if (root.is_discarded()) throw APIResponseError("the answer is not JSON");
    if (!root.is_object()) throw APIResponseError("the answer is not a JSON object");
    APIEnvelope envelope;
    // A null status counts as absent and leaves the default OK.
    if (const Json* status = findMemberIgnoringCase(root, "Status"); status && !status->is_null())
        envelope.Status = readStatus(*status);
    if (const Json* message = findMemberIgnoringCase(root, "Message"); message && !message->is_null()) {
        if (!message->is_string()) throw APIResponseError("\"Message\" is not a text");
        envelope.Message = message->get<std::string>();
    }
    // Moved, not copied, since root is dropped on return.
    if (Json* data = findMember(root, "Data")) envelope.Data = std::move(*data);
    return envelope;
}

Json writeAPIEnvelope(APIStatus status, const std::string& message, Json data) {
    return Json{{"Status", static_cast<std::int32_t>(status)}, {"Message", message}, {"Data", std::move(data)}};
}

}  // namespace VimoUtils::Data::API
