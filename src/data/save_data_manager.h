#pragma once
// The settings over the settings save file: defaults for a new file, the schema upgrade, keys a
// stored file lacks completed from the defaults, stored values out of range brought into it, range
// checks, and a write of the whole file plus SettingsChanged after every change.
#include <memory>
#include <string>
#include <string_view>

#include "src/data/i_settings.h"
#include "src/data/save_file.h"

namespace VimoUtils::Interface::Data {

class SaveDataManager final : public VimoUtils::Data::ISettings {
public:
    static constexpr int SETTINGS_FILE_VERSION = 11;

    // Opens the settings file of the installed storage environment on first call.
    static SaveDataManager& getInstance();
    static SaveDataManager* instance() { return instance_; }
    // Tests only: the next getInstance() opens the file again.
    static void ResetForTests();

    ~SaveDataManager() override;

    float backgroundVolume() override;
    void setBackgroundVolume(float value) override;
    float sfxVolume() override;
    void setSfxVolume(float value) override;
    float voiceVolume() override;
    void setVoiceVolume(float value) override;
    bool playedIntro() override;
    void setPlayedIntro(bool value) override;
    bool GGSAutoLogin() override;
    void setGGSAutoLogin(bool value) override;
    bool GGSAskState();
    void setGGSAskState(bool value);
    bool isFullScreen() override { return _isFullScreen; }
    void setIsFullScreen(bool value) override { _isFullScreen = value; }
    bool AcceptedPrivacyPolicy() override;
    void setAcceptedPrivacyPolicy(bool value) override;
    Common::Resolution resolution() override;
    void setResolution(Common::Resolution value) override;
    int QualityLevel() override;
    void setQualityLevel(int value) override;
    std::string QualityLevelName() override;
    bool OfflineVideoStorage() override;
    void setOfflineVideoStorage(bool value) override;
    int MobileVideoLoadMode() override;
    void setMobileVideoLoadMode(int value) override;
    int AndroidVideoAPI() override;
    void setAndroidVideoAPI(int value) override;
    ::VimoUtils::Data::WindowsVideoAPI WindowsVideoAPI() override;
    void setWindowsVideoAPI(::VimoUtils::Data::WindowsVideoAPI value) override;
    float MovieVolume() override;
    void setMovieVolume(float value) override;
    Common::Resolution getActualCurrentResolution() override;

    // Writes the file, then raises SettingsChanged(type).
    void applySettingsChange(VimoUtils::Data::SettingsType type);
    void resetSettingsChangedEvent() { SettingsChanged.clear(); }
    void updateSaveFile();

    VimoUtils::Data::SaveFile& saveFile() { return *saveFile_; }

protected:
    void setCustomValue(std::string_view name, const CustomValue& value) override;
    bool getCustomValue(std::string_view name, CustomValue& value) override;

private:
    SaveDataManager();
    static nlohmann::ordered_json newFileDefaults();
    int storedVersion();
    void completeFromDefaults();
    void bringIntoRange();
    VimoUtils::Data::SaveFileNode node(VimoUtils::Data::SettingsType type);
    template <class T>
    void store(VimoUtils::Data::SettingsType type, const T& value);
    void setVolume(VimoUtils::Data::SettingsType type, std::string_view layer, float value);

    static inline SaveDataManager* instance_ = nullptr;
    std::unique_ptr<VimoUtils::Data::SaveFile> saveFile_;
    bool _isFullScreen = true;
};

}  // namespace VimoUtils::Interface::Data
