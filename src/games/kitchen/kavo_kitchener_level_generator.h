#pragma once
// The rules of the kitchen: which dish is ordered with which recipe, which counter products are
// right, when the dish is complete and when the game is over. Raises events; the game's controller
// owns sounds, lives and the end.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/particle_system_event.h"
#include "src/gameutil/randomizer.h"
#include "src/visual/object_sequence.h"

class KavoKitchener_ClickableProduct;
class KavoKitchener_ProductID;
class KavoKitchener_ProductsSanityScreenChecker;

class KavoKitchener_LevelGenerator : public engine::Component {
public:
    static constexpr int kPizza = 0;
    static constexpr int kPancake = 1;
    static constexpr int kIngredientsPerDish = 2;
    static constexpr const char* kPizzaSetsName = "pizza";
    static constexpr const char* kPancakeSetsName = "pancake";

    void HandleProductClick(int ID, KavoKitchener_ClickableProduct* product);
    void DoAsk();
    std::vector<int> generateSequenceList() const;
    std::array<int, kIngredientsPerDish> getIDs() const;
    void OnSanityHandClick(bool good);
    void OnSanityProducVerified();
    void KavoKitchener_LevelGenerator_ParticleSystemDone(VimoUtils::Events::ParticleSystemEvent& target);
    engine::Routine waitForArmTweenDone();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<KavoKitchener_ProductsSanityScreenChecker> sanityScreen;  // editor-set
    engine::Ref<engine::GameObject> productRemoveFX;                      // editor-set template
    engine::Ref<VimoUtils::Visual::ObjectSequence> foodTypeSeqeunce;      // editor-set
    engine::Ref<VimoUtils::Visual::ObjectSequence> pizzaSetsSequence;
    engine::Ref<VimoUtils::Visual::ObjectSequence> pancakeSetsSequence;
    std::vector<engine::Ref<KavoKitchener_ClickableProduct>> clickableProducts;  // editor-set
    std::vector<int> askedSequence;
    int toAsk = 4;  // editor-set
    int asked = 0;
    float awaitDelay = 1;
    int sequenceStepIndex = 0;
    std::optional<VimoUtils::GameUtil::Randomizer> pizzaSetRandomizer;
    std::optional<VimoUtils::GameUtil::Randomizer> pancakeSetRandomizer;
    std::array<engine::Ref<KavoKitchener_ProductID>, kIngredientsPerDish> askedProductsArr;
    int foundProductsCount = 0;
    engine::Ref<VimoUtils::Visual::ObjectSequence> currentSequence;

    engine::Event<int, int> OnAsk;  // food type, set index
    engine::Event<> OnFinish;
    engine::Event<bool> OnProductClickEvent;
    engine::Event<> MatchDone;

protected:
    void start() override;

private:
    VimoUtils::Visual::ObjectSequence& setsSequenceNamed(const char* name) const;
    VimoUtils::GameUtil::Randomizer& randomizerOf(int foodType);
    void assignIngredientIDs();
    void spawnBurst(engine::Vec3 position);
    void checkDishComplete();

    // Bursts of the current order still running: the dish is complete once both ingredients are
    // found and the last burst is over, so two bursts ending together judge the dish only once.
    int runningBursts_ = 0;
    bool dishComplete_ = false;
};
