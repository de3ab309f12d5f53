#pragma once
// The process-wide internet status, as the connectivity check reports it.
#include <cstdint>

namespace VimoUtils::Data::Connectivity {

enum class ConnectivityStatus : std::int32_t { NOT_CHECKED = 0, CHECKING = 1, CONNECTED = 2, NOT_CONNECTED = 3 };

}  // namespace VimoUtils::Data::Connectivity
