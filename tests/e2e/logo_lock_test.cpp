// The road out of the logo lock, start after start over the same folders: two starts interrupted
// during the logo, a start that skips the videos and shows the notice, and after its answer videos
// play again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/product_setup.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/interface/messagebox/fallback_message_box.h"
#include "src/net/connectivity_checker.h"
#include "src/sound/sound_manager.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using VimoUtils::Interface::MainInterface;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Visual::UI::FallbackMessageBox;

struct Launch {
    std::vector<std::string> scenes;
    std::vector<std::string> videosShown;  // videos whose player became ready
    bool noticeShown = false;
};

class LogoLockRoad : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessReset::resetAll(); }

    // Runs one start of the application. Killed during the logo: the process ends while the logo plays.
    // Otherwise it runs until the menu has been up for a while; `answerNotice` presses the notice's button.
    Launch launch(bool killedDuringLogo, bool answerNotice = false) {
        engine::ProcessReset::resetAll();
        Launch record;
        auto world = std::make_unique<engine::World>();
        app::Options options;
        options.dataDir = (folders.path() / "data").string();
        options.documentsDir = (folders.path() / "documents").string();
        options.appDataDir = (folders.path() / "appdata").string();
        world->scenes().sceneLoaded.add([&record](const std::string& name) { record.scenes.push_back(name); });
        const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world->scenes().loadScene(first);

        engine::HeadlessRunner runner(*world, 0.05);
        bool playing = false;
        double menuTime = 0;
        for (int frame = 0; frame < 2000 && menuTime < 3; ++frame) {
            runner.step();
            FullscreenPlayer* player = FullscreenPlayer::Instance();
            const bool ready = player && player->mediaPlayer();
            if (ready && !playing) {
                record.videosShown.push_back(player->config()->targetMovie);
                if (killedDuringLogo) break;
            }
            playing = ready;
            if (world->scenes().activeSceneName() == "Interface" && world->findObjectOfType<MainInterface>())
                menuTime += 0.05;
        }
        if (auto* notice = world->findObjectOfType<FallbackMessageBox>()) {
            record.noticeShown = true;
            if (answerNotice) {
                auto* button = notice->transform().find("Overlay")->find("Dialog")->find("Buttons")->find("Button");
                button->gameObject().getComponent<engine::ui::Button>()->onClick.raise();
                runner.step(3);
            }
        }
        engine::ProcessReset::resetAll();
        app::shutDown(*world);
        world.reset();
        return record;
    }
    int logoCount() {
        engine::platform::PreferencesStore stored(preferencesFile());
        return stored.getInt("LOGO_RETRY_COUNT", 0);
    }
    std::filesystem::path preferencesFile() {
        return engine::platform::PreferencesStore::fileIn(folders.path() / "data");
    }

    engine::platform::testing::TempFolder folders;
};

TEST_F(LogoLockRoad, TwoInterruptedLogosThenTheNoticeThenVideosAgain) {
    engine::ConsoleLog::setEcho(false);
    for (int interrupted = 1; interrupted <= 2; ++interrupted) {
        const Launch killed = launch(true);
        EXPECT_EQ(killed.videosShown, std::vector<std::string>{"logo.mp4"});
        // The count goes up by one for each interrupted start: 1, then 2. The next start finds 2
        // stored and shows the notice instead of the videos.
        EXPECT_EQ(logoCount(), interrupted);
    }

    const Launch locked = launch(false, true);
    EXPECT_TRUE(locked.videosShown.empty());
    EXPECT_TRUE(locked.noticeShown);
    EXPECT_EQ(locked.scenes.back(), "Interface");
    // The start above was locked with 2 stored, so the count has to be back at 0 here for the next
    // one to play its videos.
    EXPECT_EQ(logoCount(), 0);

    // The logo plays again, and the first run's introduction that the lock held back comes after it.
    const Launch freed = launch(false);
    EXPECT_FALSE(freed.noticeShown);
    EXPECT_EQ(freed.videosShown, (std::vector<std::string>{"logo.mp4", "intro.mp4"}));
    // A start that gets past its logo leaves no count behind, unlike the interrupted ones.
    EXPECT_EQ(logoCount(), 0);
    engine::ConsoleLog::setEcho(true);
}

}  // namespace
