#include "app/scratch_folder.h"

#include <random>
#include <string>

namespace app {

ScratchFolder::ScratchFolder() {
    namespace fs = std::filesystem;
    std::random_device random;
    for (;;) {
        path_ = fs::temp_directory_path() / ("vimo-" + std::to_string(random()));
        if (fs::create_directories(path_)) return;  // false when it was there already: someone else's
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
