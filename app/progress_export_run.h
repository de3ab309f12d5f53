#pragma once
// `vimo --export-progress FILE.csv [--profile NAME]`: the recorded results of the data folder as a table.
#include <cstdio>

#include "app/options.h"

namespace app {

// 0 when the file was written; 1 with a message on `errors` when there was nothing to read or the file
// could not be written.
int runProgressExport(const Options& options, std::FILE* errors);

}  // namespace app
