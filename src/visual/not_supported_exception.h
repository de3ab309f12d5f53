#pragma once
#include <stdexcept>

namespace VimoUtils::Visual::Native {

// The operation has no implementation on this platform.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace VimoUtils::Visual::Native
