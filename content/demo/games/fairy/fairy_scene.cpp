/*
 * Builds the fairy's scene: the fairy with three looks on the left, and cards that start below the
 * screen under their places in a grid. FairySort holds the cards, their places and the fairy's
 * animator, while FairyMain joins it to the hearts and sounds. The state names of FairySort link
 * the animator with AnimatorLooks, which picks the look for each state. The fairy and the game
 * object are both kept inactive while they are put together and switched on once their references
 * are set.
 */
#include "content/demo/games/fairy/fairy_scene.h"

#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/animator_looks.h"
#include "content/demo/games/characters.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/picture_card.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/fairy/fairy_element.h"
#include "src/games/fairy/fairy_main.h"
#include "src/games/fairy/fairy_sort.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/object_sequence.h"

namespace demo::games::fairy {

namespace {

constexpr engine::Color kNight{0.30f, 0.22f, 0.45f, 1};
constexpr engine::Color kInk{0.98f, 0.96f, 1, 1};

constexpr float kCardSize = 2.1f;
constexpr float kPictureSize = 1.55f;
constexpr float kFairyHeight = 3.3f;
constexpr engine::Vec3 kFairyPlace{-4.75f, -0.4f, 0};
constexpr float kColumns[] = {-1.55f, 1.05f, 3.65f};
constexpr float kRows[] = {1.25f, -1.45f};
constexpr float kStartBelow = -7.0f;  // under the bottom edge: the cards fly up into their places
constexpr float kMoodSeconds = 0.9f;

constexpr int kFairyOrder = 5;
constexpr int kCardOrder = 20;  // a flying card passes in front of the fairy

constexpr PictureCardStyle kCard{.size = kCardSize, .pictureSize = kPictureSize, .order = kCardOrder};

FairyElement& card(engine::World& world, int index, engine::Vec3 start) {
    const std::string name = "Card" + std::to_string(index + 1);
    engine::GameObject& object = pictureCardFace(world, name, start, kCard);
    auto& element = object.addComponent<FairyElement>();
    // The order matters: the bad look becomes index 0 and the good one index 1, and the game's
    // driver recognises a good card by its current index being 1.
    element.children.emplace_back(pictureCardLook(world, name + "Bad", kFairyBadPictures, object.transform(), kCard));
    element.children.emplace_back(pictureCardLook(world, name + "Good", kFairyGoodPictures, object.transform(), kCard));
    pictures::pictureObject(world, "sparkles", name + "Sparkles", {kCardSize * 0.38f, kCardSize * 0.38f, -0.02f},
                            kCardSize * 0.3f, &object.transform(), kCardOrder + 2);
    object.setActive(true);
    return element;
}

// The fairy with her calm, happy and sad looks and the animation the game plays on her.
engine::Animator& fairy(engine::World& world) {
    engine::GameObject& looks = characterLooks(world, Character::Fairy, "Fairy", kFairyPlace, kFairyHeight);
    // Off while the parts below are added, so the animator and the looks component do not run
    // before their states and references are there.
    looks.setActive(false);
    // Created after characterLooks has made the calm and cheering looks, and before the loop that
    // fills the sequence, which makes it child 2. The picture is the same one, slightly smaller,
    // lower, bluish and tilted.
    engine::GameObject& sad = world.createObject("FairySad", &looks.transform());
    engine::SpriteRenderer& sadLook =
        pictures::pictureObject(world, characterPictureName(Character::Fairy), "FairySadLook",
                                {0, -kFairyHeight * 0.04f, 0}, kFairyHeight * 0.94f, &sad.transform(), kFairyOrder);
    sadLook.setColor({0.7f, 0.75f, 0.95f, 1});
    sadLook.transform().setLocalRotationZ(-12);
    auto& sequence = looks.addComponent<VimoUtils::Visual::ObjectSequence>();
    for (std::size_t i = 0; i < looks.transform().children().size(); ++i)
        sequence.children.emplace_back(looks.transform().child(i)->gameObject());
    // Raises the calm and cheering sprites together, which keeps the sparkles in front of the
    // cheering picture. The sad sprite was created with kFairyOrder already; adding it again would
    // put it at 10 instead of 5.
    for (engine::SpriteRenderer* sprite : looks.getComponentsInChildren<engine::SpriteRenderer>(true))
        if (sprite != &sadLook) sprite->setSortingOrder(sprite->sortingOrder() + kFairyOrder);

    auto& animator = looks.addComponent<engine::Animator>();
    animator.addState("idle", 0, true);
    animator.addState(FairySort::GOOD_STATE, kMoodSeconds);
    animator.addState(FairySort::BAD_STATE, kMoodSeconds);
    animator.setDefaultState("idle");
    // Her looks: 0 calm, 1 cheering, 2 sad.
    auto& mood = looks.addComponent<AnimatorLooks>();
    mood.animator = &animator;
    mood.looks = &sequence;
    // The keys must be the names added to the animator above, and the numbers are positions in the
    // sequence.
    mood.stateLooks = {{FairySort::GOOD_STATE, 1}, {FairySort::BAD_STATE, 2}};
    looks.setActive(true);
    return animator;
}

}  // namespace

void buildFairyScene(engine::World& world) {
    createSceneCamera(world, kNight);
    const GameFrame frame = buildGameFrame(world, kFairy.theme);
    label(world, "Hint", "Dă-i zânei fructele și legumele!", {0.6f, -3.85f, 0}, 4.2f, kInk);

    auto& lifeHud = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("FairyGame");
    game.setActive(false);  // wired before it starts
    auto& sort = game.addComponent<FairySort>();
    sort.fairyAnimator = &fairy(world);
    // The same constant that places the fairy, so moving her moves the target as well.
    sort.targetToMove = kFairyPlace;
    for (int i = 0; i < kFairyCards; ++i) {
        // Fills the grid row by row: card 4 gets column 4 % 3 = 1 and row 4 / 3 = 1, which is
        // (1.05, -1.45). With two rows there is room for six cards; a larger kFairyCards would
        // read past kRows.
        const engine::Vec3 place{kColumns[i % 3], kRows[i / 3], 0};
        sort.points.push_back(place);
        // Added in step with the points, so card i belongs to place i. It starts at the same x as
        // its place, straight below it.
        sort.elementsSequence.emplace_back(card(world, i, {place.x, kStartBelow, 0}));
    }
    auto& main = game.addComponent<FairyMain>();
    main.lifeHud = &lifeHud;
    main.fairySortController = &sort;
    main._elementGoodClick = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    main._elementBadClick = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    main._elementPickupClip = voices::gameSoundOrSilence(world, voices::GameSound::Tap);
    addGameInstruction(world, "ajuta_zana", frame.relistenButton);
    game.setActive(true);
}

}  // namespace demo::games::fairy
