#include "content/demo/capitol_scene.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "content/demo/chapter_items.h"
#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_layout.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/games/screen_place_anchor.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/star_row.h"
#include "content/demo/tile_grid.h"
#include "content/demo/voices/spoken_name.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/capitol/element_collider.h"
#include "src/interface/capitol/interface_indicator.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/interface/playlist/action_list.h"

namespace demo {

namespace {
using VimoUtils::Interface::CapitolInterface::CapElementType;
using VimoUtils::Interface::CapitolInterface::CapitolInterface;
using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::CapitolInterface::InterfaceIndicator;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;

constexpr engine::Color kLesson{0.18f, 0.45f, 0.80f, 1};
constexpr engine::Color kGame{0.90f, 0.45f, 0.12f, 1};
constexpr engine::Color kGameMenu{0.55f, 0.33f, 0.75f, 1};  // the menu's own colour: no game of its own
constexpr engine::Color kMarker{1.00f, 0.85f, 0.20f, 1};
constexpr engine::Color kInk{0.10f, 0.12f, 0.20f, 1};
// Full-size tiles are 190 px at 1280x720; the first chapter's thirty-odd elements take four rows of
// eight, about 100 px each, between the title and the back and play buttons.
constexpr float kTile = 1.9f;
constexpr TileArea kElementArea{.tile = {kTile, kTile},
                                .gap = 0.25f,  // the marker's rim fits between two tiles
                                .maxColumns = 8,
                                .top = 3.3f,
                                .bottom = -2.95f,
                                .width = 2 * games::kSafeHalfWidth - 2 * games::kEdgeMargin};
// At full scale the marker is 1.9 × 1.12 = 2.13 units wide, about 0.11 more than the tile on each
// side. Two neighbouring rims need 0.23, just under the gap of 0.25.
constexpr float kMarkerSize = 1.12f;  // of a tile

// One unit is 100 pixels. Adding a half before the cast rounds to the nearest pixel, which holds
// for sizes of zero and above.
int pixels(float units) { return static_cast<int>(units * 100 + 0.5f); }

struct ChapterElement {
    CapElementType type;
    int id;
    bool gameMenu;  // the tile of the chapter's game menu, whose name carries no number
};

// The elements a chapter's playlist shows, in playlist order, each once.
std::vector<ChapterElement> elementsOf(const ActionList& chapter) {
    std::vector<ChapterElement> out;
    std::set<std::pair<CapElementType, int>> seen;
    for (const auto& action : chapter.actions) {
        if (action.subType == ActionSubType::NON_VISUAL) continue;
        auto element = action.parseName();
        const bool gameMenu = action.target == games::game_menu::kGameMenuScene;
        if (!element || (element->getElementID() < 0 && !gameMenu)) continue;
        std::pair key{element->getElementType(), element->getElementID()};
        if (seen.insert(key).second) out.push_back({key.first, key.second, gameMenu});
    }
    return out;
}

// A tile of the element's colour with its picture and, in a corner, its place in the chapter: the
// tiles count 1, 2, 3 in reading order, whatever the lessons' and games' own numbers are.
void elementTile(engine::World& world, int chapter, const ChapterElement& element, int place, engine::Vec2 centre,
                 float scale, engine::Transform& root) {
    const bool lesson = element.type == CapElementType::LESSON;
    const int size = pixels(kTile * scale);
    auto face = lesson ? engine::shapes::roundedSquare(size, kLesson)
                       : engine::shapes::circle(size, element.gameMenu ? kGameMenu : kGame);
    const std::string name =
        element.gameMenu ? kGameMenuTile : (lesson ? "lesson" : "game") + std::to_string(element.id);
    auto& tile = spriteObject(world, name, face, {centre.x, centre.y, 0}, &root, 10);
    const ChapterItem item = element.gameMenu ? gameMenuItem() : chapterItem(chapter, element.type, element.id);
    pictures::pictureObject(world, item.picture, name + "Picture", {0, 0.08f * scale, 0}, 1.15f * scale,
                            &tile.transform(), 11);
    if (!element.gameMenu)
        spriteObject(world, name + "Number",
                     engine::shapes::letterDisc(std::to_string(place), pixels(0.72f * scale), kInk),
                     {0.62f * scale, -0.62f * scale, 0}, &tile.transform(), 12);
    // Stars for what is a game scene (not the song, the magazine or the game menu).
    const std::string gameScene = VimoUtils::Interface::gameSceneName(chapter, element.id);
    if (!lesson && !element.gameMenu && world.scenes().hasScene(gameScene))
        starRow(world, tile.transform(), name + "Star", bestStarsOf(gameScene), {0, 0.78f * scale}, 0.42f * scale, 12);
    tile.gameObject().addComponent<Element>(element.type, element.id);
    VimoUtils::Interface::CapitolInterface::addElementCollider(tile.gameObject(), element.type);
    voices::speakName(tile.gameObject(), item.clip);
}

engine::GameObject& chapterRoot(engine::World& world, int index, const ActionList& chapter, float& markerScale) {
    auto& root = world.createObject("capitol" + std::to_string(index + 1));
    root.setActive(false);
    const auto elements = elementsOf(chapter);
    const TileGrid grid = tileGrid(elements.size(), kElementArea);
    int place = 0;  // the game menu's tile carries no number
    for (std::size_t i = 0; i < elements.size(); ++i)
        elementTile(world, index + 1, elements[i], elements[i].gameMenu ? 0 : ++place, tileCentre(grid, i), grid.scale,
                    root.transform());
    if (index == ActionList::currentChapterIndex) markerScale = grid.scale;
    return root;
}

InterfaceIndicator& marker(engine::World& world, float scale) {
    auto& object = world.createObject("Marker");
    auto& indicator = object.addComponent<InterfaceIndicator>();
    const int size = pixels(kTile * kMarkerSize * scale);
    auto& forLesson =
        spriteObject(world, "LessonMarker", engine::shapes::roundedSquare(size, kMarker), {}, &object.transform(), 5);
    auto& forGame =
        spriteObject(world, "GameMarker", engine::shapes::circle(size, kMarker), {}, &object.transform(), 5);
    indicator.indicators = {engine::Ref<engine::GameObject>(forLesson.gameObject()),
                            engine::Ref<engine::GameObject>(forGame.gameObject())};
    // Shown once an element is marked: a ring on no element would point at whatever lies below it.
    forLesson.gameObject().setActive(false);
    forGame.gameObject().setActive(false);
    return indicator;
}
}  // namespace

void buildCapitolScene(engine::World& world) {
    backdrop(world, {0.95f, 0.93f, 0.80f, 1}, {0.75f, 0.88f, 0.70f, 1});
    const int chapter = ActionList::currentChapterIndex;
    label(world, "Title", "Capitolul " + std::to_string(chapter + 1), {0, 4.1f, 0}, 6, kInk);
    label(world, "Hint", "Atinge o lecție sau un joc, apoi ▶", {0, -3.8f, 0}, 3.2f, kInk);

    auto& host = world.createObject("CapitolInterface");
    host.setActive(false);  // wired before it starts
    auto& screen = host.addComponent<CapitolInterface>();
    float markerScale = 1;
    for (int i = 0; i < ActionList::chapterCount(); ++i)
        screen.capitols.emplace_back(chapterRoot(world, i, *ActionList::chapterAt(i), markerScale));
    screen.indicator = &marker(world, markerScale);
    screen.backButton =
        &clickableSprite(world, "BackButton", engine::shapes::letterTile("◀", 140, kInk), {-7, -3.8f, 0}, nullptr, 20)
             .gameObject();
    screen.playButton =
        &clickableSprite(world, "PlayButton", engine::shapes::letterDisc("▶", 160, {0.15f, 0.65f, 0.3f, 1}),
                         {7, -3.8f, 0}, nullptr, 20)
             .gameObject();
    // Both follow the bottom corners, where they are at 16:9.
    games::keepAtScreenPlace(*screen.backButton, {{-1, -1}, {games::kLaidOutHalfWidth - 7, 1.2f}});
    games::keepAtScreenPlace(*screen.playButton, {{1, -1}, {games::kLaidOutHalfWidth - 7, 1.2f}});
    host.setActive(true);
}

}  // namespace demo
