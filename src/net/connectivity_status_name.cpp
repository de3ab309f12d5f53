/*
 * Maps a status to a string literal for log lines, so the caller has nothing to free.
 */
#include "src/net/connectivity_status_name.h"

namespace VimoUtils::Data::Connectivity {

const char* connectivityStatusName(ConnectivityStatus status) {
    // There is no default case, so compilers can warn when an enumerator is not handled.
    switch (status) {
        case ConnectivityStatus::NOT_CHECKED: return "NOT_CHECKED";
        case ConnectivityStatus::CHECKING: return "CHECKING";
        case ConnectivityStatus::CONNECTED: return "CONNECTED";
        case ConnectivityStatus::NOT_CONNECTED: return "NOT_CONNECTED";
    }
    return "UNKNOWN";
}

}  // namespace VimoUtils::Data::Connectivity
