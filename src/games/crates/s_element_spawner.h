#pragma once
// Sends the pictures along the path one after another, lays out the crates for each, and moves on
// after a right crate (with a burst of stars) or a miss.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class S_Crate;
class S_CrateController;
class S_Element;
class S_Letter;
class S_PathController;

class S_ElementSpawner : public engine::Component {
public:
    static constexpr int kRounds = 4;  // shuffled copies of the five letters

    engine::Routine Spawn();
    void OnTargetPathComplete(S_Crate* crate, bool good);
    void ElementPathDone(bool);

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::Ref<S_Letter>> referenceElements;  // editor-set
    engine::Ref<S_PathController> pathController;          // editor-set
    engine::Ref<S_CrateController> crateController;        // editor-set
    engine::Ref<engine::GameObject> bigStarsFX;            // editor-set inactive particle template
    engine::Ref<S_Element> elementTemplate;                // editor-set inactive template
    engine::Vec3 spawnPoint{};
    int elementsToAsk = 5;  // editor-set, at most kRounds * 5

    engine::Ref<S_Element> SpawnedElement;
    std::vector<std::string> elementsList;
    engine::Event<std::string> OnSpawn;  // the name of the picture shown
    int currentElementIndex = 0;

protected:
    void start() override;

private:
    void Continue();
    void burstAt(const S_Crate& crate);
};
