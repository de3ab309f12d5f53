/*
 * Keeps one shared, mutable set of settings hooks, built on the first call.
 */
#include "src/data/settings_services.h"

namespace VimoUtils::Data {

SettingsServices& settingsServices() {
    static SettingsServices services;
    return services;
}

void resetSettingsServicesForTests() { settingsServices() = SettingsServices{}; }

}  // namespace VimoUtils::Data
