// The frame shared by the game scenes: finger-sized buttons in fixed places of 16:9 and 4:3 windows
// that follow the window and the camera, the hearts, the characters' looks and the star burst.
#include "content/demo/games/game_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/scene_parts.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/game/product_game_close_button.h"
#include "src/interface/game/relisten_button.h"
#include "tests/support/log_capture.h"

namespace {

using demo::games::GameFrame;
using demo::games::GameTheme;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one starting at x 10 give false.
bool overlaps(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Builds a frame in a world of its own and measures it in screen pixels. The pointers in the frame
// belong to objects of the world, so they are valid only until those are destroyed; a test that
// opens a second frame first destroys the buttons and the hearts of the old one.
class GameFrameTest : public ::testing::Test {
protected:
    // The window size comes first, then the camera, then the frame, so each is built on what it
    // depends on. The step at the end lets the per-frame placement run before anything is
    // measured.
    void open(int width, int height, demo::games::GameFrameOptions options = {}) {
        engine::Screen::of(world).reportSize(width, height, false);
        demo::createSceneCamera(world, {0, 0, 0, 1});
        frame = demo::games::buildGameFrame(world, GameTheme::Meadow, options);
        runner.step();
    }
    // Needs a main camera, so open must have been called before.
    engine::Camera& camera() { return *engine::Camera::main(world); }
    // The object's hit area in screen pixels.
    engine::Rect screenRect(engine::GameObject& object) {
        // Takes the collider as centred on the object, neither turned nor scaled. A size of 2 by 2
        // at (5, 3) gives the corners (4, 2) and (6, 4), which are then projected to pixels.
        const engine::Vec2 half = object.getComponent<engine::BoxCollider2D>()->size() * 0.5f;
        const engine::Vec3 at = object.transform().position();
        const engine::Vec3 low = camera().worldToScreenPoint({at.x - half.x, at.y - half.y, at.z});
        const engine::Vec3 high = camera().worldToScreenPoint({at.x + half.x, at.y + half.y, at.z});
        // Screen y grows upwards here, so the low corner is the bottom left one and a larger y is
        // nearer the top of the window.
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The box around all hearts in screen pixels. It starts from the first heart, so the frame
    // must have at least one.
    engine::Rect heartsRect() {
        engine::Rect all = frame.hearts.front()->worldBounds();
        for (auto* heart : frame.hearts) {
            const engine::Rect b = heart->worldBounds();
            // The right and top edges are taken before x and y move, because width and height
            // count from the old corner. With a box from 2 to 3 and a heart from 0 to 1, right is
            // 3 and the new width 3; moving x first would give a right edge of 1 and lose the
            // first heart.
            const float right = std::max(all.x + all.width, b.x + b.width),
                        top = std::max(all.y + all.height, b.y + b.height);
            all.x = std::min(all.x, b.x);
            all.y = std::min(all.y, b.y);
            all.width = right - all.x;
            all.height = top - all.y;
        }
        const engine::Vec3 low = camera().worldToScreenPoint({all.x, all.y, 0});
        const engine::Vec3 high = camera().worldToScreenPoint({all.x + all.width, all.y + all.height, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    engine::World world;
    // Declared after the world it refers to. A frame lasts a sixtieth of a second, so runFor(2)
    // covers about 120 frames.
    engine::HeadlessRunner runner{world, 1.0 / 60};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    GameFrame frame;
};

TEST_F(GameFrameTest, ButtonsAreFingerSizedInTheirCornersAtBothWindowShapes) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        open(width, height);
        const engine::Rect close = screenRect(*frame.closeButton), relisten = screenRect(*frame.relistenButton);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The limit of 92 lies just under 96 × 0.96 = 92.16, so one number serves both window
        // shapes.
        for (engine::Rect r : {close, relisten}) {
            // 96 px at 16:9; a 4:3 screen sees the 16:9 layout whole, at 0.96 of that.
            EXPECT_GE(std::min(r.width, r.height), 92.f);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h);
            EXPECT_GT(r.y, h / 2);  // the top row, out of the game's way
        }
        // The left edge of the close button is past the middle and the right edge of the relisten
        // button is before it, so each lies wholly in its own half.
        EXPECT_GT(close.x, w / 2);
        EXPECT_LT(relisten.x + relisten.width, w / 2);
        const engine::Rect hearts = heartsRect();
        EXPECT_FALSE(overlaps(hearts, close) || overlaps(hearts, relisten) || overlaps(close, relisten));
        EXPECT_TRUE(hearts.x >= 0 && hearts.x + hearts.width <= w && hearts.y + hearts.height <= h);
        // The next round builds another frame in the same world. The hearts hang under their slot,
        // so the slot stands for them here. Everything has been measured by now, because these
        // pointers must not be used afterwards.
        for (auto* object : {frame.closeButton, frame.relistenButton, &frame.heartsSlot->gameObject()})
            world.destroyImmediate(*object);
    }
}

// The sun and the moon of the backdrops stand clear of the buttons and of the most hearts a game shows.
TEST_F(GameFrameTest, NoButtonOrHeartCoversTheSunOrTheMoon) {
    using demo::games::skyLight;
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Five hearts make the widest row. The frame is built once, with the meadow theme, and the
        // lights of all ten themes are compared with this one layout, which holds only while the
        // places of buttons and hearts do not depend on the theme.
        open(width, height, {.hearts = 5});
        const engine::Rect close = screenRect(*frame.closeButton), relisten = screenRect(*frame.relistenButton),
                           hearts = heartsRect();
        int lights = 0;
        for (GameTheme theme :
             {GameTheme::Meadow, GameTheme::Kitchen, GameTheme::Pantry, GameTheme::Magic, GameTheme::Classroom,
              GameTheme::Road, GameTheme::Pitch, GameTheme::Room, GameTheme::Autumn, GameTheme::Garden}) {
            // Empty for a theme whose backdrop has neither sun nor moon; such a theme is skipped.
            const auto light = skyLight(theme);
            if (!light) continue;
            ++lights;
            const float r = light->radius;
            // The square around the disc is tested instead of the circle. Its corners reach
            // further than the light itself, so the check is slightly stricter than needed.
            const engine::Vec3 low = camera().worldToScreenPoint({light->centre.x - r, light->centre.y - r, 0});
            const engine::Vec3 high = camera().worldToScreenPoint({light->centre.x + r, light->centre.y + r, 0});
            const engine::Rect disc{low.x, low.y, high.x - low.x, high.y - low.y};
            EXPECT_FALSE(overlaps(disc, close)) << static_cast<int>(theme);
            EXPECT_FALSE(overlaps(disc, relisten)) << static_cast<int>(theme);
            EXPECT_FALSE(overlaps(disc, hearts)) << static_cast<int>(theme);
            EXPECT_TRUE(disc.x >= 0 && disc.x + disc.width <= static_cast<float>(width)) << "whole in the window";
        }
        // Without this count the test would also pass if no theme reported a light. A new backdrop
        // with a sun or moon has to be added to the list above and raises the number.
        EXPECT_EQ(lights, 4) << "the meadow, the night sky, autumn and the garden";
        for (auto* object : {frame.closeButton, frame.relistenButton, &frame.heartsSlot->gameObject()})
            world.destroyImmediate(*object);
    }
}

TEST_F(GameFrameTest, ButtonsFollowTheWindowAndThePanningCamera) {
    open(1280, 720);
    const engine::Rect wide = screenRect(*frame.closeButton);
    // Kept now, because the resize below changes the camera's scale and the old rectangle must be
    // divided by the old scale.
    const float wideUnit = camera().pixelsPerUnit();
    // The frame is not built again: the step after the new size must move the existing button.
    engine::Screen::of(world).reportSize(1024, 768, false);
    runner.step();
    const engine::Rect narrow = screenRect(*frame.closeButton);
    // The same distance from the right edge in world units; the 4:3 view is taller, its units smaller.
    EXPECT_LT(camera().pixelsPerUnit(), wideUnit);
    // Pixels from the button's left edge to the window's right edge, divided by pixels per unit,
    // give world units, which can be compared across the two windows.
    EXPECT_NEAR((1280 - wide.x) / wideUnit, (1024 - narrow.x) / camera().pixelsPerUnit(), 0.01);

    const engine::Vec3 before = frame.closeButton->transform().position();
    // When the camera moves by (20, 3), the button has to move by the same amount in the world to
    // stay at its place on the screen. It catches up in the next frame, hence the step.
    camera().transform().setPosition(camera().transform().position() + engine::Vec3{20, 3, 0});
    runner.step();
    const engine::Vec3 after = frame.closeButton->transform().position();
    EXPECT_NEAR(after.x - before.x, 20, 1e-4);
    EXPECT_NEAR(after.y - before.y, 3, 1e-4);
}

TEST_F(GameFrameTest, CarriesTheCloseAndRelistenRolesAndTheAskedHearts) {
    open(1280, 720, {.hearts = 5});
    EXPECT_NE(frame.closeButton->getComponent<Scripts::Interface::GameCloseButton>(), nullptr);
    EXPECT_NE(frame.relistenButton->getComponent<Scripts::Games::RelistenButton>(), nullptr);
    ASSERT_EQ(frame.hearts.size(), 5u);
    for (std::size_t i = 0; i < frame.hearts.size(); ++i) {
        // The list and the slot's children have the same order, and it runs from left to right, so
        // an index means the same heart in both.
        EXPECT_EQ(&frame.hearts[i]->transform(), frame.heartsSlot->child(i));
        if (i > 0) {
            EXPECT_GT(frame.hearts[i]->transform().position().x, frame.hearts[i - 1]->transform().position().x);
        }
    }
}

TEST_F(GameFrameTest, AGameThatAsksNothingHasNoRelistenButton) {
    open(1280, 720, {.hearts = 3, .relisten = false});
    // The pointer is null in this case, so code that uses the frame must check it first. The
    // search by name shows that no such object was made at all, not merely a hidden one.
    EXPECT_EQ(frame.relistenButton, nullptr);
    EXPECT_EQ(world.find("Relisten"), nullptr);
}

TEST_F(GameFrameTest, ACharacterShowsItsFirstLookAndKeepsTheCheeringOneHidden) {
    engine::GameObject& elf = demo::games::characterLooks(world, demo::games::Character::Elf, "Elf", {}, 3);
    // Stops the test if a look is missing, since the lines below reach for both children. Child 0
    // is the first look and child 1 the cheering one.
    ASSERT_EQ(elf.transform().childCount(), 2u);
    EXPECT_TRUE(elf.transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(elf.transform().child(1)->gameObject().activeSelf());
}

TEST_F(GameFrameTest, AStarBurstEndsOnceAndRemovesItself) {
    open(1280, 720);
    // The burst destroys its own object when it ends, so this reference may be used only before
    // the long run below.
    auto& burst = demo::games::playStarBurst(world, {1, 1, 0});
    int finished = 0;
    burst.finished.add([&] { ++finished; });
    // After one frame the burst is still there, so it plays over time and does not end at once.
    runner.step();
    EXPECT_NE(world.find("StarBurst"), nullptr);
    runner.runFor(2);
    // Two seconds outlast the burst. Exactly one call shows that the frames after its end do not
    // report it again.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(world.find("StarBurst"), nullptr);
}

}  // namespace
