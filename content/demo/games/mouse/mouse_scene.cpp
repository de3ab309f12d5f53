#include "content/demo/games/mouse/mouse_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/demo/games/camera_home.h"
#include "content/demo/games/characters.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/box_collider2d.h"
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
constexpr float kPanSeconds = 1.2f;
constexpr float kPopSeconds = 0.45f;
constexpr const char* kMouseState = "wiggle";

// Where the mouse hides behind a piece of furniture and where it pops out to, in the furniture's
// local units.
struct Hiding {
    engine::Vec3 at;
    bool upwards;   // out over the top, else out to the side
    float out = 0;  // the local y (upwards) or x it pops out to
};
struct Furniture {
    const char* picture;
    const char* place;  // the name the questions use
    engine::Vec3 position;
    float height;
    bool hidesMouse;
    Hiding hiding;
};
struct Room {
    const char* name;
    GameTheme theme;
    std::vector<Furniture> furniture;
    std::vector<std::pair<const char*, const char*>> questions;  // place, clip
};

const std::vector<Room>& rooms() {
    static const std::vector<Room> content{
        {"Dormitor",
         kMouse.theme,  // the game's own: the frame opens on it
         {{"pat", "sub pat", {-3.4f, -1.6f, 0}, 3.0f, true, {{0, -0.8f, 0}, false, 2.3f}},
          {"usa", "după ușă", {0.6f, -0.4f, 0}, 4.4f, true, {{0, -1.5f, 0}, false, -1.5f}},
          {"cutie", "în cutie", {4.2f, -2.4f, 0}, 1.8f, true, {{0, -0.2f, 0}, true, 1.2f}}},
         {{"sub pat", "soarece_sub_pat"}, {"după ușă", "soarece_dupa_usa"}, {"în cutie", "soarece_in_cutie"}}},
        {"Sufragerie",
         GameTheme::Room,
         {{"canapea", "sub canapea", {-3.0f, -1.6f, 0}, 3.0f, true, {{0, -0.8f, 0}, false, -2.4f}},
          {"cos", "în coș", {1.4f, -2.5f, 0}, 1.7f, true, {{0, -0.2f, 0}, true, 1.2f}},
          {"scaun", "lângă scaun", {4.4f, -1.8f, 0}, 2.6f, false, {}}},
         {{"sub canapea", "soarece_sub_canapea"}, {"în coș", "soarece_in_cos"}}},
        {"Curte",
         GameTheme::Garden,
         // Behind the crown: the trunk is too thin to hide a mouse.
         {{"copac", "după copac", {-3.4f, -0.4f, 0}, 4.8f, true, {{0, 0.9f, 0}, false, 2.0f}},
          {"cos", "în coș", {1.0f, -2.6f, 0}, 1.7f, false, {}},
          {"cutie", "în cutie", {4.4f, -2.5f, 0}, 1.8f, true, {{0, -0.2f, 0}, true, 1.2f}}},
         {{"după copac", "soarece_dupa_copac"}, {"în cutie", "soarece_in_cutie"}}},
    };
    return content;
}

// The mouse sways while its animation plays (once it has popped out).
class MouseWiggle : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(animator); }

protected:
    void update() override {
        if (!animator || !animator->enabled()) return;
        transform().setLocalRotationZ(std::sin(animator->stateTime() * 9.f) * 10.f);
    }
};

void hideMouse(engine::World& world, const Furniture& item, engine::Transform& furniture, ClickableObject& place) {
    // The furniture's picture is scaled to its height; the mouse keeps its own size.
    const float scale = furniture.localScale().y;
    engine::SpriteRenderer& mouse =
        pictures::pictureObject(world, characterPictureName(Character::Mouse), std::string(item.picture) + "Mouse",
                                item.hiding.at * (1 / scale), kMouseHeight / scale, &furniture, kMouseOrder);
    engine::GameObject& object = mouse.gameObject();
    auto& animator = object.addComponent<engine::Animator>();
    animator.addState(kMouseState, 0, true);
    animator.setDefaultState(kMouseState);
    object.addComponent<MouseWiggle>().animator = &animator;
    place.mouseAnimator = &animator;
    place.Y_Movement = item.hiding.upwards;
    place.POSITION_Y = item.hiding.out / scale;
    place.POSITION_X = item.hiding.out / scale;
    place.moveDuration = kPopSeconds;
    place.moveTypeIn = engine::Ease::OutBack;
}

MouseLevel& room(engine::World& world, const Room& content, int index, engine::GameObject* background) {
    engine::GameObject& object = world.createObject(content.name);
    object.transform().setPosition({kMouseRoomStep * static_cast<float>(index), 0, 0});
    if (!background) background = &gameBackground(world, content.theme);
    background->transform().setParent(&object.transform(), false);
    for (const Furniture& item : content.furniture) {
        engine::SpriteRenderer& picture =
            pictures::pictureObject(world, item.picture, std::string(content.name) + "_" + item.picture, item.position,
                                    item.height, &object.transform(), kFurnitureOrder);
        engine::GameObject& furniture = picture.gameObject();
        furniture.setActive(false);
        // Collider sizes are in the picture's own units.
        const engine::Rect drawn = picture.worldBounds();
        const float scale = furniture.transform().localScale().x;
        furniture.addComponent<engine::BoxCollider2D>().setSize({drawn.width / scale, drawn.height / scale});
        auto& place = furniture.addComponent<ClickableObject>();
        place.assignedString = item.place;
        if (item.hidesMouse) hideMouse(world, item, furniture.transform(), place);
        furniture.setActive(true);
    }
    auto& level = object.addComponent<MouseLevel>();
    for (const auto& [place, clip] : content.questions) {
        level.questions.emplace_back(place);
        level.levelClips.push_back(voices::voiceOrSilence(world, clip));
    }
    level.starsFX = &starBurstTemplate(world, std::string(content.name) + "Stars",
                                       {.stars = 14, .radius = 3.5f, .duration = 0.9f}, &object.transform());
    object.setActive(false);
    return level;
}

}  // namespace

void buildMouseScene(engine::World& world) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, kMouse.theme, {.hearts = kMouseHearts});

    auto& hearts = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("MouseGame");
    game.setActive(false);
    auto& controller = game.addComponent<MouseLevelController>();
    controller.lifeHud = &hearts;
    auto& instruction = addGameInstruction(world, "cauta_soarecele", frame.relistenButton);
    instruction.hold(controller);
    askAgainWith(instruction, controller);
    for (const char* refusal : {"nu_e_aici", "mai_cauta", "aici_nu_este"})
        controller.badClips.push_back(voices::voiceOrSilence(world, refusal));
    controller.goodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    controller.elementBadClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    controller._mouseClip = voices::voiceOrSilence(world, "chit_chit");
    controller.moveDuration = kPanSeconds;
    controller.moveType = engine::Ease::InOutExpo;
    engine::GameObject* firstBackground = frame.background;
    for (int i = 0; i < static_cast<int>(rooms().size()); ++i)
        controller.mouseLevels.emplace_back(
            &room(world, rooms()[static_cast<std::size_t>(i)], i, i == 0 ? firstBackground : nullptr));
    if (engine::Camera* camera = engine::Camera::main(world)) {
        controller._cam = &camera->gameObject();
        keepCameraHome(game, *camera);
    }
    game.setActive(true);
}

}  // namespace demo::games::mouse
