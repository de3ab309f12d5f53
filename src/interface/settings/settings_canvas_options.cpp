// The option texts of the settings panel's choosers and the values they stand for.
#include <array>
#include <string>
#include <utility>

#include "src/common/exceptions.h"
#include "src/interface/language/language_provider.h"
#include "src/interface/settings/settings_canvas.h"

namespace VimoUtils::Interface::UI {

using ::VimoUtils::Data::WindowsVideoAPI;

namespace {

// In the order the desktop chooser shows them.
const std::array<std::pair<const char*, WindowsVideoAPI>, 4> kWindowsOptions{{
    {"DirectShow (cu accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_HW},
    {"DirectShow (fără accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW},
    {"Media Foundation (cu accelerare)", WindowsVideoAPI::FORCE_MF_HW},
    {"Media Foundation (fără accelerare)", WindowsVideoAPI::FORCE_MF_NO_HW},
}};

// Looks the key up in the language current at the time of the call. SetUpOnce asks for the load
// mode texts once, so they keep the language of that moment.
std::string text(const char* key) { return LanguageProvider::currentLanguage().getText(key); }

}  // namespace

std::string SettingsCanvas::MapPlayBackModeToString(Video::MobileVideoPlaybackMode mode) {
    switch (mode) {
        case Video::MobileVideoPlaybackMode::FROM_FILE_SYSTEM: return text("MOBILE_VIDEO_PLAYBACK_MODE_FILE");
        case Video::MobileVideoPlaybackMode::FROM_PACKAGED_ASSETS:
            return text("MOBILE_VIDEO_PLAYBACK_MODE_PACKAGED_ASSETS");
    }
    // Reached only for a number cast from outside the enumeration.
    throw ArgumentException("Specified argument was out of the range of valid values.", "mode");
}

// Needs the exact text from the table, so "DirectShow (cu accelerare)" gives FORCE_DIRECTSHOW_HW
// and any other spelling throws. These texts do not depend on the current language.
WindowsVideoAPI SettingsCanvas::MapWindowsVideoAPIOptionToEnum(const std::string& option) {
    for (const auto& [shown, api] : kWindowsOptions)
        if (option == shown) return api;
    throw ArgumentException("Unknown Windows video API option.");
}

// The inverse of the mapping above, using the same table, so a value turned into text and back is
// unchanged.
std::string SettingsCanvas::MapWindowsVideoAPIEnumToOption(WindowsVideoAPI api) {
    for (const auto& [shown, value] : kWindowsOptions)
        if (api == value) return shown;
    throw ArgumentException("Unknown Windows video API.");
}

// Must run before a desktop option is selected by text, since SetOptionWithoutEvent throws for one
// not in the list. The setting is stored by value, so the table may be reordered without affecting
// saved choices.
void SettingsCanvas::PopulateWindowsVideoAPIOptions() {
    if (TextOptionsUI* desktop = WindowsVideoAPISelector.get()) {
        std::vector<std::string> options;
        for (const auto& [shown, api] : kWindowsOptions) options.emplace_back(shown);
        desktop->SetOptions(std::move(options));
    }
}

}  // namespace VimoUtils::Interface::UI
