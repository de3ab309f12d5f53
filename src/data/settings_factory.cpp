/*
 * Stores the shared settings pointer without owning it, and refuses to replace one.
 */
#include "src/data/settings_factory.h"

namespace VimoUtils::Data {

void SettingsFactory::SetSettingsReference(ISettings* settings) {
    if (_currentSettings) throw InvalidOperationException("Settings reference already set!");
    _currentSettings = settings;
}

}  // namespace VimoUtils::Data
