// The product file: a file the check accepts is applied to the product record and yields its
// deployment settings without any later failure, and a refused one is refused with a one-line message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/demo/product_file.h"
#include "src/interface/product_record/product_record.h"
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
    VimoUtils::Interface::ProductRecord record;
    try {
        file.applyTo(record);
        const demo::DeploymentSettings deployment = file.deployment();
        vimo_fuzz::require(deployment.saveFileKey.size() == 8, "an accepted file has a usable save-file key");
    } catch (const std::exception& late) {
        vimo_fuzz::require(false, late.what());
    }
    return 0;
}
