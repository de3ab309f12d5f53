/*
 * Keeps a named pair of bounds, tests numbers against it and lists the integers it spans. Equal
 * bounds are refused, but a minimum above the maximum is accepted: getArray sorts the two, while
 * verify compares them as given.
 */
#include "src/gameutil/number_range.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "src/common/exceptions.h"

namespace VimoUtils::GameUtil {

NumberRange::NumberRange(int min, int max) : NumberRange(min, max, "unnamed") {}

NumberRange::NumberRange(int min, int max, std::string name) : nrMin(min), nrMax(max), _name(std::move(name)) {
    if (min == max) throw ArgumentException("Minimum and maximum cannot be equal!");
}

// The method says which bounds belong to the range: for 1 to 5, EQ_MIN_ONLY accepts 1 and refuses
// 5.
bool NumberRange::verify(int nr, ComparisonMethod m) const {
    switch (m) {
        case ComparisonMethod::EQ_MIN_ONLY: return nrMin <= nr && nr < nrMax;
        case ComparisonMethod::EQ_MAX_ONLY: return nrMin < nr && nr <= nrMax;
        case ComparisonMethod::EQ_NONE: return nrMin < nr && nr < nrMax;
        case ComparisonMethod::EQ: return nrMin <= nr && nr <= nrMax;
    }
    throw ArgumentException("Bad comparison method!");
}

std::vector<int> NumberRange::getArray() const {
    const int low = std::min(nrMin, nrMax), high = std::max(nrMin, nrMax);
    // Both ends are included, hence the extra one: 3 to 6 gives four entries.
    std::vector<int> out(static_cast<std::size_t>(high - low) + 1);
    std::iota(out.begin(), out.end(), low);
    return out;
}

std::string NumberRange::ToString() const { return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]"; }

}  // namespace VimoUtils::GameUtil
