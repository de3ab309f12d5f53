/*
 * Builds a game in which the voice names a place in a room and the child taps the mark there. The
 * table in sets() drives the build: an entry becomes a SetDefinition with furniture, tappable
 * marks and spoken questions, plus one small hint card per place. The sets go into an
 * ObjectSequence that is handed to the question manager. During play one component fades furniture
 * in when its set is enabled, and another shows the card of the question that is waiting. The bear
 * and the manager stay inactive until their fields are filled.
 */
#include "content/demo/games/bear/bear_scene.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/bear/asked_questions.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/bear_game_question_manager.h"
#include "src/games/bear/clickable_shape.h"
#include "src/games/bear/dissolve_tween.h"
#include "src/games/bear/set_definition.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/object_sequence.h"

namespace demo::games::bear {

namespace {

using VimoUtils::Visual::DissolveEffect;

constexpr engine::Color kSky{0.93f, 0.88f, 0.8f, 1};
constexpr engine::Color kMarkFill{1, 0.93f, 0.45f, 0.45f};
constexpr engine::Color kMarkRing{1, 0.75f, 0.1f, 1};

constexpr int kFurnitureOrder = 10;
constexpr int kBearOrder = 20;
constexpr int kHintOrder = 40;
// Left of the rooms' furniture, under the relisten button, inside the 4:3 view.
constexpr engine::Vec3 kAskedPlaceCard{-5.3f, 1.7f, 0};
constexpr int kMarkOrder = 14;     // over the furniture, under the bear standing there
constexpr float kMarkSize = 1.6f;  // over 96 pixels at 1280x720
constexpr engine::Vec3 kBearHome{-5.3f, -2.5f, 0};
constexpr float kBearHeight = 2.2f;
constexpr float kBearSecondsPerUnit = 0.35f;

struct Furniture {
    const char* picture;
    engine::Vec3 position;
    float height;
};
// The position in its set's list is the place's number, later compared with askedPlace(). The name
// does more than label: its first word picks the layout of the hint card, and the rest leads to
// the furniture's picture.
struct Place {
    const char* name;   // what the voice asks for
    const char* clip;   // the spoken question
    engine::Vec3 mark;  // where the bear stands
    bool behind;        // drawn behind the furniture (in it, under it)
};
struct SetContent {
    const char* name;
    std::vector<Furniture> furniture;
    std::vector<Place> places;
    bool outdoors = false;  // drawn over the room with a backdrop of its own
};

// The basket is in two sets under one name: the yard never asks for it once the living room did.
const std::vector<SetContent>& sets() {
    // Built on the first call and kept afterwards, so the references that the scene builder takes
    // from it stay valid.
    static const std::vector<SetContent> content{
        {"Dormitor",
         {{"pat", {0.6f, -0.6f, 0}, 3.6f}, {"scaun", {4.0f, -1.1f, 0}, 2.6f}},
         {{"pe pat", "urs_pe_pat", {0.6f, -0.4f, 0}, false},
          {"sub pat", "urs_sub_pat", {0.6f, -2.6f, 0}, true},
          {"lângă scaun", "urs_langa_scaun", {5.7f, -1.9f, 0}, false}}},
        {"Sufragerie",
         {{"canapea", {-0.6f, -0.7f, 0}, 3.4f}, {"cutie", {3.0f, -2.0f, 0}, 1.8f}, {"cos", {5.3f, -2.2f, 0}, 1.6f}},
         {{"pe canapea", "urs_pe_canapea", {-0.6f, -0.5f, 0}, false},
          {"în cutie", "urs_in_cutie", {3.0f, -1.3f, 0}, true},
          {"în coș", "urs_in_cos", {5.3f, -1.6f, 0}, true}}},
        {"Curte",
         {{"copac", {-0.4f, 0.1f, 0}, 4.6f}, {"casa", {4.3f, -0.4f, 0}, 3.4f}, {"cos", {-3.0f, -2.7f, 0}, 1.5f}},
         {{"sub copac", "urs_sub_copac", {-0.4f, -2.2f, 0}, false},
          {"lângă casă", "urs_langa_casa", {2.4f, -2.1f, 0}, false},
          {"în coș", "urs_in_cos", {-3.0f, -2.1f, 0}, true}},
         true},
    };
    return content;
}

engine::TexturePtr markPicture(bool ring) {
    const int pixels = static_cast<int>(kMarkSize * 100);
    // With 160 pixels the radius is 80 - 4 = 76, which keeps the middle of the ring's line inside
    // the picture.
    const float radius = static_cast<float>(pixels) / 2 - 4;
    if (!ring) return engine::shapes::circle(pixels, kMarkFill);
    return engine::shapes::shape(
        pixels, kMarkRing,
        [=](float x, float y) {
            // A signed distance to a band 10 pixels wide: a point 76 pixels from the centre gives
            // -5, inside the band, while the centre itself gives 71, far outside it.
            const float centre = static_cast<float>(pixels) / 2;
            return std::abs(std::hypot(x - centre, y - centre) - radius) - 5;
        },
        "place ring");
}

// A set's furniture comes in softly each time the set is shown.
class FadesInWhenShown : public engine::Component {
protected:
    void onEnable() override {
        // Effects that share an object with a ClickableShape belong to the place marks and are
        // left out, because the set fades those itself.
        for (DissolveEffect* fx : gameObject().getComponentsInChildren<DissolveEffect>())
            if (!fx->gameObject().getComponent<ClickableShape>()) {
                // Starting from 1 makes the fade run again on a later showing, when the last one
                // has left the amount at 0.
                fx->setAmount(1);
                dissolveTo(*fx, 0, 0.8f);
            }
    }
};

// The ring is the object that matters: it carries the collider, the effect and the ClickableShape,
// while the fill is a child for looks. The ring sorts at 15, one above its fill.
ClickableShape& placeMark(engine::World& world, const Place& place, engine::Transform& set) {
    engine::SpriteRenderer& ring = spriteObject(world, place.name, markPicture(true), place.mark, &set, kMarkOrder + 1);
    spriteObject(world, std::string(place.name) + "Fill", markPicture(false), {0, 0, 0.01f}, &ring.transform(),
                 kMarkOrder);
    // The whole 1.6 unit square takes taps, including the inside of the ring and the corners
    // around it.
    ring.gameObject().addComponent<engine::BoxCollider2D>().setSize({kMarkSize, kMarkSize});
    auto& fx = ring.gameObject().addComponent<DissolveEffect>();
    fx.setAmount(1);  // the set fades its places in
    auto& shape = ring.gameObject().addComponent<ClickableShape>();
    shape.desintegrationFX = &fx;
    // Gives 9 for a place in or under furniture, just below the furniture's 10, and otherwise 20,
    // the bear's usual order. The mark itself keeps its own order.
    shape.sortingOrder = place.behind ? kFurnitureOrder - 1 : kBearOrder;
    return shape;
}

SetDefinition& set(engine::World& world, const SetContent& content, engine::Transform& parent) {
    engine::GameObject& object = world.createObject(content.name, &parent);
    if (content.outdoors) {
        engine::GameObject& yard = gameBackground(world, GameTheme::Meadow);
        yard.transform().setParent(&object.transform(), false);
        // Raising the tiles by the same step keeps their order among themselves and lifts them
        // over room tiles of equal order.
        for (engine::SpriteRenderer* tile : yard.getComponentsInChildren<engine::SpriteRenderer>())
            tile->setSortingOrder(tile->sortingOrder() + 1);
    }
    for (const Furniture& item : content.furniture) {
        // The set's name is part of the object name, so the basket used in two sets gives
        // "Sufragerie_cos" and "Curte_cos".
        auto& picture = pictures::pictureObject(world, item.picture, std::string(content.name) + "_" + item.picture,
                                                item.position, item.height, &object.transform(), kFurnitureOrder);
        picture.gameObject().addComponent<DissolveEffect>();
    }
    auto& definition = object.addComponent<SetDefinition>();
    for (const Place& place : content.places) {
        // The mark, the name and the sound of a place are added in one pass, so an index means the
        // same place in both lists. The mark's object also bears the very name stored in
        // placeNameArray.
        placeMark(world, place, object.transform());
        definition.placeNameArray.emplace_back(place.name);
        definition.setSounds.push_back(voices::voiceOrSilence(world, place.clip));
    }
    // Added after the furniture and the marks, so that they are already children when it is first
    // enabled.
    object.addComponent<FadesInWhenShown>();
    return definition;
}

// The place asked now as a small picture beside the room: the bear on, under, beside or in its furniture,
// shown while the question waits for its answer.
class ShowsAskedPlace : public engine::Component {
public:
    // Ties a card to one place of one set. The scene builder fills place with 0 or more; update
    // uses -1 for nothing asked, so a card of the current set left at -1 would show between
    // questions.
    struct Hint {
        engine::Ref<SetDefinition> set;
        int place = -1;
        engine::Ref<engine::GameObject> picture;
    };
    engine::Ref<BearGameQuestionManager> game;
    std::vector<Hint> hints;

