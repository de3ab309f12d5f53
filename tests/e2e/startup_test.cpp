// Headless start-up: the start-up scene brings the services up, plays the logo in the video player
// and reaches the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup/product_config.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

// Stands in for the video player: "plays" the described video for a second, then goes where it says.
class PlayerStandIn : public engine::Component {
protected:
    void start() override {
        config = Video::MovieConfig::lastInstance;
        invoke([this] { world().scenes().loadScene(config ? config->targetScene : "Interface"); }, 1.0);
    }
    std::shared_ptr<Video::MovieConfig> config;
};

void buildStartupScene(engine::World& w) {
    auto& configObject = w.createObject("ProductConfig");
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
    config.chapters = {CapitolList{{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1"}}};
    configObject.setActive(true);

    auto& loadingScreen = w.createObject("LoadingScreen");
    loadingScreen.setActive(false);
    loadingScreen.addComponent<interfacetest::FakeLoadingScreen>();
    w.createObject("GlobalInit").addComponent<GlobalInit>(&loadingScreen);
}

class StartupE2E : public interfacetest::InterfaceFixture {};

TEST_F(StartupE2E, StartUpReachesTheLogoAndThenTheMainMenuInOrder) {
    std::vector<std::string> visited;
    world->scenes().registerScene("Startup", buildStartupScene);
    world->scenes().registerScene("VideoPlayer", [](engine::World& w) {
        w.createObject("FullscreenPlayer").addComponent<PlayerStandIn>();
    });
    world->scenes().registerScene("Interface", [](engine::World& w) { w.createObject("MainInterface"); });
    world->scenes().sceneLoaded.add([&](const std::string& name) { visited.push_back(name); });

    AndroidInit::DisableAnalytcs();
    world->scenes().loadScene("Startup");
    ASSERT_TRUE(runner->runUntil([&] { return activeScene() == "Interface"; }, 10));
    EXPECT_EQ(visited, (std::vector<std::string>{"Startup", "VideoPlayer", "Interface"}));

    const std::vector<std::string> order{"[STAND_IN] analytics disabled",
                                         "VERSION:1.0.0.0",
                                         "[STAND_IN] logging started",
                                         "[STAND_IN] online services started",
                                         "Services initialized: True",
                                         "[STAND_IN] settings installed",
                                         "[STAND_IN] connectivity check started",
                                         "Loading screen template set!",
                                         "[STAND_IN] volume of BACKGROUND",
                                         "[STAND_IN] volume of SFX",
                                         "[STAND_IN] volume of VOICE",
                                         "Client has right version.",
                                         "Loading:VideoPlayer"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_GE(log.indexOf(order[i]), 0) << order[i];
        if (i > 0) {
            EXPECT_LT(log.indexOf(order[i - 1]), log.indexOf(order[i])) << order[i];
        }
    }
    EXPECT_FALSE(log.has(engine::LogKind::Warning, "UNDEFINED"));
    EXPECT_EQ(ActionList::chapterCount(), 1);
    EXPECT_NE(ProductConfig::getInstance(), nullptr);
    EXPECT_FALSE(navigator().isLoading());
    // The logo leaves the player without the loading screen: nothing navigated to the menu.
    EXPECT_EQ(log.indexOf("Loading:Interface"), -1);
}

}  // namespace
