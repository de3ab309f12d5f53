/*
 * Starts the online services and polls their state on each update until it leaves Initializing,
 * then raises the outcome once. An exception during the start is logged, and the polling still
 * decides the result.
 */
#include "src/interface/startup/services_init.h"

#include <exception>
#include <string>

#include "src/interface/log/interface_log.h"
#include "src/interface/startup_services.h"

namespace VimoUtils::Interface {

void ServicesInit::start() {
    try {
        StartupServices::get().startOnlineServices();
    } catch (const std::exception& e) {
        navException(std::string("Online services failed to start: ") + e.what());
    } catch (...) {
        navException("Online services failed to start.");
    }
}

void ServicesInit::update() {
    if (dispatched) return;
    OnlineServicesState state = StartupServices::get().onlineServicesState();
    // Uninitialized and Failed also end the wait; both are reported as false.
    if (state == OnlineServicesState::Initializing) return;
    dispatched = true;
    ServicesInitComplete.raise(state == OnlineServicesState::Initialized);
}

}  // namespace VimoUtils::Interface