    void remapReferences(const engine::ReferenceMap& map) override {
        map.remap(game);
        // The references inside the list are remapped one by one, since the map is given single
        // references.
        for (Hint& hint : hints) {
            map.remap(hint.set);
            map.remap(hint.picture);
        }
    }

protected:
    void update() override {
        const SetDefinition* asking = game ? game->setDefinition.get() : nullptr;
        // While the bedroom waits for "sub pat" this is 1, and the card with that set and index is
        // shown. Without a waiting question it is -1, which matches no card the builder makes, so
        // they are hidden.
        const int place = asking && asking->waitingForAnswer() ? asking->askedPlace() : -1;
        for (Hint& hint : hints) {
            const bool shown = hint.set.get() == asking && hint.place == place;
            // setActive is called on a change, not on every update.
            if (hint.picture && hint.picture->activeSelf() != shown) hint.picture->setActive(shown);
        }
    }
};

// Where the furniture and the small bear sit on the card, from the place's first word.
struct HintLayout {
    // Offsets are local to the card. bearBehind decides the drawing order, with the z offsets of
    // the bear chosen to agree.
    engine::Vec3 furniture, bear;
    bool bearBehind;
};
HintLayout hintLayout(std::string_view place) {
    // The prefixes contain the space, so a longer first word that begins alike does not match.
    // "lângă scaun" and "lângă casă" match none of them and take the last line.
    if (place.starts_with("pe ")) return {{0, -0.35f, 0}, {0, 0.45f, -0.01f}, false};
    if (place.starts_with("sub ")) return {{0, 0.3f, 0}, {0, -0.55f, -0.01f}, false};
    if (place.starts_with("în ")) return {{0, -0.25f, 0}, {0, 0.2f, 0.01f}, true};
    return {{-0.45f, 0, 0}, {0.6f, -0.2f, -0.01f}, false};  // beside
}

engine::GameObject& askedPlacePicture(engine::World& world, const Place& place, engine::Transform& parent) {
    const std::string name = std::string("Asked ") + place.name;
    engine::SpriteRenderer& card = spriteObject(world, name, engine::shapes::roundedRect(240, 240, {1, 1, 1, 0.95f}),
                                                kAskedPlaceCard, &parent, kHintOrder);
    const std::string_view placeName = place.name;
    // Takes what follows the first space, so "lângă casă" passes "casă" on to clipName, whose
    // result has to be a picture's name. A name without a space would be used whole, because npos
    // + 1 wraps to 0.
    const std::string furniture = voices::clipName(placeName.substr(placeName.find(' ') + 1));
    const HintLayout layout = hintLayout(placeName);
    pictures::pictureObject(world, furniture, name + " " + furniture, layout.furniture, 1.3f, &card.transform(),
                            kHintOrder + 2);
    // The card sorts at 40 and its furniture at 42, so 41 puts the bear between them and 43 in
    // front of both.
    pictures::pictureObject(world, "urs", name + " bear", layout.bear, 0.8f, &card.transform(),
                            kHintOrder + (layout.bearBehind ? 1 : 3));
    card.gameObject().setActive(false);
    return card.gameObject();
}

::Bear& theBear(engine::World& world) {
    engine::SpriteRenderer& picture =
        pictures::pictureObject(world, "urs", "Bear", kBearHome, kBearHeight, nullptr, kBearOrder);
    engine::GameObject& object = picture.gameObject();
    // Kept inactive while it is wired, so that code run on activation finds the renderer and the
    // effect already set.
    object.setActive(false);
    auto& fx = object.addComponent<DissolveEffect>();
    auto& bear = object.addComponent<::Bear>();
    bear._renderer = &picture;
    bear.desintegrationFX = &fx;
    bear.distance = 1;
    bear.speed = kBearSecondsPerUnit;
    // Repeats the order the picture was created with: 20, above the furniture at 10 and the marks
    // at 14 and 15.
    bear.defaultOrderIndex = kBearOrder;
    bear.defaultSortingLayerName = "Default";
    object.setActive(true);
    return bear;
}

}  // namespace

void buildBearScene(engine::World& world) {
    createSceneCamera(world, kSky);
    const GameFrame frame = buildGameFrame(world, kBear.theme, {.hearts = kBearHearts});

    auto& hearts = *frame.heartsDisplay;

    // Neither this object nor the bear is handed to the manager below; both are in the world
    // before it is activated.
    world.createObject("AskedQuestions").addComponent<AskedQuestions>();
    theBear(world);

    engine::GameObject& setsObject = world.createObject("Sets");
    auto& sequence = setsObject.addComponent<VimoUtils::Visual::ObjectSequence>();
    auto& hints = world.createObject("AskedPlace").addComponent<ShowsAskedPlace>();
    for (const SetContent& content : sets()) {
        SetDefinition& definition = set(world, content, setsObject.transform());
        sequence.children.emplace_back(definition.gameObject());
        // Filled in step with children, so that an index gives a set's object and its definition
        // alike.
        sequence.SavedComponents.emplace_back(&definition);
        // i follows the order in which the set's names and sounds were added, and so agrees with
        // the place numbers that the cards are compared with.
        for (std::size_t i = 0; i < content.places.size(); ++i)
            hints.hints.push_back(
                {&definition, static_cast<int>(i), &askedPlacePicture(world, content.places[i], hints.transform())});
    }

    engine::GameObject& game = world.createObject("BearGame");
    // The manager is added to an inactive object and switched on at the very end, after its
    // hearts, sets and sounds are in place. A new field has to be set before that last line.
    game.setActive(false);
    auto& manager = game.addComponent<BearGameQuestionManager>();
    hints.game = &manager;
    auto& instruction = addGameInstruction(world, "unde_merge_ursul", frame.relistenButton);
    instruction.hold(manager);
    askAgainWith(instruction, manager);
    manager.lifeHud = &hearts;
    manager.setsSequences = &sequence;
    manager.toAsk = kBearSetsAfterFirst;
    manager._elementGoodClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
    manager._elementBadClickClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
    game.setActive(true);
}

}  // namespace demo::games::bear
