/*
 * Turns a compiler's type name into readable text, optionally without its namespace.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangledName(const std::type_info& type, bool withoutNamespace) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    if (withoutNamespace) {
        // Keep template arguments intact: cut at the last "::" before the first '<'.
        auto lt = name.find('<');
        // For a::b<c::d> the search runs back from the '<' and cuts after a::, leaving b<c::d>.
        auto cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
        if (cut != std::string::npos) name = name.substr(cut + 2);
    }
    return name;
}

}  // namespace engine
