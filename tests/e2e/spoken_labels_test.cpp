// The choices a child makes without reading say their names: a finger that lands beside a choice and
// slides onto it hears the name once, and so does a plain mouse (no button) moved onto it; moving off
// and back while it still plays says nothing more; once it has finished, the next visit says it again.
// And the chapter screen shows pictures that fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/demo/capitol_scene.h"
#include "content/demo/chapter_items.h"
#include "content/demo/game_scenes.h"
#include "content/demo/games/game_layout.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/games/vowels/vowels_driver.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/interface/capitol/element.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound_players/spoken_label.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::SpokenLabel;
using VimoUtils::Interface::CapitolInterface::CapElementType;
using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;
using VimoUtils::Interface::InterfacePlayList::InterfaceAction;
using VimoUtils::Interface::Navigation::Navigator;

// Moves a finger or a plain mouse over the spoken choices of each screen and counts how often each
// name's clip starts. Every screen test first brings its scene up, then gathers pairs of object
// name and clip, and hands them to expectEverySaid(), which runs the same visit sequence on each
// one. The pointer leaves every choice before it is released, so the scene must still be the same
// afterwards. One further test checks sizes and overlaps on a full chapter screen.
constexpr int kFinger = 3;
constexpr engine::Vec2 kBeside{4, 4};  // a screen corner no choice covers

// The name of an object in the scene, and the clip whose starts are counted when the pointer
// visits it.
struct Choice {
    std::string object;
    std::string clip;
};

