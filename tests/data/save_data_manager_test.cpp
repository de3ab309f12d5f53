/*
 * Runs the settings manager over a scratch data folder and compares three things: the values it
 * returns, the encrypted text it stores, and the order of its notifications. Tests usually write a
 * stored file first, then call settings(), which loads, upgrades, completes or repairs it. To
 * imitate a new program start they drop the manager, call restart() and ask for the settings
 * again. The manager, the factory and the services are process-wide, so the fixture replaces or
 * resets them around each test.
 */
#include "src/data/save_data_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/text_file.h"
#include "tests/data/support/storage_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::Data::SettingsType;
using VimoUtils::Data::WindowsVideoAPI;
using VimoUtils::Interface::Data::SaveDataManager;

// Supplies fixed platform answers and records in `events` what the manager announces and applies.
// Both kinds of entry share one list, so a test can check their order relative to each other.
class SettingsTest : public vimo_test::StorageFixture {
protected:
    SettingsTest() {
        auto& services = VimoUtils::Data::settingsServices();
        // These answers become first-run defaults: resolution "2340x1080" and quality 1, which is
        // "Medium" in the list of names. Three names also mean that levels 0 to 2 are valid.
        services.currentScreenSize = [] { return VimoUtils::Common::Resolution{2340, 1080}; };
        services.qualityLevelNames = [] { return std::vector<std::string>{"Low", "Medium", "High"}; };
        services.currentQualityLevel = [] { return 1; };
        // Captures `this`, so the service must be reset before the fixture is gone; the destructor
        // does that.
        services.setSoundLayerVolume = [this](std::string_view layer, float volume) {
            events.push_back("layer " + std::string(layer) + " " + std::to_string(volume));
        };
    }
    ~SettingsTest() override {
        // This body runs before the base fixture is destroyed, so the manager goes while the
        // storage it was built on still exists.
        SaveDataManager::ResetForTests();
        VimoUtils::Data::SettingsFactory::ResetForTests();
        VimoUtils::Data::resetSettingsServicesForTests();
    }

    // Adds one more listener at each call, so a test that checks `events` calls it once and keeps
    // the reference; a second call would record every change twice. The listener joins after
    // loading, so changes made while loading are not recorded.
    SaveDataManager& settings() {
        SaveDataManager& manager = SaveDataManager::getInstance();
        manager.SettingsChanged.add([this](SettingsType type) {
            events.push_back("changed " + std::string(VimoUtils::Data::settingsTypeName(type)));
        });
        return manager;
    }
    std::filesystem::path fileCopy() const { return dataFolder() / "Settings.sav"; }
    // Reads the file again at each call, so it shows what was really stored and not what the
    // manager holds in memory. It removes one layer of encryption.
    std::string storedText() const { return crypto.Decrypt(VimoUtils::Data::readTextFile(fileCopy())); }
    // Writes the settings file only, not the copy in the preferences. It has to run before the
    // manager is created, or the loaded settings will not reflect it.
    void storeOldFile(const std::string& json) const {
        std::ofstream(fileCopy(), std::ios::binary) << crypto.Encrypt(json);
    }
    // Counts writes by their log line, so log.clear() also sets this count back to zero. Changing
    // the wording of that message breaks the tests that count flushes.
    std::size_t flushes() const {
        const auto lines = log.lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [](const auto& line) { return line.text == "Flushing save file Settings"; }));
    }

    std::vector<std::string> events;
};

