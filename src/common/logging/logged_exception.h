#pragma once
// An exception as the logs show it: its type and message, then each nested cause.
// Taken as text at once so the dynamic type survives and no exception object is kept alive.
#include <cstddef>
#include <exception>
#include <string>

namespace VimoUtils::Common::Logging {

class LoggedException {
public:
    LoggedException(std::nullptr_t) {}
    LoggedException(const std::exception& exception);
    LoggedException(const std::exception_ptr& exception);

    bool IsNull() const { return isNull_; }
    const std::string& Text() const { return text_; }

private:
    bool isNull_ = true;
    std::string text_;
};

}  // namespace VimoUtils::Common::Logging
