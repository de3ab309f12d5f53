// The product file: a file the check accepts is applied to the product configuration and yields its
// deployment settings without any later failure, and a refused one is refused with a one-line message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/demo/product_file.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/interface/startup/product_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    demo::ProductFile file;
    try {
        file = demo::ProductFile::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
    } catch (const demo::ProductFileError& refused) {
        const std::string message = refused.what();
        vimo_fuzz::require(message.find("fuzz input") != std::string::npos, "a refusal names the file");
        vimo_fuzz::require(message.find_first_of("\r\n") == std::string::npos, "a refusal is one line");
        return 0;
    }
    engine::World world;
    auto& config = world.createObject("ProductConfig").addComponent<VimoUtils::Interface::ProductConfig>();
    try {
        file.applyTo(config);
        const demo::DeploymentSettings deployment = file.deployment();
        vimo_fuzz::require(deployment.saveFileKey.size() == 8, "an accepted file has a usable save-file key");
    } catch (const std::exception& late) {
        vimo_fuzz::require(false, late.what());
    }
    return 0;
}
