/*
 * Shares one randomizer through a static reference to the first component to awake, and copies the
 * state of its rule into public fields after a draw.
 */
#include "src/games/soccer/soccer_randomnes.h"

#include "engine/core/object.h"

namespace {
engine::Ref<SoccerRandomnes> instance;
}

SoccerRandomnes* SoccerRandomnes::Instance() { return instance.get(); }

void SoccerRandomnes::awake() {
    if (!instance) instance.reset(this);
}

void SoccerRandomnes::onDestroy() {
    // A second component going away must not clear the one that is registered.
    if (instance.get() == this) instance.reset();
}

VimoUtils::GameUtil::Randomizer& SoccerRandomnes::randomizer() {
    // Built on first use, so later changes to `min` and `max` have no effect.
    if (!randomizer_) randomizer_.emplace(min, max, false);
    return *randomizer_;
}

int SoccerRandomnes::GetRandomNumber() {
    VimoUtils::GameUtil::Randomizer& drawing = randomizer();
    const int number = drawing.getRandom(false);
    lastBlock = drawing.randomRule->getLastBlock();
    hasNumbersLeft = drawing.randomRule->hasNumbersLeft();
    return number;
}

void SoccerRandomnes::ResetRandomnes() {
    randomizer().randomRule->Reset();
    hasNumbersLeft = randomizer_->randomRule->hasNumbersLeft();
}
