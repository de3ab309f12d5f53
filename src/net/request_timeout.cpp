/*
 * Rounds by hand from floor and fraction, independent of the floating-point rounding mode.
 */
#include "src/net/request_timeout.h"

#include <cmath>
#include <limits>

namespace VimoUtils::Data::API {

int requestTimeoutSeconds(double timeout) {
    if (!(timeout > 0)) return 0;  // also NaN
    constexpr double kLongest = std::numeric_limits<int>::max();
    // Also catches infinity; converting a value beyond int's range would be undefined.
    if (timeout >= kLongest) return std::numeric_limits<int>::max();
    const double whole = std::floor(timeout);
    const double fraction = timeout - whole;
    double rounded = fraction < 0.5 ? whole : whole + 1;
    if (fraction == 0.5 && std::fmod(whole, 2.0) == 0) rounded = whole;
    return static_cast<int>(rounded);
}

}  // namespace VimoUtils::Data::API
