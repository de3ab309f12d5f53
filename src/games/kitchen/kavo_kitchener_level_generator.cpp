/*
 * Runs the kitchen's ordering loop. start() finds the recipe sequences, numbers the counter
 * products and shuffles the order list; DoAsk() picks a recipe and raises OnAsk. Taps are matched
 * against the order's ingredient IDs, and once both ingredients are found and their bursts are
 * over, a routine hands the dish to the sanity screen. That screen's OnProductVerified leads back
 * into DoAsk() or, after toAsk orders, to OnFinish. Taps and burst ends share the counters that
 * DoAsk() resets.
 */
#include "src/games/kitchen/kavo_kitchener_level_generator.h"

#include <algorithm>
#include <string>

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/common/array_utils.h"
#include "src/common/exceptions.h"
#include "src/events/tap_switch.h"
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"
#include "src/games/kitchen/kavo_kitchener_kavo_controller.h"
#include "src/games/kitchen/kavo_kitchener_product_id.h"
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"

using VimoUtils::Events::ParticleSystemEvent;
using VimoUtils::GameUtil::Randomizer;
using VimoUtils::Visual::ObjectSequence;

namespace {
std::string nameOf(const engine::Ref<KavoKitchener_ProductID>& ingredient) {
    return ingredient ? ingredient->gameObject().name() : std::string("?");
}
}  // namespace

// The sequences, randomizers and askedSequence must be ready before DoAsk(), which uses them. IDs
// can be assigned after it, since DoAsk() only stores the ingredient references and getIDs() reads
// their IDs at each tap.
void KavoKitchener_LevelGenerator::start() {
    pizzaSetsSequence.reset(&setsSequenceNamed(kPizzaSetsName));
    pancakeSetsSequence.reset(&setsSequenceNamed(kPancakeSetsName));
    // No reset: a recipe is ordered at most once per game.
    pizzaSetRandomizer.emplace(pizzaSetsSequence->children, false);
    pancakeSetRandomizer.emplace(pancakeSetsSequence->children, false);
    if (sanityScreen) {
        listen(sanityScreen->OnProductVerified, [this] { OnSanityProducVerified(); });
        listen(sanityScreen->OnHandClickEvent, [this](bool good) { OnSanityHandClick(good); });
    }
    askedSequence = generateSequenceList();
    for (std::size_t i = 0; i < clickableProducts.size(); ++i) {
        KavoKitchener_ClickableProduct* product = clickableProducts[i].get();
        if (!product) continue;
        // The id is the place in clickableProducts, so an empty slot leaves a gap: with slot 1
        // empty, slots 0 and 2 still get 0 and 2.
        product->id = static_cast<int>(i);
        listen(product->OnProductClickDelegate,
               [this](int id, KavoKitchener_ClickableProduct* clicked) { HandleProductClick(id, clicked); });
    }
    DoAsk();
    assignIngredientIDs();
}

// Insists on exactly one match under foodTypeSeqeunce: none or two throw. A sequence that shares
// this component's parent is passed over even if its name fits.
ObjectSequence& KavoKitchener_LevelGenerator::setsSequenceNamed(const char* name) const {
    if (!foodTypeSeqeunce) throw VimoUtils::InvalidOperationException("foodTypeSeqeunce is not set");
    const engine::Transform* ownParent = transform().parent();
    ObjectSequence* found = nullptr;
    for (ObjectSequence* sequence : foodTypeSeqeunce->gameObject().getComponentsInChildren<ObjectSequence>(true)) {
        if (sequence->transform().parent() == ownParent || sequence->gameObject().name() != name) continue;
        if (found) throw VimoUtils::InvalidOperationException("Sequence contains more than one matching element");
        found = sequence;
    }
    if (!found) throw VimoUtils::InvalidOperationException("Sequence contains no matching element");
    return *found;
}

