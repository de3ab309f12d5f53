#pragma once
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Runs the product in a real window with sound; returns the exit code.
int runWindow(const Options& options, const std::vector<std::string>& arguments);

}  // namespace app
