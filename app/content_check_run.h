#pragma once
// vimo --check-content: lists what the product names but its assets lack; 1 if anything.
#include <cstdio>

#include "app/options.h"

namespace app {

int runContentCheck(const Options& options, std::FILE* report);

}  // namespace app
