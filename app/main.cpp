#include "engine/core/console_log.h"

int main() {
    engine::ConsoleLog::log("vimo");
    return 0;
}
