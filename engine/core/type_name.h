#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// Readable name of a type; `withoutNamespace` drops everything up to the last "::".
std::string demangledName(const std::type_info& type, bool withoutNamespace = false);

}  // namespace engine
