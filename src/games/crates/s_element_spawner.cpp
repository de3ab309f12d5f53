/*
 * Runs the sequence of pictures. start builds a shuffled list of letters, and Spawn creates the
 * picture for the current entry, sends it along the path and has the crates laid out. A crate hit
 * or the end of the path both lead to OnTargetPathComplete, which advances the index and announces
 * the result. Continue then spawns the next picture or reports the end, after the star burst if
 * there is one.
 */
#include "src/games/crates/s_element_spawner.h"

#include <algorithm>
#include <iterator>

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/common/array_utils.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/particle_system_event.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element.h"
#include "src/games/crates/s_elements_group.h"
#include "src/games/crates/s_path_controller.h"

namespace {
// The result also serves as the child index of the letter's group in the travelling picture, so
// both must keep the same order.
int letterIndexOf(const std::string& letter) {
    const auto& letters = S_Crate::CrateLettersArray;
    const auto* found = std::find(letters.begin(), letters.end(), letter);
    return found == letters.end() ? S_Crate::kNoLetter : static_cast<int>(std::distance(letters.begin(), found));
}
}  // namespace

void S_ElementSpawner::start() {
    elementsList.clear();
    // Shuffling round by round spreads the letters evenly: five letters and four rounds give 20
    // entries, and a letter can follow itself only where two rounds meet.
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::string> letters(S_Crate::CrateLettersArray.begin(), S_Crate::CrateLettersArray.end());
        VimoUtils::Common::ArrayUtils::randomize(letters);
        elementsList.insert(elementsList.end(), letters.begin(), letters.end());
    }
    if (elementsToAsk > static_cast<int>(elementsList.size())) {
        VimoUtils::Common::Logging::VIMOLogger::LogError("elementsToAsk is more than " +
                                                         std::to_string(elementsList.size()));
        // Spawn reads elementsList at currentElementIndex without a check; this limit and the test
        // in Continue keep that index in range.
        elementsToAsk = static_cast<int>(elementsList.size());
    }
    if (pathController) listen(pathController->OnElementDestroy, [this](bool done) { ElementPathDone(done); });
    startRoutine(Spawn());
}

engine::Routine S_ElementSpawner::Spawn() {
    // The previous picture stays in its crate during the burst and goes only when the next one is
    // due.
    if (S_Element* previous = SpawnedElement.get()) world().destroy(previous->gameObject());
    SpawnedElement.reset();
    if (!elementTemplate || !pathController || !crateController) {
        VimoUtils::Common::Logging::VIMOLogger::LogError("The crates game's spawner is not set up");
        co_return;
    }
    engine::GameObject& copy = world().instantiate(elementTemplate->gameObject());
    copy.transform().setPosition(spawnPoint);
    auto* element = copy.getComponent<S_Element>();
    SpawnedElement.reset(element);
    listen(element->targetReached, [this](S_Crate* crate, bool good) { OnTargetPathComplete(crate, good); });
    copy.setActive(true);
    pathController->StartPath(*element);

    const int letter = letterIndexOf(elementsList[static_cast<std::size_t>(currentElementIndex)]);
    element->setCurrentChildIndex(letter);
    if (S_ElementsGroup* group = element->CurrentGroup()) group->setRandomCurrentChildIndex();
    crateController->LayoutCrates(letter);
    co_await engine::EndOfFrame{};
    const S_ElementsGroup* group = element->CurrentGroup();
    const engine::GameObject* picture = group ? group->CurrentChild() : nullptr;
    // An absent picture is announced with an empty name.
    OnSpawn.raise(picture ? picture->name() : std::string());
}

void S_ElementSpawner::ElementPathDone(bool) { OnTargetPathComplete(nullptr, false); }

void S_ElementSpawner::OnTargetPathComplete(S_Crate* crate, bool good) {
    // A game that has ended sends no more pictures.
    if (!enabled()) return;
    // Taps go unreported from here until LayoutCrates subscribes again for the next picture.
    if (crateController) crateController->UnsubscribeCrates();
    ++currentElementIndex;
    if (crateController) crateController->OnTargetPathComplete.raise(good);
    // A listener of the event just raised may have ended the game: S_LetterMain disables this
    // spawner when the last life is lost, and no burst or picture may follow.
    if (!enabled()) return;
    if (good && crate && bigStarsFX) burstAt(*crate);
    else
        Continue();
}

void S_ElementSpawner::burstAt(const S_Crate& crate) {
    engine::GameObject& burst = world().instantiate(*bigStarsFX);
    const engine::Vec3 at = crate.transform().position();
    burst.transform().setPosition({at.x, at.y, at.z - 1});
    auto* done = burst.getComponent<VimoUtils::Events::ParticleSystemEvent>();
    if (!done) {
        // Without the particle event nothing would report the end of the burst, and the game would
        // wait forever.
        Continue();
        return;
    }
    listen(done->ParticleSystemDone, [this](VimoUtils::Events::ParticleSystemEvent&) { Continue(); });
    burst.setActive(true);
}

void S_ElementSpawner::Continue() {
    if (!enabled()) return;
    // The index has already moved on: with elementsToAsk at 5, entries 0 to 4 are played, and
    // index 5 ends the game.
    if (currentElementIndex < elementsToAsk) {
        startRoutine(Spawn());
        return;
    }
    if (crateController) crateController->OnGameDone.raise();
    engine::ConsoleLog::log("GAME DONE");
}

void S_ElementSpawner::remapReferences(const engine::ReferenceMap& map) {
    for (auto& element : referenceElements) map.remap(element);
    map.remap(pathController);
    map.remap(crateController);
    map.remap(bigStarsFX);
    map.remap(elementTemplate);
    map.remap(SpawnedElement);
}
