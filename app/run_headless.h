#pragma once
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Runs the product with the null back-ends on a simulated clock; returns the exit code.
int runHeadless(const Options& options, const std::vector<std::string>& arguments);

}  // namespace app
