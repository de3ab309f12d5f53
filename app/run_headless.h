#pragma once
#include "app/options.h"

namespace app {

// Runs the product with the null back-ends on a simulated clock; returns the exit code.
int runHeadless(const Options& options);

}  // namespace app
