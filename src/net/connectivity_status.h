#pragma once
// The process-wide internet status as the connectivity check reports it.

namespace VimoUtils::Data::Connectivity {

enum class ConnectivityStatus { NOT_CHECKED = 0, CHECKING = 1, CONNECTED = 2, NOT_CONNECTED = 3 };

}  // namespace VimoUtils::Data::Connectivity
