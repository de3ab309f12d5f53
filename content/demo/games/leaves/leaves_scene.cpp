/*
 * Builds the falling leaves scene in a world, from a level file or from a level already read. The
 * camera, the frame with its hearts and the basket come first. The spawner follows, with one
 * inactive leaf and one inactive burst as its templates. The game object comes last, because it
 * points at both the frame's hearts and the spawner.
 */
#include "content/demo/games/leaves/leaves_scene.h"

#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/leaves/leaf.h"
#include "src/games/leaves/leaf_game_main.h"
#include "src/games/leaves/leaf_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/object_sequence.h"

namespace demo::games::leaves {

namespace {

using VimoUtils::Visual::DissolveEffect;
using VimoUtils::Visual::ObjectSequence;

constexpr engine::Color kSky{0.98f, 0.86f, 0.62f, 1};
constexpr engine::Color kLetterDisc{0.16f, 0.26f, 0.55f, 1};  // the white letter stands out on every leaf
constexpr float kLeafHeight = 1.9f;
constexpr float kLetterPixels = 96;
constexpr int kLeafOrder = 10;
constexpr int kBasketOrder = 30;  // leaves hop behind the basket's front
constexpr engine::Vec3 kBasket{0, -3.7f, 0};
constexpr float kBasketHeight = 2.1f;
// The letter to catch beside the basket, with a picture whose word starts with it.
constexpr engine::Vec3 kAskedLetter{-2.0f, -3.6f, 0}, kAskedPicture{2.0f, -3.6f, 0};
constexpr float kAskedLetterPixels = 140;

// Leaves start anywhere above the 4:3 part of the view and fall out past its lower corners.
constexpr float kSpawnHalfWidth = 5.6f;
// Above kLeafReachTop (3.2), so a new leaf has to drift down a little before the leaves driver
// will tap it.
constexpr float kSpawnY = 6.3f;
constexpr engine::Vec3 kLeftCorner{-8.0f, -6.6f, 0}, kRightCorner{8.0f, -6.6f, 0};

ObjectSequence& sequenceObject(engine::World& world, const std::string& name, engine::Transform& parent) {
    return world.createObject(name, &parent).addComponent<ObjectSequence>();
}

// Makes the leaf the spawner gets as its template: one object with two sequences below it, a child
// per picture in the first and a child per letter in the second. A level with 3 pictures and 4
// other letters gives 3 looks and 5 discs.
Leaf& leafTemplate(engine::World& world, const LeavesLevel& level) {
    engine::GameObject& object = world.createObject("Leaf");
    // Switched off before any component is added, so the template itself doesn't drift down as a
    // leaf.
    object.setActive(false);

    ObjectSequence& looks = sequenceObject(world, "Looks", object.transform());
    for (const std::string& name : level.leafPictures) {
        engine::SpriteRenderer& look =
            pictures::pictureObject(world, name, "Look_" + name, {}, kLeafHeight, &looks.transform(), kLeafOrder);
        // The box sits on the look, not on the leaf's root, and is a square of 1.9 by 1.9 whatever
        // the picture's proportions.
        look.gameObject().addComponent<engine::BoxCollider2D>().setSize({kLeafHeight, kLeafHeight});
        look.gameObject().addComponent<DissolveEffect>();
        looks.children.emplace_back(&look.gameObject());
    }
    looks.startRandom = true;

    ObjectSequence& letters = sequenceObject(world, "Letters", object.transform());
    // Child 0 is the letter to catch.
    std::vector<std::string> letterNames{level.letter};
    // The others must go in behind the letter to catch: with T, then A and M, the indices are 0, 1
    // and 2, and the leaves driver takes LetterIndex() == 0 as a leaf to catch.
    letterNames.insert(letterNames.end(), level.otherLetters.begin(), level.otherLetters.end());
    for (const std::string& letter : letterNames) {
        // One order above the look, 11 over 10, keeps the letter readable on its leaf, and both
        // stay under the basket's 30.
        engine::SpriteRenderer& disc = spriteObject(
            world, "Letter_" + letter, engine::shapes::letterDisc(letter, static_cast<int>(kLetterPixels), kLetterDisc),
            {0, -0.05f, -0.01f}, &letters.transform(), kLeafOrder + 1);
        disc.gameObject().addComponent<DissolveEffect>();
        letters.children.emplace_back(&disc.gameObject());
    }

    auto& leaf = object.addComponent<Leaf>();
    leaf.leafSequence = &looks;
    leaf.leafLetterSequence = &letters;
    leaf.moveDuration = level.fallSeconds;
    leaf.jumpPower = 2.5f;
    leaf.jumpDuration = 0.9f;
    return leaf;
}

engine::GameObject& burstTemplate(engine::World& world) {
    engine::GameObject& object = world.createObject("LeafBurst");
    object.setActive(false);
    auto& burst = object.addComponent<StarBurst>();
    burst.stars = 10;
    burst.radius = 2.2f;
    return object;
}

}  // namespace

LeavesLevel readLeavesLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readLeavesLevel);
}

// The file is read in full before buildLeavesLevel is called, so a faulty one throws while the
// world has none of the scene's objects yet.
void buildLeavesScene(engine::World& world, const std::string& levelFile) {
    buildLeavesLevel(world,
                     readLeavesLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildLeavesLevel(engine::World& world, const LeavesLevel& level) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});

    // Relies on the frame having made a hearts display; the level file's range for hearts starts
    // at 1.
    auto& hearts = *frame.heartsDisplay;

    pictures::pictureObject(world, level.basketPicture, "Basket", kBasket, kBasketHeight, nullptr, kBasketOrder);
    spriteObject(world, "AskedLetter",
                 engine::shapes::letterDisc(level.letter, static_cast<int>(kAskedLetterPixels), kLetterDisc),
                 kAskedLetter, nullptr, kBasketOrder);
    // At 0.7 of the basket's height, about 1.47, the picture stays smaller than the basket it
    // stands beside.
    pictures::pictureObject(world, level.letterPicture, "AskedLetterPicture", kAskedPicture, kBasketHeight * 0.7f,
                            nullptr, kBasketOrder);

    engine::GameObject& spawnerObject = world.createObject("LeafSpawner");
    auto& spawner = spawnerObject.addComponent<LeafSpawner>();
    spawner.leafTemplate = &leafTemplate(world, level);
    spawner.destinationTransforms = {kLeftCorner, kRightCorner};
    // Caught leaves head for a point 0.3 above the basket's position, at y -3.4.
    spawner.leafBasket = {kBasket.x, kBasket.y + 0.3f, 0};
    spawner.leafeEffect = &burstTemplate(world);
    spawner.max_T_LettersToCollect = level.leavesToCatch;
    spawner.spawnDelay = level.spawnSeconds;
    spawner.RANDOM_X_LIMIT = kSpawnHalfWidth;
    spawner.LEAF_SPAWN_Y = kSpawnY;

    engine::GameObject& game = world.createObject("LeafGame");
    // Kept inactive while the fields below are filled in, so LeafGameMain doesn't start without
    // its hearts, spawner and sounds.
    game.setActive(false);
    auto& main = game.addComponent<LeafGameMain>();
    main.lifeHud = &hearts;
    main.leafSpawner = &spawner;
    main._elementClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    main._elementPickupClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    addGameInstruction(world, level.instructionClip, frame.relistenButton);
    // Comes last, once the instruction is added too; anything the game needs at its start has to
    // be set above this.
    game.setActive(true);
}

}  // namespace demo::games::leaves