// Holds the pointer and navigation helpers. Tests built directly on it use a finger, since
// plainMouse stays false; SpokenLabelsBy sets it from the test parameter.
class SpokenLabels : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        // One clip stands for the whole generated set; without it the tests are skipped, not
        // failed.
        if (!std::filesystem::exists(demo::voices::voicePath(assets, "capitol_1")))
            GTEST_SKIP() << "the demo media were not generated";
        // The first run opens with the introduction video; the menu comes after it.
        runner->runFor(1);
        ASSERT_TRUE(settledIn("Interface", 120));
        runner->runFor(1);
    }

    engine::Input& input() { return engine::Input::of(*world); }
    // Moves the pointer and runs one frame, so that the labels notice each position before the
    // next move. Two moves without a frame between them could hide the visit.
    void slideTo(engine::Vec2 at) {
        if (plainMouse) input().mouseMove(at);
        else
            input().touchMove(kFinger, at);
        step();
    }
    // UI objects take the middle of two opposite corners: (100, 50) and (300, 150) give (200,
    // 100). Other objects are projected through the main camera.
    engine::Vec2 screenPointOf(engine::GameObject& object) {
        if (auto* rect = object.getComponent<engine::ui::RectTransform>()) {
            // Laid out when drawn or hit-tested; a headless world may not have done either yet.
            for (auto* canvas : world->findObjectsOfType<engine::ui::Canvas>()) canvas->updateLayout(true);
            const auto corners = rect->worldCorners();
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        }
        return engine::Camera::main(*world)->worldToScreenPoint(object.transform().position()).xy();
    }

    // Works on differences from the count at the start, since earlier visits may have played the
    // same clip: one more after the first visit, still one more after a quick return, two more
    // after a visit once the clip has ended.
    void expectSaidOncePerVisit(const Choice& choice) {
        SCOPED_TRACE(choice.object);
        engine::GameObject* object = world->find(choice.object);
        ASSERT_NE(object, nullptr);
        auto* label = object->getComponent<SpokenLabel>();
        ASSERT_NE(label, nullptr);
        const engine::Vec2 at = screenPointOf(*object);
        const int before = soundStarts(choice.clip);
        // The finger goes down beside the choice, so what follows is a slide onto it and not a
        // tap. A plain mouse has no press to send.
        if (!plainMouse) input().touchDown(kFinger, kBeside);
        slideTo(kBeside);
        slideTo(at);
        EXPECT_EQ(soundStarts(choice.clip), before + 1) << "the name is said when the pointer comes onto it";
        slideTo(kBeside);
        slideTo(at);
        // Shows that the clip is still playing; without this the next check would say nothing
        // about repeats during speech.
        EXPECT_TRUE(label->speaking());
        EXPECT_EQ(soundStarts(choice.clip), before + 1) << "not again while it still plays";
        slideTo(kBeside);
        if (!plainMouse) input().touchUp(kFinger, kBeside);
        step();
        // Stops after 600 frames so that a clip that never ends fails the check below and does not
        // hang the test.
        for (int frame = 0; label->speaking() && frame < 600; ++frame) step();  // counting, to the end of it
        ASSERT_FALSE(label->speaking());
        if (plainMouse) {
            slideTo(at);  // the next visit
        } else {
            // The finger was lifted, so its second visit starts with a press right on the choice,
            // which covers the tap as well as the slide.
            input().touchDown(kFinger, at);  // a first tap on it, let go beside it so that nothing opens
            step();
        }
        EXPECT_EQ(soundStarts(choice.clip), before + 2);
        // Leaves the choice before lifting the finger; a release on it would count as a tap and
        // could open another scene.
        slideTo(kBeside);
        if (!plainMouse) input().touchUp(kFinger, kBeside);
        step();
    }
    void expectEverySaid(const std::vector<Choice>& choices) {
        runner->runFor(1);
        for (const Choice& choice : choices) expectSaidOncePerVisit(choice);
    }
    // The elements of the chapter screen's active chapter.
    std::vector<Element*> elements() {
        // Elements that are not active in the hierarchy are left out, so only those on show are
        // counted and visited.
        std::vector<Element*> found;
        for (Element* e : world->findObjectsOfType<Element>())
            if (e->gameObject().activeInHierarchy()) found.push_back(e);
        return found;
    }
    // Sets the chapter before loading, because the screen reads the current chapter when it comes
    // up. Returns false when the load is refused or the scene does not settle.
    bool openChapterScreen(int chapterIndex) {
        ActionList::currentChapterIndex = chapterIndex;
        ActionList::currentChapter()->Reset();
        if (!Navigator::getInstance().LoadLevel("Interface_Capitol") || !settledIn("Interface_Capitol")) return false;
        runner->runFor(0.5);  // the screen shows its chapter before its first frame
        return true;
    }
    // Walks the chapter's playlist from its first action to the one that matches both target and
    // subtype, then runs it. Both are compared because the subtype decides what opens: cap1game2
    // with GAME_DIFICULTY leads to DifficultySelector, not to the game. Returns false when the
    // list ends without a match.
    bool playFromChapter(int chapterIndex, const std::string& target, ActionSubType subType, const std::string& scene) {
        ActionList::currentChapterIndex = chapterIndex;
        ActionList& chapter = *ActionList::currentChapter();
        chapter.currentIndex = 0;
        while (chapter.CurrentAction()->target != target || chapter.CurrentAction()->subType != subType)
            if (!chapter.NextAction()) return false;
        chapter.ProccessAction(false);
        return settledIn(scene, 60);
    }

    bool plainMouse = false;  // the pointer is a mouse moved without a button, not a finger
};

// Every spoken choice, once with a finger and once with a plain mouse.
class SpokenLabelsBy : public SpokenLabels, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        plainMouse = GetParam();
        SpokenLabels::SetUp();
    }
};