TEST_F(SettingsTest, AFirstRunWritesTheSixteenDefaults) {
    SaveDataManager& manager = settings();
    // The whole text is compared, so the order of the keys and the form of the numbers count too:
    // 1.0 is stored as "1".
    EXPECT_EQ(storedText(),
              R"({"RESOLUTION":"2340x1080", "BACKGROUND_VOLUME":"0.126", "SFX_VOLUME":"0.7", "VOICE_VOLUME":"1", )"
              R"("MOVIE_VOLUME":"1", "QUALITY":"1", "PLAYED_INTRO":"false", "GGS_ASK_STATE":"true", )"
              R"("GGS_AUTO_LOGIN":"true", "VERSION":"11", "PROMPT_FOR_UPDATE":"true", )"
              R"("ACCEPTED_PRIVACY_POLICY":"false", "OFFLINE_VIDEO":"false", "MOBILE_VIDEO_LOAD_MODE":"0", )"
              R"("ANDROID_VIDEO_API":"0", "WINDOWS_VIDEO_API":"FORCE_MF_HW"})");
    // A new file starts at version 11, so there is nothing to upgrade.
    EXPECT_FALSE(logged(LogKind::Log, "Performed SaveFileUpdate"));
    // One write: a kill can leave no copy or a full one, never an empty one.
    EXPECT_EQ(flushes(), 1u);
    EXPECT_EQ(log.count(LogKind::Warning), 0u);
    EXPECT_EQ(manager.resolution(), (VimoUtils::Common::Resolution{2340, 1080}));
    EXPECT_FLOAT_EQ(manager.backgroundVolume(), 0.126f);
    EXPECT_EQ(manager.QualityLevelName(), "Medium");
    // Full screen is not among the sixteen stored keys; its value here comes from memory.
    EXPECT_TRUE(manager.isFullScreen());
    EXPECT_TRUE(manager.GGSAskState());
    EXPECT_EQ(SaveDataManager::instance(), &manager);
}

TEST_F(SettingsTest, AVersionThreeFileIsUpgradedThenCompletedFromTheDefaults) {
    // Four keys are present. The upgrade adds three and sets GGS_AUTO_LOGIN to true, while
    // GGS_ASK_STATE keeps its false. The defaults then add the remaining nine, which makes
    // sixteen.
    storeOldFile(R"({"VERSION":"3", "OFFLINE_VIDEO":"true", "GGS_ASK_STATE":"false", "GGS_AUTO_LOGIN":"false"})");
    SaveDataManager& manager = settings();
    EXPECT_EQ(storedText(),
              R"({"VERSION":"11", "OFFLINE_VIDEO":"true", "GGS_ASK_STATE":"false", )"
              R"("GGS_AUTO_LOGIN":"true", "PROMPT_FOR_UPDATE":"true", "ACCEPTED_PRIVACY_POLICY":"false", )"
              R"("MOBILE_VIDEO_LOAD_MODE":"0", "RESOLUTION":"2340x1080", "BACKGROUND_VOLUME":"0.126", )"
              R"("SFX_VOLUME":"0.7", "VOICE_VOLUME":"1", "MOVIE_VOLUME":"1", "QUALITY":"1", )"
              R"("PLAYED_INTRO":"false", "ANDROID_VIDEO_API":"0", "WINDOWS_VIDEO_API":"FORCE_MF_HW"})");
    EXPECT_TRUE(logged(LogKind::Log, "Performed SaveFileUpdate"));
    // Names only the nine keys taken from the defaults, in the order they were added. The three
    // that the upgrade supplied are absent, which shows that the upgrade ran first.
    EXPECT_TRUE(logged(LogKind::Warning,
                       "Settings file Settings lacked RESOLUTION, BACKGROUND_VOLUME, SFX_VOLUME, VOICE_VOLUME, "
                       "MOVIE_VOLUME, QUALITY, PLAYED_INTRO, ANDROID_VIDEO_API, WINDOWS_VIDEO_API; completed from "
                       "the defaults"));
    EXPECT_FLOAT_EQ(manager.sfxVolume(), 0.7f);
    EXPECT_EQ(manager.resolution(), (VimoUtils::Common::Resolution{2340, 1080}));
}

