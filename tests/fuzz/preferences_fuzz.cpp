// The preferences file: whatever the store makes of a file, it saves as text that it reads back
// and saves unchanged.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& preferencesFile() {
    static engine::platform::testing::TempFolder folder;
    static const std::filesystem::path file = folder / "preferences.json";
    return file;
}

void writeFile(const std::string_view bytes) {
    std::ofstream(preferencesFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// Saves into memory: the property is about the text, and the disk write is tested elsewhere.
std::string savedText() {
    std::string saved;
    engine::platform::PreferencesStore store(preferencesFile(),
                                             [&](const std::filesystem::path&, std::string_view bytes) {
                                                 saved.assign(bytes);
                                                 return std::error_code{};
                                             });
    vimo_fuzz::require(store.save(), "saving succeeds");
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFile({reinterpret_cast<const char*>(data), size});
    const std::string first = savedText();
    writeFile(first);
    vimo_fuzz::require(savedText() == first, "a saved file reads back and saves unchanged");
    return 0;
}
