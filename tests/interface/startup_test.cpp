/*
 * Start-up is checked from the product record up to the moment the logo video opens. The real
 * services are replaced by lambdas in StartupServices, which the code under test calls and which
 * answer from fixture members or note the call. The config tests activate a prepared object and
 * look at the log and the playlists built from it. The GlobalInit tests step the world until
 * VideoPlayer is active and compare the noted calls, so the order of those calls is itself the
 * result. Hooks must be in place before the object that uses them is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/data/storage_environment.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup/product_config.h"
#include "src/interface/startup/services_init.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using engine::LogKind;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;

// Creates config objects with chosen field values and checks what their creation logs, publishes
// and builds.
class ProductConfigTest : public interfacetest::InterfaceFixture {
protected:
    // Fields are set while the object is inactive, as the editor would have them before creation.
    template <class F>
    ProductConfig& create(const char* objectName, F&& configure) {
        auto& go = world->createObject(objectName);
        go.setActive(false);
        auto& config = go.addComponent<ProductConfig>();
        configure(config);
        // Activation does the creation work: when create() returns, the version is logged,
        // undefined fields have been reported and playlists exist, without a step of the world.
        go.setActive(true);
        return config;
    }
    // Gives each checked field a value, so that a test can put a single one back to undefined and
    // see just that name reported. The version gets a value of its own because the log line is
    // compared with it.
    static void defineAll(ProductConfig& c) {
        for (std::string* f :
             {&c.PRODUCT_NAME, &c.PACKAGE_NAME, &c.PRODUCT_ID, &c.SAVEFILE_FOLDER_NAME, &c.SETTINGS_FILE_NAME,
              &c.STREAMING_URL_BASE, &c.DOWNLOAD_URL_BASE, &c.CRASH_REPORTING_UUID, &c.UPDATER_PACKAGE_SUFFIX})
            *f = "set";
        c.VERSION_STRING = "1.2.3.4";
        // Two chapters of different length let a test tell their order; the NONE entry at the end
        // of the second still counts as an action.
        c.chapters = {CapitolList{{ActionType::MOVIE, "cap1part1", ActionSubType::PART}},
                      CapitolList{{ActionType::GAME, "cap2game1"}, {ActionType::NONE, ""}}};
    }
};

TEST_F(ProductConfigTest, UndefinedFieldsAreNamedInOrderAndNoPlaylistIsBuilt) {
    registerScenes({"Other"});
    auto& config = create("Config", [](ProductConfig&) {});
    EXPECT_EQ(ProductConfig::getInstance(), &config);
    EXPECT_TRUE(log.has(LogKind::Log, "VERSION:UNDEFINED"));
    EXPECT_TRUE(log.has(LogKind::Warning,
                        "The following are/is UNDEFINED: PRODUCT_NAME,PACKAGE_NAME,PRODUCT_ID,VERSION_STRING,"
                        "SAVEFILE_FOLDER_NAME,SETTINGS_FILE_NAME,STREAMING_URL_BASE,DOWNLOAD_URL_BASE,"
                        "CRASH_REPORTING_UUID,UPDATER_PACKAGE_SUFFIX,chapters"));
    // Chapters are themselves among the undefined fields here, so there is nothing to build a list
    // from.
    EXPECT_EQ(ActionList::chapterCount(), 0);

    world->scenes().loadScene("Other");
    runner->step();
    EXPECT_EQ(ProductConfig::getInstance(), &config) << "the record survives scene changes";
}

TEST_F(ProductConfigTest, DebugConfigObjectWarnsAboutNothing) {
    // Nothing is defined in this config either, yet the warning that the plain one gives must stay
    // away.
    create("CONFIG_DEBUG", [](ProductConfig& c) { c._isDebugConfig = true; });
    EXPECT_FALSE(log.has(LogKind::Warning, "UNDEFINED"));
    EXPECT_TRUE(ProductConfig::getInstance()->isDebugConfig());
}

TEST_F(ProductConfigTest, DefinedConfigBuildsOnePlaylistPerChapterInOrder) {
    create("Config", [](ProductConfig& c) {
        defineAll(c);
        // One missing field is reported but does not stop the playlists from being built.
        c.PRODUCT_ID = ProductConfig::UNDEFINED;
    });
    EXPECT_TRUE(log.has(LogKind::Log, "VERSION:1.2.3.4"));
    EXPECT_TRUE(log.has(LogKind::Warning, "The following are/is UNDEFINED: PRODUCT_ID"));
    ASSERT_EQ(ActionList::chapterCount(), 2);
    EXPECT_EQ(ActionList::chapterAt(0)->actions[0].target, "cap1part1");
    ASSERT_EQ(ActionList::chapterAt(1)->actions.size(), 2u);
    EXPECT_EQ(ActionList::chapterAt(1)->actions[0].target, "cap2game1");
}

TEST_F(ProductConfigTest, SoundManagerCreationAppliesTheSettingsVolumes) {
    std::vector<std::string> calls;
    auto& services = StartupServices::get();
    services.setDefaultMixer = [&](const std::string& m) { calls.push_back("mixer " + m); };
    services.setLayerVolume = [&](const std::string& l, float v) { calls.push_back(l + " " + std::to_string(v)); };
    services.settings = [] {
        SettingsValues s;
        s.sfxVolume = 0.25f;
        s.voiceVolume = 0.5f;
        s.backgroundVolume = 0.75f;
        return s;
    };
    create("Config", [](ProductConfig& c) { c.defaultAudioMixer = "Master"; });
    // The volumes are applied in answer to this event. Creation and event together must produce
    // exactly the four calls below, with the mixer ahead of the layers. The volumes 0.25, 0.5 and
    // 0.75 are exact in binary, so their printed text is stable.
    services.soundManagerCreated.raise();
    EXPECT_TRUE(log.has(LogKind::Log, "Sound Manager recreated aplying volume!"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"mixer Master", "SFX 0.250000", "VOICE 0.500000", "BACKGROUND 0.750000"}));
}

// The suffix is trimmed first and then compared as a whole word, ignoring case: "  UnDeFiNeD \t"
// gives nothing, "  .kids " gives ".kids", and "undefined2" is kept because it merely begins with
// the word.
TEST(ProductConfigSuffixTest, BlankOrUndefinedSuffixIsNothingOtherwiseTrimmed) {
    for (const char* none : {"", "   ", "undefined", "UNDEFINED", "  UnDeFiNeD \t"})
        EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(std::string_view(none)), std::nullopt) << '"' << none << '"';
    EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(std::nullopt), std::nullopt);
    EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(std::string_view("  .kids ")), ".kids");
    EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(std::string_view("undefined2")), "undefined2");
}

TEST(CapitolListTest, CloneMakesIndependentActionsWithTheSameFields) {
    CapitolList list{{ActionType::MOVIE, "cap1intro1", ActionSubType::GAME_INTRO}, {ActionType::GAME, "cap1game1"}};
    CapitolList copy = list.Clone();
    ASSERT_EQ(copy.Length(), 2);
    EXPECT_EQ(copy[0].ToString(), "cap1intro1 - MOVIE - GAME_INTRO");
    // The change must stay in the copy; if the two lists shared their actions, the original's
    // target would change too.
    copy[1].target = "changed";
    EXPECT_EQ(list[1].target, "cap1game1");
    EXPECT_EQ(CapitolList(3).Length(), 3);
}

// Runs GlobalInit against hooks that write into a journal, so that one comparison covers which
// steps ran, how often and in what order.
class GlobalInitTest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        registerScenes({"Start", "VideoPlayer", "PrivacyPolicy", "Interface"});
        world->scenes().loadScene("Start");
        runner->step();
        auto& s = StartupServices::get();
        s.startLogging = [this] { note("logging"); };
        s.startOnlineServices = [this] { note("online services"); };
        // Read afresh on each call, so a test can hold the start-up in Initializing and release it
        // later by changing the member.
        s.onlineServicesState = [this] { return servicesState; };
        // The text changes if the loading screen template is already set. Together with the volume
        // hook, which marks calls made before that point, this pins the template's installation
        // between the settings and the volumes.
        s.installSettings = [this] { note(templateSet() ? "settings AFTER template" : "settings"); };
        s.settings = [this] { return settings; };
        s.checkInternet = [this] { note("connectivity"); };
        // The current level is 1 while the settings ask for 2, so by default a switch has to
        // happen and show up in the journal.
        s.qualityLevel = [] { return 1; };
        s.setQualityLevel = [this](int level) { note("quality " + std::to_string(level)); };
        s.setLayerVolume = [this](const std::string& layer, float) {
            note(templateSet() ? layer : layer + " BEFORE template");
        };
        settings.qualityLevel = 2;
    }
    bool templateSet() { return navigator().loadingScreenTemplate() != nullptr; }
    void note(const std::string& what) { journal.push_back(what); }
    // The template object is made inactive before it gets its component, so it serves as a pattern
    // and not as a visible screen. Tests that need no cover create GlobalInit without it.
    GlobalInit& createStartup() {
        auto& tmpl = world->createObject("LoadingScreen");
        tmpl.setActive(false);
        tmpl.addComponent<interfacetest::FakeLoadingScreen>();
        return world->createObject("GlobalInit").addComponent<GlobalInit>(&tmpl);
    }

    OnlineServicesState servicesState = OnlineServicesState::Initialized;
    SettingsValues settings;
    std::vector<std::string> journal;
};

TEST_F(GlobalInitTest, StartUpRunsInTheFixedOrderAndOpensTheLogo) {
    createStartup();
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 5));
    // The whole journal is compared, so a repeated or additional call fails the test just as a
    // wrong order does.
    EXPECT_EQ(journal, (std::vector<std::string>{"logging", "online services", "settings", "connectivity", "quality 2",
                                                 "BACKGROUND", "SFX", "VOICE"}));
    EXPECT_TRUE(log.has(LogKind::Log, "Services initialized: True"));
    EXPECT_LT(log.indexOf("Client has right version."), log.indexOf("Loading:VideoPlayer"));
    auto logo = Video::MovieConfig::lastInstance;
    // The checks below dereference the record, so the test must stop here if no movie was
    // configured.
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->targetMovie, "logo.mp4");
    EXPECT_EQ(logo->targetScene, "Interface");
    EXPECT_EQ(logo->prevScene, "Interface");
    EXPECT_FALSE(logo->skipable);
    EXPECT_FALSE(logo->useLoadingScreen);
    EXPECT_EQ(logo->type, Video::MovieType::FORCED_TEMP_FILE);
    EXPECT_TRUE(logo->hideBackButton);
}

// A run killed while a video was extracted leaves its temporary file; the next start removes it.
TEST_F(GlobalInitTest, StaleTemporaryFilesAreRemovedOnceTheStorageIsInstalled) {
    engine::platform::testing::TempFolder data;
    engine::platform::PreferencesStore preferences(data / "preferences.json");
    // Two names of temporary videos and one file that has to survive, to show that the clean-up
    // does not empty the folder.
    for (const char* name : {"vimo_tmp.mp4", "vimo_tmp0+.mp4", "Settings.sav"}) std::ofstream(data / name) << "x";
    // The storage environment exists only from this hook on, so the clean-up can find the folder
    // only if it runs after the settings step.
    StartupServices::get().installSettings = [&] {
        VimoUtils::Data::installStorageEnvironment({data.path(), data.path(), data.path(), &preferences, "t3stK3y!"});
    };
    createStartup();
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 5));
    // The environment was given a pointer to the local preferences, so it is reset before they go
    // out of scope.
    VimoUtils::Data::resetStorageEnvironmentForTests();
    EXPECT_FALSE(std::filesystem::exists(data / "vimo_tmp.mp4"));
    EXPECT_FALSE(std::filesystem::exists(data / "vimo_tmp0+.mp4"));
    EXPECT_TRUE(std::filesystem::exists(data / "Settings.sav"));
}

TEST_F(GlobalInitTest, WaitsForTheServicesAndGoesOnWhenTheyFail) {
    servicesState = OnlineServicesState::Initializing;
    createStartup();
    // Ten steps without a settings entry show that the start-up really waits for the services and
    // does not just run slowly.
    runner->step(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "settings"), 0);
    // Failed ends the wait as Initialized does; the difference is the False in the log.
    servicesState = OnlineServicesState::Failed;
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 5));
    EXPECT_TRUE(log.has(LogKind::Log, "Services initialized: False"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "settings"), 1) << "reported exactly once";
}

TEST_F(GlobalInitTest, ThrowingServicesStartIsLoggedAndTheStartUpGoesOn) {
    StartupServices::get().startOnlineServices = [] { throw std::runtime_error("no store"); };
    // The wait looks at the reported state and not at the exception, so a final state has to be
    // given; with Initializing the start-up would go on waiting.
    servicesState = OnlineServicesState::Failed;
    createStartup();
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 5));
    EXPECT_TRUE(log.has(LogKind::Exception, "no store"));
}

TEST_F(GlobalInitTest, OfflineVideoStorageSkipsTheConnectivityCheck) {
    settings.offlineVideoStorage = true;
    // Equal to the level that the hook reports as current, so there is nothing to switch.
    settings.qualityLevel = 1;
    createStartup();
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "VideoPlayer"; }, 5));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "connectivity"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quality 1"), 0) << "same level is not switched";
}

TEST_F(GlobalInitTest, VersionCheckOutcomesAreLoggedAndAllOpenTheLogo) {
    using VimoUtils::Interface::Standalone::VersionCheckState;
    // No template is passed, so each load is over at once and the four loads in a row are not
    // refused as already running. No step is run either, which keeps the start-up routine from
    // adding log lines of its own.
    auto& init = world->createObject("GlobalInit").addComponent<GlobalInit>();
    struct Case {
        VersionCheckState state;
        const char* line;
    };
    for (const Case& c : {Case{VersionCheckState::OK, "Client has right version."},
                          Case{VersionCheckState::NEWER_ON_SERVER, "Server has newer version!"},
                          Case{VersionCheckState::ERROR, "Version check failed, move on!"},
                          Case{VersionCheckState::CHECKING, "Version check failed, move on!"}}) {
        // Log and movie record are emptied for each case, or the traces of the previous one would
        // satisfy the checks.
        log.clear();
        Video::MovieConfig::lastInstance.reset();
        init.versionCheckDone(c.state);
        EXPECT_TRUE(log.has(LogKind::Log, c.line)) << c.line;
        ASSERT_TRUE(Video::MovieConfig::lastInstance);
        EXPECT_TRUE(log.has(LogKind::Log, "Loading:VideoPlayer"));
    }
}

TEST_F(GlobalInitTest, PrivacyPolicyIsShownUntilAccepted) {
    servicesState = OnlineServicesState::Initializing;  // keeps the start-up road out of the way
    auto& init = world->createObject("GlobalInit").addComponent<GlobalInit>();
    // The test calls init again after the scene has changed, so its object must not go down with
    // the Start scene.
    world->keepAcrossScenes(init.gameObject());
    settings.acceptedPrivacyPolicy = false;
    init.loadPrivacyPolicy();
    runner->step();
    EXPECT_EQ(activeScene(), "PrivacyPolicy");
    // The second call reads the setting anew and, now that it is accepted, goes on to the logo
    // video instead of the policy.
    settings.acceptedPrivacyPolicy = true;
    init.loadPrivacyPolicy();
    runner->step();
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

TEST_F(GlobalInitTest, AnalyticsSwitchReachesThePlatform) {
    int calls = 0;
    StartupServices::get().disableAnalytics = [&] { ++calls; };
    // The static call has no object or state of its own to check; that it reaches the installed
    // hook exactly once is the whole contract tested.
    AndroidInit::DisableAnalytcs();
    EXPECT_EQ(calls, 1);
}

}  // namespace
