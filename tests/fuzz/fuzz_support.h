#pragma once
// Shared by the fuzz targets: a failed property aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vimo_fuzz {

inline void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace vimo_fuzz
