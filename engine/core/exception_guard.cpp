/*
 * Logs an escaped exception as type and message; a null pointer stands for one not derived from
 * std::exception.
 */
#include "engine/core/exception_guard.h"

#include <typeinfo>

#include "engine/core/type_name.h"

namespace engine {

void logEscapedException(const char* where, const std::exception* e) {
    std::string text = e ? demangledName(typeid(*e)) + ": " + e->what() : std::string("unknown exception");
    ConsoleLog::write(LogKind::Exception, text, std::string("in ") + where);
}

}  // namespace engine
