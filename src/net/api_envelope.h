#pragma once
// The JSON form of an API answer: an object with "Status" (number or name), "Message" and "Data",
// member names matched without regard to case. The data stays JSON for its type's converter.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "src/net/api_status.h"

namespace VimoUtils::Data::API {

// The answer is not the envelope (or its data not the expected shape); the text says why.
class APIResponseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct APIEnvelope {
    APIStatus Status = APIStatus::OK;  // an answer that leaves it out
    std::string Message;               // empty when absent or null
    nlohmann::json Data;               // null when absent
};

// The member called `name` in any case; an exact match wins over the others. Null when absent.
const nlohmann::json* findMemberIgnoringCase(const nlohmann::json& object, std::string_view name);

// Throws APIResponseError for text that is not JSON or not an envelope.
APIEnvelope readAPIEnvelope(std::string_view body);
nlohmann::json writeAPIEnvelope(APIStatus status, const std::string& message, nlohmann::json data);

}  // namespace VimoUtils::Data::API
