/*
 * Stores the chosen difficulty in a static that the next scene can read, then moves the chapter
 * playlist on. Both buttons share one handler, which tells them apart by the clicked object.
 */
#include "src/interface/game/dificulty_selector.h"

#include "engine/core/process_reset.h"
#include "src/events/pointer_subscription.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"

namespace VimoUtils::Interface {

using InterfacePlayList::ActionList;

void DificultySelector::dificultySelect(engine::GameObject* target, MouseEventType type) {
    // A click during loading is dropped before the flag is set, so it does not use up the one
    // choice.
    if (type != MouseEventType::CLICK || clicked || Navigation::Navigator::getInstance().isLoading()) return;
    clicked = true;
    // The null test matters when the medium button is unassigned: two nulls would compare equal
    // and choose 0, whereas a null target gives 1.
    DificultyLevel::SelectedDifficulty = target && target == medieButton.get() ? 0 : 1;
    // The difficulty is already stored here, so whatever the playlist opens finds the new value.
    if (ActionList* chapter = ActionList::currentChapter()) chapter->ProccessAction(true);
    else
        navError("A difficulty was chosen, but no chapter playlist is playing to open the game.");
}

void DificultySelector::remapReferences(const engine::ReferenceMap& map) {
    map.remap(medieButton);
    map.remap(mareButton);
}

void DificultySelector::start() {
    for (engine::GameObject* button : {medieButton.get(), mareButton.get()})
        VimoUtils::Events::listenToPointer(
            *this, button, [this](engine::GameObject* target, MouseEventType type) { dificultySelect(target, type); });
}

namespace {
const engine::ProcessReset resetForNextRun([] { DificultyLevel::SelectedDifficulty = 0; });
}  // namespace

}  // namespace VimoUtils::Interface
