/*
 * Keeps leaves falling until enough right ones are collected. StartSpawn() prepares the letter
 * draw and starts the routine that adds leaves; SpawnLeaf() wires each leaf's events back here,
 * and OnLeafClick() sends a right leaf to the basket or dissolves a wrong one. Entries of leaves_
 * that have become empty are counted in leavesGone_, which sets the pace on a full screen.
 */
#include "src/games/leaves/leaf_spawner.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/games/leaves/leaf.h"
#include "src/gameutil/semi_random.h"

using VimoUtils::GameUtil::Randomizer;

namespace {
constexpr double kLeafGoneWait = 0.01;
}

void LeafSpawner::StartSpawn() {
    if (!leafTemplate) throw VimoUtils::ArgumentNullException("Please assign Leaf reference!");
    const auto& letters = leafTemplate->leafLetterSequence ? leafTemplate->leafLetterSequence->children
                                                           : std::vector<engine::Ref<engine::GameObject>>{};
    leafLetterRandom.emplace(
        Randomizer::CreateRandomizer<VimoUtils::GameUtil::RandomizerRules::SemiRandom>(letters, false));
    // Letter 0 is dealt by SpawnLeaf() itself, so the random draw has to leave it out.
    leafLetterRandom->randomRule->addBlock(0);
    startRoutine(LeafSpawnRoutine());
}

engine::Routine LeafSpawner::LeafSpawnRoutine() {
    int goneAtLastSpawn = 0;
    while (!GameIsDead) {
        forgetGoneLeaves();
        // A full screen only slows spawning down: one more leaf comes after the wait anyway.
        if (GetLeafsCount() >= maxLeafsCount)
            co_await engine::Seconds{leavesGone_ != goneAtLastSpawn ? kLeafGoneWait : spawnDelay};
        if (GameIsDead) break;
        forgetGoneLeaves();
        // Remembered for the next round: if this is 3 and leavesGone_ is 4 when the screen is next
        // full, the wait is kLeafGoneWait, not another spawnDelay.
        goneAtLastSpawn = leavesGone_;
        SpawnLeaf();
        co_await engine::Seconds{spawnDelay};
    }
}

void LeafSpawner::SpawnLeaf() {
    // A value of 0.25 gives minus half the limit and the first destination, 0.75 plus half and the
    // second.
    const float x = (engine::Random::value() * 2 - 1) * RANDOM_X_LIMIT;
    engine::GameObject& copy = world().instantiate(leafTemplate->gameObject());
    copy.transform().setPosition({x, LEAF_SPAWN_Y, 0});
    Leaf* leaf = copy.getComponent<Leaf>();
    // Right letters are topped up first: with max_T_LetterCount 2, the first two leaves get letter
    // 0, and while both remain the next ones are drawn.
    leaf->Initialize(Get_T_LettersCount() < max_T_LetterCount ? 0 : leafLetterRandom->getRandom(true));
    copy.setActive(true);
    leaf->Move(destinationTransforms[x < 0 ? 0 : 1]);
    listen(leaf->OnLeafClickEvent, [this](Leaf* tapped) { OnLeafClick(tapped); });
    listen(leaf->OnLeafStateChanged, [this](bool goodLetter) { OnLeafStateChanged(goodLetter); });
    listen(leaf->OnLeafJumpDone, [this] { LeafJumpDone(); });
    leaves_.emplace_back(leaf);
}

void LeafSpawner::OnLeafClick(Leaf* leaf) {
    if (!leaf) return;
    const bool good = leaf->LetterIndex() == 0;
    if (!good) {
        engine::ConsoleLog::log("Bad!");
        leaf->KillMe();
    } else {
        engine::ConsoleLog::log("Good!");
        // GameIsDead stops the spawn routine. The equality test below reports the end only once,
        // even if more right leaves are tapped.
        if (++collectet_T_Letters >= max_T_LettersToCollect) GameIsDead = true;
        leaf->Jump(leafBasket);
        if (collectet_T_Letters == max_T_LettersToCollect) {
            engine::ConsoleLog::log("GAME DONE!");
            OnGameDeadDelegate.raise();
        }
    }
    OnElementClickEvent.raise(good);
}

void LeafSpawner::LeafJumpDone() {
    if (leafeEffect) {
        engine::GameObject& burst = world().instantiate(*leafeEffect);
        burst.transform().setPosition(leafBasket);
        burst.setActive(true);
    }
}

void LeafSpawner::OnLeafStateChanged(bool) {}

void LeafSpawner::KillAll() {
    for (auto& leaf : leaves_)
        if (leaf) leaf->KillMe();
}

void LeafSpawner::forgetGoneLeaves() {
    const auto gone = std::remove_if(leaves_.begin(), leaves_.end(), [](const engine::Ref<Leaf>& l) { return !l; });
    // Counted before the erase: five entries with two empty add 2 to leavesGone_ and leave three.
    leavesGone_ += static_cast<int>(leaves_.end() - gone);
    leaves_.erase(gone, leaves_.end());
}

int LeafSpawner::GetLeafsCount() const {
    return static_cast<int>(std::count_if(leaves_.begin(), leaves_.end(), [](const auto& l) { return bool(l); }));
}

int LeafSpawner::Get_T_LettersCount() const {
    // A tapped or dissolving right leaf still counts until its object is gone.
    return static_cast<int>(std::count_if(leaves_.begin(), leaves_.end(),
                                          [](const engine::Ref<Leaf>& l) { return l && l->LetterIndex() == 0; }));
}

void LeafSpawner::remapReferences(const engine::ReferenceMap& map) {
    map.remap(leafTemplate);
    map.remap(leafeEffect);
    for (auto& leaf : leaves_) map.remap(leaf);
}
