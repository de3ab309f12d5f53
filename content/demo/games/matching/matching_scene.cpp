/*
 * Builds the matching game from a level: camera and frame, the big picture, the cards, the
 * character and the component that speaks the words. The big picture, the cards and the words
 * follow the order of level.pictures, so one index means the same picture in each of them. When
 * the big picture's current child changes, SaysPictureWord waits for the instruction and then says
 * the word at that index. The game object stays inactive until its components are wired to each
 * other.
 */
#include "content/demo/games/matching/matching_scene.h"

#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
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
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/matching/clickable_object_gameplay_manager.h"
#include "src/games/matching/clickable_object_sequence.h"
#include "src/games/matching/clickable_objects_game_controller.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"

namespace demo::games::matching {

namespace {

using VimoUtils::Visual::ObjectSequence;

constexpr engine::Color kSky{0.84f, 0.93f, 0.98f, 1};
constexpr engine::Color kCardColor{1, 1, 1, 0.95f};

constexpr float kCardSize = 2.7f;
constexpr float kCardPicture = 2.1f;
constexpr float kMainPicture = 3.6f;
constexpr engine::Vec3 kMainPlace{0, -0.7f, 0};
// Inside the 4:3 view, under the close and relisten buttons.
constexpr float kCardX = 4.7f;
constexpr float kTopCardY = 1.6f, kBottomCardY = -3.0f;
constexpr float kCardHome = 12;  // off the widest view, where the cards fly in from
// The character's collider is 1.65 wide, so around x -3.2 it reaches left to -4.025, past the
// card's right edge at -4.7 + 1.35 = -3.35. Moving either one changes how much of the card is
// covered.
constexpr engine::Vec3 kElfPlace{-3.2f, -1.9f, 0};
constexpr float kElfHeight = 2.2f;

// Higher orders are drawn in front. A card takes 20 for its face, 21 for its pictures and 22 for
// its shine, so these must stay between the big picture and the character.
constexpr int kMainOrder = 15;
constexpr int kCardOrder = 20;
constexpr int kElfOrder = 30;

// Says the word of each new big picture; the first one once the game's task has been said.
class SaysPictureWord : public engine::Component {
public:
    engine::Ref<ObjectSequence> picture;
    engine::Ref<GameInstruction> instruction;
    std::vector<engine::AudioClip> words;  // in picture order

    void remapReferences(const engine::ReferenceMap& map) override {
        map.remap(picture);
        map.remap(instruction);
    }

    // Repeats the word of the picture last announced, or the first word when none has been yet.
    // The test matters for an empty list, where even index 0 is out of range.
    void askAgain() {
        if (current_ < words.size()) startRoutine(sayAfterTask(current_));
    }

protected:
    // Listening from creation on: the first picture is drawn before the first frame.
    void awake() override {
        if (!picture) return;
        listen(picture->CurrentChildChanged, [this](ObjectSequence*, std::uint32_t index) { say(index); });
    }

private:
    void say(std::uint32_t index) {
        // An index without a word leaves current_ as it was; sayAfterTask reads words[index]
        // without a test of its own.
        if (index >= words.size()) return;
        current_ = index;
        startRoutine(sayAfterTask(index));
    }

    // The index is a copy, so a wait over many frames still ends with the word it was started for.
    // Without an instruction, or with one already said, the loop is passed over.
    engine::Routine sayAfterTask(std::uint32_t index) {
        while (instruction && !instruction->said()) co_await engine::NextFrame{};
        sayOnSceneVoice(words[index]);
    }

