/*
 * Builds the jar game's objects in code and wires them to its controller. The camera and frame
 * come first, then the JarFruitManager, whose lists are filled with jars, crates, level lengths,
 * the burst and the sounds; the voice is added last and gets a copy of the crate list. Jars and
 * crates take their fruit children from kJarsFruits in the same order, so one child index means
 * the same fruit on both. Jar fruits and covers start dissolved and wait for the game to show
 * them.
 */
#include "content/demo/games/jars/jars_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/jars/crate_look.h"
#include "content/demo/games/jars/jars_voice.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/particle_effect.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/particle_system_cleaner.h"

namespace demo::games::jars {

namespace {

using VimoUtils::Visual::DissolveEffect;

constexpr engine::Color kSky{0.98f, 0.95f, 0.86f, 1};
constexpr engine::Color kGlass{0.72f, 0.88f, 0.96f, 0.55f};
constexpr engine::Color kLid{0.78f, 0.3f, 0.22f, 1};
constexpr engine::Color kCloth{0.86f, 0.36f, 0.3f, 1};
constexpr engine::Color kMark{1, 1, 1, 1};
constexpr engine::Color kWood{0.72f, 0.48f, 0.26f, 1};
constexpr engine::Color kSlat{0.55f, 0.34f, 0.17f, 1};

// The jars stand on the pantry's upper shelf, across the width every window shows.
constexpr float kJarStep = 1.62f;
constexpr float kJarY = 1.75f;
constexpr int kJarPixels = 200;  // square picture, two world units
constexpr float kFruitInJarY = -0.2f;
constexpr float kFruitInJarHeight = 1.05f;

// The crates stand on the lower shelf; each is far bigger than a finger.
constexpr float kCrateStep = 2.9f;
constexpr float kCrateY = -2.9f;
// In world units; at 100 pixels to the unit the box front is painted 240 by 120 pixels.
constexpr engine::Vec2 kCrateSize{2.4f, 1.2f};
// The fruit spans about 0 to 1.45 above the crate's origin and the front, centred at -0.35,
// reaches up to 0.25, so roughly the bottom 0.25 of the fruit is covered.
constexpr float kFruitInCrateY = 0.72f;  // sitting in the crate, its lower fifth behind the front
constexpr float kFruitInCrateHeight = 1.45f;

// Base of the jar's draw orders: glass 5, fruit 6, lid 7, cloth 8. A part added between them must
// keep the cloth above the fruit, or the answer shows through.
constexpr int kJarOrder = 5;
constexpr int kCrateOrder = 5;

// Signed distance in pixels from a point to the edge of a rounded box: negative inside, 0 on the
// edge, positive outside. For the jar's body, the centre (100, 118) gives -36 - 30 = -66, the way
// to the nearer side, and (166, 118) gives 30 - 30 = 0. The radius r must not exceed either half
// size.
float roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float r) {
    const float qx = std::abs(x - cx) - (halfW - r), qy = std::abs(y - cy) - (halfH - r);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

// A glass jar: a round-shouldered body under a short neck.
engine::TexturePtr jarGlass() {
    return engine::shapes::shape(
        kJarPixels, kGlass,
        [](float x, float y) {
            // The smaller of two distances joins the two shapes. The body covers y 42 to 194 and
            // the neck 20 to 52, so they overlap by 10 pixels and no gap shows between them.
            return std::min(roundedBox(x, y, 100, 118, 66, 76, 30), roundedBox(x, y, 100, 36, 46, 16, 6));
        },
        "jar glass");
}

// Centres the whole row on x 0: with eight jars, index 0 stands at -3.5 * 1.62 = -5.67 and index 7
// at 5.67. Dividing by 2.f keeps the half step that an even count needs.
float jarX(int index) { return (static_cast<float>(index) - (kJarsJarCount - 1) / 2.f) * kJarStep; }
float crateX(int index) { return (static_cast<float>(index) - (kJarsCrateCount - 1) / 2.f) * kCrateStep; }

// A fruit picture that starts dissolved: the game lets it appear.
engine::GameObject& fadingFruit(engine::World& world, std::string_view fruit, const std::string& name,
                                engine::Vec3 position, float height, engine::Transform& parent, int order) {
    engine::GameObject& object =
        pictures::pictureObject(world, fruit, name, position, height, &parent, order).gameObject();
    object.addComponent<DissolveEffect>().setAmount(1);
    return object;
}

JarSequence& jar(engine::World& world, int index) {
    const std::string name = "Jar" + std::to_string(index);
    engine::GameObject& root = world.createObject(name);
    root.transform().setPosition({jarX(index), kJarY, 0});
    spriteObject(world, name + "Glass", jarGlass(), {}, &root.transform(), kJarOrder);
    spriteObject(world, name + "Lid", engine::shapes::roundedRect(108, 26, kLid), {0, 0.72f, 0}, &root.transform(),
                 kJarOrder + 2);
    // The position in this list is what the game reads as the fruit: 0 to 9 follow kJarsFruits,
    // and the cover is appended after them at 10. Putting anything before the fruits would shift
    // their indexes away from those of the crates.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (std::string_view fruit : kJarsFruits)
        children.emplace_back(fadingFruit(world, fruit, name + "_" + std::string(fruit), {0, kFruitInJarY, 0},
                                          kFruitInJarHeight, root.transform(), kJarOrder + 1));
    // The cover: a cloth with a question mark over the jar asked for.
    engine::GameObject& cover = world.createObject(name + "Cover", &root.transform());
    spriteObject(world, name + "Cloth", engine::shapes::roundedRect(140, 172, kCloth), {0, -0.06f, 0},
                 &cover.transform(), kJarOrder + 3);
    label(world, name + "Mark", "?", {0, -0.1f, 0}, 14, kMark, &cover.transform());
    cover.addComponent<DissolveEffect>().setAmount(1);
    // The cover is both dissolved and inactive at first, so no cloth is drawn over a jar before
    // the game asks for it.
    cover.setActive(false);
    children.emplace_back(cover);

    auto& sequence = root.addComponent<JarSequence>();
    sequence.children = std::move(children);
    if (index > kJarsShownJars) root.setActive(false);
    return sequence;
}

ClickableCrate& crate(engine::World& world, int index) {
    const std::string name = "Crate" + std::to_string(index);
    engine::GameObject& root = world.createObject(name);
    root.transform().setPosition({crateX(index), kCrateY, 0});
    // The box is drawn one order above the fruits and the slats one above the box, which makes the
    // fruit look as if it sat inside.
    spriteObject(
        world, name + "Box",
        engine::shapes::roundedRect(static_cast<int>(kCrateSize.x * 100), static_cast<int>(kCrateSize.y * 100), kWood),
        {0, -0.35f, 0}, &root.transform(), kCrateOrder + 1);
    for (float y : {-0.1f, -0.55f})
        spriteObject(world, name + "Slat", engine::shapes::roundedRect(static_cast<int>(kCrateSize.x * 92), 12, kSlat),
                     {0, y, 0}, &root.transform(), kCrateOrder + 2);
    // The collider comes before the crate, whose pointer component looks for it as it is added.
    auto& hit = root.addComponent<engine::BoxCollider2D>();
    // One tap area for box and fruit together: 1.45 + 1.2 = 2.65 high and moved up by 0.16, it
    // runs from about -1.17 to 1.49, a little past both. Its width of 2.4 against a crate step of
    // 2.9 leaves 0.5 between neighbours, so a tap never falls on two crates.
    hit.setSize({kCrateSize.x, kFruitInCrateHeight + kCrateSize.y});
    hit.setOffset({0, 0.16f});
    auto& sequence = root.addComponent<ClickableCrate>();
    for (std::string_view fruit : kJarsFruits)
        sequence.children.emplace_back(pictures::pictureObject(world, fruit, name + "_" + std::string(fruit),
                                                               {0, kFruitInCrateY, 0}, kFruitInCrateHeight,
                                                               &root.transform(), kCrateOrder)
                                           .gameObject());
    root.addComponent<CrateLook>();
    return sequence;
}

// The burst of a finished level: a particle run that the cleaner removes afterwards, with stars.
VimoUtils::Visual::ParticleSystemCleaner& starsTemplate(engine::World& world) {
    engine::GameObject& root = world.createObject("StarsFX");
    // Switched off before the parts are added, so that the burst does not run while the scene is
    // being built.
    root.setActive(false);
    engine::ParticleEffect::Settings settings;
    settings.duration = 1;
    settings.burstCount = 12;
    settings.startLifetime = 1;
    root.addComponent<engine::ParticleEffect>(settings);
    auto& stars = world.createObject("Stars", &root.transform()).addComponent<StarBurst>();
    stars.stars = 14;
    stars.radius = 4;
    // As long as the particle run's own duration, so the stars are done before the cleaner removes
    // the object.
    stars.duration = 1;
    stars.starSize = 1;
    return root.addComponent<VimoUtils::Visual::ParticleSystemCleaner>();
}

}  // namespace

void buildJarsScene(engine::World& world) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, kJars.theme, {.hearts = kJarsHearts});

    // Relies on the frame having made a hearts display, which the hearts count passed above asks
    // for.
    auto& hearts = *frame.heartsDisplay;

    engine::GameObject& controller = world.createObject("JarFruitManager");
    auto& game = controller.addComponent<JarFruitManager>();
    game.lifeHud = &hearts;
    // Filled from left to right: the game's asked jar index counts along this list.
    for (int i = 0; i < kJarsJarCount; ++i) game.jarSequences.emplace_back(jar(world, i));
    for (int i = 0; i < kJarsCrateCount; ++i) game.crates.emplace_back(crate(world, i));
    game.sequenceLevelCount.assign(kJarsUnitLengths.begin(), kJarsUnitLengths.end());
    game.activedJarCount = kJarsShownJars;
    game.starsFX = &starsTemplate(world);
    game._elementClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    game._elementPickupClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);

    // Added after the controller, so it speaks on the sound manager the controller sets up.
    auto& voice = controller.addComponent<JarsVoice>();
    // A fruit without a recording still takes its place, as an empty clip, so that word i stays
    // the name of fruit i; the voice keeps silent for it.
    for (std::string_view fruit : kJarsFruits) {
        auto word = voices::loadVoice(world, fruit);
        voice.fruitWords.push_back(word ? *word : engine::AudioClip{});
    }
    // Copied after the crates are made; taken any earlier, the list would be empty and no crate
    // would speak.
    voice.crates = game.crates;
    addGameInstruction(world, "ce_fruct_urmeaza", frame.relistenButton);
}

}  // namespace demo::games::jars
