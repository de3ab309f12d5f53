/*
 * Builds the kitchen game in code: the orders with their hidden ingredients, the two children,
 * Kavo with a reaching arm, the counter of tappable products and the judging screen. The parts are
 * made first and handed to the level generator; the main component comes last, on a sleeping
 * object, and receives the generator, the children and the spoken orders. The recipe tables tie it
 * together, since their order sets the order of the ingredient sets and of the clips. The judging
 * screen and the bursts are left inactive for the game to use.
 */
#include "content/demo/games/kitchen/kitchen_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_frame.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/games/star_burst.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/particle_effect.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween_preset.h"
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"
#include "src/games/kitchen/kavo_kitchener_kavo_controller.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/games/kitchen/kavo_kitchener_product_id.h"
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"
#include "src/visual/particle_system_cleaner.h"
#include "src/visual/vimo_grayscale.h"

namespace demo::games::kitchen {

namespace {

using VimoUtils::Visual::ObjectSequence;

constexpr engine::Color kSky{0.98f, 0.93f, 0.84f, 1};
constexpr engine::Color kInk{0.25f, 0.15f, 0.1f, 1};
constexpr int kSceneOrder = 10;
// Scene pictures made here go up to kSceneOrder + 4, that is 14, so at 60 the judging screen
// covers the dish, the order bubble and the arm.
constexpr int kScreenOrder = 60;

struct Recipe {
    const char* first;
    const char* second;
    const char* order;  // the clip that speaks it; "SB" ones are the boy's
};
// In set order, one order clip each.
const Recipe kPizzas[] = {
    {"rosie", "branza", "SB_pizza_1"}, {"ciuperca", "branza", "pizza_2"}, {"slanina", "branza", "SB_pizza_3"}};
const Recipe kPancakes[] = {
    {"capsuna", "miere", "clatite_1"}, {"banana", "ciocolata", "SB_clatite_2"}, {"afine", "miere", "clatite_3"}};
// Holds each ingredient named in the two recipe tables once, though cheese and honey serve several
// recipes. A new recipe needs its ingredients here too, or its order cannot be completed from the
// counter.
const char* const kCounter[] = {"rosie", "branza", "ciuperca",  "slanina", "capsuna",
                                "miere", "banana", "ciocolata", "afine"};

constexpr float kProductHeight = 1.4f;
constexpr float kProductStep = 2.4f;
// The rows are 1.7 apart and a product is 1.4 high, which leaves 0.3 between the pictures at rest.
constexpr float kCounterRows[] = {-2.4f, -4.1f};
constexpr float kIngredientHeight = 1.0f;
constexpr engine::Vec3 kDishPlace{0, 1.3f, 0};
constexpr float kDishHeight = 2.6f;
// The order in a bubble by the children, from the dish: what was asked, for a child who missed the sentence.
constexpr engine::Vec3 kOrderBubblePlace{-2.9f, 2.05f, -0.02f};
constexpr float kOrderPictureHeight = 1.0f;

// Components whose set-up reads editor-set fields get them before the object wakes.
void configureAsleep(engine::GameObject& object, const std::function<void()>& configure) {
    // The earlier state is kept and put back, so an object that was already inactive is not woken
    // by being configured. The callback runs before this function returns, so it may capture the
    // caller's locals by reference.
    const bool active = object.activeSelf();
    object.setActive(false);
    configure();
    object.setActive(active);
}

engine::GameObject& emptyObject(engine::World& world, const std::string& name, engine::Vec3 position,
                                engine::Transform* parent = nullptr) {
    engine::GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::GameObject& picture(engine::World& world, std::string_view name, const std::string& objectName,
                            engine::Vec3 position, float height, engine::Transform* parent, int order = kSceneOrder) {
    return pictures::pictureObject(world, name, objectName, position, height, parent, order).gameObject();
}

engine::GameObject& tappablePicture(engine::World& world, std::string_view name, const std::string& objectName,
                                    engine::Vec3 position, float height, engine::Transform* parent, int order) {
    auto& sprite = pictures::pictureObject(world, name, objectName, position, height, parent, order);
    // The tap area takes the sprite's own size, so it follows the proportions of the picture and
    // not just the height asked for.
    sprite.gameObject().addComponent<engine::BoxCollider2D>().setSize(sprite.sprite()->worldSize());
    return sprite.gameObject();
}

ObjectSequence& sequenceOf(engine::GameObject& object, const std::vector<engine::GameObject*>& children,
                           unsigned shown = 0) {
    auto& sequence = object.addComponent<ObjectSequence>();
    for (engine::GameObject* child : children) sequence.children.emplace_back(child);
    // Set after the children are in the list, because the index refers to them; without a third
    // argument the first child is shown.
    sequence.setCurrentChildIndex(shown);
    return sequence;
}

// Sets up the movement alone. Callers add delay, yoyo, ease or autoplay to the returned preset
// where they need them.
engine::TweenPreset& scalePreset(engine::GameObject& object, engine::Vec3 from, engine::Vec3 to, float duration) {
    auto& preset = object.addComponent<engine::TweenPreset>();
    preset.kind = engine::TweenPreset::Kind::Scale;
    preset.from = from;
    preset.to = to;
    preset.duration = duration;
    return preset;
}

// The plate's copy of the dish is drawn on its own layer, under the loading screen.
void ensurePlateLayer() {
    const std::string layer = KavoKitchener_ProductsSanityScreenChecker::kPlateLayer;
    // The layer list belongs to SortingLayers and not to this world, so building the scene a
    // second time finds the layer there and must not insert it again.
    if (engine::SortingLayers::exists(layer)) return;
    auto names = engine::SortingLayers::names();
    // Goes directly after Default and pushes the later layers up by one: Default, A becomes
    // Default, plate, A. The plate's dish is thus drawn over the ordinary scene but still under
    // the layers that followed Default.
    names.insert(names.begin() + engine::SortingLayers::indexOf("Default") + 1, layer);
    engine::SortingLayers::set(std::move(names));
}

// An inactive template: a particle run that reports its end and removes itself, shown as stars.
engine::GameObject& burstTemplate(engine::World& world, const std::string& name, int stars, float radius) {
    engine::GameObject& fx = world.createObject(name);
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.2f;
    // The star count feeds both the particle run, whose end removes the object, and the stars
    // drawn for it.
    settings.burstCount = stars;
    settings.startLifetime = 0.6f;
    fx.addComponent<engine::ParticleEffect>(settings);
    fx.addComponent<VimoUtils::Visual::ParticleSystemCleaner>();
    auto& look = emptyObject(world, name + "Stars", {}, &fx.transform()).addComponent<StarBurst>();
    look.stars = stars;
    look.radius = radius;
    fx.setActive(false);
    return fx;
}

bool isHealthy(const pictures::PictureCatalogue& catalogue, const std::string& name) {
    const pictures::CatalogueEntry* entry = catalogue.find(name);
    // Healthy is the default: a name missing from the catalogue and an entry without the flag both
    // give true, and just an explicit false gives false. A misspelt ingredient therefore counts as
    // healthy, which can change the right answer for its dish.
    return !entry || entry->healthy.value_or(true);
}

// After the set's two ingredients, which the game takes as its first two children.
void orderBubble(engine::World& world, const char* const (&ingredients)[2], engine::GameObject& set) {
    const std::string name = set.name() + "Order";
    // Hangs from the set, so the bubble comes and goes with its order. The board is 2.5 by 1.3
    // units, room for two pictures 1.0 high placed 0.6 to either side, and its draw order puts it
    // above the ingredients on the dish.
    engine::SpriteRenderer& bubble = spriteObject(world, name, engine::shapes::roundedRect(250, 130, {1, 1, 1, 0.95f}),
                                                  kOrderBubblePlace, &set.transform(), kSceneOrder + 3);
    for (int k = 0; k < 2; ++k)
        picture(world, ingredients[k], name + "_" + ingredients[k], {k == 0 ? -0.6f : 0.6f, 0, -0.01f},
                kOrderPictureHeight, &bubble.transform(), kSceneOrder + 4);
}

// The dish of one kind with its recipes: each set holds its two ingredients, hidden until found.
engine::GameObject& dish(engine::World& world, const pictures::PictureCatalogue& catalogue, const char* setsName,
                         std::string_view dishPicture, std::span<const Recipe> recipes, engine::Transform& parent) {
    engine::GameObject& order = emptyObject(world, std::string(setsName) + "Order", {}, &parent);
    // Carries the generator's name constant unchanged, while the objects around it add a suffix,
    // so that none of them shares the name.
    engine::GameObject& sets = emptyObject(world, setsName, {}, &order.transform());
    // A child of the sets object but left out of its sequence, so the dish stays in view while the
    // sequence changes from one recipe to the next.
    picture(world, dishPicture, std::string(setsName) + "Dish", {}, kDishHeight, &sets.transform());
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        engine::GameObject& set =
            emptyObject(world, std::string(setsName) + "Set" + std::to_string(i + 1), {}, &sets.transform());
        const char* ingredients[] = {recipes[i].first, recipes[i].second};
        for (int k = 0; k < 2; ++k) {
            engine::GameObject& tag =
                picture(world, ingredients[k], ingredients[k], {k == 0 ? -0.55f : 0.55f, 0.15f, -0.01f},
                        kIngredientHeight, &set.transform(), kSceneOrder + 1);
            // The health mark sits on each ingredient, and the dish is judged from them: one
            // unhealthy ingredient makes the whole dish unhealthy.
            tag.addComponent<KavoKitchener_ProductID>().itsHealthy = isHealthy(catalogue, ingredients[k]);
            tag.setActive(false);
        }
        orderBubble(world, ingredients, set);
        children.push_back(&set);
    }
    // In recipe order, so that set i belongs to the order clip i added in buildKitchenScene.
    sequenceOf(sets, children);
    return order;
}

// The boy ("SB" orders) and the girl, each with two looks.
ObjectSequence& kids(engine::World& world) {
    engine::GameObject& kidsObject = emptyObject(world, "Kids", {-5.1f, 1.3f, 0});
    std::vector<engine::GameObject*> children;
    // Boy first, girl second, and for each the plain look at 0 and the cheering one at 1; these
    // positions are the sequence indexes.
    for (const char* who : {"baiat", "fata"}) {
        engine::GameObject& kid = emptyObject(world, std::string(who) + "Looks", {}, &kidsObject.transform());
        engine::GameObject& plain = picture(world, who, std::string(who) + "Plain", {}, 2.6f, &kid.transform());
        engine::GameObject& cheering = emptyObject(world, std::string(who) + "Cheering", {}, &kid.transform());
        // The same picture, 0.2 taller and raised by half of that, so the feet stay on one line:
        // -2.6 / 2 and 0.1 - 2.8 / 2 are both -1.3.
        picture(world, who, std::string(who) + "CheeringLook", {0, 0.1f, 0}, 2.8f, &cheering.transform());
        picture(world, "sparkles", std::string(who) + "Sparkles", {1.1f, 1.1f, -0.01f}, 1.0f, &cheering.transform(),
                kSceneOrder + 1);
        sequenceOf(kid, {&plain, &cheering});
        children.push_back(&kid);
    }
    return sequenceOf(kidsObject, children);
}

void kavo(engine::World& world) {
    engine::GameObject& kavoObject = emptyObject(world, "Kavo", {5.1f, 1.3f, 0});
    engine::GameObject& faces = emptyObject(world, "KavoFaces", {}, &kavoObject.transform());
    std::vector<engine::GameObject*> looks;
    // The order has to agree with the controller's face numbers, since kNeutralFace picks the
    // starting look from this list.
    for (const char* face : {"fata_trista", "fata_linistita", "fata_vesela"})
        looks.push_back(&picture(world, face, face, {}, 2.4f, &faces.transform()));
    auto& faceSequence = sequenceOf(faces, looks, KavoKitchener_KavoController::kNeutralFace);
    engine::GameObject& arm =
        picture(world, "mana_kavo", "KavoArm", {-1.3f, -0.9f, -0.02f}, 1.2f, &kavoObject.transform(), kSceneOrder + 2);
    auto& reach = arm.addComponent<engine::TweenPreset>();
    reach.kind = engine::TweenPreset::Kind::LocalMove;
    // Starts from where the arm already rests, so it does not jump when the movement begins. In
    // the world it travels from x 3.8 to x 1.9, towards the dish at x 0.
    reach.from = arm.transform().localPosition();
    reach.to = {-3.2f, -0.7f, -0.02f};
    reach.duration = 0.6f;
    auto& controller = kavoObject.addComponent<KavoKitchener_KavoController>();
    controller.kavoFaceSequence = &faceSequence;
    controller.armAnimation = &reach;
}

std::vector<engine::Ref<KavoKitchener_ClickableProduct>> counter(engine::World& world) {
    // The board is 14 by 4 units and spans y -5.25 to -1.25; the products reach from -4.8 to -1.7
    // and so stay on it.
    spriteObject(world, "Counter", engine::shapes::roundedRect(1400, 400, {0.72f, 0.5f, 0.32f, 1}), {0, -3.25f, 0.5f},
                 nullptr, kSceneOrder - 1);
    std::vector<engine::Ref<KavoKitchener_ClickableProduct>> products;
    const int perRow = 5;
    for (int i = 0; i < static_cast<int>(std::size(kCounter)); ++i) {
        const int row = i / perRow;
        // The second row takes what is left, 9 - 5 = 4, and each row is centred by its own count:
        // product 0 stands at (0 - 2) * 2.4 = -4.8 and product 5 at (0 - 1.5) * 2.4 = -3.6. This
        // holds for two rows, so beyond ten products both this sum and kCounterRows must grow.
        const int inRow = row == 0 ? perRow : static_cast<int>(std::size(kCounter)) - perRow;
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * kProductStep;
        engine::GameObject& item = tappablePicture(world, kCounter[i], kCounter[i], {x, kCounterRows[row], 0},
                                                   kProductHeight, nullptr, kSceneOrder + 1);
        item.addComponent<VimoUtils::Visual::VIMOGrayscale>();
        // Read after the picture has been scaled to its height, so the bounce starts from the
        // resting size, grows to 1.3 times that and, with yoyo, comes back to it.
        const engine::Vec3 size = item.transform().localScale();
        auto& bounce = scalePreset(item, size, {size.x * 1.3f, size.y * 1.3f, 1}, 0.35f);
        bounce.yoyo = true;
        bounce.ease = engine::Ease::Linear;
        auto& product = item.addComponent<KavoKitchener_ClickableProduct>();
        product.productTween = &bounce;
        products.emplace_back(&product);
    }
    return products;
}

KavoKitchener_ProductsSanityScreenChecker& sanityScreen(engine::World& world) {
    engine::GameObject& screen = emptyObject(world, "SanityScreen", {0, 1.2f, -0.5f});
    // Off while the parts are added, so that the autoplay presets and the checker do not wake half
    // set.
    screen.setActive(false);
    engine::GameObject& panel = emptyObject(world, "SanityPanel", {}, &screen.transform());
    spriteObject(world, "SanityBoard", engine::shapes::roundedRect(1200, 540, {1, 1, 1, 0.96f}), {}, &panel.transform(),
                 kScreenOrder);
    label(world, "SanityTitle", "Este sănătos?", {0, 2.0f, -0.01f}, 6, kInk, &panel.transform())
        .setSortingOrder(kScreenOrder + 1);
    engine::GameObject& plate = emptyObject(world, "Plate", {0, -0.3f, -0.01f}, &panel.transform());
    picture(world, "farfurie", "PlatePicture", {}, 3.2f, &plate.transform(), kScreenOrder + 1);
    auto& checker = screen.addComponent<KavoKitchener_ProductsSanityScreenChecker>();
    const char* handPictures[] = {"deget_sus", "deget_jos"};
    // The index is the answer: 0 is the healthy hand on the left, 1 the unhealthy one on the
    // right. The kitchen driver picks the opposite hand as 1 minus the right one, so swapping the
    // pictures alone would turn the answers round.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& hand =
            tappablePicture(world, handPictures[i], i == 0 ? "HealthyHand" : "UnhealthyHand",
                            {i == 0 ? -4.0f : 4.0f, -0.3f, -0.01f}, 2.0f, &panel.transform(), kScreenOrder + 1);
        // The full size must be read first, because the preset grows the hand from nothing to it.
        // The hands wait 0.15 seconds and are full at 0.55, after the panel's 0.35, and the
        // kitchen driver holds its taps until these presets stop playing.
        const engine::Vec3 size = hand.transform().localScale();
        auto& grow = scalePreset(hand, {0, 0, 1}, size, 0.4f);
        grow.delay = 0.15f;
        grow.autoPlay = true;
        checker.hands[static_cast<std::size_t>(i)] = &hand;
    }
    auto& open = scalePreset(panel, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.35f);
    open.autoPlay = true;
    checker.plate = &plate;
    checker.splashFX = &burstTemplate(world, "SplashFX", 12, 3.0f);
    // Wakes with its fields set, then waits hidden for the first dish.
    screen.setActive(true);
    screen.setActive(false);
    return checker;
}

// The judging screen asks its question aloud each time it opens.
class AsksWhenShown : public engine::Component {
public:
    engine::AudioClip question;

protected:
    void onEnable() override { sayOnSceneVoice(question); }
};

}  // namespace

