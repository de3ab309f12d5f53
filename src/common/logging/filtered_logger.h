#pragma once
#include "src/common/logging/abstract_logger.h"

namespace VimoUtils::Common::Logging {

// A sink that takes only messages carrying at least one of its tags (exact, case-sensitive).
class FilteredLogger : public AbstractLogger {
public:
    explicit FilteredLogger(Tags handledTags);

    const Tags& HandledTags() const { return handledTags_; }
    bool CanHandle(const Tags& tags, bool isCapture) const override;

private:
    Tags handledTags_;
};

}  // namespace VimoUtils::Common::Logging