// Bool() gives false and true, so every TEST_P below runs twice, and the names in the report tell
// the finger run from the mouse run.
INSTANTIATE_TEST_SUITE_P(Pointers, SpokenLabelsBy, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PlainMouse" : "Finger"; });

TEST_P(SpokenLabelsBy, MenuTilesSayTheirNames) {
    expectEverySaid({{"cap1", "capitol_1"}, {"cap2", "capitol_2"}, {"cap3", "capitol_3"}, {"intro", "povestea"}});
    EXPECT_EQ(active(), "Interface") << "hovering opens nothing";
}

TEST_P(SpokenLabelsBy, ChapterItemsSayTheirNamesAndShowTheGameMenusPictures) {
    ASSERT_TRUE(openChapterScreen(0));
    std::vector<Choice> choices;
    for (Element* e : elements()) {
        // The game menu's tile is no lesson or game of the playlist, so it takes its clip from
        // gameMenuItem() and skips the picture and number checks.
        if (e->gameObject().name() == demo::kGameMenuTile) {
            choices.push_back({demo::kGameMenuTile, demo::gameMenuItem().clip});
            continue;
        }
        const bool lesson = e->getElementType() == CapElementType::LESSON;
        const int id = e->getElementID();
        // A lesson's clip is built from its id, so lesson 3 expects lectia_3; a game's clip is
        // looked up by its id.
        choices.push_back({e->gameObject().name(), lesson ? "lectia_" + std::to_string(id) : demo::menuGameClip(id)});

        auto* picture = world->find(e->gameObject().name() + "Picture");
        ASSERT_NE(picture, nullptr) << e->gameObject().name();
        auto* number = world->find(e->gameObject().name() + "Number");
        EXPECT_NE(number, nullptr) << e->gameObject().name();
        if (lesson) continue;
        const auto& games = demo::games::kGames;
        auto game =
            std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.game == e->getElementID(); });
        ASSERT_NE(game, games.end()) << "every game of the chapter is on the game menu";
        // A picture is kept at the size drawn, a copy of the file's with its name.
        EXPECT_EQ(picture->getComponent<engine::SpriteRenderer>()->sprite()->texture()->name(),
                  demo::pictures::picture(*world, game->picture)->name())
            << "game " << game->game << " shows its game menu picture";
    }
    // Guards against an empty or nearly empty screen, where the loop above would pass without
    // checking much.
    ASSERT_GE(choices.size(), 6u);
    expectEverySaid(choices);
    EXPECT_EQ(active(), "Interface_Capitol");
}

TEST_F(SpokenLabels, TheLongestChapterFitsTheScreenWithoutOverlaps) {
    // The first chapter once every game has landed: sixteen lessons and fourteen games with their introductions.
    std::vector<InterfaceAction> playlist;
    // Gives 16 lessons and 14 pairs of introduction and game, 44 actions in all. The introductions
    // get no tile of their own, so 30 elements are expected. Lessons 15 and 16 come without a
    // game.
    for (int n = 1; n <= 16; ++n) {
        playlist.push_back({ActionType::MOVIE, "c1l" + std::to_string(n), ActionSubType::PART});
        if (n > 14) continue;
        playlist.push_back({ActionType::MOVIE, "c1i" + std::to_string(n), ActionSubType::GAME_INTRO});
        playlist.push_back({ActionType::GAME, "cap1game" + std::to_string(n), ActionSubType::NONE});
    }
    // AddCapitol returns the index of the new chapter, which is the one opened.
    ASSERT_TRUE(openChapterScreen(ActionList::AddCapitol(playlist)));
    const auto shown = elements();
    ASSERT_EQ(shown.size(), 30u);

    // Starts with the two buttons and grows by each tile once it has been checked, so every tile
    // is compared with both buttons and all tiles before it, and never with itself.
    std::vector<engine::Rect> boxes;
    for (const char* name : {"BackButton", "PlayButton"})
        boxes.push_back(world->find(name)->getComponent<engine::SpriteRenderer>()->worldBounds());
    const std::size_t fixed = boxes.size();
    const float halfWidth = demo::games::kSafeHalfWidth, halfHeight = demo::games::kViewHalfHeight;
    for (Element* e : shown) {
        SCOPED_TRACE(e->gameObject().name());
        const engine::Rect box = e->gameObject().getComponent<engine::SpriteRenderer>()->worldBounds();
        EXPECT_GE(std::min(box.width, box.height), 1.34f) << "a child's finger finds it (96 px at 1280x720)";
        EXPECT_GE(box.x, -halfWidth);
        EXPECT_LE(box.x + box.width, halfWidth) << "inside what a 4:3 window shows";
        EXPECT_GE(box.y, -halfHeight);
        EXPECT_LE(box.y + box.height, 3.5f) << "below the title";
        for (const engine::Rect& other : boxes) {
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges are allowed: a box from 0 to 2 and one starting at 2 do not overlap.
            const bool apart = box.x + box.width <= other.x || other.x + other.width <= box.x ||
                               box.y + box.height <= other.y || other.y + other.height <= box.y;
            EXPECT_TRUE(apart) << "overlaps a tile or button at " << other.x << "," << other.y;
        }
        boxes.push_back(box);
        EXPECT_NE(world->find(e->gameObject().name() + "Picture"), nullptr);
    }
    EXPECT_EQ(boxes.size(), fixed + 30);
}

