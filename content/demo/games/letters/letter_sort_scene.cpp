/*
 * Builds the sorting scene from a level: Kavo's place on the left, the basket on the right, and a
 * picture template that starts above the view. The places are made first because the spawner needs
 * them as its clickable elements. The spawner also gets the template, and the main game component
 * gets the spawner, hearts, answer count and clips. Objects whose components need pointers to
 * others are kept inactive until those are set, and the game object is activated last.
 */
#include "content/demo/games/letters/letter_sort_scene.h"

#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/letters/kavo_head.h"
#include "content/demo/games/letters/letter_board.h"
#include "content/demo/games/letters/sound_to_find.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letters/kavo_controller.h"
#include "src/games/letters/l_fruit_element_sequence.h"
#include "src/games/letters/l_letter_choose.h"
#include "src/games/letters/l_letter_sequence_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/object_sequence.h"

namespace demo::games::letters {

namespace {

constexpr engine::Color kPlaceFace{1, 0.98f, 0.93f, 0.35f};

// The picture drops from above the view to the middle, between the two places.
constexpr float kPictureHeight = 2.6f;
constexpr float kPictureStartY = 7.5f;
// The picture falls 7.5 - 1.2 = 6.3 units, and the landing height reaches the game as end_y, which
// the driver also uses to see that it has landed.
constexpr float kPictureRestY = 1.2f;

constexpr float kPlaceSize = 3.4f;
constexpr float kPlacesY = -1.9f;
constexpr float kPlaceX = 4.3f;
constexpr float kCaptionBelow = 2.05f;

// The sound asked for, above Kavo: its letter and a picture whose word starts with it.
constexpr engine::Vec3 kAskedLetter{-4.95f, 1.9f, 0}, kAskedPicture{-3.6f, 1.9f, 0};
constexpr float kAskedSize = 1.3f;

constexpr int kPlaceOrder = 5;
constexpr int kPictureOrder = 20;  // a flying picture passes in front of the places

constexpr KavoState kKavoStates[] = {
    {KavoController::IDLE_STATE, "fata_linistita", 0},
    {KavoController::EAT_STATE, "fata_pofticioasa", kKavoMoodSeconds},
    {KavoController::BAD_STATE, "fata_trista", kKavoMoodSeconds},
};

// One look of the falling picture: every picture of the list in a sequence, named by its word.
VimoUtils::Visual::ObjectSequence& pictureLook(engine::World& world, const std::string& name,
                                               const std::vector<std::string>& pictureNames,
                                               engine::Transform& parent) {
    engine::GameObject& look = world.createObject(name, &parent);
    auto& sequence = look.addComponent<VimoUtils::Visual::ObjectSequence>();
    // Each picture object is named by its word, and rightPlaceOfShownPicture looks that name up in
    // the catalogue. Other names here would leave the driver without an answer.
    for (const std::string& picture : pictureNames)
        sequence.children.emplace_back(
            pictures::pictureObject(world, picture, picture, {}, kPictureHeight, &look.transform(), kPictureOrder)
                .gameObject());
    return sequence;
}

L_FruitElementSequence& pictureTemplate(engine::World& world, const LetterSortLevel& level) {
    engine::GameObject& root = world.createObject("LetterPicture");
    // Inactive from the start, so the template does not play as a picture itself and its fields
    // are set before anything runs.
    root.setActive(false);
    auto& element = root.addComponent<L_FruitElementSequence>();
    auto& wrong = pictureLook(world, "Without", level.wrongWords, root.transform());
    auto& right = pictureLook(world, "With", level.rightWords, root.transform());
    // The two lists run in opposite orders. children has the wrong look at 0 and the right look at
    // 1, like the basket and Kavo in clickableElements, while elementChildSequences has the right
    // look first. Swapping either one changes which look an index means.
    element.children.emplace_back(wrong.gameObject());
    element.children.emplace_back(right.gameObject());
    element.elementChildSequences = {&right, &wrong};
    element.moveDuration = level.pictureFlySeconds;
    element.moveType = engine::Ease::InOutExpo;
    element.start_y = kPictureStartY;
    element.end_y = kPictureRestY;
    return element;
}

// A place the child taps: a soft panel with a collider, its child 0 where pictures fly to, a caption.
engine::GameObject& place(engine::World& world, const std::string& name, float x, const std::string& caption,
                          engine::Vec3 target) {
    // The panel is drawn one order below kPlaceOrder, at 4, so the basket picture and Kavo's head
    // at 5 appear in front of it.
    engine::SpriteRenderer& panel =
        spriteObject(world, name, engine::shapes::roundedSquare(static_cast<int>(kPlaceSize * 100), kPlaceFace),
                     {x, kPlacesY, 0}, nullptr, kPlaceOrder - 1);
    engine::GameObject& object = panel.gameObject();
    // Made before the caption, and before the basket picture or Kavo's faces that the scene
    // builder attaches later, because the landing point has to be child 0.
    world.createObject(name + "Target", &object.transform()).transform().setLocalPosition(target);
    // The same 3.4 units as the panel, so a tap anywhere on its square counts, including the
    // corners around the picture.
    object.addComponent<engine::BoxCollider2D>().setSize({kPlaceSize, kPlaceSize});
    label(world, name + "Caption", caption, {0, -kCaptionBelow, 0}, 5, kChalk, &object.transform());
    return object;
}

}  // namespace

LetterSortLevel readLetterSortLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readLetterSortLevel);
}

