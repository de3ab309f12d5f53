/*
 * Creates a uniquely named folder with mkdtemp, which fills in the X characters of the pattern in
 * place.
 */
#include "engine/platform/testing/temp_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace engine::platform::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vimo-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::platform::testing
