/*
 * Clears the game statics both before and after each test, so a score, outro index or difficulty
 * left by one test cannot reach the next. A test normally calls enterScene first, which loads the
 * scene, runs one frame and then collects navigation start requests in `requests`. playChapter
 * fills the static ActionList that playlist code reads, and addTo places single components in the
 * running world. The helpers use the world and runner of the base fixture, so they work only
 * between SetUp and TearDown.
 */
#pragma once
// The interface fixture plus the game bases' process-wide state, reset around each test, and a way
// to open a scene built by the test.
#include <functional>
#include <string>
#include <vector>

#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/game/game_control.h"
#include "src/interface/game/stars_score_helper.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/sound/sound_manager.h"
#include "tests/interface/support/interface_fixture.h"

namespace gametest {

inline void resetGameState() {
    using namespace VimoUtils::Interface;
    StarsScoreHelper::LastScore = 0;
    StarsScoreHelper::ResetScoreGeter();
    GameControl::lastOutroCapIndex = 0;
    GameControl::lastOutroGameIndex = 0;
    DificultyLevel::SelectedDifficulty = 0;
    DebugUtils::DebugBuildGameEndState::lastState = -1;
    VimoUtils::Sound::SoundManager::reset();
}

class GameFixture : public interfacetest::InterfaceFixture {
protected:
    using Actions = std::vector<VimoUtils::Interface::InterfacePlayList::InterfaceAction>;

    void SetUp() override {
        InterfaceFixture::SetUp();
        resetGameState();
    }
    // The base is torn down first, so whatever its teardown writes into the statics is cleared as
    // well.
    void TearDown() override {
        InterfaceFixture::TearDown();
        resetGameState();
    }

    // Registers `name` with `build` and makes it the active scene; navigation requests made in it are recorded.
    void enterScene(const std::string& name, std::function<void(engine::World&)> build = {}) {
        // An empty std::function throws when called, hence the check: without `build` the scene is
        // simply empty.
        world->scenes().registerScene(name, [build](engine::World& w) {
            if (build) build(w);
        });
        world->scenes().loadScene(name);
        runner->step();
        // Drops what an earlier enterScene collected. The handler is added after the first frame,
        // so requests made while the scene starts are not recorded.
        requests.clear();
        VimoUtils::Interface::Events::NavigationEventSystem::getInstance()->addNavigationStartHandler(
            [this](const VimoUtils::Interface::Events::NavigationParamsPtr& p) { requests.push_back(p); });
    }
    // The index returned by AddCapitol must be stored before currentChapter() is called, because
    // that call looks the chapter up through it. `currentIndex` is taken as given, with no range
    // check here.
    VimoUtils::Interface::InterfacePlayList::ActionList& playChapter(Actions actions, int currentIndex) {
        using VimoUtils::Interface::InterfacePlayList::ActionList;
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::move(actions));
        ActionList::currentChapter()->currentIndex = currentIndex;
        return *ActionList::currentChapter();
    }
    template <class T>
    T& addTo(const std::string& objectName) {
        return world->createObject(objectName).addComponent<T>();
    }

    std::vector<VimoUtils::Interface::Events::NavigationParamsPtr> requests;
};

}  // namespace gametest
