#pragma once
// --replay FILE: runs a recorded session again headless, with the recorded seed, frame times,
// input and outside results (video events, connectivity answers), and reports whether the road,
// the log lines and the end state match the recording; on a mismatch, the first frame that differs.
#include <cstdio>
#include <vector>

#include "app/options.h"

namespace app {

// `options`: the replay's own command line; its folder options replace the recorded ones. Without
// a data folder the replay runs in a fresh temporary one, never in the recorded child's.
// Returns 0 when everything matched, 1 otherwise.
int runReplay(const Options& options, std::FILE* report);

}  // namespace app
