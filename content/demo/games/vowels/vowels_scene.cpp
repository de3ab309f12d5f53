/*
 * Builds the vowel game from a level: pictures with their words, numbered wands, a character and
 * the components that run the play. buildVowelsScene reads the level file and passes the result to
 * buildVowelsLevel, which can also be given a level directly. There the camera and frame come
 * first, then the character, the spawner with its picture template and wands, and last the game
 * component, which is given the hearts, the character's looks and the spawner. The instruction is
 * tied to that game at the end.
 */
#include "content/demo/games/vowels/vowels_scene.h"

#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/characters.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/vowels/vowels_level.h"
#include "content/demo/pack/level_file.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/games/vowels/vowels_count_main.h"
#include "src/games/vowels/vowels_element.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/object_sequence.h"

namespace demo::games::vowels {

namespace {

constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
constexpr engine::Color kInk{0.12f, 0.1f, 0.3f, 1};
constexpr engine::Color kWandGold{1, 0.82f, 0.2f, 1};
constexpr engine::Color kWandStick{0.45f, 0.25f, 0.6f, 1};

// The picture comes from above and stops in the middle, over its word.
constexpr float kPictureHeight = 2.8f;
constexpr float kPictureSpawnY = 7.5f;
constexpr float kPictureRestY = 1.3f;
constexpr float kWordBelowPicture = 1.9f;

// The wands wait below the screen and rise with their stars in the lower third.
constexpr float kWandStarSize = 2.0f;
constexpr float kWandStickLength = 3.4f;
constexpr float kWandSpacing = 2.8f;
// The star is 2.0 high, so going from -8.5 to -2.5 brings its top from -7.5 to -1.5. That stays
// under the resting picture, whose lower edge is at 1.3 - 1.4 = -0.1.
constexpr float kWandDownY = -8.5f;
constexpr float kWandUpY = -2.5f;

constexpr engine::Vec3 kElfPlace{-4.9f, 1.1f, 0};
constexpr float kElfHeight = 2.6f;

constexpr int kPictureOrder = 5;
constexpr int kWandOrder = 10;

// The template the spawner copies: one child per word, each a picture with its word under it that
// dissolves as one, and sparkles that go when the picture starts to dissolve.
VowelsElement& pictureTemplate(engine::World& world, const pictures::PictureCatalogue& catalogue,
                               const VowelsLevel& level) {
    engine::GameObject& root = world.createObject("VowelsElement");
    // Switched off before the component is added, so the template itself neither shows nor starts.
    root.setActive(false);
    auto& element = root.addComponent<VowelsElement>();
    element.elementMoveDuration = level.pictureSlideSeconds;
    // OutExpo starts fast and slows down to a soft stop.
    element.moveType = engine::Ease::OutExpo;
    for (const std::string& word : level.words) {
        engine::SpriteRenderer& picture =
            pictures::pictureObject(world, word, word, {}, kPictureHeight, &root.transform(), kPictureOrder);
        const pictures::CatalogueEntry* entry = catalogue.find(word);
        // The text shown is the catalogue's word; a name the catalogue does not know is shown as
        // it stands in the level.
        label(world, word + "Word", entry ? entry->word : word, {0, -kWordBelowPicture, 0}, 8, kInk,
              &picture.transform());
        picture.gameObject().addComponent<VimoUtils::Visual::DissolveEffect>();
        element.children.emplace_back(picture.gameObject());
    }
    // The sparkles hang on the root and not on a picture, so one object serves whichever word is
    // shown. They sit at the picture's upper right, 1.54 across and 1.26 up from its middle.
    element.particle = &pictures::pictureObject(world, "sparkles", "Sparkles",
                                                {kPictureHeight * 0.55f, kPictureHeight * 0.45f, -0.01f},
                                                kPictureHeight * 0.35f, &root.transform(), kPictureOrder + 1)
                            .gameObject();
    return element;
}

// A wand: a stick under a star with the wand's number, hit anywhere on the star or the stick.
VowelsWandEventListener& wand(engine::World& world, int number, float x, float moveSeconds) {
    const std::string name = "Wand" + std::to_string(number);
    // The star is the wand's main object: stick and number are its children, so moving the star
    // moves the whole wand.
    engine::SpriteRenderer& star =
        spriteObject(world, name, engine::shapes::star(static_cast<int>(kWandStarSize * 100), kWandGold),
                     {x, kWandDownY, 0}, nullptr, kWandOrder);
    // The stick's middle is 1.7 + 0.6 = 2.3 below the star's, so it runs from 0.6 to 4.0 below.
    // Its top end is tucked behind the star by the lower order and the larger z.
    spriteObject(world, name + "Stick",
                 engine::shapes::roundedRect(36, static_cast<int>(kWandStickLength * 100), kWandStick),
                 {0, -kWandStickLength / 2 - kWandStarSize * 0.3f, 0.01f}, &star.transform(), kWandOrder - 1);
    label(world, name + "Number", std::to_string(number), {0, -0.08f, -0.01f}, 10, kInk, &star.transform());
    auto& hit = star.gameObject().addComponent<engine::BoxCollider2D>();
    // The box is 2.0 by 3.4 and shifted down by 0.7, so it reaches from 1.0 above the star's
    // middle to 2.4 below it. The star's own position lies inside, which lets a tap aimed there
    // hit the wand.
    hit.setSize({kWandStarSize, kWandStarSize + 1.4f});
    hit.setOffset({0, -0.7f});
    auto& listener = star.gameObject().addComponent<VowelsWandEventListener>();
    listener.wandNumber = number;
    listener.Y_POSITION = kWandUpY;
    listener.moveDuration = moveSeconds;
    // OutBack runs a little past its goal and then settles back on it.
    listener.moveType = engine::Ease::OutBack;
    return listener;
}

}  // namespace

VowelsLevel readVowelsLevelFile(const std::filesystem::path& file) {
    return pack::readLevelFile(file, readVowelsLevel);
}

void buildVowelsScene(engine::World& world, const std::string& levelFile) {
    // The path is joined to the assets folder; an absolute path would replace that folder, as
    // std::filesystem's `/` does.
    buildVowelsLevel(world,
                     readVowelsLevelFile(engine::platform::PlatformServices::of(world).folders().assets / levelFile));
}

void buildVowelsLevel(engine::World& world, const VowelsLevel& level) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, level.background, {.hearts = level.hearts});
    const pictures::PictureCatalogue catalogue = pictures::PictureCatalogue::fromAssets(world);

    auto& hearts = *frame.heartsDisplay;

    engine::GameObject& elf = characterLooks(world, level.character, "Elf", kElfPlace, kElfHeight);
    auto& elfLooks = elf.addComponent<VimoUtils::Visual::ObjectSequence>();
    // Each child of the character object becomes a look, in child order, so anything else put
    // under it before this line would count as a look too.
    for (engine::Transform* look : elf.transform().children()) elfLooks.children.emplace_back(look->gameObject());

    auto& spawner = world.createObject("VowelsSpawner").addComponent<VowelsSpawner>();
    spawner.vowelsElementTemplate = &pictureTemplate(world, catalogue, level);
    spawner.ELEMENT_SPAWN_X = 0;
    spawner.ELEMENT_SPAWN_Y = kPictureSpawnY;
    spawner.ELEMENT_SCREEN_Y = kPictureRestY;
    spawner.toAsk = level.picturesAsked;
    // Centres the row on x = 0: with 4 wands the first stands at -2.8 * 3 / 2 = -4.2 and the
    // others at -1.4, 1.4 and 4.2. Six wands reach from -7 to 7, and a single one stands at 0.
    const float firstWandX = -kWandSpacing * static_cast<float>(level.wands - 1) / 2;
    // Numbers start at 1 because a wand's number is the vowel count it answers.
    for (int n = 1; n <= level.wands; ++n)
        spawner.wands.emplace_back(
            wand(world, n, firstWandX + kWandSpacing * static_cast<float>(n - 1), level.wandMoveSeconds));

    auto& game = world.createObject("VowelsCountMain").addComponent<VowelsCountMain>();
    game.lifeHud = &hearts;
    game.elfSequence = &elfLooks;
    game.vowelsSpanwer = &spawner;
    // Clips are collected in the order of the level's words; a word whose clip does not load adds
    // no entry.
    for (const std::string& name : level.words)
        if (auto clip = voices::loadVoice(world, name)) game.clips.push_back(*clip);
    game.elementGoodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    game.elementBadClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    auto& instruction = addGameInstruction(world, level.instructionClip, frame.relistenButton);
    // Both calls take the game, so they come after its fields are filled.
    instruction.hold(game);
    askAgainWith(instruction, game);
}

}  // namespace demo::games::vowels
