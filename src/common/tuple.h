#pragma once
// A plain pair whose members read as First and Second.
#include <utility>

namespace VimoUtils::Common {

template <typename T1, typename T2>
struct Tuple {
    T1 First{};
    T2 Second{};

    Tuple() = default;
    Tuple(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
    bool operator==(const Tuple&) const = default;
};

}  // namespace VimoUtils::Common
