#pragma once
// Lets leaves fall one after another, keeps a few leaves with the lesson's letter on the way down,
// judges the leaf the child taps and counts the right ones until the game is won.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gameutil/randomizer.h"

class Leaf;

class LeafSpawner : public engine::Component {
public:
    void StartSpawn();
    engine::Routine LeafSpawnRoutine();
    void OnLeafClick(Leaf* leaf);
    void LeafJumpDone();
    void OnLeafStateChanged(bool goodLetter);
    // Every leaf on screen dissolves.
    void KillAll();
    // Leaves on screen with the lesson's letter, tapped and dissolving ones included.
    int Get_T_LettersCount() const;
    int GetLeafsCount() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<Leaf> leafTemplate;                     // editor-set, inactive
    std::array<engine::Vec3, 2> destinationTransforms;  // for leaves starting left of x = 0, and the others
    engine::Vec3 leafBasket;
    engine::Ref<engine::GameObject> leafeEffect;  // editor-set, inactive template
    int max_T_LettersToCollect = 10;
    int collectet_T_Letters = 0;
    float spawnDelay = 1;
    int maxLeafsCount = 5;
    int max_T_LetterCount = 2;
    float RANDOM_X_LIMIT = 8.61f;
    float LEAF_SPAWN_Y = 8.61f;
    std::optional<VimoUtils::GameUtil::Randomizer> leafLetterRandom;
    bool GameIsDead = false;

    engine::Event<> OnGameDeadDelegate;
    engine::Event<bool> OnElementClickEvent;

private:
    void SpawnLeaf();
    void forgetGoneLeaves();

    std::vector<engine::Ref<Leaf>> leaves_;
    int leavesGone_ = 0;
};
