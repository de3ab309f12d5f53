/*
 * Stores the program's settings pointer once and hands the engine a reset that clears it, after
 * which another can be installed.
 */
#include "src/data/settings_factory.h"

#include "engine/core/process_reset.h"

namespace VimoUtils::Data {

void SettingsFactory::SetSettingsReference(ISettings* settings) {
    if (_currentSettings) throw InvalidOperationException("Settings reference already set!");
    _currentSettings = settings;
}

namespace {
const engine::ProcessReset resetForNextRun(&SettingsFactory::ResetForTests);
}  // namespace

}  // namespace VimoUtils::Data
