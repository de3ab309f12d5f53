/*
 * Keeps one set of services, built with its defaults on first use; a reset assigns new defaults in
 * place, so references already held stay valid.
 */
#include "src/data/settings_services.h"

#include "engine/core/process_reset.h"

namespace VimoUtils::Data {

SettingsServices& settingsServices() {
    static SettingsServices services;
    return services;
}

void resetSettingsServicesForTests() { settingsServices() = SettingsServices{}; }

namespace {
const engine::ProcessReset resetForNextRun(&resetSettingsServicesForTests);
}  // namespace

}  // namespace VimoUtils::Data
