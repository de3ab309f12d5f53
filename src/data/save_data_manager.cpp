#include "src/data/save_data_manager.h"

#include <cmath>

#include "engine/core/process_reset.h"
#include "src/common/log_excerpt.h"
#include "src/common/string_utils.h"
#include "src/data/data_log.h"
#include "src/data/save_file_text.h"
#include "src/data/settings_services.h"

namespace VimoUtils::Interface::Data {

using VimoUtils::Common::Resolution;
using VimoUtils::Common::StringUtils;
using VimoUtils::Data::SaveFileNode;
using VimoUtils::Data::settingsServices;
using VimoUtils::Data::SettingsType;
using VimoUtils::Data::settingsTypeName;

namespace {

// Owns the manager, while instance_ only points at it. The local static is built on first use, so
// it is ready however early getInstance() is called.
std::unique_ptr<SaveDataManager>& holder() {
    static std::unique_ptr<SaveDataManager> manager;
    return manager;
}

// The negated in-range test also refuses NaN: comparisons with NaN are false, so "value < 0 ||
// value > 1" would let it through.
void requireUnitRange(float value) {
    if (!(value >= 0.0f && value <= 1.0f)) throw ArgumentException("Invalid value, must be between 0f and 1f!");
}

constexpr const char* kOlderLoadModeKey = "MOBILE_VIDEO_PLAYBACK_MODE";

}  // namespace

SaveDataManager& SaveDataManager::getInstance() {
    // Tests instance_ and not holder(), which is still empty while the constructor runs; a
    // re-entrant call would otherwise build a second manager.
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
    // A new file starts from the defaults in its one and only first write: a file written empty
    // first and filled by a second write is left empty by a kill in between.
    const nlohmann::ordered_json defaults = newFileDefaults();
    saveFile_ = std::make_unique<VimoUtils::Data::SaveFile>(services.saveFileFolderName, services.settingsFileName,
                                                            true, false, &defaults, false);
    if (saveFile_->IsNewSaveFile()) return;
    if (storedVersion() <= SETTINGS_FILE_VERSION - 1) updateSaveFile();
    completeFromDefaults();
    bringIntoRange();
}

SaveDataManager::~SaveDataManager() {
    if (instance_ == this) instance_ = nullptr;
}

// Does not flush; code that assigns to the node has to do so afterwards.
SaveFileNode SaveDataManager::node(SettingsType type) { return (*saveFile_)[settingsTypeName(type)]; }

// Each default is a JSON string, numbers and flags included. Resolution and quality are taken from
// the running platform at the time of the call, so they differ between devices.
nlohmann::ordered_json SaveDataManager::newFileDefaults() {
    const auto& services = settingsServices();
    nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
    const auto set = [&defaults](SettingsType type, std::string text) {
        defaults[std::string(settingsTypeName(type))] = std::move(text);
    };
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    const auto decimal = [](float value) { return VimoUtils::Data::floatToSaveFileText(value); };
    set(SettingsType::RESOLUTION, StringUtils::resolutionToString(services.currentScreenSize()));
    set(SettingsType::BACKGROUND_VOLUME, decimal(0.126f));
    set(SettingsType::SFX_VOLUME, decimal(0.7f));
    set(SettingsType::VOICE_VOLUME, decimal(1.0f));
    set(SettingsType::MOVIE_VOLUME, decimal(1.0f));
    set(SettingsType::QUALITY, std::to_string(services.currentQualityLevel()));
    set(SettingsType::PLAYED_INTRO, flag(false));
    set(SettingsType::GGS_ASK_STATE, flag(true));
    set(SettingsType::GGS_AUTO_LOGIN, flag(true));
    set(SettingsType::VERSION, std::to_string(SETTINGS_FILE_VERSION));
    set(SettingsType::PROMPT_FOR_UPDATE, flag(true));
    set(SettingsType::ACCEPTED_PRIVACY_POLICY, flag(false));
    set(SettingsType::OFFLINE_VIDEO, flag(false));
    set(SettingsType::MOBILE_VIDEO_LOAD_MODE, "0");
    set(SettingsType::ANDROID_VIDEO_API, "0");
    set(SettingsType::WINDOWS_VIDEO_API,
        std::string(windowsVideoAPIName(VimoUtils::Data::WindowsVideoAPI::FORCE_MF_HW)));
    return defaults;
}

// The indexer would serve the default for a missing key, so the stored value is asked for directly.
int SaveDataManager::storedVersion() {
    // A missing version counts as 0, which passes each version test of the upgrade.
    return saveFile_->HasFlag(settingsTypeName(SettingsType::VERSION)) ? node(SettingsType::VERSION).AsInt() : 0;
}

// Copies only the keys the file lacks, so stored choices stay as they are, and raises no
// SettingsChanged. A complete file returns before the Flush and costs no write.
void SaveDataManager::completeFromDefaults() {
    std::string missing;
    for (const auto& [key, value] : saveFile_->DefaultValues.items()) {
        if (saveFile_->HasFlag(key)) continue;
        saveFile_->CurSaveFile[key] = value;
        missing += (missing.empty() ? "" : ", ") + key;
    }
    if (missing.empty()) return;
    VimoUtils::Data::dataLog(
        engine::LogKind::Warning, {},
        "Settings file " + saveFile_->Name() + " lacked " + missing + "; completed from the defaults");
    saveFile_->Flush();
}

// A stored value the setters would have refused (a damaged or edited file) is read as the nearest
// allowed one, or as the default when it has none (NaN), and the file is written once repaired.
void SaveDataManager::bringIntoRange() {
    std::string repaired;
    const auto repair = [&](SettingsType type, const std::string& stored, const std::string& used) {
        node(type) = used;
        repaired += std::string(repaired.empty() ? "" : ", ") + std::string(settingsTypeName(type)) + " \"" +
                    VimoUtils::Common::logExcerpt(stored, 32) + "\" -> " + used;
    };
    for (const SettingsType volume : {SettingsType::BACKGROUND_VOLUME, SettingsType::SFX_VOLUME,
                                      SettingsType::VOICE_VOLUME, SettingsType::MOVIE_VOLUME}) {
        const float value = node(volume).AsFloat();
        if (value >= 0.0f && value <= 1.0f) continue;
        const std::string used =
            std::isnan(value) ? saveFile_->DefaultValues.at(std::string(settingsTypeName(volume))).get<std::string>()
                              : VimoUtils::Data::floatToSaveFileText(value < 0.0f ? 0.0f : 1.0f);
        repair(volume, node(volume).Value(), used);
    }
    const int levels = static_cast<int>(settingsServices().qualityLevelNames().size());
    if (const int quality = node(SettingsType::QUALITY).AsInt(); levels > 0 && (quality < 0 || quality >= levels))
        repair(SettingsType::QUALITY, node(SettingsType::QUALITY).Value(),
               std::to_string(quality < 0 ? 0 : levels - 1));
    if (repaired.empty()) return;
    VimoUtils::Data::dataLog(engine::LogKind::Warning, {},
                             "Settings file " + saveFile_->Name() + " held values out of range: " + repaired);
    saveFile_->Flush();
}

// The steps add up: a file at version 4 passes the tests for 5, 7, 8 and 10 but keeps its GGS
// values. The version is read once at the start, so assigning the new one cannot affect the tests.
void SaveDataManager::updateSaveFile() {
    const int version = storedVersion();
    if (version <= 1) node(SettingsType::OFFLINE_VIDEO) = false;
    if (version <= 2) node(SettingsType::GGS_ASK_STATE) = true;
    if (version <= 3) node(SettingsType::GGS_AUTO_LOGIN) = true;
    if (version <= 5) node(SettingsType::PROMPT_FOR_UPDATE) = true;
    if (version <= 7) node(SettingsType::ACCEPTED_PRIVACY_POLICY) = false;
    if (version <= 8) node(SettingsType::MOBILE_VIDEO_LOAD_MODE) = 0;
    // Must follow the reset to 0 above, so that a mode stored under the older key wins over it. A
    // file at version 9 or 10 skips the reset and keeps its mode unless the older key exists.
    if (version <= 10 && saveFile_->HasFlag(kOlderLoadModeKey))
        node(SettingsType::MOBILE_VIDEO_LOAD_MODE) = (*saveFile_)[kOlderLoadModeKey].AsInt();
    // Set after the steps and flushed together with them, so the next start finds 11 and skips the
    // upgrade.
    node(SettingsType::VERSION) = SETTINGS_FILE_VERSION;
    saveFile_->Flush();
    VimoUtils::Data::dataLog(engine::LogKind::Log, {}, "Performed SaveFileUpdate");
}

void SaveDataManager::applySettingsChange(SettingsType type) {
    saveFile_->Flush();
    SettingsChanged.raise(type);
}

// Writes the file and raises the event even when the value is unchanged; a setter that wants to
// avoid this has to compare first, as setAndroidVideoAPI does.
template <class T>
void SaveDataManager::store(SettingsType type, const T& value) {
    node(type) = value;
    applySettingsChange(type);
}

// The check comes first, so a refused value changes neither the file nor the sound. The layer gets
// its volume last, after the SettingsChanged handlers have run.
void SaveDataManager::setVolume(SettingsType type, std::string_view layer, float value) {
    requireUnitRange(value);
    store(type, value);
    settingsServices().setSoundLayerVolume(layer, value);
}

// The stored value is converted on each call and not cached, so a change made directly through
// saveFile() shows up here too.
float SaveDataManager::backgroundVolume() { return node(SettingsType::BACKGROUND_VOLUME).AsFloat(); }
void SaveDataManager::setBackgroundVolume(float value) {
    setVolume(SettingsType::BACKGROUND_VOLUME, "BACKGROUND", value);
}
float SaveDataManager::sfxVolume() { return node(SettingsType::SFX_VOLUME).AsFloat(); }
void SaveDataManager::setSfxVolume(float value) { setVolume(SettingsType::SFX_VOLUME, "SFX", value); }
float SaveDataManager::voiceVolume() { return node(SettingsType::VOICE_VOLUME).AsFloat(); }
void SaveDataManager::setVoiceVolume(float value) { setVolume(SettingsType::VOICE_VOLUME, "VOICE", value); }
float SaveDataManager::MovieVolume() { return node(SettingsType::MOVIE_VOLUME).AsFloat(); }
// Unlike the other volumes, this one is only stored and announced; no sound layer is set.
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
// Only stores and announces the choice. getActualCurrentResolution asks the platform instead, so
// the two can differ.
void SaveDataManager::setResolution(Resolution value) {
    store(SettingsType::RESOLUTION, StringUtils::resolutionToString(value));
}
Resolution SaveDataManager::getActualCurrentResolution() { return settingsServices().currentScreenSize(); }

int SaveDataManager::QualityLevel() { return node(SettingsType::QUALITY).AsInt(); }
void SaveDataManager::setQualityLevel(int value) {
    const int levels = static_cast<int>(settingsServices().qualityLevelNames().size());
    // With three levels, 0 to 2 pass and 3 throws; with no levels, no value passes.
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
    // An unchanged value causes no write and no event. A missing key reads as 0, so setting 0 then
    // leaves the key missing.
    if (value == AndroidVideoAPI()) return;
    store(SettingsType::ANDROID_VIDEO_API, value);
}

::VimoUtils::Data::WindowsVideoAPI SaveDataManager::WindowsVideoAPI() {
    // A missing key gives the same value that a new file starts with.
    if (!saveFile_->HasFlag(settingsTypeName(SettingsType::WINDOWS_VIDEO_API)))
        return ::VimoUtils::Data::WindowsVideoAPI::FORCE_MF_HW;
    return VimoUtils::Data::parseWindowsVideoAPI(node(SettingsType::WINDOWS_VIDEO_API).Value());
}
void SaveDataManager::setWindowsVideoAPI(::VimoUtils::Data::WindowsVideoAPI value) {
    // Stored by name and not by number, so the text has to stay one that parseWindowsVideoAPI
    // reads back.
    store(SettingsType::WINDOWS_VIDEO_API, std::string(windowsVideoAPIName(value)));
}

void SaveDataManager::setCustomValue(std::string_view name, const CustomValue& value) {
    // Custom values share the key space of the settings, so a name from SettingsType would
    // overwrite that setting without its range check or event.
    if (VimoUtils::Data::settingsTypeFromName(name))
        throw ArgumentException("Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
    if (StringUtils::isInt(name)) throw ArgumentException("Custom flag name cannot be number.");
    SaveFileNode flag = (*saveFile_)[name];
    std::visit([&](const auto& held) { flag = held; }, value);
    saveFile_->Flush();
}

// The type that `value` holds on entry picks the conversion and is kept: pass one holding an int
// to get an int back. Names are not checked here as they are in setCustomValue.
bool SaveDataManager::getCustomValue(std::string_view name, CustomValue& value) {
    if (!saveFile_->HasFlag(name)) {
        // Clears the held value but keeps its type, so an int becomes 0 and a string becomes
        // empty.
        std::visit([](auto& held) { held = {}; }, value);
        VimoUtils::Data::dataLog(engine::LogKind::Warning, {}, "Custom flag was not defined, returning null/0/false");
        return false;
    }
    SaveFileNode flag = (*saveFile_)[name];
    std::visit(
        [&](auto& held) {
            using T = std::decay_t<decltype(held)>;
            // The last branch takes whatever is not a string, int or bool, so a type added to
            // CustomValue needs a branch of its own or it is read as a float.
            if constexpr (std::is_same_v<T, std::string>) held = flag.Value();
            else if constexpr (std::is_same_v<T, int>)
                held = flag.AsInt();
            else if constexpr (std::is_same_v<T, bool>)
                held = flag.AsBool();
            else
                held = flag.AsFloat();
        },
        value);
    return true;
}

namespace {
const engine::ProcessReset resetForNextRun(&SaveDataManager::ResetForTests);
}  // namespace

}  // namespace VimoUtils::Interface::Data
