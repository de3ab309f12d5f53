// Headless start-up: the start-up scene brings the services up, plays the logo in the video player
// and reaches the main menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup/product_config.h"
#include "src/interface/startup_services.h"
#include "tests/interface/support/interface_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Interface;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

// Stands in for the video player: "plays" the described video for a second, then goes where it says.
class PlayerStandIn : public engine::Component {
protected:
    // Reads the config once, when the player scene starts, and holds it by shared pointer so that
    // the target is still there a second later. With no config set, it goes to Interface.
    void start() override {
        config = Video::MovieConfig::lastInstance;
        invoke([this] { world().scenes().loadScene(config ? config->targetScene : "Interface"); }, 1.0);
    }
    std::shared_ptr<Video::MovieConfig> config;
};

void buildStartupScene(engine::World& w) {
    auto& configObject = w.createObject("ProductConfig");
    // The object stays inactive while its component is added and filled, and is switched on only
    // after the last field, so whatever runs on activation finds complete values.
    configObject.setActive(false);
    auto& config = configObject.addComponent<ProductConfig>();
    config.PRODUCT_NAME = "Demo";
    config.PACKAGE_NAME = "org.example.demo";
    config.PRODUCT_ID = "demo";
    config.VERSION_STRING = "1.0.0.0";
    config.SAVEFILE_FOLDER_NAME = "demo";
    config.SETTINGS_FILE_NAME = "settings";
    config.STREAMING_URL_BASE = "https://127.0.0.1/stream/";
    config.DOWNLOAD_URL_BASE = "https://127.0.0.1/download/";
    config.CRASH_REPORTING_UUID = "none";
    config.UPDATER_PACKAGE_SUFFIX = "";
    // One chapter with a movie and a game, which is what the chapter count of 1 at the end of the
    // test checks.
    config.chapters = {
        CapitolList{{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1"}}};
    configObject.setActive(true);

    auto& loadingScreen = w.createObject("LoadingScreen");
    loadingScreen.setActive(false);
    loadingScreen.addComponent<interfacetest::FakeLoadingScreen>();
    // Made last, when the product config is already active and the loading screen exists to be
    // handed over. The object's name matters too: the expected addMainThreadTracker event carries
    // it.
    w.createObject("GlobalInit").addComponent<GlobalInit>(&loadingScreen);
}

// The start-up's service calls and the console lines between them, in the order they happened. The
// services are swapped for recorders, so the test sees what the start-up asks of them, whatever the
// real services do.
class Timeline {
public:
    // Stores how many lines were logged before the call, which fixes its place among them: a call
    // made after two lines gets 2 and sorts between the second and the third line.
    void call(const std::string& what) { calls_.push_back({log_.lines().size(), "call " + what}); }
    // The first event at or after `from` that starts with `prefix`, or -1.
    int find(const std::string& prefix, int from = 0) const {
        // The merged list is rebuilt on every search, so an index from an earlier search stays
        // valid only because events are appended and never inserted before older ones.
        const std::vector<std::string> all = events();
        for (std::size_t i = static_cast<std::size_t>(from); i < all.size(); ++i)
            if (all[i].starts_with(prefix)) return static_cast<int>(i);
        return -1;
    }

private:
    // Merges the two records by line count. With lines A and B and calls x at 0 and y at 2, the
    // result is x, A, B, y. Calls with the same count keep the order in which they were made.
    std::vector<std::string> events() const {
        std::vector<std::string> all;
        auto call = calls_.begin();
        const auto lines = log_.lines();
        // Runs one step past the last line so that calls made after it are included too; the check
        // on i below keeps that extra step from reading a line that does not exist.
        for (std::size_t i = 0; i <= lines.size(); ++i) {
            for (; call != calls_.end() && call->first == i; ++call) all.push_back(call->second);
            if (i < lines.size()) all.push_back(lines[i].text);
        }
        return all;
    }

    // Captures from construction on, so the timeline has to exist before the first step whose
    // lines are to be found.
    vimo_test::LogCapture log_;
    std::vector<std::pair<std::size_t, std::string>> calls_;  // each with the number of lines logged before it
};

// The recorders keep a reference to the timeline, so it must outlive every call made through them.
// The stored settings are copied into their recorder instead.
void recordStartupCalls(StartupServices& s, Timeline& t, SettingsValues stored) {
    s.disableAnalytics = [&t] { t.call("disableAnalytics"); };
    s.runInBackground = [&t](bool run) { t.call(std::string("runInBackground ") + (run ? "on" : "off")); };
    s.addMainThreadTracker = [&t](engine::GameObject& o) { t.call("addMainThreadTracker " + o.name()); };
    s.startLogging = [&t] { t.call("startLogging"); };
    s.startOnlineServices = [&t] { t.call("startOnlineServices"); };
    s.setPlayerDebug = [&t](bool debug) { t.call(std::string("setPlayerDebug ") + (debug ? "on" : "off")); };
    s.keepScreenAwake = [&t] { t.call("keepScreenAwake"); };
    s.installSettings = [&t] { t.call("installSettings"); };
    // Questions such as this one and qualityLevel are answered without being recorded; only
    // requests that do something enter the timeline.
    s.settings = [stored] { return stored; };
    s.checkInternet = [&t] { t.call("checkInternet"); };
    // Differs from the stored level 2 used in the test, so the start-up has a level to change.
    s.qualityLevel = [] { return 0; };
    s.setQualityLevel = [&t](int level) { t.call("setQualityLevel " + std::to_string(level)); };
    // to_string writes six decimals, so 0.25 is recorded as 0.250000. The expected 0.25 still
    // matches because find compares prefixes.
    s.setLayerVolume = [&t](const std::string& layer, float volume) {
        t.call("setLayerVolume " + layer + " " + std::to_string(volume));
    };
    s.setDefaultMixer = [&t](const std::string& mixer) { t.call("setDefaultMixer " + mixer); };
    s.resetCursor = [&t] { t.call("resetCursor"); };
    s.setCrashReportMetadata = [&t](const std::string& key, const std::string& value) {
        t.call("setCrashReportMetadata " + key + "=" + value);
    };
}

class StartupE2E : public interfacetest::InterfaceFixture {};

TEST_F(StartupE2E, StartUpCallsItsServicesInOrderAndReachesTheMainMenuThroughTheLogo) {
    Timeline timeline;
    SettingsValues stored;
    // The level and the three volumes all differ, so a value sent to the wrong layer shows up in
    // the expected events. The volumes are exact in binary and print without rounding.
    stored.qualityLevel = 2;
    stored.backgroundVolume = 0.25f;
    stored.sfxVolume = 0.5f;
    stored.voiceVolume = 0.75f;
    recordStartupCalls(StartupServices::get(), timeline, stored);

    std::vector<std::string> visited;
    world->scenes().registerScene("Startup", buildStartupScene);
    world->scenes().registerScene(
        "VideoPlayer", [](engine::World& w) { w.createObject("FullscreenPlayer").addComponent<PlayerStandIn>(); });
    world->scenes().registerScene("Interface", [](engine::World& w) { w.createObject("MainInterface"); });
    world->scenes().sceneLoaded.add([&](const std::string& name) { visited.push_back(name); });

    // Called directly, before any scene is loaded, which is why its event heads the expected
    // order.
    AndroidInit::DisableAnalytcs();
    world->scenes().loadScene("Startup");
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "Interface"; }, 10));
    EXPECT_EQ(visited, (std::vector<std::string>{"Startup", "VideoPlayer", "Interface"}));

    // Settings before what reads them, the loading screen before the first navigated load, the stored
    // quality and volumes before the first sound.
    const std::vector<std::string> order{"call disableAnalytics",
                                         "VERSION:1.0.0.0",
                                         "call setDefaultMixer",
                                         "call runInBackground on",
                                         "call addMainThreadTracker GlobalInit",
                                         "call startLogging",
                                         "call startOnlineServices",
                                         "Services initialized: True",
                                         "call setPlayerDebug off",
                                         "call keepScreenAwake",
                                         "call installSettings",
                                         "call checkInternet",
                                         "Loading screen template set!",
                                         "call setQualityLevel 2",
                                         "call setLayerVolume BACKGROUND 0.25",
                                         "call setLayerVolume SFX 0.5",
                                         "call setLayerVolume VOICE 0.75",
                                         "Client has right version.",
                                         "call resetCursor",
                                         "Loading:VideoPlayer",
                                         "call setCrashReportMetadata LOADED_SCENE=VideoPlayer"};
    int at = 0;
    for (const std::string& event : order) {
        const int found = timeline.find(event, at);
        ASSERT_GE(found, 0) << event << " missing or out of order";
        // The next search begins just past the match, so the events must appear in this order
        // while others may lie between them. A match at 4 makes the next search start at 5.
        at = found + 1;
    }
    // The inner search finds the first occurrence and the outer one looks from the place after it,
    // so -1 means there is no second.
    for (const char* once : {"call startLogging", "call installSettings", "call checkInternet"})
        EXPECT_EQ(timeline.find(once, timeline.find(once) + 1), -1) << once << " twice";
    EXPECT_FALSE(log.has(engine::LogKind::Warning, "UNDEFINED"));
    EXPECT_EQ(ActionList::chapterCount(), 1);
    EXPECT_NE(ProductConfig::getInstance(), nullptr);
    EXPECT_FALSE(navigator().isLoading());
    // The logo leaves the player without the loading screen: nothing navigated to the menu.
    EXPECT_EQ(log.indexOf("Loading:Interface"), -1);
}

}  // namespace
