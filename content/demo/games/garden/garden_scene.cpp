/*
 * Builds a playable garden scene from a level file or a ready GardenLevel. Gardens stand side by
 * side, kGardenStep apart, each with its own background, beds and flowers, while a single row of
 * cans follows the camera. FlowerMembership on "GardenGame" gets references to the gardens, cans,
 * hearts, camera and sounds, and is woken last, when they are all in place. An owner's name ties a
 * flower to its can: it is both the flower's membershipName and the can's charName.
 */
#include "content/demo/games/garden/garden_scene.h"

#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/camera_home.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/garden/can_holder.h"
#include "src/games/garden/flower.h"
#include "src/games/garden/flower_membership.h"
#include "src/games/garden/garden_flower.h"
#include "src/gameutil/life_hud.h"

namespace demo::games::garden {

namespace {

constexpr engine::Color kSky{0.72f, 0.88f, 0.98f, 1};
constexpr engine::Color kSoil{0.5f, 0.33f, 0.2f, 1};
constexpr engine::Color kHalo{1, 0.96f, 0.45f, 0.85f};
// Halos are drawn at 9, just under the flowers; a can's owner is at 21 and its water at 22, all
// below the frame's 90.
constexpr int kBedOrder = 5, kFlowerOrder = 10, kCanOrder = 20;

// A bed shows its owner above it.
constexpr float kBedX[kBedsInGarden] = {-4.4f, 0, 4.4f};
// A flower 1.8 high centred at 0.2 has its foot at -0.7, where the soil is centred; the owner,
// centred at 2.45, starts at 1.8, clear of the flower's top at 1.1.
constexpr float kBedY = 0.2f;
constexpr float kFlowerHeight = 1.8f, kFlowerStep = 1.9f;
constexpr float kOwnerHeight = 1.3f;

constexpr float kCanY = -3.3f, kCanStep = 3.2f, kCanHeight = 1.8f;

// The cans stay in front whichever garden the camera shows.
class StaysInView : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(camera); }

protected:
    // Runs in the late step, so a camera moved by an ordinary update is followed in the same
    // frame. The whole position is copied, depth included.
    void lateUpdate() override {
        if (camera) transform().setPosition(camera->transform().position());
    }
};

// Builds garden `index` and returns it still inactive. Needs kBedsInGarden beds in
// level.gardens[index]. `background` may be null: the first garden takes the frame's, the later
// ones paint their own.
GardenFlower& gardenObject(engine::World& world, const GardenLevel& level, int index, engine::GameObject* background) {
    const std::string name = "Garden" + std::to_string(index + 1);
    engine::GameObject& object = world.createObject(name);
    object.setActive(false);
    object.transform().setPosition({kGardenStep * static_cast<float>(index), 0, 0});
    if (!background) background = &gameBackground(world, level.background);
    // As a child of the garden the background is shown and hidden with it and lies at the garden's
    // place in the row.
    background->transform().setParent(&object.transform(), false);

    auto& garden = object.addComponent<GardenFlower>();
    garden.toAsk = level.flowersAsked - 1;  // the first flower is asked when the garden opens
    for (std::size_t b = 0; b < kBedsInGarden; ++b) {
        const GardenBed& bed = level.gardens[static_cast<std::size_t>(index)][b];
        const std::string bedName = name + "_" + bed.owner;
        const float x = kBedX[b];
        spriteObject(world, bedName + "_Soil", engine::shapes::roundedRect(400, 70, kSoil), {x, kBedY - 0.9f, 0.1f},
                     &object.transform(), kBedOrder);
        pictures::pictureObject(world, bed.owner, bedName + "_Owner", {x, kBedY + 2.25f, 0}, kOwnerHeight,
                                &object.transform(), kBedOrder);
        MultidimensionalFlowerArray section;
        for (int f = 0; f < 2; ++f) {
            // Flowers stand 0.95 either side of the bed's middle: the bed at -4.4 has them at
            // -5.35 and -3.45.
            const float fx = x + (f == 0 ? -kFlowerStep / 2 : kFlowerStep / 2);
            engine::SpriteRenderer& picture =
                pictures::pictureObject(world, bed.flower, bedName + "_Flower" + std::to_string(f + 1), {fx, kBedY, 0},
                                        kFlowerHeight, &object.transform(), kFlowerOrder);
            auto& flower = picture.gameObject().addComponent<Flower>();
            flower.membershipName = bed.owner;
            flower.picture = &picture;
            flower.halo =
                &spriteObject(world, picture.gameObject().name() + "_Halo", engine::shapes::circle(230, kHalo),
                              {0, 0, 0.01f}, &picture.transform(), kFlowerOrder - 1);
            section.elements.emplace_back(&flower);
        }
        garden.gardenFlowersArray.push_back(std::move(section));
    }
    return garden;
}

