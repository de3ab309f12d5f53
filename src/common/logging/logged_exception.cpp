/*
 * Turns an exception into text by walking its nested causes from the outside in, giving for
 * example "A: x ---> B: y".
 */
#include "src/common/logging/logged_exception.h"

#include <typeinfo>

#include "src/common/logging/demangle.h"

namespace VimoUtils::Common::Logging {

namespace {

std::string Describe(const std::exception& exception) {
    std::string text = Demangle(typeid(exception).name()) + ": " + exception.what();
    try {
        // Does nothing when there is no nested cause; otherwise it throws the cause, and the
        // handler recurses into it.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        text += " ---> " + Describe(inner);
    } catch (...) {
        text += " ---> unknown exception";
    }
    return text;
}

}  // namespace

LoggedException::LoggedException(const std::exception& exception) : isNull_(false), text_(Describe(exception)) {}

LoggedException::LoggedException(const std::exception_ptr& exception) : isNull_(!exception) {
    // Must return here, because rethrowing a null pointer is undefined.
    if (isNull_) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        text_ = Describe(caught);
    } catch (...) {
        text_ = "unknown exception";
    }
}

}  // namespace VimoUtils::Common::Logging
