#include "content/demo/games/kitchen/kitchen_driver.h"

#include <algorithm>

#include "content/demo/games/game_instruction.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_preset.h"
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/games/kitchen/kavo_kitchener_product_id.h"
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"

namespace demo::games::kitchen {

namespace {

using Screen = KavoKitchener_ProductsSanityScreenChecker;

// What the child has done so far in this scene; it goes with the scene.
class KitchenPlayState : public engine::Component {
public:
    KitchenPlay slips;
    double nextTapAt = 0;
    int judgedScreens = 0;                       // screens whose hand question was answered right
    int wrongHandOnScreen = -1;                  // the screen the last wrong hand was tapped on
    int productOnScreen = -1;                    // the screen the last product was tapped on
    int productAfterDish = -1;                   // the order after whose dish the last product was tapped
    engine::Ref<engine::GameObject> judgedDish;  // the plate's dish the right hand was given for
    bool otherHandTapped = false;                // on the judged dish
};

KitchenPlayState& stateIn(engine::World& world, const KitchenPlay& play) {
    // The options are copied once, when the state is created; later calls get the same state back
    // with its slips already counted down.
    if (auto* state = world.findObjectOfType<KitchenPlayState>()) return *state;
    auto& state = world.createObject("KitchenPlayer").addComponent<KitchenPlayState>();
    state.slips = play;
    return state;
}

bool tapsAllowed(const KavoKitchener_ClickableProduct& product) {
    return product.gameObject().activeInHierarchy() && !product.clicked;
}

KavoKitchener_ClickableProduct* pickProduct(KavoKitchener_LevelGenerator& generator, bool right) {
    const auto ids = generator.getIDs();
    for (auto& product : generator.clickableProducts) {
        if (!product || !tapsAllowed(*product)) continue;
        // A product is right when its id is among those the generator wants now, so the same
        // product can be right for one order and wrong for the next.
        const bool isRight = std::find(ids.begin(), ids.end(), product->id) != ids.end();
        if (isRight == right) return product.get();
    }
    return nullptr;
}

bool screenIsOpening(Screen& screen) {
    for (auto* preset : screen.gameObject().getComponentsInChildren<engine::TweenPreset>())
        if (preset->IsPlaying()) return true;
    return false;
}

// The hand a child who knows the foods would pick for the dish on the plate.
int rightHand(Screen& screen) {
    engine::GameObject* set = screen.currentSetSequence ? screen.currentSetSequence->CurrentChild() : nullptr;
    if (!set) return Screen::kHealthyHand;
    // One unhealthy ingredient is enough to make the dish unhealthy; a missing set or one without
    // ingredients counts as healthy.
    for (auto* ingredient : set->getComponentsInChildren<KavoKitchener_ProductID>())
        if (!ingredient->ItsHealthy()) return Screen::kUnhealthyHand;
    return Screen::kHealthyHand;
}

void tap(engine::World& world, engine::GameObject& object) { tapWorldPoint(world, object.transform().position()); }

// One tap, or none while the game is busy (arm moving, bursts running, the screen folding).
bool playOneTap(engine::World& world, KitchenPlayState& state, KavoKitchener_LevelGenerator& generator) {
    Screen* screen = generator.sanityScreen.get();
    if (screen && screen->IsActive()) {
        if (screenIsOpening(*screen) || !screen->currentSetSequence) return false;
        const int right = rightHand(*screen);
        if (state.judgedDish.get() == &screen->currentSetSequence->gameObject()) {
            if (state.slips.otherHandAfterRight <= 0 || state.otherHandTapped) return false;
            state.otherHandTapped = true;
            --state.slips.otherHandAfterRight;
            tap(world, *screen->hands[static_cast<std::size_t>(1 - right)]);
            return true;
        }
        const int thisScreen = state.judgedScreens;
        if (state.slips.productsWhileJudging > 0 && state.productOnScreen != thisScreen) {
            if (KavoKitchener_ClickableProduct* any = pickProduct(generator, false)) {
                state.productOnScreen = thisScreen;
                --state.slips.productsWhileJudging;
                tap(world, any->gameObject());
                return true;
            }
        }
        if (state.slips.wrongHands > 0 && state.wrongHandOnScreen != thisScreen) {
            state.wrongHandOnScreen = thisScreen;
            --state.slips.wrongHands;
            tap(world, *screen->hands[static_cast<std::size_t>(1 - right)]);
            return true;
        }
        ++state.judgedScreens;
        state.judgedDish = &screen->currentSetSequence->gameObject();
        state.otherHandTapped = false;
        tap(world, *screen->hands[static_cast<std::size_t>(right)]);
        return true;
    }
    if (generator.foundProductsCount >= KavoKitchener_LevelGenerator::kIngredientsPerDish) {
        // The dish is complete and the judging screen not yet open.
        if (state.slips.productsAfterDish <= 0 || state.productAfterDish == generator.asked) return false;
        KavoKitchener_ClickableProduct* any = pickProduct(generator, false);
        if (!any) return false;
        state.productAfterDish = generator.asked;
        --state.slips.productsAfterDish;
        tap(world, any->gameObject());
        return true;
    }
    if (state.slips.wrongProducts > 0)
        if (KavoKitchener_ClickableProduct* wrong = pickProduct(generator, false)) {
            --state.slips.wrongProducts;
            tap(world, wrong->gameObject());
            return true;
        }
    if (KavoKitchener_ClickableProduct* right = pickProduct(generator, true)) {
        tap(world, right->gameObject());
        return true;
    }
    return false;
}

}  // namespace

std::function<void(engine::World&)> kitchenDriver(KitchenPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<KavoKitchenerMain>();
        auto* generator = world.findObjectOfType<KavoKitchener_LevelGenerator>();
        // The counter takes taps once the game's task has been said.
        if (!game || !generator || game->gameIsDead || !taskSaid(world)) return;
        KitchenPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        if (playOneTap(world, state, *generator)) state.nextTapAt = now + kTapPauseSeconds;
    };
}

void playKitchen(engine::World& world) {
    static const auto driver = kitchenDriver({.wrongHands = 1});
    driver(world);
}

}  // namespace demo::games::kitchen