CanHolder& can(engine::World& world, const GardenLevel& level, const std::string& owner, float x,
               engine::Transform& row) {
    const std::string name = "Can_" + owner;
    engine::GameObject& object = world.createObject(name, &row);
    // The depth counts from the row, which takes the camera's position, so a resting can keeps its
    // distance to the camera.
    object.transform().setLocalPosition({x, kCanY, CanHolder::kFlightDepth});
    // Child 0 is the water, shown while the can pours.
    engine::GameObject& water = world.createObject(name + "_Water", &object.transform());
    // Three drops falling away to the right: (1.2, -0.5), (1.55, -1.05), (1.9, -1.6).
    for (int d = 0; d < 3; ++d)
        pictures::pictureObject(world, level.waterPicture, name + "_Drop" + std::to_string(d + 1),
                                {1.2f + 0.35f * static_cast<float>(d), -0.5f - 0.55f * static_cast<float>(d), 0}, 0.6f,
                                &water.transform(), kCanOrder + 2);
    // Has to come after the water, which must stay child 0.
    pictures::pictureObject(world, level.canPicture, name + "_Picture", {}, kCanHeight, &object.transform(), kCanOrder);
    pictures::pictureObject(world, owner, name + "_Owner", {0, -0.15f, -0.01f}, 0.9f, &object.transform(),
                            kCanOrder + 1);
    // Squares of 1.8 at steps of 3.2 leave 1.4 between neighbouring cans, so a tap on the row
    // meets one can at most.
    object.addComponent<engine::BoxCollider2D>().setSize({kCanHeight, kCanHeight});
    auto& holder = object.addComponent<CanHolder>();
    holder.charName = owner;
    holder.water = &water;
    // With a distance of 1, `time` is the seconds per unit: at 0.1 a way of 6 units takes 0.6
    // seconds.
    holder.distance = 1;
    holder.time = level.canSecondsPerUnit;
    holder.rotation = -35;
    holder.offset_X = 1.1f;  // left of the flower, pouring to the right onto it
    holder.offset_Y = 1.1f;
    return holder;
}

}  // namespace

GardenLevel readGardenLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readGardenLevel);
}

void buildGardenScene(engine::World& world, const std::string& levelFile) {
    buildGardenLevel(world,
                     readGardenLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildGardenLevel(engine::World& world, const GardenLevel& level) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});

    auto& hearts = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("GardenGame");
    // Kept asleep until the end, so FlowerMembership does not wake before its fields are filled.
    game.setActive(false);
    auto& main = game.addComponent<FlowerMembership>();
    main.lifeHud = &hearts;
    main.goodFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    main.badFXClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    if (engine::Camera* camera = engine::Camera::main(world)) {
        main.cam = &camera->gameObject();
        keepCameraHome(game, *camera);
    }
    for (int g = 0; g < static_cast<int>(level.gardens.size()); ++g)
        main.gardens.emplace_back(&gardenObject(world, level, g, g == 0 ? frame.background : nullptr));

    engine::GameObject& row = world.createObject("Cans");
    // Placed at once, since StaysInView first acts in a late update; with no camera the row stays
    // where it was created.
    if (main.cam) {
        row.transform().setPosition(main.cam->transform().position());
        row.addComponent<StaysInView>().camera = main.cam;
    }
    // Centres the row: four cans start at -3.2 * 3 / 2 = -4.8 and go on at -1.6, 1.6 and 4.8.
    const float first = -kCanStep * static_cast<float>(level.cans.size() - 1) / 2;
    for (std::size_t i = 0; i < level.cans.size(); ++i)
        main.cans.emplace_back(
            &can(world, level, level.cans[i], first + kCanStep * static_cast<float>(i), row.transform()));

    addGameInstruction(world, level.instructionClip, frame.relistenButton);
    game.setActive(true);
}

}  // namespace demo::games::garden
