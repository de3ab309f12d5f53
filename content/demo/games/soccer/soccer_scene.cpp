/*
 * Builds the soccer scene in code and hands its objects to the two components that run it.
 * buildSoccerScene makes the camera and the frame first, since the pitch takes the frame's
 * background as its field and the game takes its hearts and relisten button. The pitch is a single
 * inactive template: the teams, the bench, the side overlays and the check button hang under it,
 * and its controller gets references to them. Soccer_TeamMain then receives that controller, the
 * sounds and the places of the further pitches.
 */
#include "content/demo/games/soccer/soccer_scene.h"

#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/camera_home.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/games/soccer/soccer_team_main.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/object_sequence.h"
#include "src/visual/particle_system_cleaner.h"

namespace demo::games::soccer {

namespace {

using VimoUtils::Visual::ObjectSequence;

constexpr engine::Color kGrass{0.32f, 0.69f, 0.32f, 1};
constexpr engine::Color kLeftShirt{0.86f, 0.2f, 0.2f, 1};
constexpr engine::Color kRightShirt{0.18f, 0.4f, 0.9f, 1};
constexpr engine::Color kBenchShirt{0.97f, 0.82f, 0.2f, 1};
constexpr engine::Color kNumberInk{1, 1, 1, 1};
// A player takes three orders from here: shirt 10, face 11, number 12. The bench seat lies at 9,
// the check button and its icon at 15 and 16, and the side overlays at 30, over them.
constexpr int kPlayerOrder = 10;
constexpr int kOverlayOrder = 30;
// Numbers 1-6 for the teams' own places, 7-12 for the bench: a player keeps his number wherever he plays.
constexpr int kLooks = kSoccerSidePlayers + kSoccerBenchPlayers;

constexpr float kSideX = 4.0f, kSideY = 0.4f;
constexpr float kColumnStep = 1.7f, kRowStep = 2.2f;
constexpr float kFaceHeight = 1.0f;
constexpr engine::Vec2 kPlayerSize{1.3f, 1.9f};
// Bench players stand at x -4.9, -3.4 and so on up to 2.6, left of the check button at 5.4. Their
// boxes end at y -2.5, just under the overlays' lower edge at -2.35, so a tap on the bench does
// not land on a side.
constexpr float kBenchY = -3.45f, kBenchStep = 1.5f, kBenchLeft = -4.9f;
constexpr engine::Vec3 kCheckPlace{5.4f, -3.45f, 0};
// A side's grass, from the halfway line out to the touchline, above the bench and the check button.
constexpr float kSideGrassInner = 0.1f, kSideGrassOuter = 8.7f, kSideGrassBottom = -2.35f, kSideGrassTop = 4.65f;

engine::GameObject& emptyObject(engine::World& world, const std::string& name, engine::Vec3 position,
                                engine::Transform* parent) {
    engine::GameObject& object = world.createObject(name, parent);
    // The position counts from the parent, so moving a pitch takes its teams and bench along.
    object.transform().setLocalPosition(position);
    return object;
}

// Look k: a boy or a girl in the shirt of the team with number k + 1. Every look has the same parts,
// so counting a side's active objects counts its players.
engine::GameObject& look(engine::World& world, const std::string& name, int k, engine::Color shirt,
                         engine::Transform& player) {
    engine::GameObject& look = emptyObject(world, name, {}, &player);
    // Even k picks one picture and odd k the other, so numbers 1, 3 and 5 share a face.
    pictures::pictureObject(world, k % 2 ? "fata" : "baiat", name + "Face", {0, 0.42f, -0.01f}, kFaceHeight,
                            &look.transform(), kPlayerOrder + 1);
    spriteObject(world, name + "Shirt", engine::shapes::roundedRect(120, 90, shirt), {0, -0.45f, 0}, &look.transform(),
                 kPlayerOrder);
    label(world, name + "Number", std::to_string(k + 1), {0, -0.45f, -0.02f}, 6, kNumberInk, &look.transform())
        .setSortingOrder(kPlayerOrder + 2);
    return look;
}

// A player is one collider box with twelve looks on the same spot, of which the sequence shows the
// one at `shown`. Having them all in each player lets a number move to another place: look 8 shows
// number 9 wherever it is chosen.
ObjectSequence& player(engine::World& world, const std::string& name, engine::Vec3 position, engine::Color shirt,
                       engine::Transform& parent, int shown) {
    engine::GameObject& object = emptyObject(world, name, position, &parent);
    object.addComponent<engine::BoxCollider2D>().setSize(kPlayerSize);
    auto& looks = object.addComponent<ObjectSequence>();
    for (int k = 0; k < kLooks; ++k)
        looks.children.emplace_back(&look(world, name + "Look" + std::to_string(k + 1), k, shirt, object.transform()));
    // The index points into `children`, so it is set once the list is full.
    looks.setCurrentChildIndex(shown);
    // Players on the sides and on the bench alike start switched off and stay hidden until
    // something activates them.
    object.setActive(false);
    return looks;
}

Soccer_TeamController::Players side(engine::World& world, const std::string& name, float x, engine::Color shirt,
                                    engine::Transform& pitch) {
    engine::GameObject& team = emptyObject(world, name, {x, kSideY, 0}, &pitch);
    Soccer_TeamController::Players players;
    for (int i = 0; i < kSoccerSidePlayers; ++i) {
        // Places fill row by row: i = 0, 1, 2 take columns -1.7, 0, 1.7 in the upper row (+1.1),
        // and i = 3, 4, 5 the same columns in the lower one (-1.1). The split fits six players; a
        // seventh would stand on top of the fourth.
        const float column = static_cast<float>(i % 3 - 1) * kColumnStep;
        const float row = i < 3 ? kRowStep / 2 : -kRowStep / 2;
        players.emplace_back(
            &player(world, name + "Player" + std::to_string(i + 1), {column, row, 0}, shirt, team.transform(), i));
    }
    return players;
}

// The highlight over a side: hidden (tinted fully transparent) until the pointer is over it. It covers the
// side's whole half of the grass above the bench, so a tap beside the players picks the side too.
engine::SpriteRenderer& sideOverlay(engine::World& world, const std::string& name, float side,
                                    engine::Transform& pitch) {
    // `side` is -1 or 1 and mirrors the middle of the grass: 4.4 out from the halfway line and
    // 1.15 up. The shape is drawn at 100 pixels a unit, about 860 by 700.
    const float x = side * (kSideGrassInner + kSideGrassOuter) / 2, y = (kSideGrassBottom + kSideGrassTop) / 2;
    const int width = static_cast<int>((kSideGrassOuter - kSideGrassInner) * 100);
    const int height = static_cast<int>((kSideGrassTop - kSideGrassBottom) * 100);
    auto& overlay = clickableSprite(world, name, engine::shapes::roundedRect(width, height, {1, 0.95f, 0.55f, 0.4f}),
                                    {x, y, -0.1f}, &pitch, kOverlayOrder);
    overlay.setColor({0, 0, 0, 0});
    return overlay;
}

Soccer_TeamController& pitchTemplate(engine::World& world, engine::GameObject& field) {
    engine::GameObject& pitch = world.createObject("Pitch");
    // Switched off before anything is added, so the controller does not start while its lists are
    // still empty.
    pitch.setActive(false);
    // Every pitch brings its own painted field, so the camera pans over grass from one to the next.
    field.transform().setParent(&pitch.transform(), false);

    auto& controller = pitch.addComponent<Soccer_TeamController>();
    controller.leftTeamPlayers = side(world, "LeftTeam", -kSideX, kLeftShirt, pitch.transform());
    controller.rightTeamPlayers = side(world, "RightTeam", kSideX, kRightShirt, pitch.transform());
    controller.clickableShapes = {&sideOverlay(world, "LeftSide", -1, pitch.transform()),
                                  &sideOverlay(world, "RightSide", 1, pitch.transform())};

    engine::GameObject& bench = emptyObject(world, "Bench", {0, kBenchY, 0}, &pitch.transform());
    // The seat is centred under the row, at -4.9 + 1.5 * 5 / 2 = -1.15, and is 9.4 wide, so it
    // runs a little past the outer players at both ends.
    spriteObject(world, "BenchSeat", engine::shapes::roundedRect(940, 70, {0.55f, 0.36f, 0.2f, 1}),
                 {kBenchLeft + kBenchStep * (kSoccerBenchPlayers - 1) / 2, -0.55f, 0.1f}, &bench.transform(),
                 kPlayerOrder - 1);
    // Bench looks begin after the six of a side: i = 0 shows look 6, which wears number 7, and i =
    // 5 shows look 11, number 12. This needs kLooks to stay the sum of both counts.
    for (int i = 0; i < kSoccerBenchPlayers; ++i)
        controller.sittingPlayers.emplace_back(&player(world, "BenchPlayer" + std::to_string(i + 1),
                                                       {kBenchLeft + kBenchStep * static_cast<float>(i), 0, 0},
                                                       kBenchShirt, bench.transform(), kSoccerSidePlayers + i));

    auto& check = clickableSprite(world, "Check", engine::shapes::circle(170, {0.25f, 0.75f, 0.3f, 1}), kCheckPlace,
                                  &pitch.transform(), kPlayerOrder + 5);
    pictures::pictureObject(world, "deget_sus", "CheckIcon", {0, 0, -0.01f}, 1.05f, &check.transform(),
                            kPlayerOrder + 6);
    controller.checkButton = &check.gameObject();
    controller.splashFX = &starBurstTemplate(world, "SplashFX");
    return controller;
}

}  // namespace

void buildSoccerScene(engine::World& world) {
    createSceneCamera(world, kGrass);
    const GameFrame frame = buildGameFrame(world, kSoccer.theme);
    // The background becomes a child of the pitch here, so it is switched off together with the
    // template.
    Soccer_TeamController& pitch = pitchTemplate(world, *frame.background);

    auto& lifeHud = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("SoccerGame");
    auto& main = game.addComponent<Soccer_TeamMain>();
    main.lifeHud = &lifeHud;
    main.clickClip = voices::gameSoundOrSilence(world, voices::GameSound::Tap);
    main.goodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    main.badClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    main.teamController = &pitch;
    addGameInstruction(world, "echipe_egale", frame.relistenButton);
    // The count and the list come from the same constant, so they agree: 2 further pitches, at x =
    // 19.2 and 38.4. The first pitch, at 0, is not in the list.
    main.toAsk = kSoccerPitchesAfterFirst;
    for (int i = 1; i <= kSoccerPitchesAfterFirst; ++i)
        main._positions.push_back({kSoccerPitchStep * static_cast<float>(i), 0, 0});
    // Without a main camera the rest of the game is still built, but `_cam` is left unset.
    if (engine::Camera* camera = engine::Camera::main(world)) {
        main._cam = &camera->gameObject();
        keepCameraHome(game, *camera);
    }
}

}  // namespace demo::games::soccer