// Joins recipes to the counter by object name, so names must match exactly; an ingredient with no
// namesake keeps its ID. If two products share a name, the later one's id wins.
void KavoKitchener_LevelGenerator::assignIngredientIDs() {
    for (auto* ingredient : foodTypeSeqeunce->gameObject().getComponentsInChildren<KavoKitchener_ProductID>(true))
        for (auto& product : clickableProducts)
            if (product && product->gameObject().name() == ingredient->gameObject().name())
                ingredient->ID = product->id;
}

std::vector<int> KavoKitchener_LevelGenerator::generateSequenceList() const {
    std::vector<int> sequence;
    // With toAsk 4 the test holds for 0, 1 and 2, giving three pancakes and one pizza; with 5 it
    // gives three and two. The shuffle then changes only their order.
    for (int i = 0; i < toAsk; ++i) sequence.push_back(i <= toAsk / 2 ? kPancake : kPizza);
    VimoUtils::Common::ArrayUtils::randomizeList(sequence);
    return sequence;
}

Randomizer& KavoKitchener_LevelGenerator::randomizerOf(int foodType) {
    return foodType == kPancake ? *pancakeSetRandomizer : *pizzaSetRandomizer;
}

void KavoKitchener_LevelGenerator::DoAsk() {
    const int type = askedSequence.at(static_cast<std::size_t>(sequenceStepIndex));
    // The food type doubles as a child index, so the children of foodTypeSeqeunce must stand in
    // the order kPizza, kPancake. OnAsk later reports this index as the type.
    foodTypeSeqeunce->setCurrentChildIndex(type);
    currentSequence = type == kPancake ? pancakeSetsSequence : pizzaSetsSequence;

    const int setIndex = randomizerOf(type).getRandom(false);
    currentSequence->setCurrentChildIndex(setIndex);
    engine::GameObject* set = currentSequence->CurrentChild();
    // Cleared first so that a recipe with fewer than two children leaves empty slots, not
    // ingredients of the last order.
    askedProductsArr = {};
    if (set) {
        const auto& children = set->transform().children();
        for (std::size_t i = 0; i < askedProductsArr.size() && i < children.size(); ++i)
            askedProductsArr[i].reset(children[i]->gameObject().getComponent<KavoKitchener_ProductID>());
    }

    foundProductsCount = 0;
    runningBursts_ = 0;
    dishComplete_ = false;
    for (auto& product : clickableProducts)
        if (product) product->Activate();

    KavoKitchener_KavoController* kavo = KavoKitchener_KavoController::Instance();
    if (kavo) kavo->SetKavoFace(KavoKitchener_KavoController::kNeutralFace);
    engine::ConsoleLog::log("Asking for " + currentSequence->gameObject().name() + " (" + nameOf(askedProductsArr[0]) +
                            " and " + nameOf(askedProductsArr[1]) + " )");
    if (kavo) kavo->MoveArmIn();
    OnAsk.raise(static_cast<int>(foodTypeSeqeunce->CurrentChildIndex()), setIndex);
}

std::array<int, KavoKitchener_LevelGenerator::kIngredientsPerDish> KavoKitchener_LevelGenerator::getIDs() const {
    std::array<int, kIngredientsPerDish> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = askedProductsArr[i] ? askedProductsArr[i]->ID : -1;
    return ids;
}

void KavoKitchener_LevelGenerator::HandleProductClick(int ID, KavoKitchener_ClickableProduct* product) {
    // The screen is still active while DoAsk() runs from its OnProductVerified, so the counter
    // answers only once the screen has switched itself off.
    if (sanityScreen && sanityScreen->IsActive()) return;
    const auto ids = getIDs();
    const bool good = std::find(ids.begin(), ids.end(), ID) != ids.end();
    OnProductClickEvent.raise(good);
    KavoKitchener_KavoController* kavo = KavoKitchener_KavoController::Instance();
    if (!good) {
        engine::ConsoleLog::log("BAD!");
        if (kavo) kavo->SetKavoFace(KavoKitchener_KavoController::kSadFace);
    } else {
        // Must run before checkDishComplete() below: it raises runningBursts_, which holds the
        // dish back until the burst ends. With no burst running, the second right tap completes
        // the dish at once.
        if (productRemoveFX && product) spawnBurst(product->transform().position());
        engine::ConsoleLog::log("GOOD PRODUCT!");
        // The dish is complete: no other product can count until the next order.
        if (++foundProductsCount >= kIngredientsPerDish)
            for (auto& each : clickableProducts)
                VimoUtils::Events::setTapsEnabled(each ? &each->gameObject() : nullptr, false);
        if (engine::GameObject* set = currentSequence ? currentSequence->CurrentChild() : nullptr)
            for (auto* ingredient : set->getComponentsInChildren<KavoKitchener_ProductID>(true))
                if (ingredient->ID == ID) ingredient->gameObject().setActive(true);
        if (kavo) kavo->SetKavoFace(KavoKitchener_KavoController::kHappyFace);
        checkDishComplete();
    }
    if (product) product->HandleResult(good);
}