TEST_P(SpokenLabelsBy, GameMenuButtonsSayTheirGames) {
    ASSERT_TRUE(Navigator::getInstance().LoadLevel(demo::games::game_menu::kGameMenuScene));
    ASSERT_TRUE(settledIn(demo::games::game_menu::kGameMenuScene));
    runner->runFor(5);  // past the greeting
    std::vector<Choice> choices;
    for (const auto& game : demo::games::kGames)
        choices.push_back({demo::games::game_menu::gameButtonName(game.game), demo::menuGameClip(game.game)});
    expectEverySaid(choices);
}

TEST_P(SpokenLabelsBy, DifficultyLevelsSayTheirNames) {
    ASSERT_TRUE(playFromChapter(0, "cap1game2", ActionSubType::GAME_DIFICULTY, "DifficultySelector"));
    // One star for the easier level, two for the harder one, on the card a child taps.
    for (const auto& [card, stars] : {std::pair{"Medie", 1}, std::pair{"Mare", 2}}) {
        SCOPED_TRACE(card);
        const engine::Rect box = world->find(card)->getComponent<engine::SpriteRenderer>()->worldBounds();
        // Looks for three stars on both cards, so that one too many is found as well: Medie must
        // have star 1 and lack stars 2 and 3, Mare must have 1 and 2 and lack 3.
        for (int n = 1; n <= 3; ++n) {
            engine::GameObject* star = world->find(std::string(card) + "Star" + std::to_string(n));
            ASSERT_EQ(star != nullptr, n <= stars) << "star " << n;
            if (!star) continue;
            const engine::Rect drawn = star->getComponent<engine::SpriteRenderer>()->worldBounds();
            EXPECT_GE(drawn.x, box.x);
            EXPECT_LE(drawn.x + drawn.width, box.x + box.width);
            EXPECT_GE(drawn.y, box.y) << "on the card";
            EXPECT_LE(drawn.y + drawn.height, box.y + box.height);
        }
    }
    expectEverySaid({{"Medie", "nivel_mediu"}, {"Mare", "nivel_greu"}});
    EXPECT_EQ(active(), "DifficultySelector");
}

TEST_P(SpokenLabelsBy, TheEndVideosChoicesSayTheirNames) {
    ASSERT_TRUE(playFromChapter(0, "cap1game1", ActionSubType::NONE, "cap1game1"));
    // The driver is called again at every check, playing the game on bit by bit until its end
    // brings up the video player.
    ASSERT_TRUE(runner->runUntil(
        [&] {
            demo::games::vowels::playVowels(*world);
            return active() == "VideoPlayer";
        },
        120));
    ASSERT_TRUE(settledIn("VideoPlayer"));
    // The choices are not shown as soon as the player's scene settles; the pointer can only visit
    // them once the face is active.
    ASSERT_TRUE(runner->runUntil(
        [&] {
            auto* face = world->find("ContinueFace");
            return face && face->activeInHierarchy();
        },
        30));
    expectEverySaid({{"RestartFace", "din_nou"}, {"ContinueFace", "mai_departe"}});
    EXPECT_EQ(active(), "VideoPlayer");
}

}  // namespace
