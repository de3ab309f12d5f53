// The one-line text form of a save file: whatever parses writes back to text that parses to the
// same object, and that text is a fixed point of writing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/common/exceptions.h"
#include "src/data/save_file_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json parsed;
    try {
        parsed = VimoUtils::Data::parseSaveFileText(input);
    } catch (const VimoUtils::FormatException&) {
        return 0;  // refused as documented
    }
    const std::string text = VimoUtils::Data::toSaveFileText(parsed);
    const nlohmann::ordered_json again = VimoUtils::Data::parseSaveFileText(text);
    vimo_fuzz::require(again == parsed, "written text parses to the same object");
    vimo_fuzz::require(VimoUtils::Data::toSaveFileText(again) == text, "writing is a fixed point");
    return 0;
}
