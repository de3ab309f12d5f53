#pragma once
#include "src/net/connectivity_status.h"

namespace VimoUtils::Data::Connectivity {

// The member's name as written in code ("CONNECTED"); "UNKNOWN" for a value outside the enumeration.
const char* connectivityStatusName(ConnectivityStatus status);

}  // namespace VimoUtils::Data::Connectivity
