#pragma once
#include <string>

namespace VimoUtils::Common::Logging {

// The readable form of a mangled C++ name; the name itself when it cannot be demangled.
std::string Demangle(const char* mangledName);

}  // namespace VimoUtils::Common::Logging