// What a kill between a first empty write and the defaults used to leave: nothing may stay muted.
TEST_F(SettingsTest, AnEmptyStoredCopyIsCompletedFromTheDefaults) {
    storeOldFile("{}");
    SaveDataManager& manager = settings();
    // A copy that exists but is empty does not count as new, so the values below come from
    // completing it and not from the first-run path.
    EXPECT_FALSE(manager.saveFile().IsNewSaveFile());
    EXPECT_FLOAT_EQ(manager.backgroundVolume(), 0.126f);
    EXPECT_FLOAT_EQ(manager.voiceVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager.MovieVolume(), 1.0f);
    EXPECT_EQ(manager.QualityLevel(), 1);
    EXPECT_EQ(manager.resolution(), (VimoUtils::Common::Resolution{2340, 1080}));
    EXPECT_EQ(log.count(LogKind::Warning), 1u);
    // Dropping the manager forces the next settings() to load from storage, and clearing the log
    // limits both counts to that second start.
    SaveDataManager::ResetForTests();
    restart();
    log.clear();
    settings();
    EXPECT_EQ(log.count(LogKind::Warning), 0u);  // completed for good, not again at every start
    EXPECT_EQ(flushes(), 0u);
}

TEST_F(SettingsTest, TheOlderLoadModeKeyIsTakenOverUpToVersionTen) {
    // At version 10 the older key's 1 is copied to MOBILE_VIDEO_LOAD_MODE, and the older key
    // itself stays in the file.
    storeOldFile(R"({"VERSION":"10", "MOBILE_VIDEO_PLAYBACK_MODE":"1"})");
    EXPECT_EQ(settings().MobileVideoLoadMode(), 1);
    EXPECT_TRUE(storedText().starts_with(
        R"({"VERSION":"11", "MOBILE_VIDEO_PLAYBACK_MODE":"1", "MOBILE_VIDEO_LOAD_MODE":"1", )"));

    SaveDataManager::ResetForTests();
    // The same key in a version 11 file is ignored: the load mode takes its default 0, and the
    // first key added after the stored ones is RESOLUTION.
    storeOldFile(R"({"VERSION":"11", "MOBILE_VIDEO_PLAYBACK_MODE":"1"})");
    restart();
    EXPECT_EQ(settings().MobileVideoLoadMode(), 0);
    EXPECT_TRUE(storedText().starts_with(R"({"VERSION":"11", "MOBILE_VIDEO_PLAYBACK_MODE":"1", "RESOLUTION")"));
}

