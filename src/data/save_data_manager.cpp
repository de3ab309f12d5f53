#include "src/data/save_data_manager.h"

#include "src/common/string_utils.h"
#include "src/data/data_log.h"
#include "src/data/settings_services.h"

namespace VimoUtils::Interface::Data {

using VimoUtils::Common::Resolution;
using VimoUtils::Common::StringUtils;
using VimoUtils::Data::SaveFileNode;
using VimoUtils::Data::settingsServices;
using VimoUtils::Data::SettingsType;
using VimoUtils::Data::settingsTypeName;

namespace {

std::unique_ptr<SaveDataManager>& holder() {
    static std::unique_ptr<SaveDataManager> manager;
    return manager;
}

void requireUnitRange(float value) {
    if (!(value >= 0.0f && value <= 1.0f)) throw ArgumentException("Invalid value, must be between 0f and 1f!");
}

constexpr const char* kOlderLoadModeKey = "MOBILE_VIDEO_PLAYBACK_MODE";

}  // namespace

SaveDataManager& SaveDataManager::getInstance() {
    if (!instance_) holder().reset(new SaveDataManager());
    return *instance_;
}

void SaveDataManager::ResetForTests() {
    holder().reset();
    instance_ = nullptr;
}

SaveDataManager::SaveDataManager() {
    instance_ = this;  // re-entrant calls during construction see the object
    const auto& services = settingsServices();
    saveFile_ = std::make_unique<VimoUtils::Data::SaveFile>(services.saveFileFolderName, services.settingsFileName,
                                                            true, false, nullptr, false);
    if (saveFile_->IsNewSaveFile()) writeNewFileDefaults();
    if (node(SettingsType::VERSION).AsInt() <= SETTINGS_FILE_VERSION - 1) updateSaveFile();
}

SaveDataManager::~SaveDataManager() {
    if (instance_ == this) instance_ = nullptr;
}

SaveFileNode SaveDataManager::node(SettingsType type) { return (*saveFile_)[settingsTypeName(type)]; }

void SaveDataManager::writeNewFileDefaults() {
    const auto& services = settingsServices();
    node(SettingsType::RESOLUTION) = StringUtils::resolutionToString(services.currentScreenSize());
    node(SettingsType::BACKGROUND_VOLUME) = 0.126f;
    node(SettingsType::SFX_VOLUME) = 0.7f;
    node(SettingsType::VOICE_VOLUME) = 1.0f;
    node(SettingsType::MOVIE_VOLUME) = 1.0f;
    node(SettingsType::QUALITY) = services.currentQualityLevel();
    node(SettingsType::PLAYED_INTRO) = false;
    node(SettingsType::GGS_ASK_STATE) = true;
    node(SettingsType::GGS_AUTO_LOGIN) = true;
    node(SettingsType::VERSION) = SETTINGS_FILE_VERSION;
    node(SettingsType::PROMPT_FOR_UPDATE) = true;
    node(SettingsType::ACCEPTED_PRIVACY_POLICY) = false;
    node(SettingsType::OFFLINE_VIDEO) = false;
    node(SettingsType::MOBILE_VIDEO_LOAD_MODE) = 0;
    node(SettingsType::ANDROID_VIDEO_API) = 0;
    node(SettingsType::WINDOWS_VIDEO_API) = windowsVideoAPIName(VimoUtils::Data::WindowsVideoAPI::FORCE_MF_HW);
    saveFile_->Flush();
}

void SaveDataManager::updateSaveFile() {
    const int version = node(SettingsType::VERSION).AsInt();
    if (version <= 1) node(SettingsType::OFFLINE_VIDEO) = false;
    if (version <= 2) node(SettingsType::GGS_ASK_STATE) = true;
    if (version <= 3) node(SettingsType::GGS_AUTO_LOGIN) = true;
    if (version <= 5) node(SettingsType::PROMPT_FOR_UPDATE) = true;
    if (version <= 7) node(SettingsType::ACCEPTED_PRIVACY_POLICY) = false;
    if (version <= 8) node(SettingsType::MOBILE_VIDEO_LOAD_MODE) = 0;
    if (version <= 10 && saveFile_->HasFlag(kOlderLoadModeKey))
        node(SettingsType::MOBILE_VIDEO_LOAD_MODE) = (*saveFile_)[kOlderLoadModeKey].AsInt();
    node(SettingsType::VERSION) = SETTINGS_FILE_VERSION;
    saveFile_->Flush();
    VimoUtils::Data::dataLog(engine::LogKind::Log, {}, "Performed SaveFileUpdate");
}

void SaveDataManager::applySettingsChange(SettingsType type) {
    saveFile_->Flush();
    SettingsChanged.raise(type);
}

template <class T>
void SaveDataManager::store(SettingsType type, const T& value) {
    node(type) = value;
    applySettingsChange(type);
}

void SaveDataManager::setVolume(SettingsType type, std::string_view layer, float value) {
    requireUnitRange(value);
    store(type, value);
    settingsServices().setSoundLayerVolume(layer, value);
}

float SaveDataManager::backgroundVolume() { return node(SettingsType::BACKGROUND_VOLUME).AsFloat(); }
void SaveDataManager::setBackgroundVolume(float value) { setVolume(SettingsType::BACKGROUND_VOLUME, "BACKGROUND", value); }
float SaveDataManager::sfxVolume() { return node(SettingsType::SFX_VOLUME).AsFloat(); }
void SaveDataManager::setSfxVolume(float value) { setVolume(SettingsType::SFX_VOLUME, "SFX", value); }
float SaveDataManager::voiceVolume() { return node(SettingsType::VOICE_VOLUME).AsFloat(); }
void SaveDataManager::setVoiceVolume(float value) { setVolume(SettingsType::VOICE_VOLUME, "VOICE", value); }
float SaveDataManager::MovieVolume() { return node(SettingsType::MOVIE_VOLUME).AsFloat(); }
void SaveDataManager::setMovieVolume(float value) {
    requireUnitRange(value);
    store(SettingsType::MOVIE_VOLUME, value);
}

bool SaveDataManager::playedIntro() { return node(SettingsType::PLAYED_INTRO).AsBool(); }
void SaveDataManager::setPlayedIntro(bool value) { store(SettingsType::PLAYED_INTRO, value); }
bool SaveDataManager::GGSAutoLogin() { return node(SettingsType::GGS_AUTO_LOGIN).AsBool(); }
void SaveDataManager::setGGSAutoLogin(bool value) { store(SettingsType::GGS_AUTO_LOGIN, value); }
bool SaveDataManager::GGSAskState() { return node(SettingsType::GGS_ASK_STATE).AsBool(); }
void SaveDataManager::setGGSAskState(bool value) { store(SettingsType::GGS_ASK_STATE, value); }
bool SaveDataManager::AcceptedPrivacyPolicy() { return node(SettingsType::ACCEPTED_PRIVACY_POLICY).AsBool(); }
void SaveDataManager::setAcceptedPrivacyPolicy(bool value) { store(SettingsType::ACCEPTED_PRIVACY_POLICY, value); }
bool SaveDataManager::OfflineVideoStorage() { return node(SettingsType::OFFLINE_VIDEO).AsBool(); }
void SaveDataManager::setOfflineVideoStorage(bool value) { store(SettingsType::OFFLINE_VIDEO, value); }
int SaveDataManager::MobileVideoLoadMode() { return node(SettingsType::MOBILE_VIDEO_LOAD_MODE).AsInt(); }
void SaveDataManager::setMobileVideoLoadMode(int value) { store(SettingsType::MOBILE_VIDEO_LOAD_MODE, value); }

Resolution SaveDataManager::resolution() {
    return StringUtils::stringToResolution(node(SettingsType::RESOLUTION).Value());
}
void SaveDataManager::setResolution(Resolution value) {
    store(SettingsType::RESOLUTION, StringUtils::resolutionToString(value));
}
Resolution SaveDataManager::getActualCurrentResolution() { return settingsServices().currentScreenSize(); }

int SaveDataManager::QualityLevel() { return node(SettingsType::QUALITY).AsInt(); }
void SaveDataManager::setQualityLevel(int value) {
    const int levels = static_cast<int>(settingsServices().qualityLevelNames().size());
    if (value < 0 || value >= levels)
        throw ArgumentException("Invalid value, must be between 0 and " + std::to_string(levels) + "!");
    store(SettingsType::QUALITY, value);
}
std::string SaveDataManager::QualityLevelName() {
    const auto names = settingsServices().qualityLevelNames();
    const int level = QualityLevel();
    // A stored level the platform no longer has names nothing.
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : "";
}

int SaveDataManager::AndroidVideoAPI() {
    return saveFile_->HasFlag(settingsTypeName(SettingsType::ANDROID_VIDEO_API))
               ? node(SettingsType::ANDROID_VIDEO_API).AsInt()
               : 0;
}
void SaveDataManager::setAndroidVideoAPI(int value) {
    if (value == AndroidVideoAPI()) return;
    store(SettingsType::ANDROID_VIDEO_API, value);
}

::VimoUtils::Data::WindowsVideoAPI SaveDataManager::WindowsVideoAPI() {
    if (!saveFile_->HasFlag(settingsTypeName(SettingsType::WINDOWS_VIDEO_API)))
        return ::VimoUtils::Data::WindowsVideoAPI::FORCE_MF_HW;
    return VimoUtils::Data::parseWindowsVideoAPI(node(SettingsType::WINDOWS_VIDEO_API).Value());
}
void SaveDataManager::setWindowsVideoAPI(::VimoUtils::Data::WindowsVideoAPI value) {
    store(SettingsType::WINDOWS_VIDEO_API, std::string(windowsVideoAPIName(value)));
}

void SaveDataManager::setCustomValue(std::string_view name, const CustomValue& value) {
    if (VimoUtils::Data::settingsTypeFromName(name))
        throw ArgumentException("Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
    if (StringUtils::isInt(name)) throw ArgumentException("Custom flag name cannot be number.");
    SaveFileNode flag = (*saveFile_)[name];
    std::visit([&](const auto& held) { flag = held; }, value);
    saveFile_->Flush();
}

bool SaveDataManager::getCustomValue(std::string_view name, CustomValue& value) {
    if (!saveFile_->HasFlag(name)) {
        std::visit([](auto& held) { held = {}; }, value);
        VimoUtils::Data::dataLog(engine::LogKind::Warning, {}, "Custom flag was not defined, returning null/0/false");
        return false;
    }
    SaveFileNode flag = (*saveFile_)[name];
    std::visit(
        [&](auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) held = flag.Value();
            else if constexpr (std::is_same_v<T, int>) held = flag.AsInt();
            else if constexpr (std::is_same_v<T, bool>) held = flag.AsBool();
            else held = flag.AsFloat();
        },
        value);
    return true;
}

}  // namespace VimoUtils::Interface::Data
