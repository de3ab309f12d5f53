#pragma once
// The most memory the test program has held resident so far.
#include <sys/resource.h>

namespace vimo_test {

// How much more a bounded answer may leave resident at the peak. ThreadSanitizer keeps shadow memory for
// every allocation, so the same work shows several times larger there; an unbounded 1 GiB body is far above both.
#if defined(__SANITIZE_THREAD__)
inline constexpr long kBoundedAnswerHeadroomKiB = 256 * 1024;
#else
inline constexpr long kBoundedAnswerHeadroomKiB = 64 * 1024;
#endif

inline long peakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace vimo_test
