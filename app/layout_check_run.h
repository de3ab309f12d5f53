#pragma once
// vimo --check-layout WxH[,WxH...]: every scene at every size, each element that leaves the
// screen, overlaps a clickable one or is too small to tap; 1 if any.
#include <cstdio>

#include "app/options.h"

namespace app {

int runLayoutCheck(const Options& options, std::FILE* report);

}  // namespace app
