/*
 * Turns the two buttons of the score scene into scene loads that the navigator treats as chapter
 * steps. Continue goes to the chapter screen, while restart rebuilds the game's scene name from
 * two static numbers, which have to be recorded before this scene is used. Both paths end in one
 * helper that prepares the navigation request and then loads.
 */
#include "src/interface/game/game_control.h"

#include "engine/core/process_reset.h"
#include "src/events/pointer_subscription.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"

namespace VimoUtils::Interface {

namespace {

using Navigation::Navigator;

void loadAsChapterStep(const std::string& scene) {
    Navigator& navigator = Navigator::getInstance();
    // An existing request is reused and only its target type changes, so whatever else it carries
    // is kept. It has to be in place before the level is loaded.
    if (!navigator.currentNavParam)
        navigator.currentNavParam = Events::makeNavigationRequest(Events::NavigationTargetType::CAPITOL);
    navigator.currentNavParam->targetType = Events::NavigationTargetType::CAPITOL;
    navigator.LoadLevel(scene);
}

}  // namespace

void GameControl::doContinueClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    loadAsChapterStep(SceneNames::CHAPTER_SCREEN);
}

void GameControl::doRestartClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    // Chapters and games count from 1, so one missing number is enough to make a restart
    // impossible.
    if (lastOutroCapIndex < 1 || lastOutroGameIndex < 1) {
        navWarning("No game was recorded for the score scene; opening the chapter screen instead of restarting.");
        loadAsChapterStep(SceneNames::CHAPTER_SCREEN);
        return;
    }
    // Chapter 2 and game 3 load cap2game3.
    loadAsChapterStep(gameSceneName(lastOutroCapIndex, lastOutroGameIndex));
}

void GameControl::remapReferences(const engine::ReferenceMap& map) {
    map.remap(continueButton);
    map.remap(restartButton);
}

// Subscribed before the first frame rather than on creation: the buttons are assigned after the component is added.
void GameControl::start() {
    VimoUtils::Events::listenToPointer(
        *this, continueButton.get(),
        [this](engine::GameObject* target, MouseEventType type) { doContinueClick(target, type); });
    VimoUtils::Events::listenToPointer(
        *this, restartButton.get(),
        [this](engine::GameObject* target, MouseEventType type) { doRestartClick(target, type); });
}

namespace {
// The numbers are static and outlive the scene, so they need a reset of their own.
const engine::ProcessReset resetForNextRun([] {
    GameControl::lastOutroCapIndex = 0;
    GameControl::lastOutroGameIndex = 0;
});
}  // namespace

}  // namespace VimoUtils::Interface
