// The loading screen's text configuration: any JSON reads into a configuration whose JSON form
// reads back to the same configuration.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "src/interface/loading_text/loading_screen_text_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return 0;
    using VimoUtils::Interface::LoadingScreenTextConfig;
    const nlohmann::json written = LoadingScreenTextConfig::FromJson(parsed).ToJson();
    const LoadingScreenTextConfig again = LoadingScreenTextConfig::FromJson(written);
    vimo_fuzz::require(again.ToJson() == written, "the written form reads back the same");
    vimo_fuzz::require(again.GetAlignment() == LoadingScreenTextConfig::FromJson(parsed).GetAlignment(),
                       "the alignment survives");
    return 0;
}
