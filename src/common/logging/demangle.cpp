/*
 * Turns a mangled C++ name into readable text through the C++ ABI library.
 */
#include "src/common/logging/demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VimoUtils::Common::Logging {

std::string Demangle(const char* mangledName) {
    if (!mangledName) return {};
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangledName);
}

}  // namespace VimoUtils::Common::Logging
