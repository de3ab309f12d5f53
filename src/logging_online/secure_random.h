#pragma once
// Identifiers that must not be guessable, from the system's cryptographic random source.
#include <string>

namespace VimoUtils::Common::Logging::Online {

// Decimal text of a uniform integer from 0 to 2147483646. Throws std::runtime_error when the source fails.
std::string NewNOnce();
// A random (version 4) identifier in its 36-character text form.
std::string NewGuid();

}  // namespace VimoUtils::Common::Logging::Online
