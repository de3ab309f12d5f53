/*
 * Builds the letter crates' scene from one list of road points, which is both painted as stones
 * and given to the path controller, so the painted road and the ride stay the same. Crates hang
 * below the straight rows, each with a hinged lid, a set of letter tiles and a touch strip
 * reaching up to the road. One inactive picture template holds the pictures grouped by letter. The
 * spawner receives the path, crates and template, and the game rules receive the spawner, crates,
 * hearts and sounds, so these parts are created in that order.
 */
#include "content/demo/games/crates/crates_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/letter_pair.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/games/crates/s_elements_group.h"
#include "src/games/crates/s_letter.h"
#include "src/games/crates/s_letter_main.h"
#include "src/games/crates/s_path_controller.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/object_sequence.h"

namespace demo::games::crates {

namespace {

constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
constexpr engine::Color kRoad{0.86f, 0.74f, 0.52f, 1};
constexpr engine::Color kWood{0.72f, 0.47f, 0.24f, 1};
constexpr engine::Color kLid{0.52f, 0.31f, 0.14f, 1};
constexpr engine::Color kPlank{0.62f, 0.39f, 0.18f, 1};
constexpr engine::Color kLetterTile{0.2f, 0.45f, 0.85f, 1};
constexpr engine::Color kCard{1, 1, 1, 0.9f};

// Three rows of road, right to left, left to right, right to left and off the screen.
constexpr float kRows[] = {2.5f, 0, -2.5f};
constexpr float kRowEnd = 4.7f;  // the turns are outside, the crates inside
// Half the 2.5 between two rows, so a half circle that starts on one row ends exactly on the next.
// Change it together with kRows.
constexpr float kTurnRadius = 1.25f;
constexpr float kStartX = 6.4f, kExitX = -10.5f;
constexpr float kStep = 1.2f;  // about equal steps, so the picture rides at an even pace

constexpr float kPictureHeight = 1.25f;
constexpr float kPictureReach = 0.55f;  // radius of the picture's trigger
constexpr engine::Vec2 kCrateSize{1.6f, 1.3f};
// From the road line down to the crate's middle. A crate is 1.3 high, so 1.25 - 0.65 leaves a gap
// of 0.6 between its top and the road.
constexpr float kCrateBelowRoad = 1.25f;
// Crates under the straight parts of the rows: (row, x).
// The first is well along the road: a small child hears the word and finds the letter (6 s and more)
// before the picture gets there.
constexpr std::array<std::pair<int, float>, 5> kCratePlaces{{{0, -2.0f}, {0, -4.0f}, {1, -2.4f}, {1, 2.2f}, {2, 0.3f}}};

constexpr int kRoadOrder = 1;
constexpr int kPictureOrder = 10;  // behind the crates: a picture that jumps in disappears
constexpr int kCrateOrder = 20;

// Adds the points after `from` up to and including `to`; `from` itself is expected to be in the
// list already. It is taken by value because callers pass points.back(), and a reference to that
// could dangle once push_back grows the vector.
void straight(std::vector<engine::Vec3>& points, engine::Vec3 from, engine::Vec3 to) {
    const float length = std::abs(to.x - from.x);
    // Rounding to whole steps stretches them a little to fit: the first row is 11.1 long, 11.1 /
    // 1.2 = 9.25, so it gets 9 steps of about 1.23. At least one step keeps the division below
    // valid for a very short line. The length counts x alone, which suits level rows.
    const int steps = std::max(1, static_cast<int>(std::round(length / kStep)));
    for (int i = 1; i <= steps; ++i) points.push_back(engine::lerp(from, to, static_cast<float>(i) / steps));
}

// Half a circle down from `top` to the next row, bulging to `side` (-1 left, 1 right).
void turn(std::vector<engine::Vec3>& points, engine::Vec3 top, float side) {
    const engine::Vec3 centre{top.x, top.y - kTurnRadius, 0};
    for (int i = 1; i <= 4; ++i) {
        // Starts at the top, 90 degrees, and moves 45 degrees a step. With side -1 the angle grows
        // through 180, the left, to 270; with side 1 it falls through 0, the right, to -90. Both
        // end at the bottom. Neighbouring points are about 0.96 apart, a little closer than on the
        // straights.
        const float angle = engine::kPi / 2 - side * engine::kPi * static_cast<float>(i) / 4;
        points.push_back({centre.x + kTurnRadius * std::cos(angle), centre.y + kTurnRadius * std::sin(angle), 0});
    }
}

// Each piece starts from the last point of the one before, so no point is doubled and the order of
// the calls is the direction of the ride. The result is 39 points: the start, 9, 4, 8, 4 and 13.
std::vector<engine::Vec3> roadPoints() {
    std::vector<engine::Vec3> points{{kStartX, kRows[0], 0}};
    straight(points, points.back(), {-kRowEnd, kRows[0], 0});
    turn(points, points.back(), -1);
    straight(points, points.back(), {kRowEnd, kRows[1], 0});
    turn(points, points.back(), 1);
    straight(points, points.back(), {kExitX, kRows[2], 0});
    return points;
}

void paintRoad(engine::World& world, const std::vector<engine::Vec3>& points) {
    engine::GameObject& road = world.createObject("Road");
    const engine::TexturePtr stone = engine::shapes::circle(90, kRoad);
    // Each stretch gets stones at 0, 1/3 and 2/3 of its length; its end is left to the next
    // stretch, which begins there, so no two stones coincide. The very last point gets none.
    // Writing i + 1 < size also keeps an empty list from wrapping around below zero.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            const engine::Vec3 at = engine::lerp(points[i], points[i + 1], static_cast<float>(k) / 3);
            spriteObject(world, "RoadStone", stone, {at.x, at.y, 0.5f}, &road.transform(), kRoadOrder);
        }
}

S_Crate& crate(engine::World& world, int index, engine::Vec3 place) {
    const std::string name = "Crate" + std::to_string(index + 1);
    engine::SpriteRenderer& body = clickableSprite(
        world, name,
        engine::shapes::roundedRect(static_cast<int>(kCrateSize.x * 100), static_cast<int>(kCrateSize.y * 100), kWood),
        place, nullptr, kCrateOrder);
    engine::GameObject& object = body.gameObject();
    for (float y : {0.38f, -0.38f})
        spriteObject(world, name + "Plank", engine::shapes::roundedRect(150, 14, kPlank), {0, y, -0.01f},
                     &object.transform(), kCrateOrder + 1);
    auto& crate = object.addComponent<S_Crate>();

    // The lid turns about its hinge at the top left corner.
    engine::GameObject& hinge = world.createObject(name + "Hinge", &object.transform());
    hinge.transform().setLocalPosition({-kCrateSize.x / 2, kCrateSize.y / 2, -0.02f});
    // Set half a crate's width to the right of the hinge, which brings the lid's middle back over
    // the crate's. The crate is given the hinge as its door, not this sprite: turning the lid
    // itself would spin it about its own middle.
    spriteObject(world, name + "Lid", engine::shapes::roundedRect(170, 26, kLid), {kCrateSize.x / 2, 0.05f, 0},
                 &hinge.transform(), kCrateOrder + 2);
    crate._atachedDoor = &hinge;

    engine::GameObject& label = world.createObject(name + "Letter", &object.transform());
    label.transform().setLocalPosition({0, -0.05f, -0.03f});
    auto& letters = label.addComponent<VimoUtils::Visual::ObjectSequence>();
    // One tile for every crate letter, in the array's order, so a letter's index in
    // CrateLettersArray is also the index of its tile in the sequence.
    for (const char* letter : S_Crate::CrateLettersArray)
        letters.children.emplace_back(spriteObject(world, name + "Letter" + letter,
                                                   engine::shapes::letterTile(letterPair(letter), 90, kLetterTile), {},
                                                   &label.transform(), kCrateOrder + 3)
                                          .gameObject());
    crate.atachedSequence = &letters;

    // What the picture touches: the strip between the crate's top and the road.
    engine::GameObject& wall = world.createObject(name + "Wall", &object.transform());
    wall.setTag("wall");
    // In the crate's own coordinates the strip runs from 0.65, the crate's top, to 1.25, the road
    // line: its middle is 0.65 + 0.6 / 2 = 0.95. It is 0.96 wide, so a picture centred on the road
    // with its reach of 0.55 begins to touch it about 1.03 before the crate's middle.
    wall.transform().setLocalPosition({0, kCrateSize.y / 2 + (kCrateBelowRoad - kCrateSize.y / 2) / 2, 0});
    wall.addComponent<engine::BoxCollider2D>().setSize({kCrateSize.x * 0.6f, kCrateBelowRoad - kCrateSize.y / 2});
    return crate;
}

S_Element& pictureTemplate(engine::World& world) {
    engine::GameObject& object = world.createObject("Picture");
    // Nothing here switches it on again: the object is handed to the spawner as a template and is
    // not itself a picture on the road.
    object.setActive(false);
    spriteObject(world, "PictureCard", engine::shapes::circle(150, kCard), {0, 0, 0.01f}, &object.transform(),
                 kPictureOrder - 1);
    auto& element = object.addComponent<S_Element>();
    element._speed = kCratesRideSeconds;
    for (std::size_t letter = 0; letter < kCratesPictures.size(); ++letter) {
        // The row of kCratesPictures picks the letter, so both tables must keep the same order:
        // row 0 is "mar", "minge" and so on, and gets the first crate letter. Reordering one table
        // alone would give the pictures a wrong letter.
        const char* letterText = S_Crate::CrateLettersArray[letter];
        engine::GameObject& groupObject =
            world.createObject(std::string("Pictures_") + letterText, &object.transform());
        auto& group = groupObject.addComponent<S_ElementsGroup>();
        for (std::string_view name : kCratesPictures[letter]) {
            engine::SpriteRenderer& picture = pictures::pictureObject(
                world, name, std::string(name), {}, kPictureHeight, &groupObject.transform(), kPictureOrder);
            picture.gameObject().addComponent<S_Letter>().atachedLetter = letterText;
            group.children.emplace_back(picture.gameObject());
        }
        element.children.emplace_back(groupObject);
    }
    object.addComponent<engine::CircleCollider2D>().setRadius(kPictureReach);
    // As a trigger the circle reports touches without being blocked, and the kinematic body is not
    // moved by forces, so crate strips do not push the picture off the road.
    object.getComponent<engine::CircleCollider2D>()->setIsTrigger(true);
    object.addComponent<engine::Rigidbody2D>().setIsKinematic(true);
    return element;
}

}  // namespace

