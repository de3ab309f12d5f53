#pragma once
// Callbacks and handlers run inside this guard: an escaping exception is logged and the frame goes on.
#include <exception>
#include <string>

#include "engine/core/console_log.h"

namespace engine {

void logEscapedException(const char* where, const std::exception* e);

template <class F>
void guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logEscapedException(where, &e);
    } catch (...) {
        logEscapedException(where, nullptr);
    }
}

}  // namespace engine
