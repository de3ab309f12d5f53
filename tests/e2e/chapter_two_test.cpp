// Chapter 2 as a child meets it from the menu, headless and by taps: its tiles count in reading
// order, and its counting exercise opens with an introduction of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/demo/tap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "src/interface/capitol/element.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::Video::FullscreenPlayer;

class ChapterTwoRoad : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(stayingIn("Interface", 60));
        ASSERT_TRUE(demo::tapObject(*world, "cap2"));
        ASSERT_TRUE(settledIn("Interface_Capitol"));
        runner->runFor(1.5);
    }
    // The shown tiles in reading order: row by row from the top, each row from the left.
    std::vector<Element*> tilesInReadingOrder() {
        std::vector<Element*> tiles;
        for (Element* e : world->findObjectsOfType<Element>())
            if (e->gameObject().activeInHierarchy()) tiles.push_back(e);
        std::sort(tiles.begin(), tiles.end(), [](Element* a, Element* b) {
            const engine::Vec3 pa = a->transform().position(), pb = b->transform().position();
            if (std::abs(pa.y - pb.y) > 0.01f) return pa.y > pb.y;
            return pa.x < pb.x;
        });
        return tiles;
    }
};

TEST_F(ChapterTwoRoad, TilesCountInReadingOrderAndTheExerciseHasItsOwnIntroduction) {
    std::vector<std::string> numbers;
    for (Element* tile : tilesInReadingOrder()) {
        engine::GameObject* number = world->find(tile->gameObject().name() + "Number");
        ASSERT_NE(number, nullptr) << tile->gameObject().name();
        numbers.push_back(number->getComponent<engine::SpriteRenderer>()->sprite()->texture()->name());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"disc 1", "disc 2", "disc 3", "disc 4"}));

    ASSERT_TRUE(demo::tapObject(*world, "game3"));
    runner->step(2);
    ASSERT_TRUE(demo::tapObject(*world, "PlayButton"));
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c2i3.mp4");
    EXPECT_TRUE(settledIn("cap2game3", 60));
}

}  // namespace
