#pragma once
// The most memory the test program has held resident so far.
#include <sys/resource.h>

namespace vimo_test {

inline long peakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace vimo_test
