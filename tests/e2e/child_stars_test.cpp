// The stars a child earns, by taps: the menu's star says there are none yet, a game won with every
// heart kept puts three stars on its tile, and the star then says the new total.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/demo/games/vowels/vowels_driver.h"
#include "content/demo/stars_panel.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/text.h"
#include "src/interface/menu/stars_canvas.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::UI::StarsCanvas;

class ChildStars : public e2etest::GameRoad {
protected:
    ChildStars() : GameRoad(5) {}
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(assets, demo::starTotalClip(0))))
            GTEST_SKIP() << "the demo media were not generated";
    }
    // Taps the menu's star and returns what the panel says of the total.
    std::string openStars() {
        heard.voice.clear();
        EXPECT_TRUE(demo::tapObject(*world, "PulsingStar"));
        runner->runFor(0.5);
        auto* panel = world->findObjectOfType<StarsCanvas>();
        EXPECT_TRUE(panel && panel->gameObject().activeInHierarchy());
        auto* total = world->find("Total");
        return total ? total->getComponent<engine::ui::Text>()->text() : "";
    }
};

TEST_F(ChildStars, AWonGameShowsItsStarsOnItsTileAndInTheMenusStarPanel) {
    ASSERT_TRUE(stayingIn("Interface", 60));
    EXPECT_EQ(openStars(), "Încă nu ai stele. Joacă un joc!");
    EXPECT_EQ(heard.voice.back(), "stele_0") << "said when the panel opens";
    pressUi("CloseButton");
    runner->runFor(0.5);
    EXPECT_FALSE(world->findObjectOfType<StarsCanvas>()) << "closed";

    ASSERT_TRUE(demo::tapObject(*world, "cap1"));
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    EXPECT_TRUE(world->find("game1StarToEarn0")) << "three stars to earn before the first play";
    ASSERT_TRUE(demo::tapObject(*world, "BackButton"));
    ASSERT_TRUE(settledIn("Interface"));

    openFromChapterScreen(1);
    ASSERT_TRUE(playWhile(
        "cap1game1", [] { return false; }, [&] { demo::games::vowels::playVowels(*world); }, 120));
    // Going on leads to the next game's difficulty choice, whose close button goes to the menu.
    ASSERT_EQ(leaveEndVideo(), std::vector<std::string>{"DifficultySelector"});
    runner->runFor(1);
    ASSERT_TRUE(demo::tapObject(*world, "Close"));
    ASSERT_TRUE(stayingIn("Interface", 60));
    EXPECT_EQ(openStars(), "Ai 3 stele!");
    EXPECT_EQ(heard.voice.back(), "stele_3");
    pressUi("CloseButton");
    runner->runFor(0.5);
    ASSERT_TRUE(demo::tapObject(*world, "cap1"));
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(world->find("game1StarEarned" + std::to_string(i))) << i;
}

}  // namespace
