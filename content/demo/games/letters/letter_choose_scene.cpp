/*
 * Builds the card game's scene from a level. The file is read first, then the camera, frame and
 * texts are made, and last the game object, which stays inactive while its components are joined
 * by pointers. Each card carries two picture looks, one from the right words and one from the
 * wrong words, and the sequence holds the cards from left to right. Activating the game object is
 * the final step, when the sequence, hearts, star template, clips and instruction are in place.
 */
#include "content/demo/games/letters/letter_choose_scene.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/letters/kavo_head.h"
#include "content/demo/games/letters/letter_board.h"
#include "content/demo/games/letters/sound_to_find.h"
#include "content/demo/games/picture_card.h"
#include "content/demo/games/star_burst.h"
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
#include "src/games/letters/a_letter_choose.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_head_manager.h"
#include "src/games/letters/a_letter_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/object_sequence.h"

namespace demo::games::letters {

namespace {

constexpr engine::Color kLetterInk{0.85f, 0.2f, 0.25f, 1};

constexpr float kCardSize = 2.5f;
constexpr float kPictureSize = 1.9f;
constexpr float kCardStep = 2.95f;
constexpr float kCardsY = -1.6f;
constexpr engine::Vec3 kKavoPlace{-1.3f, 1.75f, 0};
constexpr float kKavoHeight = 2.2f;
constexpr engine::Vec3 kLetterPlace{1.4f, 1.75f, 0};
// A picture whose word starts with the letter, for a child who does not know the letter yet.
constexpr engine::Vec3 kLetterPicturePlace{4.5f, 1.75f, 0};
constexpr float kLetterPictureHeight = 1.7f;

constexpr int kCardOrder = 10;

constexpr KavoState kHeadStates[] = {
    {A_LetterSequence::HEAD_IDLE, "fata_linistita", 0},
    {A_LetterSequence::HEAD_GOOD, "fata_vesela", kKavoMoodSeconds},
    {A_LetterSequence::HEAD_BAD, "fata_trista", kKavoMoodSeconds},
};

constexpr PictureCardStyle kCard{.size = kCardSize, .pictureSize = kPictureSize, .order = kCardOrder};

// The views borrow the characters of names, so the level's lists must outlive the result.
std::vector<std::string_view> views(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

// A card starts gone (fully dissolved); the game fades it in.
A_LetterElement& card(engine::World& world, int index, engine::Vec3 place, const LetterChooseLevel& level) {
    const std::string name = "Card" + std::to_string(index + 1);
    engine::GameObject& object = pictureCardFace(world, name, place, kCard);
    auto& element = object.addComponent<A_LetterElement>();
    // Position tells the two looks apart: index 0 holds the right words and index 1 the wrong
    // ones. Both lists go in whole, so the same card can show a picture of either kind from one
    // set to the next.
    element.children.emplace_back(
        pictureCardLook(world, name + "Right", views(level.rightWords), object.transform(), kCard));
    element.children.emplace_back(
        pictureCardLook(world, name + "Wrong", views(level.wrongWords), object.transform(), kCard));
    auto& dissolve = object.addComponent<VimoUtils::Visual::DissolveEffect>();
    dissolve.setAmount(1);
    element.desintegrationFX = &dissolve;
    // Activated last, when both looks and the dissolve effect are attached and the card is already
    // fully dissolved, so it does not flash up before the fade.
    object.setActive(true);
    return element;
}

// The stars a right card gives, copied by the game where the card is.
engine::GameObject& starTemplate(engine::World& world) {
    engine::GameObject& stars = world.createObject("BigStarFX");
    // The template stays inactive so that it does not burst by itself. Its radius comes to 2.5 *
    // 0.8 = 2 units, which reaches past the card's sides at 1.25 from the centre.
    stars.setActive(false);
    stars.addComponent<StarBurst>().radius = kCardSize * 0.8f;
    return stars;
}

}  // namespace

LetterChooseLevel readLetterChooseLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readLetterChooseLevel);
}

void buildLetterChooseScene(engine::World& world, const std::string& levelFile) {
    buildLetterChooseLevel(
        world, readLetterChooseLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildLetterChooseLevel(engine::World& world, const LetterChooseLevel& level) {
    createSceneCamera(world, kBoard);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});
    label(world, "Letter", level.letterShown, kLetterPlace, 14, kLetterInk);
    pictures::pictureObject(world, level.letterPicture, "LetterPicture", kLetterPicturePlace, kLetterPictureHeight);
    label(world, "Hint", level.hint, {0, -4.15f, 0}, 4.2f, kChalk);

    auto& lifeHud = *frame.heartsDisplay;

    engine::GameObject& game = world.createObject("LetterChooseGame");
    game.setActive(false);  // wired before it starts
    // The driver's cardHasLetter reads the letter from this component, so what it looks for
    // matches the level being played.
    game.addComponent<SoundToFind>().letter = level.letter;
    auto& head = game.addComponent<A_LetterHeadManager>();
    head.headAnimation = &kavoHead(world, "Kavo", kKavoPlace, kKavoHeight, kHeadStates);
    auto& sequence = game.addComponent<A_LetterSequence>();
    // Centres the row on x = 0. With 4 cards the first is at -2.95 * 3 / 2 = -4.425 and the others
    // follow at -1.475, 1.475 and 4.425; a single card lands at 0.
    const float firstX = -kCardStep * static_cast<float>(level.cards - 1) / 2;
    for (int i = 0; i < level.cards; ++i)
        sequence.letterElements.emplace_back(
            card(world, i, {firstX + kCardStep * static_cast<float>(i), kCardsY, 0}, level));
    auto& main = game.addComponent<A_LetterChoose>();
    main.letterSequence = &sequence;
    main.lifeHud = &lifeHud;
    main.bigStarFX = &starTemplate(world);
    // A word whose voice does not load is left out, so clips can be shorter than the two lists
    // together and a position in it does not identify a word.
    for (const auto* names : {&level.rightWords, &level.wrongWords})
        for (const std::string& word : *names)
            if (auto clip = voices::loadVoice(world, word)) main.clips.push_back(*clip);
    main.elementGoodClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    main.elementBadClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    // The instruction must take hold of the sequence before the game object is activated below, or
    // the cards could start without waiting for it.
    addGameInstruction(world, level.instructionClip, frame.relistenButton).hold(sequence);
    game.setActive(true);
}

}  // namespace demo::games::letters
