// The product from a fresh data folder: start-up, logo, introduction, main menu; the next start over the
// same folder goes from the logo straight to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/product_setup.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/interface/menu/cuprins_canvas.h"
#include "src/interface/menu/main_interface.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/local_connectivity.h"

namespace {

using VimoUtils::Interface::MainInterface;
using VimoUtils::Interface::Video::MovieConfig;

// Stands in for the video player: "plays" the described video for a moment, then goes where it says.
class PlayerStandIn : public engine::Component {
public:
    explicit PlayerStandIn(std::vector<std::string>* played) : played_(played) {}

protected:
    void start() override {
        auto config = MovieConfig::lastInstance;
        ASSERT_NE(config, nullptr);
        played_->push_back(config->targetMovie);
        invoke([this, next = config->targetScene] { world().scenes().loadScene(next); }, 0.5);
    }

private:
    std::vector<std::string>* played_;
};

struct RunRecord {
    std::vector<std::string> scenes;
    std::vector<std::string> movies;
};

class MenuFirstRunE2E : public ::testing::Test {
protected:
    void TearDown() override {
        engine::ProcessReset::resetAll();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
    }

    // One start of the application over the shared folders, until `sceneLoads` scenes were loaded and the
    // menu has been up for a while.
    using InMenu = std::function<void(engine::World&, engine::HeadlessRunner&)>;
    RunRecord start(std::size_t sceneLoads, const InMenu& inMenu = {}) {
        engine::ProcessReset::resetAll();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
        RunRecord record;
        auto world = std::make_unique<engine::World>();
        app::Options options;
        options.dataDir = (folders / "data").string();
        options.documentsDir = (folders / "documents").string();
        options.appDataDir = (folders / "appdata").string();
        const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world->scenes().registerScene("VideoPlayer", [&record](engine::World& w) {
            w.createObject("FullscreenPlayer").addComponent<PlayerStandIn>(&record.movies);
        });
        world->scenes().sceneLoaded.add([&record](const std::string& name) { record.scenes.push_back(name); });
        world->scenes().loadScene(first);

        engine::HeadlessRunner runner(*world, 0.05);
        runner.runUntil([&] { return record.scenes.size() >= sceneLoads; }, 20);
        runner.runFor(3);
        EXPECT_EQ(world->scenes().activeSceneName(), "Interface");
        EXPECT_NE(world->findObjectOfType<MainInterface>(), nullptr);
        if (inMenu) inMenu(*world, runner);
        // The settings write through the world's preferences store, so they are let go first.
        engine::ProcessReset::resetAll();
        app::shutDown(*world);
        world.reset();
        return record;
    }

    engine::platform::testing::TempFolder folders;
};

TEST_F(MenuFirstRunE2E, AFreshInstallationSeesTheIntroductionOnceThenGoesStraightToTheMenu) {
    const RunRecord firstRun = start(5);
    EXPECT_EQ(firstRun.movies, (std::vector<std::string>{"logo.mp4", "intro.mp4"}));
    EXPECT_EQ(firstRun.scenes,
              (std::vector<std::string>{"Startup", "VideoPlayer", "Interface", "VideoPlayer", "Interface"}));

    const RunRecord secondRun = start(3, [](engine::World& world, engine::HeadlessRunner& runner) {
        // The table of contents opens from a tap, as a child would do it.
        ASSERT_TRUE(demo::tapObject(world, "CuprinsButton"));
        runner.step(3);
        auto* contents = world.findObjectOfType<VimoUtils::Interface::UI::CuprinsCanvas>();
        ASSERT_NE(contents, nullptr);
        EXPECT_FALSE(VimoUtils::Events::MouseEventProccessor::Instance().captureEvents());
    });
    EXPECT_EQ(secondRun.movies, (std::vector<std::string>{"logo.mp4"}));
    EXPECT_EQ(secondRun.scenes, (std::vector<std::string>{"Startup", "VideoPlayer", "Interface"}));
}

}  // namespace