void buildLetterSortScene(engine::World& world, const std::string& levelFile) {
    buildLetterSortLevel(
        world, readLetterSortLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildLetterSortLevel(engine::World& world, const LetterSortLevel& level) {
    createSceneCamera(world, kBoard);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});

    auto& lifeHud = *frame.heartsDisplay;

    engine::GameObject& basket = place(world, "Basket", kPlaceX, level.withoutCaption, {0, -0.3f, 0});
    pictures::pictureObject(world, level.basketPicture, "BasketLook", {0, -0.2f, 0}, kPlaceSize * 0.75f,
                            &basket.transform(), kPlaceOrder);
    engine::GameObject& kavo = place(world, "Kavo", -kPlaceX, level.withCaption, {0, -0.4f, 0});
    engine::GameObject& kavoFaces = world.createObject("KavoController", &kavo.transform());
    // Held inactive until kavoAnimation is set, so the controller does not start without a head to
    // animate.
    kavoFaces.setActive(false);
    auto& controller = kavoFaces.addComponent<KavoController>();
    controller.kavoAnimation =
        &kavoHead(world, "KavoHead", {}, kPlaceSize * 0.8f, kKavoStates, &kavoFaces.transform(), kPlaceOrder);
    kavoFaces.setActive(true);

    spriteObject(world, "AskedLetter",
                 engine::shapes::letterDisc(level.letterShown, static_cast<int>(kAskedSize * 100), kBoard),
                 kAskedLetter, nullptr, kPlaceOrder);
    pictures::pictureObject(world, level.letterPicture, "AskedLetterPicture", kAskedPicture, kAskedSize, nullptr,
                            kPlaceOrder);

    engine::GameObject& game = world.createObject("LetterSortGame");
    game.setActive(false);  // wired before it starts
    // rightPlaceOfShownPicture reads the letter from this component.
    game.addComponent<SoundToFind>().letter = level.letter;
    auto& spawner = game.addComponent<L_LetterSequenceSpawner>();
    // The order fixes the place numbers: 0 is the basket and 1 is Kavo. The driver's taps rely on
    // these numbers matching WRONG_PLACE and KAVO_PLACE.
    spawner.clickableElements = {&basket, &kavo};
    spawner.letterElementTemplate = &pictureTemplate(world, level);
    auto& main = game.addComponent<L_LetterChoose>();
    main._letterSpawner = &spawner;
    main.lifeHud = &lifeHud;
    main.toAsk = level.picturesAsked;
    // Words without a loadable voice are skipped, so a position in clips does not match a position
    // in the word lists.
    for (const auto* names : {&level.rightWords, &level.wrongWords})
        for (const std::string& word : *names)
            if (auto clip = voices::loadVoice(world, word)) main.clips.push_back(*clip);
    main.elementGoodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    main.elementBadClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    auto& instruction = addGameInstruction(world, level.instructionClip, frame.relistenButton);
    // Done before the game object is activated, so the spawner is already held when it starts and
    // the first picture can wait for the instruction.
    instruction.hold(spawner);
    askAgainWith(instruction, main);
    game.setActive(true);
}

}  // namespace demo::games::letters
