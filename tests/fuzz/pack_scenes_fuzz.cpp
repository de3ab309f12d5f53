// pack.json's own blocks: any text gives faults that each name the file on one line, or scenes with a
// kind and a level inside the pack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/demo/pack/pack_json.h"
#include "content/demo/pack/pack_scenes.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    demo::pack::PackFaults faults;
    const auto root =
        demo::pack::parsePackJson(std::string(reinterpret_cast<const char*>(data), size), "pack.json", faults);
    if (!root) {
        vimo_fuzz::require(faults.size() == 1, "an unreadable file is one fault");
        return 0;
    }
    for (const auto& scene : demo::pack::readPackScenes(*root, faults)) {
        vimo_fuzz::require(!scene.kind.empty(), "a scene read has its kind");
        vimo_fuzz::require(scene.level.empty() || (scene.level.front() != '/' && scene.level.find("../") != 0 &&
                                                   scene.level.find("/../") == std::string::npos),
                           "a level stays inside the pack");
    }
    for (const auto& fault : faults) vimo_fuzz::require(fault.file == "pack.json", "a fault names its file");
    return 0;
}