void KavoKitchener_LevelGenerator::spawnBurst(engine::Vec3 position) {
    engine::GameObject& burst = world().instantiate(*productRemoveFX);
    burst.transform().setPosition(position);
    burst.setActive(true);
    auto* done = burst.getComponent<ParticleSystemEvent>();
    // Only a burst that can report its end is counted; any other would hold the dish open for
    // good.
    if (!done) return;
    ++runningBursts_;
    listen(done->ParticleSystemDone,
           [this](ParticleSystemEvent& target) { KavoKitchener_LevelGenerator_ParticleSystemDone(target); });
}

void KavoKitchener_LevelGenerator::KavoKitchener_LevelGenerator_ParticleSystemDone(ParticleSystemEvent&) {
    if (runningBursts_ > 0) --runningBursts_;
    checkDishComplete();
}

void KavoKitchener_LevelGenerator::checkDishComplete() {
    // With two bursts running after the second right tap, the first end leaves runningBursts_ at 1
    // and returns here; the second brings it to 0 and the dish passes. dishComplete_ then blocks
    // another pass until DoAsk().
    if (dishComplete_ || runningBursts_ > 0 || foundProductsCount < kIngredientsPerDish) return;
    dishComplete_ = true;
    MatchDone.raise();
    engine::ConsoleLog::log("Product si done!");
    startRoutine(waitForArmTweenDone());
}

engine::Routine KavoKitchener_LevelGenerator::waitForArmTweenDone() {
    // Looks the controller up again on each check, since it may be gone after a wait; with no
    // controller or no tween the waits end at once.
    auto armPlaying = [] {
        KavoKitchener_KavoController* kavo = KavoKitchener_KavoController::Instance();
        return kavo && kavo->ArmTween() && kavo->ArmTween()->IsPlaying();
    };
    while (armPlaying()) co_await engine::NextFrame{};
    co_await engine::Seconds{awaitDelay};
    if (sanityScreen) {
        sanityScreen->gameObject().setActive(true);
        sanityScreen->AssertData(currentSequence.get());
    }
    if (KavoKitchener_KavoController* kavo = KavoKitchener_KavoController::Instance()) kavo->MoveArmOut();
    while (armPlaying()) co_await engine::NextFrame{};
}

void KavoKitchener_LevelGenerator::OnSanityHandClick(bool good) { OnProductClickEvent.raise(good); }

void KavoKitchener_LevelGenerator::OnSanityProducVerified() {
    // Both counters move together: with toAsk 4, the fourth verified dish makes them 4, so
    // OnFinish is raised and index 4 is never looked up.
    ++asked;
    ++sequenceStepIndex;
    if (asked < toAsk) {
        DoAsk();
        return;
    }
    engine::ConsoleLog::log("GAME DONE!");
    OnFinish.raise();
}

void KavoKitchener_LevelGenerator::remapReferences(const engine::ReferenceMap& map) {
    map.remap(sanityScreen);
    map.remap(productRemoveFX);
    map.remap(foodTypeSeqeunce);
    map.remap(pizzaSetsSequence);
    map.remap(pancakeSetsSequence);
    for (auto& product : clickableProducts) map.remap(product);
    for (auto& ingredient : askedProductsArr) map.remap(ingredient);
    map.remap(currentSequence);
}
