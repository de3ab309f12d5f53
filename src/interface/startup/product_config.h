#pragma once
// The product's configuration record, set in the start-up scene and read by everybody afterwards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "src/interface/settings/version_display_alignment.h"
#include "src/interface/startup/capitol_list.h"

namespace VimoUtils::Interface {

class ProductConfig : public engine::Component {
public:
    static constexpr const char* UNDEFINED = "UNDEFINED";

    static ProductConfig* getInstance() { return instance; }

    bool isDebugConfig() const { return _isDebugConfig; }
    std::optional<std::string> GetUpdatePackageSuffix() const { return GetUpdatePackageSuffix(UPDATER_PACKAGE_SUFFIX); }
    // Nothing for an empty, blank or "undefined" suffix; otherwise the trimmed text.
    static std::optional<std::string> GetUpdatePackageSuffix(std::optional<std::string_view> suffix);
    // Handler of the sound manager's creation: the layers get the settings' volumes.
    void SoundManagerCreated();

    std::string PRODUCT_NAME = UNDEFINED;
    std::string PACKAGE_NAME = UNDEFINED;
    std::string PRODUCT_ID = UNDEFINED;
    std::string VERSION_STRING = UNDEFINED;
    std::string SAVEFILE_FOLDER_NAME = UNDEFINED;
    std::string SETTINGS_FILE_NAME = UNDEFINED;
    std::string STREAMING_URL_BASE = UNDEFINED;
    std::string DOWNLOAD_URL_BASE = UNDEFINED;
    std::string CRASH_REPORTING_UUID = UNDEFINED;
    std::string defaultAudioMixer;  // the mixer's name until the audio mixer asset exists
    std::vector<CapitolList> chapters;
    bool _isDebugConfig = false;
    std::string UPDATER_PACKAGE_SUFFIX = UNDEFINED;
    bool showVersionText = true;
    UI::VersionDisplayAlignment versionDisplayAlignment = UI::VersionDisplayAlignment::BottomRight;

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<std::string> undefinedNames() const;

    static inline ProductConfig* instance = nullptr;
};

}  // namespace VimoUtils::Interface