    std::uint32_t current_ = 0;
};

// Adds one child per picture to the parent and to the sequence, in the level's order. The prefix
// keeps the copies apart: a picture "cat" becomes "Main_cat" in the middle and "Card1_cat" on the
// first card.
engine::GameObject& picturesOf(engine::World& world, const MatchingLevel& level, const std::string& name, float height,
                               engine::Transform& parent, int order, ObjectSequence& sequence) {
    for (const std::string& picture : level.pictures) {
        engine::SpriteRenderer& sprite =
            pictures::pictureObject(world, picture, name + "_" + picture, {0, 0, -0.01f}, height, &parent, order);
        sequence.children.emplace_back(sprite.gameObject());
    }
    return parent.gameObject();
}

// Builds a card out of view on the side of its own corner: landing at x -4.7 it starts at -12,
// landing at 4.7 it starts at 12, at the same height. The pictures and the shine are children of
// the face, so they travel with it.
ClickableObjectSequence& card(engine::World& world, const MatchingLevel& level, int index, engine::Vec3 landing) {
    const std::string name = "Card" + std::to_string(index + 1);
    const engine::Vec3 home{landing.x < 0 ? -kCardHome : kCardHome, landing.y, 0};
    const int pixels = static_cast<int>(kCardSize * 100);
    engine::SpriteRenderer& face =
        spriteObject(world, name, engine::shapes::roundedRect(pixels, pixels, kCardColor), home, nullptr, kCardOrder);
    engine::GameObject& object = face.gameObject();
    // Off while the collider, pictures and overlay are put in place, so the sequence does not
    // start half filled.
    object.setActive(false);
    object.addComponent<engine::BoxCollider2D>().setSize({kCardSize, kCardSize});
    auto& sequence = object.addComponent<ClickableObjectSequence>();
    picturesOf(world, level, name, kCardPicture, object.transform(), kCardOrder + 1, sequence);
    engine::SpriteRenderer& shine = pictures::pictureObject(world, level.cardShinePicture, name + "Shine",
                                                            {kCardSize * 0.38f, kCardSize * 0.38f, -0.02f},
                                                            kCardSize * 0.3f, &object.transform(), kCardOrder + 2);
    sequence.overlay = &shine.gameObject();
    object.setActive(true);
    return sequence;
}

// The character stands over a corner of the bottom left card; a tap on them is not a tap on the card.
void cornerCharacter(engine::World& world, Character character) {
    engine::SpriteRenderer& elf =
        pictures::pictureObject(world, characterPictureName(character), ClickableObjectSequence::CHAR_COLLIDER_NAME,
                                kElfPlace, kElfHeight, nullptr, kElfOrder);
    // Collider sizes are in the picture's own units.
    const float scale = elf.transform().localScale().x;
    // Dividing by the scale cancels the object's own scaling: at scale 0.5 the width is 2.2 * 0.75
    // / 0.5 = 3.3 picture units, which is 1.65 in the view.
    elf.gameObject().addComponent<engine::BoxCollider2D>().setSize(
        {kElfHeight * 0.75f / scale, kElfHeight * 0.9f / scale});
}

}  // namespace

MatchingLevel readMatchingLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readMatchingLevel);
}

// The level is read before anything is built, so a file that cannot be read throws while the world
// has none of the scene's objects.
void buildMatchingScene(engine::World& world, const std::string& levelFile) {
    buildMatchingLevel(
        world, readMatchingLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildMatchingLevel(engine::World& world, const MatchingLevel& level) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});

    auto& hearts = *frame.heartsDisplay;

    // The controller resets the sounds before the first picture is said.
    engine::GameObject& game = world.createObject("MatchingGame");
    // Must stay inactive until the last line: SaysPictureWord listens in awake only if its picture
    // is set by then.
    game.setActive(false);
    auto& controller = game.addComponent<ClickableObjectsGameController>();
    controller.lifeHud = &hearts;
    controller._elementGoodClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    controller._elementBadClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    controller._elementApearClip = voices::gameSoundOrSilence(world, voices::GameSound::Tap);
    controller._elementPickupClip = voices::gameSoundOrSilence(world, voices::GameSound::Tap);

    engine::GameObject& mainObject = world.createObject("MainPicture");
    mainObject.transform().setPosition(kMainPlace);
    // Zero width and height keep the big picture out of sight until it is scaled up.
    mainObject.transform().setLocalScale({0, 0, 1});
    auto& main = mainObject.addComponent<ObjectSequence>();
    picturesOf(world, level, "Main", kMainPicture, mainObject.transform(), kMainOrder, main);

    auto& manager = game.addComponent<ClickableObjectGameplayManager>();
    manager.mainSpriteObject = &main;
    manager.toAsk = level.picturesAsked;
    manager.screenPositions = {
        {-kCardX, kTopCardY, 0}, {kCardX, kTopCardY, 0}, {-kCardX, kBottomCardY, 0}, {kCardX, kBottomCardY, 0}};
    // One card per position in the same order, so clickableObjects[i] belongs to
    // screenPositions[i]. Index 2, "Card3", is the bottom left card that the character partly
    // covers.
    for (int i = 0; i < static_cast<int>(manager.screenPositions.size()); ++i)
        manager.clickableObjects.emplace_back(
            &card(world, level, i, manager.screenPositions[static_cast<std::size_t>(i)]));
    manager.starsFXEffect = &starBurstTemplate(world, "StarsFX", {.stars = 12, .radius = 2.2f, .duration = 0.8f});
    controller.clickableManager = &manager;
    cornerCharacter(world, level.character);

    auto& words = game.addComponent<SaysPictureWord>();
    words.picture = &main;
    auto& instruction = addGameInstruction(world, level.instructionClip, frame.relistenButton);
    words.instruction = &instruction;
    askAgainWith(instruction, words);
    for (const std::string& picture : level.pictures) words.words.push_back(voices::voiceOrSilence(world, picture));
    game.setActive(true);
}

}  // namespace demo::games::matching
