/*
 * Carries one picture through its round: Move counts the vowels and slides it in, and
 * ExecuteDestroy later dissolves it over several frames. Both stages report back through events,
 * which the spawner uses to raise the wands and to bring the next picture. The current child has
 * to be chosen before Move, since the count is taken from its name.
 */
#include "src/games/vowels/vowels_element.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/visual/dissolve_effect.h"

using VimoUtils::Visual::DissolveEffect;

namespace {
constexpr float kDissolveTolerance = 0.025f;

bool isCountedVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
}  // namespace

void VowelsElement::Move(engine::Vec3 position) {
    VowelsCount = CountVowels();
    engine::tweens::move(gameObject(), position, elementMoveDuration).setEase(moveType).setOnComplete([this] {
        OnElementReachedPosition.raise();
    });
}

int VowelsElement::CountVowels() {
    int count = 0;
    // Repeated vowels count each time, so "banana" gives 3, while "Apple" gives 1 because the
    // capital A is not matched. Without a current child the count is 0.
    if (const engine::GameObject* child = CurrentChild())
        for (char c : child->name())
            if (isCountedVowel(c)) ++count;
    engine::ConsoleLog::log("Your total number of vowels is: " + std::to_string(count));
    return count;
}

void VowelsElement::ExecuteDestroy() {
    std::vector<DissolveEffect*> effects;
    for (const auto& child : children)
        if (child && child->activeInHierarchy())
            for (DissolveEffect* effect : child->getComponentsInChildren<DissolveEffect>()) effects.push_back(effect);
    // One routine runs per effect, side by side. The last effect in list order carries the flag
    // that lets its routine remove the whole element.
    for (std::size_t i = 0; i < effects.size(); ++i)
        startRoutine(DoFXIntegration(1, effects[i], i + 1 == effects.size()));
    if (particle) particle->setActive(false);
}

engine::Routine VowelsElement::DoFXIntegration(int side, DissolveEffect* desintegrationFx, bool isLastItem) {
    const float target = side == 1 ? 1.f : 0.f;
    while (std::abs(desintegrationFx->amount() - target) >= kDissolveTolerance) {
        // The sign of `side` sets the direction: 1 raises the amount by one per second, -1 lowers
        // it at the same rate.
        const float step = static_cast<float>(world().time().deltaTime) * static_cast<float>(side);
        const float next = desintegrationFx->amount() + step;
        // Stopping at the target keeps a long frame from overshooting: 0.9 plus 0.2 becomes 1,
        // whereas 1.1 would go on rising and the loop would never end.
        desintegrationFx->setAmount(side == 1 ? std::min(next, target) : std::max(next, target));
        co_await engine::NextFrame{};
    }
    if (!isLastItem) co_return;
    engine::ConsoleLog::log("All transition's done!\nLoading...");
    co_await engine::EndOfFrame{};
    // Raised while the element still exists; its destruction is requested after the listeners have
    // been called.
    OnElementDestroyed.raise();
    world().destroy(gameObject());
}

void VowelsElement::remapReferences(const engine::ReferenceMap& map) {
    ObjectSequence::remapReferences(map);
    map.remap(particle);
}
