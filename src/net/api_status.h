#pragma once
// The outcome an API answer reports.
#include <cstdint>
#include <optional>
#include <string_view>

namespace VimoUtils::Data::API {

enum class APIStatus : std::int32_t { OK = 0, ERROR = 1 };

const char* apiStatusName(APIStatus status);
// The status a number stands for; none for numbers without a status.
std::optional<APIStatus> apiStatusFromNumber(std::int64_t number);
// The status a name stands for, without regard to case.
std::optional<APIStatus> apiStatusFromName(std::string_view name);

}  // namespace VimoUtils::Data::API