void buildKitchenScene(engine::World& world) {
    createSceneCamera(world, kSky);
    // Registered before the checker is made, which names this layer for the dish on the plate.
    ensurePlateLayer();
    const GameFrame frame = buildGameFrame(world, kKitchen.theme);
    const auto catalogue = pictures::PictureCatalogue::fromAssets(world);

    engine::GameObject& orders = emptyObject(world, "FoodType", kDishPlace);
    engine::GameObject& pizza =
        dish(world, catalogue, KavoKitchener_LevelGenerator::kPizzaSetsName, "pizza", kPizzas, orders.transform());
    engine::GameObject& pancake = dish(world, catalogue, KavoKitchener_LevelGenerator::kPancakeSetsName, "clatite",
                                       kPancakes, orders.transform());
    // Pizza is 0 and pancakes 1, the same numbers as the two clip lists filled below; a change of
    // order here needs the same change there.
    auto& foodType = sequenceOf(orders, {&pizza, &pancake});

    ObjectSequence& kidsSequence = kids(world);
    kavo(world);
    KavoKitchener_ProductsSanityScreenChecker& screen = sanityScreen(world);
    // Added once the screen is back to inactive, after its short wake in sanityScreen, so the
    // question is not spoken during the build and the clip is in place before the first real
    // opening.
    screen.gameObject().addComponent<AsksWhenShown>().question = voices::voiceOrSilence(world, "e_sanatos");

    auto& generator = world.createObject("LevelGenerator").addComponent<KavoKitchener_LevelGenerator>();
    generator.sanityScreen = &screen;
    // Smaller than the splash of the judging screen: 8 stars within 1.2 units, to fit around a
    // single product.
    generator.productRemoveFX = &burstTemplate(world, "ProductRemoveFX", 8, 1.2f);
    generator.foodTypeSeqeunce = &foodType;
    generator.clickableProducts = counter(world);
    generator.toAsk = kKitchenOrders;

    VimoUtils::GameUtil::LifeHUD* lifeHud = frame.heartsDisplay;
    auto& instruction = addGameInstruction(world, "comanda_bucatarie", frame.relistenButton);
    instruction.hold(generator);

    engine::GameObject& game = world.createObject("KitchenGame");
    configureAsleep(game, [&] {
        auto& main = game.addComponent<KavoKitchenerMain>();
        main.kids = &kidsSequence;
        askAgainWith(instruction, main);
        main.lifeHud = lifeHud;
        main.kk__levelGenerator = &generator;
        main.elementGoodClip = voices::gameSoundOrSilence(world, voices::GameSound::Good);
        main.elementBadClip = voices::gameSoundOrSilence(world, voices::GameSound::Bad);
        // One clip is added per recipe even when there is no recording, so a missing one cannot
        // shift the later orders onto the wrong sentence.
        for (const Recipe& recipe : kPizzas)
            main.clips[0].elements.push_back(voices::voiceOrSilence(world, recipe.order));
        for (const Recipe& recipe : kPancakes)
            main.clips[1].elements.push_back(voices::voiceOrSilence(world, recipe.order));
    });
}

}  // namespace demo::games::kitchen
