/*
 * Builds the mouse game as a row of rooms, kMouseRoomStep apart, with one controller that holds
 * them in the level's order. A room carries its background, its furniture with colliders and,
 * where the level says so, a hidden mouse, and its questions with their clips at the same indexes.
 * The game object is activated last, once the controller has its clips and rooms. Furniture is
 * scaled to its height, so sizes and offsets in view units are divided by that scale before they
 * go onto it or its mouse.
 */
#include "content/demo/games/mouse/mouse_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/demo/games/camera_home.h"
#include "content/demo/games/characters.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/mouse/clickable_object.h"
#include "src/games/mouse/mouse_level.h"
#include "src/games/mouse/mouse_level_controller.h"
#include "src/gameutil/life_hud.h"

namespace demo::games::mouse {

namespace {

constexpr engine::Color kSky{0.93f, 0.88f, 0.8f, 1};
constexpr float kMouseHeight = 1.1f;
constexpr int kFurnitureOrder = 10;
constexpr int kMouseOrder = 5;  // behind the furniture until it pops out
constexpr const char* kMouseState = "wiggle";

// The mouse sways while its animation plays (once it has popped out).
class MouseWiggle : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(animator); }

protected:
    // Swings by 10 to either side, a full swing taking 2 pi / 9, about 0.7 seconds of state time.
    // While the animator is off, the rotation is left as it stands.
    void update() override {
        if (!animator || !animator->enabled()) return;
        transform().setLocalRotationZ(std::sin(animator->stateTime() * 9.f) * 10.f);
    }
};

// Only for a piece with a mouse, since item.mouse is read without a test. The mouse is a child of
// the furniture and takes on its scale: at 0.5 an offset of 2 is stored as 4 and the height 1.1 as
// 2.2, which come out as 2 and 1.1 in the view.
void hideMouse(engine::World& world, const MouseGameLevel& level, const Furniture& item, engine::Transform& furniture,
               ClickableObject& place) {
    // The furniture's picture is scaled to its height; the mouse keeps its own size.
    const float scale = furniture.localScale().y;
    const MouseHiding& hiding = *item.mouse;
    engine::SpriteRenderer& mouse = pictures::pictureObject(
        world, characterPictureName(level.character), item.picture + "Mouse",
        engine::Vec3{hiding.x, hiding.y, 0} * (1 / scale), kMouseHeight / scale, &furniture, kMouseOrder);
    engine::GameObject& object = mouse.gameObject();
    auto& animator = object.addComponent<engine::Animator>();
    animator.addState(kMouseState, 0, true);
    animator.setDefaultState(kMouseState);
    object.addComponent<MouseWiggle>().animator = &animator;
    place.mouseAnimator = &animator;
    place.Y_Movement = hiding.upwards;
    // The level gives one distance that is either a y or an x, so both fields get it and
    // Y_Movement carries the choice between them.
    place.POSITION_Y = hiding.out / scale;
    place.POSITION_X = hiding.out / scale;
    place.moveDuration = level.popSeconds;
    place.moveTypeIn = engine::Ease::OutBack;
}

// Builds one room and its furniture, background and questions under one object. With a null
// background the room makes its own; the first room is given the one the frame already has, so it
// does not get a second.
MouseLevel& room(engine::World& world, const MouseGameLevel& level, const MouseRoom& content, int index,
                 engine::GameObject* background) {
    engine::GameObject& object = world.createObject(content.name);
    object.transform().setPosition({kMouseRoomStep * static_cast<float>(index), 0, 0});
    if (!background) background = &gameBackground(world, content.background);
    background->transform().setParent(&object.transform(), false);
    for (const Furniture& item : content.furniture) {
        engine::SpriteRenderer& picture =
            pictures::pictureObject(world, item.picture, content.name + "_" + item.picture, {item.x, item.y, 0},
                                    item.height, &object.transform(), kFurnitureOrder);
        engine::GameObject& furniture = picture.gameObject();
        // Off until the collider, the place's name and its mouse are set, so the place does not
        // start without them.
        furniture.setActive(false);
        // Collider sizes are in the picture's own units.
        const engine::Rect drawn = picture.worldBounds();
        // The bounds are in view units: a picture drawn 3 wide at scale 0.5 needs a collider 6
        // wide.
        const float scale = furniture.transform().localScale().x;
        furniture.addComponent<engine::BoxCollider2D>().setSize({drawn.width / scale, drawn.height / scale});
        auto& place = furniture.addComponent<ClickableObject>();
        place.assignedString = item.place;
        if (item.mouse) hideMouse(world, level, item, furniture.transform(), place);
        furniture.setActive(true);
    }
    auto& asking = object.addComponent<MouseLevel>();
    for (const MouseQuestion& question : content.questions) {
        asking.questions.push_back(question.place);
        asking.levelClips.push_back(voices::voiceOrSilence(world, question.clip));
    }
    asking.starsFX = &starBurstTemplate(world, content.name + "Stars", {.stars = 14, .radius = 3.5f, .duration = 0.9f},
                                        &object.transform());
    // The first room is left inactive too, so building a room does not show it.
    object.setActive(false);
    return asking;
}

}  // namespace

MouseGameLevel readMouseLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readMouseLevel);
}

void buildMouseScene(engine::World& world, const std::string& levelFile) {
    buildMouseLevel(world,
                    readMouseLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

// The level must have at least one room, because the frame takes its background from
// rooms.front().
void buildMouseLevel(engine::World& world, const MouseGameLevel& level) {
    createSceneCamera(world, kSky);
    // The frame opens on the first room's background.
    const GameFrame frame = buildGameFrame(world, level.rooms.front().background, {.hearts = level.hearts});

    auto& hearts = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("MouseGame");
    game.setActive(false);
    auto& controller = game.addComponent<MouseLevelController>();
    controller.lifeHud = &hearts;
    auto& instruction = addGameInstruction(world, level.instructionClip, frame.relistenButton);
    instruction.hold(controller);
    askAgainWith(instruction, controller);
    for (const std::string& refusal : level.refusalClips)
        controller.badClips.push_back(voices::voiceOrSilence(world, refusal));
    controller.goodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    controller.elementBadClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    controller._mouseClip = voices::voiceOrSilence(world, level.mouseClip);
    controller.moveDuration = level.panSeconds;
    controller.moveType = engine::Ease::InOutExpo;
    engine::GameObject* firstBackground = frame.background;
    // The index sets both the room's place in mouseLevels and its x: room 0 stands at 0, room 2 at
    // twice kMouseRoomStep.
    for (int i = 0; i < static_cast<int>(level.rooms.size()); ++i)
        controller.mouseLevels.emplace_back(
            &room(world, level, level.rooms[static_cast<std::size_t>(i)], i, i == 0 ? firstBackground : nullptr));
    if (engine::Camera* camera = engine::Camera::main(world)) {
        controller._cam = &camera->gameObject();
        keepCameraHome(game, *camera);
    }
    game.setActive(true);
}

}  // namespace demo::games::mouse