void buildCratesScene(engine::World& world) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, kCrates.theme);

    auto& lifeHud = *frame.heartsDisplay;

    const std::vector<engine::Vec3> road = roadPoints();
    paintRoad(world, road);
    auto& path = world.createObject("Path").addComponent<S_PathController>();
    path.path_waypoints = road;

    auto& crates = world.createObject("Crates").addComponent<S_CrateController>();
    for (std::size_t i = 0; i < kCratePlaces.size(); ++i) {
        const auto [row, x] = kCratePlaces[i];
        // The crate's middle hangs below its row: under the top row it is at 2.5 - 1.25 = 1.25 and
        // the crate covers 1.9 down to 0.6, clear of the middle road at 0.
        crates._crates.emplace_back(&crate(world, static_cast<int>(i), {x, kRows[row] - kCrateBelowRoad, 0}));
    }

    auto& spawner = world.createObject("Spawner").addComponent<S_ElementSpawner>();
    spawner.pathController = &path;
    spawner.crateController = &crates;
    spawner.elementTemplate = &pictureTemplate(world);
    spawner.bigStarsFX = &starBurstTemplate(world, "BigStarsFX", {.stars = 14, .radius = 3});
    // The same point as the path's first waypoint, (6.4, 2.5), so a picture appears where the road
    // begins.
    spawner.spawnPoint = road.front();
    spawner.elementsToAsk = kCratesPicturesPerGame;

    auto& game = world.createObject("LetterCrates").addComponent<S_LetterMain>();
    game.lifeHud = &lifeHud;
    game.crateController = &crates;
    game.spawner = &spawner;
    for (const auto& group : kCratesPictures)
        for (std::string_view name : group)
            if (auto clip = voices::loadVoice(world, name)) game.elementsClips.push_back(*clip);
    game.crateGoodFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    game.crateBadFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    game.crateClickFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Tap);
    auto& instruction = addGameInstruction(world, "deschide_lada", frame.relistenButton);
    instruction.hold(spawner);
    askAgainWith(instruction, game);
}

}  // namespace demo::games::crates