TEST_F(SettingsTest, OutOfRangeValuesChangeNothing) {
    SaveDataManager& manager = settings();
    const std::string before = storedText();
    // The text alone would not reveal a write of identical content, so the flushes are compared as
    // well.
    const std::size_t flushesBefore = flushes();
    const auto expectRefused = [&](auto&& set, const std::string& message) {
        try {
            set();
            // Reached only when the setter returned without throwing.
            ADD_FAILURE() << message;
        } catch (const VimoUtils::ArgumentException& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    const std::string volumeMessage = "Invalid value, must be between 0f and 1f!";
    // NaN makes every comparison false, so a check written as "below 0 or above 1" would let it
    // through; it has its own case for that reason.
    for (const float bad : {1.5f, -0.01f, std::nanf("")}) {
        expectRefused([&] { manager.setSfxVolume(bad); }, volumeMessage);
        expectRefused([&] { manager.setBackgroundVolume(bad); }, volumeMessage);
        expectRefused([&] { manager.setVoiceVolume(bad); }, volumeMessage);
        expectRefused([&] { manager.setMovieVolume(bad); }, volumeMessage);
    }
    // With three quality names the highest level is 2, so 3 is the first value refused above the
    // range.
    expectRefused([&] { manager.setQualityLevel(3); }, "Invalid value, must be between 0 and 3!");
    expectRefused([&] { manager.setQualityLevel(-1); }, "Invalid value, must be between 0 and 3!");
    EXPECT_EQ(storedText(), before);
    EXPECT_EQ(flushes(), flushesBefore);
    EXPECT_TRUE(events.empty());
}

TEST_F(SettingsTest, AVolumeIsStoredThenAnnouncedThenAppliedToItsLayer) {
    SaveDataManager& manager = settings();
    manager.setSfxVolume(1.0f);
    manager.setBackgroundVolume(0.0f);
    manager.setVoiceVolume(0.5f);
    manager.setMovieVolume(0.25f);
    // Each change is announced before its layer is set. The movie volume has no sound layer, so
    // its announcement stands alone. std::to_string gives the six decimals.
    EXPECT_EQ(events, (std::vector<std::string>{"changed SFX_VOLUME", "layer SFX 1.000000", "changed BACKGROUND_VOLUME",
                                                "layer BACKGROUND 0.000000", "changed VOICE_VOLUME",
                                                "layer VOICE 0.500000", "changed MOVIE_VOLUME"}));
    EXPECT_NE(storedText().find(R"("SFX_VOLUME":"1")"), std::string::npos);
    EXPECT_NE(storedText().find(R"("MOVIE_VOLUME":"0.25")"), std::string::npos);
}

TEST_F(SettingsTest, AnUnchangedVideoApiWritesNothingButOtherSettingsAlwaysWrite) {
    SaveDataManager& manager = settings();
    const std::size_t flushesBefore = flushes();
    // 0 is already the stored value, so this setter returns without a write or an announcement.
    manager.setAndroidVideoAPI(0);
    EXPECT_EQ(flushes(), flushesBefore);
    EXPECT_TRUE(events.empty());
    // Also equal to the stored value, yet it writes and announces.
    manager.setPlayedIntro(false);
    EXPECT_EQ(flushes(), flushesBefore + 1);
    EXPECT_EQ(events, std::vector<std::string>{"changed PLAYED_INTRO"});
    manager.setAndroidVideoAPI(1);
    EXPECT_EQ(manager.AndroidVideoAPI(), 1);
    manager.setIsFullScreen(false);  // in memory only
    EXPECT_FALSE(manager.isFullScreen());
    // Two writes since the start: the intro flag and the video API changed to 1. Full screen added
    // none.
    EXPECT_EQ(flushes(), flushesBefore + 2);

    // Removes the listener that settings() added. The quality change below still takes effect but
    // is not recorded, so `events` keeps its two entries, for the intro flag and the video API.
    manager.resetSettingsChangedEvent();
    manager.setQualityLevel(2);
    EXPECT_EQ(manager.QualityLevelName(), "High");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SettingsTest, TheDesktopVideoApiIsStoredByName) {
    SaveDataManager& manager = settings();
    // With the key gone, the getter falls back to FORCE_MF_HW, and the next set puts the key back
    // at the end of the text.
    manager.saveFile().CurSaveFile.erase("WINDOWS_VIDEO_API");
    EXPECT_EQ(manager.WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_HW);
    manager.setWindowsVideoAPI(WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    EXPECT_TRUE(storedText().ends_with(R"("WINDOWS_VIDEO_API":"FORCE_DIRECTSHOW_HW"})"));
    EXPECT_EQ(manager.WindowsVideoAPI(), WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    // Names are matched by case, so the lower-case form is an error and does not fall back to the
    // default.
    manager.saveFile()["WINDOWS_VIDEO_API"] = "force_mf_hw";
    EXPECT_THROW(manager.WindowsVideoAPI(), VimoUtils::ArgumentException);
}

TEST_F(SettingsTest, TheSettingsReferenceIsSetOnce) {
    using VimoUtils::Data::SettingsFactory;
    // Holds only because the fixture's destructor resets the factory; a reference left by another
    // test would also make the set below throw.
    EXPECT_EQ(SettingsFactory::Settings(), nullptr);
    SaveDataManager& manager = settings();
    SettingsFactory::SetSettingsReference(&manager);
    try {
        // Even null is refused once a reference is set, and the check after the catch shows that
        // the first one stays.
        SettingsFactory::SetSettingsReference(nullptr);
        FAIL();
    } catch (const VimoUtils::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Settings reference already set!");
    }
    EXPECT_EQ(SettingsFactory::Settings(), &manager);
}

TEST_F(SettingsTest, CustomFlags) {
    // Goes through the interface, so the overloads that ISettings declares are the ones tested.
    VimoUtils::Data::ISettings& manager = settings();
    const auto expectRefused = [](auto&& set, const char* message) {
        try {
            set();
            ADD_FAILURE() << message;
        } catch (const VimoUtils::ArgumentException& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    expectRefused([&] { manager.SetCustom("VERSION", 1); },
                  "Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
    // A name that reads as a number is refused, including a signed one with spaces around it, such
    // as " -7 ".
    expectRefused([&] { manager.SetCustom("42", 1); }, "Custom flag name cannot be number.");
    expectRefused([&] { manager.SetCustom(" -7 ", true); }, "Custom flag name cannot be number.");
    // The literal 0.5 is a double, which is not an accepted type; the 0.75f further down is a
    // float and is stored.
    expectRefused([&] { manager.SetCustom("RATIO", 0.5); },
                  "Invalid type for custom flag, it can be string, int, bool or float!");
    double ignored = 0;
    expectRefused([&] { manager.GetCustom("RATIO", ignored); },
                  "Invalid type for custom flag, it can be string, int, bool or float!");

    // Starts with a value, to show that a missing flag overwrites the variable with an empty
    // string and does not leave it as it was.
    std::string text = "stale";
    EXPECT_FALSE(manager.GetCustom("UNDEFINED", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(logged(LogKind::Warning, "Custom flag was not defined, returning null/0/false"));

    manager.SetCustom("NAME", "Ana");
    manager.SetCustom("STARS", 12);
    manager.SetCustom("DONE", true);
    manager.SetCustom("SPEED", 0.75f);
    // Custom flags are stored without raising SettingsChanged.
    EXPECT_TRUE(events.empty());
    // The flags follow the defaults in the order they were set, and the closing brace shows that
    // nothing comes after them.
    EXPECT_NE(storedText().find(R"("NAME":"Ana", "STARS":"12", "DONE":"true", "SPEED":"0.75"})"), std::string::npos);
    int stars = 0;
    bool done = false;
    float speed = 0;
    // The calls are chained with &&, so one that fails also leaves the later variables at their
    // starting values.
    EXPECT_TRUE(manager.GetCustom("NAME", text) && manager.GetCustom("STARS", stars) &&
                manager.GetCustom("DONE", done) && manager.GetCustom("SPEED", speed));
    EXPECT_EQ(text, "Ana");
    EXPECT_EQ(stars, 12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(speed, 0.75f);
}

TEST_F(SettingsTest, TheSettingsSurviveARestart) {
    settings().setVoiceVolume(0.3f);
    settings().SetCustom("STARS", 5);
    SaveDataManager::ResetForTests();
    restart();

    SaveDataManager& again = settings();
    // Shows that the values below were loaded from storage and not created again as defaults.
    EXPECT_FALSE(again.saveFile().IsNewSaveFile());
    EXPECT_FLOAT_EQ(again.voiceVolume(), 0.3f);
    int stars = 0;
    EXPECT_TRUE(again.GetCustom("STARS", stars));
    EXPECT_EQ(stars, 5);
}

// A damaged or edited file may hold what no setter would store; it is read in range and repaired.
TEST_F(SettingsTest, StoredValuesOutOfRangeAreReadInRangeWithAWarning) {
    // NaN has no nearest bound, so it becomes the key's own default: 0.7 for SFX, 0.126 for the
    // background. Other values move to the nearest limit: "-5" gives 0, "inf" gives 1, and quality
    // 3 gives 2, the last of the three levels.
    struct Case {
        const char* key;
        const char* stored;
        const char* read;  // the stored text afterwards; the stored text itself when in range
    } cases[] = {
        {"SFX_VOLUME", "NaN", "0.7"},
        {"SFX_VOLUME", "-5", "0"},
        {"SFX_VOLUME", "inf", "1"},
        {"SFX_VOLUME", "1", "1"},
        {"BACKGROUND_VOLUME", "nan", "0.126"},
        {"BACKGROUND_VOLUME", "1.0001", "1"},
        {"VOICE_VOLUME", "-inf", "0"},
        {"VOICE_VOLUME", "0", "0"},
        {"MOVIE_VOLUME", "7", "1"},
        {"MOVIE_VOLUME", "-0.5", "0"},
        {"QUALITY", "3", "2"},
        {"QUALITY", "-1", "0"},
        {"QUALITY", "2", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        // The old manager goes before the file is replaced, so each case is loaded fresh from its
        // own text.
        SaveDataManager::ResetForTests();
        // Builds, for example, {"VERSION":"11", "SFX_VOLUME":"-5"}. The current version keeps the
        // upgrade out of the way, and the other keys are completed from the defaults.
        storeOldFile(std::string(R"({"VERSION":"11", ")") + c.key + R"(":")" + c.stored + R"("})");
        restart();
        log.clear();
        SaveDataManager& manager = settings();
        const float volumes[] = {manager.sfxVolume(), manager.backgroundVolume(), manager.voiceVolume(),
                                 manager.MovieVolume()};
        // Written as "inside the range" so that NaN fails the check too.
        for (const float volume : volumes) EXPECT_TRUE(volume >= 0.0f && volume <= 1.0f) << volume;
        EXPECT_EQ(manager.saveFile()[c.key].Value(), c.read);
        // The repair must reach the file as well as memory, or the same warning would return at
        // every start.
        EXPECT_NE(storedText().find(std::string("\"") + c.key + "\":\"" + c.read + "\""), std::string::npos);
        // Rows whose two texts are equal were in range, and for them the warning must be absent.
        const bool repaired = std::string(c.stored) != c.read;
        EXPECT_EQ(logged(LogKind::Warning, std::string("Settings file Settings held values out of range: ") + c.key +
                                               " \"" + c.stored + "\" -> " + c.read),
                  repaired);
    }
    // The manager of the last row is still loaded, and its quality 2 is valid.
    EXPECT_EQ(settings().QualityLevel(), 2);
}

// Each copy is the other's second copy: a preferences file that could not be read must not be saved
// without the settings, or the next damage to the settings file resets them all.
TEST_F(SettingsTest, TheSettingsSurviveADamagedPreferencesFileAndThenADamagedSettingsFile) {
    settings().setSfxVolume(0.42f);
    SaveDataManager::ResetForTests();
    // Damages the preferences after the manager is gone and before restart(), so the next start is
    // the first to read the broken text.
    std::ofstream(engine::platform::PreferencesStore::fileIn(dataFolder()), std::ios::trunc) << "{garbage";
    restart();
    EXPECT_FLOAT_EQ(settings().sfxVolume(), 0.42f);
    // The settings file supplied 0.42, and loading it also put the copy back into the preferences.
    // Without that, the save below would store preferences that lack the settings.
    EXPECT_TRUE(preferences->hasKey("Settings"));
    preferences->setInt("LOGO_RETRY_COUNT", 1);  // another component saves the store
    ASSERT_TRUE(preferences->save());

    SaveDataManager::ResetForTests();
    // Now the other copy is damaged, so 0.42 can only come from the preferences.
    std::ofstream(fileCopy(), std::ios::trunc) << "damaged";
    restart();
    SaveDataManager& again = settings();
    EXPECT_FALSE(again.saveFile().IsNewSaveFile());
    EXPECT_FLOAT_EQ(again.sfxVolume(), 0.42f);
    // The settings file was written again from the surviving copy, so there are two good copies
    // once more.
    EXPECT_NE(storedText().find("\"SFX_VOLUME\":\"0.42\""), std::string::npos);
}

// A kill during a write leaves the write's temporary copy; the next start removes ours, only ours.
TEST_F(SettingsTest, TheNextStartRemovesTheTemporaryCopiesKilledWritesLeft) {
    settings();
    SaveDataManager::ResetForTests();
    // These names share one pattern: a leading dot, the name of a file the program stores, another
    // dot and six letters or digits.
    const std::vector<std::string> ours = {".Settings.sav.Ab12Cd", ".Profile_points.sav.sav.x9Y8z7",
                                           ".preferences.json.Qw3rTy"};
    // Each of these breaks one part of the pattern: a file name that is not ours, an ending of
    // seven letters, and no leading dot. Loosening the match would delete files that belong to
    // something else.
    const std::vector<std::string> others = {".notes.txt.Ab12Cd", ".Settings.sav.partial", "Settings.sav.Ab12Cd"};
    for (const auto& names : {ours, others})
        for (const auto& name : names) std::ofstream(dataFolder() / name) << "copy";
    restart();
    settings();
    for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(dataFolder() / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(dataFolder() / name)) << name;
}

}  // namespace
