/*
 * Maps statuses to names and back from numbers or names, giving no value for unknown input.
 */
#include "src/net/api_status.h"

#include "src/net/ascii_case.h"

namespace VimoUtils::Data::API {

namespace {
// Both lookups search this list, so a new status must be added here and given its own name in
// apiStatusName.
constexpr APIStatus kStatuses[] = {APIStatus::OK, APIStatus::ERROR};
}

const char* apiStatusName(APIStatus status) { return status == APIStatus::OK ? "OK" : "ERROR"; }

std::optional<APIStatus> apiStatusFromNumber(std::int64_t number) {
    for (APIStatus s : kStatuses)
        if (number == static_cast<std::int64_t>(s)) return s;
    return std::nullopt;
}

std::optional<APIStatus> apiStatusFromName(std::string_view name) {
    for (APIStatus s : kStatuses)
        if (equalsIgnoringAsciiCase(name, apiStatusName(s))) return s;
    return std::nullopt;
}

}  // namespace VimoUtils::Data::API
