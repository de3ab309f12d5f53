#include "app/content_check_run.h"

namespace app {

int runContentCheck(const Options&, std::FILE*) { return 0; }

}  // namespace app
