#pragma once
#include "src/common/logging/abstract_logger.h"

namespace VimoUtils::Common::Logging {

// A sink that takes every message, captured console lines included.
class UnfilteredLogger : public AbstractLogger {
public:
    bool CanHandle(const Tags&, bool) const override { return true; }
};

}  // namespace VimoUtils::Common::Logging
