#pragma once
// Holds the one settings object the program uses; start-up installs it once.
#include "src/data/i_settings.h"

namespace VimoUtils::Data {

class SettingsFactory {
public:
    // Null before installation.
    static ISettings* Settings() { return _currentSettings; }
    // A second call throws InvalidOperationException("Settings reference already set!") and keeps the first.
    static void SetSettingsReference(ISettings* settings);
    // Tests only.
    static void ResetForTests() { _currentSettings = nullptr; }

private:
    static inline ISettings* _currentSettings = nullptr;
};

}  // namespace VimoUtils::Data
